// The customer-fidelity table: the marks of the fidelity levels, the strengths against the
// market's means, the positioning sentence and the blocks' heights.

#include <gtest/gtest.h>

#include "reports/SectionFidelite.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class SectionFidelite : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    const int a = AnneeCourante;
    VentesReellesA[1][a] = 100;
    CoherencePositionnementA[1][a] = 1.3f;
    PVA[1][a] = PVMOYA[a] = 50;
    NoteQualiteA[1][a] = QLMOYA[a] = 5;
    PBA[1][a] = COMOYA[a] = 1000;
  }
  float Dessiner(float y = 1, bool continu = true) {
    canvas.traces.clear();
    haut = -1;
    return DessinerFidelite(rapport, canvas, UX, HL, y, false, 1, &haut, continu);
  }
  // The rectangles of pen width 2, top and bottom rows.
  std::vector<std::pair<int, int>> Cadres() const {
    std::vector<std::pair<int, int>> cadres;
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == 2) cadres.push_back({t.points[0].y, t.points[2].y});
    return cadres;
  }
};

TEST_F(SectionFidelite, MarksOfTheFidelityLevels) {
  const std::pair<float, const char*> cas[] = {
      {0.75f, "="},    {0.9f, "+"}, {1.1f, "++"}, {1.3f, "+++"}, {1.5f, "++++"},
      {1.7f, "+++++"}, {0, " "},    {1, " "},     {1.2f, " "},
  };
  for (const auto& [coefficient, marque] : cas) {
    SCOPED_TRACE(coefficient);
    EXPECT_EQ(SymboleFidelite(coefficient), marque);
  }
}

TEST_F(SectionFidelite, PositioningSentenceByCoefficient) {
  const std::pair<float, const char*> cas[] = {
      {0.75f, "Rapports_FideliteCoherencePositionnementPasReconnu"},
      {0.89f, "Rapports_FideliteCoherencePositionnementPasReconnu"},
      {0.9f, "Rapports_FideliteCoherencePositionnementAConfirmer"},
      {0.91f, "Rapports_FideliteCoherencePositionnement"},
      {1.7f, "Rapports_FideliteCoherencePositionnement"},
      {0, "Rapports_FideliteCoherencePositionnementPasReconnu"},
  };
  for (const auto& [coefficient, cle] : cas) {
    SCOPED_TRACE(coefficient);
    CoherencePositionnementA[1][AnneeCourante] = coefficient;
    // Title on line 1, header on 2 and 3, the block from line 4: no strength, one line.
    EXPECT_EQ(Dessiner(), 5);
    EXPECT_EQ(Rangee(4), (std::vector<std::string>{"Alpha", Msg(cle), SymboleFidelite(coefficient)}));
    const Trace* phrase = canvas.Texte(Msg(cle));
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->police.style, STYLE_GRAS);
  }
}

TEST_F(SectionFidelite, StrengthsAreStrictlyBetterThanTheMarket) {
  const int a = AnneeCourante;
  // Equal to the means: no strength.
  Dessiner();
  EXPECT_FALSE(ADessine("- " + Msg("Rapports_FidelitePrixCompetitifs")));

  PVA[1][a] = 49;
  NoteQualiteA[1][a] = 6;
  PBA[1][a] = 1001;
  EXPECT_EQ(Dessiner(), 8);
  EXPECT_EQ(Rangee(4),
            (std::vector<std::string>{"Alpha", "- " + Msg("Rapports_FidelitePrixCompetitifs"), "+++"}));
  EXPECT_EQ(Rangee(5), (std::vector<std::string>{"- " + Msg("Rapports_FideliteQualiteProduit")}));
  EXPECT_EQ(Rangee(6), (std::vector<std::string>{"- " + Msg("Rapports_FideliteImageProduit")}));
  EXPECT_EQ(Rangee(7), (std::vector<std::string>{Msg("Rapports_FideliteCoherencePositionnement")}));
  // The header's frame over two lines, the block's over four.
  EXPECT_EQ(Cadres(), (std::vector<std::pair<int, int>>{{2 * 16, 4 * 16}, {4 * 16, 8 * 16}}));
}

TEST_F(SectionFidelite, OnlyProductsSoldHaveABlock) {
  const int a = AnneeCourante;
  NombreProduits = 1;  // B has a block when sold, in play or not
  VentesReellesA[1][a] = 0;
  VentesReellesB[1][a] = 3;
  CoherencePositionnementB[1][a] = 0.9f;
  EXPECT_EQ(Dessiner(), 5);
  EXPECT_EQ(Rangee(4).front(), "Beta");
  EXPECT_FALSE(ADessine("Alpha"));
}

TEST_F(SectionFidelite, AFirmThatSoldNothingHasATableOnlyOnItsTab) {
  VentesReellesA[1][AnneeCourante] = 0;
  EXPECT_EQ(Dessiner(1, true), 4);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{Msg("Rapports_Fidelitedesclients")}));
  EXPECT_EQ(Rangee(2), (std::vector<std::string>{Msg("Rapports_FideliteClientsApprecient"),
                                                 Msg("Rapports_FideliteCoherence1")}));
  rapport.PreparerPagination(60 * 16, 16);
  EXPECT_EQ(Dessiner(7, false), 7);
  EXPECT_TRUE(canvas.traces.empty());
}

TEST_F(SectionFidelite, ABlockThatDoesNotFitGoesToTheNextPage) {
  const int a = AnneeCourante;
  VentesReellesB[1][a] = 3;
  rapport.PreparerPagination(62 * 16, 16);  // 60 lines a page
  // The table from line 51 (its 8 lines fit), A's block on 54; B's 5 lines from 55 reach the
  // page's end: B starts two lines under the next page's header (64).
  EXPECT_EQ(Dessiner(51, false), 67);
  EXPECT_EQ(rapport.NumeroPage, 2);
  EXPECT_EQ(Rangee(54).front(), "Alpha");
  EXPECT_EQ(Rangee(66).front(), "Beta");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
