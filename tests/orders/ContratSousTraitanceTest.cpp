// The blank sub-contracting contract on the recording canvas (fixed text metrics), at a unit of
// 100 canvas units, where every position is computed by hand.

#include "orders/ContratSousTraitance.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GameData.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class Contrat : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.catalogue.DefinirTexte("Ordre_ContratSousTraitance", "CONTRAT");
    services.catalogue.DefinirTexte("Ordre_ST_Acheteur", "Acheteur");
    services.catalogue.DefinirTexte("Ordre_ST_Signature", "Signature");
    canvas.police.taille = 10;
  }

  test::ServicesDeTest services;
  test::CanvasEnregistreur canvas;
};

TEST_F(Contrat, TitleRowsAndBoxesStandWhereTheUnitPutsThem) {
  const int hauteur = DessinerContratSousTraitance(canvas, 100);

  // The header returns line 4: the title 10 units above line 7, centred between columns 5 and 22.
  const Trace* titre = canvas.Texte("CONTRAT");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{500 + 850 - 7 * 6 / 2, 690}));
  EXPECT_EQ(titre->police.taille, 14);
  EXPECT_EQ(titre->police.style, STYLE_GRAS | STYLE_ITALIQUE);

  const std::vector<Trace> cadres = canvas.DeType(Trace::Type::Cadre);
  // Four boxes in rows 1 and 2, six in row 3 (product, quantity, price), two in each of the others.
  ASSERT_EQ(cadres.size(), 4u + 4 + 6 + 2 + 2 + 2 + 2);
  struct Rangee {
    std::size_t premiere;
    std::size_t nombre;
    int haut;
  };
  const Rangee rangees[] = {{0, 4, 900},   {4, 4, 1100},  {8, 6, 1300}, {14, 2, 1500},
                            {16, 2, 1700}, {18, 2, 1900}, {20, 2, 2100}};
  for (const Rangee& r : rangees) {
    SCOPED_TRACE(r.haut);
    EXPECT_EQ(cadres[r.premiere].rect.gauche, 500);
    for (std::size_t i = r.premiere; i < r.premiere + r.nombre; ++i) {
      EXPECT_EQ(cadres[i].rect.haut, r.haut);
      EXPECT_EQ(cadres[i].rect.bas, r.haut + 150);
      // The boxes of a row follow one another without a gap.
      if (i > r.premiere) {
        EXPECT_EQ(cadres[i].rect.gauche, cadres[i - 1].rect.droite);
      }
    }
    EXPECT_EQ(cadres[r.premiere + r.nombre - 1].rect.droite, 5000);
  }
  EXPECT_EQ(cadres[8 + 4].rect.gauche, 4000);  // the price's box from column 40 to 45
  EXPECT_EQ(cadres[8 + 4].rect.droite, 4500);

  // Labels at the right of their box, in the middle of its 150 units' height, two points larger.
  const Trace* acheteur = canvas.Texte("Acheteur");
  ASSERT_NE(acheteur, nullptr);
  EXPECT_EQ(acheteur->points[0], (Point{1700 - 8 * 6 - 6, 900 + (150 - 12) / 2}));
  EXPECT_EQ(acheteur->police.taille, 12);
  ASSERT_NE(canvas.Texte("Signature"), nullptr);
  EXPECT_EQ(canvas.Texte("Signature")->points[0].y, 2100 + (150 - 12) / 2);
  EXPECT_EQ(hauteur, 2250);
}

TEST_F(Contrat, ComesBackAtItsSizeAndPlainAndDrawsTheSameSheetTwice) {
  canvas.police.style = STYLE_GRAS | STYLE_SOULIGNE;
  DessinerContratSousTraitance(canvas, 100);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
  EXPECT_EQ(canvas.police.taille, 10);

  // Whatever the game: the contract reads none of it.
  test::CanvasEnregistreur autre;
  autre.police.taille = 10;
  NombreEntreprises = 7;
  NomEntreprise[0] = "Autre";
  DessinerContratSousTraitance(autre, 100);
  ASSERT_EQ(autre.traces.size(), canvas.traces.size());
  for (std::size_t i = 0; i < autre.traces.size(); ++i) {
    EXPECT_EQ(autre.traces[i].texte, canvas.traces[i].texte);
    EXPECT_EQ(autre.traces[i].points, canvas.traces[i].points);
    EXPECT_EQ(autre.traces[i].rect, canvas.traces[i].rect);
  }
}

TEST_F(Contrat, StartsWhereItIsToldAndPrintsOneSheetAPage) {
  test::CanvasEnregistreur bas;
  bas.police.taille = 10;
  EXPECT_EQ(DessinerContratSousTraitance(bas, 100, 300), 2250);
  ASSERT_NE(bas.Texte("CONTRAT"), nullptr);
  EXPECT_EQ(bas.Texte("CONTRAT")->points[0].y, 990);

  test::ImprimanteEnregistreuse imprimante;
  DocumentContratsSousTraitance document(3, "Contrats");
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_EQ(imprimante.pages.size(), 3u);
  for (const auto& page : imprimante.pages) {
    EXPECT_NE(page.Texte("CONTRAT"), nullptr);
    // The sheet's 50 units stand within the page's width.
    for (const Trace& t : page.DeType(Trace::Type::Cadre)) EXPECT_LE(t.rect.droite, imprimante.largeur);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
