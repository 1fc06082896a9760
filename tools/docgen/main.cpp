// Writes the program's documents (user manual, animator's memo, decision aids, course sheets,
// scenario presentations) as PDF from their text sources, with Qt's own Markdown reader and PDF
// writer, so that the documents need nothing beyond the program's own libraries.
//
//   <sources>/<name>.fr.md                -> <output>/doc/<name>.pdf
//   <sources>/<name>.en.md                -> <output>/doc/<name>_EN.pdf
//   <sources>/scenario/<folder>/<name>.md -> <output>/scenario/<folder>/<name>.pdf
//
// A scenario's documents are in its language: those of the English sample scenario's folder are
// English, the others French.
//
// A source is Markdown (GitHub's tables included). Its first level-1 heading is the title page;
// every later one starts a page. A line "{{>name}}" takes in the shared part <sources>/parties/name.
// "{{name}}" puts in a figure of the sample game computed by the engine (tools/docgen/ValeursExemple.h):
// French sources take it from the French sample scenario, English ones from the English one. An unknown name
// fails the build.
//
// The manual's pictures, "![caption](ecran-principal.png)", are the program's windows drawn offscreen
// on the sample game in the document's language (tools/docgen/Captures.h); a missing one fails.
//
// Usage: docgen <output folder> <sources folder> <French scenario> <English scenario> <pictures folder>
//               <language files folder>

#include <QApplication>
#include <QBrush>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/docgen/Captures.h"
#include "tools/docgen/ValeursExemple.h"

namespace fs = std::filesystem;
using tn::docgen::LangueDocument;

namespace {

struct Source {
  fs::path chemin;
  fs::path sortie;
  LangueDocument langue;
};

// "x.fr.md" and "x.md" give "x.pdf"; "x.en.md" gives "x_EN.pdf", the name the program looks for
// in an English session.
bool Sortie(const fs::path& source, const fs::path& dossierSortie, LangueDocument langueDossier, Source& s) {
  const std::u8string nom = source.filename().u8string();
  const auto finit = [&](std::u8string_view fin) {
    return nom.size() > fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
  };
  s.chemin = source;
  if (finit(u8".en.md")) {
    s.langue = LangueDocument::Anglais;
    s.sortie = dossierSortie / (nom.substr(0, nom.size() - 6) + u8"_EN.pdf");
  } else if (finit(u8".fr.md")) {
    s.langue = LangueDocument::Francais;
    s.sortie = dossierSortie / (nom.substr(0, nom.size() - 6) + u8".pdf");
  } else if (finit(u8".md")) {
    s.langue = langueDossier;
    s.sortie = dossierSortie / (nom.substr(0, nom.size() - 3) + u8".pdf");
  } else {
    return false;
  }
  return true;
}

// The documents are French unless named otherwise; a scenario's documents are in the language of
// the scenario, so those of the English sample scenario's folder are English.
std::vector<Source> Sources(const fs::path& dossierSources, const fs::path& dossierSortie,
                            const std::u8string& dossierScenarioAnglais) {
  std::vector<Source> sources;
  const auto ajouter = [&](const fs::path& dossier, const fs::path& sortie, LangueDocument langue) {
    if (!fs::is_directory(dossier)) return;
    for (const fs::directory_entry& f : fs::directory_iterator(dossier)) {
      Source s;
      if (f.is_regular_file() && Sortie(f.path(), sortie, langue, s)) sources.push_back(s);
    }
  };
  ajouter(dossierSources, dossierSortie / "doc", LangueDocument::Francais);
  if (fs::is_directory(dossierSources / "scenario"))
    for (const fs::directory_entry& d : fs::directory_iterator(dossierSources / "scenario"))
      if (d.is_directory())
        ajouter(d.path(), dossierSortie / "scenario" / d.path().filename(),
                d.path().filename().u8string() == dossierScenarioAnglais ? LangueDocument::Anglais
                                                                         : LangueDocument::Francais);
  return sources;
}

// The folder of a scenario's documents: the scenario file's name after its last "#", without
// its extension.
std::u8string DossierScenario(const fs::path& scenario) {
  const std::u8string nom = scenario.stem().u8string();
  const std::size_t diese = nom.rfind(u8'#');
  return diese == std::u8string::npos ? nom : nom.substr(diese + 1);
}

QString QChemin(const fs::path& chemin) {
  const std::u8string u = chemin.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u.data()), static_cast<qsizetype>(u.size()));
}

// The title page holds what comes before the second level-1 heading, centred; every later
// level-1 heading starts a page, and headings stand apart from what comes before them.
void MettreEnPage(QTextDocument& document) {
  int titres = 0;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
    const int niveau = bloc.blockFormat().headingLevel();
    if (niveau == 1) ++titres;
    QTextCursor curseur(bloc);
    QTextBlockFormat format = bloc.blockFormat();
    if (titres == 1) {
      format.setAlignment(Qt::AlignHCenter);
      format.setTopMargin(niveau == 1 ? 220 : 12);
    } else if (niveau == 1) {
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    } else if (niveau > 1) {
      format.setTopMargin(14);
      format.setBottomMargin(4);
    } else {
      format.setBottomMargin(5);
    }
    curseur.setBlockFormat(format);
  }
  // Tables as the reports draw them: thin ruled cells with some room around the text.
  for (QTextFrame* cadre : document.rootFrame()->childFrames())
    if (QTextTable* table = qobject_cast<QTextTable*>(cadre)) {
      QTextTableFormat format = table->format();
      format.setBorder(0.5);
      format.setBorderBrush(QBrush(Qt::gray));
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setBorderCollapse(true);
      format.setCellPadding(3);
      format.setTopMargin(4);
      format.setBottomMargin(8);
      table->setFormat(format);
    }
}

// Pictures as wide as the text at most, their proportions kept. False when a picture the source
// names is not there: a window that can no longer be drawn must not leave a hole in the manual.
bool PlacerImages(QTextDocument& document, const QString& dossierImages, const fs::path& source) {
  struct Image {
    int position, longueur;
    QTextImageFormat format;
  };
  std::vector<Image> images;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        images.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
    }
  bool complet = true;
  for (Image& i : images) {
    const QImage image(dossierImages + i.format.name());
    if (image.isNull()) {
      std::cerr << source.string() << ": no picture " << i.format.name().toStdString() << "\n";
      complet = false;
      continue;
    }
    document.addResource(QTextDocument::ImageResource, QUrl(i.format.name()), image);
    constexpr double LARGEUR_MAX = 460;
    const double largeur = std::min<double>(LARGEUR_MAX, image.width() * 0.6);
    i.format.setWidth(largeur);
    i.format.setHeight(largeur * image.height() / image.width());
    QTextCursor curseur(&document);
    curseur.setPosition(i.position);
    curseur.setPosition(i.position + i.longueur, QTextCursor::KeepAnchor);
    curseur.setCharFormat(i.format);
  }
  return complet;
}

bool Ecrire(const Source& s, const std::string& texte, const QString& dossierImages) {
  QTextDocument document;
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPointSizeF(10);
  document.setDefaultFont(police);
  document.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; }"));
  // Pictures named in a source are the windows drawn for the document's language.
  document.setBaseUrl(QUrl::fromLocalFile(dossierImages));
  document.setMarkdown(QString::fromStdString(texte), QTextDocument::MarkdownDialectGitHub);
  MettreEnPage(document);
  if (!PlacerImages(document, dossierImages, s.chemin)) return false;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    if (bloc.blockFormat().headingLevel() == 1) {
      document.setMetaInformation(QTextDocument::DocumentTitle, bloc.text());
      break;
    }

  fs::create_directories(s.sortie.parent_path());
  // A failed run leaves the document of the last good one.
  QSaveFile fichier(QChemin(s.sortie));
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter pdf(&fichier);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Tarnelio"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    document.print(&pdf);
  }
  return fichier.commit();
}

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: docgen <output folder> <sources folder> <French scenario> <English scenario> "
                 "<pictures folder> <language files folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const fs::path sortie = fs::u8path(argv[1]);
  const std::vector<Source> sources =
      Sources(fs::u8path(argv[2]), sortie, DossierScenario(fs::u8path(argv[4])));
  const std::string parties = std::string(argv[2]) + "/parties";
  int echecs = 0;
  for (const LangueDocument langue : {LangueDocument::Francais, LangueDocument::Anglais}) {
    const std::string scenario = langue == LangueDocument::Francais ? argv[3] : argv[4];
    std::string erreur;
    if (!tn::docgen::PreparerPartieExemple(scenario, erreur)) {
      std::cerr << scenario << ": the sample scenario does not load: " << erreur << "\n";
      return 1;
    }
    const std::string code = langue == LangueDocument::Francais ? "00" : "01";
    const std::string images = std::string(argv[5]) + "/" + code;
    for (const std::string& echec : tn::docgen::CapturerFenetres(argv[6], code, images))
      std::cerr << echec << ": the pictures of the windows could not be made\n";
    for (const Source& s : sources) {
      if (s.langue != langue) continue;
      std::vector<std::string> inconnus;
      const std::string source = tn::docgen::InclureParties(Lire(s.chemin), parties, inconnus);
      const std::string texte = tn::docgen::RemplirValeurs(source, langue, inconnus);
      for (const std::string& nom : inconnus)
        std::cerr << s.chemin.string() << ": unknown figure or part {{" << nom << "}}\n";
      if (!inconnus.empty() || !Ecrire(s, texte, QString::fromStdString(images + "/"))) {
        if (inconnus.empty()) std::cerr << s.sortie.string() << ": cannot be written\n";
        ++echecs;
      }
    }
  }
  return echecs == 0 ? 0 : 1;
}
