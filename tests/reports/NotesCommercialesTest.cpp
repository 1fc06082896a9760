// The analysis notes of the commercial section: when each family speaks, with the figures it
// prints, and the notes' order.

#include <gtest/gtest.h>

#include "model/GameData.h"
#include "reports/NotesCommerciales.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Sets up a quiet game year, then changes a few figures per test and checks which analysis notes
// come out for one firm. Most tests write straight into the global game arrays, call
// NotesAnalyseCommerciale and compare the text lines and the besoin code of the notes returned;
// one calls MoisRupture directly. The quiet setup is shared state: a test expects exactly the
// notes its own figures trigger, so a default that made any family speak would break the counts.
// Expected texts are built from the same Msg keys, not from literal wording.
class NotesCommerciales : public test::GameFixture {
 protected:
  static constexpr int F = 1;
  // Year index into the arrays, also set as AnneeCourante. With AnneeInitiale at 2025, year 3 is
  // printed as 2027, which the waiting consumers test expects.
  int a = 3;

  // The base fixture runs first so that the values below stand over whatever it sets. Several are
  // the base of thresholds tested later: the multiplier of 100 puts the waiting consumers' floor
  // at 50, and the 0.05 share gives the advertising limit. Zero substitution weights keep the
  // price family silent until a test raises one.
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    NombreProduits = 3;
    AnneeInitiale = 2025;
    AnneeCourante = a;
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    MULTIPLICATEURDEMANDE = 100;
    PARTDEPUBTHEORIQUEDANSLEPV = 0.05f;
    PONDSUBSTITUTAB = PONDSUBSTITUTAC = PONDSUBSTITUTBC = 0;
    // A sound firm with no market to speak of.
    CAPITAL[F][a] = 1000;
  }

  // Flattens the lines of all notes in order, dropping besoin and the borders between notes, for
  // tests that compare only the text.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    for (const NoteAnalyse& n : NotesAnalyseCommerciale(F))
      for (const std::string& l : n.lignes) lignes.push_back(l);
    return lignes;
  }
};

TEST_F(NotesCommerciales, NothingToSayOnAQuietYear) {
  EXPECT_TRUE(NotesAnalyseCommerciale(F).empty());
}

TEST_F(NotesCommerciales, StockOutMonthIsTheCeilingOfTheYearSold) {
  // These demands are multiples of 12, so k twelfths is a whole number of units and the expected
  // month is exactly k. A rounding error in the division would push the ceiling to k + 1.
  for (float demande : {12.f, 24.f, 36.f}) {
    for (int k = 1; k <= 11; ++k) {
      SCOPED_TRACE(::testing::Message() << k << "/12 of " << demande);
      EXPECT_EQ(MoisRupture(demande * static_cast<float>(k) / 12, demande, 0), k);
    }
  }
  struct Cas {
    float ventes, demande, stock;
    int mois;
  };
  // The month is the ceiling of 12 × sales / demand: 13 of 24 gives 6.5, so month 7, and 23 of 24
  // gives 11.5, so month 12. Zero means no stock-out.
  const Cas cas[] = {
      {7, 12, 0, 7},
      {13, 24, 0, 7},
      {23, 24, 0, 12},
      {1, 12, 0, 1},
      // Every unit of the demand sold, some stock left, no demand, nothing sold.
      {12, 12, 0, 0},
      {7, 12, 1, 0},
      {7, 0, 0, 0},
      {0, 12, 0, 0},
      {13, 12, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.ventes << " of " << c.demande << ", stock " << c.stock);
    EXPECT_EQ(MoisRupture(c.ventes, c.demande, c.stock), c.mois);
  }
}

TEST_F(NotesCommerciales, StockOutNoteNamesTheProductAndTheMonth) {
  VentesReellesB[F][a] = 13;
  VEB[F][a] = 24;
  // Equal to the sales, so the reallocation family has nothing to report and the stock-out note
  // stands alone.
  VBavantRealoc[F][a] = 13;
  const auto notes = NotesAnalyseCommerciale(F);
  // An assertion that ends the test, since notes[0] is read next and must exist.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].besoin, 3);
  EXPECT_EQ(notes[0].lignes,
            (std::vector<std::string>{"- " + Msg("Rapport_rupture_stock_produit") + " Beta " +
                                      Msg("Rapport_au_cours_du_mois") + " " + Msg("Rapport_Mois_de_7")}));
}

TEST_F(NotesCommerciales, SalesBeyondTheDemandWonBeforeReallocation) {
  VentesReellesA[F][a] = 500;
  // Demand equal to sales rules out a stock-out note, leaving only the reallocation one.
  VEA[F][a] = 500;
  for (float avant : {500.f, 499.f, 0.f}) {
    SCOPED_TRACE(avant);
    VAavantRealoc[F][a] = avant;
    const auto notes = NotesAnalyseCommerciale(F);
    if (avant == 500) {
      EXPECT_TRUE(notes.empty());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].besoin, 3);
    // The figure printed is sales less the demand won before reallocation: 500 - 499 = 1, and 500
    // - 0 = 500.
    const std::string n = avant == 499 ? "1" : "500";
    EXPECT_EQ(notes[0].lignes,
              (std::vector<std::string>{"- " + n + " " + Msg("Rapports_de_vos_produits") + " Alpha " +
                                            Msg("Rapports_ont_ete_vendus_a_des_clients") + " ",
                                        "  " + Msg("Rapports_le_produit_de_la_marque")}));
  }
}

TEST_F(NotesCommerciales, OneProductInPlayKeepsBAndCSilent) {
  NombreProduits = 1;
  // B and C would speak of reallocated demand, a stock-out and waiting consumers.
  VentesReellesB[F][a] = VentesReellesC[F][a] = 7;
  VEB[F][a] = VEC[F][a] = 12;
  DTB[a] = DTC[a] = 1000;
  EXPECT_TRUE(NotesAnalyseCommerciale(F).empty());
  // The same figures with three products in play give three notes each for B and C. This proves
  // that the silence above came from the product count and not from the data.
  NombreProduits = 3;
  EXPECT_EQ(NotesAnalyseCommerciale(F).size(), 6u);
}

TEST_F(NotesCommerciales, WaitingConsumers) {
  const std::string debut = "- " + Msg("Rapport_conc_Au31Decembre") + " 2027";
  // The two wordings join the product name differently: this one has no blank between the message
  // and the name, the next one has. The expected strings must keep that spacing.
  const std::string tresImportant =
      debut + Msg("Rapport_conc_nombre_tres_important_consommateurs_en_attente_produit") + "Alpha " +
      Msg("Rapport_conc_plus_dispo_sur_marche");
  const std::string significatif = debut +
                                   Msg("Rapport_conc_nombre_significatif_consommateurs_en_attente_produit") +
                                   " Alpha " + Msg("Rapport_conc_plus_dispo_sur_marche");
  struct Cas {
    float demande, ventes;
    const std::string* ligne;  // null: no note
  };
  // From a demand of 50 up, the wording depends on the share sold across the market. Below half
  // gives the stronger text (499 of 1000), from half to four fifths inclusive the milder one (500
  // and 800), and above that there is no note (801).
  const Cas cas[] = {
      {0, 0, nullptr},
      {49.9f, 0, nullptr},  // below half the demand multiplier
      {50, 0, &tresImportant},
      {1000, 499, &tresImportant},
      {1000, 500, &significatif},
      {1000, 800, &significatif},
      {1000, 801, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.ventes << " sold of " << c.demande);
    DTA[a] = c.demande;
    VentesTotalesReellesA[a] = c.ventes;
    const auto notes = NotesAnalyseCommerciale(F);
    if (c.ligne == nullptr) {
      EXPECT_TRUE(notes.empty());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].besoin, 3);
    EXPECT_EQ(notes[0].lignes,
              (std::vector<std::string>{*c.ligne, "  " + Msg("Rapport_conc_ou_non_attractif")}));
  }
}

TEST_F(NotesCommerciales, WeakAdvertisingUpToFourFifthsOfTheTheoreticalShare) {
  NombreProduits = 1;  // the family looks at every product whatever the game's
  struct Cas {
    float valeur, communication;
    bool note;
  };
  // The limit is 0.05 × 10000 × 4/5 = 400, itself included, so 401 is silent. Without sales value
  // there is no note, whatever was spent.
  const Cas cas[] = {
      {0, 0, false}, {0, 10, false}, {10000, 400, true}, {10000, 399, true}, {10000, 401, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.communication << " / " << c.valeur);
    VENTTOTC[a] = c.valeur;
    COTOTC[a] = c.communication;
    const auto notes = NotesAnalyseCommerciale(F);
    ASSERT_EQ(notes.size(), c.note ? 1u : 0u);
    if (c.note) {
      EXPECT_EQ(notes[0].lignes,
                (std::vector<std::string>{"- " + Msg("Rapport_Pression_Pub_faible_1") + " Gamma " +
                                          Msg("Rapport_Pression_Pub_faible_2")}));
    }
  }
}

TEST_F(NotesCommerciales, PricesTooHighAgainstASubstitute) {
  // The dearer product is named first, then the cheaper one that draws its consumers away.
  const auto note = [](const char* cher, const char* moinsCher) {
    return "- " + Msg("Rapport_Prix_trop_eleve_produit") + " " + cher + " " +
           Msg("Rapport_decourage_certains_consommateurs") + " " + moinsCher;
  };
  struct Cas {
    float a, b, c;
    int ab, ac, bc;
    std::vector<std::string> lignes;
  };
  // A pair speaks when its weight is not zero, both prices are set and the lower is under three
  // quarters of the higher: 74 against 100 does, 75 does not. With several notes the pairs come as
  // A–B, A–C, B–C, whichever side is dearer.
  const Cas cas[] = {
      {75, 100, 0, 1, 1, 1, {}},  // exactly three quarters
      {74, 100, 0, 1, 1, 1, {note("Beta", "Alpha")}},
      {100, 74, 0, 1, 1, 1, {note("Alpha", "Beta")}},
      {74, 100, 0, 0, 1, 1, {}},                        // not substitutes
      {100, 0, 50, 1, 1, 1, {note("Alpha", "Gamma")}},  // B has no price: A–B and B–C say nothing
      {10, 20, 40, 1, 1, 1, {note("Beta", "Alpha"), note("Gamma", "Alpha"), note("Gamma", "Beta")}},
      {40, 20, 10, 1, 1, 1, {note("Alpha", "Beta"), note("Alpha", "Gamma"), note("Beta", "Gamma")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c);
    // Each row rewrites all prices and weights, so nothing carries over from the row before.
    PVMOYA[a] = c.a;
    PVMOYB[a] = c.b;
    PVMOYC[a] = c.c;
    PONDSUBSTITUTAB = c.ab;
    PONDSUBSTITUTAC = c.ac;
    PONDSUBSTITUTBC = c.bc;
    EXPECT_EQ(Lignes(), c.lignes);
  }
}

TEST_F(NotesCommerciales, ReceivershipAboveThreeTimesTheEquity) {
  struct Cas {
    float capital, report, resultat, decouvert;
    bool note;
  };
  // Equity is capital plus report plus resultat: 1000 + 500 - 300 = 1200, so the overdraft must
  // pass 3600. In the third row equity is -501, and an overdraft of 0 already exceeds three times
  // that. With everything at zero, 0 is not above 0 and no note appears.
  const Cas cas[] = {
      {1000, 500, -300, 3600, false},  // exactly three times
      {1000, 500, -300, 3601, true},
      {1000, -1500, -1, 0, true},  // negative equity, no overdraft
      {0, 0, 0, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "overdraft " << c.decouvert);
    CAPITAL[F][a] = c.capital;
    REPORT[F][a] = c.report;
    RESULTAT[F][a] = c.resultat;
    Decouvert[F][a] = c.decouvert;
    const auto notes = NotesAnalyseCommerciale(F);
    ASSERT_EQ(notes.size(), c.note ? 1u : 0u);
    if (!c.note) continue;
    EXPECT_EQ(notes[0].besoin, 2);
    EXPECT_EQ(notes[0].lignes,
              (std::vector<std::string>{
                  "- " + Msg("Rapport_Element_Analyse_RedressementJudiciaire1"),
                  "  " + Msg("Rapport_Element_Analyse_RedressementJudiciaire2") + " " + Pourcentage("5")}));
  }
}

TEST_F(NotesCommerciales, FamiliesComeInOrder) {
  // Far above three times the equity of 1000 left by SetUp, so the receivership note appears. The
  // figures below make each of the other families speak once, all through product A: a price of 10
  // against 20, sales value with no advertising set here, 1000 units of market demand, 7 sold of
  // 12, and 7 sold against 6 won before reallocation.
  Decouvert[F][a] = 1e6f;
  PONDSUBSTITUTAB = 1;
  PVMOYA[a] = 10;
  PVMOYB[a] = 20;
  VENTTOTA[a] = 100;
  DTA[a] = 1000;
  VentesReellesA[F][a] = 7;
  VEA[F][a] = 12;
  VAavantRealoc[F][a] = 6;
  std::vector<int> besoins;
  for (const NoteAnalyse& n : NotesAnalyseCommerciale(F)) besoins.push_back(n.besoin);
  // Reallocation, stock-out, waiting, advertising, price, receivership.
  EXPECT_EQ(besoins, (std::vector<int>{3, 3, 3, 1, 1, 2}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
