// Creating a new game: from a scenario of the program or from another game, every year computed in
// order, the year to go on from, and the file written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "services/EchecEcriture.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks the creation of a new game from end to end: the tests prepare a scenario or game file
// through the global game state, run CreerNouvellePartie, then read the same globals, the recorded
// dialogues and the files on disk. Because that state is shared, Scenario resets it before filling
// it and again after writing, so the creation can find the scenario's values only in the file.
// SetUp names the game without an extension, while the tests look for it with .STN added. A
// refusal or failure shows in the false result, in the dialogues and in NouvellePartieCreee
// staying at 0.
class CreationNouvellePartie : public test::NouvellePartieFixture {
 protected:
  void SetUp() override {
    NouvellePartieFixture::SetUp();
    NomFichierPartie = DossierParties() + "nouvelle";
  }

  // A scenario of `firmes` firms and 5 years whose file goes on from year `courante`; years 1 to
  // `courante` - 1 are stored. Firm 1 makes and sells product A; every other firm of the file has
  // decisions of its own, which a scenario for one firm does not use.
  std::string Scenario(int firmes, int courante, bool toutesLesEntreprises, bool sousTraitance = false) {
    // Several scenarios can follow one another in a test; starting from the defaults keeps values
    // of the one before out of the new file.
    InitialiserParametresPartie();
    NombreEntreprises = firmes;
    NombreAnnees = 5;
    AnneeCourante = courante;
    AnneeInitiale = 1999;
    // Year 0 is marked too: a file on year 3 marks years 0, 1 and 2, and a file on year 0 marks
    // none.
    for (int a = 0; a < courante; ++a) OrdresEnregistres[a] = 1;
    for (int e = 0; e < firmes; ++e)
      for (int a = 1; a <= NombreAnnees; ++a) {
        EMB[e][a] = a == 1 ? 20.f : 0.f;
        // The value tells which firm it came from: 12 for firm 1, 13 for firm 2, 14 for firm 3.
        SAL[e][a] = 12.f + static_cast<float>(e);
        ACHAT_CLA[e][a] = a == 1 ? 2.f : 0.f;
        QPA[e][a] = 200.f;
        PVA[e][a] = 30.f;
        PBA[e][a] = 100.f;
        COMMENTAIRE_PONCTUEL[e][a] = "firme " + std::to_string(e + 1);
        // Firm 1 gets 0, so any other amount found after a creation was taken from another firm of
        // the file.
        CHARGEEXCEPTIONNELLEMONTANT[e][a][0] = static_cast<float>(e);
      }
    if (sousTraitance) {
      // Indexed by buyer, seller and year: in year 1, firm 1 buys 10 from firm 2 at a price of 8.
      AchatSsTraitA[0][1][1] = 10.f;
      PrixSsTraitA[0][1][1] = 8.f;
    }
    Persistence& p = Persistence::Instance();
    // The header goes into the file with the game, so it is set before the write and emptied after
    // it; its all-firms flag would otherwise still be in memory when the creation runs.
    p.RestaurerEntete({{"Une ligne"}, toutesLesEntreprises});
    const std::string chemin = DossierScenarios() + "s#Essai.STNScenario";
    EcrireJeu(chemin);
    p.RestaurerEntete({});
    InitialiserParametresPartie();
    return chemin;
  }

  // The other choices keep their defaults, which give a local game with no other game as its
  // source.
  ChoixNouvellePartie DuScenario(const std::string& chemin, int n) {
    ChoixNouvellePartie choix;
    choix.nombreEntreprises = n;
    choix.scenario = chemin;
    return choix;
  }

  // Messages go to the fixture's recorded dialogues; the web test fills in creationWeb itself.
  ServicesCreation services{&dialogues, {}, {}};
};

// Firm 1's decisions replace those of firm 2 and fill firms 3 to 6. Year 0 is expected empty
// because Scenario writes decisions from year 1 on.
TEST_F(CreationNouvellePartie, GivesEveryFirmTheScenariosFirstFirmWithoutItsContracts) {
  const std::string chemin = Scenario(2, 2, false, true);
  ASSERT_TRUE(CreerNouvellePartie(DuScenario(chemin, 6), services));
  EXPECT_EQ(NombreEntreprises, 6);
  for (int e = 0; e < 6; ++e) {
    SCOPED_TRACE("firm " + std::to_string(e + 1));
    for (int a = 0; a <= NombreAnnees; ++a) {
      EXPECT_EQ(SAL[e][a], a == 0 ? 0.f : 12.f);
      EXPECT_EQ(COMMENTAIRE_PONCTUEL[e][a], a == 0 ? "" : "firme 1");
      EXPECT_EQ(CHARGEEXCEPTIONNELLEMONTANT[e][a][0], 0.f);
    }
    if (e > 0) {
      // Every seller is tried for year 1: a contract copied along with firm 1's decisions would
      // leave 10 in the line of each other buyer.
      for (int s = 0; s < NB_PARTIES_MAX; ++s) EXPECT_EQ(AchatSsTraitA[e][s][1], 0.f);
    }
  }
  EXPECT_EQ(AchatSsTraitA[0][1][1], 10.f);
  EXPECT_EQ(NouvellePartieCreee, 1);
  EXPECT_EQ(NouvellePartieAvecHistorique, 1);
}

// With the all-firms flag set, the file's 3 firms win over the 6 asked for, and each keeps its own
// values: 12 + 2 = 14 for firm 3.
TEST_F(CreationNouvellePartie, KeepsTheFirmsOfAScenarioThatDefinesThemAll) {
  const std::string chemin = Scenario(3, 2, true);
  ASSERT_TRUE(CreerNouvellePartie(DuScenario(chemin, 6), services));
  EXPECT_EQ(NombreEntreprises, 3);
  EXPECT_EQ(SAL[2][1], 14.f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[1][3], "firme 2");
}

TEST_F(CreationNouvellePartie, ComputesEveryYearAndGoesOnFromTheScenariosYear) {
  // Year 0 is no year to play, so a scenario on it goes on from year 1; the other years are taken
  // as they stand.
  const struct { int courante, reprise; } cas[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}};
  for (const auto& c : cas) {
    SCOPED_TRACE("scenario on year " + std::to_string(c.courante));
    const std::string chemin = Scenario(2, c.courante, false);
    ASSERT_TRUE(CreerNouvellePartie(DuScenario(chemin, 4), services));
    EXPECT_EQ(AnneeCourante, c.reprise);
    // The 1999 written in the scenario is not carried over.
    EXPECT_EQ(AnneeInitiale, 2029) << "year 1 is last year";
    for (int a = 1; a <= NombreAnnees; ++a) {
      // On year 4, years 1 to 3 count as saved and years 4 and 5 do not, although all five have
      // results.
      EXPECT_EQ(AnneeSauvegardee[a], a < c.courante ? 1 : 0) << "year " << a;
      // Firms with the same decisions have the same results, every year computed.
      EXPECT_NE(VentesReellesA[0][a], 0.f) << "year " << a;
      for (int e = 1; e < 4; ++e) EXPECT_EQ(RESULTAT[e][a], RESULTAT[0][a]) << "year " << a;
    }
  }
}

TEST_F(CreationNouvellePartie, WritesTheGameThatALoadGivesBack) {
  const std::string chemin = Scenario(2, 3, false);
  ASSERT_TRUE(CreerNouvellePartie(DuScenario(chemin, 5), services));
  // A copy holds the globals as they are when it is built, so it has to be taken before the reset.
  // The families the filter rejects stay out of the comparison.
  const CopiePartie creee([](Famille f) {
    return f != Famille::Suivi && f != Famille::ResultatReinit && f != Famille::ResultatConserve;
  });
  // Without this reset, a value the load failed to restore would still be in memory from the
  // creation and the comparison would pass.
  InitialiserParametresPartie();
  ASSERT_EQ(Persistence::Instance().ChargerPartie(DossierParties() + "nouvelle.STN"), 1);
  EXPECT_EQ(NombreEntreprises, 5);
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_TRUE(creee.Identique()) << ::testing::PrintToString(creee.Differences());
}

TEST_F(CreationNouvellePartie, AFirmCountOutsideTwoToTenChangesNothing) {
  const std::string chemin = Scenario(2, 2, false);
  for (int n : {0, 1, 11, -3}) {
    SCOPED_TRACE(n);
    // A new copy for each count ties a change to the count that caused it. The empty dialogue list
    // shows that the refusal is silent.
    const CopiePartie avant;
    EXPECT_FALSE(CreerNouvellePartie(DuScenario(chemin, n), services));
    EXPECT_TRUE(avant.Identique()) << ::testing::PrintToString(avant.Differences());
    EXPECT_TRUE(dialogues.demandes.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(DossierParties() + "nouvelle.STN"));
}

TEST_F(CreationNouvellePartie, ReportsAScenarioThatDoesNotLoadByItsPath) {
  const std::string chemin = DossierScenarios() + "absent.STNScenario";
  // The program's French texts, the file code's too, as the start-up binds them.
  const test::ServicesDeTest francais{std::string("00")};
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  EXPECT_FALSE(CreerNouvellePartie(DuScenario(chemin, 3), services));
  const std::string attendu = TexteNonOuvert(chemin, CauseEchecLecture::Absent);
  // Unbound only once the expected text is built, and before the first ASSERT, which leaves the
  // test on failure and would keep the binding for later tests.
  DefinirSourceTextes({});
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  // The file and the system's cause, in the box's body.
  EXPECT_EQ(dialogues.demandes[0].texte, attendu);
  EXPECT_NE(attendu.find(Msg("Lecture_Absent")), std::string::npos) << attendu;
  EXPECT_NE(dialogues.demandes[0].texte.find(chemin), std::string::npos);
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Fichier_TitreErreur"));
  EXPECT_EQ(NouvellePartieCreee, 0);
}

TEST_F(CreationNouvellePartie, ReportsAFailedSaveAndCreatesNothing) {
  const std::string chemin = Scenario(2, 2, false);
  namespace fs = std::filesystem;
  // A folder the game cannot be written into: the box names the file and the cause.
  const fs::path protege = fs::path(DossierParties()) / "protege";
  fs::create_directories(protege);
  // Read and search rights without the write right: the folder can be entered, but no file can be
  // created in it.
  fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec);
  NomFichierPartie = (protege / "nouvelle").string();
  {
    const test::DroitsOrdinaires droits;
    EXPECT_FALSE(CreerNouvellePartie(DuScenario(chemin, 3), services));
  }
  // Restored before the assertions, since a failing ASSERT would skip this and leave a folder that
  // nothing can be written to.
  fs::permissions(protege, fs::perms::owner_all);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte,
            Msg("NouvellePartie_EchecSauvegarde") + "\n\n" +
                MessageEchecEcriture(protege / "nouvelle.STN", CauseEchecEcriture::DossierProtege));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("NouvellePartie_EchecSauvegarde_Title"));
  EXPECT_EQ(NouvellePartieCreee, 0);
}

TEST_F(CreationNouvellePartie, FromAnotherGameGoesOnFromItsLastHistoryYear) {
  // The other game: the scenario's file saved as a game, stored to year 3.
  const std::string scenario = Scenario(2, 4, false);
  ASSERT_TRUE(CreerNouvellePartie(DuScenario(scenario, 3), services));
  ChoixNouvellePartie choix;
  choix.nombreEntreprises = 4;
  choix.autrePartie = DossierParties() + "nouvelle.STN";
  // A second name, so that every round reads the same source game and not the one written by the
  // round before.
  NomFichierPartie = DossierParties() + "reprise";
  // The year is the history asked for, kept between 1 and the last stored year, 3: 0 gives 1, 2
  // stays 2 and 4 gives 3.
  for (const auto& [h, reprise] : {std::pair{0, 1}, {2, 2}, {4, 3}}) {
    SCOPED_TRACE("history " + std::to_string(h));
    // Earlier creations have set it to 1; clearing it makes the check below speak for this round.
    NouvellePartieCreee = 0;
    choix.anneesHistorique = h;
    ASSERT_TRUE(CreerNouvellePartie(choix, services));
    EXPECT_EQ(NombreEntreprises, 4);
    EXPECT_EQ(AnneeCourante, reprise);
    EXPECT_EQ(NouvellePartieCreee, 1);
    EXPECT_TRUE(std::filesystem::exists(DossierParties() + "reprise.STN"));
  }
}

TEST_F(CreationNouvellePartie, TakesTheWebBranchOnlyForAWebGame) {
  const std::string chemin = Scenario(2, 2, false);
  int appels = 0;
  bool reponse = false;
  // Both variables are captured by reference, so changing reponse later changes the answer, and
  // appels counts over all the creations of the test.
  services.creationWeb = [&] {
    ++appels;
    return reponse;
  };
  ChoixNouvellePartie choix = DuScenario(chemin, 3);
  ASSERT_TRUE(CreerNouvellePartie(choix, services));
  EXPECT_EQ(appels, 0);

  // A negative answer fails the creation and leaves the flag at 0, yet the game file stays on
  // disk; the same choice succeeds once the answer is positive.
  choix.web = true;
  NouvellePartieCreee = 0;
  EXPECT_FALSE(CreerNouvellePartie(choix, services));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(NouvellePartieCreee, 0);
  EXPECT_TRUE(std::filesystem::exists(DossierParties() + "nouvelle.STN")) << "kept as a local game";
  reponse = true;
  EXPECT_TRUE(CreerNouvellePartie(choix, services));
  EXPECT_EQ(NouvellePartieCreee, 1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
