// The ranking: scores per criterion and year, their weighted and averaged combination, the order of
// the firms with its ties, the grid's texts, the editing of the slots, weights and years, and the
// layout of the window from its size.

#include "views/Classements.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GameData.h"
#include "model/Profil.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/NumerosCriteres.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::kCA;
using test::kResultat;

// These tests drive the ranking through the game's global tables: they set the firm count, the
// year and the figures, fill slots with criteria and weights, then read back the scores, the order
// and the grid's texts. Writing a slot directly ranks nothing, so AfficherClassement has to
// follow, whereas the editing methods rank again by themselves. The profile selection is followed
// alongside, since an edit that changes something moves it to the empty item 0. The last tests
// need no game state and check the sort, the reading of weights and the window's layout.
class ClassementsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The name carries the firm's number, from Firme1 for index 0, so a grid row's name can be
    // checked against its number cell.
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) NomEntreprise[i] = "Firme" + std::to_string(i + 1);
  }

  // Puts criterion `numero` into slot k with weight w.
  void Placer(Classements& c, int k, int numero, int w = 1) {
    // A slot holds a tree entry, not a criterion number, hence the conversion. The fields are
    // written directly, so the >> button and the selected profile stay as they were.
    c.CritereSlot[k] = c.catalogue.EntreeVariable[numero];
    c.ponderations[k] = w;
  }

  // As a member it is built before SetUp and the test's body, and outlives any Classements made
  // there.
  test::ServicesDeTest services{"00"};
};

// One slot's values: per firm, the values of years 1 to AnneeCourante.
struct Slot {
  int numero;
  int poids;
  // valeurs[i][a] is firm i's figure for year a + 1.
  std::vector<std::vector<float>> valeurs;
};

// The expected cells of one grid row, with their padding. The firm's name is left out because the
// test derives it from numero; a rang of one blank marks a tie with the row above or an empty
// grid.
struct Ligne {
  const char* rang;
  const char* numero;
  const char* score;
};

struct CasGrille {
  const char* nom;
  int firmes;
  int annee;  // AnneeCourante
  // Given to the ranking as it stands, even at 0 or beyond annee, to show how it is brought within
  // range.
  int nombreAnnees;
  std::vector<Slot> emplacements;
  // May be empty, in which case no final score is compared.
  std::vector<float> finaux;  // by firm
  std::vector<Ligne> lignes;  // from the top of the grid
};

// GoogleTest finds this by argument lookup and prints the case's name in failures, instead of the
// bytes of the struct.
void PrintTo(const CasGrille& c, std::ostream* os) {
  *os << c.nom;
}

class GrilleCas : public ClassementsTest, public ::testing::WithParamInterface<CasGrille> {};

TEST_P(GrilleCas, ScoresRanksAndTexts) {
  const CasGrille& cas = GetParam();
  NombreEntreprises = cas.firmes;
  AnneeCourante = cas.annee;
  Classements c;
  for (std::size_t k = 0; k < cas.emplacements.size(); ++k) {
    const Slot& s = cas.emplacements[k];
    Placer(c, static_cast<int>(k), s.numero, s.poids);
    // The catalogue hands out its tables as const, but they are the model's own modifiable
    // globals, so writing through the cast is legal and puts the figures where the ranking reads
    // them.
    TableauEntrepriseAnnee& t = *const_cast<TableauEntrepriseAnnee*>(c.catalogue.DonneesVariable[s.numero]);
    // Years count from 1 in the tables, so the first value goes to column 1.
    for (std::size_t i = 0; i < s.valeurs.size(); ++i)
      for (std::size_t a = 0; a < s.valeurs[i].size(); ++a) t[i][a + 1] = s.valeurs[i][a];
  }
  // The count runs back from the current year. With annee 3 and a count of 2, the 99 of year 1 is
  // ignored: a firm scoring 50 then 100 ends at 75.
  c.nombreAnnees = cas.nombreAnnees;
  // Within a year the lowest figure scores 0 and the highest 100, then weights and years are
  // averaged. For WeightsOneAndThree, the first firm gets (100 * 1 + 0 * 3) / 4 = 25.
  c.AfficherClassement();

  EXPECT_EQ(c.grille[0][0], "Rang");
  EXPECT_EQ(c.grille[0][3], "Score");
  // Averages such as 50 / 3 have no exact float, hence the tolerance.
  for (std::size_t i = 0; i < cas.finaux.size(); ++i)
    EXPECT_NEAR(c.scoresFinaux[i], cas.finaux[i], 1e-4) << "firm " << i;
  ASSERT_EQ(cas.lignes.size(), static_cast<std::size_t>(cas.firmes));
  for (std::size_t p = 0; p < cas.lignes.size(); ++p) {
    SCOPED_TRACE(p);
    const LigneClassement& l = c.grille[p + 1];
    EXPECT_EQ(l[0], cas.lignes[p].rang);
    EXPECT_EQ(l[1], cas.lignes[p].numero);
    EXPECT_EQ(l[3], cas.lignes[p].score);
    // Blank rows have no number to take a name from. Otherwise substr(6) skips the six blanks of
    // padding, so "      3" gives Firme3.
    if (l[1] != " ") {
      EXPECT_EQ(l[2], "  Firme" + l[1].substr(6));
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, GrilleCas, ::testing::Values(
    CasGrille{"TenTwentyThirty", 3, 1, 1, {{kCA, 1, {{10}, {20}, {30}}}}, {0, 50, 100},
              {{"     1", "      3", "  100"}, {"     2", "      2", "  50"}, {"     3", "      1", "  0"}}},
    CasGrille{"AllEqualScoreZeroAndShareTheFirstRank", 3, 1, 1, {{kCA, 1, {{7}, {7}, {7}}}}, {0, 0, 0},
              {{"     1", "      1", "  0"}, {" ", "      2", "  0"}, {" ", "      3", "  0"}}},
    CasGrille{"WeightsOneAndThree", 2, 1, 1, {{kCA, 1, {{10}, {0}}}, {kResultat, 3, {{0}, {10}}}}, {25, 75},
              {{"     1", "      2", "  75"}, {"     2", "      1", "  25"}}},
    CasGrille{"ThreeYearsAveraged", 3, 3, 3, {{kCA, 1, {{0, 5, 10}, {5, 0, 0}, {10, 10, 5}}}}, {50, 50.f / 3, 250.f / 3},
              {{"     1", "      3", "  83"}, {"     2", "      1", "  50"}, {"     3", "      2", "  17"}}},
    CasGrille{"OnlyTheLastYearsAveraged", 3, 3, 2, {{kCA, 1, {{99, 5, 10}, {0, 0, 0}, {0, 10, 5}}}}, {75, 0, 75},
              {{"     1", "      1", "  75"}, {" ", "      3", "  75"}, {"     3", "      2", "  0"}}},
    CasGrille{"TiesShowTheRankOfTheirFirst", 4, 1, 1, {{kCA, 1, {{90}, {80}, {80}, {70}}}}, {100, 50, 50, 0},
              {{"     1", "      1", "  100"}, {"     2", "      2", "  50"}, {" ", "      3", "  50"}, {"     4", "      4", "  0"}}},
    CasGrille{"RoundedForShowTiedOnExactValues", 5, 1, 1, {{kCA, 1, {{0}, {100}, {62.4f}, {61.6f}, {62.7f}}}},
              {0, 100, 62.4f, 61.6f, 62.7f},
              {{"     1", "      2", "  100"}, {"     2", "      5", "  63"}, {"     3", "      3", "  62"}, {"     4", "      4", "  62"}, {"     5", "      1", "  0"}}},
    CasGrille{"NoSlotLeavesBlankCells", 2, 1, 1, {}, {},
              {{" ", " ", " "}, {" ", " ", " "}}},
    CasGrille{"WeightsAddingToZeroScoreZero", 3, 1, 1, {{kCA, 0, {{1}, {2}, {3}}}}, {0, 0, 0},
              {{"     1", "      1", "  0"}, {" ", "      2", "  0"}, {" ", "      3", "  0"}}},
    CasGrille{"YearsBeyondTheYearShownAreCapped", 2, 2, 7, {{kCA, 1, {{0, 10}, {10, 0}}}}, {50, 50},
              {{"     1", "      1", "  50"}, {" ", "      2", "  50"}}},
    CasGrille{"NoYearCountsAsOne", 2, 2, 0, {{kCA, 1, {{0, 10}, {10, 0}}}}, {100, 0},
              {{"     1", "      1", "  100"}, {"     2", "      2", "  0"}}}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(TrierEntreprises, DecreasingScoresWithTiesInTheExchangeOrder) {
  // ordre lists firm indices from the best down; only its first n places are compared.
  struct Cas {
    int n;
    ScoresFinaux scores;
    std::vector<int> ordre;
  };
  // The first case fixes how ties fall. With 5, 5, 7 the last firm is exchanged with the first,
  // giving 2, 1, 0, where a stable sort would give 2, 0, 1. Replacing the algorithm would change
  // which tied firm is shown first.
  const Cas cas[] = {
      {3, {5, 5, 7}, {2, 1, 0}},
      {4, {90, 80, 80, 70}, {0, 1, 2, 3}},
      {3, {1, 2, 3}, {2, 1, 0}},
      {4, {0, 0, 0, 0}, {0, 1, 2, 3}},
  };
  for (const Cas& c : cas) {
    // There is no fixture here, so the test resets the shared state itself, before setting the
    // firm count, and once more after the loop so that its last count does not reach other tests.
    test::RemettreEtatDemarrage();
    NombreEntreprises = c.n;
    OrdreEntreprises ordre{};
    Classements::TrierEntreprises(ordre, c.scores);
    EXPECT_EQ(std::vector<int>(ordre.begin(), ordre.begin() + c.n), c.ordre);
  }
  test::RemettreEtatDemarrage();
}

TEST_F(ClassementsTest, AnEmptiedSlotKeepsItsScoresButNoLongerCounts) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  // Each firm leads one criterion, so with equal weights both end at (100 + 0) / 2 = 50.
  CA[0][1] = 10;
  RESULTAT[1][1] = 10;
  Classements c;
  Placer(c, 0, kCA);
  Placer(c, 1, kResultat);
  c.AfficherClassement();
  EXPECT_EQ(c.scoresFinaux[0], 50.0f);
  // No call to AfficherClassement follows: erasing ranks again by itself, and the first firm rises
  // to 100 on the remaining criterion.
  c.EffacerCritere(1);
  EXPECT_EQ(c.Scores[1][1][1], 100.0f) << "left as the last ranking wrote it";
  EXPECT_EQ(c.scoresFinaux[0], 100.0f);
  EXPECT_EQ(c.scoresFinaux[1], 0.0f);
}

TEST_F(ClassementsTest, OnShowTheYearShownAloneAndAllYearsOffered) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  Classements c;
  c.nombreAnnees = 4;
  c.Afficher();
  // Showing the window drops the earlier choice of 4 years.
  EXPECT_EQ(c.nombreAnnees, 1);
  EXPECT_EQ(c.AnneesProposees(), std::vector<std::string>{"1"});
  EXPECT_EQ(c.grille[1][0], " ");
  EXPECT_EQ(c.profilSelectionne, -1);
  AnneeCourante = 4;
  EXPECT_EQ(c.AnneesProposees(), (std::vector<std::string>{"1", "2", "3", "4"}));
  c.ChoisirNombreAnnees(3);
  // The first year counted is 4 - 3 + 1 = 2.
  EXPECT_EQ(c.PremiereAnnee(), 2) << "the last three years";
  // 0 is the empty item of the profile list, while -1 above means that nothing is selected;
  // changing the years moves from one to the other.
  EXPECT_EQ(c.profilSelectionne, 0);
}

TEST_F(ClassementsTest, GridHasATitleRowAndOneRowPerFirmOfTwentyPixels) {
  for (const auto& [firmes, hauteur] : {std::pair{2, 60}, std::pair{10, 220}}) {
    NombreEntreprises = firmes;
    Classements c;
    EXPECT_EQ(c.NombreLignesGrille(), firmes + 1);
    // Twenty pixels a row, title included: 3 * 20 = 60 and 11 * 20 = 220.
    EXPECT_EQ(c.HauteurGrille(), hauteur);
  }
}

TEST_F(ClassementsTest, DroppingACriterionFillsTheSlotAndAHeadingIsRefused) {
  NombreEntreprises = 3;
  AnneeCourante = 1;
  CA[2][1] = 5;
  Classements c;
  // A value that is neither 0 nor -1, so that any change of the selection shows.
  c.profilSelectionne = 2;
  // A heading and -1 are both refused before anything is touched: the slot stays at -1, its empty
  // value.
  EXPECT_FALSE(c.DeposerCritere(0, c.catalogue.EntreeRubrique[1]));
  EXPECT_FALSE(c.DeposerCritere(0, -1));
  EXPECT_EQ(c.CritereSlot[0], -1);
  EXPECT_FALSE(c.effacerVisible[0]);
  EXPECT_EQ(c.profilSelectionne, 2) << "a refused drop keeps the profile shown";

  ASSERT_TRUE(c.DeposerCritere(0, c.catalogue.EntreeVariable[kCA]));
  EXPECT_EQ(c.TexteSlot(0), "Chiffre d'affaires");
  EXPECT_TRUE(c.effacerVisible[0]);
  EXPECT_EQ(c.profilSelectionne, 0);
  // The drop has already ranked the firms, and the third, given the only figure here, comes first.
  EXPECT_EQ(c.grille[1][1], "      3");
  ASSERT_TRUE(c.DeposerCritere(1, c.catalogue.EntreeVariable[kCA])) << "one criterion in two slots";

  c.EffacerCritere(0);
  EXPECT_EQ(c.CritereSlot[0], -1);
  EXPECT_EQ(c.TexteSlot(0), "");
  EXPECT_FALSE(c.effacerVisible[0]);
}

TEST_F(ClassementsTest, KeysInASlotBox) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  CA[1][1] = 5;
  Classements c;
  ASSERT_TRUE(c.DeposerCritere(0, c.catalogue.EntreeVariable[kCA]));
  c.profilSelectionne = 1;
  c.EffacerCritereParTouche('a', 0);
  EXPECT_EQ(c.CritereSlot[0], c.catalogue.EntreeVariable[kCA]) << "a letter keeps the criterion";
  // Even a key that clears nothing moves the selection to the empty item.
  EXPECT_EQ(c.profilSelectionne, 0);
  EXPECT_EQ(c.grille[1][1], "      2");
  c.EffacerCritereParTouche(TOUCHE_EFFACEMENT, 0);
  EXPECT_EQ(c.CritereSlot[0], -1);
  // This differs from EffacerCritere, which hides the button along with emptying the slot.
  EXPECT_TRUE(c.effacerVisible[0]) << "Backspace leaves >> shown";
  EXPECT_EQ(c.grille[1][1], " ") << "ranked again without it";
}

TEST_F(ClassementsTest, UpAndDownStopAtOneAndFive) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  Classements c;
  for (int attendu : {2, 3, 4, 5}) {
    // Set again on every turn, so that each step is seen to move the selection by itself.
    c.profilSelectionne = 1;
    EXPECT_TRUE(c.MonterPonderation(3));
    EXPECT_EQ(c.ponderations[3], attendu);
    EXPECT_EQ(c.profilSelectionne, 0);
  }
  c.profilSelectionne = 1;
  EXPECT_FALSE(c.MonterPonderation(3));
  EXPECT_EQ(c.ponderations[3], 5);
  EXPECT_EQ(c.profilSelectionne, 1) << "no change, nothing recomputed";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(c.DescendrePonderation(3));
  EXPECT_FALSE(c.DescendrePonderation(3));
  EXPECT_EQ(c.ponderations[3], 1);

  // A weight a profile wrote stays until a button brings it back within bounds.
  c.DefinirPonderation(3, "7");
  // DefinirPonderation does not bound what it reads. At 7, going up is refused without pulling the
  // weight back to 5.
  EXPECT_FALSE(c.MonterPonderation(3));
  EXPECT_EQ(c.ponderations[3], 7);
  EXPECT_TRUE(c.DescendrePonderation(3));
  // One step down from 7 would be 6, still out of bounds, so the weight lands on 5. Likewise, one
  // step up from -2 lands on 1.
  EXPECT_EQ(c.ponderations[3], 5);
  c.DefinirPonderation(3, "-2");
  EXPECT_TRUE(c.MonterPonderation(3));
  EXPECT_EQ(c.ponderations[3], 1);
}

TEST_F(ClassementsTest, ATypedDigitSetsTheWeightWithinOneToFive) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  Classements c;
  // The cases run in order on one slot, so each starts from the weight the one before left. A 0
  // typed at 5 leaves 5, where raising it to the lower bound would give 1.
  const std::pair<int, int> cas[] = {{4, 4}, {5, 5}, {6, 5}, {0, 5}, {9, 5}, {1, 1}, {-1, 1}, {3, 3}};
  for (const auto& [chiffre, poids] : cas) {
    c.profilSelectionne = 1;
    const int avant = c.ponderations[2];
    // The return value tells whether the weight changed, not whether the digit was within range:
    // typing 6 at 5 gives false.
    EXPECT_EQ(c.TaperPonderation(2, chiffre), poids != avant) << chiffre;
    EXPECT_EQ(c.ponderations[2], poids) << chiffre;
    EXPECT_EQ(c.profilSelectionne, poids != avant ? 0 : 1) << chiffre;
  }
}

TEST(LirePonderation, AWholeNumberOrOne) {
  // The whole text must be a number that fits an int, or the weight is 1; a leading blank or sign
  // is accepted. Zero and negative values come back as read, with no bounding to 1 to 5.
  const std::pair<const char*, int> cas[] = {{"3", 3},          {"+2", 2},  {"-1", -1},  {"0", 0},
                                             {"", 1},           {"x", 1},   {"2.5", 1},  {" 2", 2},
                                             {"9999999999", 1}, {"2,0", 1}, {"1,000", 1}};
  for (const auto& [texte, poids] : cas) EXPECT_EQ(Classements::LirePonderation(texte), poids) << texte;
}

TEST_F(ClassementsTest, ProfileListHasAnEmptyItemThenTheTitlesAndNothingSelected) {
  std::vector<Profil> liste(2);
  liste[0].titre = "Rentabilité";
  liste[1].titre = "Social";
  DefinirProfils(&liste);
  Classements c;
  c.profilSelectionne = 2;
  // Item 0 is the empty one, so the profile at index p of the list appears as item p + 1. Filling
  // the list also clears the selection.
  EXPECT_EQ(c.RemplirComboProfils(), (std::vector<std::string>{"", "Rentabilité", "Social"}));
  EXPECT_EQ(c.profilSelectionne, -1);
  c.DeselectionnerProfil();
  EXPECT_EQ(c.profilSelectionne, 0);
  // The list was given by address and is local to this test, so it is withdrawn before it is
  // destroyed.
  DefinirProfils(nullptr);
}

TEST(DisposerControles, ATallWindowFitsTheBoxToItsRowsWithTheGridUnderIt) {
  // Slot box at 104, its last row ending at 239: it needs 249 pixels.
  const DispositionClassements d = DisposerControles(1000, 900, 60, 104, 239, 264);
  // The buttons stand 100 pixels above the window's bottom, and the return button 120 from its
  // right edge.
  EXPECT_EQ(d.hautBoutons, 800);
  EXPECT_EQ(d.gaucheRetour, 880);
  // The last row's end plus a margin of 10. There is height to spare, so the box stops at its
  // content and the grid follows it.
  EXPECT_EQ(d.hauteurBoite, 249);
  EXPECT_EQ(d.hautTitreGrille, 104 + 249 + 20);
  EXPECT_EQ(d.hautGrille, 104 + 249 + 45);
  EXPECT_EQ(d.hauteurCadreSlots, 279);
  EXPECT_EQ(d.hauteurGraphique, 800 - 264 - 10);
}

TEST(DisposerControles, AtTheLeastSizeTheBoxScrolls) {
  const DispositionClassements d = DisposerControles(657, 587, 220, 104, 239, 264);
  EXPECT_EQ(d.hautBoutons, 487);
  EXPECT_EQ(d.gaucheRetour, 537);
  // Here the grid is placed upwards from the buttons, 487 - 220 - 20 = 247, because stacking it
  // under a full box would put it at 104 + 249 + 45 = 398 and run past them.
  EXPECT_EQ(d.hautGrille, 487 - 220 - 20);
  EXPECT_EQ(d.hautTitreGrille, 487 - 220 - 45);
  // The box takes what is left, 98 pixels of the 249 its rows need, hence the scrolling.
  EXPECT_EQ(d.hauteurBoite, 487 - 220 - 45 - 20 - 104);
  EXPECT_EQ(d.hauteurCadreSlots, d.hauteurBoite + 30);
  EXPECT_EQ(d.hauteurGraphique, 213);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
