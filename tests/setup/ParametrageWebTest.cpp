// The web connection settings: what the dialog shows, what OK keeps where, and the fold of the
// advanced settings. The password never reaches the settings file.

#include "setup/ParametrageWeb.h"

#include <gtest/gtest.h>

#include <QFile>

#include "model/GameData.h"
#include "services/DossierTravail.h"
#include "services/TnRegistry.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/WebModule.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Each test gets its own temporary documents folder, fake dialogs, services and a WebModule built
// on a null pointer. Members are constructed in declaration order, so the folder exists before the
// services and is destroyed after them.
class ParametrageWebTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
  }

  // Reads the raw bytes rather than going through TNRegistry, so a search covers every key. A file
  // that cannot be opened gives an empty string.
  static std::string FichierRegistre() {
    QFile fichier(QString::fromStdString(DossierDocuments() + NOM_FICHIER_REGISTRE));
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return fichier.readAll().toStdString();
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
  WebModule module{nullptr};
};

TEST_F(ParametrageWebTest, OkKeepsTheTrimmedCredentialsAndNeverWritesThePassword) {
  ParametrageWeb p(&module);
  p.Afficher();
  // The fields are set after Afficher because it fills them from the current credentials and would
  // overwrite these values.
  p.client = "  lycee ";
  p.login = "\tprof  ";
  p.motDePasse = " S3cret-pw ";
  p.site = " https://exemple.test/tn/ ";
  p.Accepter();
  EXPECT_EQ(WebClient, "lycee");
  EXPECT_EQ(WebIdentifiant, "prof");
  EXPECT_EQ(WebPassword, "S3cret-pw");
  EXPECT_EQ(module.urlSite, "https://exemple.test/tn/");
  TNRegistry registre;
  EXPECT_EQ(registre.lire("webLogin"), "prof");
  EXPECT_EQ(registre.lire("webClient"), "lycee");
  // The fragment has no surrounding blanks, so it would match the password stored either trimmed
  // or as typed.
  EXPECT_EQ(FichierRegistre().find("S3cret"), std::string::npos) << "the password lives in memory only";
}

TEST_F(ParametrageWebTest, WithoutCredentialsTheLoginAndEntityComeFromTheSettingsAndThePasswordIsAsked) {
  {
    TNRegistry registre;
    registre.ajouter("webLogin", "anim");
    registre.ajouter("webClient", "ecole");
  }
  WebIdentifiant.clear();
  WebClient.clear();
  WebPassword.clear();
  ParametrageWeb p(&module);
  p.Afficher();
  EXPECT_EQ(p.login, "anim");
  EXPECT_EQ(p.client, "ecole");
  EXPECT_EQ(p.champFocus, ParametrageWeb::Champ::MotDePasse);

  WebIdentifiant = "autre";
  p.Afficher();
  EXPECT_EQ(p.login, "autre") << "the credentials of the run come first";
  // Only the login is set in memory, yet the focus goes to the entity although "ecole" is still in
  // the settings: one credential of the run is enough to stop the stored entity from filling its
  // field.
  EXPECT_EQ(p.champFocus, ParametrageWeb::Champ::Client);
}

TEST_F(ParametrageWebTest, TheKeyboardGoesToTheFirstEmptyField) {
  struct Cas {
    const char *client, *login, *motDePasse;
    ParametrageWeb::Champ champ;
  };
  using Champ = ParametrageWeb::Champ;
  // Fields are tried in the order entity, login, password. With "", "prof", "" two are empty and
  // the entity wins; Aucun means all three are filled.
  const Cas cas[] = {
      {"lycee", "prof", "", Champ::MotDePasse},  // only the password missing, as after a refusal
      {"lycee", "", "", Champ::Login},          {"lycee", "", "pw", Champ::Login},
      {"", "prof", "", Champ::Client},          {"lycee", "prof", "pw", Champ::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.client) + "|" + c.login + "|" + c.motDePasse);
    WebClient = c.client;
    WebIdentifiant = c.login;
    WebPassword = c.motDePasse;
    ParametrageWeb p(&module);
    p.Afficher();
    EXPECT_EQ(p.champFocus, c.champ);
  }
}

TEST_F(ParametrageWebTest, AfterARefusedLogInThePasswordIsTypedAgainIntoAnEmptyField) {
  WebClient = "lycee";
  WebIdentifiant = "prof";
  WebPassword = "refuse";
  module.derniereConnexion = ConnexionRefusee;
  ParametrageWeb p(&module);
  p.Afficher();
  // Only the field is blanked. WebPassword must keep "refuse", since the loop below expects
  // Afficher to show it again.
  EXPECT_EQ(p.motDePasse, "");
  EXPECT_EQ(p.champFocus, ParametrageWeb::Champ::MotDePasse);
  EXPECT_EQ(p.client, "lycee");
  EXPECT_EQ(p.login, "prof");

  // Any other outcome of the last log-in keeps the password typed.
  for (const int connexion : {Connecte, NonConnecte, ConnexionAnnulee}) {
    SCOPED_TRACE(connexion);
    // The same dialog is shown repeatedly, so Afficher must recompute both the password field and
    // the focus each time.
    module.derniereConnexion = connexion;
    p.Afficher();
    EXPECT_EQ(p.motDePasse, "refuse");
    EXPECT_EQ(p.champFocus, ParametrageWeb::Champ::Aucun);
  }
}

TEST_F(ParametrageWebTest, ShowingMakesTheNextRequestLogInAgain) {
  module.connecte = true;
  ParametrageWeb p(&module);
  p.Afficher();
  EXPECT_FALSE(module.connecte);
}

TEST_F(ParametrageWebTest, OnlyAWebGameShowsItsIdentifier) {
  webIdPartie = -1;
  ParametrageWeb p(&module);
  EXPECT_FALSE(p.IdVisible());
  // The dialog already exists when the identifier changes, so IdVisible must read webIdPartie at
  // each call, not at construction.
  webIdPartie = 42;
  EXPECT_TRUE(p.IdVisible());
  EXPECT_EQ(p.TexteId(), "42");
  p.Accepter();
  EXPECT_EQ(webIdPartie, 42);
}

TEST_F(ParametrageWebTest, FoldingTwiceGivesBackTheSameHeight) {
  ParametrageWeb p(&module);
  p.Afficher();
  const int replie = ParametrageWeb::HauteurRepliee();
  EXPECT_EQ(replie, 152);
  int h = replie;
  for (int k = 0; k < 2; ++k) {
    // Each call takes the current height and returns the new one, so the result is fed back: 152,
    // full height, 152, then the same again. The second round would expose a height that drifts.
    h = p.BasculerParametresAvances(h);
    EXPECT_EQ(h, HAUTEUR_PARAMETRAGE_WEB);
    EXPECT_TRUE(p.parametresAvancesAffiches);
    h = p.BasculerParametresAvances(h);
    EXPECT_EQ(h, replie);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
