// The yearly cycle of a web game as a table: a state the game was opened in, a command of the main
// window's controller, a step of the service that fails or not, then the year shown, the years the
// file holds as decided, the requests the service received, the boxes shown and what the window
// offers next; a failed step is then mended and the same command tried again. Everything goes
// through the real HTTP client to the in-process test service.

#include <filesystem>
#include <ostream>
#include <utility>

#include "model/Engine.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Where the game stands when the command is given; the game is written and opened as the title
// screen opens it.
enum class Depart {
  TourVerrouille,     // turn 2 decided, saved, its results sent and the turn locked
  TourOuvertDecide,   // turn 2 decided in the file, but the server leaves it open to the teams
  TourEnSaisie,       // turn 2 open, its orders just accepted and not saved yet
  TourSuivantOuvert,  // years 1 and 2 decided, the server on turn 3 waiting for the teams
  Annee3Decidee,      // as TourVerrouille, with year 3 already decided in the file
};

enum class Commande { AnneeSuivante, Enregistrer, PrecedentePuisSuivante };

struct CasCycleWeb {
  const char* nom;
  Depart depart;
  Commande commande;
  const char* panne;                  // the page the service answers with an HTTP 500; empty: none
  int annee;                          // the year shown afterwards
  const char* marques;                // years 1 to 4 decided in the file
  std::vector<std::string> requetes;  // after the log-ins, with their queries
  std::vector<const char*> boites;    // the texts' keys
  const char* cadres;                 // O orders, S save, N next year
  bool suivante;                      // the next year offered
  int tourServeur;
  bool verrouServeur;
  // The failed step mended, the same command again: the year shown and the next year offered.
  int anneeReprise = 0;
  bool suivanteReprise = false;
};

// A failing case prints its name and where it starts, not the bytes of the structure.
void PrintTo(const CasCycleWeb& c, std::ostream* os) {
  static const char* const departs[] = {"TourVerrouille", "TourOuvertDecide", "TourEnSaisie",
                                        "TourSuivantOuvert", "Annee3Decidee"};
  static const char* const commandes[] = {"AnneeSuivante", "Enregistrer", "PrecedentePuisSuivante"};
  *os << c.nom << " (" << departs[static_cast<int>(c.depart)] << ", "
      << commandes[static_cast<int>(c.commande)] << ", failing page: " << (*c.panne ? c.panne : "none")
      << ")";
}

class MenuPrincCycleWebTest : public test::PartieWebDeTest,
                              public ::testing::WithParamInterface<CasCycleWeb> {
 protected:
  void Preparer(Depart depart) {
    switch (depart) {
      case Depart::TourVerrouille:
        DevenirPartieWeb(2);
        serveur.partieWeb.verrou = true;
        TourResultatsWeb = 2;  // as the save that sent them recorded it in the file
        break;
      case Depart::TourOuvertDecide:
      case Depart::TourEnSaisie:
        DevenirPartieWeb(2);
        break;
      case Depart::TourSuivantOuvert:
        DevenirPartieWeb(3);
        break;
      case Depart::Annee3Decidee:
        DevenirPartieWeb(2);
        serveur.partieWeb.verrou = true;
        TourResultatsWeb = 2;
        test::PoserDecisionsPartieVariee(7, 3);
        CommeLaFeuilleLesGarde(3);
        AnneeCourante = 3;
        CalculerAnnee();
        OrdresEnregistres[3] = 1;
        AnneeCourante = 2;
        break;
    }
    PartieJoueeSurSite(2);
    if (depart == Depart::TourEnSaisie) OrdresEnregistres[2] = 0;
    TourWeb = -1;  // as every run starts
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    menu.OuvrirPartie();
    if (depart == Depart::TourEnSaisie) menu.OrdresSaisis();
    serveur.requetes.clear();
    Boites().clear();
  }

  void Executer(Commande commande) {
    switch (commande) {
      case Commande::AnneeSuivante:
        menu.ButtonSuivanteClick();
        break;
      case Commande::Enregistrer:
        menu.ButtonSauvegardeClick();
        break;
      case Commande::PrecedentePuisSuivante:
        ASSERT_TRUE(menu.BoutonPrecedentClick());
        menu.ButtonSuivanteClick();
        break;
    }
  }

  // Years 1 to 4 as the file's header marks them decided.
  std::string Marques() const {
    int annees = 0, courante = 0, initiale = 0, id = -1;
    SerieAnnuelleEntier decidees{};
    EXPECT_TRUE(Persistence::Instance().LireEntetePartie(NomFichierPartie + ".STN", annees, courante,
                                                         initiale, decidees, id, false));
    std::string marques;
    for (int a = 1; a <= 4; ++a) marques += decidees[a] != 0 ? '1' : '0';
    return marques;
  }

  std::string Cadres() const {
    std::string cadres;
    if (menu.actions.cadreOrdres) cadres += 'O';
    if (menu.actions.cadreSauvegarde) cadres += 'S';
    if (menu.actions.cadreAnneeSuivante) cadres += 'N';
    return cadres;
  }
};

TEST_P(MenuPrincCycleWebTest, NeverLosesAYearAndLeavesOneWayOn) {
  const CasCycleWeb& c = GetParam();
  Preparer(c.depart);
  const std::string panne = c.panne;
  if (!panne.empty()) serveur.Repondre(panne, test::Statut(500, "Internal Server Error"));
  Executer(c.commande);

  EXPECT_EQ(AnneeCourante, c.annee);
  EXPECT_EQ(Marques(), c.marques);
  EXPECT_EQ(PagesAvecRequete(), c.requetes);
  std::vector<std::string> boites;
  for (const auto& b : Boites()) boites.push_back(b.texte);
  std::vector<std::string> attendues;
  for (const char* cle : c.boites) attendues.push_back(Msg(cle));
  EXPECT_EQ(boites, attendues);
  EXPECT_EQ(Cadres(), c.cadres);
  EXPECT_EQ(menu.actions.anneeSuivante, c.suivante);
  EXPECT_EQ(serveur.partieWeb.tour, c.tourServeur);
  EXPECT_EQ(serveur.partieWeb.verrou, c.verrouServeur);
  EXPECT_TRUE(panneaux.ouverts.empty());
  if (panne.empty()) return;

  serveur.Retablir(panne);
  Boites().clear();
  Executer(c.commande);
  EXPECT_EQ(AnneeCourante, c.anneeReprise);
  EXPECT_EQ(menu.actions.anneeSuivante, c.suivanteReprise);
  EXPECT_EQ(TourWeb, AnneeCourante) << "the game stands on the server's turn";
}

const std::string kVerrou2 = "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=2";
const std::string kInfoTour = "app-info-tour.php5?idPartie=12";
const std::string kResultats = "app-update-resultats.php5?idPartie=12&tour=-1";
const std::string kSynchro = "app-update-date-synchro-partie.php5?idPartie=12";
const std::string kOrdresSite = "app-info-partie.php5?idPartie=12";

INSTANTIATE_TEST_SUITE_P(
    Cas, MenuPrincCycleWebTest,
    ::testing::Values(
        CasCycleWeb{"AnneeSuivanteDontLeTourNeChangePas",
                    Depart::TourVerrouille,
                    Commande::AnneeSuivante,
                    "app-change-tour.php5",
                    2,
                    "1100",
                    {kInfoTour, kVerrou2, "app-change-tour.php5?idPartie=12&tour=3&lock=false", kInfoTour},
                    {"EcranPrincipal_ChangementTourEchec"},
                    "N",
                    true,
                    2,
                    true,
                    3,
                    false},
        CasCycleWeb{"AnneeSuivanteVersUneAnneeDecidee",
                    Depart::Annee3Decidee,
                    Commande::AnneeSuivante,
                    "",
                    3,
                    "1110",
                    {kInfoTour, kVerrou2, "app-change-tour.php5?idPartie=12&tour=3&lock=true", kInfoTour},
                    {},
                    "S",
                    false,
                    3,
                    true},
        CasCycleWeb{"EnregistrementDontLesResultatsNePartentPas",
                    Depart::TourEnSaisie,
                    Commande::Enregistrer,
                    "app-update-resultats.php5",
                    2,
                    "1100",
                    {kInfoTour, kResultats},
                    {"EtapeWeb_Resultats"},
                    "S",
                    false,
                    2,
                    false,
                    2,
                    true},
        CasCycleWeb{"EnregistrementDontLeVerrouEchoue",
                    Depart::TourEnSaisie,
                    Commande::Enregistrer,
                    "app-tn-lock-tour.php5",
                    2,
                    "1100",
                    {kInfoTour, kResultats, kSynchro, kOrdresSite, kInfoTour, kVerrou2, kInfoTour},
                    {"EtapeWeb_Verrou"},
                    "S",
                    false,
                    2,
                    false,
                    2,
                    true},
        CasCycleWeb{"EnregistrementDUnTourDecideResteOuvert",
                    Depart::TourOuvertDecide,
                    Commande::Enregistrer,
                    "",
                    2,
                    "1100",
                    {kInfoTour, kResultats, kSynchro, kOrdresSite, kInfoTour, kVerrou2},
                    {"EcranPrincipal_OrdresValides"},
                    "N",
                    true,
                    2,
                    true},
        CasCycleWeb{"PrecedentePuisSuivanteVersLeTourOuvert",
                    Depart::TourSuivantOuvert,
                    Commande::PrecedentePuisSuivante,
                    "",
                    3,
                    "1100",
                    {},
                    {},
                    "O",
                    false,
                    3,
                    false}),
    [](const ::testing::TestParamInfo<CasCycleWeb>& info) { return std::string(info.param.nom); });

// A save whose results did not reach the service, then the program quit and the game opened again:
// the save is still what is left to do, the next year waits for it, and the questions name it.
TEST_F(MenuPrincCycleWebTest, ResultsNotSentAreNotForgottenAtTheReopening) {
  Preparer(Depart::TourEnSaisie);
  serveur.Repondre("app-update-resultats.php5", test::Statut(500, "Internal Server Error"));
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  const std::string resultats = Composer(Msg("EcranPrincipal_NonSauve_ResultatsWeb"), {2021});
  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(menu.ConfirmerQuitter());
  EXPECT_EQ(Boites().back().texte, resultats + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));

  serveur.Retablir("app-update-resultats.php5");
  // Opened again from its file, on a new run.
  MenuPrinc& reouvert = menu;
  ASSERT_EQ(Persistence::Instance().ChargerPartie(NomFichierPartie + ".STN"), 1);
  TourWeb = -1;
  AnneeCourante = 1;
  reouvert.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_TRUE(reouvert.actions.cadreSauvegarde);
  EXPECT_FALSE(reouvert.actions.anneeSuivante);
  dialogues.Repondre({Reponse::Non});
  EXPECT_FALSE(reouvert.ConfirmerNouvellePartie());
  EXPECT_EQ(Boites().back().texte, resultats + "\n\n" + Msg("EcranPrincipal_NouvellePartiePartieNonSauve2"));

  Boites().clear();
  ASSERT_TRUE(reouvert.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_GE(serveur.partieWeb.uploadsResultats, 1);
  EXPECT_TRUE(reouvert.actions.anneeSuivante);
  EXPECT_TRUE(reouvert.actions.cadreAnneeSuivante);
  EXPECT_FALSE(reouvert.TravailNonSauve());
}

// The teams sent back to the previous turn: that turn is saved again before the game passes on,
// and the decided year after it is reached locked, never opened.
TEST_F(MenuPrincCycleWebTest, AfterTheReturnToThePreviousTurnTheDecidedYearIsReachedLocked) {
  test::PoserDecisionsPartieVariee(7, 3);
  CommeLaFeuilleLesGarde(3);
  AnneeCourante = 3;
  CalculerAnnee();
  OrdresEnregistres[3] = 1;
  DevenirPartieWeb(3);
  serveur.partieWeb.verrou = true;
  PartieJoueeSurSite(3);
  TourWebVerrouille = 1;
  TourResultatsWeb = 3;  // the save that locked turn 3 recorded that its results went out
  TourWeb = -1;
  menu.OuvrirPartie();
  ASSERT_EQ(AnneeCourante, 3);
  ASSERT_TRUE(menu.actions.anneeSuivante);

  dialogues.Repondre({Reponse::Oui});
  ASSERT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Faite);
  menu.ApresChangementTourWeb();
  EXPECT_EQ(serveur.partieWeb.tour, 2);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_FALSE(menu.actions.sauvegarde) << "year 3 is no longer the server's turn";
  EXPECT_FALSE(menu.actions.anneeSuivante) << "year 4 would skip turn 3 on the server";

  serveur.requetes.clear();
  ASSERT_TRUE(menu.BoutonPrecedentClick());
  EXPECT_TRUE(Pages().empty());
  EXPECT_TRUE(menu.actions.cadreSauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);

  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  ASSERT_TRUE(menu.actions.anneeSuivante);
  serveur.requetes.clear();
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(PagesAvecRequete(),
            (std::vector<std::string>{kInfoTour, kVerrou2,
                                      "app-change-tour.php5?idPartie=12&tour=3&lock=true", kInfoTour}));
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_TRUE(serveur.partieWeb.verrou);
}

// The last year's save locks the turn with no next turn to announce.
TEST_F(MenuPrincCycleWebTest, TheLastYearsLockAnnouncesNoNextTurn) {
  for (int a = 3; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    CommeLaFeuilleLesGarde(a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  OrdresEnregistres[3] = 1;
  DevenirPartieWeb(4);
  PartieJoueeSurSite(4);
  TourWeb = -1;
  AnneeCourante = 2;
  menu.OuvrirPartie();
  ASSERT_EQ(AnneeCourante, 4);
  menu.OrdresSaisis();
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
  EXPECT_EQ(Boites()[0].titre, Composer(Msg("EcranPrincipal_Sauvegardee"), {"partie"}));
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(menu.actions.cadreAnneeSuivante);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
