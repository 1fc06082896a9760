// The new-game dialog's decisions without its window: the file asked for, an existing file of that
// name, the list of scenarios and what each entry shows, and the old game left whole when the new
// one is not made.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Helpers for driving NouvellePartie without a window: Demande plays the file dialog, while
// PartieExistante and Scenario put real files on disk and then reset the memory or the header, so
// that what a test reads afterwards comes from the code under test.
class NouvellePartieTest : public test::NouvellePartieFixture {
 protected:
  // The file dialog: gives the next answer and remembers what it was shown.
  NouvellePartie::DemandeFichier Demande(std::deque<std::optional<std::string>> reponses) {
    // The answers move into a member because the returned function is called after this one has
    // ended. It captures the fixture itself, so it must not outlive the test.
    reponses_ = std::move(reponses);
    return [this](const std::string& dossier, const std::string& propose) {
      dossiers.push_back(dossier);
      proposes.push_back(propose);
      EXPECT_FALSE(reponses_.empty()) << "the file dialog opened once too often";
      // EXPECT_FALSE does not stop the function. Answering as a cancelled dialog avoids reading
      // the front of an empty queue and ends the caller's loop of reopening.
      if (reponses_.empty()) return std::optional<std::string>();
      auto reponse = reponses_.front();
      reponses_.pop_front();
      return reponse;
    };
  }

  // A saved game at `chemin`, played on the web when `webId` is not -1.
  void PartieExistante(const std::string& chemin, int webId) {
    InitialiserParametresPartie();
    NombreEntreprises = 3;
    webIdPartie = webId;
    // The file takes whatever the game in memory holds, so the values are set before this call.
    // The reset after it leaves the three firms on disk alone.
    EcrireJeu(chemin);
    InitialiserParametresPartie();
  }

  // A scenario file of two firms with one description line.
  void Scenario(const std::string& fichier, const std::string& description, bool toutes) {
    InitialiserParametresPartie();
    NombreEntreprises = 2;
    NombreAnnees = 3;
    // The writer takes the header from Persistence, so it is put there first and emptied after the
    // write. The "0" and the empty line are skipped on display: a description "L'aube" is shown as
    // "L'aube", then "Fin".
    Persistence::Instance().RestaurerEntete({{description, "0", "", "Fin"}, toutes});
    EcrireJeu(DossierScenarios() + fichier);
    Persistence::Instance().RestaurerEntete({});
  }

  // A fixed day makes the proposed name predictable: it ends in "-2026-3-5.STN".
  const DateJour cinqMars{2026, 3, 5};
  std::vector<std::string> dossiers, proposes;

 private:
  std::deque<std::optional<std::string>> reponses_;
};

TEST_F(NouvellePartieTest, ProposesADatedNameInTheGamesFolderAndReopensOnAnInvalidName) {
  NouvellePartie np(dialogues);
  const std::string valide = DossierParties() + "Classe.stn";
  // A folder alone and an empty text are both refused, each with one message, and the third answer
  // is accepted: three openings of the dialog, two messages.
  EXPECT_EQ(np.Executer(Demande({DossierParties(), "", valide}), cinqMars),
            NouvellePartie::Preparation::Prete);
  ASSERT_EQ(proposes.size(), 3u);
  EXPECT_EQ(proposes[0], Msg("NouvellePartie_SaveDialogFileName") + "-" + TagEdition + "-2026-3-5.STN");
  EXPECT_EQ(dossiers[0], DossierParties());
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  for (const auto& d : dialogues.demandes) {
    EXPECT_EQ(d.texte, Msg("NouvellePartie_NomPartieInvalide"));
    EXPECT_EQ(d.titre, Msg("NouvellePartie_NomPartieInvalide_Title"));
  }
  // The name is kept without its extension, even one typed in small letters.
  EXPECT_EQ(np.NomPartie(), DossierParties() + "Classe");
  EXPECT_FALSE(np.Remplace());
}

TEST_F(NouvellePartieTest, ACancelledFileDialogCancelsTheNewGame) {
  NouvellePartie np(dialogues);
  EXPECT_EQ(np.Executer(Demande({std::nullopt}), cinqMars), NouvellePartie::Preparation::Annulee);
  // Cancelling is not an invalid name: no message follows and the dialog does not open again.
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(NouvellePartieTest, AnExistingGameIsReplacedOnlyOnYesAndAWebGameNever) {
  // The web game has no answer prepared because its message is not a question. An id of -1 marks a
  // game that is not on the web.
  const struct {
    const char* cas;
    int webId;
    std::optional<Reponse> reponse;
    NouvellePartie::Preparation attendue;
  } cas[] = {
      {"local game, Yes", -1, Reponse::Oui, NouvellePartie::Preparation::Prete},
      {"local game, No", -1, Reponse::Non, NouvellePartie::Preparation::Refusee},
      {"web game", 12, std::nullopt, NouvellePartie::Preparation::Refusee},
  };
  // The game's file in any case of its extension, chosen as it is listed or typed with the
  // extension the dialog proposes: the save would write into it, so it is asked about.
  const struct {
    // First the file on disk, then the name given to the dialog. "Name" without an extension must
    // meet "Name.STN" too, since the extension is added before the file is looked for.
    const char* fichier;
    const char* choisi;
  } noms[] = {
      {"NAME.STN", "NAME.STN"}, {"name.stn", "name.stn"}, {"name.stn", "name.STN"},
      {"Name.Stn", "Name.Stn"}, {"Name.Stn", "Name.STN"}, {"Name.STN", "Name"},
  };
  for (const auto& n : noms)
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.cas) + ", " + n.fichier + " chosen as " + n.choisi);
      const std::string chemin = DossierParties() + n.fichier;
      // The file is written afresh for each of the 18 combinations and removed at the end of the
      // round, so that two spellings of one name never lie side by side.
      PartieExistante(chemin, c.webId);
      const std::string octets = Lire(chemin);
      dialogues.demandes.clear();
      if (c.reponse) dialogues.Repondre({*c.reponse});
      {
        // The inner block destroys the object before the bytes are compared, so its destruction is
        // covered by the check as well.
        NouvellePartie np(dialogues);
        EXPECT_EQ(np.Executer(Demande({DossierParties() + n.choisi}), cinqMars), c.attendue);
        ASSERT_EQ(dialogues.demandes.size(), 1u);
        const auto& d = dialogues.demandes[0];
        if (c.webId != -1) {
          EXPECT_FALSE(d.question);
          EXPECT_EQ(d.texte, Msg("NouvellePartie_PartieWebNonSupprimable"));
          EXPECT_EQ(d.titre, Msg("NouvellePartie_PartieWebNonSupprimable_Titre"));
        } else {
          EXPECT_TRUE(d.question);
          EXPECT_EQ(d.texte,
                    Msg("NouvellePartie_NomExisteDeja1") + "\n" + Msg("NouvellePartie_NomExisteDeja2"));
          EXPECT_EQ(d.boutons, Boutons::OuiNon);
          // Pressing Enter without reading must not replace a game, hence No as the default
          // answer.
          EXPECT_EQ(d.parDefaut, Reponse::Non);
        }
        EXPECT_EQ(d.icone, Icone::Avertissement);
        if (c.attendue == NouvellePartie::Preparation::Refusee) {
          // The file on disk holds 3 firms. Finding 0 shows that examining it left nothing of the
          // old game in memory.
          EXPECT_EQ(NombreEntreprises, 0);
        }
      }
      // Whatever the answer, the old game is untouched until a new one is written in its place.
      EXPECT_EQ(Lire(chemin), octets);
      std::filesystem::remove(chemin);
    }
}

TEST_F(NouvellePartieTest, TheOldFileSurvivesACancelledOrFailedNewGameByteIdentical) {
  const std::string chemin = DossierParties() + "Existante.STN";
  PartieExistante(chemin, -1);
  const std::string octets = Lire(chemin);
  {
    // The answer is queued beforehand because Executer asks its question during the call.
    dialogues.Repondre({Reponse::Oui});
    NouvellePartie np(dialogues);
    ASSERT_EQ(np.Executer(Demande({chemin}), cinqMars), NouvellePartie::Preparation::Prete);
    EXPECT_TRUE(np.Remplace());
    // A creation that fails (no saved game chosen to take from), then Cancel.
    np.ChoisirAutrePartie(DossierParties() + "absente.STN");
    // The game to take the parameters from does not exist, so creation fails even though the
    // replacement was accepted. Accepting alone must not touch the old file.
    EXPECT_FALSE(np.Creer({}));
    np.Annuler();
  }
  EXPECT_EQ(Lire(chemin), octets);

  // Yes, then a creation that succeeds: the new game is in its place.
  {
    dialogues.Repondre({Reponse::Oui});
    Scenario("Aube.STNScenario", "L'aube", false);
    NouvellePartie np(dialogues);
    ASSERT_EQ(np.Executer(Demande({chemin}), cinqMars), NouvellePartie::Preparation::Prete);
    // The scenario was written with 2 firms and does not define them all, so the number chosen
    // here wins: the file read back below holds 4.
    np.ChoisirNombreEntreprises("4");
    EXPECT_TRUE(np.Creer({}));
  }
  EXPECT_NE(Lire(chemin), octets);
  // Memory is reset before loading, so the 4 firms can only come from the file.
  InitialiserParametresPartie();
  ASSERT_EQ(Persistence::Instance().ChargerPartie(chemin), 1);
  EXPECT_EQ(NombreEntreprises, 4);
}

TEST_F(NouvellePartieTest, AnEmptyScenarioFolderLeavesOnlyAnotherGameAndOKWaitsForItsFile) {
  NouvellePartie np(dialogues);
  ASSERT_EQ(np.Executer(Demande({DossierParties() + "a.STN"}), cinqMars), NouvellePartie::Preparation::Prete);
  // The entry for taking up another game's parameters stands after the scenarios. With no scenario
  // it is alone, at index 0, and carries "-" in place of a file name.
  ASSERT_EQ(np.Entrees().size(), 1u);
  EXPECT_EQ(np.Entrees()[0].nom, Msg("NouvellePartie_RepriseParametresPartieTitre"));
  EXPECT_EQ(np.Entrees()[0].fichier, "-");
  EXPECT_EQ(np.EntreeChoisie(), 0);
  EXPECT_TRUE(np.AutrePartieChoisie());
  EXPECT_EQ(np.Description(), Msg("NouvellePartie_ReprendreParametresPartieExistante"));
  EXPECT_FALSE(np.OKActif());
  // "b.STN" is not on disk: the button waits for a choice of file, not for proof that the file can
  // be read.
  np.ChoisirAutrePartie(DossierParties() + "b.STN");
  EXPECT_TRUE(np.OKActif());
}

TEST_F(NouvellePartieTest, EachScenarioShowsItsDescriptionAndHidesTheFirmCountWhenItDefinesEveryFirm) {
  // The order of writing does not matter: the entries come by displayed name, "Toutes" at 0 and
  // "Une" at 1, followed by the other-game entry at 2.
  Scenario("x#Toutes.STNScenario", "Toutes les entreprises", true);
  Scenario("Une.STNScenario", "Une entreprise", false);
  NouvellePartie np(dialogues);
  ASSERT_EQ(np.Executer(Demande({DossierParties() + "a.STN"}), cinqMars), NouvellePartie::Preparation::Prete);
  ASSERT_EQ(np.Entrees().size(), 3u);
  EXPECT_EQ(np.Entrees()[0].nom, "Toutes");
  EXPECT_EQ(np.Entrees()[1].nom, "Une");

  EXPECT_EQ(np.EntreeChoisie(), 0);
  EXPECT_EQ(np.Description(), "Toutes les entreprises\nFin");
  // When the scenario defines all its firms, a number chosen by the animator would have no
  // meaning, so the field disappears.
  EXPECT_FALSE(np.NombreEntreprisesVisible());
  EXPECT_TRUE(np.OKActif());
  np.ChoisirEntree(1);
  EXPECT_EQ(np.Description(), "Une entreprise\nFin");
  EXPECT_TRUE(np.NombreEntreprisesVisible());
  np.ChoisirEntree(2);
  EXPECT_TRUE(np.AutrePartieChoisie());
  EXPECT_FALSE(np.OKActif());
}

TEST_F(NouvellePartieTest, ABrowsedScenarioLeavesNoHeaderBehindWhenNoGameIsMade) {
  Scenario("Aube.STNScenario", "L'aube", true);
  // This header stands for the game in progress. It is set after Scenario(), which empties the
  // header once its file is written.
  Persistence::Instance().RestaurerEntete({{"La partie en cours"}, false});
  {
    NouvellePartie np(dialogues);
    ASSERT_EQ(np.Executer(Demande({DossierParties() + "a.STN"}), cinqMars),
              NouvellePartie::Preparation::Prete);
    EXPECT_EQ(np.Description(), "L'aube\nFin");
  }
  // Neither Annuler nor Creer was called: the end of the object's life is enough to bring the
  // earlier header back, both its text and its flag.
  EXPECT_EQ(Persistence::Instance().description[0], "La partie en cours");
  EXPECT_FALSE(Persistence::Instance().scenarioAvecToutesLesEntreprises);
}

TEST_F(NouvellePartieTest, ReadsTheDialogsListsAsTexts) {
  Scenario("Aube.STNScenario", "L'aube", false);
  NouvellePartie np(dialogues);
  ASSERT_EQ(np.Executer(Demande({DossierParties() + "a.STN"}), cinqMars), NouvellePartie::Preparation::Prete);
  np.ChoisirNombreEntreprises("abc");
  // The refusal is silent, and the same object can still create the game once a usable number is
  // chosen.
  EXPECT_FALSE(np.Creer({})) << "not a number counts as 0 firms";
  EXPECT_TRUE(dialogues.demandes.empty());
  np.ChoisirNombreEntreprises("7");
  EXPECT_TRUE(np.Creer({}));
  EXPECT_EQ(NombreEntreprises, 7);
  // In memory the game's name has no extension, while the file on disk does.
  EXPECT_EQ(NomFichierPartie, DossierParties() + "a");
  EXPECT_TRUE(std::filesystem::exists(DossierParties() + "a.STN"));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
