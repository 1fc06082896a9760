// The connection test window, its ticks called directly (offscreen, no timer waited for).

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "tests/web/WebModuleFixture.h"
#include "web/ui/TestWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// Drives the connection test window by calling its timer and button handlers directly, so no test
// depends on the one-second timer firing. A full attempt uses three scripted replies, two for
// log-ins and one for the game state, and ends as a numbered line in Memo. Button clicks add a
// "Connected" line and switch the window between running and stopped. The window works on the
// fixture's module, so it is destroyed first.
class TestWebTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    // The window's texts are defined before it is built, since its button already shows one on
    // opening. In this one, %d takes the attempt number and %s the result.
    services.catalogue.DefinirTexte("TestWeb_Login", "login %d : %s");
    services.catalogue.DefinirTexte("TestWeb_Connected", "Connected : %s");
    services.catalogue.DefinirTexte("TestWeb_Oui", "OUI");
    services.catalogue.DefinirTexte("TestWeb_Non", "NON");
    services.catalogue.DefinirTexte("TestWeb_Stop", "STOP");
    services.catalogue.DefinirTexte("TestWeb_Restart", "RESTART");
    services.catalogue.DefinirTexte("TestWeb_Button1", "Test");
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
    webIdPartie = 7;
    fenetreTest = new TFTestWeb(nullptr, module.get());
  }
  void TearDown() override {
    // A test that closed the window leaves the QPointer null, and deleting null does nothing.
    delete fenetreTest.data();
    WebModuleFixture::TearDown();
  }
  // One tick with the log-in's session and the state answered.
  void Tick() {
    script.Repondre("<OK>", {CookieSession()});  // the quiet test
    script.Repondre("<OK>", {CookieSession()});  // the state query's log-in
    script.Repondre("<r><etat>1</etat></r>");
    fenetreTest->TimerTimer();
  }
  // Skipping empty parts makes an empty memo count as zero lines instead of one.
  QStringList Lignes() const { return fenetreTest->Memo->toPlainText().split('\n', Qt::SkipEmptyParts); }

  QPointer<TFTestWeb> fenetreTest;
};

TEST_F(TestWebTest, OpensRunningAndNumbersItsAttempts) {
  EXPECT_TRUE(fenetreTest->Timer->isActive());
  EXPECT_EQ(fenetreTest->Timer->interval(), 1000);
  EXPECT_EQ(fenetreTest->Button1->text(), "Test");
  Tick();
  Tick();
  EXPECT_EQ(Lignes(), (QStringList{"login 1 : OK", "login 2 : OK"}));
  // Two ticks of three requests each. Index 2 is the state query of the first tick, whose idPartie
  // comes from webIdPartie.
  EXPECT_EQ(script.requetes.size(), 6u);
  EXPECT_EQ(script.requetes[2].url, "https://service.test/tn-web/app-info-etat-partie.php5?idPartie=7");
  EXPECT_TRUE(Boites().empty());
}

TEST_F(TestWebTest, AClickRestartsTheNumberingTheNextStops) {
  Tick();
  fenetreTest->Button1Click();
  EXPECT_EQ(fenetreTest->Button1->text(), "STOP");
  EXPECT_TRUE(fenetreTest->Timer->isActive());
  Tick();
  // The click wrote its own line and reset the counter, so the second attempt is again number 1.
  EXPECT_EQ(Lignes(), (QStringList{"login 1 : OK", "Connected : NON", "login 1 : OK"}));

  fenetreTest->Button1Click();
  EXPECT_EQ(fenetreTest->Button1->text(), "RESTART");
  EXPECT_FALSE(fenetreTest->Timer->isActive());
  fenetreTest->Button1Click();
  EXPECT_EQ(fenetreTest->Button1->text(), "STOP");
  EXPECT_TRUE(fenetreTest->Timer->isActive());
  // The three lines above plus one for each of the two later clicks.
  EXPECT_EQ(Lignes().size(), 5);
}

TEST_F(TestWebTest, ATickWhileARequestRunsIsSkipped) {
  // A tick that arrives while the attempt is on the wire (or under its message box) waits.
  int ticksPendant = 0;
  // Called during a request, so the inner TimerTimer arrives while the outer one is still running.
  // The count is raised before that call, which keeps the hook from nesting again if the inner
  // tick did send something.
  script.surRequete = [&](const RequeteHttp& requete) {
    if (requete.url.find("app-info-etat") != std::string::npos || ticksPendant > 0) return;
    ++ticksPendant;
    fenetreTest->TimerTimer();
  };
  Tick();
  // Proves that the inner tick really took place; without it the two checks below could pass for
  // nothing.
  EXPECT_EQ(ticksPendant, 1);
  EXPECT_EQ(Lignes(), QStringList{"login 1 : OK"});
  EXPECT_EQ(fenetreTest->Test().compteurTests, 1);
}

TEST_F(TestWebTest, ClosingStopsTheAttemptsAndDestroysTheWindow) {
  QTimer* minuterie = fenetreTest->Timer;
  EXPECT_TRUE(minuterie->isActive());
  QPointer<QTimer> suivi(minuterie);
  fenetreTest->close();
  // Deferred deletions wait for an event loop, and none runs here, so they are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetreTest.isNull());
  EXPECT_TRUE(suivi.isNull());
}

TEST_F(TestWebTest, WithoutAWebClientNoAttemptIsMade) {
  TFTestWeb sansClient(nullptr, nullptr);
  sansClient.TimerTimer();
  EXPECT_TRUE(sansClient.Memo->toPlainText().isEmpty());
  // A click still reports the connection state without a client, whereas the tick above wrote
  // nothing.
  sansClient.Button1Click();
  EXPECT_EQ(sansClient.Memo->toPlainText(), "Connected : NON");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
