// The print-options dialog: its layout for the number of firms, its defaults, and the ticks that
// survive a change of the firm choice.

#include "reports/ui/RapportPrint.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/GameData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

TEST(DispositionRapportPrintTest, PanelAndWindowGrowTwentyFivePixelsAFirm) {
  for (const auto& [n, panel, fenetre] : {std::tuple{2, 60, 424}, std::tuple{10, 260, 624}}) {
    SCOPED_TRACE(n);
    const DispositionRapportPrint d = DisposerRapportPrint(n);
    EXPECT_EQ(d.panelHauteur, panel);
    EXPECT_EQ(d.fenetreHauteur, fenetre);
    EXPECT_EQ(d.cadreHauteur, 25 * n + 124);
  }
  const DispositionRapportPrint d = DisposerRapportPrint(4);
  EXPECT_EQ(d.cases, (std::vector<int>{10, 35, 60, 85}));
  EXPECT_EQ(d.imprimerOrdre, 274);
  EXPECT_EQ(d.parcMachines, 289);
  EXPECT_EQ(d.previsionsChiffrees, 304);
  EXPECT_EQ(d.exporterDistinct, 334);
  EXPECT_EQ(d.exporterParametres, 354);
  EXPECT_EQ(d.editSeparation, 372);
  EXPECT_EQ(d.labelSeparation, 374);
  EXPECT_EQ(d.boutons, 414);
  EXPECT_EQ(d.fenetreHauteur, 474);
}

class RapportPrintTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeCourante = 3;
  }
  test::ServicesDeTest services{"00"};
};

TEST_F(RapportPrintTest, OpensWithEveryFirmTickedAndTheTicksSurviveTheRadioButtons) {
  TFRapportPrint f(nullptr);
  EXPECT_EQ(f.height(), 474);
  EXPECT_EQ(f.BoutonOK->y(), 414);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.CBEntreprise[i]->isChecked()) << i;
  EXPECT_EQ(f.CBEntreprise[4], nullptr);
  EXPECT_FALSE(f.PanelEntreprise->isEnabled());
  EXPECT_FALSE(f.CBImprimerOrdre->isChecked());
  EXPECT_TRUE(f.CBParcMachines->isChecked());
  f.show();
  f.RadioBoutonCertainesEntreprises->click();
  EXPECT_TRUE(f.PanelEntreprise->isEnabled());
  f.CBEntreprise[1]->click();
  f.RadioBoutonToutesLesEntreprises->click();
  EXPECT_FALSE(f.PanelEntreprise->isEnabled());
  f.RadioBoutonCertainesEntreprises->click();
  EXPECT_FALSE(f.CBEntreprise[1]->isChecked());
  const ChoixImpressionRapports c = f.ChoixImpression();
  EXPECT_EQ(c.entreprises, ChoixEntreprises::Certaines);
  EXPECT_EQ(c.cochees, (std::array<bool, 10>{true, false, true, true}));
}

TEST_F(RapportPrintTest, NoCaptionOfABoxIsCutInEitherLanguage) {
  NomEntreprise[0] = "Alpha";
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    TFRapportPrint f(nullptr);
    f.DefinirEntrepriseCourante(0);
    f.show();
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
      if (qobject_cast<const QPushButton*>(b) != nullptr || !b->isVisible()) continue;
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_GE(b->width(), b->sizeHint().width());
    }
  }
}

// The firms' boxes and the current firm's button show a name as typed: an "&" in it is no
// keyboard shortcut.
TEST_F(RapportPrintTest, AnAmpersandInAFirmsNameShowsAsTyped) {
  NomEntreprise[1] = "Foxtrot & Sons";
  TFRapportPrint f(nullptr);
  f.DefinirEntrepriseCourante(1);
  for (const QAbstractButton* b : {static_cast<const QAbstractButton*>(f.CBEntreprise[1]),
                                   static_cast<const QAbstractButton*>(f.RadioBoutonEntrepriseCourante)}) {
    const QString texte = b->text();
    SCOPED_TRACE(texte.toStdString());
    EXPECT_TRUE(QKeySequence::mnemonic(texte).isEmpty());
    EXPECT_TRUE(
        QString(texte).replace(QStringLiteral("&&"), QStringLiteral("&")).contains(u"Foxtrot & Sons"));
  }
}

// A name a saved game brought with a tab, a line feed and a right-to-left override shows on one
// line, in reading order, as the pages show it.
TEST_F(RapportPrintTest, AFirmsNameShowsByTheOneLineRuleOfThePages) {
  NomEntreprise[1] = "Entreprise\tbidi\n\u202Efin";
  TFRapportPrint f(nullptr);
  f.DefinirEntrepriseCourante(1);
  EXPECT_EQ(f.CBEntreprise[1]->text(), QStringLiteral("Entreprise bidi fin"));
  EXPECT_TRUE(f.RadioBoutonEntrepriseCourante->text().contains(QStringLiteral("(Entreprise bidi fin)")))
      << f.RadioBoutonEntrepriseCourante->text().toStdString();
}

// Every button is reached by Alt and its letter, typed without a look at the screen; the window
// table's test checks that no two captions share a letter.
TEST_F(RapportPrintTest, EveryButtonHasItsAltLetterInEitherLanguage) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    TFRapportPrint f(nullptr);
    for (const QPushButton* b : {f.BoutonConfigurer, f.BoutonExporter, f.BoutonOK, f.BoutonAnnuler}) {
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
    }
  }
}

TEST_F(RapportPrintTest, TheLastYearHidesTheOrderBoxes) {
  AnneeCourante = 5;
  TFRapportPrint f(nullptr);
  f.show();
  EXPECT_FALSE(f.CBImprimerOrdre->isVisible());
  EXPECT_FALSE(f.CBParcMachines->isVisible());
  EXPECT_FALSE(f.ChoixImpression().feuillesOrdre);
}

TEST_F(RapportPrintTest, CancelGivesTwoPrintGivesOneAndTheSeparatorMayBeEmpty) {
  TFRapportPrint f(nullptr);
  f.show();
  QTest::mouseClick(f.BoutonAnnuler, Qt::LeftButton);
  EXPECT_EQ(f.result(), 2);
  f.EditCaractereSeparation->clear();
  EXPECT_EQ(f.LireCaractereSeparation(), "");
  f.EditCaractereSeparation->setText(QStringLiteral("\""));
  EXPECT_EQ(f.EditCaractereSeparation->hasAcceptableInput(), false);
  f.show();
  QTest::mouseClick(f.BoutonOK, Qt::LeftButton);
  EXPECT_EQ(f.result(), 1);
  EXPECT_FALSE(f.ExportDemande);
}

}  // namespace
}  // namespace tn
