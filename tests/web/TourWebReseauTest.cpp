// The turn, lock, synchronisation and orders pages on the real HTTP client against the in-process
// test service on 127.0.0.1.

#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleServeurFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Corps;
using test::Statut;

// The log-in page answers with a session cookie by default, so each test scripts just the pages it
// is about. The game has id 12, ten years and ten firms; the expected queries and field counts
// below depend on these numbers.
class TourWebReseauTest : public test::WebModuleServeurFixture {
 protected:
  void SetUp() override {
    WebModuleServeurFixture::SetUp();
    serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=abc123; path=/"}));
    webIdPartie = 12;
    NombreAnnees = 10;
    NombreEntreprises = 10;
  }
};

// Calls each operation once and compares the pages and queries that the service received, in
// order.
TEST_F(TourWebReseauTest, EveryPageReachesTheServiceWithItsQuery) {
  serveur.Repondre("app-info-tour.php5", Corps("<partie><tour>4</tour><lock>1</lock></partie>"));
  serveur.Repondre("app-change-tour.php5", Corps("<OK>"));
  serveur.Repondre("app-tn-lock-tour.php5", Corps("<OK>"));
  serveur.Repondre("app-update-date-synchro-partie.php5", Corps("<OK>"));
  serveur.Repondre("app-update-ordres.php5", Corps("<OK>"));
  // The upload sends the unbroken run of stored years from year 1, so the ten years must be marked
  // for the count below to hold.
  for (int y = 1; y <= 10; ++y) OrdresEnregistres[y] = 1;
  // The arrays are indexed by firm then year, while the field name puts the year first: this is
  // "10-9-PVB".
  PVB[9][10] = 0.1f;

  EXPECT_EQ(module->getTourCourant(&fenetre), 4);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_TRUE(module->changementTourCourant(&fenetre, 5));
  EXPECT_TRUE(module->lockTour(&fenetre, false, 5));
  module->updateDateSynchro(&fenetre);
  EXPECT_TRUE(module->uploadOrdres(&fenetre));
  EXPECT_TRUE(Boites().empty());

  std::vector<std::string> cibles;
  for (const test::RequeteRecue& r : serveur.requetes) {
    // Log-in requests are dropped, because they come in between and are not what is compared.
    if (r.page != "app-connexion.php5") cibles.push_back(r.page + "?" + r.requete);
  }
  // The false given to lockTour becomes action=unlock, while the turn change itself carries
  // lock=false.
  const std::vector<std::string> attendues = {
      "app-info-tour.php5?idPartie=12", "app-change-tour.php5?idPartie=12&tour=5&lock=false",
      "app-tn-lock-tour.php5?action=unlock&idPartie=12&tour=5",
      "app-update-date-synchro-partie.php5?idPartie=12", "app-update-ordres.php5?idPartie=12"};
  EXPECT_EQ(cibles, attendues);
  const test::RequeteRecue& ordres = serveur.requetes.back();
  // Ten years of ten firms with 32 fields each make 3200, and the final field "a" makes 3201.
  EXPECT_EQ(ordres.champs.size(), 3201u + WebModule::champsStandard().size());
  // The float nearest to 0.1, written with fifteen significant digits.
  EXPECT_EQ(ordres.Champ("10-9-PVB"), "0.100000001490116");
  EXPECT_EQ(ordres.Champ("a"), "10");
}

TEST_F(TourWebReseauTest, AServerErrorOnEachPageGivesOneBoxAndFalse) {
  for (const char* page :
       {"app-info-tour.php5", "app-change-tour.php5", "app-tn-lock-tour.php5", "app-update-ordres.php5"}) {
    // The log-in page keeps its accepted reply, so the error comes from the page itself.
    serveur.Repondre(page, Statut(500, "Internal Server Error"));
  }
  // A turn that can't be read is given as 1, so the returned number alone does not tell a failure
  // from a first turn.
  EXPECT_EQ(module->getTourCourant(&fenetre), 1);
  EXPECT_EQ(Boites().size(), 2u);  // the request layer's and the turn's own
  Boites().clear();
  EXPECT_FALSE(module->changementTourCourant(&fenetre, 2));
  EXPECT_FALSE(module->lockTour(&fenetre, true, 2));
  EXPECT_FALSE(module->uploadOrdres(&fenetre));
  // One box for each of the three calls that returned false.
  EXPECT_EQ(Boites().size(), 3u);
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// The two replies queued for the page are used in order: the first refuses the session, the module
// logs in again and repeats the request, and the second gives turn 3. The user sees no box.
TEST_F(TourWebReseauTest, AnExpiredLogInIsRenewedAndTheRequestRepeated) {
  serveur.Repondre("app-info-tour.php5", Corps("<KO><LOGIN-FAIL/>Session expiree</KO>"));
  serveur.Repondre("app-info-tour.php5", Corps("<partie><tour>3</tour><lock>0</lock></partie>"));
  EXPECT_EQ(module->getTourCourant(&fenetre), 3);
  EXPECT_TRUE(Boites().empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
