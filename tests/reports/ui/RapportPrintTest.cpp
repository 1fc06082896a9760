// The print-options dialog: its layout for the number of firms, its defaults, and the ticks that
// survive a change of the firm choice.

#include "reports/ui/RapportPrint.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <iterator>
#include <string>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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

// A large font makes every box's row taller: each row then moves down by as much as the rows over
// it grew, so that no caption runs over the next box's (the three order boxes stood 15 pixels
// apart), and ten firms still leave the window within a 768-pixel screen's work area.
TEST(DispositionRapportPrintTest, TallerRowsPushTheRowsUnderThemDown) {
  for (const int n : {2, 10}) {
    const DispositionRapportPrint dessin = DisposerRapportPrint(n);
    for (const int ligne : {17, 21}) {
      SCOPED_TRACE(std::to_string(n) + " firms, rows of " + std::to_string(ligne));
      const DispositionRapportPrint d = DisposerRapportPrint(n, ligne);
      const int g = ligne - HAUTEUR_LIGNE_RAPPORT_PRINT;
      for (std::size_t i = 1; i < d.cases.size(); ++i) EXPECT_EQ(d.cases[i] - d.cases[i - 1], 25 + g);
      const int rangs[] = {d.imprimerOrdre,    d.parcMachines,       d.previsionsChiffrees,
                           d.exporterDistinct, d.exporterParametres, d.labelSeparation};
      const int rangsDessin[] = {dessin.imprimerOrdre,       dessin.parcMachines,
                                 dessin.previsionsChiffrees, dessin.exporterDistinct,
                                 dessin.exporterParametres,  dessin.labelSeparation};
      for (std::size_t i = 1; i < std::size(rangs); ++i)
        EXPECT_GE(rangs[i] - rangs[i - 1], rangsDessin[i] - rangsDessin[i - 1] + g) << i;
      // The order boxes hold a caption's line and end where the next one starts, or above.
      EXPECT_GE(d.hauteurOrdres, HAUTEUR_TEXTE_RAPPORT_PRINT + 2 + g);
      EXPECT_LE(d.imprimerOrdre + d.hauteurOrdres, d.parcMachines);
      EXPECT_LE(d.parcMachines + d.hauteurOrdres, d.previsionsChiffrees);
      EXPECT_GE(d.boutons - d.labelSeparation, dessin.boutons - dessin.labelSeparation);
      EXPECT_LE(d.fenetreHauteur, 768 - 40 - 30);
    }
  }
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

// No control runs into another one beside it, its box's row included, in either language, with the
// order boxes and the export's controls shown, in the design's font and a large one (the desktop's
// large text runs this test again).
TEST_F(RapportPrintTest, NoControlRunsIntoAnotherInEitherLanguage) {
  EditionCode = 3;
  for (const int n : {2, 10})
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(std::to_string(n) + " firms, language " + langue);
      NombreEntreprises = n;
      services.catalogue.ChangerLangue(langue);
      TFRapportPrint f(nullptr, true);
      f.show();
      ASSERT_TRUE(f.CBImprimerOrdre->isVisible());
      ASSERT_TRUE(f.BoutonExporter->isVisible());
      const QList<QWidget*> controles = f.findChildren<QWidget*>();
      for (const QWidget* a : controles)
        for (const QWidget* b : controles) {
          if (a >= b || a->parentWidget() != b->parentWidget() || !a->isVisible() || !b->isVisible() ||
              a->objectName().isEmpty() || b->objectName().isEmpty())
            continue;
          const QRect commun = a->geometry().intersected(b->geometry());
          EXPECT_TRUE(commun.isEmpty())
              << a->objectName().toStdString() << " and " << b->objectName().toStdString() << " share "
              << commun.width() << "x" << commun.height() << " pixels";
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

// A name of 99 characters is cut with "…" within the panel and within the dialog, the current
// firm's caption keeping its closing parenthesis; the whole name shows under the pointer.
TEST_F(RapportPrintTest, ALongNameIsCutWithASignWithinTheDialog) {
  const std::string nom = std::string(95, 'W') + " fin";
  NomEntreprise[1] = nom;
  TFRapportPrint f(nullptr);
  f.DefinirEntrepriseCourante(1);
  f.show();
  const QCheckBox* boite = f.CBEntreprise[1];
  EXPECT_TRUE(boite->text().endsWith(QChar(0x2026))) << boite->text().toStdString();
  EXPECT_LE(boite->x() + boite->width(), f.PanelEntreprise->width());
  EXPECT_GE(boite->width(), boite->sizeHint().width());
  EXPECT_EQ(boite->toolTip().toStdString(), nom);
  const QRadioButton* courante = f.RadioBoutonEntrepriseCourante;
  EXPECT_TRUE(courante->text().endsWith(QString(QChar(0x2026)) + QStringLiteral(")")))
      << courante->text().toStdString();
  EXPECT_LE(courante->x() + courante->width(), f.width());
  EXPECT_GE(courante->width(), courante->sizeHint().width());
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
  EXPECT_EQ(f.LireCaractereSeparation(), "") << "a double quote never separates the columns";
  f.show();
  QTest::mouseClick(f.BoutonOK, Qt::LeftButton);
  EXPECT_EQ(f.result(), 1);
  EXPECT_FALSE(f.ExportDemande);
}

// The separator box takes one character by the rule of the game's texts: a paste is filtered, then
// cut, and what it left out is said with the bell and a tooltip, never cut by the box in silence.
TEST_F(RapportPrintTest, TheSeparatorBoxSaysWhatAPasteLeftOut) {
  int bips = 0;
  DefinirBip([&bips] { ++bips; });
  const std::string unSeul = Msg("SaisieTexte_TexteCoupeUn");
  struct Cas {
    const char* nom;
    bool selection;  // the box's "," selected first, as to replace it
    const char* colle;
    const char* garde;
    std::string avis;
  };
  const Cas cas[] = {
      {"two characters over the selection", true, ";|", ";", Composer(unSeul, {"|"})},
      {"one more after the comma", false, ";", ",", Composer(unSeul, {";"})},
      {"a double quote", true, "\";", ";", Composer(Msg("SaisieTexte_CaractereInterdit"), {"\" (U+0022)"})},
      {"a character the export cannot write", true, "\u2717", "",
       Composer(Msg("SaisieTexte_CaractereRefuse"), {"\u2717 (U+2717)"})},
      {"one character", true, ";", ";", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TFRapportPrint f(nullptr, true);
    f.show();
    QLineEdit* champ = f.EditCaractereSeparation;
    champ->setFocus();
    if (c.selection)
      champ->selectAll();
    else
      champ->end(false);
    QToolTip::hideText();
    bips = 0;
    QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.LireCaractereSeparation(), c.garde);
    EXPECT_EQ(bips, c.avis.empty() ? 0 : 1);
    if (!c.avis.empty()) {
      EXPECT_EQ(QToolTip::text().toStdString(), c.avis);
    }
  }
  // A double quote typed is refused alike.
  TFRapportPrint f(nullptr, true);
  f.show();
  f.EditCaractereSeparation->setFocus();
  f.EditCaractereSeparation->selectAll();
  bips = 0;
  QTest::keyClicks(f.EditCaractereSeparation, "\"");
  EXPECT_EQ(f.LireCaractereSeparation(), "");
  EXPECT_EQ(bips, 1);
  QToolTip::hideText();
  DefinirBip({});
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
