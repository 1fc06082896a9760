// The yearly cycle of the main window without a window: orders, computation, saving, next and
// previous year, with the order form, the engine, the writer and the save-as dialog replaced by
// scripted stand-ins, so that each step's commands, frames and bookkeeping can be checked.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "setup/BoutonsCourbes.h"
#include "setup/NouvellePartie.h"
#include "setup/Parametre.h"
#include "shell/MenuPrinc.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class CycleAnnee : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreAnnees = 4;
    NombreEntreprises = 3;
    AnneeCourante = 1;
    webIdPartie = -1;
    NomFichierPartie = dossier.path().toStdString() + "/partie";
    m.AttendreOrdresAnnee();
    m.services.SaisirOrdres = [this] { return issue; };
    m.services.CalculerAnnee = [this] { calculees.push_back(AnneeCourante); };
    m.services.SauvegarderPartie = [this] {
      ++ecritures;
      return ecritureReussie ? 1 : 0;
    };
    m.services.ChoisirNom = [this](bool avertissement) {
      dialogues.push_back(avertissement);
      if (nomChoisi.empty()) return false;
      NomFichierPartie = nomChoisi;
      return true;
    };
  }

  void TearDown() override {
    GarderFichierPartie("");  // before the folder goes
    GameFixture::TearDown();
  }

  // The expected state: frames (O orders, S save, N next year) and commands.
  static EtatActions Etat(const char* cadres, bool vues, bool sauvegarde, bool suivante, bool precedente) {
    EtatActions e;
    const std::string c = cadres;
    e.cadreOrdres = c.find('O') != std::string::npos;
    e.cadreSauvegarde = c.find('S') != std::string::npos;
    e.cadreAnneeSuivante = c.find('N') != std::string::npos;
    e.visualisations = vues;
    e.sauvegarde = sauvegarde;
    e.anneeSuivante = suivante;
    e.anneePrecedente = precedente;
    e.impressionRapports = e.impressionSynthese = e.impressionOrdres = vues;
    e.impressionFeuillesVierges = true;
    return e;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  QTemporaryDir dossier;
  MenuPrinc m;
  IssueSaisie issue{true, true, false};  // the order form's way out
  bool ecritureReussie = true;
  int ecritures = 0;
  std::string nomChoisi;
  std::vector<int> calculees;
  std::vector<bool> dialogues;
};

TEST_F(CycleAnnee, OrdersComputeSaveNextYearPreviousYearFollowTheActionTable) {
  EXPECT_EQ(m.actions, Etat("O", false, false, false, false));

  m.ButtonOrdreClick();
  EXPECT_EQ(calculees, std::vector<int>{1});
  EXPECT_EQ(m.actions, Etat("S", true, true, true, false));
  EXPECT_TRUE(m.cycle.ordresNonSauves);
  EXPECT_EQ(AnneeSauvegardee[1], 0);

  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_EQ(m.actions, Etat("N", true, true, true, false));
  EXPECT_FALSE(m.cycle.ordresNonSauves);
  EXPECT_EQ(AnneeSauvegardee[1], 1);
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].texte, TypographieFrancaise("La partie « partie » est enregistrée."));

  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ((std::vector<int>{1, 2}), calculees);
  EXPECT_EQ(m.actions, Etat("O", false, false, false, true));
  EXPECT_EQ(AnneeSauvegardee[2], 0);
  EXPECT_EQ(boites.demandes.size(), 1u) << "a saved year is left without a question";

  m.ButtonOrdreClick();
  EXPECT_EQ(m.actions, Etat("S", true, true, true, true));

  // Back from the unsaved year 2: asked, because orders were accepted.
  boites.Repondre({Reponse::Oui});
  ASSERT_TRUE(m.BoutonPrecedentClick());
  EXPECT_EQ(boites.demandes.back().titre, "Année non enregistrée");
  EXPECT_EQ(AnneeCourante, 1);
  EXPECT_EQ((std::vector<int>{1, 2, 2, 1}), calculees);
  EXPECT_EQ(m.actions, Etat("N", true, true, true, false));
  EXPECT_EQ(AnneeSauvegardee[1], 1);
}

TEST_F(CycleAnnee, AnOrderFormClosedWithoutChangeRunsNothing) {
  issue = {};
  const EtatActions avant = m.actions;
  m.ButtonOrdreClick();
  EXPECT_TRUE(calculees.empty());
  EXPECT_EQ(m.actions, avant);
  EXPECT_FALSE(m.cycle.ordresNonSauves);
}

TEST_F(CycleAnnee, EndOfEntryComputesAYearNotSavedWhateverWasRetyped) {
  struct Cas {
    const char* nom;
    IssueSaisie issue;
    int sauvegardee;  // AnneeSauvegardee of the year when the form opens
    bool calculee;
  };
  const Cas cas[] = {
      {"orders kept in memory, nothing retyped", {true, false, false}, 0, true},
      {"orders retyped", {true, true, false}, 0, true},
      {"a saved year looked at", {true, false, false}, 1, false},
      {"closed by its box", {false, false, false}, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    m.AttendreOrdresAnnee();
    AnneeSauvegardee[1] = c.sauvegardee;
    calculees.clear();
    issue = c.issue;
    m.ButtonOrdreClick();
    EXPECT_EQ(calculees.size(), c.calculee ? 1u : 0u);
    EXPECT_EQ(m.actions.visualisations, c.calculee);
    EXPECT_EQ(m.actions.sauvegarde, c.calculee);
    EXPECT_EQ(m.actions.anneeSuivante, c.calculee);
    EXPECT_EQ(m.cycle.ordresNonSauves, c.calculee);
  }
}

TEST_F(CycleAnnee, ARenamedOrRecolouredFirmIsUnsavedWorkUntilTheSave) {
  // A computed, saved year: nothing to lose, until a firm is renamed on the order form.
  OrdresEnregistres[1] = 1;
  m.OuvrirPartie();
  ASSERT_FALSE(m.TravailNonSauve());
  issue = {true, false, true};
  m.ButtonOrdreClick();
  EXPECT_TRUE(calculees.empty()) << "a name is no order";
  EXPECT_TRUE(m.actions.cadreSauvegarde);
  boites.Repondre({Reponse::Non, Reponse::Non, Reponse::Non});
  EXPECT_FALSE(m.ConfirmerQuitter());
  EXPECT_FALSE(m.ConfirmerNouvellePartie());
  EXPECT_FALSE(m.ConfirmerChargement());
  ASSERT_EQ(boites.demandes.size(), 3u);
  EXPECT_EQ(boites.demandes[0].texte,
            Msg("EcranPrincipal_NonSauve_Entreprises") + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));
  EXPECT_EQ(boites.demandes[1].titre, Msg("EcranPrincipal_NouvellePartiePartieNonSauve_Title"));
  EXPECT_EQ(boites.demandes[2].titre, Msg("EcranPrincipal_ChargeNonSauve_Title"));
  EXPECT_EQ(ParametresWebModifies, 0) << "a local game has no site to tell";

  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_FALSE(m.TravailNonSauve());

  // A web game's site hears of the change at the next save.
  ModuleWeb = 1;
  webIdPartie = 7;
  m.EntreprisesPersonnalisees();
  EXPECT_EQ(ParametresWebModifies, 1);
}

TEST_F(CycleAnnee, SavingMarksEveryYearUpToTheCurrentOneStoredAndKeepsLaterOnes) {
  AnneeCourante = 3;
  OrdresEnregistres[4] = 1;
  m.cycle.decisionsAcceptees = true;  // year 3's orders were accepted before
  // From the file menu while the save button is off, too.
  EXPECT_FALSE(m.actions.sauvegarde);
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  for (int a = 0; a <= 3; ++a) EXPECT_EQ(OrdresEnregistres[a], 1) << a;
  EXPECT_EQ(OrdresEnregistres[4], 1);
  EXPECT_EQ(OrdresEnregistres[5], 0);
  EXPECT_TRUE(dialogues.empty()) << "no orders accepted: written at once";
  EXPECT_EQ(ecritures, 1);
}

// A save while the year waits for its orders (the save offered after the parameter editor, or the
// file menu's save as) keeps it waiting: it is written with the years before it as played, and only
// "Fin de saisie" makes it one, computed once.
TEST_F(CycleAnnee, ASaveBeforeTheYearsOrdersKeepsTheYearWaitingForThem) {
  for (const bool sousAutreNom : {false, true}) {
    SCOPED_TRACE(sousAutreNom ? "save as" : "save after the parameter editor");
    std::fill(std::begin(OrdresEnregistres), std::end(OrdresEnregistres), 0);
    OrdresEnregistres[0] = OrdresEnregistres[1] = 1;
    AnneeCourante = 2;
    calculees.clear();
    boites.demandes.clear();
    m.AttendreOrdresAnnee();
    m.ApresParametres(true);
    EXPECT_EQ(m.actions, Etat("OS", false, true, false, true));
    nomChoisi = NomFichierPartie;
    ASSERT_TRUE(sousAutreNom ? m.MenuSauverSousClick() : m.ButtonSauvegardeClick());
    EXPECT_EQ(OrdresEnregistres[1], 1);
    EXPECT_EQ(OrdresEnregistres[2], 0) << "the year waiting for its orders is not written as played";
    EXPECT_EQ(AnneeSauvegardee[2], 0);
    EXPECT_EQ(m.actions, Etat("O", false, false, false, true));
    ASSERT_EQ(boites.demandes.size(), 1u);
    EXPECT_EQ(boites.demandes[0].texte, TypographieFrancaise("La partie « partie » est enregistrée."));
    EXPECT_FALSE(m.TravailNonSauve());

    m.ButtonOrdreClick();  // "Fin de saisie"
    EXPECT_EQ(calculees, std::vector<int>{2});
    ASSERT_TRUE(m.ButtonSauvegardeClick());
    EXPECT_EQ(OrdresEnregistres[2], 1);
    EXPECT_EQ(m.actions, Etat("N", true, true, true, true));
  }
}

TEST_F(CycleAnnee, TheLastYearNeverOffersTheNextYearNorFramesIt) {
  AnneeCourante = NombreAnnees;
  m.AttendreOrdresAnnee();
  m.ButtonOrdreClick();
  EXPECT_EQ(m.actions, Etat("S", true, true, false, true));
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_EQ(m.actions, Etat("", true, true, false, true));
  nomChoisi = NomFichierPartie + "-copie";
  ASSERT_TRUE(m.MenuSauverSousClick());
  EXPECT_EQ(m.actions, Etat("", true, true, false, true));
  // Back to the year before, which offers it, and forward again into the stored last year.
  ASSERT_TRUE(m.BoutonPrecedentClick());
  EXPECT_TRUE(m.actions.anneeSuivante);
  EXPECT_TRUE(m.actions.cadreAnneeSuivante);
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, NombreAnnees);
  EXPECT_FALSE(m.actions.anneeSuivante);
  EXPECT_FALSE(m.actions.cadreAnneeSuivante);
}

TEST_F(CycleAnnee, QuittingNewGameAndLoadNameWhatIsUnsaved) {
  struct Cas {
    bool ordres, entreprises, parametres;
    std::vector<const char*> lignes;
  };
  const Cas cas[] = {
      {false, false, false, {}},
      {true, false, false, {"EcranPrincipal_NonSauve_Ordres"}},
      {false, true, false, {"EcranPrincipal_NonSauve_Entreprises"}},
      {false, false, true, {"EcranPrincipal_NonSauve_Parametres"}},
      {true,
       true,
       true,
       {"EcranPrincipal_NonSauve_Ordres", "EcranPrincipal_NonSauve_Entreprises",
        "EcranPrincipal_NonSauve_Parametres"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.ordres << c.entreprises << c.parametres);
    OrdresEnregistres[1] = 1;
    m.OuvrirPartie();
    if (c.ordres) m.ButtonOrdreClick();
    if (c.entreprises) m.EntreprisesPersonnalisees();
    if (c.parametres) m.ApresParametres(true);
    std::string lignes;
    for (const char* cle : c.lignes) lignes += Msg(cle) + "\n";
    boites.Repondre({Reponse::Non, Reponse::Non});
    EXPECT_FALSE(m.ConfirmerQuitter());
    EXPECT_FALSE(m.ConfirmerNouvellePartie());
    const auto& d = boites.demandes;
    if (c.lignes.empty()) {
      EXPECT_TRUE(m.ConfirmerChargement()) << "a stored year and nothing to lose: no question";
      EXPECT_EQ(d[d.size() - 1].texte, Msg("EcranPrincipal_NouvellePartieConfirmation"));
      EXPECT_EQ(d[d.size() - 2].texte, Msg("EcranPrincipal_Confirme_Quitter"));
      continue;
    }
    boites.Repondre({Reponse::Non});
    EXPECT_FALSE(m.ConfirmerChargement());
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[d.size() - 3].texte, lignes + "\n" + Msg("EcranPrincipal_QuitterSansSauver"));
    EXPECT_EQ(d[d.size() - 3].titre, Msg("EcranPrincipal_QuitterSansSauver_Title"));
    EXPECT_EQ(d[d.size() - 2].texte, lignes + "\n" + Msg("EcranPrincipal_NouvellePartiePartieNonSauve2"));
    EXPECT_EQ(d[d.size() - 1].texte, lignes + "\n" + Msg("EcranPrincipal_ChargerSansSauver"));
  }
}

// After the parameter editor, the line of the parameters names those it reported changed, in the
// session's language; beyond eight names the list is cut. The save forgets them.
TEST_F(CycleAnnee, QuittingNewGameAndLoadNameTheChangedParametersUntilTheSave) {
  using Genre = ChangementParametre::Genre;
  std::vector<ChangementParametre> dix;
  for (int i = 0; i < 10; ++i) dix.push_back({Genre::Parametre, i});
  // The first eight of ten, in the language of the moment.
  const auto huitDeDix = [&] {
    std::string liste;
    for (int i = 0; i < 8; ++i)
      liste += (i == 0 ? "" : ", ") + NomChangement(dix[static_cast<std::size_t>(i)]);
    return liste + ", \u2026";
  };
  struct Cas {
    const char* langue;
    std::vector<const char*> parametres;  // the items the editor changed
    bool courbe;                          // the demand curves changed too
    bool dixNoms;
    std::string ligne;  // the ten names' line: this, then the first eight
  };
  const Cas cas[] = {
      {"00",
       {"CAPITAL_INITIAL", "TAUXDINTERET"},
       true,
       false,
       "Paramètres modifiés et non enregistrés : Capital de départ, Taux d'intérêt de la dette, "
       "Demande théorique du marché par produit"},
      {"01",
       {"CAPITAL_INITIAL", "TAUXDINTERET"},
       true,
       false,
       "Parameters changed and not saved: Starting capital, Interest rate of debt, "
       "Theoretical market demand per product"},
      {"00", {}, false, true, "Paramètres modifiés et non enregistrés : "},
      {"01", {}, false, true, "Parameters changed and not saved: "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    Catalogue().ChangerLangue(c.langue);
    OrdresEnregistres[1] = 1;
    m.OuvrirPartie();
    std::vector<ChangementParametre> noms;
    for (const char* item : c.parametres)
      noms.push_back({Genre::Parametre, static_cast<int>(TrouverParametre(item) - PARAMETRES_JEU.data())});
    if (c.courbe) noms.push_back({Genre::Courbes, static_cast<int>(BoutonCourbe::Demande)});
    if (c.dixNoms) noms = dix;
    const std::string ligne = TypographieFrancaise(c.dixNoms ? c.ligne + huitDeDix() : c.ligne);
    // Named in two closings of the editor, one name again in the second: each is named once.
    m.ApresParametres(true, {noms.begin(), noms.begin() + 1});
    m.ApresParametres(true, noms);
    EXPECT_TRUE(m.actions.cadreSauvegarde);
    boites.demandes.clear();
    boites.Repondre({Reponse::Non, Reponse::Non, Reponse::Non});
    EXPECT_FALSE(m.ConfirmerQuitter());
    EXPECT_FALSE(m.ConfirmerNouvellePartie());
    EXPECT_FALSE(m.ConfirmerChargement());
    const auto& d = boites.demandes;
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].texte, ligne + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));
    EXPECT_EQ(d[1].texte, ligne + "\n\n" + Msg("EcranPrincipal_NouvellePartiePartieNonSauve2"));
    EXPECT_EQ(d[2].texte, ligne + "\n\n" + Msg("EcranPrincipal_ChargerSansSauver"));

    ASSERT_TRUE(m.ButtonSauvegardeClick());
    EXPECT_FALSE(m.TravailNonSauve());
    EXPECT_TRUE(m.cycle.parametresNommes.empty());
    // An apply that names nothing afterwards is told by the general line, not by the old names.
    m.ApresParametres(true);
    EXPECT_EQ(m.TravailNonSauveNomme(), std::vector<std::string>{Msg("EcranPrincipal_NonSauve_Parametres")});
    // The editor closed without an apply changes nothing.
    ASSERT_TRUE(m.ButtonSauvegardeClick());
    m.ApresParametres(false);
    EXPECT_FALSE(m.TravailNonSauve());
  }
  Catalogue().ChangerLangue("00");
}

// Names reported in one language read in the other after the animator changed it before quitting.
TEST_F(CycleAnnee, TheChangedParametersAreNamedInTheLanguageOfTheQuestion) {
  Catalogue().ChangerLangue("00");
  OrdresEnregistres[1] = 1;
  m.OuvrirPartie();
  m.ApresParametres(true, {{ChangementParametre::Genre::Parametre,
                            static_cast<int>(TrouverParametre("TAUXDINTERET") - PARAMETRES_JEU.data())},
                           {ChangementParametre::Genre::Courbes, static_cast<int>(BoutonCourbe::Demande)}});
  Catalogue().ChangerLangue("01");
  EXPECT_EQ(
      m.TravailNonSauveNomme(),
      std::vector<std::string>{
          "Parameters changed and not saved: Interest rate of debt, Theoretical market demand per product"});
  Catalogue().ChangerLangue("00");
}

TEST_F(CycleAnnee, TheLaterYearsDialogAppearsOnlyWhenLaterYearsHoldStoredOrders) {
  struct Cas {
    int annee;
    bool suivanteStockee;
    bool ordresAcceptes;
    bool dialogue;
  };
  for (const Cas& c : {Cas{3, true, true, true}, Cas{3, false, true, false}, Cas{3, true, false, false},
                       Cas{4, true, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.annee << c.suivanteStockee << c.ordresAcceptes);
    dialogues.clear();
    AnneeCourante = c.annee;
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) OrdresEnregistres[a] = 0;
    OrdresEnregistres[c.annee + 1] = c.suivanteStockee ? 1 : 0;
    m.cycle.ordresNonSauves = c.ordresAcceptes;
    nomChoisi = NomFichierPartie;
    ASSERT_TRUE(m.ButtonSauvegardeClick());
    EXPECT_EQ(dialogues, c.dialogue ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(CycleAnnee, CancellingTheLaterYearsDialogWritesAndChangesNothing) {
  AnneeCourante = 2;
  m.ButtonOrdreClick();
  OrdresEnregistres[3] = 1;
  const EtatActions avant = m.actions;
  nomChoisi.clear();
  EXPECT_FALSE(m.ButtonSauvegardeClick());
  EXPECT_EQ(ecritures, 0);
  EXPECT_EQ(OrdresEnregistres[1], 0);
  EXPECT_EQ(AnneeSauvegardee[2], 0);
  EXPECT_TRUE(m.cycle.ordresNonSauves);
  EXPECT_EQ(m.actions, avant);

  // Accepting a name writes under it; the later years stay stored.
  nomChoisi = NomFichierPartie + "-bis";
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_EQ(ecritures, 1);
  EXPECT_EQ(NomFichierPartie, nomChoisi);
  EXPECT_EQ(OrdresEnregistres[3], 1);
  EXPECT_FALSE(m.cycle.ordresNonSauves);
}

TEST_F(CycleAnnee, SaveAsAlwaysAsksAndLeavesTheChangedFlagAndTheSaveFrame) {
  m.ButtonOrdreClick();
  nomChoisi = NomFichierPartie + "-copie";
  ASSERT_TRUE(m.MenuSauverSousClick());
  EXPECT_EQ(dialogues, std::vector<bool>{false});
  EXPECT_TRUE(m.cycle.ordresNonSauves);
  EXPECT_EQ(AnneeSauvegardee[1], 1);
  // The save button was on: the frame moves to the next year.
  EXPECT_EQ(m.actions, Etat("N", true, true, true, false));

  // Save button off (nothing computed yet this year): no frame changes.
  m.AttendreOrdresAnnee();
  ASSERT_TRUE(m.MenuSauverSousClick());
  EXPECT_EQ(m.actions, Etat("O", false, false, false, false));
}

TEST_F(CycleAnnee, AGameWithoutAFileAsksForItsNameOnSave) {
  NomFichierPartie.clear();
  nomChoisi.clear();
  EXPECT_FALSE(m.ButtonSauvegardeClick());
  EXPECT_EQ(ecritures, 0);
  EXPECT_EQ(dialogues, std::vector<bool>{false});
}

TEST_F(CycleAnnee, AFailedWriteRestoresTheBookkeepingAndSaysSo) {
  AnneeCourante = 2;
  OrdresEnregistres[3] = 1;
  m.ButtonOrdreClick();
  const std::string nomAvant = NomFichierPartie;
  nomChoisi = nomAvant + "-nouveau";
  ecritureReussie = false;
  const EtatActions avant = m.actions;
  EXPECT_FALSE(m.ButtonSauvegardeClick());
  EXPECT_EQ(ecritures, 1);
  EXPECT_EQ(NomFichierPartie, nomAvant);
  EXPECT_TRUE(m.cycle.ordresNonSauves);
  EXPECT_EQ(OrdresEnregistres[1], 0);
  EXPECT_EQ(OrdresEnregistres[2], 0);
  EXPECT_EQ(OrdresEnregistres[3], 1);
  EXPECT_EQ(AnneeSauvegardee[2], 0);
  EXPECT_EQ(m.actions, avant);
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].titre, "Enregistrement impossible");
  EXPECT_EQ(boites.demandes[0].icone, Icone::Erreur);
  EXPECT_NE(boites.demandes[0].texte.find(nomAvant + "-nouveau.STN"), std::string::npos);
}

TEST_F(CycleAnnee, NextYearAsksOnAnUnsavedYearAndOnlyYesMovesOn) {
  m.ButtonOrdreClick();
  const EtatActions avant = m.actions;
  for (Reponse r : {Reponse::Non, Reponse::Annuler}) {
    boites.Repondre({r});
    EXPECT_FALSE(m.ButtonSuivanteClick());
    EXPECT_EQ(AnneeCourante, 1);
    EXPECT_EQ(m.actions, avant);
    EXPECT_EQ(boites.demandes.back().titre, "Année non enregistrée");
  }
  boites.Repondre({Reponse::Oui});
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(AnneeSauvegardee[1], 0) << "the year left keeps its unsaved changes";

  // Coming back, the year's saved flag is taken from the stored decisions.
  boites.Repondre({Reponse::Oui});
  ASSERT_TRUE(m.BoutonPrecedentClick());
  EXPECT_EQ(AnneeSauvegardee[1], OrdresEnregistres[1]);
}

// Every question of the main window closed without a choice (Escape or its close box): nothing is
// computed, saved, moved or closed, and each question names the answer that does so: Annuler, or No
// where No already changes nothing.
TEST_F(CycleAnnee, EveryQuestionOfTheMainWindowClosedWithoutAChoiceChangesNothing) {
  struct Question {
    const char* nom;
    bool travailNonSauve;  // orders accepted and not saved before asking
    std::function<bool()> demander;
    int annee = 1;
  };
  const Question questions[] = {
      {"next year, the year not saved", true, [this] { return m.ButtonSuivanteClick(); }},
      {"previous year, the year not saved", true, [this] { return m.BoutonPrecedentClick(); }, 2},
      {"quit, work not saved", true, [this] { return m.ConfirmerQuitter(); }},
      {"quit", false, [this] { return m.ConfirmerQuitter(); }},
      {"new game, work not saved", true, [this] { return m.ConfirmerNouvellePartie(); }},
      {"new game", false, [this] { return m.ConfirmerNouvellePartie(); }},
      {"open another game, work not saved", true, [this] { return m.ConfirmerChargement(); }},
      {"open another game, the year's orders not stored", false, [this] { return m.ConfirmerChargement(); }},
  };
  boites.fermerLesAutres = true;
  for (const Question& q : questions) {
    SCOPED_TRACE(q.nom);
    AnneeCourante = q.annee;
    OrdresEnregistres[q.annee] = 0;
    m.AttendreOrdresAnnee();
    if (q.travailNonSauve) m.ButtonOrdreClick();
    const int annee = AnneeCourante;
    const EtatActions avant = m.actions;
    const std::size_t calculs = calculees.size();
    boites.demandes.clear();
    const CopiePartie partie;
    EXPECT_FALSE(q.demander());
    ASSERT_EQ(boites.demandes.size(), 1u);
    EXPECT_TRUE(boites.demandes[0].fermee);
    // A question whose No would change nothing offers Yes and No alone, No the answer closing it.
    const bool ouiNon = boites.demandes[0].boutons == Boutons::OuiNon;
    EXPECT_EQ(ouiNon, std::string(q.nom).find("year,") == std::string::npos)
        << "only the year's questions have a Cancel";
    EXPECT_EQ(boites.demandes[0].sansEffet, ouiNon ? Reponse::Non : Reponse::Annuler);
    EXPECT_EQ(AnneeCourante, annee);
    EXPECT_EQ(m.actions, avant);
    EXPECT_EQ(calculees.size(), calculs);
    EXPECT_EQ(ecritures, 0);
    EXPECT_TRUE(partie.Identique());
  }
}

TEST_F(CycleAnnee, NextYearIntoAStoredYearKeepsTheFramesAndCommands) {
  OrdresEnregistres[1] = OrdresEnregistres[2] = 1;
  AnneeSauvegardee[1] = 1;
  m.OuvrirPartie();
  const EtatActions avant = m.actions;
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(AnneeSauvegardee[2], 1);
  EtatActions attendu = avant;
  attendu.anneePrecedente = true;
  EXPECT_EQ(m.actions, attendu);
}

TEST_F(CycleAnnee, TheFirstAndLastYearsRefuseToMoveFurther) {
  EXPECT_FALSE(m.BoutonPrecedentClick());
  EXPECT_EQ(boites.demandes.back().titre, "Première année");
  AnneeCourante = NombreAnnees;
  AnneeSauvegardee[NombreAnnees] = 1;
  EXPECT_FALSE(m.ButtonSuivanteClick());
  EXPECT_EQ(boites.demandes.back().titre, "Dernière année");
  EXPECT_EQ(AnneeCourante, NombreAnnees);
  EXPECT_TRUE(calculees.empty());
}

TEST_F(CycleAnnee, PreviousYearFromAnUnsavedYearAsksOnlyWhenOrdersWereAccepted) {
  AnneeCourante = 3;
  AnneeSauvegardee[3] = 0;
  m.cycle.ordresNonSauves = false;
  ASSERT_TRUE(m.BoutonPrecedentClick());
  EXPECT_TRUE(boites.demandes.empty());

  AnneeCourante = 3;
  m.cycle.ordresNonSauves = true;
  boites.Repondre({Reponse::Non});
  EXPECT_FALSE(m.BoutonPrecedentClick());
  EXPECT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(AnneeCourante, 3);
}

TEST_F(CycleAnnee, AWebGameMovesTheServerTurnOnlyIntoANewTurn) {
  ModuleWeb = 1;
  webIdPartie = 12;
  int changements = 0;
  m.services.ChangerTourWeb = [&](int annee) {
    ++changements;
    TourWeb = annee;
    return IssueCommandeWeb::Faite;
  };
  // Accepted orders leave the next year to the save that locks the turn.
  m.ButtonOrdreClick();
  EXPECT_FALSE(m.actions.anneeSuivante);

  AnneeSauvegardee[1] = 1;  // as a save leaves it
  m.cycle.ordresNonSauves = false;
  TourWeb = 1;
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(changements, 1);
  // Into a stored year that the server's turn already covers: nothing is sent.
  OrdresEnregistres[2] = OrdresEnregistres[3] = 1;
  AnneeSauvegardee[2] = 1;
  TourWeb = 3;
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(changements, 1);
  // Back on a year other than the server's turn: no save.
  ASSERT_TRUE(m.BoutonPrecedentClick());
  EXPECT_FALSE(m.actions.sauvegarde);
}

TEST_F(CycleAnnee, AfterTheParameterEditorTheGameIsInvitedToSave) {
  struct Cas {
    bool web;
    bool appliques;
    const char* cadres;
    bool suivante;
  };
  for (const Cas& c : {Cas{false, false, "N", true}, Cas{false, true, "S", true}, Cas{true, true, "S", false},
                       Cas{true, false, "N", true}}) {
    SCOPED_TRACE(::testing::Message() << c.web << c.appliques);
    ModuleWeb = 1;
    webIdPartie = -1;
    OrdresEnregistres[1] = 1;
    m.OuvrirPartie();
    if (c.web) {
      // A web game on its turn, saved, its results sent and its turn locked.
      webIdPartie = 12;
      TourWeb = 1;
      TourWebVerrouille = 1;
      m.cycle = OublierEchanges(m.cycle, TourWeb);
      TourResultatsWeb = 1;
    }
    m.ApresParametres(c.appliques);
    EXPECT_EQ(m.actions, Etat(c.cadres, true, true, c.suivante, false));
    EXPECT_EQ(m.TravailNonSauve(), c.appliques);
  }
}

// The number of years changed by the parameter editor: a game lengthened on its last year offers the
// next year once saved; one shortened to its current year offers it no more.
TEST_F(CycleAnnee, TheNextYearFollowsTheNumberOfYearsTheParametersGive) {
  AnneeCourante = NombreAnnees;
  OrdresEnregistres[1] = OrdresEnregistres[NombreAnnees] = 1;
  m.OuvrirPartie();
  ASSERT_FALSE(m.actions.anneeSuivante);
  NombreAnnees = 6;
  m.ApresParametres(true);
  EXPECT_EQ(m.actions, Etat("S", true, true, true, true));
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_EQ(m.actions, Etat("N", true, true, true, true));

  // Shortened to the year on show.
  AnneeCourante = 3;
  ASSERT_TRUE(m.BoutonPrecedentClick());
  ASSERT_EQ(AnneeCourante, 2);
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_TRUE(m.actions.cadreAnneeSuivante);
  NombreAnnees = 3;
  m.ApresParametres(true);
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  EXPECT_EQ(m.actions, Etat("", true, true, false, true));
}

// The real writer on a folder it may not write into, and on a name a folder holds: the earlier
// file stays byte for byte.
TEST_F(CycleAnnee, AFailedRealWriteLeavesThePreviousFileIntact) {
  m.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  ASSERT_TRUE(m.ButtonSauvegardeClick());
  const std::string fichier = NomFichierPartie + ".STN";
  const auto lire = [&] {
    std::ifstream f(fichier, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  };
  const std::string avant = lire();
  ASSERT_FALSE(avant.empty());

  QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner);
  AnneeCourante = 2;
  m.ButtonOrdreClick();
  const bool protege = !std::ofstream(dossier.path().toStdString() + "/essai").is_open();
  if (protege) {
    EXPECT_FALSE(m.ButtonSauvegardeClick());
    EXPECT_EQ(OrdresEnregistres[2], 0);
    EXPECT_EQ(lire(), avant);
    EXPECT_EQ(boites.demandes.back().titre, "Enregistrement impossible");
  }
  QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // Whoever may write anywhere still cannot replace a folder by a file.
  const std::string nomAvant = NomFichierPartie;
  NomFichierPartie = nomAvant + "-dossier";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(NomFichierPartie + ".STN")));
  EXPECT_FALSE(m.ButtonSauvegardeClick());
  EXPECT_EQ(NomFichierPartie, nomAvant + "-dossier");
  EXPECT_EQ(OrdresEnregistres[2], 0);
  EXPECT_EQ(AnneeSauvegardee[2], 0);
  EXPECT_TRUE(m.cycle.ordresNonSauves);
  EXPECT_EQ(lire(), avant);
}

// A class starting from a scenario the program ships: the teams have seen the reports of the year
// played for them and decide the next one.
class ScenarioLivre : public test::GameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    GarderFichierPartie("");  // before the folder goes
    GameFixture::TearDown();
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  QTemporaryDir dossier;
};

TEST_P(ScenarioLivre, OpensWaitingForTheOrdersOfItsYearAndFollowingTheFramesPlaysEveryYear) {
  NomFichierPartie = dossier.path().toStdString() + "/classe";
  ChoixNouvellePartie choix;
  choix.nombreEntreprises = 4;
  choix.scenario = std::string(TN_SOURCE_DIR) + "/data/install/scenario/" + GetParam();
  ServicesCreation creation;
  creation.dialogues = &boites;
  ASSERT_TRUE(CreerNouvellePartie(choix, creation));
  const int premiere = AnneeCourante;
  ASSERT_GT(premiere, 1) << "the scenario comes with a year played";
  ASSERT_EQ(OrdresEnregistres[premiere], 0);

  MenuPrinc m;
  std::vector<int> saisies, calculees;
  // Each year's orders are accepted by "Fin de saisie" as they stand.
  m.services.SaisirOrdres = [&] {
    saisies.push_back(AnneeCourante);
    return IssueSaisie{true, false, false};
  };
  m.services.CalculerAnnee = [&] {
    calculees.push_back(AnneeCourante);
    CalculerAnnee();
  };
  m.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  m.OuvrirPartie();
  EXPECT_TRUE(m.actions.cadreOrdres);
  EXPECT_FALSE(m.actions.cadreAnneeSuivante);
  EXPECT_FALSE(m.actions.visualisations);
  EXPECT_FALSE(m.actions.sauvegarde);
  EXPECT_FALSE(m.actions.anneeSuivante);
  EXPECT_EQ(AnneeSauvegardee[premiere], 0);
  EXPECT_EQ(AnneeSauvegardee[premiere - 1], 1);

  // The state the year shows when the animator goes back a year and comes to it again.
  const EtatActions ouverture = m.actions;
  ASSERT_TRUE(m.BoutonPrecedentClick());
  ASSERT_TRUE(m.ButtonSuivanteClick());
  EXPECT_EQ(m.actions, ouverture);
  EXPECT_TRUE(boites.demandes.empty());

  m.ButtonOrdreClick();
  EXPECT_EQ(calculees.back(), premiere) << "the first end of entry computes the year";
  EXPECT_TRUE(m.actions.cadreSauvegarde);
  for (int pas = 0; pas < 4 * NB_ANNEES_SLOTS; ++pas) {
    if (m.actions.cadreOrdres)
      m.ButtonOrdreClick();
    else if (m.actions.cadreSauvegarde)
      ASSERT_TRUE(m.ButtonSauvegardeClick());
    else if (m.actions.cadreAnneeSuivante && AnneeCourante < NombreAnnees)
      ASSERT_TRUE(m.ButtonSuivanteClick());
    else
      break;
  }
  std::vector<int> attendues;
  for (int a = premiere; a <= NombreAnnees; ++a) attendues.push_back(a);
  EXPECT_EQ(saisies, attendues) << "every year's orders are entered once, none skipped";
  EXPECT_EQ(OrdresEnregistres[NombreAnnees], 1);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioLivre,
                         ::testing::Values("Tarnelio#Premiers_pas.STNScenario",
                                           "Tarnelio#First_steps.STNScenario"));

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
