// The server's turn of a web game through the real HTTP client against the in-process test
// service: a new web game from each shipped scenario, the conversion of a local game on several
// years, an opening whose turn cannot be read, and a save whose results do not reach the service.
// In every case the service only ever receives turns of the game's years, and the first turn it
// opens to the teams is the first year without stored decisions.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <utility>

#include "model/Engine.h"
#include "platform/Dossiers.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "setup/NouvellePartie.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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

    menu.OuvrirPartie();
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

// A failing case prints its name and its values, not the bytes of the structure.
void PrintTo(const CasConversion& c, std::ostream* os) {
  *os << c.nom << " (year " << c.annee << ", " << c.stockees << " years stored, "
      << (c.verrou ? "turn locked" : "turn open") << ")";
}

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
  menu.OuvrirPartie();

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

void PrintTo(const PanneTour& p, std::ostream* os) {
  *os << p.nom;
}

class OuvertureSansTourTest : public TourServeurWebTest, public ::testing::WithParamInterface<PanneTour> {};

TEST_P(OuvertureSansTourTest, KeepsSaveNextYearAndTheTurnCommandsOff) {
  DevenirPartieWeb(2);
  TourWeb = -1;  // as every run starts
  AnneeCourante = 2;
  GetParam().preparer(*this, serveur, reglages);
  menu.OuvrirPartie();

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
                                [](auto&, test::ServeurWebTest& s, ReglagesHttp&) {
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

void PrintTo(const PanneResultats& p, std::ostream* os) {
  *os << p.nom;
}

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
                       [](test::ServeurWebTest& s, ReglagesHttp&) {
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

// The file menu's saves of a web game that may not take the turn's web steps: the file is written
// with the year shown and the years decided, one message says it stays on this computer and why,
// and nothing goes to the service. A year still waiting for its orders then goes the whole way:
// "Fin de saisie" computes it once and the next save sends it.
enum class Situation { AnneeAvantLeTour, TourIllisible, TourEnAttenteDesOrdres };

struct CasSauvegardeLocale {
  const char* nom;
  Situation situation;
  int annee;          // the year shown and written
  bool anneeDecidee;  // written as played
  const char* raison;
};

void PrintTo(const CasSauvegardeLocale& c, std::ostream* os) {
  *os << c.nom << " (year " << c.annee << (c.anneeDecidee ? " written as played" : " written as open")
      << ", reason " << c.raison << ")";
}

class SauvegardeLocaleWebTest : public TourServeurWebTest,
                                public ::testing::WithParamInterface<CasSauvegardeLocale> {
 protected:
  // The game opened as the title screen opens it, then shown as the case wants.
  void Ouvrir(Situation situation) {
    AnneeCourante = 2;
    switch (situation) {
      case Situation::AnneeAvantLeTour:
        DevenirPartieWeb(2);
        PartieJoueeSurSite(2);
        menu.OuvrirPartie();
        ASSERT_TRUE(menu.BoutonPrecedentClick());
        break;
      case Situation::TourIllisible:
        DevenirPartieWeb(2);
        serveur.partieWeb.tour = 9;  // a turn outside the game
        TourWeb = -1;
        menu.OuvrirPartie();
        break;
      case Situation::TourEnAttenteDesOrdres:
        DevenirPartieWeb(3);
        PartieJoueeSurSite(2);
        menu.OuvrirPartie();
        break;
    }
  }

  // The current year and the played flag of `annee` in the file's header.
  std::pair<int, int> EnteteFichier(int annee) const {
    int annees = 0, courante = 0, initiale = 0, id = -1;
    SerieAnnuelleEntier sauvegardees{};
    EXPECT_TRUE(Persistence::Instance().LireEntetePartie(NomFichierPartie + ".STN", annees, courante,
                                                         initiale, sauvegardees, id, false));
    return {courante, sauvegardees[annee]};
  }
};

TEST_P(SauvegardeLocaleWebTest, WritesTheYearShownAndSendsNothing) {
  const CasSauvegardeLocale& c = GetParam();
  const std::string dossierPartie = dossier.path().toStdString();
  menu.services.ChoisirNom = [&](bool) {
    NomFichierPartie = dossierPartie + "/copie";
    return true;
  };
  for (const bool sousAutreNom : {false, true}) {
    SCOPED_TRACE(sousAutreNom ? "save as" : "Ctrl+S");
    NomFichierPartie = dossierPartie + "/partie";
    Ouvrir(c.situation);
    // The parameter editor's invitation to save is never a frame round a disabled button.
    menu.ApresParametres(true);
    EXPECT_TRUE(!menu.actions.cadreSauvegarde || menu.actions.sauvegarde);
    EXPECT_TRUE(!menu.actions.cadreAnneeSuivante || menu.actions.anneeSuivante);
    Boites().clear();
    const std::size_t requetes = serveur.requetes.size();

    ASSERT_TRUE(sousAutreNom ? menu.MenuSauverSousClick() : menu.ButtonSauvegardeClick());
    EXPECT_EQ(AnneeCourante, c.annee);
    EXPECT_EQ(EnteteFichier(c.annee), std::make_pair(c.annee, c.anneeDecidee ? 1 : 0));
    EXPECT_EQ(serveur.requetes.size(), requetes) << "nothing goes to the service";
    EXPECT_FALSE(serveur.partieWeb.verrou);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte,
              Composer(Msg("EcranPrincipal_SauvegardeLocale"), {NomPartieAffiche(NomFichierPartie)}) + "\n" +
                  Msg(c.raison));
    EXPECT_FALSE(menu.actions.cadreSauvegarde);
    EXPECT_TRUE(!menu.actions.cadreAnneeSuivante || menu.actions.anneeSuivante);
  }
  if (c.anneeDecidee) return;

  // The year waiting for its orders, on the server's turn: "Fin de saisie" computes it once, and the
  // save that follows takes the turn's web steps.
  int calculs = 0;
  menu.services.CalculerAnnee = [&] {
    ++calculs;
    CalculerAnnee();
  };
  menu.services.SaisirOrdres = [] { return IssueSaisie{true, true, false}; };
  menu.ButtonOrdreClick();
  EXPECT_EQ(calculs, 1);
  NomFichierPartie = dossierPartie + "/partie";
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_EQ(EnteteFichier(c.annee), std::make_pair(c.annee, 1));
  const std::vector<std::string> pages = Pages();
  EXPECT_NE(std::find(pages.begin(), pages.end(), "app-update-resultats.php5"), pages.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SauvegardeLocaleWebTest,
    ::testing::Values(CasSauvegardeLocale{"AnneeAvantLeTourDuServeur", Situation::AnneeAvantLeTour, 1, true,
                                          "EcranPrincipal_SauvegardeLocale_AutreAnnee"},
                      CasSauvegardeLocale{"TourIllisible", Situation::TourIllisible, 2, true,
                                          "EcranPrincipal_SauvegardeLocale_TourInconnu"},
                      CasSauvegardeLocale{"TourEnAttenteDesOrdres", Situation::TourEnAttenteDesOrdres, 3,
                                          false, "EcranPrincipal_SauvegardeLocale_SaisieEnCours"}),
    [](const ::testing::TestParamInfo<CasSauvegardeLocale>& info) { return std::string(info.param.nom); });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
