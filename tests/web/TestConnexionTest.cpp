// The quiet log-in of the connection test window, on a scripted HTTP client.

#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// The fixture gives the module a site address and marks it as connected, so that testConnexion
// passes its own guards and really sends. Each test then scripts the replies, calls testConnexion
// and compares four results: the returned text, the connecte flag, the message boxes and the error
// lines of the log. The flag matters as much as the text, because some outcomes clear it and
// others leave it set.
class TestConnexionTest : public test::WebModuleFixture {
 protected:
  // The base SetUp comes first because it creates the module that the next lines change.
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
  }
};

// Four cases each lack one condition: the client, the login, the password or the logged-in flag.
// The method answers "3" without sending a request or opening the credentials dialog, and leaves
// connecte as it was.
TEST_F(TestConnexionTest, NothingIsSentWithoutCredentialsOrSession) {
  struct Cas {
    const char* nom;
    // Points to the global credential that the case empties; null in the last case, where the flag
    // is what is missing.
    std::string* credit;
    bool connecte;
  };
  for (const Cas& c : {Cas{"no client", &WebClient, true}, Cas{"no login", &WebIdentifiant, true},
                       Cas{"no password", &WebPassword, true}, Cas{"not logged in", nullptr, false}}) {
    SCOPED_TRACE(c.nom);
    // All three credentials are filled again on each turn because the previous case emptied one of
    // them; otherwise a later case would lack two things and prove nothing about its own.
    WebIdentifiant = "animateur";
    WebPassword = "S3cr3t-pw";
    WebClient = "lycee";
    if (c.credit) c.credit->clear();
    module->connecte = c.connecte;
    EXPECT_EQ(module->testConnexion(), "3");
    EXPECT_EQ(module->connecte, c.connecte);
  }
  // Checked once after the loop: requests would pile up in the script, so an empty list covers the
  // four cases.
  EXPECT_TRUE(script.requetes.empty());
  EXPECT_EQ(dialoguesIdentifiants, 0);
}

// One reply, one outcome. A cookie named exactly PHPSESSID gives "OK" even with an empty body.
// Without it, a body that does not hold an upper-case <KO> gives "KO", clears connecte and writes
// two error lines. A <KO> refusal returns its message or, with LOGIN-FAIL, shows it in a box and
// returns an empty text; in both cases the flag stays set.
TEST_F(TestConnexionTest, OutcomesOfOneReply) {
  struct Cas {
    const char* nom;
    std::string corps;
    std::vector<CookieHttp> cookies;
    std::string texte;
    bool connecteApres;
    std::vector<std::string> boites;
    std::size_t lignesErreur;
  };
  // In the short log-in failure, the five letters abcde stand where a closing </KO> would be, and
  // the expected box text is empty. The complete one keeps "Mot de passe faux" between the two
  // marks.
  const Cas cas[] = {
      {"session", "<OK>", {CookieSession()}, "OK", true, {}, 0},
      {"session after others", "", {{"lang", "lang=fr"}, CookieSession()}, "OK", true, {}, 0},
      {"two sessions",
       "",
       {CookieSession("PHPSESSID", "a"), CookieSession("PHPSESSID", "b")},
       "OK",
       true,
       {},
       0},
      {"no cookie", "", {}, "KO", false, {}, 2},
      {"case differs", "<OK>", {CookieSession("phpsessid")}, "KO", false, {}, 2},
      {"small ko", "<ko>non</ko>", {}, "KO", false, {}, 2},
      {"login fail", "<KO><LOGIN-FAIL/>Mot de passe faux</KO>", {}, "", true, {"Mot de passe faux"}, 0},
      {"short login fail", "<KO><LOGIN-FAIL/>abcde", {}, "", true, {""}, 0},
      {"other refusal", "<KO>Client inconnu<KO>", {}, "Client inconnu", true, {}, 0},
      {"bare refusal", "<KO>", {}, "", true, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Set again for each case, since the "KO" outcomes clear it and the next call would then stop
    // at "3" without sending.
    module->connecte = true;
    Boites().clear();
    // The log is not emptied between cases, so the lines are counted as a difference from this
    // starting point.
    const std::size_t lignesAvant = LignesErreur().size();
    script.requetes.clear();
    script.Repondre(c.corps, c.cookies);
    EXPECT_EQ(module->testConnexion(), c.texte);
    EXPECT_EQ(module->connecte, c.connecteApres);
    std::vector<std::string> boites;
    for (const auto& b : Boites()) boites.push_back(b.texte);
    EXPECT_EQ(boites, c.boites);
    EXPECT_EQ(LignesErreur().size() - lignesAvant, c.lignesErreur);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(script.requetes.size(), 1u);
    const RequeteHttp& requete = script.requetes[0];
    EXPECT_EQ(requete.url, "https://service.test/tn-web/app-connexion.php5");
    // The log-in adds no field of its own: the number sent equals that of the standard fields,
    // which begin with the login.
    ASSERT_EQ(requete.champs.size(), WebModule::champsStandard().size());
    EXPECT_EQ(requete.champs[0].nom, "identifiant");
    const auto referer = std::find_if(requete.entetes.begin(), requete.entetes.end(),
                                      [](const auto& e) { return e.first == "Referer"; });
    ASSERT_NE(referer, requete.entetes.end());
    EXPECT_EQ(referer->second, "https://service.test/tn-web/");
  }
  // None of these replies is a failure of the HTTP layer, so none leads to a pause, and the quiet
  // log-in shows neither the dialog nor a wait panel.
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(dialoguesIdentifiants, 0);
  EXPECT_TRUE(panneaux.affiches.empty());
}

// An unexpected cookie is logged to help a diagnosis, with its value replaced by three stars while
// its name and attributes stay: "jeton=tres-secret; path=/" becomes "jeton=***; path=/".
TEST_F(TestConnexionTest, ACookieListedInTheLogHasItsValueMasked) {
  script.Repondre("", {{"jeton", "jeton=tres-secret; path=/"}});
  EXPECT_EQ(module->testConnexion(), "KO");
  const std::string texte = TexteLog();
  EXPECT_EQ(texte.find("tres-secret"), std::string::npos);
  // Without this second check the test would also pass if the cookie were not logged at all.
  EXPECT_NE(texte.find("cookie trouvé au nom invalide -  - name : jeton , text : jeton=***; path=/"),
            std::string::npos);
}

// A Transport or HoteRequis failure is followed by one pause of 1000 ms and one more attempt,
// whose result is final even if it fails too.
TEST_F(TestConnexionTest, OneQuietRetryAfterAFailureOfTheHttpLayer) {
  const std::string echec = "Login - erreur connexion web pour se connecter : ";
  struct Cas {
    const char* nom;
    std::function<void()> scripter;
    std::string texte;
  };
  // The returned text grows with the attempts: the failure, the retry notice, then the last
  // result. A session at the end replaces all of it with "OK", and a refused log-in adds nothing
  // after the notice.
  const Cas cas[] = {
      {"then a session",
       [&] {
         script.Echouer(EchecHttp::Transport, "Connection refused");
         script.Repondre("<OK>", {CookieSession()});
       },
       "OK"},
      {"then no session",
       [&] {
         script.Echouer(EchecHttp::Transport, "Connection refused");
         script.Repondre("<OK>");
       },
       echec + "Connection refused retry dans 1s...KO"},
      {"time-out twice",
       [&] {
         script.Echouer(EchecHttp::Transport, "Operation timed out");
         script.Echouer(EchecHttp::Transport, "Server error 500");
       },
       echec + "Operation timed out retry dans 1s..." + echec + "Server error 500"},
      {"no host, then a refused log-in",
       [&] {
         script.Echouer(EchecHttp::HoteRequis, "Host required");
         script.Repondre("<KO><LOGIN-FAIL/>Refus</KO>");
       },
       echec + "Host required retry dans 1s..."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    module->connecte = true;
    pauses.clear();
    script.requetes.clear();
    const std::size_t lignesAvant = LignesErreur().size();
    c.scripter();
    EXPECT_EQ(module->testConnexion(), c.texte);
    EXPECT_EQ(script.requetes.size(), 2u);
    EXPECT_EQ(pauses, std::vector<int>{1000});
    // The Referer goes with the first attempt only; the repeated request carries no header.
    EXPECT_TRUE(script.requetes[1].entetes.empty());
    // The case ending in "KO" is left out because a reply without a session writes error lines
    // itself. In the others the failure is told in the returned text and not in the log.
    if (c.texte.find("KO") == std::string::npos) {
      EXPECT_EQ(LignesErreur().size(), lignesAvant);
    }
  }
}

// A failure of the kind Autre gives a fixed text without the client's own word "busy". It is
// neither repeated nor logged, and the module stays connected.
TEST_F(TestConnexionTest, AnOtherFailureIsNotRetried) {
  script.Echouer(EchecHttp::Autre, "busy");
  EXPECT_EQ(module->testConnexion(), "erreur inconnue connexion web");
  EXPECT_EQ(script.requetes.size(), 1u);
  EXPECT_TRUE(pauses.empty());
  EXPECT_TRUE(LignesErreur().empty());
  EXPECT_TRUE(module->connecte);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
