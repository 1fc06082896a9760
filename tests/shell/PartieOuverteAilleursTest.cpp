// Two copies of the program on one game file: while another running copy has the file open, each
// road that would open it or write over it here is refused with one message naming the file, and
// the game in memory stays as it was; once the other copy lets the file go, the same road works.

#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/VerrouFichier.h"
#include "services/EcriturePartie.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"
#include "setup/NouvellePartie.h"
#include "shell/Chargement.h"
#include "shell/MenuPrinc.h"
#include "shell/SauveNomDifferent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MarqueVerrou.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class PartieOuverteAilleurs : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(dossier.isValid());
    test::PoserParametresPartieVariee();
    test::PoserDecisionsPartieVariee(7, 1);
    AnneeCourante = 1;
    CalculerAnnee();
    OrdresEnregistres[0] = OrdresEnregistres[1] = 1;
    NomFichierPartie = Chemin("commune");
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    // As the program wires the game-file object: every write asks first, and takes the file.
    Persistence::Instance().services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
    // The game in memory is another one, which this run has open.
    NomFichierPartie = Chemin("la-mienne");
    ASSERT_TRUE(GarderFichierPartie(NomFichierPartie + ".STN"));
  }
  void TearDown() override {
    Persistence::Instance().services.AutoriserEcriturePartie = {};
    OublierFichierPartie();
    GarderFichierPartie("");
    GameFixture::TearDown();
  }

  std::string Chemin(const char* nom) const { return dossier.path().toStdString() + "/" + nom; }

 public:
  QTemporaryDir dossier;
  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
};

struct RouteVersFichier {
  const char* nom;
  // Tries the road on the shared game; true when it opened the game or accepted the file.
  std::function<bool(PartieOuverteAilleurs&, const std::string& fichier)> essayer;
};

TEST_F(PartieOuverteAilleurs, EveryRoadToTheFileWaitsUntilTheOtherCopyLetsItGo) {
  const std::string fichier = Chemin("commune") + ".STN";
  const RouteVersFichier routes[] = {
      {"resume or load",
       [](PartieOuverteAilleurs&, const std::string& f) {
         Chargement chargement(
             {[f](const std::string&) { return std::optional<std::string>(f); }, nullptr, {}});
         chargement.OuvrirPartie();
         return chargement.annulee == 0 && chargement.ChargerAnnee(1);
       }},
      {"new game over it",
       [](PartieOuverteAilleurs& t, const std::string& f) {
         NouvellePartie nouvelle(t.boites);
         return nouvelle.Executer([f](const std::string&, const std::string&) { return std::optional(f); },
                                  DateJour{2026, 3, 5}) == NouvellePartie::Preparation::Prete;
       }},
      {"save under its name",
       [](PartieOuverteAilleurs&, const std::string& f) { return SauveNomDifferent().Accepter(f, ""); }},
  };
  for (const RouteVersFichier& route : routes) {
    SCOPED_TRACE(route.nom);
    NomFichierPartie = Chemin("la-mienne");
    VerrouFichier autreCopie(fichier);
    ASSERT_TRUE(autreCopie.Prendre());
    boites.demandes.clear();
    EXPECT_FALSE(route.essayer(*this, fichier));
    ASSERT_EQ(boites.demandes.size(), 1u);
    EXPECT_EQ(boites.demandes[0].titre, Msg("Partie_OuverteAilleurs_Title"));
    EXPECT_NE(boites.demandes[0].texte.find(fichier), std::string::npos) << "the file is named";
    EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));

    autreCopie.Liberer();
    boites.demandes.clear();
    boites.Repondre({Reponse::Oui});  // replace the existing file, where that is asked
    EXPECT_TRUE(route.essayer(*this, fichier));
    for (const auto& d : boites.demandes) EXPECT_NE(d.titre, Msg("Partie_OuverteAilleurs_Title"));
    GarderFichierPartie(Chemin("la-mienne") + ".STN");
  }
}

// A game opened and saved is the run's: its file is marked, and a copy started afterwards
// is refused it.
TEST_F(PartieOuverteAilleurs, AnOpenedGameIsTheRunsUntilItIsClosed) {
  MenuPrinc menu;
  menu.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  NomFichierPartie = Chemin("commune");
  menu.OuvrirPartie();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  VerrouFichier autreCopie(Chemin("commune") + ".STN");
  EXPECT_FALSE(autreCopie.Prendre());
  GarderFichierPartie("");
  EXPECT_TRUE(autreCopie.Prendre());
}

// A lock left by a copy on another computer (a game in a shared folder, the computer switched off
// with the game open): the box names that computer and the time, and the game may be opened here
// anyway, the lock then being this run's.
TEST_F(PartieOuverteAilleurs, ALockOfAnotherComputerIsNamedAndTheGameMayBeOpenedAnyway) {
  const std::string fichier = Chemin("commune") + ".STN";
  const QString marque = QString::fromStdString(fichier + ".lock");
  // The lock as a copy on the computer "poste-salle-12" writes it: its process, the program, its
  // computer's name.
  const QByteArray contenu = test::MarqueVerrouDeCetteExecution(marque);
  ASSERT_FALSE(contenu.isEmpty());
  QList<QByteArray> lignes = contenu.split('\n');
  ASSERT_GE(lignes.size(), 3);
  ASSERT_EQ(lignes[2], QSysInfo::machineHostName().toUtf8());
  lignes[2] = "poste-salle-12";
  {
    QFile f(marque);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lignes.join('\n'));
  }
  DetenteurVerrou detenteur;
  ASSERT_TRUE(FichierPartieOuvertAilleurs(fichier, &detenteur));
  EXPECT_TRUE(detenteur.autreOrdinateur);
  EXPECT_EQ(detenteur.ordinateur, "poste-salle-12");
  EXPECT_GT(detenteur.depuis, 0);

  const auto ouvrir = [fichier] {
    Chargement chargement(
        {[fichier](const std::string&) { return std::optional<std::string>(fichier); }, nullptr, {}});
    chargement.OuvrirPartie();
    return chargement.annulee == 0 && chargement.ChargerAnnee(1);
  };
  // Declined: nothing opened, the lock stays the other computer's.
  boites.Repondre({Reponse::Non});
  EXPECT_FALSE(ouvrir());
  ASSERT_EQ(boites.demandes.size(), 1u);
  const std::string question = boites.demandes[0].texte;
  EXPECT_NE(question.find(Composer(Msg("Partie_OuverteAutreOrdinateur"), {"poste-salle-12"})),
            std::string::npos);
  EXPECT_NE(question.find(fichier), std::string::npos);
  EXPECT_NE(question.find(Msg("Partie_OuvrirQuandMeme_Risque")), std::string::npos);
  EXPECT_EQ(question.find(Msg("Partie_OuverteAilleurs")), std::string::npos) << "not \"on this computer\"";
  EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));
  EXPECT_TRUE(FichierPartieOuvertAilleurs(fichier));

  // Opened anyway: the game is loaded, and its lock is this run's once the game is opened.
  boites.demandes.clear();
  boites.Repondre({Reponse::Oui});
  EXPECT_TRUE(ouvrir());
  EXPECT_EQ(NomFichierPartie, Chemin("commune"));
  ASSERT_TRUE(GarderFichierPartie(fichier));
  VerrouFichier autreCopie(fichier);
  EXPECT_FALSE(autreCopie.Prendre());
  EXPECT_FALSE(autreCopie.Detenteur().autreOrdinateur);
}

// This run opened the game; a copy on another computer then took it over ("open anyway"): closing
// the game here leaves the other copy's lock in place, and a save here under the game's name asks
// first, naming that computer and offering another name, while the work of this run can still go
// under another name.
TEST_F(PartieOuverteAilleurs, ALockTakenOverStaysTheOtherCopysWhenThisOneClosesOrSaves) {
  const std::string fichier = Chemin("commune") + ".STN";
  const QString marque = QString::fromStdString(fichier + ".lock");
  QList<QByteArray> lignes =
      test::MarqueVerrouDeCetteExecution(QString::fromStdString(Chemin("modele.lock"))).split('\n');
  ASSERT_GE(lignes.size(), 3);
  lignes[2] = "poste-salle-12";
  const QByteArray autre = lignes.join('\n');
  // The other computer's copy removes this run's lock and writes its own.
  const auto reprendreLa = [&] {
    ASSERT_TRUE(QFile::remove(marque));
    QFile f(marque);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    f.write(autre);
  };
  const auto contenu = [](const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  MenuPrinc menu;
  menu.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  menu.services.ChoisirNom = [this](bool) {
    NomFichierPartie = Chemin("sauvee-ici");
    return true;
  };

  // Closed here, as the main window closes a game.
  NomFichierPartie = Chemin("commune");
  ASSERT_TRUE(GarderFichierPartie(fichier));
  reprendreLa();
  GarderFichierPartie("");
  EXPECT_EQ(contenu(marque), autre);
  EXPECT_TRUE(FichierPartieOuvertAilleurs(fichier));

  // Opened here again, then saved here.
  ASSERT_TRUE(QFile::remove(marque));
  ASSERT_TRUE(GarderFichierPartie(fichier, true));
  menu.OuvrirPartie();
  reprendreLa();
  const QByteArray partie = contenu(QString::fromStdString(fichier));
  boites.demandes.clear();
  boites.Repondre({Reponse::Annuler});
  EXPECT_FALSE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].titre, Msg("Partie_Reprise_Title"));
  EXPECT_EQ(boites.demandes[0].boutons, Boutons::EnregistrerSousAnnuler);
  EXPECT_NE(boites.demandes[0].texte.find(Composer(Msg("Partie_RepriseAutreOrdinateur"), {"poste-salle-12"})),
            std::string::npos);
  EXPECT_NE(boites.demandes[0].texte.find(Msg("Partie_EnregistrerSous_Conseil")), std::string::npos);
  EXPECT_EQ(contenu(QString::fromStdString(fichier)), partie);
  EXPECT_EQ(NomFichierPartie, Chemin("commune"));
  EXPECT_EQ(contenu(marque), autre);

  ASSERT_TRUE(menu.MenuSauverSousClick());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("sauvee-ici") + ".STN")));
  GarderFichierPartie("");
  EXPECT_EQ(contenu(marque), autre);
}

// A name so long that the lock beside the game cannot exist: save under another name refuses it
// up front, saying so; a game of such a name opens without its lock, and says it once.
TEST_F(PartieOuverteAilleurs, ANameTooLongForTheLockIsRefusedBySaveAsAndAGameWithoutItsLockSaysSo) {
  const std::string longue(LONGUEUR_MAX_NOM_FICHIER - 6, 'n');  // ".STN" fits, ".STN.lock" does not
  EXPECT_FALSE(SauveNomDifferent().Accepter(Chemin(longue.c_str()) + ".STN", ""));
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].texte, Msg("SauveNomDifferent_NomTropLong"));
  EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));
  const std::string courte(LONGUEUR_MAX_NOM_FICHIER - 9, 'n');  // ".STN.lock" just fits
  EXPECT_TRUE(NomVerrouPossible(Chemin(courte.c_str()) + ".STN"));

  VerrouFichier sansMarque(Chemin(longue.c_str()) + ".STN");
  EXPECT_TRUE(sansMarque.Prendre());
  EXPECT_FALSE(sansMarque.Pris());
  EXPECT_EQ(sansMarque.SansVerrou(), CauseSansVerrou::NomTropLong);
  ASSERT_TRUE(GarderFichierPartie(Chemin(longue.c_str()) + ".STN"));
  EXPECT_EQ(SansVerrouFichierPartie(), CauseSansVerrou::NomTropLong);
  boites.demandes.clear();
  SignalerPartieSansVerrou(SansVerrouFichierPartie(), boites);
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].texte,
            Composer(Msg("Partie_SansVerrou"), {Msg("Partie_SansVerrou_NomTropLong")}));
  EXPECT_EQ(boites.demandes[0].texte.find('\n'), std::string::npos) << "one line";
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
