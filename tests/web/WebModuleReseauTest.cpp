// The web client on the real HTTP client against the in-process test service on 127.0.0.1.

#include <QTcpServer>
#include <algorithm>
#include <functional>

#include "services/TexteCompose.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Corps;
using test::Mode;
using test::ReponseWeb;
using test::ServeurWebTest;
using test::Statut;

// The scripted module of the base fixture is replaced by one that uses the real Qt client, while
// the dialogs, pauses, panels and log are still recorded. A test queues replies on the local
// server, calls the module and then looks at both ends: what the server received, and what the
// user and the log were told.
class WebModuleReseauTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    // The server must be running before its address is handed to the new module.
    ASSERT_TRUE(serveur.Demarrer());
    module = std::make_unique<WebModule>(&fenetre, Reel());
    module->urlSite = serveur.Adresse();
  }

  // Keeps the recorded collaborators and changes just the client factory. The factory reads
  // reglages each time it runs, so a test can change a limit for the clients created afterwards.
  CollaborateursWeb Reel() {
    CollaborateursWeb collaborateurs = Collaborateurs();
    reglages.inactiviteMs = 10'000;
    reglages.totalMs = 20'000;
    // Small enough for a test reply of 10,000 bytes to go over it.
    reglages.tailleMax = 4096;
    collaborateurs.fabriqueClient = [this] { return std::make_unique<ClientHttpQt>(reglages); };
    return collaborateurs;
  }

  // Port 0 lets the system choose a free port. Once the listener is closed nothing answers there,
  // so a connection to the returned address is refused.
  static std::string PortFerme() {
    QTcpServer reserve;
    reserve.listen(QHostAddress::LocalHost, 0);
    const int port = reserve.serverPort();
    reserve.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/tn-web/";
  }

  ServeurWebTest serveur;
  // The factory reaches this member through the fixture. Members of a derived class are destroyed
  // before those of its base, so it matters that TearDown releases the module earlier.
  ReglagesHttp reglages;
};

// An ordinary request is tried once: one box and one error line that names the page with its
// query.
TEST_F(WebModuleReseauTest, ARequestToAClosedPortShowsOneBoxAndWritesOneErrorLine) {
  module->urlSite = PortFerme();
  EXPECT_FALSE(module->post(&fenetre, "app-info-tour.php5?idPartie=1").has_value());
  ASSERT_EQ(Boites().size(), 1u);
  // Searching backwards from position 0 can match at the start only, so this checks the beginning
  // of the text; the rest is the system's wording.
  EXPECT_EQ(Boites()[0].texte.rfind(LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " ", 0), 0u);
  ASSERT_EQ(LignesErreur().size(), 1u);
  EXPECT_EQ(LignesErreur()[0].rfind("erreur connexion web (app-info-tour.php5?idPartie=1) : ", 0), 0u);
}

// The log-in makes a first attempt and three more, with a pause before each repeat. The user gets
// a single box at the end, while the log holds seven lines for the whole sequence.
TEST_F(WebModuleReseauTest, ALogInToAClosedPortTriesFourTimesAndGivesTwo) {
  DialogueIdentifiants(true);
  module->urlSite = PortFerme();
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  EXPECT_EQ(pauses.size(), 3u);
  EXPECT_EQ(LignesErreur().size(), 7u);
  EXPECT_EQ(Boites().size(), 1u);
  EXPECT_FALSE(module->connecte);
}

// The server answers the first attempt with an error 500 and the second with a session cookie. The
// log-in recovers with one error line, and the repeated request carries the credentials but no
// longer the Referer.
TEST_F(WebModuleReseauTest, AFailedFirstLogInAttemptThenASessionCookie) {
  DialogueIdentifiants(true);
  serveur.Repondre("app-connexion.php5", Statut(500, "Internal Server Error"));
  serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=abc123; path=/"}));
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_TRUE(module->connecte);
  EXPECT_EQ(LignesErreur().size(), 1u);
  ASSERT_EQ(serveur.requetes.size(), 2u);
  EXPECT_EQ(serveur.requetes[0].Entete("Referer"), module->urlSite);
  EXPECT_FALSE(serveur.requetes[1].ALEntete("Referer"));
  EXPECT_EQ(serveur.requetes[1].Champ("password"), WebPassword);
}

// The box says the failure in the interface's language where the program itself named it (a stall,
// an oversized reply, a connection closed before any reply); the log keeps the network layer's
// words.
TEST_F(WebModuleReseauTest, FailuresOfTheHttpLayerAreShownAndLoggedWithTheirName) {
  struct Cas {
    const char* page;
    ReponseWeb reponse;
    const char* nom;    // in the log
    std::string boite;  // in the box
  };
  // An error status: what it means, then the protocol's own line as a detail.
  const auto statut = [](const char* sens, const char* ligne) {
    // Builds the expected box: the general message, the meaning of the status, then the server's
    // status line as a detail on a second line.
    return LibelleDeuxPoints(Msg("WebModuleReponseErreur")) + " " + Msg(sens) + ".\n" +
           LibelleDeuxPoints(Msg("WebModule_DetailErreur")) + " " + ligne;
  };
  // The numbers given to Composer must match the limits in force: 200 ms is the time-out set for
  // the stalled page, and 4096 is the maximum size set in Reel. The closed connection has an empty
  // log name, which is found in every line; its log entry is checked through the page name.
  const Cas cas[] = {
      {"erreur.php5", Statut(500, "Internal Server Error"), "HTTP/1.1 500 Internal Server Error",
       statut("WebModule_Statut5xx", "HTTP/1.1 500 Internal Server Error")},
      {"redirection.php5", Statut(302, "Found", {{"Location", "/tn-web/ailleurs.php5"}}),
       "HTTP/1.1 302 Found", statut("WebModule_Statut3xx", "HTTP/1.1 302 Found")},
      {"absente.php5", Statut(404, "Not Found"), "HTTP/1.1 404 Not Found",
       statut("WebModule_Statut404", "HTTP/1.1 404 Not Found")},
      {"bloque.php5", Mode(ReponseWeb::Mode::Bloquer), "time-out",
       Composer(Msg("WebModule_SansDonnees"), {200})},
      {"enorme.php5", Corps(std::string(10000, 'x')), "larger than",
       Composer(Msg("WebModule_ReponseTropGrande"), {4096})},
      {"ferme.php5", Mode(ReponseWeb::Mode::Fermer), "", Msg("WebModule_ConnexionFermee")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.page);
    Boites().clear();
    serveur.Repondre(c.page, c.reponse);
    // Only the stalled service gets a short time-out, so that a loaded machine fails no other.
    reglages.inactiviteMs = c.reponse.mode == ReponseWeb::Mode::Bloquer ? 200 : 10'000;
    EXPECT_FALSE(module->post(&fenetre, c.page).has_value());
    ASSERT_EQ(Boites().size(), 1u);
    // The expected text has to be contained in the box, not equal to it, and the real text is
    // printed when it is missing.
    EXPECT_NE(Boites()[0].texte.find(c.boite), std::string::npos) << Boites()[0].texte;
    EXPECT_NE(LignesErreur().back().find(c.nom), std::string::npos);
    // The log names the page that failed.
    EXPECT_EQ(LignesErreur().back().rfind("erreur connexion web (" + std::string(c.page) + ") : ", 0), 0u);
  }
  EXPECT_EQ(serveur.requetes.size(), 6u);  // the redirect was not followed
}

// The failure comes during the TLS handshake, before an HTTP request can leave, so the server has
// recorded nothing. The test is skipped where Qt has no TLS support.
TEST_F(WebModuleReseauTest, ASelfSignedCertificateFailsInTheHttpLayer) {
  ServeurWebTest tls(ServeurWebTest::Securite::Tls);
  if (!tls.Demarrer()) GTEST_SKIP() << "no TLS backend";
  tls.Repondre("app-info-tour.php5", Corps("<OK>"));
  module->urlSite = tls.Adresse();
  EXPECT_FALSE(module->post(&fenetre, "app-info-tour.php5").has_value());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].texte.find("certificate"), std::string::npos) << Boites()[0].texte;
  EXPECT_TRUE(tls.requetes.empty());
}

// The server refuses the password set by the fixture. The module opens the dialog, which stores
// the right one, logs in and sends the page again, so three requests arrive: page, log-in, page.
TEST_F(WebModuleReseauTest, AnExpiredLogInIsRenewedAndThePageSentAgainOnTheWire) {
  serveur.ExigerIdentifiants("animateur", "B0n-Passe", "lycee", "<KO><LOGIN-FAIL/>Identifiants refuses</KO>");
  serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=s1; path=/"}));
  serveur.Repondre("app-info-tour.php5", Corps("<tour><tour>3</tour><lock>0</lock></tour>"));
  // Changing the password before answering OK plays the part of a user who types a new one.
  DialogueIdentifiants(true, [] { WebPassword = "B0n-Passe"; });

  const std::optional<std::string> texte =
      module->post(&fenetre, AdresseWeb("app-info-tour.php5", {{"idPartie", "7"}}), {{"a", "é"}});
  ASSERT_TRUE(texte.has_value());
  EXPECT_EQ(*texte, "<tour><tour>3</tour><lock>0</lock></tour>");
  ASSERT_EQ(serveur.requetes.size(), 3u);
  EXPECT_EQ(serveur.requetes[0].page, "app-info-tour.php5");
  EXPECT_EQ(serveur.requetes[0].requete, "idPartie=7");
  EXPECT_EQ(serveur.requetes[1].page, "app-connexion.php5");
  EXPECT_EQ(serveur.requetes[2].Champ("password"), "B0n-Passe");
  // The accented letter travels as the single byte E9 and not as the two bytes of UTF-8.
  EXPECT_EQ(serveur.requetes[2].Champ("a"), "\xE9");
  // The caller's field comes first, then the standard ones in a fixed order.
  const std::vector<std::string> noms = {"a",    "identifiant", "password", "client",
                                         "mode", "version",     "build",    "site-version"};
  EXPECT_EQ(serveur.requetes[2].NomsChamps(), noms);
  EXPECT_TRUE(Boites().empty());
  // The password must not appear in the log, although it was sent twice.
  EXPECT_EQ(TexteLog().find("B0n-Passe"), std::string::npos);
}

// A connection that closes once the request was read, before any reply: the service may have done
// the work (a game created), so nothing is sent again behind the program's back. Only the log-in
// tries again, three times, knowingly.
TEST_F(WebModuleReseauTest, ARequestWhoseConnectionClosesBeforeTheReplyReachesTheServiceOnce) {
  // Each case pairs an operation of the module with the page it must reach exactly once.
  struct Cas {
    const char* nom;
    const char* page;
    std::function<void(WebModule&, QWidget*)> lancer;
  };
  webIdPartie = 12;
  NombreAnnees = 5;
  NombreEntreprises = 3;
  // The order and result uploads send stored years, so the five years of the game are marked.
  for (int y = 1; y <= 5; ++y) OrdresEnregistres[y] = 1;
  const Cas cas[] = {
      {"turn", "app-info-tour.php5",
       [](WebModule& m, QWidget* f) {
         int tour = 0;
         m.lireTourCourant(f, tour);
       }},
      {"turn change", "app-change-tour.php5",
       [](WebModule& m, QWidget* f) { m.changementTourCourant(f, 2); }},
      {"lock", "app-tn-lock-tour.php5", [](WebModule& m, QWidget* f) { m.lockTour(f, true, 2); }},
      {"synchronisation", "app-update-date-synchro-partie.php5",
       [](WebModule& m, QWidget* f) { m.updateDateSynchro(f); }},
      {"orders", "app-update-ordres.php5", [](WebModule& m, QWidget* f) { m.uploadOrdres(f); }},
      {"results", "app-update-resultats.php5", [](WebModule& m, QWidget* f) { m.uploadResultats(f, -1); }},
      {"creation", "app-create-update-partie-action.php5",
       [](WebModule& m, QWidget* f) { m.creationPartie(f); }},
      {"update", "app-create-update-partie-action.php5", [](WebModule& m, QWidget* f) { m.updatePartie(f); }},
      {"state", "app-info-etat-partie.php5", [](WebModule& m, QWidget* f) { m.getInfoEtatPartie(f); }},
      {"any page", "app-info-partie.php5",
       [](WebModule& m, QWidget* f) { m.post(f, "app-info-partie.php5"); }},
  };
  DialogueIdentifiants(true);
  serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=s1; path=/"}));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    serveur.requetes.clear();
    serveur.Repondre(c.page, Mode(ReponseWeb::Mode::Fermer));
    // Put back before each operation, so that a failure in one case does not change how the next
    // one starts.
    module->connecte = true;
    c.lancer(*module, &fenetre);
    // Counts the operation's own page alone, since some operations log in first and that request
    // is recorded too.
    const auto envois = std::count_if(serveur.requetes.begin(), serveur.requetes.end(),
                                      [&](const test::RequeteRecue& r) { return r.page == c.page; });
    EXPECT_EQ(envois, 1);
    ASSERT_FALSE(Boites().empty()) << "the failure is shown";
    // The request reached the service: no box says that the service could not be reached, and a
    // creation says that the game may exist on the site.
    for (const auto& boite : Boites())
      EXPECT_NE(boite.texte.rfind(Msg("WebModuleEchecAcces"), 0), 0u) << boite.texte;
    // Compared as a std::string because nom is a character pointer, and comparing two pointers
    // would not compare their text.
    if (c.nom == std::string("creation")) {
      EXPECT_EQ(Boites().back().texte.rfind(Msg("WebModule_ReponsePerdueCreation"), 0), 0u);
    }
    Boites().clear();
  }
  // Pauses belong to log-in retries, so an empty list shows that none of the operations waited to
  // try again.
  EXPECT_TRUE(pauses.empty());

  // A second server is used because the first one accepts the log-in. Here the connection is
  // closed on each attempt, and the log-in is the one request that is repeated: four attempts and
  // three pauses.
  ServeurWebTest ferme;
  ASSERT_TRUE(ferme.Demarrer());
  ferme.Repondre("app-connexion.php5", Mode(ReponseWeb::Mode::Fermer));
  module->urlSite = ferme.Adresse();
  module->connecte = false;
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  EXPECT_EQ(ferme.requetes.size(), 4u) << "the first attempt and three more";
  EXPECT_EQ(pauses.size(), 3u);
}

// The server runs in the same process, so its handler can start a second request while the first
// still waits for its reply. The second fails at once without reaching the server, and the first
// must still get its complete reply.
TEST_F(WebModuleReseauTest, ARequestStartedWhileAnotherRunsFailsAndLeavesTheFirstOneWhole) {
  // Starts with a value, so that the test fails if the handler was not called.
  std::optional<std::string> imbriquee = "pas encore";
  serveur.surRequete = [&](const test::RequeteRecue&) {
    serveur.surRequete = nullptr;
    imbriquee = module->post(&fenetre, "app-info-etat-partie.php5");
  };
  serveur.Repondre("app-info-tour.php5", Corps("<OK>tour"));
  const std::optional<std::string> texte = module->post(&fenetre, "app-info-tour.php5");
  ASSERT_TRUE(texte.has_value());
  EXPECT_EQ(*texte, "<OK>tour");
  EXPECT_FALSE(imbriquee.has_value());
  ASSERT_EQ(Boites().size(), 1u);
  // The bare message, without a detail, because the HTTP layer gave no reason; the log line calls
  // the error unknown but names the page.
  EXPECT_EQ(Boites()[0].texte, Msg("WebModuleEchecAcces"));
  EXPECT_EQ(LignesErreur(),
            std::vector<std::string>{"erreur inconnue connexion web (app-info-etat-partie.php5)"});
  EXPECT_EQ(serveur.requetes.size(), 1u);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
