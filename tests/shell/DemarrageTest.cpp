// The start-up steps with fakes in place of the dialogs and the screen: the language kept in the
// settings store or chosen, its help file, the one currency, the web module and the screen check.

#include "shell/Demarrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "platform/Son.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/FichierAide.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TnRegistry.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/LireOctets.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class DemarrageTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirDossierProgramme(TN_PROGRAM_DIR);
    DefinirLecteurSon([this](const std::string& chemin) { sons.push_back(chemin); });
    actions.choisirLangue = [this] {
      ++choix;
      if (annuler) return false;
      TNRegistry registre;
      registre.ajouter("Langue", "01");
      Catalogue().ChangerLangue("01");
      return true;
    };
    actions.creerModuleWeb = [this] { ++modulesWeb; };
    actions.tailleEcran = [this](int& l, int& h, double& e) {
      l = largeur;
      h = hauteur;
      e = echelle;
    };
  }
  void TearDown() override {
    Arreter();
    DefinirLecteurSon({});
    DefinirDossierProgramme("");
    DefinirFichierAide("");
    GameFixture::TearDown();
  }
  void Regler(const std::string& cle, const std::string& valeur) {
    CreerDossierTravail();
    TNRegistry registre;
    registre.ajouter(cle, valeur);
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  ActionsDemarrage actions;
  std::vector<std::string> sons;
  int choix = 0;
  bool annuler = false;  // the language choice is cancelled
  int modulesWeb = 0;
  int largeur = 1280;
  int hauteur = 1024;
  double echelle = 1;
};

TEST_F(DemarrageTest, StoredLanguageNeedsNoDialogAndGivesItsHelpFile) {
  Regler("Langue", "00");
  Demarrer(actions);
  EXPECT_EQ(choix, 0);
  EXPECT_EQ(Catalogue().LangueCourante(), "00");
  EXPECT_EQ(FichierAide(), std::string(TN_PROGRAM_DIR) + "/Aide/TARNELIO.hlp");
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_TRUE(std::filesystem::exists(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG)));
  EXPECT_EQ(sons, (std::vector<std::string>{std::string(TN_PROGRAM_DIR) + "/MediaData/jeuentr.wav"}));
}

// A working folder that cannot be created (its parent is a file, which stops root too): one box
// before the language is chosen, in the system's language, naming the folder and the cause and
// saying what is not kept; no box shows a key of the catalogue; the program goes on.
TEST_F(DemarrageTest, AnUnusableWorkingFolderIsToldOnceInTheSystemsLanguage) {
  const std::string fichier = documents.Chemin() + "/pas-un-dossier";
  { std::ofstream(fichier) << "x"; }
  DefinirDossierDocumentsUtilisateur(fichier + "/home");
  Demarrer(actions);
  Arreter();
  DefinirDossierDocumentsUtilisateur(documents.Chemin());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  for (const auto& demande : dialogues.demandes) {
    EXPECT_EQ(demande.texte.find("!msg!!"), std::string::npos) << demande.texte;
    EXPECT_EQ(demande.titre.find("!msg!!"), std::string::npos) << demande.titre;
  }
  const std::string& texte = dialogues.demandes[0].texte;
  EXPECT_NE(texte.find(fichier + "/home/TN-"), std::string::npos) << texte;
  const bool francais = LangueSysteme() == "00";
  EXPECT_NE(texte.find(francais ? "le dossier n'existe pas" : "the folder does not exist"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find(francais ? "ne seront pas conservés" : "will not be kept"), std::string::npos)
      << texte;
  EXPECT_EQ(choix, 1) << "the language is chosen afterwards as usual";
}

// Without a home (HOME unset, as a service may start the program), there is no documents folder:
// the same one box, and nothing is created in the current folder, which may be the file system's
// root: no saved-games folder, no log, no settings file, whatever the run writes.
TEST_F(DemarrageTest, WithoutAHomeTheBoxIsShownAndNothingIsCreatedInTheCurrentFolder) {
  test::DocumentsTemporaires courant;
  const std::filesystem::path avant = std::filesystem::current_path();
  std::filesystem::current_path(courant.Chemin());
  DefinirDossierDocumentsUtilisateur("");
  Demarrer(actions);
  EXPECT_TRUE(DossierTravailInutilisable());
  {
    TNRegistry registre;
    registre.ajouter("Langue", "01");
  }
  LogErreur("une ligne du journal");
  Arreter();
  std::filesystem::current_path(avant);
  DefinirDossierDocumentsUtilisateur(documents.Chemin());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre.find("!msg!!"), std::string::npos) << dialogues.demandes[0].titre;
  EXPECT_NE(dialogues.demandes[0].texte.find("$HOME/Documents/TN-"), std::string::npos)
      << dialogues.demandes[0].texte;
  EXPECT_TRUE(std::filesystem::is_empty(courant.Chemin()));
}

TEST_F(DemarrageTest, WithoutAKnownLanguageTheDialogIsShownUntilOneIsChosen) {
  for (const char* stocke : {"", "57"}) {
    SCOPED_TRACE(stocke);
    choix = 0;
    Regler("Langue", stocke);
    Demarrer(actions);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(Catalogue().LangueCourante(), "01");
    EXPECT_EQ(FichierAide(), std::string(TN_PROGRAM_DIR) + "/Aide/TARNELIO01.hlp");
    Arreter();
  }
}

// The first start's language choice cancelled (its button, Escape or its close box): the start
// ends there, its question asked once, no setting kept, no sound; the next start asks again.
TEST_F(DemarrageTest, CancellingTheFirstLanguageChoiceEndsTheStartAndKeepsNothing) {
  annuler = true;
  EXPECT_FALSE(Demarrer(actions).has_value());
  EXPECT_EQ(choix, 1);
  EXPECT_TRUE(sons.empty());
  const std::string reglages = test::LireOctets(CheminUtf8(DossierDocuments() + NOM_FICHIER_REGISTRE));
  EXPECT_EQ(reglages.find("Langue"), std::string::npos) << reglages;
  Arreter();

  annuler = false;
  choix = 0;
  EXPECT_TRUE(Demarrer(actions).has_value());
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(Catalogue().LangueCourante(), "01");
}

// The working folder's files and their bytes, by their path in it; the run's log left out when
// `sansJournal`.
std::map<std::string, std::string> FichiersDuDossier(bool sansJournal) {
  std::map<std::string, std::string> fichiers;
  const std::filesystem::path dossier = CheminUtf8(DossierDocuments());
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier)) {
    const std::string nom = f.path().lexically_relative(dossier).generic_string();
    if (f.is_regular_file() && !(sansJournal && nom == NOM_FICHIER_LOG))
      fichiers[nom] = test::LireOctets(f.path().string());
    else if (!f.is_regular_file())
      fichiers[nom + "/"];
  }
  return fichiers;
}

// A first start whose language choice is cancelled writes nothing in the working folder: no
// settings file, the files there untouched. The whole start keeps only its log, which says how the
// run went.
TEST_F(DemarrageTest, ACancelledFirstStartLeavesTheWorkingFolderAsItWas) {
  annuler = true;
  struct Route {
    const char* nom;
    bool journal;
    std::function<bool()> demarrer;
  };
  const Route routes[] = {
      {"the language choice", false, [this] { return ChoisirLangueDemarrage(actions.choisirLangue); }},
      {"the whole start", true, [this] { return Demarrer(actions).has_value(); }},
  };
  CreerDossierTravail();
  { std::ofstream(CheminUtf8(DossierDocuments() + "partie.tn"), std::ios::binary) << "Tarnelio\r\n"; }
  for (const Route& route : routes) {
    SCOPED_TRACE(route.nom);
    const auto avant = FichiersDuDossier(route.journal);
    ASSERT_FALSE(route.demarrer());
    EXPECT_EQ(FichiersDuDossier(route.journal), avant);
    EXPECT_FALSE(std::filesystem::exists(CheminUtf8(DossierDocuments() + NOM_FICHIER_REGISTRE)));
    Arreter();
  }
}

// At the first start on a full disk, the language chosen cannot be kept: the one box that says so
// is in that language's words, never the catalogue's keys.
TEST_F(DemarrageTest, AFullDiskAtTheFirstLanguageChoiceIsToldInWords) {
  CreerDossierTravail();
  actions.choisirLangue = [this] {
    ++choix;
    const test::DisquePlein plein;
    if (!plein.Actif()) return false;
    AppliquerLangue("00");
    return true;
  };
  Demarrer(actions);
  ASSERT_EQ(choix, 1);
  ASSERT_EQ(Catalogue().LangueCourante(), "00");
  ASSERT_FALSE(dialogues.demandes.empty());
  for (const auto& demande : dialogues.demandes) {
    EXPECT_EQ(demande.texte.find("!msg!!"), std::string::npos) << demande.texte;
    EXPECT_EQ(demande.titre.find("!msg!!"), std::string::npos) << demande.titre;
  }
  EXPECT_NE(dialogues.demandes[0].texte.find(NOM_FICHIER_REGISTRE), std::string::npos)
      << dialogues.demandes[0].texte;
}

TEST_F(DemarrageTest, ExactlyOneCurrencyInTheInterfaceLanguage) {
  Regler("Langue", "01");
  Demarrer(actions);
  EXPECT_EQ(Monnaies().NombreMonnaies(), 1);
  EXPECT_EQ(Monnaies().GetMonnaieReference(), 0);
  EXPECT_EQ(Monnaies().GetMonnaieCourante(), 0);
  EXPECT_EQ(Monnaies().GetNom(0), Msg("GestionnaireMonnaie_UnitéMonnetaire"));
  EXPECT_EQ(Monnaies().GetNom(0).find("!msg!!"), std::string::npos);

  // A change of language renames the run's currency and shows amounts in it again, but keeps the
  // currency the animator made, with its symbol, unit and rate.
  const std::string anglais = Monnaies().GetNom(0);
  Monnaies().AjouteMonnaie("Pound sterling", "GBP", 1);
  Monnaies().SetUnite("Pound sterling", 3);
  Monnaies().SetTaux("Pound sterling", anglais, 1.25f);
  Monnaies().SetMonnaieCourante(1);
  Catalogue().ChangerLangue("00");
  TraduireGestionnaireMonnaie();
  ASSERT_EQ(Monnaies().NombreMonnaies(), 2);
  EXPECT_NE(Monnaies().GetNom(0), anglais);
  EXPECT_EQ(Monnaies().GetNom(0), Msg("GestionnaireMonnaie_UnitéMonnetaire"));
  EXPECT_EQ(Monnaies().GetSymbole(0), Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"));
  EXPECT_EQ(Monnaies().GetMonnaieReference(), 0);
  EXPECT_EQ(Monnaies().GetMonnaieCourante(), 0);
  EXPECT_EQ(Monnaies().GetSymbole(1), "GBP");
  EXPECT_EQ(Monnaies().GetUnite(1), 3);
  EXPECT_EQ(Monnaies().GetTaux("Pound sterling", Monnaies().GetNom(0)), 1.25f);

  // Deleted meanwhile, the run's currency comes back in front.
  Monnaies().SupprimeMonnaie(Monnaies().GetNom(0));
  Catalogue().ChangerLangue("01");
  TraduireGestionnaireMonnaie();
  ASSERT_EQ(Monnaies().NombreMonnaies(), 2);
  EXPECT_EQ(Monnaies().GetNom(0), anglais);
  EXPECT_EQ(Monnaies().GetMonnaieCourante(), 0);
  EXPECT_EQ(Monnaies().GetNom(1), "Pound sterling");
}

TEST_F(DemarrageTest, WebModuleOnlyWhenTheEditionOffersWebGames) {
  Regler("Langue", "00");
  TourWeb = 5;
  Demarrer(actions);
  EXPECT_EQ(modulesWeb, 1);
  EXPECT_EQ(TourWeb, -1);
  Arreter();

  EditionCode = 6;  // no web games
  TourWeb = 5;
  Demarrer(actions);
  EXPECT_EQ(modulesWeb, 1);
  EXPECT_EQ(TourWeb, 5);
  EXPECT_EQ(ModuleWeb, 0);
}

TEST_F(DemarrageTest, CurrencyOptionIsTheStoredValue) {
  Regler("Langue", "00");
  Regler("Monnaie", "vrai");
  EXPECT_EQ(Demarrer(actions), "vrai");
}

TEST_F(DemarrageTest, APrinterThatRefusesPortraitIsLoggedOnceAndTheStartGoesOn) {
  Regler("Langue", "00");
  test::ImprimanteEnregistreuse imprimante;
  imprimante.SetOrientation(OrientationPage::Paysage);
  imprimante.refuserOrientation = true;
  actions.imprimante = &imprimante;
  Demarrer(actions);
  FermerLog();
  std::ifstream f(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG));
  std::stringstream journal;
  journal << f.rdbuf();
  const std::string texte = journal.str();
  const std::string ligne = " -ERR- Impossible d'initialiser l'imprimante";
  ASSERT_NE(texte.find(ligne), std::string::npos);
  EXPECT_EQ(texte.find(ligne, texte.find(ligne) + 1), std::string::npos);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the user sees nothing";
  EXPECT_EQ(Monnaies().NombreMonnaies(), 1) << "the steps after the printer ran";

  // A printer that takes the orientation is left upright, with nothing logged.
  Arreter();
  imprimante.refuserOrientation = false;
  imprimante.SetOrientation(OrientationPage::Paysage);
  std::filesystem::remove(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG));
  Demarrer(actions);
  FermerLog();
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  std::ifstream g(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG));
  std::stringstream suite;
  suite << g.rdbuf();
  EXPECT_EQ(suite.str().find(ligne), std::string::npos);
}

TEST_F(DemarrageTest, SmallScreenIsToldOnceInTheInterfaceLanguage) {
  Regler("Langue", "01");
  largeur = 799;
  hauteur = 1024;
  Demarrer(actions);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("EcranPrincipal_ChangeResolutionNecessaire_Title"));
}

// A 1366 x 768 screen at 150 %: Qt lays windows out in 911 x 512, lower than the main window's
// designed face, which then lays its commands out in two rows: nothing is said.
TEST_F(DemarrageTest, AScreenScaledTo150PercentOnALaptopIsToldNothing) {
  Regler("Langue", "00");
  largeur = 911;
  hauteur = 512;
  echelle = 1.5;
  Demarrer(actions);
  EXPECT_TRUE(dialogues.demandes.empty());
}

// The same screen at 175 % (781 x 439) leaves too little room even for the two rows, though the
// screen itself is large enough. The animator is told the true cause in their language, with the
// room needed and the scaling that gives it.
TEST_F(DemarrageTest, AScreenScaledTooLargeIsToldItsScalingNotItsResolution) {
  Regler("Langue", "00");
  largeur = 781;
  hauteur = 439;
  echelle = 1.75;
  Demarrer(actions);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  const std::string& texte = dialogues.demandes[0].texte;
  EXPECT_NE(texte.find("175"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1366 \u00d7 768"), std::string::npos) << texte;
  EXPECT_NE(texte.find("781 \u00d7 439"), std::string::npos) << texte;
  EXPECT_NE(texte.find("819 \u00d7 480"), std::string::npos) << texte;
  EXPECT_NE(texte.find("150"), std::string::npos) << texte;
  EXPECT_EQ(texte.find(Msg("EcranPrincipal_ChangeResolutionManuel1")), std::string::npos) << texte;
}

TEST_F(DemarrageTest, EndOfTheRunReleasesTheServices) {
  Regler("Langue", "00");
  Demarrer(actions);
  Arreter();
  // Every accessor gives its stand-in again: no text, the neutral currency, a log that drops lines.
  EXPECT_EQ(Msg("Retour"), "!msg!!Retour!!!");
  EXPECT_EQ(Monnaies().GetNom(0), "");
  const std::string chemin = DossierDocuments() + NOM_FICHIER_LOG;
  const auto taille = std::filesystem::file_size(CheminUtf8(chemin));
  LogErreur("après la fin");
  EXPECT_EQ(std::filesystem::file_size(CheminUtf8(chemin)), taille);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
