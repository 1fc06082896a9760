// The server's turn of a web game through the real HTTP client against the in-process test
// service: a new web game from each shipped scenario, the conversion of a local game on several
// years, an opening whose turn cannot be read, and a save whose results do not reach the service.
// In every case the service only ever receives turns of the game's years, and the first turn it
// opens to the teams is the first year without stored decisions.

#include <filesystem>

#include "model/Engine.h"
#include "platform/Dossiers.h"
#include "setup/NouvellePartie.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {

using test::ReponseWeb;

class TourServeurWebTest : public test::PartieWebDeTest {
 protected:
  // The turns named by the turn moves and the locks the service received, in order.
  std::vector<int> ToursRecus() const {
    std::vector<int> tours;
    for (const test::RequeteRecue& r : serveur.requetes) {
      if (r.page != "app-change-tour.php5" && r.page != "app-tn-lock-tour.php5") continue;
      const auto debut = r.requete.find("tour=");
      EXPECT_NE(debut, std::string::npos) << r.cible;
      if (debut != std::string::npos) tours.push_back(std::atoi(r.requete.c_str() + debut + 5));
    }
    return tours;
  }

  void ExpectToursDansLaPartie() const {
    for (int tour : ToursRecus()) {
      EXPECT_GE(tour, 1);
      EXPECT_LE(tour, NombreAnnees);
    }
  }

  int PremiereAnneeNonStockee() const {
    for (int a = 1; a <= NombreAnnees; ++a)
      if (OrdresEnregistres[a] == 0) return a;
    return NombreAnnees + 1;
  }
};

TEST_F(TourServeurWebTest, ANewWebGameFromEachShippedScenarioOpensOnTheTeamsFirstYear) {
  DefinirDossierProgramme(std::string(TN_SOURCE_DIR) + "/data/install");
  const std::vector<EntreeScenario> entrees = ListerScenarios(DossierScenarios());
  ASSERT_FALSE(entrees.empty());
  for (const EntreeScenario& entree : entrees) {
    SCOPED_TRACE(entree.fichier);
    serveur.partieWeb = {};
    serveur.requetes.clear();
    Boites().clear();
    NouvellePartieCreee = 0;
    NomFichierPartie = dossier.path().toStdString() + "/scenario";

    ChoixNouvellePartie choix;
    choix.nombreEntreprises = 4;
    choix.scenario = DossierScenarios() + entree.fichier;
    choix.web = true;
    ServicesCreation creation;
    creation.creationWeb = [this] { return CreerPartieWeb(*module, &fenetre, Ecrire()); };
    ASSERT_TRUE(CreerNouvellePartie(choix, creation));
    ASSERT_EQ(NouvellePartieAvecHistorique, 1);
    const int premiere = PremiereAnneeNonStockee();
    ASSERT_LE(premiere, NombreAnnees);

    menu.EtatPartieInitialisee();
    EXPECT_EQ(serveur.partieWeb.tour, premiere);
    EXPECT_FALSE(serveur.partieWeb.verrou);
    EXPECT_EQ(TourWeb, premiere);
    EXPECT_EQ(AnneeCourante, premiere);
    EXPECT_EQ(OrdresEnregistres[premiere], 0);
    // The teams' year waits for its orders: nothing of it is computed, saved or passed yet.
    EXPECT_TRUE(menu.actions.cadreOrdres);
    EXPECT_FALSE(menu.actions.sauvegarde);
    EXPECT_FALSE(menu.actions.anneeSuivante);
    ExpectToursDansLaPartie();
    EXPECT_TRUE(Boites().empty());
  }
}

// A local game converted on `annee`, its decisions stored up to `stockees`: the server's turn
// becomes the current year, closed to the teams when its decisions are stored.
struct CasConversion {
  const char* nom;
  int annee;
  int stockees;
  bool verrou;
};

class ConversionTourTest : public TourServeurWebTest, public ::testing::WithParamInterface<CasConversion> {};

TEST_P(ConversionTourTest, PutsTheServerOnTheCurrentYearAndOpensTheTeamsFirstYear) {
  const CasConversion& c = GetParam();
  for (int a = 3; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  for (int a = 1; a <= NombreAnnees; ++a) OrdresEnregistres[a] = a <= c.stockees ? 1 : 0;
  AnneeCourante = c.annee;
  menu.EtatPartieInitialisee();

  ASSERT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  menu.ApresConversionWeb();
  EXPECT_EQ(serveur.partieWeb.tour, c.annee);
  EXPECT_EQ(serveur.partieWeb.verrou, c.verrou);
  EXPECT_EQ(TourWeb, c.annee);
  EXPECT_EQ(TourWebVerrouille, c.verrou ? 1 : 0);
  // Saved only on the server's turn, which this is; an open turn waits for the save that locks it.
  EXPECT_EQ(menu.actions.sauvegarde, c.verrou);
  if (!c.verrou) {
    EXPECT_FALSE(menu.actions.anneeSuivante);
  }
  EXPECT_TRUE(Boites().empty());

  // The teams' first open turn is the first year without stored decisions, reached without a gap.
  const int premiere = PremiereAnneeNonStockee();
  if (c.verrou && c.annee < NombreAnnees) {
    ASSERT_TRUE(menu.actions.anneeSuivante);
    ASSERT_TRUE(menu.ButtonSuivanteClick());
    EXPECT_EQ(serveur.partieWeb.tour, premiere);
    EXPECT_FALSE(serveur.partieWeb.verrou);
  } else if (c.verrou) {
    EXPECT_FALSE(menu.actions.anneeSuivante);  // the last year: no turn is left to the teams
  } else {
    EXPECT_EQ(serveur.partieWeb.tour, premiere);
  }
  ExpectToursDansLaPartie();
}

INSTANTIATE_TEST_SUITE_P(Annees, ConversionTourTest,
                         ::testing::Values(CasConversion{"PremiereAnneeASaisir", 1, 0, false},
                                           CasConversion{"PremiereAnneeJouee", 1, 1, true},
                                           CasConversion{"DeuxiemeAnneeJouee", 2, 2, true},
                                           CasConversion{"DeuxiemeAnneeASaisir", 2, 1, false},
                                           CasConversion{"DerniereAnneeJouee", 4, 4, true}),
                         [](const ::testing::TestParamInfo<CasConversion>& info) {
                           return std::string(info.param.nom);
                         });

// An opening whose server turn cannot be read: one message, and nothing names a turn until one is.
struct PanneTour {
  const char* nom;
  std::function<void(TourServeurWebTest&, test::ServeurWebTest&, ReglagesHttp&)> preparer;
};

class OuvertureSansTourTest : public TourServeurWebTest, public ::testing::WithParamInterface<PanneTour> {};

TEST_P(OuvertureSansTourTest, KeepsSaveNextYearAndTheTurnCommandsOff) {
  DevenirPartieWeb(2);
  TourWeb = -1;  // as every run starts
  AnneeCourante = 2;
  GetParam().preparer(*this, serveur, reglages);
  menu.EtatPartieInitialisee();

  EXPECT_EQ(TourWeb, -1);
  EXPECT_FALSE(menu.actions.sauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(menu.actions.cadreAnneeSuivante);
  const MarquesWeb marques = MenuPrinc::PlacerMarquesWeb(0, 0, 500, NombreAnnees);
  EXPECT_FALSE(marques.lock);
  EXPECT_FALSE(marques.unlock);
  EXPECT_FALSE(PeutRevenirTourWebPrecedent());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_ImportPartieWebEchec"));

  // Orders entered meanwhile are not saved onto a turn nobody knows, and the padlock sends nothing.
  menu.OrdresSaisis();
  EXPECT_FALSE(menu.actions.sauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  const std::size_t requetes = serveur.requetes.size();
  EXPECT_FALSE(VerrouillerAnneeWeb(*module, &fenetre));
  EXPECT_EQ(serveur.requetes.size(), requetes);
  EXPECT_FALSE(LignesErreur().empty());
  EXPECT_TRUE(ToursRecus().empty());
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_TRUE(panneaux.ouverts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pannes, OuvertureSansTourTest,
    ::testing::Values(PanneTour{"DelaiDepasse",
                                [](auto&, test::ServeurWebTest& s, ReglagesHttp& r) {
                                  r.inactiviteMs = 200;
                                  s.Repondre("app-info-tour.php5", test::Mode(ReponseWeb::Mode::Bloquer));
                                }},
                      PanneTour{"TourHorsPartie",
                                [](auto&, test::ServeurWebTest& s, auto&) { s.partieWeb.tour = 9; }},
                      PanneTour{"ReponseTropLongue",
                                [](auto&, test::ServeurWebTest& s, ReglagesHttp& r) {
                                  r.tailleMax = 4096;
                                  s.Repondre("app-info-tour.php5",
                                             test::Corps("<partie><tour>2</tour><lock>0</lock>" +
                                                         std::string(8192, ' ') + "</partie>"));
                                }},
                      PanneTour{"ServiceArrete", [](auto&, test::ServeurWebTest& s, auto&) { s.Arreter(); }}),
    [](const ::testing::TestParamInfo<PanneTour>& info) { return std::string(info.param.nom); });

// A save whose results do not reach the service: the game is written, and nothing that follows the
// results goes out.
struct PanneResultats {
  const char* nom;
  std::function<void(test::ServeurWebTest&, ReglagesHttp&)> preparer;
};

class ResultatsNonEnvoyesTest : public TourServeurWebTest,
                                public ::testing::WithParamInterface<PanneResultats> {};

TEST_P(ResultatsNonEnvoyesTest, StopTheSavesWebStepsWithOneMessage) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  OrdresEnregistres[2] = 0;
  menu.OrdresSaisis();
  GetParam().preparer(serveur, reglages);
  ASSERT_TRUE(menu.ButtonSauvegardeClick());

  EXPECT_EQ(OrdresEnregistres[2], 1);
  EXPECT_TRUE(std::filesystem::exists(NomFichierPartie + ".STN"));
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(serveur.partieWeb.synchronisations, 0);
  const std::vector<std::string> pages = Pages();
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), "app-update-resultats.php5");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EtapeWeb_Resultats"));
  EXPECT_TRUE(menu.actions.sauvegarde);
  EXPECT_TRUE(menu.actions.cadreSauvegarde);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_FALSE(LignesErreur().empty());
  EXPECT_TRUE(panneaux.ouverts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pannes, ResultatsNonEnvoyesTest,
    ::testing::Values(
        PanneResultats{"DelaiDepasse",
                       [](test::ServeurWebTest& s, ReglagesHttp& r) {
                         r.inactiviteMs = 200;
                         s.Repondre("app-update-resultats.php5", test::Mode(ReponseWeb::Mode::Bloquer));
                       }},
        PanneResultats{"Refus",
                       [](test::ServeurWebTest& s, ReglagesHttp&) {
                         s.Repondre("app-update-resultats.php5", test::Corps("<KO>Resultats refuses</KO>"));
                       }},
        PanneResultats{"ErreurHttp",
                       [](test::ServeurWebTest& s, ReglagesHttp&) {
                         s.Repondre("app-update-resultats.php5", test::Statut(500, "Internal Server Error"));
                       }},
        PanneResultats{"Redirection",
                       [](test::ServeurWebTest& s, ReglagesHttp&) {
                         s.Repondre("app-update-resultats.php5",
                                    test::Statut(302, "Found", {{"Location", "http://ailleurs/"}}));
                       }}),
    [](const ::testing::TestParamInfo<PanneResultats>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tn
