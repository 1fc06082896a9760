// The upload of the stored orders of a game becoming a web game, on a scripted HTTP client.

#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// Each test stores some years, sends them and reads the fields back from the recorded request.
// Sending goes through Envoyer, which scripts two replies because uploadOrdres logs in again
// before the upload, even when connecte is true. Propres then removes the standard fields, which
// come last, so that positions and counts concern the orders alone.
class UploadOrdresTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
    webIdPartie = 12;
    NombreAnnees = 10;
    NombreEntreprises = 4;
    // Clears all the slots, not just the ten years in play, so that a test has exactly the years
    // it marks.
    for (int y = 0; y < NB_ANNEES_SLOTS; ++y) OrdresEnregistres[y] = 0;
  }
  // Sends with the log-in accepted and the upload answered `reponse`; the upload's request.
  const RequeteHttp& Envoyer(const std::string& reponse = "<OK>", bool* resultat = nullptr) {
    // Earlier requests must go, as the upload is found by its position: 0 is the log-in, 1 the
    // upload. The returned reference points into this list and ends with the next call.
    script.requetes.clear();
    script.Repondre("<OK>", {CookieSession()});
    script.Repondre(reponse);
    const bool ok = module->uploadOrdres(&fenetre);
    if (resultat) *resultat = ok;
    // With at, a refused log-in, which leaves no second request, raises an exception instead of
    // reading past the end.
    return script.requetes.at(1);
  }
  // The fields before the standard ones.
  static std::vector<ChampHttp> Propres(const RequeteHttp& requete) {
    const std::size_t standard = WebModule::champsStandard().size();
    return {requete.champs.begin(), requete.champs.end() - static_cast<std::ptrdiff_t>(standard)};
  }
};

// Sending stops at the first year not stored, and "a" gives the last year sent. With years 1, 2
// and 4 stored, years 1 and 2 go out: 2 x 4 x 32 + 1 = 257 fields and a = 2. With none stored the
// request is still sent, holding just a = 0.
TEST_F(UploadOrdresTest, OnlyTheUnbrokenRunOfStoredYearsFromYearOne) {
  struct Cas {
    const char* nom;
    std::vector<int> stockees;
    int a;
  };
  const Cas cas[] = {{"none", {}, 0},
                     {"year 1 missing", {2, 3}, 0},
                     {"gap", {1, 2, 4}, 2},
                     {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (int y = 0; y < NB_ANNEES_SLOTS; ++y) OrdresEnregistres[y] = 0;
    for (int y : c.stockees) OrdresEnregistres[y] = 1;
    bool ok = false;
    const RequeteHttp& requete = Envoyer("<OK>", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(requete.url, "https://service.test/tn-web/app-update-ordres.php5?idPartie=12");
    const std::vector<ChampHttp> champs = Propres(requete);
    ASSERT_EQ(champs.size(), static_cast<std::size_t>(c.a * 4 * 32 + 1));
    EXPECT_EQ(champs.back().nom, "a");
    EXPECT_EQ(champs.back().valeur, std::to_string(c.a));
  }
}

// A firm takes 32 places, 31 orders and then a marker "year-firm" worth "true". Firm 0 fills 0 to
// 31, firm 1 starts at 32 and firm 2 at 64, so the last marker is at 95 and "a" at 96.
TEST_F(UploadOrdresTest, EachFirmOfEachYearItsOrdersThenItsMarker) {
  NombreEntreprises = 3;
  OrdresEnregistres[1] = 1;
  PVA[0][1] = 0.1f;
  QPA[0][1] = 1500;
  PrimeAnnuelleSaisie[0][1] = 12.5f;
  // Negative zero must go out as "0", without its sign.
  SAL[2][1] = -0.0f;
  PVA[3][1] = 99;  // not in play
  const std::vector<ChampHttp> champs = Propres(Envoyer());
  ASSERT_EQ(champs.size(), 3u * 32 + 1);
  EXPECT_EQ(champs[0].nom, "1-0-PVA");
  EXPECT_EQ(champs[0].valeur, "0.100000001490116");
  EXPECT_EQ(champs[3].nom, "1-0-QPA");
  EXPECT_EQ(champs[3].valeur, "1500");
  EXPECT_EQ(champs[14].nom, "1-0-SAL");
  EXPECT_EQ(champs[15].nom, "1-0-RD");
  EXPECT_EQ(champs[30].nom, "1-0-PrimeAnnuelleSaisie");
  EXPECT_EQ(champs[30].valeur, "12.5");
  EXPECT_EQ(champs[31].nom, "1-0");
  EXPECT_EQ(champs[31].valeur, "true");
  EXPECT_EQ(champs[32].nom, "1-1-PVA");
  EXPECT_EQ(champs[64 + 14].nom, "1-2-SAL");
  EXPECT_EQ(champs[64 + 14].valeur, "0");
  EXPECT_EQ(champs[95].nom, "1-2");
}

// Three ways to fail: a reply that is neither <OK> nor a refusal, a refused upload, and a refused
// log-in. Each returns false, and no wait panel may stay open.
TEST_F(UploadOrdresTest, FailuresReturnFalseAndLeaveNoPanel) {
  bool ok = true;
  Envoyer("nope", &ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(Boites().size(), 1u) << "a reply that is not the service's \"<OK>\" is told";
  EXPECT_EQ(Boites()[0].texte, Composer(Msg("WebModule_OrdresNonConfirmes"), {"nope"}));
  ASSERT_FALSE(LignesErreur().empty());
  EXPECT_NE(LignesErreur().back().find("nope"), std::string::npos);
  Boites().clear();

  Envoyer("<KO>Refus</KO>", &ok);
  EXPECT_FALSE(ok);
  // The refusal is shown once; the upload adds no box of its own.
  EXPECT_EQ(Boites().size(), 1u);

  // Scripted by hand, since Envoyer expects a second request and here the upload must not leave.
  script.requetes.clear();
  script.Repondre("<KO>Compte inconnu</KO>");
  EXPECT_FALSE(module->uploadOrdres(&fenetre));
  EXPECT_EQ(script.requetes.size(), 1u);  // the log-in only
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// Cancelling the dialog does not stop the upload: no log-in request is made, so the upload is the
// first and only one and one scripted reply is enough.
TEST_F(UploadOrdresTest, ACancelledLogInStillSends) {
  module->connecte = false;
  DialogueIdentifiants(false);
  script.Repondre("<OK>");
  EXPECT_TRUE(module->uploadOrdres(&fenetre));
  ASSERT_EQ(script.requetes.size(), 1u);
  EXPECT_NE(script.requetes[0].url.find("app-update-ordres.php5"), std::string::npos);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
