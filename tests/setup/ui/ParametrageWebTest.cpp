// The web settings dialog: folded at every showing, the masked password, a local game without its
// identifier, and Cancel from the log-in leaving the credentials as they were.

#include "setup/ui/ParametrageWeb.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/GameData.h"
#include "services/DossierTravail.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/WebModule.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreParametrageWebTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
  WebModule module{nullptr};
};

TEST_F(FenetreParametrageWebTest, ShowsFoldedWithThePasswordMasked) {
  webIdPartie = -1;
  WebPassword = "secret";
  TFParametrageWeb d(nullptr, &module);
  d.show();
  EXPECT_EQ(d.height(), ParametrageWeb::HauteurRepliee());
  EXPECT_TRUE(d.GBParam->isHidden());
  EXPECT_EQ(d.EditPassword->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(d.EditId->isHidden()) << "a local game has no identifier";
  d.BoutonParametresAvances->click();
  EXPECT_EQ(d.height(), HAUTEUR_PARAMETRAGE_WEB);
  EXPECT_FALSE(d.GBParam->isHidden());
  EXPECT_EQ(d.BoutonOK->y() + d.BoutonOK->height(), d.height() - 7) << "OK follows the bottom edge";
  d.BoutonParametresAvances->click();
  d.BoutonParametresAvances->click();
  d.BoutonParametresAvances->click();
  EXPECT_EQ(d.height(), ParametrageWeb::HauteurRepliee());
}

TEST_F(FenetreParametrageWebTest, AWebGameShowsItsIdentifierReadOnly) {
  webIdPartie = 17;
  TFParametrageWeb d(nullptr, &module);
  d.show();
  d.BoutonParametresAvances->click();
  EXPECT_FALSE(d.EditId->isHidden());
  EXPECT_FALSE(d.EditId->isEnabled());
  EXPECT_EQ(d.EditId->text(), "17");
}

TEST_F(FenetreParametrageWebTest, CancelFromTheLogInGivesUpWithCredentialsUnchanged) {
  WebIdentifiant = "prof";
  WebClient = "lycee";
  WebPassword.clear();
  module.connecte = true;
  module.demanderIdentifiants = [this](QWidget*) {
    TFParametrageWeb d(nullptr, &module);
    d.show();
    d.EditPassword->setText("tape");
    d.BoutonAnnuler->click();
    return d.result() == QDialog::Accepted;
  };
  EXPECT_EQ(module.authentification(nullptr), ConnexionAnnulee);
  EXPECT_EQ(WebIdentifiant, "prof");
  EXPECT_EQ(WebClient, "lycee");
  EXPECT_EQ(WebPassword, "");
  EXPECT_FALSE(module.connecte);
}

// The log-in box asked again in a run that knows the log-in and the entity: what the animator types
// at once is the password.
TEST_F(FenetreParametrageWebTest, ThePasswordTypedAtOnceGoesIntoThePasswordField) {
  WebIdentifiant = "prof";
  WebClient = "lycee";
  WebPassword.clear();
  TFParametrageWeb d(nullptr, &module);
  d.show();
  EXPECT_EQ(d.focusWidget(), d.EditPassword);
  QTest::keyClicks(d.focusWidget(), "S3cret");
  d.BoutonOK->click();
  EXPECT_EQ(WebPassword, "S3cret");
  EXPECT_EQ(WebClient, "lycee");
}

// The box back after the service refused the password: the keyboard in the password, emptied, so
// that the password typed again goes there and nowhere else.
TEST_F(FenetreParametrageWebTest, AfterARefusalThePasswordTypedAgainGoesIntoTheEmptiedPassword) {
  WebIdentifiant = "prof";
  WebClient = "lycee";
  WebPassword = "faux";
  module.derniereConnexion = ConnexionRefusee;
  TFParametrageWeb d(nullptr, &module);
  d.show();
  EXPECT_EQ(d.focusWidget(), d.EditPassword);
  EXPECT_TRUE(d.EditPassword->text().isEmpty());
  QTest::keyClicks(d.focusWidget(), "Juste");
  d.BoutonOK->click();
  EXPECT_EQ(WebPassword, "Juste");
  EXPECT_EQ(WebClient, "lycee");
  EXPECT_EQ(WebIdentifiant, "prof");
}

TEST_F(FenetreParametrageWebTest, OkSetsTheCredentialsTyped) {
  TFParametrageWeb d(nullptr, &module);
  d.show();
  d.EditLogin->setText(" anim ");
  d.EditPassword->setText("pw");
  d.EditClient->setText("ecole");
  d.BoutonOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(WebIdentifiant, "anim");
  EXPECT_EQ(WebPassword, "pw");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
