// A web game is created on the site only once its file can be written and is still this copy's:
// the conversion of a local game and the new-game dialog's web branch check the game file's write
// before any request reaches the site, and again once the log-in box is answered, before the log-in
// itself goes out. A file that cannot be written (a read-only folder, a read-only file) or that
// changed on disk meanwhile gets one box naming the file and the cause, and nothing is sent: not
// even the log-in.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/VerrouFichier.h"
#include "services/EchecEcriture.h"
#include "services/EcriturePartie.h"
#include "services/Messages.h"
#include "shell/EchangesWeb.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/VariedGame.h"
#include "tests/web/WebModuleServeurFixture.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr const char* PAGE_CONNEXION = "app-connexion.php5";

QByteArray Contenu(const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CreationPartieWebFichierTest : public test::WebModuleServeurFixture {
 protected:
  void SetUp() override {
    WebModuleServeurFixture::SetUp();
    ASSERT_TRUE(dossier.isValid());
    // The texts in French, as the teacher reads them.
    services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
    services.catalogue.ChargerReferenceLangues();
    services.catalogue.ChangerLangue("00");
    DialogueIdentifiants(true);
    test::PoserParametresPartieVariee();
    ModuleWeb = 1;
    NombreAnnees = 4;
    AnneeInitiale = 2020;
    test::PoserDecisionsPartieVariee(7, 1);
    AnneeCourante = 1;
    CalculerAnnee();
    OrdresEnregistres[1] = AnneeSauvegardee[1] = 1;
    webIdPartie = -1;
    TourWeb = -1;
    NomFichierPartie = dossier.path().toStdString() + "/partie";
    fichier = NomFichierPartie + ".STN";
    serveur.ServirPartieWeb(4);
    // The program's wiring: every write of the game file asks first (services/Services.cpp).
    OublierFichierPartie();
    Persistence::Instance().services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
    // The game as this copy wrote it: the file and its lock are this run's.
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    original = Contenu(fichier);
    ASSERT_FALSE(original.isEmpty());
    serveur.requetes.clear();
    Boites().clear();
  }
  void TearDown() override {
    ::chmod(dossier.path().toStdString().c_str(), 0700);
    ::chmod(fichier.c_str(), 0600);
    Persistence::Instance().services.AutoriserEcriturePartie = {};
    GarderFichierPartie("");  // before the folder goes
    OublierFichierPartie();
    serveur.Arreter();
    WebModuleFixture::TearDown();
  }

 public:
  // What the roads below reach.
  using test::WebModuleFixture::dialogues;
  using test::WebModuleFixture::fenetre;
  using test::WebModuleFixture::module;
  using test::WebModuleServeurFixture::serveur;

  // Every page the service received, the log-ins included, in order.
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (const test::RequeteRecue& r : serveur.requetes) pages.push_back(r.page);
    return pages;
  }

  static std::function<int()> Ecrire() {
    return [] { return Persistence::Instance().SauvegarderPartie(); };
  }

  QTemporaryDir dossier;
  std::string fichier;
  QByteArray original;
};

struct Creation {
  const char* nom;
  std::function<bool(CreationPartieWebFichierTest&)> creer;  // true when the game became a web game
};

const Creation CREATIONS[] = {
    {"conversion of a local game",
     [](CreationPartieWebFichierTest& t) {
       return ConvertirEnPartieWeb(*t.module, &t.fenetre, CreationPartieWebFichierTest::Ecrire());
     }},
    {"new game's web branch",
     [](CreationPartieWebFichierTest& t) {
       return CreerPartieWeb(*t.module, &t.fenetre, CreationPartieWebFichierTest::Ecrire());
     }},
};

// The file as it is, writable and this copy's: the game is created and its file written with its
// number, whether the log-in asks for the credentials or not. Without this, the refusals below could
// pass for a road that never sends anything.
TEST_F(CreationPartieWebFichierTest, AWritableFileOfThisCopyIsCreatedOnTheSite) {
  for (const Creation& c : CREATIONS) {
    for (const bool boiteConnexion : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (boiteConnexion ? " / log-in box" : ""));
      webIdPartie = -1;
      TourWeb = -1;
      serveur.partieWeb.creations = 0;
      ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
      Boites().clear();
      serveur.requetes.clear();
      dialoguesIdentifiants = 0;
      module->connecte = !boiteConnexion;
      EXPECT_TRUE(c.creer(*this));
      EXPECT_EQ(serveur.partieWeb.creations, 1);
      EXPECT_EQ(webIdPartie, serveur.partieWeb.idAttribue);
      EXPECT_EQ(dialoguesIdentifiants, boiteConnexion ? 1 : 0);
      ASSERT_FALSE(Pages().empty());
      EXPECT_EQ(Pages().front(), PAGE_CONNEXION);
      for (const auto& b : Boites())
        EXPECT_NE(b.titre, Msg("PartieWeb_CreationSansFichier_Title")) << b.texte;
    }
  }
}

struct Obstacle {
  const char* nom;
  // Puts the obstacle in place: before the command, or while the log-in box is open.
  std::function<void(CreationPartieWebFichierTest&)> poser;
  bool pendantConnexion;
  const char* cleTitre;  // the title of the one box
  // The cause the box names, for a write that is not possible.
  CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
};

void DossierEnLectureSeule(CreationPartieWebFichierTest& t) {
  ASSERT_EQ(::chmod(t.dossier.path().toStdString().c_str(), 0555), 0);
}
void FichierEnLectureSeule(CreationPartieWebFichierTest& t) {
  ASSERT_EQ(::chmod(t.fichier.c_str(), 0444), 0);
}
// Another copy, or anybody else, writes the game file.
void FichierModifie(CreationPartieWebFichierTest& t) {
  QFile f(QString::fromStdString(t.fichier));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
  ASSERT_EQ(f.write("\r\n"), 2);
}

TEST_F(CreationPartieWebFichierTest, NothingIsSentForAFileThatCannotBeWrittenOrChanged) {
  const Obstacle obstacles[] = {
      {"read-only folder", DossierEnLectureSeule, false, "PartieWeb_CreationSansFichier_Title",
       CauseEchecEcriture::DossierProtege},
      {"read-only file", FichierEnLectureSeule, false, "PartieWeb_CreationSansFichier_Title",
       CauseEchecEcriture::FichierProtege},
      {"folder made read-only while logging in", DossierEnLectureSeule, true,
       "PartieWeb_CreationSansFichier_Title", CauseEchecEcriture::DossierProtege},
      {"file made read-only while logging in", FichierEnLectureSeule, true,
       "PartieWeb_CreationSansFichier_Title", CauseEchecEcriture::FichierProtege},
      {"file changed while logging in", FichierModifie, true, "Partie_Modifiee_Title"},
  };
  for (const Creation& c : CREATIONS) {
    for (const Obstacle& o : obstacles) {
      SCOPED_TRACE(std::string(c.nom) + " / " + o.nom);
      ::chmod(dossier.path().toStdString().c_str(), 0700);
      ::chmod(fichier.c_str(), 0600);
      webIdPartie = -1;
      TourWeb = -1;
      ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
      const QByteArray avant = Contenu(fichier);
      serveur.requetes.clear();
      serveur.partieWeb.creations = 0;
      Boites().clear();
      dialoguesIdentifiants = 0;
      // The log-in asks for the credentials: its box stays open while the obstacle comes.
      module->connecte = !o.pendantConnexion;
      DialogueIdentifiants(true, [&] {
        if (o.pendantConnexion) o.poser(*this);
      });
      if (!o.pendantConnexion) o.poser(*this);
      QByteArray surDisque = Contenu(fichier);
      // A changed file is asked about; the teacher keeps it.
      if (o.cause == CauseEchecEcriture::Aucune) dialogues.Repondre({Reponse::Annuler});
      bool creee = true;
      {
        // The rights any user meets, root included.
        const test::DroitsOrdinaires droits;
        creee = c.creer(*this);
      }
      if (o.pendantConnexion) surDisque = Contenu(fichier);

      EXPECT_FALSE(creee);
      EXPECT_EQ(webIdPartie, -1);
      EXPECT_EQ(serveur.partieWeb.creations, 0);
      // No request at all reached the site, the log-in whose box was open included.
      EXPECT_EQ(Pages(), std::vector<std::string>{});
      EXPECT_EQ(dialoguesIdentifiants, o.pendantConnexion ? 1 : 0);
      EXPECT_EQ(Contenu(fichier), o.pendantConnexion ? surDisque : avant) << "nothing written";
      ASSERT_EQ(Boites().size(), 1u);
      EXPECT_EQ(Boites()[0].titre, Msg(o.cleTitre));
      EXPECT_NE(Boites()[0].texte.find(TexteChemin(fichier)), std::string::npos) << Boites()[0].texte;
      if (o.cause != CauseEchecEcriture::Aucune)
        EXPECT_NE(Boites()[0].texte.find(TexteCauseEcriture(o.cause, fichier)), std::string::npos)
            << Boites()[0].texte;
      else
        EXPECT_NE(Boites()[0].texte.find(Msg("Partie_Modifiee")), std::string::npos) << Boites()[0].texte;
      // The changed file is this run's again once read: the next case starts from it.
      if (o.pendantConnexion && o.cause == CauseEchecEcriture::Aucune) {
        ::chmod(fichier.c_str(), 0600);
        OublierFichierPartie();
      }
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
