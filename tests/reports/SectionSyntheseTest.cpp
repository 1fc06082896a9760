// The synthesis section: its two amount lines with their forecast scores and the sentences that
// its options and the firm's year bring in, one line each.

#include <gtest/gtest.h>

#include "reports/SectionSynthese.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The fixture gives firm 1 a quiet starting state, with the options off, no strike effect and
// young machines, so each test switches on just the sentences it needs. A test fills the game
// arrays for the current year, calls Dessiner to record the section on the canvas, then reads the
// result back by row, with Rangee for the amounts and Phrases for the sentences. In these tests
// the returned end line is the start plus 8 plus one per sentence, so it also checks how many
// sentences were drawn.
class SectionSynthese : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    imprimerScorePrevision = 0;
    afficherSatisfactionDetailleeActionnaires = 0;
    determinationDividendesParDirigeants = 0;
    RapportInvestissementMaxRD = 0;
    // A payout ratio above zero is needed for the dividend sentence; the first-year case below
    // sets it to 0 to make that sentence disappear.
    RATIODIVIDENDES = 0.5f;
    // The strike sentence appears for any effect below 1, so a slot left at zero would add an
    // unexpected line.
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) EffetGreve[1][a] = 1;
    // A park with young machines.
    MACHINESCLASSIQUESDAGENU[1][AnneeCourante][1] = 2;
    // Must stay equal to the level that Climat() passes to TexteAmbiance, or every expected
    // climate sentence is wrong.
    Ambiance[1][AnneeCourante] = 5;
  }
  // Traces are cleared and haut is reset first, because several tests draw more than once and
  // would otherwise read texts of the previous pass.
  float Dessiner(float y = 1) {
    canvas.traces.clear();
    haut = -1;
    return DessinerSynthese(rapport, canvas, UX, HL, y, false, 1, &haut, true);
  }
  // The sentences under the amount lines, from the line 6 below the start.
  std::vector<std::string> Phrases(float y = 1) const {
    std::vector<std::string> phrases;
    for (float ligne = y + 6;; ligne += 1) {
      const auto r = Rangee(ligne);
      if (r.empty()) break;
      phrases.push_back(r.front());
    }
    return phrases;
  }
  std::string Climat() const {
    return Msg("Rapports_RH_ClimatSocialDansEntreprise1") + " " +
           Msg("Rapports_RH_ClimatSocialDansEntreprise2") + " " + TexteAmbiance(5);
  }
};

TEST_F(SectionSynthese, OptionsOffLeaveTheAmountsAndTheClimate) {
  CA[1][AnneeCourante] = 1234567;
  RESULTAT[1][AnneeCourante] = -4500;
  ValiditeCAPrevisionnel[1][AnneeCourante] = 85;
  // One sentence only, the climate: 1 + 8 + 1 = 10.
  EXPECT_EQ(Dessiner(1), 10);
  EXPECT_TRUE(ADessine(Msg("Rapports_SYNTHESE")));
  EXPECT_EQ(Rangee(4.5f), (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "1 234 567"}));
  EXPECT_EQ(Rangee(5.5f), (std::vector<std::string>{Msg("Rapports_Previsions_Resultat"), "-4 500"}));
  EXPECT_EQ(Phrases(), (std::vector<std::string>{Climat()}));
  // The frame is closed again.
  EXPECT_EQ(haut, -1);
}

TEST_F(SectionSynthese, ScoresStandAtTheRightOfTheAmounts) {
  imprimerScorePrevision = 1;
  ValiditeCAPrevisionnel[1][AnneeCourante] = 84.6f;
  Dessiner();
  // The amount is 0 because this test sets no turnover; 84.6 is rounded to 85, with a narrow
  // no-break space before the percent sign.
  EXPECT_EQ(Rangee(4.5f), (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "0",
                                                    Msg("Rapports_Synthese_ScoreCA"), "85\u202f%"}));
  EXPECT_EQ(Rangee(5.5f).back(), "0\u202f%");
  // Right-aligned one margin (one character) inside the box from 56 to 66 columns.
  EXPECT_EQ(canvas.Texte("85\u202f%")->points[0].x, 66 * 11 - 4 * 6 - 6);
}

TEST_F(SectionSynthese, EverySentenceTakesOneLine) {
  afficherSatisfactionDetailleeActionnaires = 1;
  determinationDividendesParDirigeants = 1;
  RapportInvestissementMaxRD = 1;
  EffetGreve[1][AnneeCourante] = 0.999;
  MACHINESCLASSIQUESDAGENU[1][AnneeCourante][1] = 0;
  // The park's single machine is now a classical one in class 4 with nothing younger beside it,
  // which brings the singular obsolete sentence.
  MACHINESCLASSIQUESDAGENU[1][AnneeCourante][4] = 1;
  SatisfActionnaires[1][AnneeCourante] = 6;
  EXPECT_EQ(Dessiner(2), 16);
  EXPECT_EQ(Phrases(2),
            (std::vector<std::string>{rapport.TexteSatisfactionActionnaires(1), Climat(),
                                      *rapport.TexteDividendesReels(1), rapport.TexteInvestissementMaximum(1),
                                      Msg("Rapports_synthese_greves_ont_pertube_production"),
                                      Msg("Rapport_technique_machine_obsolete") + "."}));

  // No satisfaction sentence in the first year, nor a distributable result without a payout ratio.
  AnneeCourante = 1;
  RATIODIVIDENDES = 0;
  EffetGreve[1][1] = 0.999;
  Ambiance[1][1] = 5;
  // Three sentences remain, climate, investment and strike, so 2 + 8 + 3 = 13. The machines were
  // set in another year's slot, so the obsolete sentence goes too.
  EXPECT_EQ(Dessiner(2), 13);
  EXPECT_EQ(Phrases(2).front(), Climat());
}

TEST_F(SectionSynthese, StrikeSentenceOnlyBelowOne) {
  for (double effet : {1.0, 0.999}) {
    SCOPED_TRACE(effet);
    EffetGreve[1][AnneeCourante] = effet;
    Dessiner();
    EXPECT_EQ(ADessine(Msg("Rapports_synthese_greves_ont_pertube_production")), effet < 1);
  }
}

TEST_F(SectionSynthese, ObsoleteParkSentence) {
  struct Cas {
    // c4 and m4 count classical and modern machines in class 4; jeune counts modern machines in
    // the younger class chosen by the outer loop.
    float c4, m4, jeune;
    const char* cle;  // nullptr: no sentence
  };
  const Cas cas[] = {
      {1, 0, 0, "Rapport_technique_machine_obsolete"},
      {0, 1, 0, nullptr},
      {0, 2, 0, "Rapport_technique_machines_obsoletes"},
      {1, 1, 0, "Rapport_technique_machines_obsoletes"},
      {3, 0, 1, nullptr},
      {0, 0, 0, nullptr},
  };
  // Classes 0 to 3 are each tried as the younger one, so a machine in any of them must suppress
  // the sentence. Staying below 4 also keeps the write of c.jeune from overwriting c.m4.
  for (int classeJeune = 0; classeJeune <= 3; ++classeJeune) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(::testing::Message()
                   << "C4 " << c.c4 << " M4 " << c.m4 << " young " << c.jeune << " in class " << classeJeune);
      // Clears the class 1 machine from SetUp as well as the previous case, since either would
      // count as a younger machine.
      for (auto& classe : MACHINESCLASSIQUESDAGENU[1][AnneeCourante]) classe = 0;
      for (auto& classe : MACHINESMODERNESDAGENU[1][AnneeCourante]) classe = 0;
      MACHINESCLASSIQUESDAGENU[1][AnneeCourante][4] = c.c4;
      MACHINESMODERNESDAGENU[1][AnneeCourante][4] = c.m4;
      MACHINESMODERNESDAGENU[1][AnneeCourante][classeJeune] = c.jeune;
      const float fin = Dessiner();
      EXPECT_EQ(fin, c.cle ? 11 : 10);
      if (c.cle) {
        EXPECT_EQ(Phrases().back(), Msg(c.cle) + ".");
      }
    }
  }
}

TEST_F(SectionSynthese, DisplayCurrencyChangesTheAmountsNotTheScores) {
  imprimerScorePrevision = 1;
  RapportInvestissementMaxRD = 1;
  CA[1][AnneeCourante] = 1000;
  RESULTAT[1][AnneeCourante] = -300;
  CAPFIRAISONNABLE[1][AnneeCourante] = 50;
  ValiditeCAPrevisionnel[1][AnneeCourante] = 40;
  ValiditeResultatPrevisionnel[1][AnneeCourante] = 70;
  AfficherEnMonnaieDouble();
  Dessiner();
  // A sentence-free row holds label, amount, score label and score, so index 1 is the amount,
  // doubled from 1000, and index 3 the score, left at 40.
  EXPECT_EQ(Rangee(4.5f)[1], "2 000");
  EXPECT_EQ(Rangee(4.5f)[3], "40\u202f%");
  EXPECT_EQ(Rangee(5.5f)[1], "-600");
  EXPECT_EQ(Rangee(5.5f)[3], "70\u202f%");
  // The climate comes first and the investment sentence second; its ceiling of 50 is shown as 100.
  EXPECT_NE(Phrases()[1].find(" 100 "), std::string::npos);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
