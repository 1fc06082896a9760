// The two explanation dialogs' contents without their windows: the social climate's rows and the
// treasury and forecasts fields.

#include <gtest/gtest.h>

#include "model/Engine.h"
#include "model/GameData.h"
#include "reports/ExplicationClimat.h"
#include "reports/ExplicationTresorerie.h"
#include "reports/Rapport.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// These tests write straight into the model's global arrays, indexed by firm then year, and read
// the dialogs' texts back. The decimal separator is process-wide, so it is reset on both sides of
// each test: a test that sets ',' would otherwise change the texts of those that follow.
class ExplicationsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 3;
    AnneeCourante = 2;
    DefinirSeparateurDecimal(std::nullopt);
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }
};

TEST_F(ExplicationsTest, ClimateHasTwentyRowsTitledInEachLanguage) {
  // The first title is "Variable" in both languages, so only the value column's title tells them
  // apart.
  const struct {
    const char* langue;
    const char* valeur;
  } cas[] = {{"00", "Valeur"}, {"01", "Value"}};
  for (const auto& [langue, valeur] : cas) {
    SCOPED_TRACE(langue);
    // Rebuilt at each pass, so the rows and the Msg() texts they are compared with come from the
    // same language.
    const test::ServicesDeTest services{langue};
    const std::vector<LigneExplication> lignes = LignesExplicationClimat(1);
    // An assertion that stops the test, since the checks below index up to row 19.
    ASSERT_EQ(lignes.size(), static_cast<std::size_t>(NB_LIGNES_EXPLICATION_CLIMAT));
    EXPECT_EQ(lignes[0].nom, "Variable");
    EXPECT_EQ(lignes[0].valeur, valeur);
    EXPECT_EQ(lignes[1].nom, Msg("Explication_Climat_Effetanciennete"));
    EXPECT_EQ(lignes[19].nom, Msg("Explication_Climat_Effetclimatsocialenjours"));
    for (const LigneExplication& l : lignes) EXPECT_FALSE(l.nom.empty());
  }
}

TEST_F(ExplicationsTest, ClimateNumbersAreTheStoredValuesInTheGeneralForm) {
  const test::ServicesDeTest services{"00"};
  const int a = AnneeCourante;
  // 0.9 has no exact binary form: the nearest float, shown with fifteen digits, is
  // 0.899999976158142. The values 1.25 and -3.5 are exact and therefore stay short.
  ClimatSocial[1][a] = 0.9f;
  NombreJoursGreve[1][a] = 12;
  EffetAnciennete[1][a] = 1.25;
  EffetClimatJours[1][a] = -3.5f;

  DefinirSeparateurDecimal(',');
  std::vector<LigneExplication> lignes = LignesExplicationClimat(1);
  EXPECT_EQ(lignes[11].valeur, "0,899999976158142") << "the float widened, not rounded to 0,9";
  EXPECT_EQ(lignes[14].valeur, "12");
  EXPECT_EQ(lignes[1].valeur, "1,25");
  EXPECT_EQ(lignes[19].valeur, "-3,5");
  // Nothing was stored for row 2, and an empty cell shows as "0", not as a blank.
  EXPECT_EQ(lignes[2].valeur, "0");

  // The separator is applied while the rows are built, so they have to be asked for again. The
  // whole number 12 reads the same with either one.
  DefinirSeparateurDecimal('.');
  lignes = LignesExplicationClimat(1);
  EXPECT_EQ(lignes[11].valeur, "0.899999976158142");
  EXPECT_EQ(lignes[14].valeur, "12");
}

TEST_F(ExplicationsTest, AtmosphereOutsideItsLevelsShowsTheErrorText) {
  const test::ServicesDeTest services{"01"};
  const int a = AnneeCourante;
  // Row 16 shows the firm's own level and row 17 the average. Level 0 has no text while 4 and 8
  // have one, so an unknown level in one row leaves the other readable.
  Ambiance[0][a] = 0;
  AmbianceMOY[a] = 4;
  std::vector<LigneExplication> lignes = LignesExplicationClimat(0);
  EXPECT_EQ(lignes[16].valeur, "ERREUR_AMBIANCE_INCONNUE");
  EXPECT_EQ(lignes[17].valeur, Msg("ambiance_4"));
  Ambiance[0][a] = 8;
  EXPECT_EQ(LignesExplicationClimat(0)[16].valeur, Msg("ambiance_8"));
}

TEST_F(ExplicationsTest, MarketRowsAreTheSameForEveryFirmOfAComputedYear) {
  const test::ServicesDeTest services{"00"};
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(5, a);
    // CalculerAnnee() takes no argument and works on the current year, so the year is set first.
    // The loop leaves it at 3, the year the rows then show.
    AnneeCourante = a;
    CalculerAnnee();
  }
  const std::vector<LigneExplication> premiere = LignesExplicationClimat(0);
  // Guards against an empty success: if the firms were all alike, equal market rows would prove
  // nothing.
  bool differentes = false;
  for (int f = 1; f < NombreEntreprises; ++f) {
    const std::vector<LigneExplication> lignes = LignesExplicationClimat(f);
    EXPECT_EQ(lignes[12].valeur, premiere[12].valeur) << "firm " << f + 1;
    EXPECT_EQ(lignes[17].valeur, premiere[17].valeur) << "firm " << f + 1;
    differentes |= lignes[11].valeur != premiere[11].valeur;
  }
  EXPECT_TRUE(differentes) << "the firms' own climates differ in a varied game";
  // Two error texts would also compare equal, so the shared level has to be a known one.
  EXPECT_NE(premiere[17].valeur, "ERREUR_AMBIANCE_INCONNUE");
}

TEST_F(ExplicationsTest, TreasuryAmountsAreWholeNumbersScoresEndInPercent) {
  Rapport rapport;
  // Without a currency manager the amounts are shown as stored.
  rapport.monnaie = nullptr;
  const int f = 2;
  const int a = AnneeCourante;
  // Amounts go to the nearest whole number: 1500.4 gives 1500 and -2500.6 gives -2501, where
  // truncation would give -2500.
  TresorerieAu0101[f][a] = 1500.4f;
  TresorerieAu3112[f][a] = -2500.6f;
  DecouvertMoyen[f][a] = 800;
  InteretsSurDecouvert[f][a] = 64;
  CAPREV[f][a] = 0;
  // The two turnovers differ on purpose, so that the expected 10000 shows which one is read.
  VENTES[f][a] = 9000;
  CA[f][a] = 10000;
  ValiditeCAPrevisionnel[f][a] = 0;
  RESPREV[f][a] = -300;
  RESULTAT[f][a] = -350;
  ValiditeResultatPrevisionnel[f][a] = 100;

  const TextesTresorerie t = LireTresorerie(f, rapport);
  EXPECT_EQ(t.treso11, "1500");
  EXPECT_EQ(t.treso3112, "-2501");
  EXPECT_EQ(t.decouvertMoyen, "800");
  EXPECT_EQ(t.interetsBancaires, "64");
  EXPECT_EQ(t.caPrevu, "0");
  EXPECT_EQ(t.caRealise, "10000") << "the turnover the score measured, sub-contracting included";
  // The sign follows a narrow no-break space, which an ordinary blank would not match.
  EXPECT_EQ(t.caScore, "0\u202f%");
  EXPECT_EQ(t.resultatPrevu, "-300");
  EXPECT_EQ(t.resultatRealise, "-350");
  EXPECT_EQ(t.resultatScore, "100\u202f%");
}

TEST_F(ExplicationsTest, TreasuryAmountsFollowTheDisplayCurrencyScoresDoNot) {
  GestionnaireMonnaie monnaies;
  monnaies.AjouteMonnaie("Euro", "EUR", 0);
  monnaies.AjouteMonnaie("Demi", "D", 1);
  // With Euro as reference and Demi on display, this rate doubles the amounts: 1000 becomes 2000
  // and -10 becomes -20. A score of 80 stays 80.
  monnaies.SetTaux("Demi", "Euro", 2);
  monnaies.SetMonnaieReference(0);
  monnaies.SetMonnaieCourante(1);
  Rapport rapport;
  rapport.monnaie = &monnaies;
  const int a = AnneeCourante;
  TresorerieAu3112[0][a] = 1000;
  RESULTAT[0][a] = -10;
  ValiditeCAPrevisionnel[0][a] = 80;
  const TextesTresorerie t = LireTresorerie(0, rapport);
  EXPECT_EQ(t.treso3112, "2000");
  EXPECT_EQ(t.resultatRealise, "-20");
  EXPECT_EQ(t.caScore, "80\u202f%");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
