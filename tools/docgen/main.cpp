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
// French sources take it from the French sample scenario, English ones from the English one;
// "{{@key}}" puts in the program's own text of a catalogue key. An unknown name, a failed check or
// a "{{" left open fails the build.
//
// The manual's pictures, "![caption](ecran-principal.png)", are the program's windows drawn offscreen
// on the sample game in the document's language (tools/docgen/Captures.h); a window that cannot be
// drawn, or a picture missing, fails. The scenario documents are written first: the main window
// lists them, and its picture must not depend on what an earlier run left.
//
// Every PDF carries the same creation date at every run, that of SOURCE_DATE_EPOCH when it is set,
// so that the same sources give the same files.
//
// Usage: docgen <output folder> <sources folder> <French scenario> <English scenario> <pictures folder>
//               <language files folder>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBrush>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QHashFunctions>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "services/Messages.h"
#include "tools/docgen/Captures.h"
#include "tools/docgen/ValeursExemple.h"

namespace fs = std::filesystem;
using tn::docgen::LangueDocument;

namespace {

struct Source {
  fs::path chemin;
  fs::path sortie;
  LangueDocument langue;
  bool scenario = false;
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
  const auto ajouter = [&](const fs::path& dossier, const fs::path& sortie, LangueDocument langue,
                           bool scenario) {
    if (!fs::is_directory(dossier)) return;
    for (const fs::directory_entry& f : fs::directory_iterator(dossier)) {
      Source s;
      s.scenario = scenario;
      if (f.is_regular_file() && Sortie(f.path(), sortie, langue, s)) sources.push_back(s);
    }
  };
  ajouter(dossierSources, dossierSortie / "doc", LangueDocument::Francais, false);
  if (fs::is_directory(dossierSources / "scenario"))
    for (const fs::directory_entry& d : fs::directory_iterator(dossierSources / "scenario"))
      if (d.is_directory())
        ajouter(d.path(), dossierSortie / "scenario" / d.path().filename(),
                d.path().filename().u8string() == dossierScenarioAnglais ? LangueDocument::Anglais
                                                                         : LangueDocument::Francais,
                true);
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
  // Tables as the reports draw them: every cell ruled, with some room around the text; a table
  // that runs onto the next page takes its header row along.
  for (QTextFrame* cadre : document.rootFrame()->childFrames())
    if (QTextTable* table = qobject_cast<QTextTable*>(cadre)) {
      QTextTableFormat format = table->format();
      format.setBorder(0.6);
      format.setBorderBrush(QBrush(Qt::darkGray));
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setBorderCollapse(false);
      format.setCellSpacing(0);
      format.setCellPadding(4);
      format.setTopMargin(4);
      format.setBottomMargin(8);
      format.setHeaderRowCount(1);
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
  // From the last picture back, so that a caption put in leaves the earlier positions as they are.
  std::reverse(images.begin(), images.end());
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
    // The words in brackets are the picture's caption, which a reader of the page would otherwise
    // never see: they go under it, in the picture's paragraph, so that no page break parts them.
    const QString legende = i.format.property(QTextFormat::ImageAltText).toString().trimmed();
    if (legende.isEmpty()) continue;
    QTextCharFormat italique;
    italique.setFontItalic(true);
    curseur.setPosition(i.position + i.longueur);
    curseur.insertText(QString(QChar::LineSeparator), italique);
    curseur.insertText(legende, italique);
  }
  return complet;
}

// The document is laid out at the screen's resolution, in which its formats' lengths are given, and
// drawn scaled to the writer's.
double Echelle(const QPdfWriter& pdf) {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return pdf.resolution() / (ecran != nullptr ? ecran->logicalDotsPerInchY() : 96.0);
}

// Lays the document out on the PDF writer's pages, 2 cm inside its margins: the page breaks are
// then known before printing, and chosen so that a page never ends on a heading or on the line
// that introduces a list or a table, neither a table that fits on one page nor a paragraph of a
// few lines is cut, and the last page is not a leftover of a few lines.
void Paginer(QTextDocument& document, const QPdfWriter& pdf) {
  const double echelle = Echelle(pdf);
  const double dpiEcran = pdf.resolution() / echelle;
  document.setPageSize(QSizeF(pdf.width() / echelle, pdf.height() / echelle));
  QTextFrameFormat racine = document.rootFrame()->frameFormat();
  racine.setMargin(2 / 2.54 * dpiEcran);
  document.rootFrame()->setFrameFormat(racine);

  const double hauteurPage = document.pageSize().height();
  QAbstractTextDocumentLayout* mise = document.documentLayout();
  const auto page = [&](double y) { return static_cast<int>(y / hauteurPage); };
  // Each pass moves the first element left alone at the foot of a page to the next one; the
  // layout follows, and the next pass looks again.
  for (int passe = 0; passe < 200; ++passe) {
    bool deplace = false;
    QTextBlock precedent;  // the last block met, when nothing came between it and the element
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd() && !deplace; ++it) {
      int debut = 0;
      if (QTextFrame* cadre = it.currentFrame()) {
        const QRectF r = mise->frameBoundingRect(cadre);
        debut = page(r.top());
        QTextTable* table = qobject_cast<QTextTable*>(cadre);
        const bool coupee = page(r.bottom() - 1) != debut && r.height() < 0.8 * hauteurPage;
        if (table && coupee &&
            cadre->frameFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          QTextFrameFormat f = cadre->frameFormat();
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          cadre->setFrameFormat(f);
          deplace = true;
        }
      } else {
        // A paragraph of a few lines is not cut either.
        const QTextBlock bloc = it.currentBlock();
        const QRectF r = mise->blockBoundingRect(bloc);
        debut = page(r.top());
        QTextBlockFormat f = bloc.blockFormat();
        if (page(r.bottom() - 1) != debut && bloc.lineCount() <= 4 &&
            f.pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          QTextCursor(bloc).setBlockFormat(f);
          deplace = true;
        }
      }
      if (!deplace && precedent.isValid() && page(mise->blockBoundingRect(precedent).top()) < debut) {
        const QString texte = precedent.text().trimmed();
        const bool annonce = precedent.blockFormat().headingLevel() > 0 || texte.endsWith(u':');
        QTextBlockFormat f = precedent.blockFormat();
        if (annonce && f.pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
          f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          QTextCursor(precedent).setBlockFormat(f);
          // What it announces follows it onto the new page: a break of its own, from an earlier
          // pass, would part them again.
          if (QTextFrame* cadre = it.currentFrame()) {
            QTextFrameFormat suite = cadre->frameFormat();
            suite.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            cadre->setFrameFormat(suite);
          } else if (it.currentBlock().blockFormat().headingLevel() != 1) {
            QTextBlockFormat suite = it.currentBlock().blockFormat();
            suite.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextCursor(it.currentBlock()).setBlockFormat(suite);
          }
          deplace = true;
        }
      }
      precedent = it.currentFrame() == nullptr ? it.currentBlock() : QTextBlock();
    }
    if (!deplace) break;
  }
  // A last page of a few lines reads as a leftover: the last section that began on the page before
  // goes over with it.
  const QTextBlock dernier = document.lastBlock();
  const QRectF fin = mise->blockBoundingRect(dernier);
  const int derniere = page(fin.bottom() - 1);
  if (derniere == 0 || fin.bottom() - derniere * hauteurPage > 0.2 * hauteurPage) return;
  for (QTextBlock bloc = dernier; bloc.isValid(); bloc = bloc.previous()) {
    const int niveau = bloc.blockFormat().headingLevel();
    if (niveau == 1 || page(mise->blockBoundingRect(bloc).top()) < derniere - 1) break;
    const double haut = mise->blockBoundingRect(bloc).top();
    if (niveau > 1 && page(haut) == derniere - 1 && fin.bottom() - haut < 0.9 * hauteurPage) {
      QTextBlockFormat f = bloc.blockFormat();
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(bloc).setBlockFormat(f);
      // The section now starts a page it fits on: the breaks chosen inside it have no more cause.
      bool apres = false;
      for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* cadre = it.currentFrame()) {
          if (!apres) continue;
          QTextFrameFormat g = cadre->frameFormat();
          g.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
          cadre->setFrameFormat(g);
        } else if (it.currentBlock() == bloc) {
          apres = true;
        } else if (apres) {
          QTextBlockFormat g = it.currentBlock().blockFormat();
          g.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
          QTextCursor(it.currentBlock()).setBlockFormat(g);
        }
      }
      break;
    }
  }
}

// Prints the laid-out pages, each with its number at the foot, right, as Qt's own printing does.
void Imprimer(QTextDocument& document, QPdfWriter& pdf) {
  Paginer(document, pdf);
  const QSizeF page = document.pageSize();
  const double echelle = Echelle(pdf);
  const double marge = 2 / 2.54 * pdf.resolution();
  QPainter peintre(&pdf);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) pdf.newPage();
    peintre.save();
    peintre.scale(echelle, echelle);
    const QRectF vue(0, i * page.height(), page.width(), page.height());
    peintre.translate(0, -vue.top());
    peintre.setClipRect(vue);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = vue;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&peintre, contexte);
    peintre.restore();
    peintre.setFont(document.defaultFont());
    const QString numero = QString::number(i + 1);
    peintre.drawText(
        QPointF(pdf.width() - marge - peintre.fontMetrics().horizontalAdvance(numero),
                pdf.height() - marge + peintre.fontMetrics().ascent() + 5 * pdf.resolution() / 72.0),
        numero);
  }
}

// The writer stamps each file with the time it was made, so that two builds of the same sources
// never gave the same file. The stamp is put back to `date` in place, the same number of bytes, so
// that the offsets of the file's index stay true.
bool FixerDateCreation(QByteArray& pdf, const QDateTime& date) {
  const QByteArray cle("/CreationDate (D:");
  const qsizetype debut = pdf.indexOf(cle);
  if (debut < 0) return false;
  const qsizetype valeur = debut + cle.size();
  const qsizetype fin = pdf.indexOf(')', valeur);
  if (fin < 0) return false;
  const QByteArray ancienne = pdf.mid(valeur, fin - valeur);
  // "YYYYMMDDHHmmSS" then "Z", or an offset from UTC "+HH'mm'".
  QByteArray nouvelle = date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
  nouvelle += ancienne.size() == 15 ? QByteArray("Z") : QByteArray("+00'00'");
  if (nouvelle.size() != ancienne.size()) return false;
  pdf.replace(valeur, nouvelle.size(), nouvelle);
  return true;
}

// SOURCE_DATE_EPOCH where the build sets it; a fixed day otherwise.
QDateTime DateDesDocuments() {
  bool lue = false;
  const qint64 secondes = qgetenv("SOURCE_DATE_EPOCH").toLongLong(&lue);
  constexpr qint64 PREMIER_JANVIER_2026 = 1767225600;
  return QDateTime::fromSecsSinceEpoch(lue ? secondes : PREMIER_JANVIER_2026, Qt::UTC);
}

bool Ecrire(const Source& s, const std::string& texte, const QString& dossierImages, const QDateTime& date) {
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

  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&tampon);
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Tarnelio"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    Imprimer(document, pdf);
  }
  QByteArray octets = tampon.data();
  if (!FixerDateCreation(octets, date)) {
    std::cerr << s.sortie.string() << ": the creation date is not where it is expected\n";
    return false;
  }
  fs::create_directories(s.sortie.parent_path());
  // A failed run leaves the document of the last good one.
  QSaveFile fichier(QChemin(s.sortie));
  if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size()) return false;
  return fichier.commit();
}

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

int main(int argc, char** argv) {
  const auto debut = std::chrono::steady_clock::now();
  if (argc != 7) {
    std::cerr << "usage: docgen <output folder> <sources folder> <French scenario> <English scenario> "
                 "<pictures folder> <language files folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The PDF writer lists the fonts in the order of a hash table, which each run seeds at random:
  // one seed for every run, so that the fonts come out in the same order.
  QHashSeed::setDeterministicGlobalSeed();
  QApplication application(argc, argv);
  const fs::path sortie = fs::u8path(argv[1]);
  const std::string programme = argv[6];
  // The windows read the program's folder (its pictures, the scenario documents the main window
  // lists) and the user's documents folder: the given one, and one of the tool's own, so that the
  // pictures never depend on the machine's user.
  tn::DefinirDossierProgramme(programme);
  const std::string dossierImages = argv[5];
  std::error_code erreurDossier;
  fs::remove_all(fs::u8path(dossierImages), erreurDossier);
  fs::create_directories(fs::u8path(dossierImages + "/utilisateur"), erreurDossier);
  tn::DefinirDossierDocumentsUtilisateur(dossierImages + "/utilisateur");
  const QDateTime date = DateDesDocuments();
  const std::u8string dossierScenarioAnglais = DossierScenario(fs::u8path(argv[4]));
  const std::vector<Source> sources = Sources(fs::u8path(argv[2]), sortie, dossierScenarioAnglais);
  const std::string parties = std::string(argv[2]) + "/parties";
  int echecs = 0;
  for (const bool scenario : {true, false})
    for (const LangueDocument langue : {LangueDocument::Francais, LangueDocument::Anglais}) {
      const bool francais = langue == LangueDocument::Francais;
      const std::string scenarioExemple = francais ? argv[3] : argv[4];
      std::string erreur;
      const std::unique_ptr<tn::TNMessages> catalogue =
          tn::docgen::ChargerCatalogue(programme, francais ? "00" : "01", erreur);
      if (!catalogue) {
        std::cerr << erreur << "\n";
        return 1;
      }
      // The game takes some of its texts from the catalogue: the catalogue comes first.
      tn::DefinirCatalogue(catalogue.get());
      // The game as the teacher opens it, named after its scenario. A window may change the game
      // in memory: each picture, and the documents after them, start from the sample game anew.
      const auto preparer = [&] {
        if (!tn::docgen::PreparerPartieExemple(scenarioExemple, erreur)) return false;
        const std::u8string nom = DossierScenario(fs::u8path(scenarioExemple));
        tn::NomFichierPartie = std::string(nom.begin(), nom.end()) + ".STN";
        return true;
      };
      if (!preparer()) {
        std::cerr << scenarioExemple << ": the sample scenario does not load: " << erreur << "\n";
        tn::DefinirCatalogue(nullptr);
        return 1;
      }
      const std::string images = dossierImages + "/" + (francais ? "00" : "01");
      if (!scenario) {
        const std::vector<std::string> manquees = tn::docgen::CapturerFenetres(images, preparer);
        for (const std::string& echec : manquees) std::cerr << echec << ": the window could not be drawn\n";
        if (!manquees.empty() || !preparer()) {
          tn::DefinirCatalogue(nullptr);
          return 1;
        }
      }
      for (const Source& s : sources) {
        if (s.langue != langue || s.scenario != scenario) continue;
        std::vector<std::string> inconnus;
        const std::string source = tn::docgen::InclureParties(Lire(s.chemin), parties, inconnus);
        const std::string texte = tn::docgen::RemplirValeurs(source, langue, inconnus);
        for (const std::string& nom : inconnus)
          if (nom.starts_with("{{"))
            std::cerr << s.chemin.string() << ": no closing braces after " << nom << "\n";
          else if (nom.find('=') != std::string::npos)
            std::cerr << s.chemin.string() << ": the sample game does not hold {{" << nom << "}}\n";
          else
            std::cerr << s.chemin.string() << ": unknown figure or part {{" << nom << "}}\n";
        if (!inconnus.empty() || !Ecrire(s, texte, QString::fromStdString(images + "/"), date)) {
          if (inconnus.empty()) std::cerr << s.sortie.string() << ": cannot be written\n";
          ++echecs;
        }
      }
      tn::DefinirCatalogue(nullptr);
    }
  const auto duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::cout << "docgen: " << sources.size() << " documents in " << duree << " s\n";
  return echecs == 0 ? 0 : 1;
}
