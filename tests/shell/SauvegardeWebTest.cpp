// A web game's save against the in-process test service: the record of the results it sent lives
// beside the game's file, which stays one that every reader of the format reads, and a service that
// another copy of the game moves while the save talks to it gets no lock.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "files/EtatWebPartie.h"
#include "files/SavedGameFormat.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/shell/PartieWebDeTest.h"
#include "tests/support/EnteteStricte.h"
#include "tests/support/LireOctets.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

class SauvegardeWebTest : public test::PartieWebDeTest {
 protected:
  // The game on its year 2, its orders accepted, as the service holds it on turn 2 open to the
  // teams, every team's sheets on the site equal to the game's.
  void PartieSurTour2() {
    DevenirPartieWeb(2);
    PartieJoueeSurSite(2);
    menu.OrdresSaisis();
  }

  // The game opened again from its file, as a new run opens it.
  void Rouvrir() {
    TourResultatsWeb = 7;  // what the game in memory believed: the file says what it sent
    ASSERT_EQ(Persistence::Instance().ChargerPartie(Fichier().string()), 1);
    TourWeb = -1;
    AnneeCourante = 1;
    menu.OuvrirPartie();
  }

  fs::path Fichier() const { return CheminUtf8(NomFichierPartie + ".STN"); }

  // The lock requests the service received from the `depuis`-th request on.
  std::size_t Verrous(std::size_t depuis) const {
    return static_cast<std::size_t>(
        std::count_if(serveur.requetes.begin() + static_cast<std::ptrdiff_t>(depuis), serveur.requetes.end(),
                      [](const test::RequeteRecue& r) { return r.page == "app-tn-lock-tour.php5"; }));
  }
};

// The upload went out: the file the save wrote is read by a strict reader of the format and by
// the loader; reopened, the game knows its results went out. Without the record beside it, the
// game file alone says nothing of them, and the save sends them again.
TEST_F(SauvegardeWebTest, TheResultsSentAreRecordedBesideAFileEveryReaderReads) {
  PartieSurTour2();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(serveur.partieWeb.uploadsResultats, 1);
  ASSERT_TRUE(serveur.partieWeb.verrou);
  EXPECT_EQ(TourResultatsWeb, 2);
  EXPECT_EQ(test::RefusEnteteStricte(Fichier()), "");
  EXPECT_EQ(test::LireOctets(Fichier()).find(std::string(stn::TAG_TOUR_RESULTATS_WEB)), std::string::npos);
  EXPECT_EQ(LireEtatWeb(Fichier()), 2);

  Rouvrir();
  EXPECT_EQ(AnneeCourante, 2);
  EXPECT_EQ(TourResultatsWeb, 2);
  EXPECT_TRUE(menu.actions.anneeSuivante);
  EXPECT_FALSE(menu.actions.cadreSauvegarde);

  fs::remove(CheminEtatWeb(Fichier()));
  Rouvrir();
  EXPECT_EQ(TourResultatsWeb, -1);
  EXPECT_FALSE(menu.actions.anneeSuivante);
  EXPECT_TRUE(menu.actions.cadreSauvegarde);
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  EXPECT_EQ(serveur.partieWeb.uploadsResultats, 2);
  EXPECT_EQ(TourResultatsWeb, 2);
  EXPECT_EQ(LireEtatWeb(Fichier()), 2);
  EXPECT_TRUE(menu.actions.anneeSuivante);
}

// Another copy of the game moves the service while the save sends the results or reads the teams'
// orders: the save reads the service again before its lock, sends none, says what differs in one
// box, and the game goes on from the service's turn.
struct MouvementPendantSauvegarde {
  const char* nom;
  const char* page;  // the request during which the other copy moves the service
  int tour;
  bool verrou;
  const char* cleTitre;
  const char* cleTexte;
};

void PrintTo(const MouvementPendantSauvegarde& m, std::ostream* os) {
  *os << m.nom;
}

class MouvementPendantSauvegardeTest : public SauvegardeWebTest,
                                       public ::testing::WithParamInterface<MouvementPendantSauvegarde> {};

TEST_P(MouvementPendantSauvegardeTest, SendsNoLockAndGoesOnFromTheServicesTurn) {
  const MouvementPendantSauvegarde& m = GetParam();
  PartieSurTour2();
  bool bouge = false;
  serveur.surRequete = [&](const test::RequeteRecue& r) {
    if (bouge || r.page != m.page) return;
    serveur.partieWeb.tour = m.tour;
    serveur.partieWeb.verrou = m.verrou;
    bouge = true;
  };
  const std::size_t avant = serveur.requetes.size();
  Boites().clear();

  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  serveur.surRequete = {};
  ASSERT_TRUE(bouge);
  EXPECT_EQ(Verrous(avant), 0u);
  EXPECT_EQ(serveur.partieWeb.tour, m.tour);
  EXPECT_EQ(serveur.partieWeb.verrou, m.verrou);
  const auto titree = [&m](const test::FauxDialogues::Demande& b) { return b.titre == Msg(m.cleTitre); };
  EXPECT_EQ(std::count_if(Boites().begin(), Boites().end(), titree), 1);
  const auto boite = std::find_if(Boites().begin(), Boites().end(), titree);
  ASSERT_NE(boite, Boites().end());
  EXPECT_EQ(boite->texte,
            Composer(Msg(m.cleTexte), {std::to_string(2019 + m.tour),
                                       Msg(m.verrou ? "TourWeb_EtatVerrouille" : "TourWeb_EtatOuvert"),
                                       "2021", Msg("TourWeb_EtatOuvert")}));
  EXPECT_EQ(TourWeb, m.tour);
  EXPECT_EQ(AnneeCourante, m.tour);
  EXPECT_EQ(TourWebVerrouille, m.verrou ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mouvements, MouvementPendantSauvegardeTest,
    ::testing::Values(
        MouvementPendantSauvegarde{"NextTurnDuringTheUpload", "app-update-resultats.php5", 3, false,
                                   "TourWeb_ServiceAilleurs_Title", "TourWeb_ServiceAilleurs_ApresEnvoi"},
        MouvementPendantSauvegarde{"NextTurnDuringTheComparison", "app-info-partie.php5", 3, false,
                                   "TourWeb_ServiceAilleurs_Title", "TourWeb_ServiceAilleurs_ApresEnvoi"},
        MouvementPendantSauvegarde{"LockedDuringTheUpload", "app-update-resultats.php5", 2, true,
                                   "TourWeb_VerrouAilleurs_Title", "TourWeb_VerrouAilleurs_ApresEnvoi"}),
    [](const ::testing::TestParamInfo<MouvementPendantSauvegarde>& info) {
      return std::string(info.param.nom);
    });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
