// Two copies of the program on one game file, on two computers: once the other computer has taken
// the game over, or once the file on disk is no longer the one this copy read or wrote, no road of
// this copy writes the game under its name (save, save under the same name, conversion into a web
// or a local game, creation of a web game). Each asks one question, whose way out is another name,
// and leaves the file's bytes as they were; nothing goes to the web site first.

#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <functional>
#include <sstream>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/VerrouFichier.h"
#include "services/EcriturePartie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/Chargement.h"
#include "shell/EchangesWeb.h"
#include "shell/MenuPrinc.h"
#include "shell/SauveNomDifferent.h"
#include "tests/shell/PartieWebDeTest.h"
#include "tests/support/qt/MarqueVerrou.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

QByteArray Contenu(const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireOctets(const std::string& chemin, const QByteArray& octets) {
  QFile f(QString::fromStdString(chemin));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(octets), octets.size());
}

class EcriturePartieTest : public test::PartieWebDeTest {
 protected:
  void SetUp() override {
    PartieWebDeTest::SetUp();
    // The texts in French: the questions are read as the animator reads them.
    services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
    services.catalogue.ChargerReferenceLangues();
    services.catalogue.ChangerLangue("00");
    OublierFichierPartie();
    // The program's wiring: every write of the game file asks first (services/Services.cpp).
    Persistence::Instance().services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
    menu.services.ChoisirNom = [this](bool) { return choisirNom(); };
    DefinirChoixAutreNom([this] { return choisirNom(); });
    fichier = NomFichierPartie + ".STN";
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    original = Contenu(fichier);
    ASSERT_FALSE(original.isEmpty());
    // A lock as a copy on the computer "poste-salle-12" writes it.
    QList<QByteArray> lignes =
        test::MarqueVerrouDeCetteExecution(QString::fromStdString(Chemin("modele.lock"))).split('\n');
    ASSERT_GE(lignes.size(), 3);
    lignes[2] = "poste-salle-12";
    autreMarque = lignes.join('\n');
  }
  void TearDown() override {
    DefinirChoixAutreNom({});
    Persistence::Instance().services.AutoriserEcriturePartie = {};
    OublierFichierPartie();
    PartieWebDeTest::TearDown();
  }

 public:
  std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
  std::string Marque() const { return fichier + ".lock"; }

  // The game as this run opens it: the file read, its lock this run's.
  void Ouvrir() {
    GarderFichierPartie("");
    QFile::remove(QString::fromStdString(Marque()));
    EcrireOctets(fichier, original);
    NomFichierPartie = Chemin("partie");
    webIdPartie = -1;
    Chargement chargement(
        {[this](const std::string&) { return std::optional<std::string>(fichier); }, nullptr, {}});
    chargement.OuvrirPartie();
    ASSERT_EQ(chargement.annulee, 0);
    ASSERT_TRUE(chargement.ChargerAnnee(2));
    // As the main window keeps a game it has just opened.
    ASSERT_TRUE(GarderFichierPartie(fichier, true));
    menu.OuvrirPartie();
    Boites().clear();
  }
  // The other computer's copy opens the game anyway: it removes this run's lock and writes its own.
  void Reprendre() {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Marque())));
    EcrireOctets(Marque(), autreMarque);
  }
  // This window is brought back to the front while the other copy runs: it sees who took the game.
  void Vue() { EXPECT_TRUE(FichierPartieRepris(fichier)); }
  // The other copy quits: its lock goes with it.
  void Quitter() { ASSERT_TRUE(QFile::remove(QString::fromStdString(Marque()))); }
  // The other copy saves the game: other bytes, a valid game still.
  void EnregistrerAilleurs() {
    const std::string nom = NomEntreprise[0];
    NomEntreprise[0] = "Renommée là-bas";
    std::ostringstream autre;
    Persistence::Instance().EcrirePartie(autre);
    NomEntreprise[0] = nom;
    EcrireOctets(fichier, QByteArray::fromStdString(autre.str()));
  }

  // What the roads below reach.
  using test::PartieWebDeTest::Ecrire;
  using test::PartieWebDeTest::menu;
  using test::PartieWebDeTest::Pages;
  using test::WebModuleFixture::fenetre;
  using test::WebModuleFixture::module;
  using test::WebModuleServeurFixture::serveur;

  std::function<bool()> choisirNom = [] { return false; };
  std::string fichier;
  QByteArray original;
  QByteArray autreMarque;
};

struct Route {
  const char* nom;
  // The road's own questions answered Yes before the question under test.
  int questionsAvant;
  // The save-under-another-name dialog refuses the name itself while another copy holds its file.
  bool nomChoisi = false;
  std::function<void(EcriturePartieTest&)> essayer;
};

const Route ROUTES[] = {
    {"save", 0, false, [](EcriturePartieTest& t) { EXPECT_FALSE(t.menu.ButtonSauvegardeClick()); }},
    {"save under the same name", 1, true,
     [](EcriturePartieTest& t) {
       // The dialog's own question before it replaces the existing file comes first.
       t.choisirNom = [&t] { return SauveNomDifferent().Accepter(t.fichier, ""); };
       EXPECT_FALSE(t.menu.MenuSauverSousClick());
       t.choisirNom = [] { return false; };
     }},
    {"conversion into a web game", 0, false,
     [](EcriturePartieTest& t) {
       EXPECT_FALSE(ConvertirEnPartieWeb(*t.module, &t.fenetre, EcriturePartieTest::Ecrire()));
       EXPECT_EQ(webIdPartie, -1);
       EXPECT_EQ(t.Pages(), std::vector<std::string>{}) << "nothing sent to the site";
     }},
    {"conversion into a local game", 1, false,
     [](EcriturePartieTest&) {
       webIdPartie = 12;
       EXPECT_FALSE(TransformerEnPartieLocale(EcriturePartieTest::Ecrire()));
       EXPECT_EQ(webIdPartie, 12);
     }},
    {"creation of a web game", 0, false,
     [](EcriturePartieTest& t) { CreerPartieWeb(*t.module, &t.fenetre, EcriturePartieTest::Ecrire()); }},
};

struct Scene {
  const char* nom;
  std::function<void(EcriturePartieTest&)> poser;
  const char* cleTitre;
  bool autreOrdinateur;  // the question names the computer that took the game over
  bool autreEnCours;     // that copy still holds the game's lock
};

TEST_F(EcriturePartieTest, NoRoadWritesOverAFileThisCopyDidNotLastReadOrWrite) {
  const Scene scenes[] = {
      {"taken over, the other copy still running", [](EcriturePartieTest& t) { t.Reprendre(); },
       "Partie_Reprise_Title", true, true},
      {"taken over, the other copy gone",
       [](EcriturePartieTest& t) {
         t.Reprendre();
         t.Vue();
         t.Quitter();
       },
       "Partie_Reprise_Title", true, false},
      {"taken over, saved there, the other copy gone",
       [](EcriturePartieTest& t) {
         t.Reprendre();
         t.Vue();
         t.EnregistrerAilleurs();
         t.Quitter();
       },
       "Partie_Reprise_Title", true, false},
      {"taken over and gone unseen",
       [](EcriturePartieTest& t) {
         t.Reprendre();
         t.Quitter();
       },
       "Partie_Reprise_Title", false, false},
      {"file saved by someone else", [](EcriturePartieTest& t) { t.EnregistrerAilleurs(); },
       "Partie_Modifiee_Title", false, false},
  };
  for (const Scene& scene : scenes) {
    for (const Route& route : ROUTES) {
      SCOPED_TRACE(std::string(scene.nom) + " / " + route.nom);
      Ouvrir();
      scene.poser(*this);
      serveur.requetes.clear();
      const QByteArray surDisque = Contenu(fichier);
      const QByteArray marque = Contenu(Marque());
      const int creations = serveur.partieWeb.creations;
      const bool nomRefuse = route.nomChoisi && scene.autreEnCours;
      if (!nomRefuse) {
        for (int k = 0; k < route.questionsAvant; ++k) dialogues.Repondre({Reponse::Oui});
        dialogues.Repondre({Reponse::Annuler});
      }
      route.essayer(*this);

      EXPECT_EQ(Contenu(fichier), surDisque) << "nothing written";
      EXPECT_EQ(Contenu(Marque()), marque) << "the other copy's lock, or none, stays";
      EXPECT_EQ(NomFichierPartie, Chemin("partie"));
      std::vector<test::FauxDialogues::Demande> questions;
      for (const auto& b : Boites())
        if (b.boutons == Boutons::EnregistrerSousAnnuler) questions.push_back(b);
      if (nomRefuse) {
        // The name is refused in the dialog, by a box that says another name keeps this work.
        EXPECT_TRUE(questions.empty());
        ASSERT_EQ(Boites().size(), 1u);
        EXPECT_EQ(Boites()[0].titre, Msg("Partie_OuverteAilleurs_Title"));
        EXPECT_NE(Boites()[0].texte.find("poste-salle-12"), std::string::npos) << Boites()[0].texte;
        EXPECT_NE(Boites()[0].texte.find(Msg("Partie_OuverteAilleurs_ConseilEnregistrer")),
                  std::string::npos);
        EXPECT_EQ(Boites()[0].texte.find(Msg("Partie_OuverteAilleurs_Conseil")), std::string::npos);
        continue;
      }
      ASSERT_EQ(questions.size(), 1u);
      const auto& q = questions[0];
      EXPECT_EQ(q.titre, Msg(scene.cleTitre));
      EXPECT_EQ(q.parDefaut, Reponse::EnregistrerSous);
      EXPECT_NE(q.texte.find(fichier), std::string::npos) << q.texte;
      EXPECT_NE(q.texte.find(Msg("Partie_EnregistrerSous_Conseil")), std::string::npos) << q.texte;
      EXPECT_EQ(q.texte.find("poste-salle-12") != std::string::npos, scene.autreOrdinateur) << q.texte;
      for (const auto& b : Boites()) {
        EXPECT_NE(b.titre, Msg("Persistence_SauvegardeImpossible_Title")) << "declined is no failure";
        EXPECT_NE(b.titre, Msg("NouvellePartie_EchecSauvegarde_Title"));
      }
      EXPECT_EQ(serveur.partieWeb.creations, creations) << "no game created on the site";
    }
  }
}

// « Enregistrer sous » keeps this copy's work in another file, which is this copy's from then on;
// the file the other computer took over is left as it is, and never written again from here until
// this copy reads it anew.
TEST_F(EcriturePartieTest, SaveAsKeepsThisCopysWorkElsewhereAndReadingTheFileAgainEndsTheRefusal) {
  Ouvrir();
  Reprendre();
  EnregistrerAilleurs();
  Quitter();
  const QByteArray laBas = Contenu(fichier);
  choisirNom = [this] {
    NomFichierPartie = Chemin("sauvee-ici");
    return true;
  };
  dialogues.Repondre({Reponse::EnregistrerSous});
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_EQ(NomFichierPartie, Chemin("sauvee-ici"));
  EXPECT_EQ(Contenu(Chemin("sauvee-ici.STN")), original) << "this copy's game, whole";
  EXPECT_EQ(Contenu(fichier), laBas);
  VerrouFichier autreCopie(Chemin("sauvee-ici.STN"));
  EXPECT_FALSE(autreCopie.Prendre()) << "the new file is this copy's";

  // The new file saves again without a word; the one taken over still asks.
  Boites().clear();
  EXPECT_TRUE(menu.ButtonSauvegardeClick());
  for (const auto& b : Boites()) EXPECT_NE(b.boutons, Boutons::EnregistrerSousAnnuler);
  NomFichierPartie = Chemin("partie");
  dialogues.Repondre({Reponse::Annuler});
  EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 0);
  EXPECT_TRUE(EcritureDeclinee());
  EXPECT_EQ(Contenu(fichier), laBas);

  // Read again here, the game is this copy's again: its save writes.
  Chargement chargement(
      {[this](const std::string&) { return std::optional<std::string>(fichier); }, nullptr, {}});
  chargement.OuvrirPartie();
  ASSERT_TRUE(chargement.ChargerAnnee(2));
  ASSERT_TRUE(GarderFichierPartie(fichier, true));
  EXPECT_EQ(NomEntreprise[0], "Renommée là-bas");
  Boites().clear();
  EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  for (const auto& b : Boites()) EXPECT_NE(b.boutons, Boutons::EnregistrerSousAnnuler);
  EXPECT_FALSE(EcritureDeclinee());
}

// A web game is created on the site only once its file may be written; should another computer
// take the game over while the site creates it, the write that follows asks its question: declined,
// the game stands on the site without its file, and the animator is told so, with the file, the
// game's number and the way to keep the link; « Enregistrer sous » writes the game, with its
// number, under the name chosen.
TEST_F(EcriturePartieTest, AWebGameCreatedWhoseFileIsThenDeclinedIsToldOrWrittenElsewhere) {
  for (const Reponse reponse : {Reponse::Annuler, Reponse::EnregistrerSous}) {
    SCOPED_TRACE(reponse == Reponse::Annuler ? "declined" : "saved under another name");
    Ouvrir();
    const int creations = serveur.partieWeb.creations;
    choisirNom = [this] {
      NomFichierPartie = Chemin("sauvee-ici");
      return true;
    };
    dialogues.Repondre({reponse});
    const auto reprendrePuisEcrire = [this] {
      Reprendre();
      return Persistence::Instance().SauvegarderPartie();
    };
    EXPECT_TRUE(CreerPartieWeb(*module, &fenetre, reprendrePuisEcrire));
    choisirNom = [] { return false; };
    EXPECT_EQ(serveur.partieWeb.creations, creations + 1);
    EXPECT_EQ(webIdPartie, 12);
    std::vector<test::FauxDialogues::Demande> sansFichier;
    for (const auto& b : Boites())
      if (b.titre == Msg("PartieWeb_SansFichier_Title")) sansFichier.push_back(b);
    if (reponse == Reponse::Annuler) {
      EXPECT_EQ(NomFichierPartie, Chemin("partie"));
      ASSERT_EQ(sansFichier.size(), 1u);
      EXPECT_EQ(sansFichier[0].texte,
                Composer(Msg("PartieWeb_SansFichier"), {"12", fichier, Msg("PartieWeb_SansFichier_Annule")}));
      EXPECT_EQ(Contenu(fichier), original) << "the file taken over is left as it was";
    } else {
      EXPECT_TRUE(sansFichier.empty());
      EXPECT_EQ(NomFichierPartie, Chemin("sauvee-ici"));
      EXPECT_EQ(WebIdFichier(), 12);
    }
    NomFichierPartie = Chemin("partie");
  }
}

// The file this copy wrote last is written again without a question, through every road; a web game
// created from it, written twice, asks nothing either.
TEST_F(EcriturePartieTest, TheFileThisCopyLastWroteIsWrittenAgainWithoutAQuestion) {
  Ouvrir();
  EXPECT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(WebIdFichier(), 12);
  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(TransformerEnPartieLocale(Ecrire()));
  EXPECT_EQ(WebIdFichier(), -1);
  for (const auto& b : Boites()) {
    EXPECT_NE(b.boutons, Boutons::EnregistrerSousAnnuler) << b.texte;
    EXPECT_NE(b.titre, Msg("Persistence_SauvegardeImpossible_Title"));
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
