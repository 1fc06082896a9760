#include <vector>

#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The tables of one product that the quality and positioning stages read and write.
struct Produit {
  const char* nom;
  TableauEntrepriseAnnee& budgetQualite;
  TableauEntrepriseAnnee& prix;
  TableauEntrepriseAnnee& communication;
  TableauEntrepriseAnnee& disponible;
  SerieAnnuelle& prixTheorique;
  SerieAnnuelleEntier& vendeurs;
  SerieAnnuelle& prixMoyen;
  SerieAnnuelle& communicationMoyenne;
  TableauEntrepriseAnnee& budgetParUnite;
  float& partQualite;
  TableauEntrepriseAnnee& note;
  SerieAnnuelle& noteMoyenne;
  TableauEntrepriseAnnee& anneesPrix;
  TableauEntrepriseAnnee& anneesCommunication;
  TableauEntrepriseAnnee& anneesQualite;
  TableauEntrepriseAnnee& coherence;
  TableauEntrepriseAnnee& rigidite;
};

Produit Produits(int p) {
  Produit produits[] = {
      {"A", QLA, PVA, PBA, QuantiteDisponibleA, PrixMoyensTheoriquesA, NA, PVMOYA, COMOYA,
       BudgetQualiteParUniteA, PartQualiteDansLePVA, NoteQualiteA, QLMOYA, AnneesPositionnementPrixA,
       AnneesPositionnementCommunicationA, AnneesPositionnementQualiteA, CoherencePositionnementA, RigiditeA},
      {"B", QLB, PVB, PBB, QuantiteDisponibleB, PrixMoyensTheoriquesB, NB, PVMOYB, COMOYB,
       BudgetQualiteParUniteB, PartQualiteDansLePVB, NoteQualiteB, QLMOYB, AnneesPositionnementPrixB,
       AnneesPositionnementCommunicationB, AnneesPositionnementQualiteB, CoherencePositionnementB, RigiditeB},
      {"C", QLC, PVC, PBC, QuantiteDisponibleC, PrixMoyensTheoriquesC, NC, PVMOYC, COMOYC,
       BudgetQualiteParUniteC, PartQualiteDansLePVC, NoteQualiteC, QLMOYC, AnneesPositionnementPrixC,
       AnneesPositionnementCommunicationC, AnneesPositionnementQualiteC, CoherencePositionnementC, RigiditeC},
  };
  return produits[p];
}

using QualitePositionnement = test::GameFixture;

TEST_F(QualitePositionnement, NoteFollowsTheShareOfTheTheoreticalPriceSpentPerUnit) {
  struct Cas {
    const char* nom;
    float budgetQualite, disponible, prixTheorique, prix;
    float budgetParUnite, part, note;
  };
  // 100 units available, theoretical price 1000: a budget of 10000 is a tenth of the price per unit.
  // clang-format off
  const Cas cas[] = {
      {"5 %", 5000, 100, 1000, 500, 50, 0.05f, 2.5f},
      {"10 %", 10000, 100, 1000, 500, 100, 0.1f, 4},
      {"15 %", 15000, 100, 1000, 500, 150, 0.15f, 7},
      {"20 %", 20000, 100, 1000, 500, 200, 0.2f, 10},
      {"30 %", 30000, 100, 1000, 500, 300, 0.3f, 13},
      {"40 %", 40000, 100, 1000, 500, 400, 0.4f, 16},
      {"50 %", 50000, 100, 1000, 500, 500, 0.5f, 18},
      {"nothing spent", 0, 100, 1000, 500, 0, 0, 0},
      {"negative budget", -10000, 100, 1000, 500, -100, -0.1f, 0},
      {"nothing available", 10000, 0, 1000, 500, 0, 0, 0},
      {"negative availability", 10000, -5, 1000, 500, 0, 0, 0},
      {"no theoretical price", 10000, 100, 0, 500, 100, 0, 0},
      {"not sold", 10000, 100, 1000, 0, 100, 0.1f, 0},
  };
  // clang-format on
  for (int p = 0; p < 3; ++p) {
    for (const Cas& c : cas) {
      const Produit t = Produits(p);
      SCOPED_TRACE(testing::Message() << t.nom << ": " << c.nom);
      test::RemettreEtatDemarrage();
      NombreEntreprises = 1;
      AnneeCourante = 1;
      t.budgetQualite[0][1] = c.budgetQualite;
      t.disponible[0][1] = c.disponible;
      t.prixTheorique[1] = c.prixTheorique;
      t.prix[0][1] = c.prix;
      t.vendeurs[1] = c.prix > 0 ? 1 : 0;
      t.note[0][1] = 99;  // the slot is always written

      moteur::QualitePositionnement();

      EXPECT_FLOAT_EQ(t.budgetParUnite[0][1], c.budgetParUnite);
      EXPECT_FLOAT_EQ(t.partQualite, c.part);
      EXPECT_FLOAT_EQ(t.note[0][1], c.note);
    }
  }
}

TEST_F(QualitePositionnement, SectorMeanIsThatOfTheSellers) {
  NombreEntreprises = 3;
  AnneeCourante = 1;
  PrixMoyensTheoriquesA[1] = 1000;
  NA[1] = 2;
  const float budgets[] = {10000, 30000, 50000};  // notes 4, 13, 18
  const float prix[] = {500, 500, 0};             // the third firm does not sell A
  for (int i = 0; i < 3; ++i) {
    QLA[i][1] = budgets[i];
    QuantiteDisponibleA[i][1] = 100;
    PVA[i][1] = prix[i];
    PVMOYA[1] = 500;
  }
  moteur::QualitePositionnement();
  EXPECT_FLOAT_EQ(NoteQualiteA[2][1], 0);
  EXPECT_FLOAT_EQ(QLMOYA[1], 8.5f);
  EXPECT_FLOAT_EQ(AnneesPositionnementQualiteA[0][1], 0);
  EXPECT_FLOAT_EQ(AnneesPositionnementQualiteA[1][1], 1);
  // Nobody sells B: its mean is 0.
  EXPECT_FLOAT_EQ(QLMOYB[1], 0);

  // A lone seller's note is the mean and never counts as above it.
  NombreEntreprises = 1;
  NA[1] = 1;
  moteur::QualitePositionnement();
  EXPECT_FLOAT_EQ(QLMOYA[1], 4);
  EXPECT_FLOAT_EQ(AnneesPositionnementQualiteA[0][1], 0);
}

// Year after year, each of the three positions (price below the mean, communication above it,
// note above it) lengthens its run or starts it over; the longest run sets the coherence, which
// multiplies the firm's rigidity.
TEST_F(QualitePositionnement, PositioningRunsSetTheCoherence) {
  struct Annee {
    bool prixBas, communicationHaute, qualiteHaute, vendu;
    float prix, communication, qualite, coherence;
  };
  // clang-format off
  const std::vector<Annee> annees = {
      {true, true, true, true, 1, 1, 1, 0.9f},
      {true, true, false, true, 2, 2, 0, 1.1f},
      {false, true, false, true, 0, 3, 0, 1.3f},
      {false, true, true, true, 0, 4, 1, 1.5f},
      {false, true, false, true, 0, 5, 0, 1.7f},
      {true, true, false, true, 1, 6, 0, 1.7f},
      {true, false, false, true, 2, 0, 0, 1.1f},
      {false, false, false, true, 0, 0, 0, 0.75f},
      {true, true, true, false, 0, 0, 0, 0},  // not sold: no run, no coherence, no rigidity
      {true, false, false, true, 1, 0, 0, 0.9f},
  };
  // clang-format on
  for (int p = 0; p < 3; ++p) {
    const Produit t = Produits(p);
    test::RemettreEtatDemarrage();
    NombreEntreprises = 2;
    for (int y = 1; y <= static_cast<int>(annees.size()); ++y) {
      const Annee& an = annees[y - 1];
      SCOPED_TRACE(testing::Message() << t.nom << ", year " << y);
      AnneeCourante = y;
      t.prixTheorique[y] = 1000;
      t.prixMoyen[y] = 500;
      t.communicationMoyenne[y] = 2000;
      t.vendeurs[y] = an.vendu ? 2 : 1;
      // Firm 1 stands at the sector's means; firm 0 is above or below them.
      for (int i = 0; i < 2; ++i) t.disponible[i][y] = 100;
      t.prix[1][y] = 500;
      t.communication[1][y] = 2000;
      t.budgetQualite[1][y] = 10000;
      t.prix[0][y] = an.vendu ? (an.prixBas ? 450 : 500) : 0;
      t.communication[0][y] = an.communicationHaute ? 2500 : 2000;
      t.budgetQualite[0][y] = an.qualiteHaute ? 30000 : 10000;
      t.rigidite[0][y] = 0.5f;

      moteur::QualitePositionnement();

      EXPECT_FLOAT_EQ(t.anneesPrix[0][y], an.prix);
      EXPECT_FLOAT_EQ(t.anneesCommunication[0][y], an.communication);
      EXPECT_FLOAT_EQ(t.anneesQualite[0][y], an.qualite);
      EXPECT_FLOAT_EQ(t.coherence[0][y], an.coherence);
      EXPECT_FLOAT_EQ(t.rigidite[0][y], 0.5f * an.coherence);
      // Equal to the means: no run at all.
      EXPECT_FLOAT_EQ(t.coherence[1][y], 0.75f);
    }
  }
}

TEST_F(QualitePositionnement, RecomputingAYearGivesTheSameRuns) {
  NombreEntreprises = 1;
  AnneesPositionnementPrixA[0][1] = 3;
  AnneeCourante = 2;
  PVA[0][2] = 90;
  PVMOYA[2] = 100;
  NA[2] = 1;
  RigiditeA[0][2] = 1;
  moteur::QualitePositionnement();
  EXPECT_FLOAT_EQ(AnneesPositionnementPrixA[0][2], 4);
  EXPECT_FLOAT_EQ(CoherencePositionnementA[0][2], 1.5f);
  moteur::QualitePositionnement();
  EXPECT_FLOAT_EQ(AnneesPositionnementPrixA[0][2], 4);
  EXPECT_FLOAT_EQ(CoherencePositionnementA[0][2], 1.5f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
