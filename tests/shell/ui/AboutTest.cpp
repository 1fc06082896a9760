// The About box: texts from the catalogue and the start-up sound at each showing, and the build
// information on a double click.

#include "shell/ui/About.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "platform/Son.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks the box against recorded effects instead of real ones: the fixture swaps the sound reader
// for one that appends each path to a list, and a fake dialogue service keeps the requests made to
// it. Each test builds its own box without a parent and drives it directly, by showing and hiding
// it or by calling the double-click handler. Expected texts come from the same catalogue and
// constants, except the credits, which are spelled out.
class AboutBox : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirLecteurSon([this](const std::string& chemin) { sons.push_back(chemin); });
    DefinirDossierProgramme("/opt/tarnelio");
  }
  void TearDown() override {
    // The installed reader captures this fixture, so it must be gone before the fixture is
    // destroyed.
    DefinirLecteurSon({});
    DefinirDossierProgramme("");
    GameFixture::TearDown();
  }
  test::ServicesDeTest services{"01"};
  test::FauxDialogues dialogues;
  std::vector<std::string> sons;
};

TEST_F(AboutBox, EachShowingSetsItsTextsAndPlaysTheChime) {
  TFAbout about(nullptr);
  for (int fois = 1; fois <= 2; ++fois) {
    about.show();
    // Qt ignores show() on a visible widget; hiding it makes the second pass a new showing.
    about.hide();
  }
  // Two passes give two equal entries, each starting with the folder set in SetUp.
  EXPECT_EQ(sons, (std::vector<std::string>(2, "/opt/tarnelio/MediaData/jeuentr.wav")));
  EXPECT_EQ(about.windowTitle().toStdString(), Msg("About_Titre"));
  EXPECT_EQ(about.LabelVersion->text().toStdString(), TitreEdition);
  EXPECT_TRUE(about.LabelPourInformation->text().endsWith(QString::fromLatin1(CONTACT_EDITEUR)));
  EXPECT_TRUE(
      about.LabelConceptionProgrammation->text().startsWith(QString::fromStdString(Msg("About_Conception"))));
  EXPECT_EQ(about.BoutonOK->text().toStdString(), Msg("About_OK"));
  EXPECT_FALSE(about.Image1->pixmap().isNull());
}

// English puts no space before a colon.
TEST_F(AboutBox, CreditsReadInEnglishWithoutFrenchSpacing) {
  TFAbout about(nullptr);
  about.show();
  about.hide();
  EXPECT_EQ(about.LabelConceptionProgrammation->text().toStdString(),
            "Design: The Tarnelio teaching team - Programming: The Tarnelio software workshop");
}

TEST_F(AboutBox, DoubleClickTellsTheBuildDateAndTime) {
  TFAbout about(nullptr);
  about.ImageDblClick();
  // Stops the test here if the list is empty, before index 0 is read.
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, TitreEdition);
  EXPECT_EQ(dialogues.demandes[0].texte, TitreEdition + " (" + DateConstruction() + ")");
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Information);
  // "Mmm dd yyyy hh:mm:ss"
  EXPECT_EQ(DateConstruction().size(), 20u);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
