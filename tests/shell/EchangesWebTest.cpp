// The web exchanges of the main road on the real HTTP client against the in-process test service,
// which keeps a small web game: the conversion of a local game, the save and its three outcomes,
// the next year, the opening on the server's turn, the creation of a new web game and the
// resynchronisation of every year.

#include "shell/EchangesWeb.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "services/EchecEcriture.h"
#include "services/TexteCompose.h"
#include "shell/MenuPrinc.h"
#include "tests/shell/PartieWebDeTest.h"
#include "tests/support/LireOctets.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class EchangesWebTest : public test::PartieWebDeTest {};

TEST_F(EchangesWebTest, ConversionCreatesTheGameThenSendsItAndWritesItsIdentifier) {
  EXPECT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(webIdPartie, 12);
  // The game stands on its year 2, computed: the server's turn, closed to the teams; turn 1, which
  // the service opened, is locked before it leaves it.
  EXPECT_EQ(TourWeb, 2);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(PagesAvecRequete(),
            (std::vector<std::string>{
                "app-create-update-partie-action.php5?", "app-update-ordres.php5?idPartie=12",
                "app-create-update-partie-action.php5?", "app-update-resultats.php5?idPartie=12&tour=-1",
                "app-update-date-synchro-partie.php5?idPartie=12",
                "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=1",
                "app-change-tour.php5?idPartie=12&tour=2&lock=true",
                "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=2"}));
  EXPECT_EQ(serveur.partieWeb.ordresRecus, 2);     // the last year sent
  EXPECT_EQ(serveur.partieWeb.resultatsRecus, 3);  // the game's last year less one, whatever went
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(EchangesWebTest, ConversionRefusedAtTheLogInKeepsTheGameLocalAndWritesNothing) {
  serveur.partieWeb.refuserConnexion = true;
  EXPECT_FALSE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(Pages(), std::vector<std::string>{});
  EXPECT_EQ(serveur.partieWeb.creations, 0);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte.rfind(Composer(Msg("WebModule_ConnexionRefusee"), {"Identifiants refusés"}), 0),
            0u)
      << Boites()[0].texte;
  EXPECT_TRUE(Boites()[0].texte.ends_with("\n\n" + Msg("EchecAuthentification"))) << Boites()[0].texte;
  EXPECT_EQ(WebIdFichier(), -2) << "no file written";
}

// The conversion from the main window, over a game whose file holds years 1 and 2, reopened on year
// 1 with a number typed and accepted there, not saved: the file is written only once the game is on
// the site, and then as a save writes it, after the save's warning about the later years.
class ConversionMenuTest : public EchangesWebTest {
 protected:
  void SetUp() override {
    EchangesWebTest::SetUp();
    menu.services.ConvertirEnPartieWeb = [this](const std::function<int()>& ecrire) {
      return ConvertirEnPartieWeb(*module, &fenetre, ecrire);
    };
    menu.services.ChoisirNom = [this](bool avertissement) {
      avertissements.push_back(avertissement);
      return nomAccepte;
    };
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    octets = test::LireOctets(Fichier());
    menu.OuvrirPartie();
    ASSERT_TRUE(menu.BoutonPrecedentClick());
    QPA[0][1] = 125;
    menu.OrdresSaisis();
    ASSERT_TRUE(menu.TravailNonSauve());
  }
  std::filesystem::path Fichier() const { return CheminUtf8(NomFichierPartie + ".STN"); }
  // What the declined or refused conversion must leave: the file's bytes, the game local, its work
  // still to save, its stored years as they were.
  void RienEcrit() {
    EXPECT_EQ(test::LireOctets(Fichier()), octets);
    EXPECT_EQ(webIdPartie, -1);
    EXPECT_TRUE(menu.TravailNonSauve());
    EXPECT_EQ(OrdresEnregistres[3], 0);
    EXPECT_EQ(QPA[0][1], 125.0f) << "the number typed stays in memory, for a save";
  }

  std::vector<bool> avertissements;
  bool nomAccepte = true;
  std::string octets;
};

TEST_F(ConversionMenuTest, DeclinedAtTheLogInBoxWritesNothing) {
  // Annuler, Escape and the close box of the log-in box all answer it without OK.
  module->connecte = false;
  DialogueIdentifiants(false);
  EXPECT_FALSE(menu.ConvertirEnPartieWeb());
  RienEcrit();
  EXPECT_EQ(serveur.partieWeb.creations, 0);
  EXPECT_EQ(dialoguesIdentifiants, 1);
}

TEST_F(ConversionMenuTest, RefusedByTheServiceWritesNothing) {
  struct Cas {
    const char* nom;
    std::function<void()> service;
  };
  const Cas cas[] = {
      {"log-in refused", [this] { serveur.partieWeb.refuserConnexion = true; }},
      {"creation refused",
       [this] {
         serveur.Repondre("app-create-update-partie-action.php5", test::Corps("<KO>Trop de parties</KO>"));
       }},
      {"a page in place of the number",
       [this] {
         serveur.Repondre("app-create-update-partie-action.php5",
                          test::Corps("<html><body>Maintenance</body></html>"));
       }},
      {"a server error",
       [this] {
         serveur.Repondre("app-create-update-partie-action.php5", test::Statut(500, "Internal Server Error"));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    serveur.partieWeb.refuserConnexion = false;
    module->connecte = false;
    c.service();
    EXPECT_FALSE(menu.ConvertirEnPartieWeb());
    RienEcrit();
  }
}

TEST_F(ConversionMenuTest, TheSavesWarningDeclinedSendsNothing) {
  nomAccepte = false;
  EXPECT_FALSE(menu.ConvertirEnPartieWeb());
  EXPECT_EQ(avertissements, std::vector<bool>{true}) << "the later years' warning, as a save gives it";
  RienEcrit();
  EXPECT_EQ(Pages(), std::vector<std::string>{});
}

TEST_F(ConversionMenuTest, CarriedOutTheGameIsWrittenAsASaveWritesIt) {
  EXPECT_TRUE(menu.ConvertirEnPartieWeb());
  EXPECT_EQ(avertissements, std::vector<bool>{true});
  EXPECT_EQ(webIdPartie, 12);
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_NE(test::LireOctets(Fichier()), octets);
  const std::vector<std::string> nonSauve = menu.TravailNonSauveNomme();
  EXPECT_EQ(std::find(nonSauve.begin(), nonSauve.end(), Msg("EcranPrincipal_NonSauve_Ordres")),
            nonSauve.end())
      << "the orders accepted are in the file";
  // The file holds the number typed: read back, the game has it.
  QPA[0][1] = 0;
  ASSERT_EQ(Persistence::Instance().ChargerPartie(NomFichierPartie + ".STN"), 1);
  EXPECT_EQ(QPA[0][1], 125.0f);
}

// A log-in that cannot reach the service after its retries stops the conversion and the creation
// of a new web game with the one message of the failed connection, as a refused log-in stops them:
// nothing is created on the service and the password is not asked again.
TEST_F(EchangesWebTest, ALogInThatCannotConnectCreatesNothingOnTheService) {
  serveur.Repondre("app-connexion.php5", test::Mode(test::ReponseWeb::Mode::Fermer));
  for (const bool conversion : {true, false}) {
    SCOPED_TRACE(conversion ? "conversion" : "new web game");
    Boites().clear();
    pauses.clear();
    module->connecte = true;
    EXPECT_FALSE(conversion ? ConvertirEnPartieWeb(*module, &fenetre, Ecrire())
                            : CreerPartieWeb(*module, &fenetre, Ecrire()));
    EXPECT_EQ(webIdPartie, -1);
    EXPECT_EQ(serveur.partieWeb.creations, 0);
    EXPECT_EQ(Pages(), std::vector<std::string>{});
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte.rfind(Msg("WebModuleEchecAcces"), 0), 0u) << Boites()[0].texte;
    EXPECT_EQ(pauses.size(), 3u);
    EXPECT_EQ(dialoguesIdentifiants, 0);
  }
}

// The game stands on the site: the message says so, with its number and its file, for the
// animator to save it and keep the link.
TEST_F(EchangesWebTest, ConversionWhoseFileCannotBeWrittenSaysSoAndKeepsTheNewIdentifier) {
  EXPECT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, [] { return 0; }));
  EXPECT_EQ(webIdPartie, 12);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].titre, Msg("PartieWeb_SansFichier_Title"));
  EXPECT_EQ(Boites()[0].texte, Composer(Msg("PartieWeb_SansFichier"),
                                        {"12", TexteChemin(CibleSauvegarde(NomFichierPartie)),
                                         TexteCauseEcriture(Persistence::Instance().echecSauvegarde)}));
  EXPECT_FALSE(LignesErreur().empty());
}

TEST_F(EchangesWebTest, SaveWhenTheSitesOrdersDifferPointsAtTheOrdersAndLocksNothing) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  Feuille(2, 4).ordres[0].second = "999";  // firm 4's QPA on the site
  menu.OrdresSaisis();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_NouveauxOrdresSurSite") + "\n" +
                                   Composer(Msg("WebOrdre_EquipesOrdresDifferents"), {"4"}));
  EXPECT_EQ(Boites()[0].titre, Composer(Msg("EcranPrincipal_Sauvegardee"), {"partie"}));
  EXPECT_TRUE(menu.actions.cadreOrdres);
  EXPECT_FALSE(menu.actions.cadreSauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
  EXPECT_EQ(serveur.partieWeb.synchronisations, 1);
}

TEST_F(EchangesWebTest, SaveWithAMissingSheetAsksWhetherToWaitForIt) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  std::erase_if(serveur.feuillesEquipes,
                [](const test::FeuilleEquipeWeb& f) { return f.annee == 2 && f.equipe == 6; });

  // Yes: the turn stays open to the missing team.
  dialogues.Repondre({Reponse::Oui});
  menu.OrdresSaisis();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_SaisieEntreprisesIncomplete"));
  EXPECT_EQ(Boites()[0].titre, Composer(Msg("EcranPrincipal_Sauvegardee"), {"partie"}) + " - " +
                                   Msg("EcranPrincipal_ConfirmationFinTour"));
  EXPECT_EQ(Boites()[0].boutons, Boutons::OuiNon);
  EXPECT_EQ(Boites()[0].parDefaut, Reponse::Oui);
  EXPECT_TRUE(menu.actions.cadreOrdres);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(serveur.partieWeb.verrou);

  // Closed without a choice (Escape, its close box): the turn stays open, as Yes leaves it.
  Boites().clear();
  dialogues.Fermer();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_TRUE(Boites()[0].fermee);
  EXPECT_EQ(Boites()[0].sansEffet, Reponse::Oui);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_FALSE(menu.actions.anneeSuivante);

  // No: the turn closes and the next year opens.
  Boites().clear();
  dialogues.Repondre({Reponse::Non});
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_TRUE(menu.actions.anneeSuivante);
  EXPECT_TRUE(menu.actions.cadreAnneeSuivante);
  EXPECT_FALSE(menu.actions.cadreOrdres);
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[1].texte, Msg("EcranPrincipal_OrdresValides"));
}

TEST_F(EchangesWebTest, SaveWithEverySheetEqualLocksTheTurnAndOpensTheNextYear) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  ParametresWebModifies = 1;
  menu.OrdresSaisis();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
  EXPECT_EQ(Boites()[0].titre, Composer(Msg("EcranPrincipal_Sauvegardee"), {"partie"}) + " - " +
                                   Msg("EcranPrincipal_AccesProchainTour"));
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_TRUE(menu.actions.anneeSuivante);
  EXPECT_EQ(ParametresWebModifies, 0);
  EXPECT_EQ(serveur.partieWeb.miseAJour, 1);
}

TEST_F(EchangesWebTest, SaveWhoseComparisonGetsNoReadableReplyKeepsTheTurnOpenAndOffersTheSaveAgain) {
  DevenirPartieWeb(2);
  serveur.Repondre("app-info-partie.php5", test::Corps("<partie><nbAnnees>4"));
  menu.OrdresSaisis();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EtapeWeb_Ordres"));
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_TRUE(menu.actions.cadreSauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_EQ(OrdresEnregistres[2], 1);  // the game itself is saved
}

TEST_F(EchangesWebTest, NextYearIntoAnUnstoredYearLocksTheOldTurnAndOpensTheNewOne) {
  DevenirPartieWeb(2);
  AnneeSauvegardee[2] = 1;
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_EQ(PagesAvecRequete(),
            (std::vector<std::string>{
                "app-info-tour.php5?idPartie=12", "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=2",
                "app-change-tour.php5?idPartie=12&tour=3&lock=false", "app-info-tour.php5?idPartie=12"}));
}

TEST_F(EchangesWebTest, NextYearRefusedByTheServiceStaysOnTheYearAndShowsTheServicesTurn) {
  DevenirPartieWeb(2);
  AnneeSauvegardee[2] = 1;
  serveur.Repondre("app-change-tour.php5", test::Corps("<KO>Tour ferme</KO>"));
  EXPECT_FALSE(menu.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(TourWeb, 2);
  EXPECT_EQ(TourWebVerrouille, 1);  // the lock of turn 2 was taken
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_ChangementTourEchec"));
}

TEST_F(EchangesWebTest, OpeningMovesToTheServersTurnAndComparesItsOrders) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  AnneeCourante = 1;
  std::vector<int> etapes;
  const OuvertureWeb ouverture = OuvrirPartieWeb(*module, &fenetre, [&](int p) { etapes.push_back(p); });
  EXPECT_TRUE(ouverture.tourLu);
  EXPECT_TRUE(ouverture.decisionsStockees);
  EXPECT_TRUE(ouverture.site.lue);
  EXPECT_FALSE(ouverture.site.ordresModifies);
  EXPECT_FALSE(ouverture.site.saisieIncomplete);
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(etapes, (std::vector<int>{20, 40, 60, 100}));
  EXPECT_FALSE(module->attenteDansDialogue);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(EchangesWebTest, OpeningOnATurnOutsideTheGameKeepsTheYearAndSaysSo) {
  DevenirPartieWeb(2);
  AnneeCourante = 1;
  serveur.partieWeb.tour = 7;  // the game has 4 years
  const OuvertureWeb ouverture = OuvrirPartieWeb(*module, &fenetre);
  EXPECT_FALSE(ouverture.tourLu);
  EXPECT_EQ(AnneeCourante, 1);
  EXPECT_EQ(TourWeb, -1);  // no turn: nothing may name one
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back().texte, Msg("EcranPrincipal_ImportPartieWebEchec"));
  EXPECT_EQ(Boites().back().titre, Msg("EcranPrincipal_ImportPartieWebEchec_Titre"));
}

TEST_F(EchangesWebTest, OpeningWhoseLogInIsCancelledKeepsTheYear) {
  DevenirPartieWeb(2);
  AnneeCourante = 1;
  module->connecte = false;
  DialogueIdentifiants(false);
  EXPECT_FALSE(OuvrirPartieWeb(*module, &fenetre).tourLu);
  EXPECT_EQ(AnneeCourante, 1);
  EXPECT_EQ(Pages(), std::vector<std::string>{});
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_ImportPartieWebEchec"));
}

TEST_F(EchangesWebTest, ResynchronisationImportsEveryYearRecomputesThemThenSendsTheResults) {
  DevenirPartieWeb(2);
  for (int a = 3; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    OrdresEnregistres[a] = 1;
  }
  PartieJoueeSurSite(4);
  for (test::FeuilleEquipeWeb& f : serveur.feuillesEquipes)
    f.ordres[0].second = std::to_string(100 + f.annee);

  std::vector<std::pair<int, int>> progression;
  std::vector<std::string> suite;
  serveur.surRequete = [&](const test::RequeteRecue& r) {
    if (r.page == "app-update-resultats.php5") suite.push_back("resultats");
  };
  const bool fait = ResynchroniserAnnees(
      menu, *module, &fenetre,
      [&](int position, int maximum) { progression.emplace_back(position, maximum); },
      [&] {
        suite.push_back("annee " + std::to_string(AnneeCourante) + " QPA " +
                        std::to_string(static_cast<int>(QPA[0][AnneeCourante])));
        CalculerAnnee();
      });
  ASSERT_TRUE(fait);
  EXPECT_EQ(progression, (std::vector<std::pair<int, int>>{{1, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {4, 5}}));
  EXPECT_EQ(suite, (std::vector<std::string>{"annee 1 QPA 101", "annee 2 QPA 102", "annee 3 QPA 103",
                                             "annee 4 QPA 104", "resultats"}));
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_TRUE(menu.cycle.ordresNonSauves);
  EXPECT_EQ(AnneeSauvegardee[2], 0);
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
}

// A loan is capped by the borrowing capacity at the end of the year before: each year is imported
// once the year before it was computed again from the site's orders, never against the capacity
// the game held before the resynchronisation.
TEST_F(EchangesWebTest, ResynchronisationCapsEachYearsLoanByTheYearBeforeAsRecomputed) {
  DevenirPartieWeb(2);
  for (int a = 3; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    OrdresEnregistres[a] = 1;
  }
  PartieJoueeSurSite(4);
  for (test::FeuilleEquipeWeb& f : serveur.feuillesEquipes) {
    for (auto& [nom, valeur] : f.ordres) {
      // Other production on the site changes every year's results, and so the capacities.
      if (nom == "QPA") valeur = std::to_string(150 + 40 * f.equipe + 25 * f.annee);
      if (nom == "EmpruntAnnuel") valeur = "1000000";
    }
  }
  ASSERT_TRUE(ResynchroniserAnnees(menu, *module, &fenetre, {}, [] { CalculerAnnee(); }));
  for (int a = 1; a <= 4; ++a) {
    for (int e = 0; e < NombreEntreprises; ++e) {
      SCOPED_TRACE(::testing::Message() << "year " << a << " firm " << e + 1);
      EXPECT_EQ(EmpruntAnnuel[e][a], PlafonnerFinancement(EmpruntAnnuel, e, a, 1000000.0f).valeur);
    }
  }
}

TEST_F(EchangesWebTest, ANewWebGameWithHistoryIsCreatedSentAndOpenedOnTheTurnAfterIt) {
  NouvellePartieAvecHistorique = 1;
  std::vector<int> etapes;
  EXPECT_TRUE(CreerPartieWeb(*module, &fenetre, Ecrire(), [&](int p) { etapes.push_back(p); }));
  EXPECT_EQ(webIdPartie, 12);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_EQ(
      PagesAvecRequete(),
      (std::vector<std::string>{"app-create-update-partie-action.php5?", "app-update-ordres.php5?idPartie=12",
                                "app-update-resultats.php5?idPartie=12&tour=-1",
                                "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=1",
                                "app-change-tour.php5?idPartie=12&tour=3&lock=false"}));
  EXPECT_EQ(etapes, (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(WebIdFichier(), 12);
}

TEST_F(EchangesWebTest, ANewWebGameTheServiceRefusesStaysLocal) {
  serveur.partieWeb.refuserConnexion = true;
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  EXPECT_FALSE(CreerPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(WebIdFichier(), -1);
  EXPECT_EQ(serveur.partieWeb.creations, 0);
}

TEST_F(EchangesWebTest, AnOpenedWebGameWhoseSiteOrdersDifferWaitsForThem) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  Feuille(2, 1).ordres[3].second = "12.5";  // firm 1's price of A on the site
  AnneeCourante = 1;
  menu.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 2);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_NouveauxOrdresSurSite") + "\n" +
                                   Composer(Msg("WebOrdre_EquipesOrdresDifferents"), {"1"}));
  EXPECT_EQ(Boites()[0].titre, Msg("EcranPrincipal_OrdreRecuperesWeb"));
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_TRUE(menu.actions.cadreOrdres);
  EXPECT_TRUE(menu.actions.sauvegarde);
  EXPECT_TRUE(menu.actions.visualisations);
}

TEST_F(EchangesWebTest, AnOpenedWebGameWhoseTurnHoldsNoOrdersWaitsForThem) {
  DevenirPartieWeb(3);
  AnneeCourante = 1;
  menu.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(menu.actions.sauvegarde);
  EXPECT_FALSE(menu.actions.visualisations);
  EXPECT_TRUE(menu.actions.cadreOrdres);
  EXPECT_FALSE(menu.actions.cadreAnneeSuivante);
}

TEST_F(EchangesWebTest, AGameLoadedOnAnEarlierYearOpensOnTheServersTurnAndSavesOnlyThere) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  AnneeCourante = 1;  // the year chosen in the load dialog
  menu.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(TourWeb, 2);
  EXPECT_TRUE(menu.actions.sauvegarde);
  EXPECT_TRUE(menu.actions.visualisations);
  // Shown on the year before the server's turn: no save button there.
  ASSERT_TRUE(menu.BoutonPrecedentClick());
  EXPECT_FALSE(menu.actions.sauvegarde);
  EXPECT_TRUE(menu.actions.anneeSuivante);

  // On the server's turn, with a sheet the site holds differently: saved, but not passed.
  Feuille(2, 2).ordres[1].second = "1";
  AnneeCourante = 1;
  menu.OuvrirPartie();
  EXPECT_TRUE(menu.actions.sauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
