// The window shown after a web game was created: its steps with and without a history, after a
// conversion, and the links that log in and then open the site's pages.

#include "web/ui/WebNouvellePartieInfo.h"

#include <QLabel>
#include <QTest>

#include "platform/Bureau.h"
#include "tests/web/WebModuleFixture.h"
#include "web/PagesSite.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks the window shown after a web game is created, with the program's own language files
// loaded so that captions and widths are those a player sees. One test builds the window in its
// three forms, in two languages, and compares texts and positions. The other clicks the two links
// and follows each from the log-in request to the page opened. Pages go to a recording function
// installed in SetUp, so no browser starts.
class WebNouvellePartieInfoTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    webIdPartie = 12;
    services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
    services.catalogue.ChargerReferenceLangues();
    // Records each target and reports success, as an opener that worked would.
    DefinirOuvreurBureau([this](const std::string& cible, bool) {
      ouverts.push_back(cible);
      return true;
    });
  }
  void TearDown() override {
    // The installed function holds a pointer to this fixture, so it is removed before the fixture
    // goes away.
    DefinirOuvreurBureau({});
    WebModuleFixture::TearDown();
  }
  std::vector<std::string> ouverts;
};

TEST_F(WebNouvellePartieInfoTest, StepsWithAndWithoutHistory) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    // Stops at once if the language did not change; otherwise the loop could check the same texts
    // twice.
    ASSERT_EQ(services.catalogue.LangueCourante(), langue);
    // The flag is global, so it is set again before each window is built, and the windows made
    // earlier in the pass stay alive for the width check at the end.
    NouvellePartieAvecHistorique = 0;
    TFWebNouvellePartieInfo sans(nullptr, *module);
    sans.show();
    EXPECT_EQ(sans.windowTitle().toStdString(), Msg("NouvellePartieInfo_Titre"));
    EXPECT_TRUE(sans.LabelHistoOrdre->isVisible());
    EXPECT_EQ(sans.LabelHistoOrdre->y(), 75);
    // The order step takes y 75 and the team step follows 32 pixels lower. With a history the
    // order step is hidden and the team step moves up to 75, leaving no gap.
    EXPECT_EQ(sans.LabelPrepaEquipe->y(), 107);
    EXPECT_EQ(sans.LabelSubTitle->text().toStdString(), Msg("NouvellePartieInfo_SousTitre"));
    EXPECT_EQ(sans.LabelPrepaEquipe->text().toStdString(), Msg("NouvellePartieInfo_PrepareEquipeSansHisto"));
    EXPECT_EQ(sans.LabelEtapesTitre->text().toStdString(), Msg("NouvellePartieInfo_EtapesSansHisto"));

    NouvellePartieAvecHistorique = 1;
    TFWebNouvellePartieInfo avec(nullptr, *module);
    avec.show();
    EXPECT_FALSE(avec.LabelHistoOrdre->isVisible());
    EXPECT_EQ(avec.LabelPrepaEquipe->y(), 75);
    EXPECT_EQ(avec.LabelSubTitle->text().toStdString(), Msg("NouvellePartieInfo_NouvellePartieWeb"));
    EXPECT_EQ(avec.LabelPrepaEquipe->text().toStdString(), Msg("NouvellePartieInfo_PrepareEquipe"));
    EXPECT_EQ(avec.LabelEtapesTitre->text().toStdString(), Msg("NouvellePartieInfo_Etapes"));

    // A local game turned into a web game: its years played are its history, and the teams' accounts
    // are what is left to do, whatever the new-game flags say.
    NouvellePartieAvecHistorique = 0;
    // The third argument marks a conversion and wins over the flag: 0 alone would put the team
    // step at 107, but here it stands at 75.
    TFWebNouvellePartieInfo convertie(nullptr, *module, true);
    convertie.show();
    EXPECT_FALSE(convertie.LabelHistoOrdre->isVisible());
    EXPECT_EQ(convertie.LabelPrepaEquipe->y(), 75);
    EXPECT_EQ(convertie.LabelSubTitle->text().toStdString(), Msg("NouvellePartieInfo_Conversion"));
    EXPECT_EQ(convertie.LabelPrepaEquipe->text().toStdString(), Msg("NouvellePartieInfo_PrepareEquipe"));
    // Each text fits its line.
    for (QLabel* l : {sans.LabelSubTitle, sans.LabelEtapesTitre, sans.LabelHistoOrdre, sans.LabelPrepaEquipe,
                      avec.LabelSubTitle, avec.LabelPrepaEquipe, convertie.LabelSubTitle})
      EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
  }
}

TEST_F(WebNouvellePartieInfoTest, EachLinkLogsInThenOpensItsPageWhateverTheLogInGave) {
  NouvellePartieAvecHistorique = 0;
  TFWebNouvellePartieInfo fenetre(nullptr, *module);
  fenetre.show();
  DialogueIdentifiants(true);
  // One reply is queued for each click. This first log-in is refused, and its page is still
  // expected among those opened.
  script.Repondre("<KO>Compte inconnu</KO>");
  QTest::mouseClick(fenetre.LabelHistoOrdre, Qt::LeftButton);
  script.Repondre("<OK>", {test::CookieSession()});
  QTest::mouseClick(fenetre.LabelPrepaEquipe, Qt::LeftButton);
  // Two clicks, two requests: each link logs in once, and the refusal is not retried.
  EXPECT_EQ(script.requetes.size(), 2u);
  // The order of the list ties each label to its page: the order step opens Ordres, the team step
  // Equipes.
  EXPECT_EQ(ouverts, (std::vector<std::string>{AdressePageSite(*module, PageSite::Ordres),
                                               AdressePageSite(*module, PageSite::Equipes)}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
