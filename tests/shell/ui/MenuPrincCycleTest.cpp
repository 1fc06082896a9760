// The main window through a whole lesson, offscreen: orders entered by a scripted order form,
// computed, saved and passed to the next year, the file reloading to the game played; and the
// launcher that brings the window back when a view fails.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "platform/Dossiers.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "setup/NouvellePartie.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/ParametrageJoueur.h"
#include "setup/ui/Parametre.h"
#include "shell/Chargement.h"
#include "shell/ui/Charger.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/SauveNomDifferent.h"
#include "shell/ui/Titre.h"
#include "tests/support/LireOctets.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/LeconSurDisque.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class CycleFenetre : public test::LeconSurDisque {
 protected:
  // The game `fichier` resumed on the title screen into `fenetre`, as the animator does.
  static bool ReprendreDuTitre(TFMenuPrinc& fenetre, const std::string& fichier) {
    DefinirChoixFichierChargement(
        [fichier](const std::string&) { return std::optional<std::string>(fichier); });
    DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
    const bool ouverte = fenetre.initialise();
    DefinirChoixFichierChargement({});
    DefinirAnimateurTitre({});
    return ouverte;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_F(CycleFenetre, TwoYearsEnteredComputedAndSavedReloadToTheSameTables) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  int formulaires = 0;
  fenetre.Controleur().services.SaisirOrdres = [&] {
    ++formulaires;
    test::PoserDecisionsPartieVariee(11, AnneeCourante);
    return IssueSaisie{true, true, false};
  };
  fenetre.show();
  EXPECT_TRUE(fenetre.PanelOrdres->isVisible());
  EXPECT_FALSE(fenetre.BoutonRapports->isEnabled());

  for (int annee = 1; annee <= 2; ++annee) {
    SCOPED_TRACE(annee);
    fenetre.ButtonOrdreClick();
    EXPECT_TRUE(fenetre.PanelSauvegarde->isVisible());
    EXPECT_FALSE(fenetre.PanelOrdres->isVisible());
    EXPECT_TRUE(fenetre.BoutonRapports->isEnabled());
    fenetre.ButtonSauvegardeClick();
    EXPECT_FALSE(fenetre.PanelSauvegarde->isVisible());
    EXPECT_TRUE(fenetre.PanelRougeAnneeSuivante->isVisible());
    EXPECT_EQ(dialogues.demandes.back().texte, TypographieFrancaise("La partie « lecon » est enregistrée."));
    if (annee == 1) {
      fenetre.ButtonSuivanteClick();
      EXPECT_EQ(AnneeCourante, 2);
      EXPECT_TRUE(fenetre.PanelOrdres->isVisible());
      EXPECT_FALSE(fenetre.BoutonSauvegarde->isEnabled());
    }
  }
  EXPECT_EQ(formulaires, 2);
  EXPECT_EQ(dialogues.demandes.size(), 2u) << "saved years are left without a question";
  EXPECT_EQ(OrdresEnregistres[2], 1);
  EXPECT_EQ(OrdresEnregistres[3], 0);

  SerieAnnuelleEntier sauvegardees;
  std::copy(std::begin(AnneeSauvegardee), std::end(AnneeSauvegardee), std::begin(sauvegardees));
  const CopiePartie joue;
  InitialiserParametresPartie();
  ASSERT_EQ(Persistence::Instance().ChargerPartie(NomFichierPartie + ".STN"), 1);
  for (int a = 1; a <= 2; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
  }
  // The years' saved states are the opening's to set, checked below.
  std::copy(std::begin(sauvegardees), std::end(sauvegardees), std::begin(AnneeSauvegardee));
  const std::vector<std::string_view> differences = joue.Differences();
  EXPECT_TRUE(differences.empty()) << differences.size() << " tables differ, the first "
                                   << (differences.empty() ? "" : differences.front());

  // Resumed on the title screen, the game opens in the state it was left in, every year's saved
  // state taken from its stored decisions.
  const std::string fichier = NomFichierPartie + ".STN";
  TFMenuPrinc reouverte;
  ASSERT_TRUE(ReprendreDuTitre(reouverte, fichier));
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(reouverte.Controleur().actions, fenetre.Controleur().actions);
  for (int a = 1; a <= NombreAnnees; ++a) EXPECT_EQ(AnneeSauvegardee[a], sauvegardees[a]) << a;
}

TEST_F(CycleFenetre, AViewThatFailsBringsTheMainWindowBackAndSaysSo) {
  TFMenuPrinc fenetre;
  fenetre.show();
  bool cacheeAuDedans = false;
  fenetre.Lancer([&] {
    cacheeAuDedans = !fenetre.isVisible();
    throw std::runtime_error("vue en panne");
  });
  EXPECT_TRUE(cacheeAuDedans);
  EXPECT_TRUE(fenetre.isVisible());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_NE(dialogues.demandes[0].texte.find("vue en panne"), std::string::npos);
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);

  // A settings dialog that keeps the window shown leaves it shown.
  bool visibleAuDedans = false;
  fenetre.Lancer([&] { visibleAuDedans = fenetre.isVisible(); }, false);
  EXPECT_TRUE(visibleAuDedans);
  EXPECT_TRUE(fenetre.isVisible());
}

// « Nouvelle partie » closes the game: its lock goes at once, so that another copy of the program
// may open its file while this one sits on the title screen, and after the program has ended.
TEST_F(CycleFenetre, ANewGameGoesBackToTheTitleScreenAndClosingItEndsTheProgram) {
  const QString marque = QString::fromStdString(NomFichierPartie + ".STN.lock");
  ASSERT_TRUE(GarderFichierPartie(NomFichierPartie + ".STN"));
  ASSERT_TRUE(QFile::exists(marque));
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();
  bool fenetreCachee = false;
  bool titreResteApresAnnulation = false;
  bool marqueSurLeTitre = true;
  DefinirDemandeFichierNouvellePartie([](const std::string&, const std::string&) { return std::nullopt; });
  DefinirAnimateurTitre([&](TFTitre& titre) {
    fenetreCachee = !fenetre.isVisible();
    marqueSurLeTitre = QFile::exists(marque);
    titre.BoutonNouvellePartieClick();  // the file request is cancelled
    titreResteApresAnnulation = titre.isVisible();
  });
  dialogues.Repondre({Reponse::Oui});
  fenetre.MenuNouvellepartieClick();
  DefinirDemandeFichierNouvellePartie({});
  DefinirAnimateurTitre({});
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, "Nouvelle partie");
  EXPECT_TRUE(fenetreCachee);
  EXPECT_TRUE(titreResteApresAnnulation);
  EXPECT_FALSE(marqueSurLeTitre) << "the closed game's lock is gone while the title screen is up";
  EXPECT_FALSE(QFile::exists(marque));
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(NombreEntreprises, 0);
}

TEST_F(CycleFenetre, ANewGameAnsweredNoChangesNothing) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();
  const CopiePartie avant;
  dialogues.Repondre({Reponse::Non});
  fenetre.MenuNouvellepartieClick();
  EXPECT_TRUE(avant.Identique());
  EXPECT_TRUE(fenetre.isVisible());
}

// Runs `faire` on the modal window of type W once it is up.
template <class W, class F>
void SurLaFenetreModale(F faire) {
  QTimer::singleShot(0, [faire] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    faire(*w);
  });
}

TEST_F(CycleFenetre, TheOrderFormsEndOfEntryComputesTheYearAndARenamedFirmIsWorkToSave) {
  services.AjouterMonnaieDemarrage();
  test::PoserDecisionsPartieVariee(11, 1);
  DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
    return ReponseAlerte{Reponse::Oui, false};
  });
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();

  // The orders in memory accepted as they stand: the year is computed.
  SurLaFenetreModale<TFFOrdre>([](TFFOrdre& f) { f.BouttonFinClick(); });
  fenetre.ButtonOrdreClick();
  EXPECT_TRUE(fenetre.BoutonRapports->isEnabled());
  EXPECT_TRUE(fenetre.PanelSauvegarde->isVisible());
  ASSERT_TRUE(fenetre.Controleur().ButtonSauvegardeClick());
  fenetre.Rafraichir();
  ASSERT_FALSE(fenetre.Controleur().TravailNonSauve());

  // A firm renamed on the order form, nothing else: the save has something to write.
  SurLaFenetreModale<TFFOrdre>([](TFFOrdre& f) {
    auto* nom = qobject_cast<QLineEdit*>(f.Controle("ENomEntreprise"));
    nom->selectAll();
    QTest::keyClicks(nom, "Les Castors");
    f.BouttonFinClick();
  });
  fenetre.ButtonOrdreClick();
  EXPECT_EQ(NomEntreprise[0], "Les Castors");
  EXPECT_TRUE(fenetre.PanelSauvegarde->isVisible());
  dialogues.Repondre({Reponse::Non});
  fenetre.QuitterClick();
  // The question names the firms only: a rename changes no order of the year.
  EXPECT_EQ(dialogues.demandes.back().texte,
            Msg("EcranPrincipal_NonSauve_Entreprises") + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));
  ASSERT_TRUE(fenetre.Controleur().ButtonSauvegardeClick());

  // The same from the personalisation window, for a colour.
  SurLaFenetreModale<TFParametrageJoueur>([](TFParametrageJoueur& p) {
    p.TabSheetEntrepriseShow(1);
    for (int k = 0; k < NB_COULEURS_PALETTE; ++k)
      if (p.Parametrage().TagCouleur(k) == 0) {
        p.CouleurClick(k);
        break;
      }
    p.BOK->click();
  });
  fenetre.MenuPersonnalisationDesEntreprisesClick();
  EXPECT_TRUE(fenetre.Controleur().TravailNonSauve());
  dialogues.Repondre({Reponse::Non});
  fenetre.QuitterClick();
  EXPECT_EQ(dialogues.demandes.back().texte,
            Msg("EcranPrincipal_NonSauve_Entreprises") + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));
  DefinirRepondeurAlerteSaisie({});
}

// The current year and the played flag of `annee` in a game file's header.
std::pair<int, int> EnteteFichier(const std::string& fichier, int annee) {
  int annees = 0, courante = 0, initiale = 0, id = -1;
  SerieAnnuelleEntier sauvegardees{};
  EXPECT_TRUE(
      Persistence::Instance().LireEntetePartie(fichier, annees, courante, initiale, sauvegardees, id, false));
  return {courante, sauvegardees[annee]};
}

// A new game from the shipped sample, saved before its first orders (the save the parameter editor
// frames, or the file menu's save as), quit and resumed: it opens on the same year waiting for its
// orders, and "Fin de saisie" computes that year once.
TEST_F(CycleFenetre, ANewGameSavedBeforeItsFirstOrdersIsResumedWaitingForThem) {
  DefinirDossierProgramme(std::string(TN_SOURCE_DIR) + "/data/install");
  const std::vector<EntreeScenario> scenarios = ListerScenarios(DossierScenarios());
  ASSERT_FALSE(scenarios.empty());
  DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
    return ReponseAlerte{Reponse::Oui, false};
  });
  for (const bool sousAutreNom : {false, true}) {
    SCOPED_TRACE(sousAutreNom ? "save as" : "save after the parameter editor");
    InitialiserParametresPartie();
    NomFichierPartie = dossier.path().toStdString() + "/nouvelle";
    ChoixNouvellePartie choix;
    choix.nombreEntreprises = 4;
    choix.scenario = DossierScenarios() + scenarios.front().fichier;
    ASSERT_TRUE(CreerNouvellePartie(choix, ServicesCreation{}));
    const int annee = AnneeCourante;

    TFMenuPrinc fenetre;
    fenetre.Controleur().OuvrirPartie();
    fenetre.show();
    ASSERT_TRUE(fenetre.PanelOrdres->isVisible());
    // A parameter changed: the game is to be saved again.
    SurLaFenetreModale<TFParametre>([this](TFParametre& p) {
      if (p.BoutonModifier->isVisible()) {
        dialogues.Repondre({Reponse::Oui});  // the warning before the values may change
        p.BoutonModifier->click();
      }
      auto* champ = qobject_cast<QLineEdit*>(p.Controle("EditCapital"));
      champ->end(false);
      QTest::keyClicks(champ, QStringLiteral("0"));
      p.BOK->click();
    });
    fenetre.ButtonParametresClick();
    EXPECT_TRUE(fenetre.PanelSauvegarde->isVisible());
    ASSERT_TRUE(fenetre.BoutonSauvegarde->isEnabled());
    if (sousAutreNom) {
      const QString nom = dossier.path() + QStringLiteral("/copie");
      SurLaFenetreModale<TFSauveDifferentNom>([nom](TFSauveDifferentNom& d) {
        d.Edit->setText(nom);
        d.boutonSauver->click();
      });
      fenetre.MenuSauverSous->trigger();
    } else {
      fenetre.BoutonSauvegarde->click();
    }
    const std::string fichier = NomFichierPartie + ".STN";
    EXPECT_EQ(EnteteFichier(fichier, annee), std::make_pair(annee, 0));
    EXPECT_TRUE(fenetre.PanelOrdres->isVisible());
    EXPECT_FALSE(fenetre.PanelSauvegarde->isVisible());
    EXPECT_FALSE(fenetre.PanelRougeAnneeSuivante->isVisible());
    dialogues.Repondre({Reponse::Oui});
    EXPECT_TRUE(fenetre.QuitterClick());
    EXPECT_EQ(dialogues.demandes.back().texte, Msg("EcranPrincipal_Confirme_Quitter"));

    InitialiserParametresPartie();
    TFMenuPrinc reouverte;
    ASSERT_TRUE(ReprendreDuTitre(reouverte, fichier));
    EXPECT_EQ(AnneeCourante, annee);
    reouverte.show();
    EXPECT_TRUE(reouverte.PanelOrdres->isVisible());
    EXPECT_FALSE(reouverte.BoutonRapports->isEnabled());
    EXPECT_FALSE(reouverte.BoutonAnneeSuivante->isEnabled());

    int calculs = 0;
    const auto calculer = reouverte.Controleur().services.CalculerAnnee;
    reouverte.Controleur().services.CalculerAnnee = [&] {
      ++calculs;
      calculer();
    };
    SurLaFenetreModale<TFFOrdre>([](TFFOrdre& f) { f.BouttonFinClick(); });
    reouverte.ButtonOrdreClick();
    EXPECT_EQ(calculs, 1);
    EXPECT_EQ(AnneeCourante, annee);
    EXPECT_TRUE(reouverte.PanelSauvegarde->isVisible());
    EXPECT_TRUE(reouverte.BoutonRapports->isEnabled());
    reouverte.BoutonSauvegarde->click();
    EXPECT_EQ(EnteteFichier(fichier, annee), std::make_pair(annee, 1));
    reouverte.Controleur().AttendreOrdresAnnee();  // nothing left to ask on the way out
  }
  DefinirRepondeurAlerteSaisie({});
  DefinirDossierProgramme("");
}

// The parameter editor changes the game's length on its last year: lengthened, the next year is
// offered once the save has kept the parameters; shortened to the year on show, it is neither
// offered nor framed. Until the save, quitting names the parameters changed.
TEST_F(CycleFenetre, TheGamesLengthSetInTheParameterEditorDecidesTheNextYear) {
  NombreAnnees = 3;
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(11, a);
    AnneeCourante = a;
    CalculerAnnee();
    OrdresEnregistres[a] = 1;
  }
  OrdresEnregistres[0] = 1;
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  TFMenuPrinc fenetre;
  fenetre.Controleur().OuvrirPartie();
  fenetre.show();
  ASSERT_FALSE(fenetre.BoutonAnneeSuivante->isEnabled());

  const auto changerDuree = [&](const char* annees) {
    SurLaFenetreModale<TFParametre>([annees](TFParametre& p) {
      p.BoutonModifier->click();
      auto* champ = qobject_cast<QLineEdit*>(p.Controle("EditNA"));
      champ->selectAll();
      QTest::keyClicks(champ, QString::fromLatin1(annees));
      p.BOK->click();
    });
    dialogues.Repondre({Reponse::Oui});  // the warning before the values may change
    fenetre.ButtonParametresClick();
  };
  changerDuree("5");
  ASSERT_EQ(NombreAnnees, 5);
  EXPECT_TRUE(fenetre.PanelSauvegarde->isVisible());
  dialogues.Repondre({Reponse::Non});
  fenetre.QuitterClick();
  // The game had no research budget: the editor offers the default one, but only the field the
  // animator changed is applied and named.
  EXPECT_EQ(dialogues.demandes.back().texte,
            TypographieFrancaise("Paramètres modifiés et non enregistrés : ") + "Nombre d'années de jeu\n\n" +
                Msg("EcranPrincipal_QuitterSansSauver"));
  fenetre.BoutonSauvegarde->click();
  EXPECT_TRUE(fenetre.BoutonAnneeSuivante->isEnabled());
  EXPECT_TRUE(fenetre.PanelRougeAnneeSuivante->isVisible());
  EXPECT_FALSE(fenetre.Controleur().TravailNonSauve());

  changerDuree("3");
  ASSERT_EQ(NombreAnnees, 3);
  EXPECT_FALSE(fenetre.BoutonAnneeSuivante->isEnabled());
  EXPECT_FALSE(fenetre.PanelRougeAnneeSuivante->isVisible());
  fenetre.BoutonSauvegarde->click();
  EXPECT_FALSE(fenetre.BoutonAnneeSuivante->isEnabled());
  EXPECT_FALSE(fenetre.PanelRougeAnneeSuivante->isVisible());
  EXPECT_FALSE(fenetre.Controleur().TravailNonSauve());
}

// OK in the parameter editor with nothing changed, locked or unlocked: nothing is left to save,
// quitting asks the plain question, and the saved game is as it was.
TEST_F(CycleFenetre, ParametersOkWithNothingChangedLeavesNothingUnsaved) {
  NombreAnnees = 3;
  for (int a = 1; a <= 2; ++a) {
    test::PoserDecisionsPartieVariee(11, a);
    AnneeCourante = a;
    CalculerAnnee();
    OrdresEnregistres[a] = 1;
  }
  OrdresEnregistres[0] = 1;
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string fichier = NomFichierPartie + ".STN";
  const std::string avant = test::LireOctets(fichier);
  TFMenuPrinc fenetre;
  fenetre.Controleur().OuvrirPartie();
  fenetre.show();
  ASSERT_FALSE(fenetre.Controleur().TravailNonSauve());
  for (const bool deverrouille : {false, true}) {
    SCOPED_TRACE(deverrouille ? "unlocked" : "locked");
    SurLaFenetreModale<TFParametre>([this, deverrouille](TFParametre& p) {
      if (deverrouille) {
        dialogues.Repondre({Reponse::Oui});
        p.BoutonModifier->click();
      }
      p.BOK->click();
    });
    fenetre.ButtonParametresClick();
    EXPECT_FALSE(fenetre.Controleur().TravailNonSauve());
    EXPECT_FALSE(fenetre.PanelSauvegarde->isVisible());
    EXPECT_EQ(OrdresEnregistres[AnneeCourante], 1);
  }
  dialogues.Repondre({Reponse::Non});
  fenetre.QuitterClick();
  EXPECT_EQ(dialogues.demandes.back().texte, Msg("EcranPrincipal_Confirme_Quitter"));
  EXPECT_EQ(test::LireOctets(fichier), avant);
}

// The load command opens a game by the title screen's rule: a year whose orders are not stored
// waits for them, even when year 1's are.
TEST_F(CycleFenetre, TheLoadCommandOpensAYearWithoutStoredOrdersWaitingForThem) {
  test::PoserDecisionsPartieVariee(11, 1);
  CalculerAnnee();
  OrdresEnregistres[0] = OrdresEnregistres[1] = 1;
  AnneeCourante = 2;
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string fichier = NomFichierPartie + ".STN";
  DefinirChoixFichierChargement(
      [fichier](const std::string&) { return std::optional<std::string>(fichier); });
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.show();
  SurLaFenetreModale<TFCharger>([](TFCharger& c) {
    ASSERT_EQ(c.ListeAnnee->count(), 2);
    c.ListeAnnee->setCurrentRow(1);
    c.BoutonOK->click();
  });
  dialogues.Repondre({Reponse::Oui});
  fenetre.ButtonChargerClick();
  DefinirChoixFichierChargement({});
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_TRUE(fenetre.PanelOrdres->isVisible());
  EXPECT_FALSE(fenetre.PanelRougeAnneeSuivante->isVisible());
  EXPECT_FALSE(fenetre.BoutonRapports->isEnabled());
  EXPECT_FALSE(fenetre.BoutonAnneeSuivante->isEnabled());
}

// Resuming a game whose name is typed in the file dialog without its ".STN": the dialog hands the
// name on and the game's file opens, without a box.
TEST_F(CycleFenetre, ResumingTakesAGameNameTypedInTheFileDialogWithoutItsExtension) {
  test::PoserDecisionsPartieVariee(11, 1);
  CalculerAnnee();
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string nom = NomFichierPartie;
  NomFichierPartie = dossier.path().toStdString() + "/autre";
  SurLaFenetreModale<QFileDialog>([nom](QFileDialog& f) {
    f.selectFile(QString::fromStdString(nom));
    static_cast<QDialog&>(f).accept();  // its own accept, as the Open button runs it
  });
  EXPECT_TRUE(ReprendrePartie(nullptr));
  EXPECT_TRUE(dialogues.demandes.empty()) << dialogues.demandes.front().texte;
  EXPECT_EQ(NomFichierPartie, nom);
}

// The file dialog the title screen builds ahead from its idle time serves the next resume from that
// screen, once; a resume asked from another window builds its own, and the one built ahead goes.
TEST_F(CycleFenetre, TheFileDialogBuiltAheadServesOneResumeFromItsOwnWindow) {
  QDialog titre;
  titre.setModal(true);
  titre.show();
  for (QWidget* demandeur : {static_cast<QWidget*>(&titre), static_cast<QWidget*>(nullptr)}) {
    SCOPED_TRACE(demandeur != nullptr ? "from the window it was built for" : "from another window");
    const Tranche preparation = PreparerDialogueCharger(&titre);
    while (preparation()) {
    }
    ASSERT_TRUE(DialogueChargerPrepare());
    const QPointer<QFileDialog> avance = titre.findChild<QFileDialog*>();
    ASSERT_FALSE(avance.isNull());
    EXPECT_FALSE(avance->isVisible()) << "drawn off screen only";
    bool sonDialogue = false;
    SurLaFenetreModale<QFileDialog>([&sonDialogue, avance](QFileDialog& f) {
      sonDialogue = &f == avance.data();
      f.reject();
    });
    EXPECT_FALSE(ReprendrePartie(demandeur));
    EXPECT_EQ(sonDialogue, demandeur == &titre);
    EXPECT_TRUE(avance.isNull()) << "one resume, then gone";
    EXPECT_FALSE(DialogueChargerPrepare());
  }
}

// Save as over a game file whose extension is written in another case, its name typed or picked in
// the file dialog: the question about that file, then the game written into it, and no other file.
TEST_F(CycleFenetre, SaveAsOverAnExistingFileWhateverTheCaseOfItsExtension) {
  test::PoserDecisionsPartieVariee(11, 1);
  for (const bool parcourir : {false, true}) {
    SCOPED_TRACE(parcourir ? "picked in the file dialog" : "typed");
    const QString alpha = dossier.path() + QStringLiteral("/Alpha.Stn");
    {
      QFile ancien(alpha);
      ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
      ancien.write("TN9\nune ancienne partie\n");
    }
    TFMenuPrinc fenetre;
    fenetre.Controleur().AttendreOrdresAnnee();
    fenetre.show();
    SurLaFenetreModale<TFSauveDifferentNom>([alpha, parcourir](TFSauveDifferentNom& d) {
      if (parcourir) {
        SurLaFenetreModale<QFileDialog>([alpha](QFileDialog& f) {
          f.selectFile(alpha);
          static_cast<QDialog&>(f).accept();  // its own accept, as the Save button runs it
        });
        d.boutonParcourir->click();
      } else {
        d.Edit->setText(alpha);
      }
      d.boutonSauver->click();
    });
    dialogues.demandes.clear();
    dialogues.Repondre({Reponse::Oui});
    fenetre.MenuSauverSous->trigger();
    ASSERT_EQ(dialogues.demandes.size(), 2u);
    EXPECT_EQ(dialogues.demandes[0].titre, Msg("SauveNonDifferent_NomPartieExistante_Title"));
    EXPECT_EQ(dialogues.demandes[1].texte, TypographieFrancaise("La partie « Alpha » est enregistrée."));
    EXPECT_EQ(NomFichierPartie, dossier.path().toStdString() + "/Alpha");
    // Beside the game, only the mark that this run has it open.
    const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("Alpha.STN.lock"), QStringLiteral("Alpha.Stn")}));
    QFile ecrit(alpha);
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ecrit.readAll().contains("Tarnelio")) << "the new game, not the old file";
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
