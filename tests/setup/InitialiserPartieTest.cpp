// A new game from another saved game: what it takes of it, the years of history it keeps, the
// firms it gives the first firm's decisions, and the files it refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "services/Messages.h"
#include "setup/InitialiserPartie.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/setup/NouvellePartieFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A decision that tells every firm and year apart.
float Code(int e, int a) {
  return static_cast<float>(100 * (e + 1) + a);
}

class InitialiserPartieTest : public test::NouvellePartieFixture {
 protected:
  // Another game of `firmes` firms and 6 years, its orders stored up to year `stockees`, played on
  // the web; every firm's year has decisions, texts and inputs of its own.
  std::string AutrePartie(int firmes, int stockees, const std::string& nom = "autre.STN") {
    InitialiserParametresPartie();
    NombreEntreprises = firmes;
    NombreAnnees = 6;
    AnneeCourante = stockees;
    AnneeInitiale = 2011;
    webIdPartie = 77;
    CAPITAL_INITIAL = 54321.f;
    AffecterTexte(NomEntreprise[0], "Atelier Nord", CAPACITE_NOM_ENTREPRISE);
    CouleurEntreprise[1] = 0x123456;
    for (int a = 0; a <= NombreAnnees; ++a) OrdresEnregistres[a] = a <= stockees ? 1 : 0;
    for (int e = 0; e < firmes; ++e)
      for (int a = 0; a <= NombreAnnees; ++a) {
        QPA[e][a] = Code(e, a);
        SAL[e][a] = 10.f + static_cast<float>(e);
        CHARGEEXCEPTIONNELLEMONTANT[e][a][2] = Code(e, a);
        CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][2] = "charge " + std::to_string(e) + "-" + std::to_string(a);
        COMMENTAIRE_PONCTUEL[e][a] = "commentaire " + std::to_string(e) + "-" + std::to_string(a);
        RessourceExceptionnelleDetteMontant[e][a] = Code(e, a);
      }
    // Year 1: firm 1 buys from the animator (the last party), firm 3 from firm 2; year 5 (after
    // any history kept here): firm 2 buys from firm 1.
    AchatSsTraitA[0][firmes][1] = 40.f;
    PrixSsTraitA[0][firmes][1] = 9.f;
    AchatSsTraitB[firmes - 1][1][1] = 25.f;
    AchatSsTraitC[1][0][5] = 30.f;
    const std::string chemin = DossierParties() + nom;
    EcrireJeu(chemin);
    return chemin;
  }
};

TEST_F(InitialiserPartieTest, KeepsTheHistoryYearsOfTheFirstFirmForEveryFirmAndClearsTheRest) {
  const struct {
    const char* cas;
    int stockees, h, copiees, courante;
  } cas[] = {
      {"no history: every slot cleared, year 0 included", 5, 0, 0, 0},
      {"two years of a game stored to year 5", 5, 2, 3, 2},
      {"four years of a game stored to year 1", 1, 4, 2, 1},
      {"history beyond the last year stored", 6, 4, 5, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const std::string chemin = AutrePartie(3, c.stockees);
    InitialiserParametresPartie();
    NombreEntreprises = 5;
    ASSERT_TRUE(InitialiserPartie(chemin, c.h, dialogues));
    EXPECT_TRUE(dialogues.demandes.empty());

    EXPECT_EQ(NombreEntreprises, 5);
    EXPECT_EQ(AnneeCourante, c.courante);
    EXPECT_EQ(NouvellePartieAvecHistorique, 1);
    for (int a = 0; a <= NombreAnnees; ++a) {
      SCOPED_TRACE("year " + std::to_string(a));
      const bool gardee = a < c.copiees;
      EXPECT_EQ(OrdresEnregistres[a], gardee ? 1 : 0);
      EXPECT_EQ(AnneeSauvegardee[a], gardee ? 1 : 0);
      for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(QPA[e][a], gardee ? Code(0, a) : 0.f) << "firm " << e;
        EXPECT_EQ(SAL[e][a], gardee ? 10.f : 0.f) << "firm " << e;
        EXPECT_EQ(CHARGEEXCEPTIONNELLEMONTANT[e][a][2], gardee ? Code(0, a) : 0.f) << "firm " << e;
        EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][2], gardee ? "charge 0-" + std::to_string(a) : "");
        EXPECT_EQ(COMMENTAIRE_PONCTUEL[e][a], gardee ? "commentaire 0-" + std::to_string(a) : "");
        EXPECT_EQ(RessourceExceptionnelleDetteMontant[e][a], gardee ? Code(0, a) : 0.f);
      }
    }
  }
}

TEST_F(InitialiserPartieTest, TakesTheOtherGamesParametersNamesAndColoursAsALocalGame) {
  const std::string chemin = AutrePartie(3, 5);
  InitialiserParametresPartie();
  NombreEntreprises = 4;
  ASSERT_TRUE(InitialiserPartie(chemin, 2, dialogues));
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(CAPITAL_INITIAL, 54321.f);
  EXPECT_EQ(NombreAnnees, 6);
  EXPECT_EQ(AnneeInitiale, 2011);
  EXPECT_EQ(NomEntreprise[0], "Atelier Nord");
  EXPECT_EQ(CouleurEntreprise[1], 0x123456u);
  EXPECT_EQ(Persistence::Instance().AnneeMaxChargee, -1);
}

TEST_F(InitialiserPartieTest, MovesTheAnimatorsContractsToItsNewIndexAndDropsFirmsNoLongerInPlay) {
  const struct {
    const char* cas;
    int firmes;
  } cas[] = {{"3 firms become 8", 8}, {"3 firms become 2", 2}, {"3 firms stay 3", 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const std::string chemin = AutrePartie(3, 5);
    InitialiserParametresPartie();
    NombreEntreprises = c.firmes;
    ASSERT_TRUE(InitialiserPartie(chemin, 2, dialogues));

    float total = 0.f;
    for (int b = 0; b < NB_PARTIES_MAX; ++b)
      for (int s = 0; s < NB_PARTIES_MAX; ++s) total += AchatSsTraitA[b][s][1] + AchatSsTraitB[b][s][1];
    // Firm 1's purchase from the animator follows the animator.
    EXPECT_EQ(AchatSsTraitA[0][c.firmes][1], 40.f);
    EXPECT_EQ(PrixSsTraitA[0][c.firmes][1], 9.f);
    // Firm 3's purchase from firm 2 stays while firm 3 is in play.
    const bool firme3 = c.firmes >= 3;
    if (firme3) {
      EXPECT_EQ(AchatSsTraitB[2][1][1], 25.f);
    }
    EXPECT_EQ(total, firme3 ? 65.f : 40.f);
    if (c.firmes > 3) {
      EXPECT_EQ(AchatSsTraitA[0][3][1], 0.f) << "firm 4 inherits the animator's line";
    }
    // The years after the history have no contract left.
    EXPECT_EQ(AchatSsTraitC[1][0][5], 0.f);
  }
}

TEST_F(InitialiserPartieTest, RefusesAFileThatIsNoGameOrDoesNotOpenAfterAMessage) {
  const struct {
    const char* cas;
    std::string chemin;
    const char* titre;
  } cas[] = {
      {"no file chosen", "", "NouvellePartie_NomInvalide_Title"},
      {"not a game file", DossierParties() + "notes.txt", "NouvellePartie_NomInvalide_Title"},
      {"missing file", DossierParties() + "absente.STN", "NouvellePartie_NomImporterInvalide_Title"},
  };
  std::ofstream(DossierParties() + "notes.txt") << "TN9\n";
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    dialogues.demandes.clear();
    NombreEntreprises = 4;
    EXPECT_FALSE(InitialiserPartie(c.chemin, 2, dialogues));
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].titre, Msg(c.titre));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Avertissement);
    EXPECT_EQ(NombreEntreprises, 4);
  }
}

// Opening a pipe to read would wait for ever for a writer: the loader refuses it as it does a
// file it cannot read, and the new game is left as it was.
TEST_F(InitialiserPartieTest, RefusesANamedPipeWithoutWaitingForAWriter) {
  const test::TubeNomme tube("tube.STN");
  NombreEntreprises = 4;
  EXPECT_FALSE(InitialiserPartie(tube.Chemin(), 2, dialogues));
  EXPECT_EQ(NombreEntreprises, 4);
}

TEST_F(InitialiserPartieTest, AFailedLoadLeavesTheNewGameDefaultsAndARetryStartsFromThem) {
  const std::string bonne = AutrePartie(3, 5);
  const std::string mauvaise = DossierParties() + "coupee.STN";
  {
    const std::string octets = Lire(bonne);
    std::ofstream(mauvaise, std::ios::binary) << octets.substr(0, octets.size() / 2);
  }

  // The reference: the good game taken into a fresh new game.
  InitialiserParametresPartie();
  NombreEntreprises = 4;
  ASSERT_TRUE(InitialiserPartie(bonne, 2, dialogues));
  const CopiePartie attendue;

  // A first good try, then a failed one, then the good one again.
  InitialiserParametresPartie();
  NombreEntreprises = 4;
  ASSERT_TRUE(InitialiserPartie(bonne, 4, dialogues));
  EXPECT_FALSE(InitialiserPartie(mauvaise, 2, dialogues));
  EXPECT_EQ(CAPITAL_INITIAL, ([] {
              const CopiePartie avant;
              InitialiserParametresPartie();
              const float defaut = CAPITAL_INITIAL;
              avant.Restaurer();
              return defaut;
            })());
  EXPECT_EQ(Persistence::Instance().AnneeMaxChargee, -1);
  ASSERT_TRUE(InitialiserPartie(bonne, 2, dialogues));
  EXPECT_TRUE(attendue.Identique()) << ::testing::PrintToString(attendue.Differences());
}

TEST_F(InitialiserPartieTest, LeavesNoScenarioHeaderInTheNewGame) {
  const std::string chemin = AutrePartie(3, 5);
  Persistence& p = Persistence::Instance();
  p.description[0] = "Un scénario regardé dans la liste";
  p.scenarioAvecToutesLesEntreprises = true;
  NombreEntreprises = 4;
  ASSERT_TRUE(InitialiserPartie(chemin, 2, dialogues));
  EXPECT_EQ(p.description, (std::array<std::string, 9>{}));
  EXPECT_FALSE(p.scenarioAvecToutesLesEntreprises);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
