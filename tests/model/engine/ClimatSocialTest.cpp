/*
 * Checks the rules that turn wages, value added, hiring, seniority and strikes into a firm's
 * social climate and its workers' efficiency. The first two tests call the scale functions
 * directly with single ratios or climates. The others fill the global game tables for a few firms,
 * set AnneeCourante, run the moteur::ClimatSocial stage and read the tables it wrote. Year order
 * matters there, because the stage reads earlier years' wages, terms and climate. Tests that need
 * a history either run the years in ascending order or write the past values by hand.
 */
#include <cmath>

#include "model/engine/BaremesClimat.h"
#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using namespace moteur::climat;

struct CasBareme {
  float x;
  double attendu;
};

// Takes a plain function pointer, so a scale with another parameter type has to be wrapped in a
// lambda that captures nothing. The trace names the ratio, since every case fails on the same
// line.
void VerifierBareme(double (*bareme)(float), std::initializer_list<CasBareme> cas) {
  for (const CasBareme& c : cas) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.x);
    EXPECT_NEAR(bareme(c.x), c.attendu, 1e-4);
  }
}

TEST(BaremesClimat, EachTermFollowsItsBands) {
  // Values inside their bands; a ratio that no band covers gives 0.
  VerifierBareme(TermeSalaire,
                 {{0, 0}, {0.5f, -37.5}, {0.9f, -11.6}, {1, 0}, {1.1f, 11.6}, {1.2f, 21.5}, {-0.5f, 0}});
  // Unlike the wage scale, this one covers the ratio 0 and gives its lowest tested value there;
  // only a negative ratio falls outside.
  VerifierBareme(TermePouvoirAchat,
                 {{0, -57.5}, {0.8f, -17.5}, {0.9f, -10}, {1.05f, 0}, {1.2f, 10}, {1.4f, 23}, {-0.1f, 0}});
  VerifierBareme([](float x) { return TermeBaisseSalaire(X(x)); },
                 {{0.5f, -20}, {0.82f, -15}, {0.87f, -10}, {0.92f, -5}, {0.96f, -2}, {1, 0}, {-0.1f, 0}});
  // The ratio 1 still belongs to the last band and gives 4, while 1.1 is outside and gives 0.
  VerifierBareme(TermePartageVA,
                 {{0.2f, -6}, {0.5f, -1}, {0.7f, 0}, {0.9f, 2}, {1, 4}, {1.1f, 0}, {-0.1f, 0}});
  VerifierBareme(TermeEmbauches, {{0, 0}, {0.1f, 1}, {0.5f, 4}, {0.8f, 5}, {3, 5}});
  VerifierBareme(EffetDuClimat, {{-60, 0.6},
                                 {-39, 0.65},
                                 {-19, 0.8},
                                 {-6, 0.96},
                                 {-4, 1},
                                 {3.9f, 1},
                                 {9, 1.05},
                                 {34, 1.2},
                                 {54, 1.3},
                                 {80, 1.3}});
  // The loss is flat at a quarter from -35 down, shrinks as the climate improves, and is gone at
  // -10.
  VerifierBareme(EffetGreveApresMauvaisClimat, {{-40, 0.75}, {-35, 0.75}, {-20, 0.9}, {-10, 1}, {-5, 1}});
}

TEST(BaremesClimat, AtmosphereLevelsOfFirmsAndSector) {
  struct Cas {
    float climat;
    float entreprise;
    float secteur;
  };
  // Levels include their lower bound: -20 is already level 2 and 20 level 8. The two scales part
  // in places: -5 is level 3 for a firm but 4 for the sector, 4 is 6 against 5, and 10 is 6
  // against 7.
  const Cas cas[] = {{-25, 1, 1},   {-20, 2, 2}, {-10.5f, 2, 2}, {-10, 3, 3}, {-5.5f, 3, 3}, {-5, 3, 4},
                     {-4.5f, 3, 4}, {-4, 4, 4},  {-0.5f, 4, 4},  {0, 5, 5},   {4, 6, 5},     {5, 6, 6},
                     {10, 6, 7},    {14, 7, 7},  {19.5f, 7, 7},  {20, 8, 8},  {300, 8, 8}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "climate " << c.climat);
    EXPECT_EQ(NiveauAmbiance(c.climat), c.entreprise);
    EXPECT_EQ(NiveauAmbianceSecteur(c.climat), c.secteur);
  }
}

class ClimatSocial : public test::PremieresEtapesFixture {
 protected:
  // Firm i has 10 workers this year and last year, and a neutral experience.
  static void AvecOuvriers(int i, int a) {
    // Writes year a - 1 as well, so a must be at least 1.
    NOMBREDOUVRIER[i][a - 1] = 10;
    NOMBREDOUVRIER[i][a] = 10;
    // Efficiency is multiplied by the experience effect, so 1 leaves just the climate and strike
    // effects to check.
    EffetAnciennete[i][a] = 1;
  }
};

TEST_F(ClimatSocial, FirstYearWageLevelClimateAndItsConsequences) {
  SALMOY[1] = 1000;
  for (int i = 0; i < 2; ++i) {
    AvecOuvriers(i, 1);
    SAL[i][0] = 500;  // year 1 compares no wages with year 0
    // The wage bill and the negative value added of year 0 would earn a sharing term in a later
    // year; year 1 must still give 0.
    MasseSalarialeOuvriers[i][0] = MasseSalarialeOuvriers[i][1] = 1000;
    ValeurAjoutee[i][0] = -5000;
    // The tn:: prefix picks the table, since the fixture class and the stage function bear the
    // same name.
    tn::ClimatSocial[i][0] = -30;  // and a bad climate before year 1 brings no strike
  }
  SAL[0][1] = 1000;
  SAL[1][1] = 1100;
  SAL[2][1] = 900;  // firm 2 has no workers
  moteur::ClimatSocial();

  EXPECT_EQ(ClimatInduitParSalaireMOY[0][1], 0.0);
  EXPECT_NEAR(ClimatInduitParSalaireMOY[1][1], 11.6, 1e-4);
  EXPECT_EQ(ClimatInduitParSalaireMOYUtil[1][1], ClimatInduitParSalaireMOY[1][1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ClimatInduitParPouvoirdAchatUtil[i][1], 0.0);
    EXPECT_EQ(ClimatInduitParBaisseSalaire[i][1], 0.0);
    EXPECT_EQ(ClimatInduitParPartageVA[i][1], 0.0);
    EXPECT_EQ(EffetGreve[i][1], 1.0);
  }
  // Only the wage term is non-zero: 1100 / 1000 = 1.1 gives 11.6, and the weighted climate is
  // 16.24. That is level 7 and an effect of 1.1112.
  EXPECT_NEAR(tn::ClimatSocial[1][1], 7 * 0.2 * 11.6, 1e-4);
  EXPECT_EQ(Ambiance[1][1], 7.0f);
  EXPECT_NEAR(EffetClimatSocial[1][1], (16.24 - 14) * 0.005 + 1.1, 1e-6);
  EXPECT_NEAR(RendementDesOuvriers[1][1], (16.24 - 14) * 0.005 + 1.1, 1e-6);

  EXPECT_EQ(tn::ClimatSocial[2][1], 0.0f);
  EXPECT_EQ(Ambiance[2][1], 5.0f);
  EXPECT_EQ(EffetClimatSocial[2][1], 1.0);
  EXPECT_EQ(RendementDesOuvriers[2][1], 0.0f);       // no workers, no experience
  EXPECT_NEAR(ClimatSocialMOY[1], 16.24 / 2, 1e-4);  // firm 2 is left out
  EXPECT_EQ(AmbianceMOY[1], 6.0f);
}

TEST_F(ClimatSocial, WageLevelIsSmoothedWithLastYear) {
  AvecOuvriers(0, 2);
  SALMOY[2] = 1000;
  SAL[0][2] = 1100;
  ClimatInduitParSalaireMOY[0][1] = 6;
  AnneeCourante = 2;
  moteur::ClimatSocial();
  // This year counts twice and last year once: (23.2 + 6) / 3 = 9.73.
  EXPECT_NEAR(ClimatInduitParSalaireMOYUtil[0][2], (2 * 11.6 + 6) / 3, 1e-4);
}

TEST_F(ClimatSocial, PurchasingPowerIsSmoothedOverThreeYears) {
  // Raises over the previous year are 1200 / 1000 = 1.2, then 1080 / 1200 = 0.9, then 1587.6 /
  // 1080 = 1.47, which the expected rise of 5 % brings down to 1.4. Index 0 is not read.
  const float salaires[] = {1000, 1000, 1200, 1080, 1587.6f};
  HausseSalaireEsperee[4] = 0.05f;
  for (int a = 2; a <= 4; ++a) {
    AvecOuvriers(0, a);
    SAL[0][a - 1] = salaires[a - 1];
    SAL[0][a] = salaires[a];
    AnneeCourante = a;
    moteur::ClimatSocial();
  }
  EXPECT_NEAR(ClimatInduitParPouvoirdAchat[0][2], 10, 1e-4);
  EXPECT_NEAR(ClimatInduitParPouvoirdAchatUtil[0][2], 10, 1e-4);
  EXPECT_NEAR(ClimatInduitParPouvoirdAchat[0][3], -10, 1e-3);
  EXPECT_NEAR(ClimatInduitParPouvoirdAchatUtil[0][3], (2 * -10 + 10) / 3.0, 1e-3);
  EXPECT_NEAR(ClimatInduitParPouvoirdAchat[0][4], 23, 1e-3);
  // The full window weighs the years 2, 1, 1 over 4, giving 11.5. With a single year of history
  // the weights are 2 and 1 over 3, and in year 2 the term stands unsmoothed.
  EXPECT_NEAR(ClimatInduitParPouvoirdAchatUtil[0][4], (2 * 23 - 10 + 10) * 0.25, 1e-3);
}

TEST_F(ClimatSocial, PurchasingPowerWithoutAWageToCompareIsZero) {
  // Firm 0 had no workers last year, firm 1 no wage, and firm 2 faces an expected rise of -100 %.
  NOMBREDOUVRIER[0][2] = 10;
  AvecOuvriers(1, 2);
  AvecOuvriers(2, 3);
  for (int i = 0; i < 3; ++i) SAL[i][2] = SAL[i][3] = 1000;
  SAL[0][1] = 1000;
  HausseSalaireEsperee[3] = -1;
  // The 99 shows that the stage writes the 0 itself rather than leaving the old value in place.
  for (int i = 0; i < 3; ++i) ClimatInduitParPouvoirdAchat[i][2] = ClimatInduitParPouvoirdAchat[i][3] = 99;
  AnneeCourante = 2;
  moteur::ClimatSocial();
  AnneeCourante = 3;
  moteur::ClimatSocial();
  EXPECT_EQ(ClimatInduitParPouvoirdAchat[0][2], 0.0);
  EXPECT_EQ(ClimatInduitParPouvoirdAchatUtil[0][2], 0.0);
  EXPECT_EQ(ClimatInduitParPouvoirdAchat[1][2], 0.0);
  EXPECT_EQ(ClimatInduitParPouvoirdAchat[2][3], 0.0);
  EXPECT_EQ(ClimatInduitParPouvoirdAchatUtil[2][3], 0.0);
}

TEST_F(ClimatSocial, AWageCutIsFeltUntilTheWageIsBack) {
  // Firm 0 cuts to 0.92, then comes back to 0.96 of the wage before the cut, then above the wage
  // of two years before; firm 1 is back at once; firm 2 cuts again, then stays below the wage of
  // two years before.
  const float salaires[3][5] = {
      {1000, 1000, 920, 960, 1000}, {1000, 1000, 920, 1000, 1000}, {1000, 1000, 920, 900, 900}};
  // A wage below last year's is compared with last year's: firm 2 in year 3 has 900 / 920 = 0.98,
  // hence -2, not the heavier term of 900 / 1000. Otherwise it is compared with the wage of two
  // years before: firm 0 in year 3 has 960 / 1000, also -2.
  const double termes[3][5] = {{0, 0, -5, -2, 0}, {0, 0, -5, 0, 0}, {0, 0, -5, -2, -2}};
  for (int a = 1; a <= 4; ++a) {
    for (int i = 0; i < 3; ++i) {
      AvecOuvriers(i, a);
      SAL[i][a] = salaires[i][a];
    }
    AnneeCourante = a;
    moteur::ClimatSocial();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "firm " << i << ", year " << a);
      EXPECT_EQ(ClimatInduitParBaisseSalaire[i][a], termes[i][a]);
      EXPECT_EQ(ClimatInduitParBaisseSalaireUtil[i][a], termes[i][a]);
    }
  }
}

TEST_F(ClimatSocial, SharingOfTheValueAdded) {
  struct Cas {
    float valeurAjoutee;
    double terme;
  };
  // Last year's wage bill is 1000.
  const Cas cas[] = {{500, 4},   {0, 4},     {-1000, 5}, {-2000, 6},
                     {-3000, 6}, {5000, -6}, {2000, -1}, {1100, (1000.0 / 1100 - 0.8) * 20},
                     {1000, 4}};
  AvecOuvriers(0, 2);
  MasseSalarialeOuvriers[0][1] = 1000;
  // This year's bill differs from last year's, so using the wrong year would show in the terms.
  MasseSalarialeOuvriers[0][2] = 1200;
  AnneeCourante = 2;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "value added " << c.valeurAjoutee);
    ValeurAjoutee[0][1] = c.valeurAjoutee;
    // The same year is recomputed for each case, so the stage must overwrite its terms and not add
    // to them. Its result at value added 500, a ratio of 2, is 4, although the scale alone gives 0
    // above 1.
    moteur::ClimatSocial();
    EXPECT_NEAR(ClimatInduitParPartageVA[0][2], c.terme, 1e-5);
    EXPECT_EQ(ClimatInduitParPartageVAUtil[0][2], ClimatInduitParPartageVA[0][2]);
  }
}

TEST_F(ClimatSocial, HiringAndLayOffs) {
  struct Cas {
    float avant, apres, emb, lic, resultat;
    double terme;
  };
  // Last year's wage bill is 1000.
  const Cas cas[] = {
      {20, 15, 0, 5, 5000, -10},   // a firm that made more than its wage bill
      {20, 15, 0, 5, 500, -5},     // a firm that made money
      {20, 15, 0, 5, -1, -2.5},    // a firm that lost money
      {20, 14, 4, 10, 5000, -16},  // half the hires offset the lay-offs: 8 felt
      {20, 25, 10, 5, 5000, 0},    // fewer lay-offs than hires: none felt, and no hiring term
      {20, 5, 10, 25, 5000, 0},    // lay-offs felt as the whole workforce
      {20, 0, 0, 20, 5000, 0},     // nobody left
      {0, 5, 5, 0, 0, 1},          // first hires
      {20, 22, 2, 0, 0, 2.0 / 22 * 10},
      {20, 30, 10, 0, 0, (10.0 / 30 - 0.3) * 5 + 3},
      {20, 70, 50, 0, 0, 5},
  };
  MasseSalarialeOuvriers[0][1] = 1000;
  AnneeCourante = 2;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "workers " << c.avant << " -> " << c.apres << ", hires " << c.emb
                                    << ", lay-offs " << c.lic << ", result " << c.resultat);
    NOMBREDOUVRIER[0][1] = c.avant;
    NOMBREDOUVRIER[0][2] = c.apres;
    EMB[0][2] = c.emb;
    LIC[0][2] = c.lic;
    RESULTAT[0][1] = c.resultat;
    // Lay-offs felt are set against last year's workforce: 10 - 4 / 2 = 8 of 20, times 40, gives
    // -16. The factor drops to 20 when the result is positive but under the wage bill, and to 10
    // on a loss. Hires are set against this year's workforce, as in 2 / 22, except that first
    // hires give a flat 1.
    moteur::ClimatSocial();
    EXPECT_NEAR(ClimatInduitParEmbauches[0][2], c.terme, 1e-5);
    // EXPECT_NEAR cannot tell -0 from 0, so the sign is checked apart.
    EXPECT_FALSE(std::signbit(ClimatInduitParEmbauches[0][2]) && c.terme == 0);
  }
}

TEST_F(ClimatSocial, SeniorityAbove2YearsPleases) {
  AvecOuvriers(0, 1);
  AvecOuvriers(1, 1);
  AncienneteMoyenne[0][1] = 1.5f;
  AncienneteMoyenne[1][1] = 3.5f;
  moteur::ClimatSocial();
  // Seniority under 2 years gives 0, not a negative term.
  EXPECT_EQ(ClimatInduitParAnciennete[0][1], 0.0);
  EXPECT_EQ(ClimatInduitParAncienneteUtil[1][1], 1.5);
  EXPECT_EQ(ClimatInduitParSousActiviteUtil[1][1], 0.0);
}

TEST_F(ClimatSocial, StrikesFollowABadClimateTwoYearsRunning) {
  // Only seniority counts, with a weight of -1: the climate is -7 x (seniority - 2).
  const int a = 3;
  // With the other weights at zero, seniority alone can set the climate each case asks for.
  PONDCLIMATSAL[a] = PONDCLIMATPOUVOIRDACHAT[a] = PONDCLIMATBAISSESAL[a] = PONDCLIMATEMBAUCHE[a] = 0;
  PONDCLIMATSOUSACT[a] = PONDCLIMATPARTAGEVA[a] = 0;
  PONDCLIMATANCIEN[a] = -1;
  struct Cas {
    float climatPrecedent, climat, joursSaisis;
    double effetGreve, effetGreveUtil;
  };
  const Cas cas[] = {
      {-15, -20, 0, 0.9, 0.9},
      {-15, -42, 320, 0.75, 0.7},  // 0.75 - 0.2 is held at 0.7
      {-5, -20, 320, 1, 0.8},      // last year was not bad: only the strike days entered
  };
  for (int i = 0; i < 3; ++i) {
    AvecOuvriers(i, a);
    tn::ClimatSocial[i][a - 1] = cas[i].climatPrecedent;
    // Inverts the climate formula: for -20 the seniority is 2 + 20 / 7 = 4.86 years.
    AncienneteMoyenne[i][a] = Stocker(2 - X(cas[i].climat) / 7);
    NombreDeJoursDeGreveSaisi[i][a] = cas[i].joursSaisis;
  }
  AnneeCourante = a;
  moteur::ClimatSocial();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "firm " << i);
    EXPECT_NEAR(tn::ClimatSocial[i][a], cas[i].climat, 1e-5);
    EXPECT_NEAR(EffetGreve[i][a], cas[i].effetGreve, 1e-6);
    EXPECT_NEAR(EffetGreveUtil[i][a], cas[i].effetGreveUtil, 1e-6);
    // The floor is checked without tolerance, which the comparison above would allow; 0.7 rounded
    // to a float would already fall below it.
    EXPECT_GE(EffetGreveUtil[i][a], 0.7);
    const double effetClimat = EffetClimatSocial[i][a];
    // The climate takes its share of the 1600 days first, and the strike applies to what remains.
    // For firm 0 that is 336 days lost to the climate, then 1600 x 0.79 x 0.1 = 126.4 to the
    // strike. The 320 days entered are likewise 0.2 of 1600.
    EXPECT_NEAR(NombreJoursGreve[i][a], 1600 * effetClimat * (1 - cas[i].effetGreveUtil), 1e-3);
    EXPECT_NEAR(EffetClimatJours[i][a], 1600 * (1 - effetClimat), 1e-3);
    EXPECT_NEAR(RendementDesOuvriers[i][a], effetClimat * cas[i].effetGreveUtil, 1e-6);
  }
  EXPECT_NEAR(EffetClimatSocial[0][a], 0.79, 1e-6);
  EXPECT_NEAR(NombreJoursGreve[0][a], 126.4, 1e-3);
  EXPECT_NEAR(EffetClimatJours[0][a], 336, 1e-3);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
