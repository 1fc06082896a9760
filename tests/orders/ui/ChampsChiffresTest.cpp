// The boxes that read nothing but digits (the copies and the firm and year bounds of the print
// options, the count of blank sheets) take no number past the engine's
// whole-number bound, typed or pasted: read, it would become another (no copy, one copy, nothing
// granted). The digit or the paste is refused with the bell and a tooltip naming it and the bound,
// the box as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "model/GameData.h"
#include "orders/PlageChamp.h"
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"
#include "orders/ui/ImpressionOrdre.h"
#include "orders/ui/PCExceptionnels.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class ChampsChiffres : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeInitiale = 2015;
    AnneeCourante = 2;
    DefinirBip([this] { ++bips; });
  }
  void TearDown() override {
    QToolTip::hideText();
    DefinirBip({});
    GameFixture::TearDown();
  }

  // The tooltip of a number refused past the bound, naming it and the bound.
  static std::string Avis(const char* refuse) {
    return Composer(Msg("ChampEntier_TropGrand"), {refuse, PlafondChiffres()});
  }

  // Typed key by key, then pasted into the emptied box: what the box keeps each time.
  void Verifier(QLineEdit* champ) {
    SCOPED_TRACE(champ->objectName().toStdString());
    champ->setFocus();
    champ->clear();
    bips = 0;
    QTest::keyClicks(champ, "21474836479");
    EXPECT_EQ(champ->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(bips, 1) << "the digit past the bound";
    EXPECT_EQ(QToolTip::text().toStdString(), Avis("21474836479"));
    champ->clear();
    bips = 0;
    QApplication::clipboard()->setText(QStringLiteral("3000000000"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), QString());
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(QToolTip::text().toStdString(), Avis("3000000000"));
    QApplication::clipboard()->setText(QStringLiteral("+12"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), QString()) << "a sign the box would not read";
    EXPECT_EQ(bips, 2);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), QStringLiteral("12"));
    EXPECT_EQ(bips, 2);
  }

  test::ServicesDeTest services{"00"};
  int bips = 0;
};

TEST_F(ChampsChiffres, NoNumberPastTheBoundIsTypedOrPasted) {
  TFImpressionOrdre impression(nullptr, 1, 0, 0, services.monnaies);
  for (QLineEdit* champ : {impression.imprimeNombre, impression.imprimeEntrepriseDebut}) Verifier(champ);
  TFChoixNombreFeuilleOrdreDlg nombre(nullptr);
  Verifier(nombre.EditNombreFeuilleVierge);
}

// An exceptional amount is kept as a float in the reference currency: a digit that would take it
// past what the float gives back is refused as it is typed, the box showing what would be kept,
// named, long before the bound.
TEST_F(ChampsChiffres, AnExceptionalAmountTheGameWouldNotKeepIsRefusedNamingWhatWouldBeKept) {
  TFPCExceptionnels exceptionnels(nullptr, services.monnaies);
  for (const char* nom : {"EditCE", "EditPE"}) {
    SCOPED_TRACE(nom);
    auto* champ = exceptionnels.findChild<QLineEdit*>(nom);
    champ->setFocus();
    champ->clear();
    bips = 0;
    QTest::keyClicks(champ, "16777217");
    EXPECT_EQ(champ->text(), QStringLiteral("16777216")) << "the number kept stands in its place";
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(QToolTip::text().toStdString(),
              Composer(Msg("BoiteNombre_Inexact"), {"16777217", "16\u202f777\u202f216"}));
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
