#include "model/CopiePartie.h"
#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Three firms over five years, with a firm that starts without workers, wage cuts, lay-offs and
// machine sales beyond what is owned, and last years' accounts as the later stages leave them.
void DecisionsDeLaPartie() {
  const float salaires[3][6] = {
      {0, 1000, 1100, 1050, 1200, 1200}, {0, 1200, 1000, 1150, 1150, 1300}, {0, 900, 900, 950, 800, 1000}};
  for (int i = 0; i < 3; ++i)
    for (int a = 1; a <= 5; ++a) {
      SAL[i][a] = salaires[i][a];
      ValeurAjoutee[i][a] = 20000.0f * (i + 1) - 3000.0f * a;
      RESULTAT[i][a] = 5000.0f * (2 - i) + 1000.0f * a;
    }
  EMB[0][2] = 10;
  EMB[0][4] = 3;
  EMB[1][1] = 20;
  LIC[1][3] = 3;
  EMB[1][4] = 2;
  LIC[1][5] = 50;
  for (int a = 1; a <= 5; ++a) EMB[2][a] = 5;
  LIC[2][4] = 4;
  NombreDeJoursDeGreveSaisi[2][3] = 100;

  ACHAT_CLA[0][1] = 2;
  ACHAT_CLA[0][2] = 1;
  VENTE_CLA[0][4] = 5;
  ACHAT_MOD[1][1] = 3;
  VENTE_MOD[1][3] = 1;
  ACHAT_CLA[2][2] = 4;

  const float prix[3][3] = {{100, 0, 0}, {110, 210, 0}, {0, 190, 400}};
  for (int i = 0; i < 3; ++i)
    for (int a = 1; a <= 5; ++a) {
      PVA[i][a] = prix[i][0];
      PVB[i][a] = prix[i][1];
      PVC[i][a] = prix[i][2];
      PBA[i][a] = PBB[i][a] = PBC[i][a] = 1000;
      VAavantRealoc[i][a] = 100.0f * (i + 1) * a;
    }
  for (int a = 1; a <= 5; ++a) VTAavantRealoc[a] = VTBavantRealoc[a] = VTCavantRealoc[a] = 300.0f * a;
  const float experience[] = {0.8f, 0.9f, 1, 1.1f, 1.2f, 1.25f};
  for (int k = 0; k < 6; ++k) experienceOuvrier[k] = experience[k];
}

// Another game played earlier in the run: every firm has workers from year 1 on.
void DecisionsDUneAutrePartie() {
  for (int i = 0; i < 3; ++i) {
    EMB[i][1] = 10;
    for (int a = 1; a <= 5; ++a) SAL[i][a] = 1000.0f + 300.0f * a;
  }
}

void Jouer() {
  for (int a = 1; a <= 5; ++a) test::CalculerPremieresEtapes(a);
}

using PremieresEtapes = test::PremieresEtapesFixture;

TEST_F(PremieresEtapes, ComputingAYearAgainGivesIdenticalTables) {
  DecisionsDeLaPartie();
  Jouer();
  const CopiePartie apresLaPartie;
  EXPECT_EQ(LIC[1][5], 19.0f);  // the decisions corrected by the first computation stay corrected
  EXPECT_EQ(VENTE_CLA[0][4], 3.0f);

  test::CalculerPremieresEtapes(3);
  test::CalculerPremieresEtapes(5);
  EXPECT_TRUE(apresLaPartie.Identique());
}

TEST_F(PremieresEtapes, LoadingAGameGivesTheResultsOfTheGamePlayed) {
  DecisionsDeLaPartie();
  Jouer();
  const CopiePartie partieJouee;

  // The run goes on with another game, then loads the first one again: the load resets the
  // decisions and the results that the new-game defaults reset, and recomputes the years.
  test::RemettreEtatDemarrage();
  test::PoserPetitePartie();
  DecisionsDUneAutrePartie();
  Jouer();
  RemettreAZero(Famille::Decision);
  RemettreAZero(Famille::ResultatReinit);
  test::PoserPetitePartie();
  DecisionsDeLaPartie();
  Jouer();
  EXPECT_TRUE(partieJouee.Identique());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
