// The texts of a drawing gathered into the lines a reader reads: rows from top to bottom, texts of a
// row from left to right, however the routine ordered its calls, and through the relaying canvas
// that the windows measure with.

#include "platform/LectureDessin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CanvasEnregistreur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TexteDessine T(int x, int y, std::string texte, int hauteur = 12) {
  return {{x, y, x + 6 * static_cast<int>(texte.size()), y + hauteur}, std::move(texte)};
}

struct CasLecture {
  const char* nom;
  std::vector<TexteDessine> textes;
  std::vector<std::string> lignes;
};

TEST(LignesDeLecture, RowsTopToBottomAndTextsLeftToRight) {
  const CasLecture cas[] = {
      {"a statement's line drawn figures first",
       {T(400, 20, "1 250"), T(300, 20, "1 100"), T(10, 20, "Chiffre d'affaires")},
       {"Chiffre d'affaires; 1 100; 1 250"}},
      {"rows drawn from the bottom up",
       {T(10, 60, "Résultat"), T(10, 40, "Charges"), T(10, 20, "Produits")},
       {"Produits", "Charges", "Résultat"}},
      // A smaller figure set lower to keep its row's base line is still on the row.
      {"a smaller text on its row's base line",
       {T(10, 20, "Stocks"), T(200, 23, "(k€)", 9)},
       {"Stocks; (k€)"}},
      // Words of one phrase drawn one by one, closer than their height, read as one phrase.
      {"words drawn one by one", {T(10, 20, "Total"), T(46, 20, "actif")}, {"Total actif"}},
      // Rows 15 units apart with 12-unit texts overlap by less than half: two lines.
      {"close rows stay apart", {T(10, 20, "A"), T(10, 35, "B"), T(60, 21, "a")}, {"A; a", "B"}},
      {"a text overprinted for bold is read once", {T(10, 20, "TOTAL"), T(11, 20, "TOTAL")}, {"TOTAL"}},
      {"blanks are not read", {T(10, 20, "   "), T(50, 20, "x"), T(10, 50, "")}, {"x"}},
      {"nothing drawn", {}, {}},
  };
  for (const CasLecture& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> lues;
    for (const LigneLue& l : LignesDeLecture(c.textes)) lues.push_back(l.texte);
    EXPECT_EQ(lues, c.lignes);
  }
}

TEST(LignesDeLecture, ALineHoldsTheCellsOfItsTexts) {
  const auto lignes = LignesDeLecture({T(100, 22, "12"), T(10, 20, "Ventes")});
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].zone, (Rect{10, 20, 112, 34}));
}

// Measuring without drawing, as the report's boxes do before they are painted, still reads every
// text with its cell, shifted as the relay shifts what it draws.
TEST(CanvasLecteur, KeepsTheTextsItDoesNotDraw) {
  test::CanvasEnregistreur cible;
  CanvasLecteur lecteur(&cible);
  lecteur.dessiner = false;
  lecteur.decalageY = 100;
  lecteur.SortieTexte(50, 0, "Total");
  lecteur.SortieTexte(5, 2, "Bilan");
  EXPECT_TRUE(cible.traces.empty());
  ASSERT_EQ(lecteur.Textes().size(), 2u);
  EXPECT_EQ(lecteur.Textes()[0].cellule, (Rect{50, 100, 80, 112}));
  const auto lignes = lecteur.Lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Bilan; Total");
}

// Lines told in words stand one under the other, each in its own band of the zone, in their order;
// a zone lower than its lines gives each a pixel, the last ones past its foot.
TEST(LignesEnBandes, EachLineTakesItsOwnBandInOrder) {
  struct Cas {
    Rect zone;
    std::vector<Rect> bandes;
  };
  const Cas cas[] = {
      {{10, 40, 110, 100}, {{10, 40, 110, 60}, {10, 60, 110, 80}, {10, 80, 110, 100}}},
      {{0, 0, 50, 10}, {{0, 0, 50, 3}, {0, 3, 50, 6}, {0, 6, 50, 10}}},
      {{0, 5, 50, 7}, {{0, 5, 50, 6}, {0, 6, 50, 7}, {0, 7, 50, 8}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.zone.bas - c.zone.haut);
    const std::vector<LigneLue> lignes =
        LignesEnBandes({"Entreprise 1", "Entreprise 2", "Entreprise 3"}, c.zone);
    ASSERT_EQ(lignes.size(), 3u);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      EXPECT_EQ(lignes[i].texte, "Entreprise " + std::to_string(i + 1));
      EXPECT_EQ(lignes[i].zone, c.bandes[i]) << i;
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
