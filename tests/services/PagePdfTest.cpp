// A page drawn with the toolbox through the real path: the run's printer writing a PDF file.
// The page is laid out in page units, so the same page at 96 and at 600 dpi puts every word at
// the same place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

using test::MotsDuPdf;
using Mot = test::MotPdf;

class PagePdf : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    catalogue.DefinirTexte("Synthese_NomDeLaPartie", "Partie ");
    catalogue.DefinirTexte("Synthese_du", "du");
    NomFichierPartie = "parties/Terminale";
    LogoEntete = "LOGO_ENTETE_TARNELIO";
    ASSERT_TRUE(dossier.isValid());
  }
  void TearDown() override {
    Printer().DefinirChoixFichierPdf({});
    GameFixture::TearDown();
  }

  // A report page: header, a section with a table and a value, footer; two pages.
  QString Imprimer(int dpi) {
    const QString fichier = dossier.filePath(QStringLiteral("page%1.pdf").arg(dpi));
    Printer().ForcerSortiePdf(dpi);
    Printer().SetOrientation(OrientationPage::Portrait);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    EXPECT_TRUE(Printer().DebutDocument());
    Canvas& canvas = Printer().CanvasImprimante();
    canvas.police = Police{};
    canvas.police.taille = 10;
    const int X = Printer().LargeurPage() / 70;
    const int H = Printer().HauteurPage() / 70;
    int ligne = ImprimerEntetePage(canvas, X, H, "Compte de resultat", "Exercice 2026", 0);
    double haut = DessinerTitreSection(canvas, 0, (ligne + 1) * H, X, H, "Ventes");
    const float colonnes[] = {2.0f, 30.0f, 50.0f, 66.0f};
    DessinerTableau(canvas, ligne + 4.0f, colonnes, 0, 3, 1, 2, X, H, 2);
    EcrireTexte(canvas, 30 * X, 50 * X, (ligne + 5) * H, FormaterValeur(1234567.891, 2), ALIGNEMENT_DROITE);
    haut = FermerSection(canvas, 0, (ligne + 9) * H, X, H, haut);
    ImprimerPiedPage(canvas, Printer().HauteurPage() - H, X, 1);
    Printer().NouvellePage();
    ImprimerPiedPage(canvas, Printer().HauteurPage() - H, X, 2);
    Printer().FinDocument();
    return fichier;
  }

  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
  QTemporaryDir dossier;
};

TEST_F(PagePdf, PdfHoldsThePagesTexts) {
  const std::vector<Mot> mots = MotsDuPdf(Imprimer(300));
  QStringList textes;
  for (const Mot& m : mots) textes << m.texte;
  const QString tout = textes.join(' ');
  for (const char* attendu : {"Tarnelio Melisk", "Partie Terminale du", "Compte de resultat", "Exercice 2026",
                              "Ventes", "1 234 567.89", "page 1", "page 2"}) {
    EXPECT_TRUE(tout.contains(QString::fromUtf8(attendu))) << attendu << " in " << tout.toStdString();
  }
  // Texts stand by their top-left corner: the footer's number at (31 X, bottom - 20) in page units,
  // from the printable area's corner (the 6.35 mm margins, 18 points).
  const double point = 72.0 / UNITES_PAGE_PAR_POUCE;
  const int X = Printer().LargeurPage() / 70;
  const int H = Printer().HauteurPage() / 70;
  const auto pied = std::find_if(mots.begin(), mots.end(), [](const Mot& m) { return m.texte == "page"; });
  ASSERT_NE(pied, mots.end());
  EXPECT_NEAR(pied->x, 18 + 31 * X * point, 0.5);
  EXPECT_NEAR(pied->y, 18 + (Printer().HauteurPage() - H - 20) * point, 1.0);
}

TEST_F(PagePdf, SamePageAtTwoResolutionsPutsEveryWordAtTheSamePlace) {
  const std::vector<Mot> bas = MotsDuPdf(Imprimer(96));
  const std::vector<Mot> haut = MotsDuPdf(Imprimer(600));
  ASSERT_GT(bas.size(), 10u);
  ASSERT_EQ(bas.size(), haut.size());
  for (std::size_t i = 0; i < bas.size(); ++i) {
    SCOPED_TRACE(bas[i].texte.toStdString());
    EXPECT_EQ(bas[i].texte, haut[i].texte);
    // Within a device pixel at 96 dpi (0.75 point).
    EXPECT_NEAR(bas[i].x, haut[i].x, 0.75);
    EXPECT_NEAR(bas[i].y, haut[i].y, 0.75);
  }
}

// Each word of a text stands where the canvas's widths put it: the second word where the first and
// its space end. The same text drawn again elsewhere keeps its words' spacing, in every style a
// page uses; a text with a tab in it is still written whole.
TEST_F(PagePdf, EveryWordStandsWhereTheCanvasMeasuresIt) {
  const QString fichier = dossier.filePath(QStringLiteral("mots.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().SetOrientation(OrientationPage::Portrait);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_TRUE(Printer().DebutDocument());
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.police = Police{};
  canvas.police.taille = 10;
  canvas.brosse.style = BROSSE_VIDE;
  const struct {
    unsigned style;
    const char* premier;
    const char* second;
  } cas[] = {
      {STYLE_AUCUN, "Chiffre", "d'affaires"},
      {STYLE_GRAS, "Résultat", "net"},
      {STYLE_AUCUN, "Trésorerie", "1234"},
      {STYLE_GRAS | STYLE_SOULIGNE, "Rapports", "annuels"},
  };
  struct Trace {
    std::string premier;
    std::string second;
    int x;
    int y;
    int ecart;  // the first word and its space
  };
  std::vector<Trace> traces;
  int y = 100;
  for (const auto& c : cas)
    for (const int x : {100, 2000}) {
      canvas.police.style = c.style;
      const std::string premier = c.premier;
      canvas.SortieTexte(x, y, premier + " " + c.second);
      traces.push_back({premier, c.second, x, y, canvas.LargeurTexte(premier + " ")});
      y += 150;
    }
  canvas.police.style = STYLE_AUCUN;
  canvas.SortieTexte(100, y, "Ventes\t4321");
  Printer().FinDocument();

  const std::vector<Mot> mots = MotsDuPdf(fichier);
  const double point = 72.0 / UNITES_PAGE_PAR_POUCE;
  for (const Trace& t : traces) {
    SCOPED_TRACE(t.premier + " at " + std::to_string(t.x) + ", " + std::to_string(t.y));
    const auto premier = std::find_if(mots.begin(), mots.end(), [&](const Mot& m) {
      return m.texte == QString::fromStdString(t.premier) && std::abs(m.x - (18 + t.x * point)) < 0.5 &&
             std::abs(m.y - (18 + t.y * point)) < 1.0;
    });
    ASSERT_NE(premier, mots.end());
    ASSERT_NE(premier + 1, mots.end());
    EXPECT_EQ((premier + 1)->texte, QString::fromStdString(t.second));
    EXPECT_NEAR((premier + 1)->x - premier->x, t.ecart * point, 1.5 * point);
    EXPECT_NEAR((premier + 1)->y, premier->y, 0.01);
  }
  EXPECT_TRUE(test::TexteDuPdf(fichier).contains(QStringLiteral("Ventes 4321")));
}

}  // namespace
}  // namespace tn
