// The order form's duplication command through its dialog: the boxes of the other firms, Cancel,
// and the copy to the ticked firms.

#include "orders/ui/DuplicationOrdre.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

class FenetreDuplication : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 4;
    AnneeCourante = 1;
    webIdPartie = -1;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[2] = "Gamma";
  }
  void TearDown() override {
    DefinirChoixDuplication({});
    GameFixture::TearDown();
  }
  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(FenetreDuplication, TheBoxesOfTheOtherFirmsFollowOneAnother) {
  TFDuplicationOrdre dialogue(nullptr);
  dialogue.SetEntrepriseCourante(1);
  dialogue.FormShow();
  EXPECT_FALSE(dialogue.CasesEntreprise[1]->isVisibleTo(&dialogue));
  EXPECT_EQ(dialogue.CasesEntreprise[0]->y(), 10);
  EXPECT_EQ(dialogue.CasesEntreprise[2]->y(), 35);
  EXPECT_EQ(dialogue.CasesEntreprise[3]->y(), 60);
  EXPECT_EQ(dialogue.CasesEntreprise[0]->text().toStdString(), "1 - Alpha");
  EXPECT_EQ(dialogue.CasesEntreprise[2]->text().toStdString(), "3 - Gamma");
  EXPECT_EQ(dialogue.PanelEntreprise->height(), 110);
  EXPECT_TRUE(dialogue.PanelEntreprise->isEnabled());
}

TEST_F(FenetreDuplication, CancelChangesNothingAndTickedFirmsReceiveTheSheet) {
  TFFOrdre ordre(nullptr, services.monnaies);
  ordre.show();
  auto* prix = qobject_cast<QLineEdit*>(ordre.Controle("EditPVA"));
  ASSERT_NE(prix, nullptr);
  ordre.Feuille().Saisir("EditPVA", "55");
  ordre.Feuille().OrdresModifies = false;

  DefinirChoixDuplication([](TFDuplicationOrdre&) { return std::vector<bool>{}; });
  ordre.DupliquerOdresMenuClick(ordre);
  EXPECT_FALSE(ordre.OrdresModifies());
  EXPECT_EQ(PVA[2][1], 0.0f);

  DefinirChoixDuplication([](TFDuplicationOrdre&) { return std::vector<bool>{false, false, true, false}; });
  ordre.DupliquerOdresMenuClick(ordre);
  EXPECT_TRUE(ordre.OrdresModifies());
  EXPECT_EQ(PVA[2][1], PVA[0][1]);
  EXPECT_NE(PVA[2][1], 0.0f);
  EXPECT_EQ(PVA[3][1], 0.0f);
}

}  // namespace
}  // namespace tn
