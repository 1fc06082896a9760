// The one print path: a document's blocks placed by the pagination rule, printed through a
// recording printer and through the run's printer into a PDF file.

#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Imprimante.h"
#include "services/Document.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/DocumentBlocs.h"
#include "tests/support/ImprimanteEnregistreuse.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::DocumentBlocs;
using test::ImprimanteEnregistreuse;

// The first line of each page's blocks: "<page>:<first line>".
std::vector<std::string> DebutsDePage(const ImprimanteEnregistreuse& imprimante) {
  std::vector<std::string> debuts;
  for (std::size_t p = 1; p <= imprimante.pages.size(); ++p) {
    const std::vector<std::string> textes = imprimante.Textes(static_cast<int>(p));
    // The header's title comes first.
    debuts.push_back(std::to_string(p) + ":" + (textes.size() > 1 ? textes[1] : ""));
  }
  return debuts;
}

struct CasPagination {
  const char* nom;
  std::vector<int> blocs;
  std::vector<std::string> debuts;
};

class Pagination : public ::testing::TestWithParam<CasPagination> {};

// Blocks stand from line 2 to line 68 of 70.
TEST_P(Pagination, ABlockThatDoesNotFitStartsTheNextPage) {
  const CasPagination& cas = GetParam();
  ImprimanteEnregistreuse imprimante;
  DocumentBlocs document("Rapport", cas.blocs);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  EXPECT_EQ(DebutsDePage(imprimante), cas.debuts);
  // Every page has its header and its footer, numbered.
  for (std::size_t p = 1; p <= imprimante.pages.size(); ++p) {
    const std::vector<std::string> textes = imprimante.Textes(static_cast<int>(p));
    EXPECT_EQ(textes.front(), "Rapport");
    EXPECT_EQ(textes.back(), DocumentBlocs::Pied(static_cast<int>(p)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocs, Pagination,
    ::testing::Values(CasPagination{"ThirdBlockBreaks", {30, 30, 30}, {"1:B1-L1", "2:B3-L1"}},
                      CasPagination{"BlocksFillingThePageExactlyFit", {33, 33}, {"1:B1-L1"}},
                      CasPagination{"OneLineTooManyBreaks", {33, 34}, {"1:B1-L1", "2:B2-L1"}},
                      CasPagination{"TallerThanAPageStaysOnItsOwnPage", {70, 1}, {"1:B1-L1", "2:B2-L1"}},
                      CasPagination{"EachBlockItsPage", {40, 40, 40}, {"1:B1-L1", "2:B2-L1", "3:B3-L1"}},
                      CasPagination{"NoBlockStillOnePage", {}, {"1:P1"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Paginateur, BlockStartsWhereThePreviousEndedAndUnderTheHeaderOnANewPage) {
  ImprimanteEnregistreuse imprimante;
  const int H = imprimante.HauteurPage() / 70;
  DocumentBlocs document("Rapport", {30, 30, 30});
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_EQ(imprimante.pages.size(), 2u);
  EXPECT_EQ(imprimante.pages[0].Texte("B1-L1")->points[0].y, 2 * H);
  EXPECT_EQ(imprimante.pages[0].Texte("B2-L1")->points[0].y, 32 * H);
  EXPECT_EQ(imprimante.pages[0].Texte("B2-L30")->points[0].y, 61 * H);
  EXPECT_EQ(imprimante.pages[1].Texte("B3-L1")->points[0].y, 2 * H);
  // Measuring a block draws nothing: each line is drawn once.
  EXPECT_EQ(imprimante.pages[0].DeType(test::Trace::Type::Texte).size(), 1u + 60u + 1u);
}

TEST(Paginateur, MeasuringLeavesTheCanvasAsItWasAndDrawsNothing) {
  ImprimanteEnregistreuse imprimante;
  ASSERT_TRUE(imprimante.DebutDocument());
  Canvas& canvas = imprimante.CanvasImprimante();
  canvas.police.taille = 12;
  Paginateur paginateur(imprimante, 100, 1000);
  const int hauteur = paginateur.Mesurer([](Canvas& c, int y) {
    c.police.taille = 20;
    c.police.style = STYLE_GRAS;
    c.SortieTexte(0, y, "mesure");
    return c.HauteurTexte("mesure") * 3;
  });
  EXPECT_EQ(hauteur, 36);  // the recording canvas's 12 units a line
  EXPECT_EQ(canvas.police.taille, 12);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
  EXPECT_TRUE(imprimante.pages[0].traces.empty());
  EXPECT_EQ(paginateur.Y(), 100);
  // Placing reserves the height; the next block goes under it.
  EXPECT_EQ(paginateur.Placer(hauteur), 100);
  EXPECT_EQ(paginateur.Y(), 136);
  EXPECT_EQ(paginateur.Reste(), 1000 - 136);
  EXPECT_EQ(paginateur.Placer(864), 136);
  EXPECT_EQ(paginateur.Placer(1), 100);
  EXPECT_EQ(paginateur.Page(), 2);
  EXPECT_EQ(imprimante.NumeroPage(), 2);
}

// The preview draws only the pages in sight, and lays the others out all the same: the same
// pages, and on the page in sight the same texts where the whole drawing puts them.
TEST(DessinerApercuDocument, DrawsOnlyThePagesInSightAndCountsThemAll) {
  DocumentBlocs document("Bilan", {30, 30, 30, 30, 30});
  constexpr int largeur = 4800, hauteur = 6600, intervalle = 150;
  test::CanvasEnregistreur tout;
  const int pages = DessinerApercuDocument(document, tout, largeur, hauteur, intervalle);
  ASSERT_GE(pages, 3);
  const auto textesDeLaPage = [&](const test::CanvasEnregistreur& canvas, int page) {
    const int haut = (page - 1) * (hauteur + intervalle);
    std::vector<test::Trace> textes;
    for (const test::Trace& t : canvas.DeType(test::Trace::Type::Texte))
      if (t.points[0].y >= haut && t.points[0].y < haut + hauteur) textes.push_back(t);
    return textes;
  };

  // A band inside the second page, and one across the gap between the first two pages.
  struct Cas {
    int haut, bas;
    std::vector<int> montrees;
  };
  const Cas cas[] = {{hauteur + intervalle + 100, 2 * hauteur, {2}},
                     {hauteur - 10, hauteur + intervalle + 10, {1, 2}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.haut << " to " << c.bas);
    test::CanvasEnregistreur vue;
    EXPECT_EQ(DessinerApercuDocument(document, vue, largeur, hauteur, intervalle, c.haut, c.bas), pages);
    for (int p = 1; p <= pages; ++p) {
      SCOPED_TRACE(p);
      const std::vector<test::Trace> vus = textesDeLaPage(vue, p);
      if (std::find(c.montrees.begin(), c.montrees.end(), p) == c.montrees.end()) {
        EXPECT_TRUE(vus.empty());
        continue;
      }
      const std::vector<test::Trace> attendus = textesDeLaPage(tout, p);
      ASSERT_EQ(vus.size(), attendus.size());
      ASSERT_FALSE(vus.empty());
      for (std::size_t i = 0; i < vus.size(); ++i) {
        EXPECT_EQ(vus[i].texte, attendus[i].texte);
        EXPECT_EQ(vus[i].points, attendus[i].points);
      }
    }
  }
}

// A paint of the band in sight draws its pages as the whole drawing does, and stops at the first
// page under the band: the gaps after it are not drawn, the document is not run to its end.
TEST(DessinerApercuDocument, APaintStopsUnderTheBandInSight) {
  DocumentBlocs document("Bilan", std::vector<int>(8, 30));
  constexpr int largeur = 4800, hauteur = 6600, intervalle = 150;
  test::CanvasEnregistreur tout;
  const int pages = DessinerApercuDocument(document, tout, largeur, hauteur, intervalle);
  ASSERT_EQ(pages, 4);
  const auto textes = [&](const test::CanvasEnregistreur& canvas) {
    std::vector<std::pair<std::string, std::vector<Point>>> vus;
    for (const test::Trace& t : canvas.DeType(test::Trace::Type::Texte)) vus.emplace_back(t.texte, t.points);
    return vus;
  };
  struct Cas {
    int page;    // the page in sight
    int ecarts;  // the gaps drawn: down to the page under it
  };
  for (const Cas& c : {Cas{1, 1}, Cas{2, 2}, Cas{4, 3}}) {
    SCOPED_TRACE(c.page);
    const int haut = (c.page - 1) * (hauteur + intervalle);
    test::CanvasEnregistreur attendu;
    DessinerApercuDocument(document, attendu, largeur, hauteur, intervalle, haut + 10, haut + hauteur - 10);
    test::CanvasEnregistreur vue;
    DessinerApercuEnVue(document, vue, largeur, hauteur, intervalle, haut + 10, haut + hauteur - 10);
    EXPECT_EQ(textes(vue), textes(attendu));
    EXPECT_FALSE(textes(vue).empty());
    EXPECT_EQ(vue.DeType(test::Trace::Type::Remplissage).size(), static_cast<std::size_t>(c.ecarts));
  }
}

// A screen's paint draws no line of text wholly off the band it shows; the lines in it, and those
// just above whose letters reach into it, are drawn where the whole drawing puts them.
TEST(DessinerApercuDocument, APaintDrawsNoTextFarOffTheBandInSight) {
  DocumentBlocs document("Bilan", {30, 30});
  constexpr int largeur = 4800, hauteur = 6600, intervalle = 150;
  constexpr int haut = 2000, bas = 3000;
  test::CanvasEnregistreur tout;
  DessinerApercuDocument(document, tout, largeur, hauteur, intervalle);
  test::CanvasEnregistreur vue;
  DessinerApercuEnVue(document, vue, largeur, hauteur, intervalle, haut, bas);
  const std::vector<test::Trace> vus = vue.DeType(test::Trace::Type::Texte);
  int dedans = 0, loin = 0;
  for (const test::Trace& t : tout.DeType(test::Trace::Type::Texte)) {
    SCOPED_TRACE(t.texte);
    const int y = t.points[0].y;
    const bool vu = std::any_of(vus.begin(), vus.end(), [&](const test::Trace& v) {
      return v.texte == t.texte && v.points == t.points;
    });
    if (y >= haut - 10 && y <= bas) {
      EXPECT_TRUE(vu);
      ++dedans;
    } else if (y < haut - 500 || y > bas + 500) {
      EXPECT_FALSE(vu);
      ++loin;
    }
  }
  EXPECT_GE(dedans, 5);
  EXPECT_GE(loin, 5);
}

TEST(ImprimerDocument, GivesTheJobItsTitleAndOrientationAndEndsIt) {
  ImprimanteEnregistreuse imprimante;
  DocumentBlocs document("Bilan 2026", {10}, OrientationPage::Paysage);
  EXPECT_TRUE(ImprimerDocument(document, imprimante));
  EXPECT_EQ(imprimante.GetTitre(), "Bilan 2026");
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Paysage);
  EXPECT_EQ(imprimante.debuts, 1);
  EXPECT_EQ(imprimante.fins, 1);
  EXPECT_EQ(imprimante.abandons, 0);
  EXPECT_FALSE(imprimante.Imprime());
  // Landscape lines are a seventieth of the shorter side.
  EXPECT_EQ(imprimante.pages[0].Texte("B1-L2")->points[0].y, 3 * (imprimante.largeur / 70));
}

TEST(ImprimerDocument, DeclinedJobDrawsNothingAndAnswersFalse) {
  ImprimanteEnregistreuse imprimante;
  imprimante.accepter = false;
  DocumentBlocs document("Bilan", {10});
  EXPECT_FALSE(ImprimerDocument(document, imprimante));
  EXPECT_EQ(document.dessins, 0);
  EXPECT_TRUE(imprimante.pages.empty());
  EXPECT_FALSE(imprimante.Imprime());
}

TEST(ImprimerDocument, FailingDrawingAbortsTheJobAndAnswersFalse) {
  ImprimanteEnregistreuse imprimante;
  DocumentBlocs document("Bilan", {10, 10});
  document.echouer = true;
  EXPECT_FALSE(ImprimerDocument(document, imprimante));
  EXPECT_EQ(imprimante.abandons, 1);
  EXPECT_EQ(imprimante.fins, 0);
  EXPECT_FALSE(imprimante.Imprime());

  // A device that fails to take the pages is no success either.
  ImprimanteEnregistreuse enPanne;
  enPanne.echecFin = true;
  DocumentBlocs correct("Bilan", {10});
  EXPECT_FALSE(ImprimerDocument(correct, enPanne));
}

TEST(ImprimerDocument, FailingDrawingLeavesNoHalfWrittenPdfFile) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  DocumentBlocs document("Bilan", {10, 10});
  document.echouer = true;
  const bool imprime = ImprimerDocument(document, Printer());
  Printer().DefinirChoixFichierPdf({});
  EXPECT_FALSE(imprime);
  EXPECT_FALSE(Printer().Imprime());
  EXPECT_FALSE(QFile::exists(fichier));
}

// The words of each page of a PDF file.
std::vector<std::vector<std::string>> MotsParPage(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  std::vector<std::vector<std::string>> resultat;
  for (const QString& page : pages) {
    std::vector<std::string> mots;
    for (const QString& mot : page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      mots.push_back(mot.toStdString());
    std::sort(mots.begin(), mots.end());
    resultat.push_back(mots);
  }
  return resultat;
}

TEST(ImprimerDocument, RecordingPrinterAndPdfFileBreakAtTheSameLines) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  for (const OrientationPage orientation : {OrientationPage::Portrait, OrientationPage::Paysage}) {
    SCOPED_TRACE(orientation == OrientationPage::Portrait ? "portrait" : "paysage");
    Printer().ForcerSortiePdf(300);
    // Pages of the PDF's printable area.
    Printer().SetOrientation(OrientationPage::Portrait);
    ImprimanteEnregistreuse enregistreuse;
    enregistreuse.largeur = Printer().LargeurPage();
    enregistreuse.hauteur = Printer().HauteurPage();
    DocumentBlocs document("Rapport", {30, 30, 30}, orientation);
    ASSERT_TRUE(ImprimerDocument(document, enregistreuse));

    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    const bool imprime = ImprimerDocument(document, Printer());
    Printer().DefinirChoixFichierPdf({});
    ASSERT_TRUE(imprime);
    EXPECT_EQ(Printer().GetOrientation(), orientation);
    EXPECT_EQ(enregistreuse.LargeurPage(), Printer().LargeurPage());
    EXPECT_EQ(enregistreuse.HauteurPage(), Printer().HauteurPage());

    const auto pdf = MotsParPage(fichier);
    ASSERT_EQ(pdf.size(), enregistreuse.pages.size());
    for (std::size_t p = 0; p < pdf.size(); ++p) {
      std::vector<std::string> attendus = enregistreuse.Textes(static_cast<int>(p) + 1);
      std::sort(attendus.begin(), attendus.end());
      EXPECT_EQ(pdf[p], attendus) << "page " << p + 1;
    }
  }
  Printer().SetOrientation(OrientationPage::Portrait);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
