/*
 * Pairs Markdown sources with the PDFs they give, then writes one such document at a time. Sources
 * walks the folders and lets Sortie derive each output path and language from the file name.
 * EcrireDocument builds the whole PDF in memory, through layout, pictures, printing and date
 * stamp, and touches the disk only once all of these have succeeded.
 */
#include "tools/docgen/Documents.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <iostream>

#include "tools/docgen/DatePdf.h"
#include "tools/docgen/Pagination.h"
#include "tools/docgen/PlacementImages.h"

namespace tn::docgen {

namespace {
namespace TN_FICHIER {

// "x.fr.md" and "x.md" give "x.pdf"; "x.en.md" gives "x_EN.pdf", the name the program looks for
// in an English session.
bool Sortie(const std::filesystem::path& source, const std::filesystem::path& dossierSortie,
            LangueDocument langueDossier, Source& s) {
  const std::u8string nom = source.filename().u8string();
  // The name must be longer than the ending, so a file called just ".md" is not a source.
  const auto finit = [&](std::u8string_view fin) {
    return nom.size() > fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
  };
  s.chemin = source;
  // The longer endings come first because they also end in ".md": tested last, "guide.en.md" would
  // give "guide.en.pdf" in the folder's language. Here its 11 characters less 6 leave "guide",
  // hence "guide_EN.pdf".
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

// Goes through UTF-8 explicitly, so that accented names do not depend on the system's narrow
// encoding.
QString QChemin(const std::filesystem::path& chemin) {
  const std::u8string u = chemin.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u.data()), static_cast<qsizetype>(u.size()));
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<Source> Sources(const std::filesystem::path& dossierSources,
                            const std::filesystem::path& dossierSortie,
                            const std::u8string& dossierScenarioAnglais) {
  std::vector<Source> sources;
  const auto ajouter = [&](const std::filesystem::path& dossier, const std::filesystem::path& sortie,
                           LangueDocument langue, bool scenario) {
    // A missing folder adds no documents; iterating over it would throw.
    if (!std::filesystem::is_directory(dossier)) return;
    for (const std::filesystem::directory_entry& f : std::filesystem::directory_iterator(dossier)) {
      Source s;
      s.scenario = scenario;
      // Subfolders are not entered, and the files come in whatever order the file system lists
      // them.
      if (f.is_regular_file() && TN_FICHIER::Sortie(f.path(), sortie, langue, s)) sources.push_back(s);
    }
  };
  ajouter(dossierSources, dossierSortie / "doc", LangueDocument::Francais, false);
  if (std::filesystem::is_directory(dossierSources / "scenario"))
    for (const std::filesystem::directory_entry& d :
         std::filesystem::directory_iterator(dossierSources / "scenario"))
      if (d.is_directory())
        ajouter(d.path(), dossierSortie / "scenario" / d.path().filename(),
                d.path().filename().u8string() == dossierScenarioAnglais ? LangueDocument::Anglais
                                                                         : LangueDocument::Francais,
                true);
  return sources;
}

std::u8string DossierScenario(const std::filesystem::path& scenario) {
  const std::u8string nom = scenario.stem().u8string();
  const std::size_t diese = nom.rfind(u8'#');
  // "A#B#Nord.x" gives "Nord"; a name without "#" is kept whole.
  return diese == std::u8string::npos ? nom : nom.substr(diese + 1);
}

bool EcrireDocument(const Source& s, const std::string& texte, const QString& dossierImages,
                    const QDateTime& date) {
  QTextDocument document;
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPointSizeF(10);
  document.setDefaultFont(police);
  document.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; }"));
  // Pictures named in a source are the windows drawn for the document's language.
  document.setBaseUrl(QUrl::fromLocalFile(dossierImages));
  document.setMarkdown(QString::fromStdString(texte), QTextDocument::MarkdownDialectGitHub);
  // Works on the blocks and tables that the Markdown reader has just created, so it has to follow
  // setMarkdown.
  MettreEnPage(document);
  if (!PlacerImages(document, dossierImages, s.chemin)) return false;
  // The first level-1 heading becomes the PDF's title.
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
    // Must be set before Imprimer, which derives its scale from it: on a 96 dpi screen, 300 / 96 =
    // 3.125.
    pdf.setResolution(300);
    Imprimer(document, pdf);
  }
  // Read after the block above has destroyed the writer, so that it is done with the buffer.
  QByteArray octets = tampon.data();
  if (!FixerDateCreation(octets, date)) {
    std::cerr << s.sortie.string() << ": the creation date is not where it is expected\n";
    return false;
  }
  std::filesystem::create_directories(s.sortie.parent_path());
  // A failed run leaves the document of the last good one.
  QSaveFile fichier(TN_FICHIER::QChemin(s.sortie));
  // Returning before commit discards what was written, a short write included.
  if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size()) return false;
  return fichier.commit();
}

}  // namespace tn::docgen
