// The order-sheet print options as the animator uses them: the opening state on the controls,
// clicks on the print types and the zone boxes, the arrows of the ranges, the copies field and
// its key filter, the preview of the choices, and the blank-sheet count dialog.

#include "orders/ui/ImpressionOrdre.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <optional>
#include <string>

#include "model/GameData.h"
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"
#include "orders/ui/Ordre.h"
#include "orders/ui/PrintPreviewOrdre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Drives the print options window, its preview, the blank-sheet count dialog and a shortcut of the
// order form with clicks, keys and arrow signals. Results are read from the controls and from
// Choix(), whose Copier fills a ReglagesImpressionOrdre. Every test starts from the same game of 4
// firms and 5 years, and the expected limits follow from those numbers. Tests that depend on
// keyboard focus first wait for their window to be active, since focus does not move otherwise.
class FenetreImpressionOrdre : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 5;
    // Years count from 1 and show as calendar years, so year n reads 2015 + n - 1: year 2 is 2016
    // and year 5, the last, is 2019.
    AnneeInitiale = 2015;
    AnneeCourante = 2;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_F(FenetreImpressionOrdre, OpensOnTheCurrentYearFromTheProposedFirmToTheLast) {
  // The arguments propose first firm 3, no last firm (0) and year 2. Without a last firm the range
  // runs to the game's fourth.
  TFImpressionOrdre d(nullptr, 3, 0, 2, services.monnaies);
  d.FormShow();
  EXPECT_TRUE(d.BoutonViergeAnneeRappels->isChecked());
  for (int k = 0; k < NB_ZONES_IMPRESSION; ++k)
    EXPECT_EQ(d.Zones[k]->isChecked(), static_cast<ZoneImpression>(k) != ZoneImpression::Saisie) << k;
  EXPECT_TRUE(d.RVerticale->isChecked());
  EXPECT_EQ(d.imprimeNombre->text(), "1");
  EXPECT_EQ(d.imprimeEntrepriseDebut->text(), "3");
  EXPECT_EQ(d.imprimeEntrepriseFin->text(), "4");
  EXPECT_EQ(d.imprimeAnneeDebut->text(), "2016");
  EXPECT_EQ(d.imprimeAnneeFin->text(), "2016");
}

// "Imprimer..." on one firm's sheet printed every firm from the shown one to the last: the proposed
// last firm stands, within the game's firms.
TEST_F(FenetreImpressionOrdre, OpensOnTheProposedFirmsWhenBothEndsAreGiven) {
  struct Cas {
    int debut, fin;
    const char* montreDebut;
    const char* montreFin;
  };
  // The last two cases both end on 4 for different reasons: 9 is cut to the number of firms, while
  // 0 proposes no last firm.
  for (const Cas& c : {Cas{1, 1, "1", "1"}, Cas{2, 3, "2", "3"}, Cas{3, 9, "3", "4"}, Cas{3, 0, "3", "4"}}) {
    TFImpressionOrdre d(nullptr, c.debut, c.fin, 0, services.monnaies);
    d.FormShow();
    EXPECT_EQ(d.imprimeEntrepriseDebut->text(), c.montreDebut);
    EXPECT_EQ(d.imprimeEntrepriseFin->text(), c.montreFin);
  }
}

// The print types and the orientations are groups of choices: the keyboard starts on the type
// ticked, and an arrow ticks the choice it reaches (Enter then prints what is ticked).
TEST_F(FenetreImpressionOrdre, TheKeyboardStartsOnTheTickedTypeAndTheArrowsTickWhatTheyReach) {
  TFImpressionOrdre d(nullptr, 3, 0, 2, services.monnaies);
  d.show();
  d.activateWindow();
  // An ASSERT, because in an inactive window the focus checks below would fail without saying
  // anything about the arrows.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  ASSERT_TRUE(d.BoutonViergeAnneeRappels->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), d.BoutonViergeAnneeRappels);
  struct Pas {
    Qt::Key touche;
    QRadioButton* atteint;
    TypeImpressionOrdre type;
  };
  // The walk goes up two choices from the ticked type, comes back with Down and then Right, which
  // acts like Down, and reaches Personnalise. The last row presses Down again there: the group
  // does not wrap to its first choice.
  for (const Pas& p :
       {Pas{Qt::Key_Up, d.BoutonViergeAvecAnnee, TypeImpressionOrdre::ViergeAvecAnnee},
        Pas{Qt::Key_Up, d.BoutonAvecOrdre, TypeImpressionOrdre::AvecOrdre},
        Pas{Qt::Key_Down, d.BoutonViergeAvecAnnee, TypeImpressionOrdre::ViergeAvecAnnee},
        Pas{Qt::Key_Right, d.BoutonViergeAnneeRappels, TypeImpressionOrdre::ViergeAnneeRappels},
        Pas{Qt::Key_Down, d.BoutonPersonnalise, TypeImpressionOrdre::Personnalise},
        Pas{Qt::Key_Down, d.BoutonPersonnalise, TypeImpressionOrdre::Personnalise}}) {
    // The key goes to whichever control has the focus, so each step also depends on the previous
    // one having moved it.
    QTest::keyClick(QApplication::focusWidget(), p.touche);
    SCOPED_TRACE(p.atteint->objectName().toStdString());
    EXPECT_EQ(QApplication::focusWidget(), p.atteint);
    EXPECT_TRUE(p.atteint->isChecked());
    EXPECT_EQ(d.Choix().type, p.type);
  }
  ASSERT_TRUE(d.RVerticale->isChecked());
  // The orientations form a group of their own, so the focus is put there by hand; Left then ticks
  // the other orientation.
  d.RVerticale->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.RVerticale, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), d.RHorizontale);
  EXPECT_TRUE(d.RHorizontale->isChecked());
  EXPECT_FALSE(d.Choix().vertical);
}

// The ranges take the keyboard: typed digits, kept within the game's firms and years with the
// first never past the last, and Up and Down step them.
TEST_F(FenetreImpressionOrdre, TheRangesTakeTheKeyboard) {
  TFImpressionOrdre d(nullptr, 1, 1, 0, services.monnaies);
  d.show();
  for (QLineEdit* e :
       {d.imprimeEntrepriseDebut, d.imprimeEntrepriseFin, d.imprimeAnneeDebut, d.imprimeAnneeFin})
    EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
  d.imprimeEntrepriseFin->setFocus();
  d.imprimeEntrepriseFin->selectAll();
  // The selected text is replaced by the 3 and the letter is refused, so the field holds 3.
  QTest::keyClicks(d.imprimeEntrepriseFin, "3x");
  QTest::keyClick(d.imprimeEntrepriseFin, Qt::Key_Tab);
  // The signal is emitted by hand because this test does not wait for an active window, and Tab
  // may then leave the entry open.
  d.imprimeEntrepriseFin->editingFinished();
  EXPECT_EQ(d.Choix().entrepriseFin, 3);
  QTest::keyClick(d.imprimeEntrepriseDebut, Qt::Key_Up);
  QTest::keyClick(d.imprimeEntrepriseDebut, Qt::Key_Up);
  EXPECT_EQ(d.imprimeEntrepriseDebut->text(), "3");
  // The first firm went from 1 to 3 with two presses; this third one is held because the last firm
  // is 3.
  QTest::keyClick(d.imprimeEntrepriseDebut, Qt::Key_Up);
  EXPECT_EQ(d.imprimeEntrepriseDebut->text(), "3") << "never past the last";
  d.imprimeEntrepriseFin->setText(QStringLiteral("12"));
  // setText does not emit editingFinished, so the test does; only then is 12 brought back to 4.
  d.imprimeEntrepriseFin->editingFinished();
  EXPECT_EQ(d.imprimeEntrepriseFin->text(), "4") << "the game has 4 firms";
  // The entry is left open on purpose: the step below must take in 2017 before it rewrites the
  // range, or the old last year would come back.
  d.imprimeAnneeFin->setText(QStringLiteral("2017"));
  QTest::keyClick(d.imprimeAnneeDebut, Qt::Key_Down);
  EXPECT_EQ(d.imprimeAnneeDebut->text(), "2015");
  EXPECT_EQ(d.imprimeAnneeFin->text(), "2017") << "a typed bound is read before a step";
  // This entry is left open too, so the click on OK has to read it.
  d.imprimeAnneeDebut->setText(QStringLiteral("2016"));
  QTest::mouseClick(d.BoutonOK, Qt::LeftButton);
  ReglagesImpressionOrdre r;
  d.Choix().Copier(r);
  EXPECT_EQ(r.imprimeEntrepriseDebut, 3);
  EXPECT_EQ(r.imprimeEntrepriseFin, 4);
  // 2016 is the second year from 2015 and 2017 the third, hence 2 and 3 in the settings.
  EXPECT_EQ(r.imprimeAnneeDebut, 2) << "typed and never left, read on OK";
  EXPECT_EQ(r.imprimeAnneeFin, 3);
}

// A bound typed is kept as typed or said: one the limits do not hold, or an empty one, rings and
// says the limits and the number kept; the other end of the range follows the bound typed; the
// print button stays on a bound it did not keep as typed.
// Each box with arrows is read by a screen reader as a spin box: the number it shows, within the
// arrows' range, following the arrow keys.
TEST_F(FenetreImpressionOrdre, EachBoxWithArrowsReadsAsASpinBoxOfItsRange) {
  TFImpressionOrdre d(nullptr, 3, 0, 2, services.monnaies);
  d.FormShow();
  const struct {
    QLineEdit* champ;
    double minimum, maximum;
  } boites[] = {{d.imprimeNombre, 1, 100},
                {d.imprimeEntrepriseDebut, 1, 4},
                {d.imprimeEntrepriseFin, 1, 4},
                {d.imprimeAnneeDebut, 2015, 2019},
                {d.imprimeAnneeFin, 2015, 2019}};
  for (const auto& b : boites) {
    SCOPED_TRACE(b.champ->objectName().toStdString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b.champ);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* valeur = iface->valueInterface();
    ASSERT_NE(valeur, nullptr);
    EXPECT_EQ(valeur->minimumValue().toDouble(), b.minimum);
    EXPECT_EQ(valeur->maximumValue().toDouble(), b.maximum);
    EXPECT_EQ(valeur->currentValue().toDouble(), b.champ->text().toDouble());
    // The box keeps its text interface beside the value one, so a reader can still follow the
    // characters typed.
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), b.champ->text());
  }
  // The first firm opens on 3 and the last on 4, so one step up is allowed and the value read must
  // become 4.
  QTest::keyClick(d.imprimeEntrepriseDebut, Qt::Key_Up);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.imprimeEntrepriseDebut)->valueInterface()->currentValue(),
            4.0);
}

TEST_F(FenetreImpressionOrdre, ABoundTypedIsKeptAsTypedOrSaid) {
  int bips = 0;
  // The counter stands in for the sound. It is held by reference, so the end of the test takes the
  // function out before the counter goes.
  DefinirBip([&bips] { ++bips; });
  TFImpressionOrdre d(nullptr, 1, 2, 0, services.monnaies);
  d.show();
  // Tab and a click move the focus, and end the entry, only in the active window.
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  // Types a bound and ends it with the given key. Backspace clears the field first, so an empty
  // text tests an emptied box, and the tooltip is hidden so that a message from an earlier step
  // cannot pass for the new one.
  const auto taper = [&d](QLineEdit* borne, const char* texte, Qt::Key fin) {
    borne->setFocus();
    borne->selectAll();
    QTest::keyClick(borne, Qt::Key_Backspace);
    QTest::keyClicks(borne, texte);
    QToolTip::hideText();
    QTest::keyClick(borne, fin);
  };
  // The range was 1 to 2. Typing 3 as the first firm pulls the last up to 3, without a beep
  // because the typed number is kept.
  taper(d.imprimeEntrepriseDebut, "3", Qt::Key_Tab);
  EXPECT_EQ(d.imprimeEntrepriseDebut->text(), "3") << "the last firm follows the first typed";
  EXPECT_EQ(d.imprimeEntrepriseFin->text(), "3");
  EXPECT_EQ(bips, 0);

  taper(d.imprimeEntrepriseFin, "12", Qt::Key_Tab);
  EXPECT_EQ(d.imprimeEntrepriseFin->text(), "4");
  EXPECT_EQ(bips, 1);
  // The message takes the two limits, the text typed and the number kept: 1, 4, "12" and 4.
  EXPECT_EQ(QToolTip::text().toStdString(), Composer(Msg("ImpressionOrdre_BorneRamenee"), {1, 4, "12", 4}));

  taper(d.imprimeEntrepriseDebut, "", Qt::Key_Tab);
  // An emptied bound takes back its previous number, here 3, and the message has no typed text to
  // quote.
  EXPECT_EQ(d.imprimeEntrepriseDebut->text(), "3");
  EXPECT_EQ(bips, 2);
  EXPECT_EQ(QToolTip::text().toStdString(), Composer(Msg("ImpressionOrdre_BorneVide"), {1, 4, 3}));

  // Enter, then the print button, stay on a year the game does not hold.
  taper(d.imprimeAnneeFin, "1999", Qt::Key_Return);
  // Return may correct the entry but must not accept the dialog in the same stroke.
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.imprimeAnneeFin->text(), "2015");
  EXPECT_EQ(bips, 3);
  EXPECT_EQ(QToolTip::text().toStdString(),
            Composer(Msg("ImpressionOrdre_BorneRamenee"), {2015, 2019, "1999", 2015}));
  // Shift does not end the entry, so 2030 is still unread when OK is clicked, and the click is
  // what corrects it.
  taper(d.imprimeAnneeFin, "2030", Qt::Key_Shift);
  QTest::mouseClick(d.BoutonOK, Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.imprimeAnneeFin->text(), "2019");
  // One beep more, not two, although the click both takes the focus from the field and asks for
  // printing.
  EXPECT_EQ(bips, 4);
  // The field now holds 2019, which is within the limits, so the second click accepts without a
  // beep.
  QTest::mouseClick(d.BoutonOK, Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(bips, 4);
  QToolTip::hideText();
  DefinirBip({});
}

TEST_F(FenetreImpressionOrdre, AClickOnAZoneMakesTheTypeCustomAndTheArrowsKeepTheRanges) {
  TFImpressionOrdre d(nullptr, 1, 0, 0, services.monnaies);
  d.BoutonAvecOrdre->click();
  for (QCheckBox* c : d.Zones) EXPECT_TRUE(c->isChecked());
  // Only the clicked zone changes; the others keep the ticks of the type left behind, as Saisie
  // shows.
  d.Zones[static_cast<int>(ZoneImpression::Nom)]->click();
  EXPECT_TRUE(d.BoutonPersonnalise->isChecked());
  EXPECT_FALSE(d.Zones[static_cast<int>(ZoneImpression::Nom)]->isChecked());
  EXPECT_TRUE(d.Zones[static_cast<int>(ZoneImpression::Saisie)]->isChecked());
  // Choosing a fixed type again replaces the custom ticks with its own, which leave Saisie out.
  d.BoutonVierge->click();
  EXPECT_TRUE(d.BoutonVierge->isChecked());
  EXPECT_FALSE(d.Zones[static_cast<int>(ZoneImpression::Saisie)]->isChecked());

  emit d.UpDownEntrepriseFin->Pas(+1);
  EXPECT_EQ(d.imprimeEntrepriseFin->text(), "4");
  // With 0 proposed as year, both ends open on the current one, 2016. The first year therefore
  // cannot step past the last, and only the step on the last year below widens the range to 2017.
  emit d.UpDownAnneeDebut->Pas(+1);
  EXPECT_EQ(d.imprimeAnneeDebut->text(), "2016");
  emit d.UpDownAnneeFin->Pas(+1);
  EXPECT_EQ(d.imprimeAnneeFin->text(), "2017");
  d.RHorizontale->click();

  ReglagesImpressionOrdre r;
  d.Choix().Copier(r);
  EXPECT_EQ(r.imprimeAnneeDebut, 2);
  EXPECT_EQ(r.imprimeAnneeFin, 3);
  EXPECT_FALSE(r.imprimeVertical);
  EXPECT_TRUE(r.zones.imprimePrevisionsChiffrees);
  EXPECT_FALSE(r.zones.imprimeNom);
}

TEST_F(FenetreImpressionOrdre, TheCopiesTakeDigitsOnlyAndEmptyMeansOne) {
  TFImpressionOrdre d(nullptr, 1, 0, 0, services.monnaies);
  d.imprimeNombre->setFocus();
  // With the cursor after the initial 1 and nothing selected, the one digit accepted from the keys
  // is appended, giving 12.
  d.imprimeNombre->end(false);
  QToolTip::hideText();
  QTest::keyClicks(d.imprimeNombre, "a-2,b");
  EXPECT_EQ(d.imprimeNombre->text(), "12");
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_EntiersPositifs")) << "a refusal is told";
  QToolTip::hideText();
  emit d.UpDown1->Pas(+1);
  EXPECT_EQ(d.imprimeNombre->text(), "13");
  d.imprimeNombre->selectAll();
  QTest::keyClick(d.imprimeNombre, Qt::Key_Backspace);
  ReglagesImpressionOrdre r;
  d.Choix().Copier(r);
  // The emptied field is read as one copy, not as zero.
  EXPECT_EQ(r.imprimeNombre, 1);
}

TEST_F(FenetreImpressionOrdre, ThePreviewShowsOneSheetAndNoPrintButton) {
  ReglagesImpressionOrdre r;
  r.zones.imprimeNom = true;
  TFPrintPreviewOrdre apercu(nullptr, r, 1, services.monnaies);
  apercu.show();
  // isHidden tells a button hidden on purpose, while isVisible would also be false for a button in
  // a window not yet shown.
  EXPECT_TRUE(apercu.BoutonImprimer->isHidden());
  EXPECT_EQ(apercu.NombrePages(), 1);
  EXPECT_EQ(apercu.DocumentAffiche()->Orientation(), OrientationPage::Portrait);
}

TEST_F(FenetreImpressionOrdre, TheCountDialogTakesDigitsOnlyAndNamesWhatItCounts) {
  TFChoixNombreFeuilleOrdreDlg d(nullptr);
  EXPECT_TRUE(d.EditNombreFeuilleVierge->text().isEmpty());
  QTest::keyClicks(d.EditNombreFeuilleVierge, "a-3+");
  EXPECT_EQ(d.EditNombreFeuilleVierge->text(), "3");
  // Kept before the switch, to show that the title really changes and did not already name
  // contracts.
  const QString ordres = d.GroupBox->title();
  d.DefinirSousTraitance(true);
  EXPECT_NE(d.GroupBox->title(), ordres);
  EXPECT_EQ(d.GroupBox->title().toStdString(),
            Msg("ChoixNombreFeuilleOrdre_ChoixNombreFeuillesSousTraitanceViergesAImprimer"));
}

TEST_F(FenetreImpressionOrdre, TypingACountReplacesTheOneProposed) {
  for (const bool sousTraitance : {false, true}) {
    SCOPED_TRACE(sousTraitance ? "contracts" : "order sheets");
    // Queued before the blocking call below, the lambda runs in the dialog's event loop, where the
    // dialog is the active modal widget.
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<TFChoixNombreFeuilleOrdreDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      // Nothing is selected here by the test: the proposed 1 must already be selected, or the 2
      // would join it as 12 or 21.
      QTest::keyClicks(d->EditNombreFeuilleVierge, "2");
      d->BoutonOK->click();
    });
    EXPECT_EQ(AfficherChoixNombreFeuilleOrdre(nullptr, "1", sousTraitance), std::optional<std::string>("2"));
  }
}

TEST_F(FenetreImpressionOrdre, ACountBoxGivenTheFocusByAClickSelectsItsText) {
  TFChoixNombreFeuilleOrdreDlg d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // The focus is moved away first, so that the click is what gives it to the count box.
  d.BoutonOK->setFocus();
  d.EditNombreFeuilleVierge->setText("15");
  QTest::mouseClick(d.EditNombreFeuilleVierge, Qt::LeftButton);
  // A mouse press places the cursor and drops any selection, so pending events are run before the
  // selected text is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(d.EditNombreFeuilleVierge->selectedText(), "15");
}

TEST_F(FenetreImpressionOrdre, TheHiddenPrintAllEntryKeepsItsShortcut) {
  TFFOrdre ordre(nullptr, services.monnaies);
  int appels = 0;
  ordre.MenuImprimerTouslesOrdresClick = [&](TFFOrdre&) { ++appels; };
  ordre.show();
  ordre.activateWindow();
  // Qt matches a shortcut only in the active window, so the key waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ordre));
  QTest::keyClick(&ordre, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(appels, 1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
