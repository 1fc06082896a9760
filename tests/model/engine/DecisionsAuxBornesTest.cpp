// Games whose decisions sit at the order form's bounds: whatever a team can type, the engine
// computes only finite figures, and one firm's extreme values leave the other firms' forecast
// scores and the market's mean result as the rules compute them from the finite results.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/support/NonFinis.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The decisions of the order sheet.
TableauEntrepriseAnnee* const kDecisions[] = {
    &QPA,
    &QPB,
    &QPC,
    &PVA,
    &PVB,
    &PVC,
    &PBA,
    &PBB,
    &PBC,
    &EMB,
    &LIC,
    &SAL,
    &RD,
    &ACHAT_CLA,
    &ACHAT_MOD,
    &VENTE_CLA,
    &VENTE_MOD,
    &QLA,
    &QLB,
    &QLC,
    &NombreDeJoursDeGreveSaisi,
    &RESPREV,
    &CAPREV,
    &RapportAfficherSIGPourEntreprise,
    &LIQUIDER_A,
    &LIQUIDER_B,
    &LIQUIDER_C,
    &DividendeSaisi,
    &ETUDE_MOTIVATION,
    &ETUDE_VENTE,
    &EmpruntAnnuel,
    &PlacementTresorerie,
    &PrimeAnnuelleSaisie,
};

using test::NonFinis;

struct Extremes {
  const char* nom;
  float valeur;
  int champ;  // index into kDecisions, -1 for every one
};

// The game of ten firms over ten years, firm 0's decisions replaced by `extremes` every year.
void Jouer(const Extremes& extremes) {
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    for (int k = 0; k < static_cast<int>(std::size(kDecisions)); ++k)
      if (extremes.champ < 0 || extremes.champ == k) (*kDecisions[k])[0][a] = extremes.valeur;
    AnneeCourante = a;
    CalculerAnnee();
  }
}

class DecisionsAuxBornes : public ::testing::TestWithParam<Extremes> {};

TEST_P(DecisionsAuxBornes, EveryFigureIsFiniteAndTheOthersAreScoredByTheRules) {
  Jouer(GetParam());
  EXPECT_EQ(NonFinis(), std::vector<std::string>{});
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    SCOPED_TRACE(a);
    // The market's mean result and the forecast scores, from the finite results.
    Etendu somme = 0;
    for (int i = 0; i < NombreEntreprises; ++i) somme = X(Stocker(somme + X(RESULTAT[i][a])));
    EXPECT_EQ(ResultatMoyen[a], Stocker(somme / X(NombreEntreprises)));
    for (int i = 1; i < NombreEntreprises; ++i) {
      SCOPED_TRACE(i);
      EXPECT_GE(ValiditeCAPrevisionnel[i][a], 0.0f);
      EXPECT_LE(ValiditeCAPrevisionnel[i][a], 100.0f);
      EXPECT_GE(ValiditeResultatPrevisionnel[i][a], 0.0f);
      EXPECT_LE(ValiditeResultatPrevisionnel[i][a], 100.0f);
      if (CA_MAX[a] > 0.f && CAPREV[i][a] > 0.f) {
        const float v = Stocker((1 - std::fabs((X(CAPREV[i][a]) - X(CA[i][a])) / X(CA_MAX[a]))) * 100);
        EXPECT_EQ(ValiditeCAPrevisionnel[i][a], v < 0.f ? 0.f : v);
      }
      if (RES_ABS_MAX[a] > 0.f) {
        const float v =
            Stocker((1 - std::fabs((X(RESPREV[i][a]) - X(RESULTAT[i][a])) / X(RES_ABS_MAX[a]))) * 100);
        EXPECT_EQ(ValiditeResultatPrevisionnel[i][a], v < 0.f ? 0.f : v);
      }
    }
  }
}

std::vector<Extremes> Cas() {
  // The form's largest whole number as a float stores it, and the smallest size a file may bring.
  const float plusGrande = static_cast<float>(2147483647.0);
  const float plusPetite = 0.01f;
  std::vector<Extremes> cas = {{"all_largest", plusGrande, -1}, {"all_smallest", plusPetite, -1}};
  for (int k = 0; k < static_cast<int>(std::size(kDecisions)); ++k) {
    cas.push_back({"largest", plusGrande, k});
    cas.push_back({"smallest", plusPetite, k});
  }
  // The result forecast also takes the form's lowest number.
  cas.push_back({"lowest", static_cast<float>(-2147483648.0), 21});
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Champs, DecisionsAuxBornes, ::testing::ValuesIn(Cas()),
                         [](const ::testing::TestParamInfo<Extremes>& info) {
                           return std::string(info.param.nom) + "_" +
                                  (info.param.champ < 0 ? std::string("tous")
                                                        : std::to_string(info.param.champ));
                         });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
