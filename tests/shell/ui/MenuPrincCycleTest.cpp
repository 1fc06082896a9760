// The main window through a whole lesson, offscreen: orders entered by a scripted order form,
// computed, saved and passed to the next year, the file reloading to the game played; and the
// launcher that brings the window back when a view fails.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/ParametrageJoueur.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

class CycleFenetre : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    test::PoserParametresPartieVariee();
    AnneeCourante = 1;
    NomFichierPartie = dossier.path().toStdString() + "/lecon";
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  QTemporaryDir dossier;
};

TEST_F(CycleFenetre, TwoYearsEnteredComputedAndSavedReloadToTheSameTables) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().EtatSaisieOrdres();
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
    EXPECT_EQ(dialogues.demandes.back().texte, "La partie « lecon » est enregistrée.");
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
  DefinirChoixFichierChargement(
      [fichier](const std::string&) { return std::optional<std::string>(fichier); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
  TFMenuPrinc reouverte;
  const bool ouverte = reouverte.initialise();
  DefinirChoixFichierChargement({});
  DefinirAnimateurTitre({});
  ASSERT_TRUE(ouverte);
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

TEST_F(CycleFenetre, ANewGameGoesBackToTheTitleScreenAndClosingItEndsTheProgram) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().EtatSaisieOrdres();
  fenetre.show();
  bool fenetreCachee = false;
  bool titreResteApresAnnulation = false;
  DefinirDemandeFichierNouvellePartie([](const std::string&, const std::string&) { return std::nullopt; });
  DefinirAnimateurTitre([&](TFTitre& titre) {
    fenetreCachee = !fenetre.isVisible();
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
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(NombreEntreprises, 0);
}

TEST_F(CycleFenetre, ANewGameAnsweredNoChangesNothing) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().EtatSaisieOrdres();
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
  fenetre.Controleur().EtatSaisieOrdres();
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
  EXPECT_EQ(dialogues.demandes.back().texte, Msg("EcranPrincipal_QuitterSansSauverConfirmation"));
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
  EXPECT_EQ(dialogues.demandes.back().texte, Msg("EcranPrincipal_QuitterSansSauverConfirmation"));
  DefinirRepondeurAlerteSaisie({});
}

}  // namespace
}  // namespace tn
