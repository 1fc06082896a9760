// The wait panel on the offscreen platform: its caption, its two placements, nesting.

#include "web/ui/AttenteWeb.h"

#include <QLabel>

#include "model/GameData.h"
#include "shell/ui/CreationWebModule.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Runs the web module with a real AttenteWeb as its panel maker, on a shown 640 by 480 window.
// Panels are QLabel children of that window, so the tests read them from the returned widget,
// through findChildren, or by asking which child lies at a point. Scripted replies drive the
// log-in, except in one test that talks to a local server. The last test leaves the fixture aside
// and checks the module that CreerWebModule registers.
class AttenteWebTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    CollaborateursWeb collaborateurs = Collaborateurs();
    collaborateurs.panneaux = &attente;
    // The base SetUp has already made a module; it is replaced because the collaborators go in
    // through the constructor, so panneaux must be set before this line.
    module = std::make_unique<WebModule>(&fenetre, collaborateurs);
    fenetre.resize(640, 480);
    fenetre.show();
  }

  // The detail must bring its own leading space and parentheses: " (tour courant)" goes straight
  // after the first text, and "" leaves nothing between that text and the comma.
  std::string Legende(const std::string& detail) const {
    return Msg("WebModule_echanges") + detail + ", " + Msg("WebModule_wait");
  }

  AttenteWeb attente;
};

TEST_F(AttenteWebTest, TheDetailInParenthesesUnlessItIsZero) {
  // Only "0" means no detail. An empty string still counts as one and gives empty parentheses.
  for (const auto& [detail, attendu] : std::vector<std::pair<std::string, std::string>>{
           {"0", Legende("")}, {"", Legende(" ()")}, {"tour courant", Legende(" (tour courant)")}}) {
    SCOPED_TRACE(detail);
    auto* panneau = qobject_cast<QLabel*>(module->afficherAttente(&fenetre, detail));
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->text().toStdString(), attendu);
    EXPECT_EQ(panneau->alignment(), Qt::AlignCenter);
    module->fermerAttente(panneau);
  }
  // No event loop has run since the panels were closed, so a label merely scheduled for later
  // deletion would still be found here.
  EXPECT_TRUE(fenetre.findChildren<QLabel*>().isEmpty());
}

TEST_F(AttenteWebTest, AcrossTheLowerPartOfTheWindowOrAtTheTopOfTheWaitDialog) {
  // The panel keeps 20 pixels free on each side, measured on the window's outer frame: a frame 640
  // wide gives a panel of 600.
  const int largeur = fenetre.frameGeometry().width() - 40;
  auto* panneau = qobject_cast<QLabel*>(module->afficherAttente(&fenetre, "0"));
  ASSERT_NE(panneau, nullptr);
  // The panel spans y 445 to 474, which just fits in the 480 pixels of height.
  EXPECT_EQ(panneau->geometry(), QRect(20, 445, largeur, 30));
  EXPECT_TRUE(panneau->isVisible());
  EXPECT_EQ(panneau->frameShape(), QFrame::Panel);
  module->fermerAttente(panneau);

  // Also in a window lower than 445 pixels, where the panel is then out of sight.
  fenetre.resize(300, 200);
  module->attenteDansDialogue = true;
  panneau = qobject_cast<QLabel*>(module->afficherAttente(&fenetre, "0"));
  ASSERT_NE(panneau, nullptr);
  EXPECT_EQ(panneau->geometry(), QRect(20, 10, fenetre.frameGeometry().width() - 40, 30));
  EXPECT_EQ(panneau->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(panneau->palette().color(QPalette::Window), QColor(Qt::white));
  module->fermerAttente(panneau);

  // Switching the flag back on the same module shows that the placement is chosen at each call,
  // not when the module is built.
  module->attenteDansDialogue = false;
  panneau = qobject_cast<QLabel*>(module->afficherAttente(&fenetre, "0"));
  EXPECT_EQ(panneau->y(), 445);
  module->fermerAttente(panneau);
}

TEST_F(AttenteWebTest, ANullParentShowsNothingAndClosingNullDoesNothing) {
  EXPECT_EQ(module->afficherAttente(nullptr, "0"), nullptr);
  module->fermerAttente(nullptr);
}

TEST_F(AttenteWebTest, PanelsNestTheLastOnTop) {
  QWidget* exterieur = module->afficherAttente(&fenetre, "0");
  QWidget* interieur = module->afficherAttente(&fenetre, Msg("WebModule_authentification"));
  // Point (40, 455) lies inside both panels, which share the same rectangle, and childAt returns
  // the topmost visible child. The answer therefore tells which panel covers the other.
  EXPECT_EQ(fenetre.childAt(40, 455), interieur);
  module->fermerAttente(interieur);
  EXPECT_EQ(fenetre.childAt(40, 455), exterieur);
  EXPECT_TRUE(exterieur->isVisible());
  module->fermerAttente(exterieur);
  EXPECT_EQ(fenetre.childAt(40, 455), nullptr);
}

TEST_F(AttenteWebTest, TheLogInClosesItsPanelOnEveryWayOut) {
  module->demanderIdentifiants = [](QWidget*) { return true; };
  // The three log-ins meet a refusal, a transport failure and a success. Labels are counted once
  // at the end, so a panel left behind by any of them fails the test.
  script.Repondre("<KO>refus</K>");
  module->authentification(&fenetre);
  script.Echouer(EchecHttp::Autre, "x");
  module->authentification(&fenetre);
  script.Repondre("<OK>", {test::CookieSession()});
  module->authentification(&fenetre);
  EXPECT_TRUE(fenetre.findChildren<QLabel*>().isEmpty());
}

TEST_F(AttenteWebTest, ThePanelStaysUpWhileARealRequestWaitsForItsReply) {
  test::ServeurWebTest serveur;
  ASSERT_TRUE(serveur.Demarrer());
  serveur.Repondre("app-connexion.php5", test::Corps("<OK>", {"PHPSESSID=a1"}));
  CollaborateursWeb collaborateurs = Collaborateurs();
  collaborateurs.panneaux = &attente;
  // With no client factory the module no longer uses the scripted client, and its request reaches
  // the local server.
  collaborateurs.fabriqueClient = nullptr;
  module = std::make_unique<WebModule>(&fenetre, collaborateurs);
  module->urlSite = serveur.Adresse();
  module->demanderIdentifiants = [](QWidget*) { return true; };

  std::vector<std::string> pendantRequete;
  // This runs while authentification has not yet returned. It notes the caption of each visible
  // label, so the single entry expected below means one request with one panel up.
  serveur.surRequete = [&](const test::RequeteRecue&) {
    for (QLabel* panneau : fenetre.findChildren<QLabel*>())
      if (panneau->isVisible()) pendantRequete.push_back(panneau->text().toStdString());
  };
  EXPECT_EQ(module->authentification(&fenetre), Connecte);
  EXPECT_EQ(pendantRequete,
            std::vector<std::string>{Legende(" (" + Msg("WebModule_authentification") + ")")});
  EXPECT_TRUE(fenetre.findChildren<QLabel*>().isEmpty());
}

TEST(CreationWebModule, MakesTheRunsModuleAndResetsTheServersTurn) {
  test::DocumentsTemporaires documents;
  // Any value other than -1 would do: it makes the reset visible.
  TourWeb = 5;
  QWidget fenetrePrincipale;
  CreerWebModule();
  WebModule* module = ClientWeb();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(TourWeb, -1);
  EXPECT_EQ(module->urlSite, ADRESSE_SERVICE_INTEGREE);
  EXPECT_FALSE(module->connecte);
  EXPECT_EQ(module->afficherAttente(nullptr, "0"), nullptr);
  QWidget* panneau = module->afficherAttente(&fenetrePrincipale, "0");
  EXPECT_NE(qobject_cast<QLabel*>(panneau), nullptr);
  module->fermerAttente(panneau);
  // The registered pointer is cleared before the delete, so that ClientWeb() never hands out a
  // destroyed module. The test owns the module and has to free it.
  DefinirClientWeb(nullptr);
  delete module;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
