// A curve edit reaches the game's results: OK writes the curve back and the engine recomputes every
// year, so that the results are those of a game played with the new curve from its first year.

#include <gtest/gtest.h>

#include "model/Engine.h"
#include "model/GameData.h"
#include "setup/BoutonsCourbes.h"
#include "setup/EditionCourbe.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class RecalculCourbeTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    test::PoserParametresPartieVariee();
    for (int a = 1; a <= 3; ++a) test::PoserDecisionsPartieVariee(11, a);
  }

  // Plays years 1 to 3 from scratch and keeps the results of year 3 of every firm.
  std::vector<float> Jouer() {
    for (int a = 1; a <= 3; ++a) {
      AnneeCourante = a;
      CalculerAnnee();
    }
    std::vector<float> resultats;
    for (int e = 0; e < NombreEntreprises; ++e) resultats.push_back(RESULTAT[e][3]);
    return resultats;
  }
};

TEST_F(RecalculCourbeTest, OkRecomputesTheGameAsIfPlayedWithTheNewCurve) {
  const std::vector<float> avant = Jouer();
  ASSERT_EQ(AnneeCourante, 3);

  EditionCourbe edition;  // the engine's own computation
  ConfigurerCourbe(BoutonCourbe::Demande, edition, {"100", nullptr});
  edition.Afficher();
  edition.courbe.valeurs[0][2] *= 1.5f;
  const float nouvelle = edition.courbe.valeurs[0][2];
  edition.OK();
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(Demande[0][2], nouvelle);
  std::vector<float> apres;
  for (int e = 0; e < NombreEntreprises; ++e) apres.push_back(RESULTAT[e][3]);
  EXPECT_NE(apres, avant) << "more demand in year 2 changes the results";
  EXPECT_EQ(Jouer(), apres) << "the same results as the game played again with the new curve";
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
