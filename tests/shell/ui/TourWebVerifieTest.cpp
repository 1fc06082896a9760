// A web game's turn moves only on what the service says, through the main window against the
// in-process test service: every command that would change the service's turn or lock reads it
// first, and a copy of the game left behind sends nothing; whether the turn's results went out is
// the file's record, never the lock; a decided, locked turn is compared with the site as stored; a
// lock whose reply was lost is read back before anything is said.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "files/Persistence.h"
#include "model/PlafondsFinancement.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/ui/WebOrdre.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ReponseWeb;

class TourWebVerifieTest : public test::PartieWebDeTest {
 protected:
  // The game on its year 2, decided, as the service holds it on turn 2 (`verrou`), every team's
  // sheets on the site equal to the game's, written to its file with `resultatsEnvoyes` recorded.
  void PartieSurTour2(bool verrou, bool resultatsEnvoyes) {
    DevenirPartieWeb(2);
    serveur.partieWeb.verrou = verrou;
    TourWebVerrouille = verrou ? 1 : 0;
    TourResultatsWeb = resultatsEnvoyes ? 2 : -1;
    PartieJoueeSurSite(2);
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  }

  // The game file resumed on the title screen into `fenetre`, as a teacher reopens it.
  void Reprendre(TFMenuPrinc& fenetrePrincipale) {
    const std::string fichier = NomFichierPartie + ".STN";
    TourWeb = -1;
    AnneeCourante = 0;
    TourResultatsWeb = -1;
    DefinirChoixFichierChargement(
        [fichier](const std::string&) { return std::optional<std::string>(fichier); });
    DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
    const bool ouverte = fenetrePrincipale.initialise();
    DefinirChoixFichierChargement({});
    DefinirAnimateurTitre({});
    ASSERT_TRUE(ouverte);
    fenetrePrincipale.show();
  }

  // Requests that would move the service's turn, lock it or publish results, from `depuis` on.
  std::vector<std::string> Changements(std::size_t depuis) const {
    std::vector<std::string> pages;
    for (std::size_t i = depuis; i < serveur.requetes.size(); ++i) {
      const std::string& page = serveur.requetes[i].page;
      if (page == "app-change-tour.php5" || page == "app-tn-lock-tour.php5" ||
          page == "app-update-resultats.php5")
        pages.push_back(page);
    }
    return pages;
  }

  static bool Contient(const std::string& texte, const std::string& partie) {
    return texte.find(partie) != std::string::npos;
  }
};

// Two files of one web game: copy B was opened on turn 2; copy A then decided turn 2 and opened
// turn 3 to the teams. Whatever B does that would move the service, nothing goes out: one message
// names both years, and B goes on from the service's turn.
struct RouteEnRetard {
  const char* nom;
  std::function<void(TFMenuPrinc&, test::FauxDialogues&)> agir;
};

void PrintTo(const RouteEnRetard& r, std::ostream* os) {
  *os << r.nom;
}

class CopieEnRetardTest : public TourWebVerifieTest, public ::testing::WithParamInterface<RouteEnRetard> {};

// The web orders window of the main window's hidden menu, where the animator does `faire` once
// the window has read the site, then closes it.
void SurLaFenetreOrdresWeb(TFMenuPrinc& f, std::function<void(TFWebOrdre&)> faire) {
  DefinirAnimateurWebOrdre([faire](TFWebOrdre& w) {
    faire(w);
    w.accept();
  });
  f.ImportWeb1->trigger();
  DefinirAnimateurWebOrdre({});
}

TEST_P(CopieEnRetardTest, SendsNothingSaysBothYearsAndGoesOnFromTheServicesTurn) {
  PartieSurTour2(true, true);
  TFMenuPrinc fenetrePrincipale;
  Reprendre(fenetrePrincipale);
  ASSERT_EQ(AnneeCourante, 2);
  ASSERT_TRUE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());

  // Copy A, on the other file: turn 3 made current and open to the teams.
  serveur.partieWeb.tour = 3;
  serveur.partieWeb.verrou = false;
  const int uploads = serveur.partieWeb.uploadsResultats;
  const std::size_t avant = serveur.requetes.size();
  Boites().clear();

  GetParam().agir(fenetrePrincipale, dialogues);

  EXPECT_EQ(Changements(avant), std::vector<std::string>{});
  EXPECT_EQ(serveur.partieWeb.tour, 3);
  EXPECT_FALSE(serveur.partieWeb.verrou);
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, uploads);
  const auto message = std::find_if(Boites().begin(), Boites().end(), [](const auto& b) {
    return b.titre == Msg("TourWeb_ServiceAilleurs_Title");
  });
  ASSERT_NE(message, Boites().end());
  EXPECT_EQ(message->texte,
            Composer(Msg("TourWeb_ServiceAilleurs"),
                     {"2022", Msg("TourWeb_EtatOuvert"), "2021", Msg("TourWeb_EtatVerrouille")}));
  EXPECT_EQ(std::count_if(Boites().begin(), Boites().end(),
                          [](const auto& b) { return b.titre == Msg("TourWeb_ServiceAilleurs_Title"); }),
            1);
  // B opens again on the service's turn, whose orders its file does not hold.
  EXPECT_EQ(TourWeb, 3);
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_TRUE(fenetrePrincipale.PanelOrdres->isVisible());
  EXPECT_FALSE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
  EXPECT_FALSE(fenetrePrincipale.ImageUnlock->isHidden());
  fenetrePrincipale.Controleur().AttendreOrdresAnnee();  // nothing left to ask on the way out
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CopieEnRetardTest,
    ::testing::Values(
        RouteEnRetard{"AnneeSuivante",
                      [](TFMenuPrinc& f, test::FauxDialogues&) { f.BoutonAnneeSuivante->click(); }},
        RouteEnRetard{"Enregistrer",
                      [](TFMenuPrinc& f, test::FauxDialogues&) {
                        f.Controleur().OrdresSaisis();  // the year accepted again
                        f.BoutonSauvegarde->click();
                      }},
        RouteEnRetard{"Cadenas", [](TFMenuPrinc& f, test::FauxDialogues&) { f.ImageLockClick(); }},
        RouteEnRetard{"AnneePrecedenteSurLeSite",
                      [](TFMenuPrinc& f, test::FauxDialogues& d) {
                        d.Repondre({Reponse::Oui});
                        f.MenuWebRevenirSaisieWebPrecedentClick();
                      }},
        RouteEnRetard{"VerrouFenetreOrdresWeb",
                      [](TFMenuPrinc& f, test::FauxDialogues&) {
                        SurLaFenetreOrdresWeb(f, [](TFWebOrdre& w) { w.LockClick(); });
                      }},
        RouteEnRetard{"DeverrouFenetreOrdresWeb",
                      [](TFMenuPrinc& f, test::FauxDialogues&) {
                        SurLaFenetreOrdresWeb(f, [](TFWebOrdre& w) { w.UnlockClick(); });
                      }},
        RouteEnRetard{"VerrouEtImportFenetreOrdresWeb",
                      [](TFMenuPrinc& f, test::FauxDialogues&) {
                        SurLaFenetreOrdresWeb(f, [](TFWebOrdre& w) { w.LockEtImporterClick(); });
                      }},
        RouteEnRetard{"VerrouFenetreOrdresWebDeLaFeuille",
                      [](TFMenuPrinc& f, test::FauxDialogues&) {
                        // The order form's web button opens the same window; the main window
                        // follows the service once the form is closed.
                        DefinirAnimateurWebOrdre([](TFWebOrdre& w) {
                          w.LockClick();
                          w.accept();
                        });
                        QTimer::singleShot(0, [] {
                          auto* feuille = qobject_cast<TFFOrdre*>(QApplication::activeModalWidget());
                          ASSERT_NE(feuille, nullptr);
                          feuille->BoutonWebClick(*feuille);
                          feuille->reject();
                        });
                        f.BoutonFeuilleOrdres->click();
                        DefinirAnimateurWebOrdre({});
                      }}),
    [](const ::testing::TestParamInfo<RouteEnRetard>& info) { return std::string(info.param.nom); });

// The results' upload fails, the animator locks the turn with the padlock, quits and reopens: the
// lock is no proof that the teams can read the year's results, so the next year waits for the save
// that sends them.
TEST_F(TourWebVerifieTest, ALockedTurnWithoutItsResultsOpensWaitingForTheSave) {
  PartieSurTour2(false, false);
  {
    TFMenuPrinc fenetrePrincipale;
    Reprendre(fenetrePrincipale);
    ASSERT_TRUE(fenetrePrincipale.PanelSauvegarde->isVisible());
    serveur.Repondre("app-update-resultats.php5", test::Statut(500, "Internal Server Error"));
    Boites().clear();
    fenetrePrincipale.BoutonSauvegarde->click();
    ASSERT_FALSE(Boites().empty());
    EXPECT_EQ(Boites().back().texte, Msg("EtapeWeb_Resultats"));
    EXPECT_EQ(serveur.partieWeb.uploadsResultats, 0);

    fenetrePrincipale.ImageUnlockClick();
    EXPECT_TRUE(serveur.partieWeb.verrou);
    EXPECT_FALSE(fenetrePrincipale.ImageLock->isHidden());
    EXPECT_FALSE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
    EXPECT_TRUE(fenetrePrincipale.PanelSauvegarde->isVisible());
    // The question on the way out says what is missing: the results, the turn being locked.
    EXPECT_EQ(fenetrePrincipale.Controleur().TravailNonSauveNomme(),
              std::vector<std::string>{
                  Composer(Msg("EcranPrincipal_NonSauve_ResultatsWebTourVerrouille"), {2021})});
    fenetrePrincipale.Controleur().AttendreOrdresAnnee();
  }

  // Reopened: the padlock is closed, but Save is framed and Next year off.
  TFMenuPrinc fenetrePrincipale;
  Reprendre(fenetrePrincipale);
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_FALSE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
  EXPECT_TRUE(fenetrePrincipale.PanelSauvegarde->isVisible());

  // The service answers again: the save sends the results, and only then the next year opens.
  serveur.Retablir("app-update-resultats.php5");
  fenetrePrincipale.BoutonSauvegarde->click();
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
  EXPECT_TRUE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
  EXPECT_TRUE(fenetrePrincipale.PanelRougeAnneeSuivante->isVisible());
  EXPECT_EQ(TourResultatsWeb, 2);

  // The file says so: reopened once more, the game goes straight on.
  TFMenuPrinc rouverte;
  Reprendre(rouverte);
  EXPECT_TRUE(rouverte.BoutonAnneeSuivante->isEnabled());
  EXPECT_FALSE(rouverte.PanelSauvegarde->isVisible());
}

// A decided, locked turn whose loan is above what the year before allows today (an older file, or
// the year before computed again): the site's sheet holds the same loan, so nothing differs.
TEST_F(TourWebVerifieTest, AStoredLoanAboveTodaysLimitOnALockedTurnIsNoDifference) {
  EmpruntAnnuel[0][2] = 5.0e8f;
  ASSERT_LT(PlafonnerFinancement(EmpruntAnnuel, 0, 2, EmpruntAnnuel[0][2]).valeur, EmpruntAnnuel[0][2])
      << "the loan must lie above today's limit";
  AnneeCourante = 2;
  CalculerAnnee();
  PartieSurTour2(true, true);
  TFMenuPrinc fenetrePrincipale;
  Boites().clear();
  Reprendre(fenetrePrincipale);
  for (const auto& b : Boites()) EXPECT_FALSE(Contient(b.texte, Msg("EcranPrincipal_NouveauxOrdresSurSite")));
  EXPECT_EQ(EmpruntAnnuel[0][2], 5.0e8f);
  EXPECT_TRUE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
  EXPECT_TRUE(fenetrePrincipale.PanelRougeAnneeSuivante->isVisible());
  EXPECT_FALSE(fenetrePrincipale.PanelOrdres->isVisible());
}

// The save's lock reaches the service, which locks the turn, but its reply never comes back: the
// lock is read back before anything is said, and what is said is what the service holds.
struct ReponsePerdue {
  const char* nom;
  ReponseWeb::Mode mode;
};

void PrintTo(const ReponsePerdue& r, std::ostream* os) {
  *os << r.nom;
}

class VerrouReponsePerdueTest : public TourWebVerifieTest,
                                public ::testing::WithParamInterface<ReponsePerdue> {};

TEST_P(VerrouReponsePerdueTest, IsReadBackAndTheMessageIsTrue) {
  PartieSurTour2(false, false);
  TFMenuPrinc fenetrePrincipale;
  Reprendre(fenetrePrincipale);
  serveur.Repondre("app-tn-lock-tour.php5", test::Mode(GetParam().mode));
  serveur.surRequete = [this](const test::RequeteRecue& r) {
    if (r.page == "app-tn-lock-tour.php5") serveur.partieWeb.verrou = true;
  };
  Boites().clear();
  fenetrePrincipale.BoutonSauvegarde->click();
  serveur.surRequete = {};
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_FALSE(fenetrePrincipale.ImageLock->isHidden());
  EXPECT_TRUE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
  EXPECT_FALSE(fenetrePrincipale.Controleur().TravailNonSauve());
}

INSTANTIATE_TEST_SUITE_P(Reponses, VerrouReponsePerdueTest,
                         ::testing::Values(ReponsePerdue{"ConnexionFermee", ReponseWeb::Mode::Fermer},
                                           ReponsePerdue{"DelaiDepasse", ReponseWeb::Mode::Bloquer}),
                         [](const ::testing::TestParamInfo<ReponsePerdue>& info) {
                           return std::string(info.param.nom);
                         });

// Only the lock failed, the results went out: the question on the way out says the turn is open,
// not that the results were not sent.
TEST_F(TourWebVerifieTest, WhenOnlyTheLockFailedTheQuitQuestionSaysTheTurnIsOpen) {
  PartieSurTour2(false, false);
  TFMenuPrinc fenetrePrincipale;
  Reprendre(fenetrePrincipale);
  serveur.Repondre("app-tn-lock-tour.php5", test::Statut(500, "Internal Server Error"));
  Boites().clear();
  fenetrePrincipale.BoutonSauvegarde->click();
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back().texte, Msg("EtapeWeb_Verrou"));
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
  EXPECT_EQ(fenetrePrincipale.Controleur().TravailNonSauveNomme(),
            std::vector<std::string>{Composer(Msg("EcranPrincipal_NonSauve_TourOuvert"), {2021})});
  fenetrePrincipale.Controleur().AttendreOrdresAnnee();
}

// The service refuses the log-in in the middle of a save (a session expired, the password changed
// on the site): the step is done once the animator has logged in anew, or, cancelled, said undone.
TEST_F(TourWebVerifieTest, ALogInRefusedInTheMiddleOfASaveIsAskedAgainThenTheStepIsDone) {
  for (const bool reconnecte : {true, false}) {
    SCOPED_TRACE(reconnecte);
    serveur.partieWeb = {};
    PartieSurTour2(false, false);
    TFMenuPrinc fenetrePrincipale;
    Reprendre(fenetrePrincipale);
    // Refused from the first log-in after the turn was read; the dialog's credentials are right.
    bool refuser = true;
    serveur.surRequete = [&](const test::RequeteRecue& r) {
      if (r.page == "app-info-tour.php5" && refuser) {
        serveur.partieWeb.refuserConnexion = true;
        refuser = false;
      }
    };
    DialogueIdentifiants(reconnecte, [this] { serveur.partieWeb.refuserConnexion = false; });
    Boites().clear();
    fenetrePrincipale.BoutonSauvegarde->click();
    serveur.surRequete = {};
    ASSERT_GE(Boites().size(), 2u);
    EXPECT_TRUE(Contient(Boites()[0].texte, Msg("EcranPrincipal_SauvegardeConnexionRefusee")));
    if (reconnecte) {
      EXPECT_EQ(serveur.partieWeb.uploadsResultats, 1);
      EXPECT_TRUE(serveur.partieWeb.verrou);
      EXPECT_EQ(Boites().back().texte, Msg("EcranPrincipal_OrdresValides"));
      EXPECT_TRUE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
    } else {
      EXPECT_EQ(serveur.partieWeb.uploadsResultats, 0);
      EXPECT_FALSE(serveur.partieWeb.verrou);
      EXPECT_EQ(Boites().back().texte, Msg("EtapeWeb_Resultats"));
      EXPECT_FALSE(fenetrePrincipale.BoutonAnneeSuivante->isEnabled());
    }
    fenetrePrincipale.Controleur().AttendreOrdresAnnee();
    module->connecte = true;
    DialogueIdentifiants(true);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
