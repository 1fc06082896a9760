// A web game played end to end through the real HTTP client against the in-process test service:
// a local game converted, the teams' sheets entered on the service and imported, the save that
// locks the turn, the next year, the return to the previous turn and the reload of the file. After
// each step the service's game and the game in memory are checked. Then the failures of that road:
// each is reported and loses nothing.

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "files/SuiviSiteWeb.h"
#include "services/TexteCompose.h"
#include "shell/Chargement.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/CommandesWeb.h"
#include "web/WebOrdre.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ReponseWeb;

class PartieWebBoutEnBoutTest : public test::PartieWebDeTest {
 protected:
  // The teams enter on the site the varied game's orders of `annee`, as the engine keeps them;
  // the game itself has none yet.
  void EquipesSaisissent(int annee) {
    test::PoserDecisionsPartieVariee(7, annee);
    CommeLaFeuilleLesGarde(annee);
    const int courante = AnneeCourante;
    AnneeCourante = annee;
    CalculerAnnee();
    AnneeCourante = courante;
    PartieJoueeSurSite(annee);
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB)
      for (int e = 0; e < NombreEntreprises; ++e) (*v.table)[e][annee] = 0.0f;
  }

  // What the order form's web button does: the site's sheets of the current year imported.
  bool ImporterOrdresSite() {
    WebOrdre ordres;
    if (!ordres.Recuperer(*module, &fenetre)) return false;
    return ordres.ImporterOrdres(AnneeCourante, true, false);
  }

  std::string Chemin() const { return NomFichierPartie + ".STN"; }

  // The conversion, the site refusing the orders of the years played: they are owed.
  void ConvertirSiteRefusantOrdres() {
    menu.OuvrirPartie();
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    serveur.Repondre(PAGE_ORDRES, test::Statut(500, "Internal Server Error"));
    ASSERT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
    menu.ApresConversionWeb();
  }

  // The site takes orders again, and keeps them as the teams' sheets.
  void SitePrendOrdres() {
    serveur.Retablir(PAGE_ORDRES);
    serveur.surRequete = [this](const test::RequeteRecue& r) {
      if (r.page == PAGE_ORDRES) PartieJoueeSurSite(std::stoi(r.Champ("a")));
    };
  }

  static constexpr const char* PAGE_ORDRES = "app-update-ordres.php5";
};

TEST_F(PartieWebBoutEnBoutTest, AWebGameFromConversionToReload) {
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);

  // Conversion: the service holds the game on its current year, computed and so closed to the
  // teams; the file carries its identifier.
  ASSERT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(serveur.partieWeb.id, 12);
  EXPECT_EQ(serveur.partieWeb.tour, 2);
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(serveur.partieWeb.ordresRecus, 2);
  EXPECT_EQ(webIdPartie, 12);
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_TRUE(menu.PartieWeb());

  // Next year into year 3, which holds no orders: the service opens turn 3 to the teams.
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_TRUE(menu.actions.cadreOrdres);

  // The teams enter their sheets; the animator imports them and accepts the year.
  EquipesSaisissent(3);
  ASSERT_TRUE(ImporterOrdresSite());
  EXPECT_EQ(QPA[4][3], std::stof(Feuille(3, 5).ordres[0].second));
  menu.OrdresSaisis();
  EXPECT_FALSE(menu.actions.anneeSuivante);  // a web game waits for the lock of its turn
  const float resultatAnnee3 = RESULTAT[2][3];

  // Save: every sheet equals the game's, so the turn is locked and the next year opens.
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 2);
  EXPECT_EQ(OrdresEnregistres[3], 1);
  EXPECT_TRUE(menu.actions.anneeSuivante);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));

  // Next year: turn 3 stays locked, turn 4 opens.
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  EXPECT_EQ(serveur.partieWeb.tour, 4);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWeb, 4);

  // Back to the previous turn on the service: turn 3 is open to the teams again.
  dialogues.Repondre({Reponse::Oui});
  ASSERT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Faite);
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(AnneeCourante, 4);  // the year shown does not change
  // What the site now holds, and the road that brings the teams' new orders in.
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back().texte,
            Composer(Msg("EcranPrincipal_WebRetourTourPrecedentFait"), {"2022", "2022", "2023", "2022"}));

  // Reload of the file: the state query, then the server's turn becomes the current year.
  const std::string chemin = Chemin();
  test::RemettreEtatDemarrage();
  ModuleWeb = 1;
  module->connecte = true;
  Chargement chargement({[chemin](const std::string&) { return std::optional<std::string>(chemin); }, nullptr,
                         [this] { return module->getInfoEtatPartie(&fenetre); }});
  chargement.OuvrirPartie();
  ASSERT_EQ(chargement.annulee, 0);
  EXPECT_EQ(chargement.webIdFichier, 12);
  ASSERT_TRUE(chargement.ChargerAnnee(1));
  EXPECT_EQ(webIdPartie, 12);
  menu.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(RESULTAT[2][3], resultatAnnee3);
  EXPECT_EQ(Pages().back(), "app-info-partie.php5");
  EXPECT_NE(std::find(Pages().begin(), Pages().end(), "app-info-etat-partie.php5"), Pages().end());
  // Turn 3 is decided in the file but open to the teams again: its save is what is left to do.
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_TRUE(menu.actions.cadreSauvegarde);
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_TRUE(menu.actions.anneeSuivante);  // the site's orders of turn 3 are the game's
}

// A failure of the service while a web game is saved: told to the animator, the game saved, the
// turn left open and the save offered again.
struct PanneService {
  const char* nom;
  std::function<void(test::ServeurWebTest&, test::PartieWebServie&, ReglagesHttp&)> preparer;
};

// A failing case prints its name, not the bytes of the structure.
void PrintTo(const PanneService& p, std::ostream* os) {
  *os << p.nom;
}

class PannesSauvegardeTest : public PartieWebBoutEnBoutTest,
                             public ::testing::WithParamInterface<PanneService> {};

TEST_P(PannesSauvegardeTest, IsReportedAndLosesNothing) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  menu.OrdresSaisis();
  GetParam().preparer(serveur, serveur.partieWeb, reglages);
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_FALSE(Boites().empty());
  EXPECT_EQ(OrdresEnregistres[2], 1);
  EXPECT_TRUE(std::filesystem::exists(Chemin()));
  EXPECT_EQ(WebIdFichier(), 12);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_TRUE(panneaux.ouverts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pannes, PannesSauvegardeTest,
    ::testing::Values(
        PanneService{"ServiceArrete", [](auto& s, auto&, auto&) { s.Arreter(); }},
        PanneService{"DelaiDepasse",
                     [](auto& s, auto&, ReglagesHttp&) {
                       s.Repondre("app-info-partie.php5", test::Mode(ReponseWeb::Mode::Bloquer));
                     }},
        PanneService{"ErreurHttp",
                     [](auto& s, auto&, auto&) {
                       s.Repondre("app-info-partie.php5", test::Statut(500, "Internal Server Error"));
                     }},
        PanneService{"XmlMalforme",
                     [](auto& s, auto&, auto&) {
                       s.Repondre("app-info-partie.php5", test::Corps("<partie><nbAnnees>4</partie>"));
                     }},
        PanneService{"ConnexionRefusee", [](auto&, auto& p, auto&) { p.refuserConnexion = true; }}),
    [](const ::testing::TestParamInfo<PanneService>& info) { return std::string(info.param.nom); });

TEST_F(PartieWebBoutEnBoutTest, AReloadOnAWrongTurnKeepsTheYearLoaded) {
  DevenirPartieWeb(2);
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  serveur.partieWeb.tour = 9;
  const std::string chemin = Chemin();
  const std::string nom = NomFichierPartie;
  test::RemettreEtatDemarrage();
  ModuleWeb = 1;
  ASSERT_TRUE(ChargerEtRecalculer(chemin, nom, 1));
  menu.OuvrirPartie();
  EXPECT_EQ(AnneeCourante, 1);
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back().texte, Msg("EcranPrincipal_ImportPartieWebEchec"));
}

// A creation whose reply was lost may have made the game on the site. The program is quit and
// started again: the creation asks first, its default sends nothing, and the site holds one game.
TEST_F(PartieWebBoutEnBoutTest, ACreationWhoseReplyWasLostIsAskedAboutAfterARestart) {
  const std::string page = "app-create-update-partie-action.php5";
  const auto creations = [&] {
    return std::count_if(serveur.requetes.begin(), serveur.requetes.end(), [&](const test::RequeteRecue& r) {
      return r.page == page && r.Champ("idPartie").empty();
    });
  };
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  serveur.Repondre(page, test::Mode(ReponseWeb::Mode::Couper));
  EXPECT_FALSE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(creations(), 1);

  // Quit, start again: a new run's module, the game read from its file.
  serveur.Retablir(page);
  const std::string chemin = Chemin();
  const std::string nom = NomFichierPartie;
  module->creationSansReponse.reset();
  test::RemettreEtatDemarrage();
  ModuleWeb = 1;
  ASSERT_TRUE(ChargerEtRecalculer(chemin, nom, 1));
  menu.OuvrirPartie();
  Boites().clear();

  EXPECT_FALSE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  ASSERT_FALSE(Boites().empty());
  EXPECT_TRUE(Boites()[0].question);
  EXPECT_EQ(Boites()[0].parDefaut, Reponse::Non);
  EXPECT_EQ(creations(), 1) << "one game on the service";
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(WebIdFichier(), -1);

  // The animator's yes creates it; the record is then settled.
  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(creations(), 2);
  EXPECT_FALSE(LireSuiviSite(chemin).creationSansReponse);
}

// The conversion could not send the orders of the years played: it says that the game is on the
// site, and the next save sends them before it compares the site's sheets with the game's, so that
// it asks nothing about years the teams never had to enter.
TEST_F(PartieWebBoutEnBoutTest, OrdersTheConversionCouldNotSendGoWithTheNextSave) {
  ASSERT_NO_FATAL_FAILURE(ConvertirSiteRefusantOrdres());
  EXPECT_EQ(serveur.partieWeb.uploadsOrdres, 0);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("PartieWeb_SuiteCreationIncomplete"));
  EXPECT_EQ(LireSuiviSite(Chemin()).idOrdresAEnvoyer, 12);

  SitePrendOrdres();
  Boites().clear();
  ASSERT_TRUE(menu.actions.sauvegarde);
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  serveur.surRequete = {};
  EXPECT_EQ(serveur.partieWeb.ordresRecus, 2);
  for (const auto& b : Boites()) EXPECT_FALSE(b.question) << b.texte;
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(LireSuiviSite(Chemin()).idOrdresAEnvoyer, -1);
}

// The conversion could not send the orders of the years played, and the game is saved under another
// name while the site still refuses them: what the site is owed goes with the game to its new name,
// and the file left under the old one owes nothing. The box of the refusal says that the turn the
// conversion locked stays locked. Once the site takes orders again, the next save sends them, once,
// and asks nothing about the animator's own years.
TEST_F(PartieWebBoutEnBoutTest, OrdersOwedFollowTheGameSavedUnderAnotherName) {
  ASSERT_NO_FATAL_FAILURE(ConvertirSiteRefusantOrdres());
  const std::string ancien = Chemin();
  ASSERT_EQ(LireSuiviSite(ancien).idOrdresAEnvoyer, 12);
  ASSERT_TRUE(serveur.partieWeb.verrou);

  const std::string nouveauNom = dossier.path().toStdString() + "/renommee";
  menu.services.ChoisirNom = [&](bool) {
    NomFichierPartie = nouveauNom;
    return true;
  };
  Boites().clear();
  ASSERT_TRUE(menu.MenuSauverSousClick());
  EXPECT_EQ(Chemin(), nouveauNom + ".STN");
  EXPECT_EQ(LireSuiviSite(Chemin()), (SuiviSiteWeb{false, 12, 2}));
  EXPECT_TRUE(LireSuiviSite(ancien).Vide()) << "the file left under the old name owes nothing";
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EtapeWeb_OrdresEnSuspens_TourVerrouille"));
  EXPECT_TRUE(serveur.partieWeb.verrou) << "what the box says the site holds";
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1) << "nothing else was sent";

  SitePrendOrdres();
  for (int sauvegarde = 1; sauvegarde <= 2; ++sauvegarde) {
    SCOPED_TRACE(sauvegarde);
    Boites().clear();
    ASSERT_TRUE(menu.ButtonSauvegardeClick());
    for (const auto& b : Boites()) EXPECT_FALSE(b.question) << b.texte;
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
    EXPECT_EQ(serveur.partieWeb.uploadsOrdres, 1) << "sent once";
    EXPECT_EQ(serveur.partieWeb.ordresRecus, 2);
    EXPECT_TRUE(LireSuiviSite(Chemin()).Vide());
  }
  serveur.surRequete = {};
  EXPECT_TRUE(LireSuiviSite(ancien).Vide());
}

// Saved under another name, the game's record stands beside the new name from the write on: a stop
// between the write and the record's move leaves what the site is owed with the game.
TEST_F(PartieWebBoutEnBoutTest, OrdersOwedStandBesideTheNewNameAsSoonAsItIsWritten) {
  ASSERT_NO_FATAL_FAILURE(ConvertirSiteRefusantOrdres());
  const std::string ancien = Chemin();
  const std::string nouveauNom = dossier.path().toStdString() + "/renommee";
  menu.services.ChoisirNom = [&](bool) {
    NomFichierPartie = nouveauNom;
    return true;
  };
  const std::function<int()> ecrire = menu.services.SauvegarderPartie;
  std::optional<SuiviSiteWeb> apresEcriture;
  menu.services.SauvegarderPartie = [&] {
    const int ecrit = ecrire();
    if (!apresEcriture) apresEcriture = LireSuiviSite(nouveauNom + ".STN");
    return ecrit;
  };
  ASSERT_TRUE(menu.MenuSauverSousClick());
  ASSERT_TRUE(apresEcriture.has_value());
  EXPECT_EQ(*apresEcriture, (SuiviSiteWeb{false, 12, 2}));
  EXPECT_EQ(LireSuiviSite(Chemin()), (SuiviSiteWeb{false, 12, 2}));
  EXPECT_TRUE(LireSuiviSite(ancien).Vide());
}

// « Enregistrer sous » over the file of another game: that game's record goes with the file it spoke
// of, so that the conversion that follows never asks whether the game was already sent.
TEST_F(PartieWebBoutEnBoutTest, SavedOverAnotherGameTheReplacedFileTakesItsRecordAlong) {
  menu.OuvrirPartie();
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string autre = dossier.path().toStdString() + "/autre";
  ASSERT_TRUE(EcrireSuiviSite(autre + ".STN", SuiviSiteWeb{true, 40, 1}));
  menu.services.ChoisirNom = [&](bool) {
    NomFichierPartie = autre;
    return true;
  };
  ASSERT_TRUE(menu.MenuSauverSousClick());
  EXPECT_EQ(Chemin(), autre + ".STN");
  EXPECT_TRUE(LireSuiviSite(Chemin()).Vide());
  Boites().clear();
  EXPECT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
  for (const auto& b : Boites()) EXPECT_FALSE(b.question) << b.texte;
  EXPECT_EQ(serveur.partieWeb.creations, 1);
}

// The question before a write, finding the game's file changed elsewhere, gives the game another
// name: what the site is owed follows it there too.
TEST_F(PartieWebBoutEnBoutTest, OrdersOwedFollowTheGameToTheNameItsQuestionGave) {
  ASSERT_NO_FATAL_FAILURE(ConvertirSiteRefusantOrdres());
  const std::string ancien = Chemin();
  ASSERT_EQ(LireSuiviSite(ancien).idOrdresAEnvoyer, 12);

  const std::string nouveauNom = dossier.path().toStdString() + "/ailleurs";
  Persistence::Instance().services.AutoriserEcriturePartie = [&] {
    NomFichierPartie = nouveauNom;
    return true;
  };
  EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  Persistence::Instance().services.AutoriserEcriturePartie = {};
  EXPECT_EQ(LireSuiviSite(nouveauNom + ".STN").idOrdresAEnvoyer, 12);
  EXPECT_TRUE(LireSuiviSite(ancien).Vide());
}

// A new game whose name was never the game's file takes no record from the file it replaces.
TEST_F(PartieWebBoutEnBoutTest, ARecordStaysWithItsOwnGame) {
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const std::string premier = Chemin();
  ASSERT_TRUE(EcrireSuiviSite(premier, SuiviSiteWeb{false, 40, 1}));
  // Another game, named anew before its first write, as « Nouvelle partie » names it.
  NomFichierPartie = dossier.path().toStdString() + "/autre";
  Persistence::Instance().services.AutoriserEcriturePartie = [] {
    NomFichierPartie += "-bis";
    return true;
  };
  EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  Persistence::Instance().services.AutoriserEcriturePartie = {};
  EXPECT_EQ(LireSuiviSite(premier).idOrdresAEnvoyer, 40);
  EXPECT_TRUE(LireSuiviSite(Chemin()).Vide());
}

// After the site went back a year, the road its message gives: the previous year, the teams' new
// orders imported, the save that locks the turn, and the next year.
TEST_F(PartieWebBoutEnBoutTest, TheRoadAfterTheSiteWentBackAYearBringsTheTeamsNewOrders) {
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  menu.OrdresSaisis();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  ASSERT_EQ(serveur.partieWeb.tour, 3);

  dialogues.Repondre({Reponse::Oui});
  ASSERT_EQ(RevenirTourWebPrecedent(*module, &fenetre), IssueCommandeWeb::Faite);
  menu.ApresChangementTourWeb();
  EXPECT_EQ(serveur.partieWeb.tour, 2);
  EXPECT_FALSE(serveur.partieWeb.verrou);

  // A team changes its production of 2021 on the site.
  const float nouvelle = std::floor(QPA[0][2] / 2.0f);
  Feuille(2, 1).ordres[0].second = Texte(nouvelle);
  ASSERT_TRUE(menu.BoutonPrecedentClick());
  EXPECT_EQ(AnneeCourante, 2);
  ASSERT_TRUE(ImporterOrdresSite());
  EXPECT_EQ(QPA[0][2], nouvelle);
  menu.OrdresSaisis();
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_TRUE(serveur.partieWeb.verrou);
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back().texte, Msg("EcranPrincipal_OrdresValides"));
  ASSERT_TRUE(menu.ButtonSuivanteClick());
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_EQ(AnneeCourante, 3);
}

// A game that goes on the site with years already played, from the conversion or from « Nouvelle
// partie » with history: turn 1, which the service opens and the animator decided, is locked before
// the service moves to the game's turn, whether that turn is decided or left to the teams.
TEST_F(PartieWebBoutEnBoutTest, TheHistorysFirstTurnIsLockedOnTheSite) {
  struct Cas {
    const char* nom;
    bool conversion;
    bool courantDecide;  // the game's turn holds its decisions
  };
  const Cas cas[] = {
      {"conversion on a decided year", true, true},
      {"conversion on a year left to the teams", true, false},
      {"new game with history", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    serveur.ServirPartieWeb(4);
    serveur.partieWeb = {};
    serveur.requetes.clear();
    webIdPartie = -1;
    TourWeb = -1;
    OrdresEnregistres[2] = c.courantDecide ? 1 : 0;
    NouvellePartieAvecHistorique = c.conversion ? 0 : 1;
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    Boites().clear();
    if (c.conversion)
      ASSERT_TRUE(ConvertirEnPartieWeb(*module, &fenetre, Ecrire()));
    else
      ASSERT_TRUE(CreerPartieWeb(*module, &fenetre, Ecrire()));
    EXPECT_TRUE(Boites().empty()) << Boites().front().texte;
    EXPECT_TRUE(serveur.partieWeb.TourVerrouille(1));
    EXPECT_EQ(serveur.partieWeb.tour, 2);
    EXPECT_EQ(serveur.partieWeb.verrou, c.courantDecide);
    EXPECT_EQ(TourWebVerrouille, c.courantDecide ? 1 : 0);
    // Turn 1 is locked while the service still holds it, as the next year locks the turn it leaves.
    const std::vector<std::string> pages = PagesAvecRequete();
    const auto verrou =
        std::find(pages.begin(), pages.end(), "app-tn-lock-tour.php5?action=lock&idPartie=12&tour=1");
    const auto changement = std::find_if(pages.begin(), pages.end(), [](const std::string& p) {
      return p.rfind("app-change-tour.php5", 0) == 0;
    });
    ASSERT_NE(verrou, pages.end());
    EXPECT_LT(verrou, changement);
  }
}

// A new web game without history: the site opens its first turn, and the first save locks it.
TEST_F(PartieWebBoutEnBoutTest, ANewWebGameWithoutHistoryLocksItsFirstTurn) {
  for (int a = 0; a <= NombreAnnees; ++a) {
    OrdresEnregistres[a] = 0;
    AnneeSauvegardee[a] = 0;
  }
  AnneeCourante = 1;
  TourWebVerrouille = 1;  // as every game starts
  NouvellePartieCreee = 1;
  NouvellePartieAvecHistorique = 0;
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  ASSERT_TRUE(CreerPartieWeb(*module, &fenetre, Ecrire()));
  EXPECT_EQ(TourWebVerrouille, 0);
  menu.OuvrirPartie();

  EquipesSaisissent(1);
  ASSERT_TRUE(ImporterOrdresSite());
  menu.OrdresSaisis();
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_EQ(serveur.partieWeb.tour, 1);
  EXPECT_TRUE(serveur.partieWeb.verrou);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
