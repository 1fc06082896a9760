#include <cmath>

#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Two firms selling product A on a market of 1000 units: both at the mean price, the mean
// communication and the mean quality, each with its customers fully loyal; the weights of the
// four scores add up to 1. What the earlier stages of the year would have written is set here.
class RepartitionDemande : public test::GameFixture {
 protected:
  static constexpr int a = 1;

  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    AnneeCourante = a;
    PARTDEPUBTHEORIQUEDANSLEPV = 0.05f;
    DTA[a] = 1000.0f;
    NA[a] = 2;
    PVMOYA[a] = 100.0f;
    COMOYA[a] = 1000.0f;
    QLMOYA[a] = 10.0f;
    PrixMoyensTheoriquesA[a] = 100.0f;
    PONDRIGA[a] = PONDPXA[a] = PONDCOA[a] = PONDQLA[a] = 0.25f;
    for (int i = 0; i < 2; ++i) {
      PVA[i][a] = 100.0f;
      PBA[i][a] = 1000.0f;
      NoteQualiteA[i][a] = 10.0f;
      RigiditeA[i][a] = 1.0f;
    }
  }
};

struct CasBande {
  float entree;  // what sets the index: the mean price, the budget, the quality note
  float score;
  float niveau;
};

// The price index is the mean price over the firm's price (here 100).
TEST_F(RepartitionDemande, PriceScoreAndLevelAtTheBandLimits) {
  const CasBande cas[] = {
      {24.9f, 0.0f, 0.0f},   {25.0f, 0.0f, 1.0f},   {50.0f, 0.1f, 1.0f},   {75.0f, 0.2f, 3.0f},
      {90.0f, 0.68f, 3.0f},  {100.0f, 1.0f, 4.0f},  {119.0f, 1.57f, 4.0f}, {120.0f, 1.6f, 5.0f},
      {200.0f, 10.0f, 5.0f}, {250.0f, 12.5f, 5.0f}, {300.0f, 15.0f, 4.0f}, {1000.0f, 15.0f, 4.0f},
  };
  for (const CasBande& c : cas) {
    SCOPED_TRACE(c.entree);
    PVMOYA[a] = c.entree;
    moteur::RepartitionDemande();
    EXPECT_NEAR(ScorePrixA[0], c.score, 1e-5);
    EXPECT_EQ(NiveauPrixA[0], c.niveau);
  }
}

// With a theoretical turnover far above the budgets the effective communication is the budget,
// so the index is the budget over the mean of 1000.
TEST_F(RepartitionDemande, CommunicationScoreAndLevelAtTheBandLimits) {
  DTA[a] = 2.0e6f;
  const CasBande cas[] = {
      {0.0f, 0.0f, 0.0f},      {590.0f, 0.59f / 6, 0.0f}, {600.0f, 0.4f, 1.0f},  {800.0f, 0.8f, 2.0f},
      {1199.0f, 1.199f, 2.0f}, {1200.0f, 1.2f, 3.0f},     {2000.0f, 3.0f, 4.0f}, {3999.0f, 3.9995f, 4.0f},
      {4000.0f, 4.0f, 3.0f},   {10000.0f, 5.2f, 3.0f},
  };
  for (const CasBande& c : cas) {
    SCOPED_TRACE(c.entree);
    PBA[0][a] = c.entree;
    moteur::RepartitionDemande();
    EXPECT_FLOAT_EQ(CommunicationEffectiveA[0], c.entree);
    EXPECT_NEAR(ScoreCommunicationA[0], c.score, 1e-5);
    EXPECT_EQ(NiveauCommunicationA[0], c.niveau);
  }
}

// Upper limits included, compared on the stored index: the float nearest 0.6 lies above 0.6, so
// a note of 6 against a mean of 10 already scores 0.4 and reaches level 1.
TEST_F(RepartitionDemande, QualityScoreAndLevelAtTheBandLimits) {
  const CasBande cas[] = {
      {5.9f, 0.59f / 6, 0.0f}, {6.0f, 0.4f, 1.0f},    {7.9f, 0.78f, 1.0f},
      {8.0f, 0.8f, 2.0f},      {11.9f, 1.19f, 2.0f},  {12.0f, 1.2f, 3.0f},
      {30.0f, 4.0f, 3.0f},     {30.1f, 4.002f, 4.0f}, {50.0f, 4.4f, 4.0f},
  };
  for (const CasBande& c : cas) {
    SCOPED_TRACE(c.entree);
    NoteQualiteA[0][a] = c.entree;
    moteur::RepartitionDemande();
    EXPECT_NEAR(ScoreQualiteA[0], c.score, 1e-5);
    EXPECT_EQ(NiveauQualiteA[0], c.niveau);
  }
}

TEST_F(RepartitionDemande, TheoreticalPriceFactorFallsFromOneAtOnePointThreeToZeroAtSix) {
  const struct {
    float prix;
    float facteur;
  } cas[] = {{0.0f, 1.0f},   {100.0f, 1.0f},  {130.0f, 1.0f}, {131.0f, 13.9f / 14},
             {200.0f, 0.5f}, {400.0f, 0.25f}, {600.0f, 0.0f}, {700.0f, 0.0f}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.prix);
    PVA[0][a] = c.prix;
    moteur::RepartitionDemande();
    EXPECT_NEAR(CoefPrixTheoriqueA[0], c.facteur, 1e-6);
  }
  PrixMoyensTheoriquesA[a] = 0.0f;
  PVA[0][a] = 1000.0f;
  moteur::RepartitionDemande();
  EXPECT_EQ(CoefPrixTheoriqueA[0], 1.0f);
}

// Theoretical turnover 1000 units x 100 = 100000; T = 5 %, so c = 20 %.
TEST_F(RepartitionDemande, CommunicationCountsInFullThenHalfThenOneEighth) {
  DTA[a] = 2000.0f;
  const struct {
    float budget;
    float effective;
  } cas[] = {
      {0.0f, 0.0f}, {5000.0f, 5000.0f}, {10000.0f, 7500.0f}, {20000.0f, 12500.0f}, {30000.0f, 13750.0f}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.budget);
    PBA[0][a] = c.budget;
    moteur::RepartitionDemande();
    EXPECT_NEAR(CommunicationEffectiveA[0], c.effective, 0.01);
  }
}

TEST_F(RepartitionDemande, WithoutTheoreticalShareEveryBudgetIsInTheLastBandAndNothingDividesByZero) {
  DTA[a] = 2000.0f;
  PARTDEPUBTHEORIQUEDANSLEPV = 0.0f;
  PBA[0][a] = 5000.0f;
  PBA[1][a] = 0.0f;
  moteur::RepartitionDemande();
  EXPECT_NEAR(CommunicationEffectiveA[0], 625.0f, 0.001);
  EXPECT_EQ(CommunicationEffectiveA[1], 0.0f);
  EXPECT_EQ(ScoreCommunicationA[1], 0.0f);

  // No theoretical turnover: the ratio is 0 and the budget counts as it stands.
  PrixMoyensTheoriquesA[a] = 0.0f;
  moteur::RepartitionDemande();
  EXPECT_EQ(CommunicationEffectiveA[0], 5000.0f);
  EXPECT_TRUE(std::isfinite(ScoreCommunicationA[0]));
}

struct CasSubstitution {
  const char* nom;
  float theorique[3];
  float moyen[3];
  float demande[3];
  std::int32_t poids[3];  // AB, AC, BC
  float attendu[3];
};

TEST_F(RepartitionDemande, SubstitutionMovesDemandTowardsTheRelativelyCheaperProduct) {
  const CasSubstitution cas[] = {
      {"equal theoretical prices, A cheaper",
       {10, 10, 10},
       {8, 10, 0},
       {1000, 1000, 0},
       {50, 0, 0},
       {1100, 900, 0}},
      {"weight 0", {10, 10, 10}, {8, 10, 0}, {1000, 1000, 0}, {0, 0, 0}, {1000, 1000, 0}},
      {"B cheaper", {10, 10, 10}, {10, 5, 0}, {1000, 1000, 0}, {100, 0, 0}, {500, 1500, 0}},
      {"capped at the smaller demand", {10, 10, 10}, {1, 10, 0}, {100, 1000, 0}, {100, 0, 0}, {200, 900, 0}},
      {"mean prices inside the band of the theoretical ratio",
       {10, 20, 0},
       {8, 10, 0},
       {1000, 1000, 0},
       {100, 0, 0},
       {1000, 1000, 0}},
      {"one theoretical price 0", {0, 10, 0}, {1, 10, 0}, {1000, 1000, 0}, {100, 0, 0}, {1000, 1000, 0}},
      {"each pair on the demand left by the one before",
       {10, 10, 10},
       {10, 5, 1},
       {1000, 1000, 1000},
       {100, 100, 100},
       {50, 300, 2650}},
  };
  for (const CasSubstitution& c : cas) {
    SCOPED_TRACE(c.nom);
    SerieAnnuelle* theoriques[] = {&PrixMoyensTheoriquesA, &PrixMoyensTheoriquesB, &PrixMoyensTheoriquesC};
    SerieAnnuelle* moyens[] = {&PVMOYA, &PVMOYB, &PVMOYC};
    SerieAnnuelle* demandes[] = {&DTA, &DTB, &DTC};
    for (int p = 0; p < 3; ++p) {
      (*theoriques[p])[a] = c.theorique[p];
      (*moyens[p])[a] = c.moyen[p];
      (*demandes[p])[a] = c.demande[p];
    }
    PONDSUBSTITUTAB = c.poids[0];
    PONDSUBSTITUTAC = c.poids[1];
    PONDSUBSTITUTBC = c.poids[2];
    moteur::RepartitionDemande();
    for (int p = 0; p < 3; ++p) EXPECT_FLOAT_EQ((*demandes[p])[a], c.attendu[p]) << "product " << p;
  }
}

// Rigidity 0.5 weighted 0.1, price score 1 weighted 0.2, communication score 3 (firm 0, twice
// the mean) or 1 (firm 1) weighted 0.3, quality score 1 weighted 0.4, times 500.5 units per firm.
TEST_F(RepartitionDemande, ExpectedSalesAreTheWeightedScoresTimesTheDemandPerFirmCutToWholeUnits) {
  DTA[a] = 1001.0f;
  PONDRIGA[a] = 0.1f;
  PONDPXA[a] = 0.2f;
  PONDCOA[a] = 0.3f;
  PONDQLA[a] = 0.4f;
  RigiditeA[0][a] = RigiditeA[1][a] = 0.5f;
  PBA[0][a] = 2000.0f;
  moteur::RepartitionDemande();
  EXPECT_EQ(DemandeParVendeurA[a], 500.5f);
  EXPECT_EQ(VEA[0][a], 775.0f);  // 1.55 x 500.5 = 775.775
  EXPECT_EQ(VEA[1][a], 475.0f);  // 0.95 x 500.5 = 475.475
  // Above the demand: nothing is scaled down.
  EXPECT_EQ(TotalVEA[a], 1250.0f);
  EXPECT_FLOAT_EQ(PartVEA[0][a], 0.62f);
  EXPECT_FLOAT_EQ(PartVEA[1][a], 0.38f);
}

TEST_F(RepartitionDemande, ExpectedSalesShortOfTheDemandAreScaledUpToItBeforeTheTheoreticalPriceFactor) {
  PONDRIGA[a] = PONDCOA[a] = PONDQLA[a] = 0.0f;
  PONDPXA[a] = 0.5f;  // 250 units each, scaled up to 500
  moteur::RepartitionDemande();
  EXPECT_FLOAT_EQ(VEA[0][a], 500.0f);
  EXPECT_FLOAT_EQ(VEA[1][a], 500.0f);

  // Both at twice the theoretical price: scaled to 500 first, then halved, and not scaled again.
  PrixMoyensTheoriquesA[a] = 50.0f;
  moteur::RepartitionDemande();
  EXPECT_FLOAT_EQ(VEA[0][a], 250.0f);
  EXPECT_FLOAT_EQ(VEA[1][a], 250.0f);
  EXPECT_FLOAT_EQ(TotalVEA[a], 500.0f);
  EXPECT_FLOAT_EQ(PartVEA[0][a], 0.5f);
}

TEST_F(RepartitionDemande, AFirmWithoutPriceExpectsNothingButKeepsItsCommunicationAndQualityLevels) {
  PVA[1][a] = 0.0f;
  NA[a] = 1;
  PBA[1][a] = 2000.0f;
  NoteQualiteA[1][a] = 12.0f;
  moteur::RepartitionDemande();
  EXPECT_EQ(VEA[1][a], 0.0f);
  EXPECT_EQ(PartVEA[1][a], 0.0f);
  EXPECT_EQ(RigiditeA[1][a], 0.0f);
  EXPECT_EQ(ScorePrixA[1], 0.0f);
  EXPECT_EQ(ScoreCommunicationA[1], 0.0f);
  EXPECT_EQ(ScoreQualiteA[1], 0.0f);
  EXPECT_EQ(NiveauPrixA[1], 0.0f);
  EXPECT_EQ(NiveauCommunicationA[1], 4.0f);
  EXPECT_EQ(NiveauQualiteA[1], 3.0f);
  EXPECT_EQ(RigiditeA[0][a], 1.0f);
  EXPECT_FLOAT_EQ(VEA[0][a], 1000.0f);
  EXPECT_FLOAT_EQ(PartVEA[0][a], 1.0f);
}

TEST_F(RepartitionDemande, AYearWithoutSellersGivesNoExpectedSalesNorShares) {
  NA[a] = 0;
  PVMOYA[a] = 0.0f;
  PVA[0][a] = PVA[1][a] = 0.0f;
  moteur::RepartitionDemande();
  EXPECT_EQ(DemandeParVendeurA[a], 0.0f);
  EXPECT_EQ(TotalVEA[a], 0.0f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(VEA[i][a], 0.0f);
    EXPECT_EQ(PartVEA[i][a], 0.0f);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
