// The web client's framing of requests and replies, its log-in and its base address, on a
// scripted HTTP client.

#include "web/WebModule.h"

#include <QDir>
#include <QFile>

#include "files/Cp1252.h"

#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;
using test::WebModuleFixture;

// Compared whole against the output of Noms, so a missing, extra, repeated or reordered standard
// field fails the tests that use it.
const std::vector<std::string> kChampsStandard = {"identifiant", "password", "client",      "mode",
                                                  "version",     "build",    "site-version"};

// Keeps the order of the form and any repeated name, which lets a test compare the exact sequence
// of fields sent.
std::vector<std::string> Noms(const RequeteHttp& requete) {
  std::vector<std::string> noms;
  for (const ChampHttp& champ : requete.champs) noms.push_back(champ.nom);
  return noms;
}

// An absent field gives the marker "<absent>" instead of an empty string, so a test can tell a
// field sent empty from one not sent at all.
std::string Valeur(const RequeteHttp& requete, const std::string& nom) {
  const std::string* valeur = test::Champ(requete, nom);
  return valeur ? *valeur : std::string("<absent>");
}

// The file is opened without text mode, so "\r\n" reaches the disk as written, and WriteOnly alone
// truncates, so a second call replaces the content. The destructor closes the file before the
// caller reads it. A failed ASSERT here ends only this helper: the calling test goes on.
void Ecrire(const std::string& chemin, const std::string& contenu) {
  QFile fichier(QString::fromStdString(chemin));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write(contenu.data(), qint64(contenu.size()));
}

// ---- Base address ----

using UrlSiteTest = WebModuleFixture;

TEST_F(UrlSiteTest, WithoutAFileTheBuiltInHttpsAddressEndingWithTheServiceFolder) {
  const std::string adresse = WebModule::getUrlSite();
  EXPECT_EQ(adresse, ADRESSE_SERVICE_INTEGREE);
  // rfind with position 0 can only match at the very start, which makes it a prefix test. The next
  // check takes the last 7 characters, the length of "tn-web/".
  EXPECT_EQ(adresse.rfind("https://", 0), 0u);
  EXPECT_EQ(adresse.substr(adresse.size() - 7), "tn-web/");
  EXPECT_EQ(module->urlSite, adresse);
  EXPECT_FALSE(module->connecte);
  EXPECT_FALSE(module->attenteDansDialogue);
  EXPECT_TRUE(module->derniereReponse.empty());
}

// Each case overwrites the same file in the working folder. A usable first line is returned with
// its line end removed and nothing else changed; anything else ends at the built-in address, since
// no other site file is written here.
TEST_F(UrlSiteTest, TheFirstLineOfTheFileExactlyAsWrittenUpTo499CharactersWhenItIsAnAddress) {
  struct Cas {
    const char* nom;
    std::string contenu;
    std::string attendu;
  };
  const std::string tres_long = "https://h/" + std::string(590, 'x');
  // Blanks are not trimmed, so an otherwise good address with two leading spaces is rejected. With
  // an empty first line the good address on the second line is not tried: the search does not go
  // past the first line.
  const Cas cas[] = {
      {"several lines", "https://a.test/tn-web/\nhttps://b.test/\n", "https://a.test/tn-web/"},
      {"CR LF", "https://a.test/tn-web/\r\nautre\r\n", "https://a.test/tn-web/"},
      {"no line end", "http://a.test:8080/tn-web/", "http://a.test:8080/tn-web/"},
      {"600 characters", tres_long, tres_long.substr(0, 499)},
      // No address the client could send to: the file is passed over.
      {"blanks around", "  https://a.test/tn-web/ \n", ADRESSE_SERVICE_INTEGREE},
      {"empty file", "", ADRESSE_SERVICE_INTEGREE},
      {"empty first line", "\r\nhttps://a.test/", ADRESSE_SERVICE_INTEGREE},
      {"no scheme", "a.test/tn-web/", ADRESSE_SERVICE_INTEGREE},
      {"another scheme", "ftp://a.test/tn-web/", ADRESSE_SERVICE_INTEGREE},
      {"no host", "https:///tn-web/", ADRESSE_SERVICE_INTEGREE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire(DossierDocuments() + NOM_FICHIER_SITE, c.contenu);
    EXPECT_EQ(WebModule::getUrlSite(), c.attendu);
  }
}

// The files are added from the lowest priority to the highest, so each new file has to win over
// those already there. The file in the current folder stays in place throughout and must not show
// through at any step.
TEST_F(UrlSiteTest, TheWorkingFolderFirstThenTheProgramsFolderNeverTheCurrentFolder) {
  QTemporaryDir courant;
  // The current folder belongs to the whole process, so it is saved here and put back at the end,
  // before the temporary folder is deleted.
  const QString ancien = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(courant.path()));
  Ecrire(courant.path().toStdString() + "/" + NOM_FICHIER_SITE, "https://courant.test/\n");
  EXPECT_EQ(WebModule::getUrlSite(), ADRESSE_SERVICE_INTEGREE);

  Ecrire(DossierProgramme() + NOM_FICHIER_SITE, "https://programme.test/\n");
  EXPECT_EQ(WebModule::getUrlSite(), "https://programme.test/");
  Ecrire(DossierDocuments() + NOM_FICHIER_SITE, "https://travail.test/\n");
  EXPECT_EQ(WebModule::getUrlSite(), "https://travail.test/");

  // The working folder's file gives no address: the program's folder's does.
  Ecrire(DossierDocuments() + NOM_FICHIER_SITE, "travail.test\n");
  EXPECT_EQ(WebModule::getUrlSite(), "https://programme.test/");

  // No documents folder: only the program's folder, not the current one.
  DefinirDossierDocumentsUtilisateur(std::string());
  EXPECT_EQ(WebModule::getUrlSite(), "https://programme.test/");
  QDir::setCurrent(ancien);
}

// Uses the real client because the refusal has to come from the client itself, not from a script.
// The failure must reach the user as one error box and the log as one line naming the page.
TEST_F(UrlSiteTest, AnEmptyAddressFailsTheFirstRequestAsOneWithoutHost) {
  CollaborateursWeb reel = Collaborateurs();
  reel.fabriqueClient = nullptr;  // the Qt client, which refuses before sending anything
  WebModule vide(&fenetre, reel);
  vide.urlSite = "";  // as the web settings window may leave it

  EXPECT_FALSE(vide.post(&fenetre, "app-info-tour.php5").has_value());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " host required");
  EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
  EXPECT_EQ(Boites()[0].icone, Icone::Erreur);
  EXPECT_EQ(LignesErreur(), std::vector<std::string>{
                                "erreur EIdHostRequired connexion web (app-info-tour.php5) : host required"});

  vide.urlSite = "ftp://h/tn-web/";
  EXPECT_FALSE(vide.post(&fenetre, "app-info-tour.php5").has_value());
  // The boxes add up within a test: the second one belongs to the ftp address, which has a host
  // but not a scheme the client accepts.
  EXPECT_EQ(Boites().size(), 2u);
}

TEST_F(UrlSiteTest, TheAddressBuilderPercentEncodesTheQueryValues) {
  module->urlSite = "https://h.test/tn-web/";
  EXPECT_EQ(module->url("app-connexion.php5"), "https://h.test/tn-web/app-connexion.php5");
  // The parameters keep the order in which they were given, and digits and the minus sign need no
  // escape.
  EXPECT_EQ(module->url(
                AdresseWeb("app-change-tour.php5", {{"idPartie", "12"}, {"tour", "-1"}, {"lock", "false"}})),
            "https://h.test/tn-web/app-change-tour.php5?idPartie=12&tour=-1&lock=false");
  // The accent is encoded from its single Windows-1252 byte, so é gives %E9 and not the UTF-8 pair
  // %C3%A9. A blank becomes %20 rather than '+', and the separators &, =, / and ? are escaped so
  // that they cannot cut the value short.
  EXPECT_EQ(module->url(AdresseWeb("p.php5", {{"nom", "a b&c=d/é?"}})),
            "https://h.test/tn-web/p.php5?nom=a%20b%26c%3Dd%2F%E9%3F");
}

// ---- Requests and replies ----

using PostTest = WebModuleFixture;

// The refusal mark is exactly "<KO>" at the first character: another case, a leading blank or a
// mark cut to three characters does not count. An empty reply is still a reply, so the optional
// holds an empty string; nullopt is kept for failures.
TEST_F(PostTest, AnyReplyNotBeginningWithTheRefusalIsReturnedAsItIs) {
  for (const std::string reponse : {"<OK>", "", "<K", "<ko>x", " <KO>x", "<OK>réponse", "<KO"}) {
    SCOPED_TRACE(reponse);
    // The script plays the service's bytes in Windows-1252, while the text returned and the copy
    // in derniereReponse are compared in UTF-8, so post has to convert on the way in.
    script.Repondre(cp1252::DepuisUtf8(reponse));
    const std::optional<std::string> texte = module->post(&fenetre, "app-info-tour.php5?idPartie=1");
    ASSERT_TRUE(texte.has_value());
    EXPECT_EQ(*texte, reponse);
    EXPECT_EQ(module->derniereReponse, reponse);
    EXPECT_EQ(module->derniereLigneStatut, "HTTP/1.1 200 OK");
  }
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(LignesErreur().empty());
  EXPECT_TRUE(panneaux.affiches.empty());  // post shows no panel of its own
}

// The explanation starts at character 5 and loses the last 4 characters, whatever they are:
// "<KO>explainABCD" has 15 characters, so 7 remain, "explain". "<KO>ab" has 6, which leaves a
// negative count and an empty text. A reply closed by the five characters "</KO>" loses all five,
// with no '<' left behind.
TEST_F(PostTest, ARefusalShowsTheExplanationAloneAndIsNotLogged) {
  struct Cas {
    const char* reponse;
    const char* explication;
  };
  const Cas cas[] = {
      {"<KO>", ""},
      {"<KO>explainABCD", "explain"},
      {"<KO>ab", ""},
      {"<KO>Partie inconnue</K>", "Partie inconnue"},
      {"<KO>é accentué</K>", "é accentué"},
      {"<KO>Compte inconnu</KO>", "Compte inconnu"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    // Cleared for each case so that the count of one box concerns this case alone. The log is not
    // cleared, so the single check after the loop covers all the cases.
    Boites().clear();
    script.Repondre(cp1252::DepuisUtf8(c.reponse));
    EXPECT_FALSE(module->post(&fenetre, "app-info-tour.php5").has_value());
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, c.explication);
    EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
    EXPECT_EQ(Boites()[0].icone, Icone::Erreur);
    // The whole refusal is kept, mark and ending included, although the box shows only the
    // explanation.
    EXPECT_EQ(module->derniereReponse, c.reponse);
  }
  EXPECT_TRUE(LignesErreur().empty());
}

TEST_F(PostTest, WithoutAFormTheSevenStandardFieldsInOrder) {
  script.Repondre("<OK>");
  module->post(&fenetre, "app-info-tour.php5?idPartie=4");
  ASSERT_EQ(script.requetes.size(), 1u);
  const RequeteHttp& requete = script.requetes[0];
  EXPECT_EQ(requete.url, ADRESSE_SERVICE_INTEGREE + std::string("app-info-tour.php5?idPartie=4"));
  EXPECT_EQ(Noms(requete), kChampsStandard);
  EXPECT_EQ(Valeur(requete, "identifiant"), "animateur");
  EXPECT_EQ(Valeur(requete, "password"), "S3cr3t-pw");
  EXPECT_EQ(Valeur(requete, "client"), "lycee");
  EXPECT_EQ(Valeur(requete, "mode"), "server");
  EXPECT_EQ(Valeur(requete, "version"), TitreEdition);
  EXPECT_EQ(Valeur(requete, "site-version"), SiteVersion);
  const std::string build = Valeur(requete, "build");
  // Eleven characters of date, a blank and eight of time make 20. The blank is therefore at index
  // 11 and the first colon at 12 + 2 = 14, the shape of __DATE__ and __TIME__ joined by a blank.
  EXPECT_EQ(build.size(), 20u);
  EXPECT_EQ(build, DateConstruction());
  EXPECT_EQ(build[11], ' ');
  EXPECT_EQ(build[14], ':');
  EXPECT_TRUE(requete.entetes.empty());  // a request sets no header of its own
}

// The name "a" is given twice to show that fields are a list and not a map: both stay, each in its
// place. The long text mixes a typographic apostrophe, guillemets, an accent and CR LF, and must
// be neither cut nor altered beyond its conversion to Windows-1252.
TEST_F(PostTest, TheCallersFieldsComeFirstAndTravelInWindows1252Intact) {
  const std::string texteLong = std::string(3000, 'x') + " L’équipe « Noël »\r\nfin";
  WebIdentifiant = "élise";
  script.Repondre("<OK>");
  module->post(&fenetre, "app-update-ordres.php5?idPartie=4",
               {{"a", "a=b"}, {"accent", "é"}, {"a", "second"}, {"texte", texteLong}});
  const RequeteHttp& requete = script.requetes.at(0);
  std::vector<std::string> attendus = {"a", "accent", "a", "texte"};
  attendus.insert(attendus.end(), kChampsStandard.begin(), kChampsStandard.end());
  EXPECT_EQ(Noms(requete), attendus);
  EXPECT_EQ(requete.champs[0].valeur, "a=b");
  EXPECT_EQ(requete.champs[1].valeur, "\xE9");
  EXPECT_EQ(requete.champs[2].valeur, "second");
  EXPECT_EQ(requete.champs[3].valeur, cp1252::DepuisUtf8(texteLong));
  // The credentials are sent as they are, accents included.
  EXPECT_EQ(Valeur(requete, "identifiant"), "\xE9lise");
}

TEST_F(PostTest, EveryRequestStartsOnAFreshClient) {
  // Only the difference is checked, so clients created earlier do not matter. The count must rise
  // by one for each post.
  const int avant = script.clientsCrees;
  script.Repondre("<OK>");
  script.Repondre("<OK>");
  module->post(&fenetre, "a.php5");
  EXPECT_EQ(script.clientsCrees, avant + 1);
  module->post(&fenetre, "a.php5");
  EXPECT_EQ(script.clientsCrees, avant + 2);
}

// The three scripted replies are used in order: the page is refused with the LOGIN-FAIL mark, the
// log-in succeeds through its session cookie, the page is sent again. The dialog changes the
// password in between, so the third request shows whether the credentials are read afresh.
TEST_F(PostTest, ExpiredCredentialsLogInAgainAndSendThePageOnceMoreWithTheNewOnes) {
  DialogueIdentifiants(true, [] { WebPassword = "nouveau"; });
  script.Repondre(cp1252::DepuisUtf8("<KO><LOGIN-FAIL/>Session expirée</KO>"));
  script.Repondre("<OK>", {CookieSession()});
  script.Repondre("<OK>seconde");

  const std::optional<std::string> texte =
      module->post(&fenetre, "app-info-tour.php5?idPartie=4", {{"x", "1"}});
  ASSERT_TRUE(texte.has_value());
  EXPECT_EQ(*texte, "<OK>seconde");
  ASSERT_EQ(script.requetes.size(), 3u);
  EXPECT_EQ(script.requetes[0].url, script.requetes[2].url);
  EXPECT_EQ(script.requetes[1].url, module->urlSite + PAGE_CONNEXION);
  EXPECT_EQ(Valeur(script.requetes[0], "password"), "S3cr3t-pw");
  EXPECT_EQ(Valeur(script.requetes[2], "password"), "nouveau");
  // One fresh set of standard fields after the caller's, not the refused ones again.
  std::vector<std::string> attendus = {"x"};
  attendus.insert(attendus.end(), kChampsStandard.begin(), kChampsStandard.end());
  EXPECT_EQ(Noms(script.requetes[2]), attendus);
  EXPECT_EQ(dialoguesIdentifiants, 1);
  EXPECT_TRUE(module->connecte);
  EXPECT_TRUE(Boites().empty());
}

// Only the page itself is sent, because the cancelled dialog stops the log-in before its request.
// The mark "<KO><LOGIN-FAIL/>" is 4 + 13 = 17 characters long, hence the explanation beginning at
// character 18.
TEST_F(PostTest, ExpiredCredentialsAndACancelledLogInShowTheExplanation) {
  DialogueIdentifiants(false);
  script.Repondre(cp1252::DepuisUtf8("<KO><LOGIN-FAIL/>Session expirée</KO>"));
  EXPECT_FALSE(module->post(&fenetre, "app-info-tour.php5").has_value());
  EXPECT_EQ(script.requetes.size(), 1u);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, "Session expirée");  // characters 18 to the length less 5
  EXPECT_TRUE(LignesErreur().empty());
}

TEST_F(PostTest, ARefusedLogInOffersTheDialogAgainUntilCancelled) {
  int fois = 0;
  // True for the first two calls and false for the third: two log-ins are sent and the third
  // dialog is cancelled. With the page itself that makes the three requests expected below.
  module->demanderIdentifiants = [&](QWidget*) { return ++fois < 3; };
  script.Repondre(cp1252::DepuisUtf8("<KO><LOGIN-FAIL/>expirée</KO>"));
  script.Repondre("<KO>Mot de passe faux</K>");  // first log-in: refused
  script.Repondre("<OK>");                       // second: no session cookie
  EXPECT_FALSE(module->post(&fenetre, "p.php5").has_value());
  EXPECT_EQ(fois, 3);
  EXPECT_EQ(script.requetes.size(), 3u);
  // The refused log-in shows its own box; the one without a session cookie shows none. The last
  // box is the explanation of the page's original reply, shown once the user gives up.
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[0].texte, Composer(Msg("WebModule_ConnexionRefusee"), {"Mot de passe faux"}));
  EXPECT_EQ(Boites()[1].texte, "expirée");
}

// Guards against an endless loop: after one successful log-in, a second expired reply does not
// start another. The explanation shown is that of the latest reply, "second", not "premier".
TEST_F(PostTest, ASecondExpiredReplyStopsLikeACancelledLogIn) {
  DialogueIdentifiants(true);
  script.Repondre("<KO><LOGIN-FAIL/>premier</KO>");
  script.Repondre("<OK>", {CookieSession()});
  script.Repondre("<KO><LOGIN-FAIL/>second</KO>");
  EXPECT_FALSE(module->post(&fenetre, "p.php5").has_value());
  EXPECT_EQ(script.requetes.size(), 3u);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, "second");
}

// The error text reaches the box and the log for a transport failure and a missing host. For any
// other failure both stay general and the client's text is left out.
TEST_F(PostTest, AFailedRequestIsShownAndLoggedByItsKind) {
  struct Cas {
    EchecHttp echec;
    const char* erreur;
    std::string boite;
    std::string ligne;
  };
  const Cas cas[] = {
      {EchecHttp::Transport, "Connection refused",
       LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " Connection refused",
       "erreur connexion web (p.php5) : Connection refused"},
      {EchecHttp::HoteRequis, "host required",
       LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " host required",
       "erreur EIdHostRequired connexion web (p.php5) : host required"},
      {EchecHttp::Autre, "a web request is already running", Msg("WebModuleEchecAcces"),
       "erreur inconnue connexion web (p.php5)"},
  };
  std::vector<std::string> lignes;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    Boites().clear();
    script.Echouer(c.echec, c.erreur);
    // A recognisable value put there beforehand shows that a failed request leaves the last reply
    // untouched.
    module->derniereReponse = "avant";
    EXPECT_FALSE(module->post(&fenetre, "p.php5", {{"x", "1"}}).has_value());
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, c.boite);
    EXPECT_EQ(Boites()[0].icone, Icone::Erreur);
    EXPECT_EQ(module->derniereReponse, "avant");
    lignes.push_back(c.ligne);
    // The log is compared whole with the lines gathered so far, which proves that each failure
    // adds exactly one line.
    EXPECT_EQ(LignesErreur(), lignes);
  }
}

// ---- Log-in ----

using AuthentificationTest = WebModuleFixture;

// The dialog opens because the module is not yet logged in, even though the fixture has
// credentials set. The waiting panel must be closed on this early way out too.
TEST_F(AuthentificationTest, AFreshModuleAsksForTheCredentialsAndCancelSendsNothing) {
  DialogueIdentifiants(false);
  EXPECT_EQ(module->authentification(&fenetre), ConnexionAnnulee);
  EXPECT_EQ(dialoguesIdentifiants, 1);
  EXPECT_TRUE(script.requetes.empty());
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(LignesErreur().empty());
  EXPECT_FALSE(module->connecte);
  EXPECT_EQ(panneaux.fermes, 1);
  EXPECT_TRUE(panneaux.ouverts.empty());
}

TEST_F(AuthentificationTest, TheSessionCookieLogsInWithTheStandardFieldsAndTheFirstAttemptsHeaders) {
  DialogueIdentifiants(true);
  // The session cookie comes second, so the log-in has to look through the cookies and not only at
  // the first.
  script.Repondre("<OK>", {{"autre", "autre=1"}, CookieSession()});
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_TRUE(module->connecte);
  ASSERT_EQ(script.requetes.size(), 1u);
  EXPECT_EQ(script.requetes[0].url, module->urlSite + "app-connexion.php5");
  EXPECT_EQ(Noms(script.requetes[0]), kChampsStandard);
  const std::vector<std::pair<std::string, std::string>> entetes = {{"Referer", module->urlSite},
                                                                    {"Connection", "Keep-Alive"}};
  EXPECT_EQ(script.requetes[0].entetes, entetes);
  EXPECT_TRUE(LignesErreur().empty());
  // The log-in reply is not the last reply of post.
  EXPECT_TRUE(module->derniereReponse.empty());

  // Logged in with every credential set: no dialog the next time.
  script.Repondre("<OK>", {CookieSession()});
  // Being logged in spares the dialog, not the request: a second log-in is still sent and needs
  // its own reply in the script.
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_EQ(dialoguesIdentifiants, 1);

  // An empty password asks again.
  WebPassword.clear();
  script.Repondre("<OK>", {CookieSession()});
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_EQ(dialoguesIdentifiants, 2);
}

// The cookie's name is compared with its case, so "phpsessid" does not pass for PHPSESSID. In the
// log each value is masked up to the first ';' and the attributes stay readable: "b=2; path=/x;
// HttpOnly" becomes "b=***; path=/x; HttpOnly".
TEST_F(AuthentificationTest, WithoutTheExactSessionCookieTwoErrorLinesWithTheValuesHidden) {
  DialogueIdentifiants(true);
  // Set beforehand to show that a failed log-in also ends an earlier session, and does not merely
  // leave the flag false.
  module->connecte = true;
  script.Repondre("<OK>", {CookieSession("phpsessid", "valeur-secrete"), {"b", "b=2; path=/x; HttpOnly"}});
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  EXPECT_FALSE(module->connecte);
  EXPECT_TRUE(Boites().empty());
  const std::vector<std::string> attendues = {
      "Pas de cookie de session trouvé sous la clé PHPSESSID. Il y a un problème de configuration côté "
      "serveur. ",
      "cookie trouvé au nom invalide -  - name : phpsessid , text : phpsessid=***; path=/ - name : b , text "
      ": "
      "b=***; path=/x; HttpOnly"};
  EXPECT_EQ(LignesErreur(), attendues);
  EXPECT_EQ(TexteLog().find("valeur-secrete"), std::string::npos);

  // Without any cookie the second log line is still written and stops right after its heading.
  script.Repondre("");
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  EXPECT_EQ(LignesErreur().back(), "cookie trouvé au nom invalide - ");
}

// The reply carries a valid session cookie each time, yet the refusal wins. The explanation is cut
// after the LOGIN-FAIL mark when there is one and after "<KO>" otherwise; when nothing is left, a
// message without a quotation replaces the one that quotes the service.
TEST_F(AuthentificationTest, ARefusalShowsTheExplanationAndReturnsZero) {
  DialogueIdentifiants(true);
  const std::pair<const char*, const char*> cas[] = {
      {"<KO><LOGIN-FAIL/>Identifiant inconnu</KO>", "Identifiant inconnu"},
      {"<KO>Compte suspenduABCD", "Compte suspendu"},
      {"<KO><LOGIN-FAIL/>", ""}};
  for (const auto& [reponse, explication] : cas) {
    SCOPED_TRACE(reponse);
    Boites().clear();
    module->connecte = true;
    script.Repondre(reponse, {CookieSession()});
    EXPECT_EQ(module->authentification(&fenetre), ConnexionRefusee);
    EXPECT_FALSE(module->connecte);
    ASSERT_EQ(Boites().size(), 1u);
    // In the interface's language, the service's words quoted.
    EXPECT_EQ(Boites()[0].texte, *explication == '\0'
                                     ? Msg("WebModule_ConnexionRefuseeSansTexte")
                                     : Composer(Msg("WebModule_ConnexionRefusee"), {explication}));
    EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
  }
  EXPECT_TRUE(LignesErreur().empty());
}

// One attempt and three retries give four requests, four clients and three pauses of 1000 ms. The
// numbered error texts show which attempt each log line and the box refer to.
TEST_F(AuthentificationTest, AnUnreachableServiceIsTriedFourTimesASecondApart) {
  DialogueIdentifiants(true);
  for (int i = 1; i <= 4; ++i)
    script.Echouer(EchecHttp::Transport, "Connection refused " + std::to_string(i));
  const int clients = script.clientsCrees;
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);

  EXPECT_EQ(script.requetes.size(), 4u);
  EXPECT_EQ(pauses, (std::vector<int>{1000, 1000, 1000}));
  EXPECT_EQ(script.clientsCrees - clients, 4);
  EXPECT_FALSE(script.requetes[0].entetes.empty());
  // Only the first attempt carries the headers Referer and Connection; the retries go out with
  // none.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(script.requetes[i].entetes.empty());
  const std::string prefixe = "Login - erreur connexion web pour se connecter : ";
  // Each retry is announced by a line that repeats the first error, number 1, and then adds its
  // own error, 2 to 4. Three pairs and the closing line make seven. The box quotes the last error,
  // number 4.
  const std::vector<std::string> attendues = {
      prefixe + "Connection refused 1 retry dans 1s...",
      prefixe + "Connection refused 2",
      prefixe + "Connection refused 1 retry dans 1s...",
      prefixe + "Connection refused 3",
      prefixe + "Connection refused 1 retry dans 1s...",
      prefixe + "Connection refused 4",
      "Login - Erreur fatale connexion après 3 tentatives de connexion."};
  EXPECT_EQ(LignesErreur(), attendues);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " Connection refused 4");
  EXPECT_FALSE(module->connecte);
}

// A retry that succeeds leaves one log line and one pause, and the user sees no error box.
TEST_F(AuthentificationTest, AFailedFirstAttemptThenASuccessfulRetry) {
  DialogueIdentifiants(true);
  script.Echouer(EchecHttp::Transport, "HTTP/1.1 500 Internal Server Error");
  script.Repondre("<OK>", {CookieSession()});
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_EQ(LignesErreur(),
            std::vector<std::string>{"Login - erreur connexion web pour se connecter : HTTP/1.1 500 "
                                     "Internal Server Error retry dans 1s..."});
  EXPECT_EQ(pauses.size(), 1u);
  EXPECT_TRUE(Boites().empty());
}

// Waiting would not cure these two kinds of failure, so each call sends one request and makes no
// pause. The log lines have the same wording as those of post, with the log-in page as the name.
TEST_F(AuthentificationTest, AnAddressWithoutHostOrAnotherFailureIsNotRetried) {
  DialogueIdentifiants(true);
  script.Echouer(EchecHttp::HoteRequis, "host required");
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  script.Echouer(EchecHttp::Autre, "a web request is already running");
  EXPECT_EQ(module->authentification(&fenetre), NonConnecte);
  EXPECT_EQ(script.requetes.size(), 2u);
  EXPECT_TRUE(pauses.empty());
  const std::vector<std::string> attendues = {
      "erreur EIdHostRequired connexion web (app-connexion.php5) : host required",
      "erreur inconnue connexion web (app-connexion.php5)"};
  EXPECT_EQ(LignesErreur(), attendues);
  EXPECT_EQ(Boites().size(), 2u);
}

TEST_F(AuthentificationTest, ThePasswordAppearsInNoLogLine) {
  DialogueIdentifiants(true);
  // Four failures use up one whole log-in, the first attempt and its three retries. The steps
  // after it go through the other ways of writing to the log: a wrong cookie, a transport failure
  // and a missing host.
  for (int i = 0; i < 4; ++i) script.Echouer(EchecHttp::Transport, "refused");
  module->authentification(&fenetre);
  script.Repondre("<OK>", {CookieSession("autre", "x")});
  module->authentification(&fenetre);
  script.Echouer(EchecHttp::Transport, "refused");
  module->post(&fenetre, AdresseWeb("p.php5", {{"idPartie", "3"}}));
  script.Echouer(EchecHttp::HoteRequis, "host required");
  module->post(&fenetre, "p.php5");
  // Without this check an empty log would let the search for the password succeed without proving
  // anything.
  EXPECT_FALSE(LignesErreur().empty());
  EXPECT_EQ(TexteLog().find(WebPassword), std::string::npos);
}

// The number of open panels is taken inside the request, the only moment when both must be there.
// Afterwards the caller's panel alone must remain, which shows that the log-in closes its own and
// leaves the other to its owner.
TEST_F(AuthentificationTest, TheLogInShowsItsOwnPanelOverTheCallersForTheLengthOfTheRequest) {
  DialogueIdentifiants(true);
  QWidget* exterieur = module->afficherAttente(&fenetre, "0");
  std::size_t ouvertsPendantRequete = 0;
  script.surRequete = [&](const RequeteHttp&) { ouvertsPendantRequete = panneaux.ouverts.size(); };
  script.Repondre("<OK>", {CookieSession()});
  module->authentification(&fenetre);
  EXPECT_EQ(ouvertsPendantRequete, 2u);
  ASSERT_EQ(panneaux.affiches.size(), 2u);
  EXPECT_EQ(
      panneaux.affiches[1].legende,
      Msg("WebModule_echanges") + " (" + Msg("WebModule_authentification") + "), " + Msg("WebModule_wait"));
  EXPECT_EQ(panneaux.ouverts, std::vector<QWidget*>{exterieur});
  module->fermerAttente(exterieur);
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// ---- Cuts of the service's texts, accents ----

TEST(Milieu, CutsByCharactersAndClampsToTheText) {
  // Positions count from 1: start 5 and length 7 take characters 5 to 11 of the 15.
  EXPECT_EQ(Milieu("<KO>explainABCD", 5, 7), "explain");
  EXPECT_EQ(Milieu("abc", 2, 5), "bc");
  EXPECT_EQ(Milieu("abc", 4, 1), "");
  EXPECT_EQ(Milieu("abc", 1, 0), "");
  EXPECT_EQ(Milieu("abc", 1, -3), "");
  // A start below 1 counts as 1 and does not shorten the length, so two characters come back and
  // not one.
  EXPECT_EQ(Milieu("abc", 0, 2), "ab");
  EXPECT_EQ(Milieu("", 1, 3), "");
  // Here é takes two bytes in UTF-8 and the apostrophe three: the text has 8 bytes but 5
  // characters, and a cut by bytes would split a letter.
  EXPECT_EQ(Milieu("aéb’c", 2, 3), "éb’");
  EXPECT_EQ(NombreCaracteres("aéb’c"), 5);
}

// A capital with an accent in the table becomes a small letter, while a plain capital stays: "ÇA"
// gives "cA". The typographic apostrophe and the guillemets become plain quotes. Characters
// outside the table, such as Á or œ, pass unchanged.
TEST(SupprimerAccents, ReplacesTheTableInBothCasesByTheSmallPlainLetter) {
  const std::pair<std::string, std::string> cas[] = {
      {"", ""},
      {"Rien à voir? Si.", "Rien a voir? Si."},
      {"École", "ecole"},
      {"Noël", "Noel"},
      {"ÇA", "cA"},
      {"L’équipe", "L'equipe"},
      {"« Le titre »", "\" Le titre \""},
      {"éèàùêûïëüñôöîäâç", "eeaueuieunooiaac"},
      {"ÉÈÀÙÊÛÏËÜÑÔÖÎÄÂÇ", "eeaueuieunooiaac"},
      {"Á œ ‘ “ ” ß ÿ € …", "Á œ ‘ “ ” ß ÿ € …"},
      {"plain ASCII ~!@#", "plain ASCII ~!@#"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(WebModule::supprimerAccents(texte), attendu);
  }
  // Bytes that are no UTF-8 pass unchanged.
  EXPECT_EQ(WebModule::supprimerAccents("\xC3i\xE9"), "\xC3i\xE9");
  // The argument is taken by value and left as it was.
  const std::string original = "Été";
  EXPECT_EQ(WebModule::supprimerAccents(original), "ete");
  EXPECT_EQ(original, "Été");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
