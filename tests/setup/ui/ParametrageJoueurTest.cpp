/*
 * Drives the dialog where firms choose their name, colour, pattern and note, with real key presses
 * and clicks. Most checks compare two states: the dialog's working copy, read through
 * Parametrage(), and the game's global arrays. Edits reach the working copy at once and the
 * globals on OK, while Cancel leaves the globals as they were. The dialog takes its firms from the
 * globals, so a test that needs other names or more firms changes them before building it. Other
 * tests look at the pixels of a swatch and at what a screen reader is told.
 */
#include "setup/ui/ParametrageJoueur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "model/GameData.h"
#include "platform/AccessibiliteDessin.h"
#include "platform/LecteurEcran.h"
#include "setup/ui/StylePanel.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Four firms play, but every slot up to the maximum is filled, so a test can raise the number
// without leaving blank names. Firm i holds palette colour i, so swatches 0 to 3 are taken and
// swatch 12 is free.
class DialoguePersonnalisation : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 4;
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
      CouleurEntreprise[i] = PaletteCouleurs[i];
      NomEntreprise[i] = "Entreprise " + std::to_string(i + 1);
      StyleEntreprise[i] = BROSSE_PLEINE;
    }
  }
};

// Edits on two tabs: a typed name, a colour, a style and a memo.
void Modifier(TFParametrageJoueur& d) {
  d.show();
  QTest::keyClicks(d.EditNom, "X");
  QTest::mouseClick(d.PanelCouleur[12], Qt::LeftButton);
  // The name and colour above belong to the first firm; from here on the pattern and the note go
  // to the third.
  d.PC->setCurrentIndex(2);
  QTest::mouseClick(d.PanelStyle[3], Qt::LeftButton);
  d.Memo1->setFocus();
  QTest::keyClicks(d.Memo1, "note");
}

TEST_F(DialoguePersonnalisation, CancelAfterEditsOnSeveralTabsChangesNothing) {
  TFParametrageJoueur d(nullptr);
  Modifier(d);
  // The edits are in the working copy before Cancel, so the unchanged globals below show that
  // something was really dropped.
  EXPECT_EQ(d.Parametrage().Nom(0), "Entreprise 1X");
  EXPECT_EQ(d.Parametrage().CouleurSlot(0), PaletteCouleurs[12]);
  QTest::mouseClick(d.BoutonAnnuler, Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(d.Modifie());
  EXPECT_EQ(NomEntreprise[0], "Entreprise 1");
  EXPECT_EQ(CouleurEntreprise[0], PaletteCouleurs[0]);
  EXPECT_EQ(StyleEntreprise[2], BROSSE_PLEINE);
  EXPECT_EQ(InfoEntreprise[2], "");
}

TEST_F(DialoguePersonnalisation, OkWritesEveryTabsEditsAndTheTabsKeepThem) {
  TFParametrageJoueur d(nullptr);
  Modifier(d);
  // Changing tabs reloads the same widgets from the working copy, so coming back shows whether
  // each firm's edits were kept apart.
  d.PC->setCurrentIndex(0);
  EXPECT_EQ(d.EditNom->text(), QStringLiteral("Entreprise 1X"));
  EXPECT_TRUE(d.PanelCouleur[12]->marque);
  // The tag is the number of the firm holding the colour, counted from 1, and 0 means free. Taking
  // colour 12 gives it tag 1 and frees colour 0, which loses its caption too.
  EXPECT_EQ(d.PanelCouleur[12]->tag, 1);
  EXPECT_EQ(d.PanelCouleur[0]->tag, 0);
  EXPECT_TRUE(d.PanelCouleur[0]->legende.empty());
  d.PC->setCurrentIndex(2);
  EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("note"));
  EXPECT_TRUE(d.PanelStyle[3]->selectionne);
  EXPECT_FALSE(d.PanelStyle[0]->selectionne);
  QTest::mouseClick(d.BOK, Qt::LeftButton);
  EXPECT_TRUE(d.Modifie());
  EXPECT_EQ(NomEntreprise[0], "Entreprise 1X");
  EXPECT_EQ(CouleurEntreprise[0], PaletteCouleurs[12]);
  EXPECT_EQ(StyleEntreprise[2], BROSSE_VERTICALE);
  EXPECT_EQ(InfoEntreprise[2], "note");
}

// A swatch's number is written in black or white as every text on a firm's colour is: pure red
// and magenta take black, as yellow does; navy takes white.
TEST_F(DialoguePersonnalisation, ASwatchsLabelFollowsTheRuleOfEveryTextOnAFirmsColour) {
  const struct {
    Couleur couleur;
    bool noir;
  } cas[] = {
      {RVB(255, 0, 0), true}, {RVB(255, 0, 255), true}, {RVB(255, 255, 0), true}, {RVB(0, 0, 128), false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.couleur);
    // Checks the shared rule first, so that the pixels are then compared with a known answer.
    ASSERT_EQ(CouleurTexteSur(c.couleur), c.noir ? COULEUR_NOIR : COULEUR_BLANC);
    TPanelCouleur pastille(nullptr, c.couleur);
    pastille.legende = "8";
    pastille.gras = true;
    pastille.resize(40, 40);
    const QImage image = pastille.grab().toImage();
    int sombres = 0;
    int clairs = 0;
    // Looks at the middle 24 by 24 pixels, away from the edges. A pixel is dark when its three
    // channels are under 60 and light when they are over 200. Pure red has both a 255 and a 0, so
    // the background counts as neither and what is counted comes from the number.
    for (int y = 8; y < 32; ++y)
      for (int x = 8; x < 32; ++x) {
        const QColor p = image.pixelColor(x, y);
        sombres += std::max({p.red(), p.green(), p.blue()}) < 60 ? 1 : 0;
        clairs += std::min({p.red(), p.green(), p.blue()}) > 200 ? 1 : 0;
      }
    EXPECT_GT(c.noir ? sombres : clairs, 0);
    EXPECT_EQ(c.noir ? clairs : sombres, 0);
  }
}

// Another firm's colour is not taken: the click says whose it is and changes nothing.
TEST_F(DialoguePersonnalisation, ClickingAnotherFirmsSwatchNamesItsFirmAndChangesNothing) {
  // Stands in for message boxes and records them, so the refusal can be read without a window
  // waiting for an answer.
  test::FauxDialogues dialogues;
  TFParametrageJoueur d(nullptr);
  d.show();
  // Swatch 1 belongs to the second firm, hence tag 2. Bold type marks the colour of the firm whose
  // tab is open.
  EXPECT_EQ(d.PanelCouleur[1]->tag, 2);
  EXPECT_FALSE(d.PanelCouleur[1]->gras);
  EXPECT_TRUE(d.PanelCouleur[0]->gras);
  QTest::mouseClick(d.PanelCouleur[1], Qt::LeftButton);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, d.Parametrage().RefusCouleur(1));
  EXPECT_EQ(d.Parametrage().CouleurSlot(0), PaletteCouleurs[0]);
  EXPECT_TRUE(d.PanelCouleur[0]->marque);
  EXPECT_FALSE(d.PanelCouleur[1]->marque);
}

TEST_F(DialoguePersonnalisation, TheMemoTakesNoEnterAndShowsAPasteAsOneLineWithinItsCapacity) {
  TFParametrageJoueur d(nullptr);
  d.show();
  d.Memo1->setFocus();
  QTest::keyClicks(d.Memo1, "a");
  QTest::keyClick(d.Memo1, Qt::Key_Return);
  QTest::keyClick(d.Memo1, Qt::Key_Enter);
  QTest::keyClicks(d.Memo1, "b");
  EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("ab"));

  QString colle;
  for (int n = 0; n < 100; ++n) colle += QStringLiteral("ligne\n");
  d.Memo1->clear();
  // Inserts the text in one go, as a paste does, so it does not pass through the key handling
  // tested above.
  d.Memo1->insertPlainText(colle);
  const QString montre = d.Memo1->toPlainText();
  // The text has 600 characters. Even without its 100 line breaks it would have 500, one more than
  // fits, so both the joining and the cut are tested.
  EXPECT_EQ(montre.size(), 499);
  EXPECT_FALSE(montre.contains(QLatin1Char('\n')));
  EXPECT_EQ(d.Parametrage().Info(0), montre.toStdString());
}

TEST_F(DialoguePersonnalisation, ALongNameFromAFileIsShownWholeAndTypingCannotLengthenIt) {
  NomEntreprise[1] = std::string(40, 'n');
  TFParametrageJoueur d(nullptr);
  d.show();
  QTest::keyClicks(d.EditNom, std::string(40, 'm').c_str());
  // "Entreprise 1" has 12 characters, so 16 of the 40 typed ones are accepted.
  EXPECT_EQ(d.EditNom->text().size(), 28);
  d.PC->setCurrentIndex(1);
  EXPECT_EQ(d.EditNom->text().size(), 40);
  d.EditNom->setFocus();
  // Puts the cursor at the end with nothing selected; typing over a selection would replace text
  // instead of trying to lengthen it.
  d.EditNom->end(false);
  QTest::keyClicks(d.EditNom, "zz");
  EXPECT_EQ(d.EditNom->text().size(), 40);
  EXPECT_EQ(d.Parametrage().Nom(1), std::string(40, 'n'));
}

TEST_F(DialoguePersonnalisation, TabsTakeTheShortLabelsOnlyWhenTheFullCaptionsDoNotFit) {
  test::ServicesDeTest services("00");
  {
    TFParametrageJoueur d(nullptr);
    ASSERT_EQ(d.PC->count(), 4);
    EXPECT_EQ(d.PC->tabText(3), QStringLiteral("Entreprise 4"));
    EXPECT_EQ(d.PanelCouleur[3]->legende, "E4");
  }
  // Ten full captions are too wide for the tab bar, so the tabs fall back on the short form
  // already seen on the swatches.
  NombreEntreprises = 10;
  TFParametrageJoueur d(nullptr);
  ASSERT_EQ(d.PC->count(), 10);
  EXPECT_EQ(d.PC->tabText(9), QStringLiteral("E10"));
  EXPECT_LE(d.PC->tabBar()->sizeHint().width(), d.PC->width());
}

// The sixteen colours and seven patterns are reached by Tab, named for a reader with the firm that
// holds a colour, read as the choices of a group, and chosen by Space as by a click.
TEST_F(DialoguePersonnalisation, EverySwatchIsReachedByTabNamedAndChosenBySpace) {
  test::ServicesDeTest services("00");
  (void)LecteurEcranActif();
  // Qt sends accessibility events only while accessibility is active. It is switched off again at
  // the end so that other tests do not run with it.
  QAccessible::setActive(true);
  TFParametrageJoueur d(nullptr);
  d.show();
  d.activateWindow();
  // Focus moves by Tab only in an active window; without one, focusWidget() could be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.EditNom->setFocus(Qt::TabFocusReason);
  std::set<QWidget*> atteints;
  // Forty presses leave room for the 23 swatches and the other controls. Each key goes to the
  // widget that has the focus at that moment, and the set ignores those met twice.
  for (int k = 0; k < 40; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    atteints.insert(QApplication::focusWidget());
  }
  std::set<QString> noms;
  std::vector<QWidget*> pastilles(d.PanelCouleur.begin(), d.PanelCouleur.end());
  pastilles.insert(pastilles.end(), d.PanelStyle.begin(), d.PanelStyle.end());
  ASSERT_EQ(pastilles.size(), 16u + 7u);
  for (QWidget* p : pastilles) {
    SCOPED_TRACE(p->objectName().toStdString());
    EXPECT_TRUE(atteints.contains(p)) << "not reached by Tab";
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(p);
    EXPECT_EQ(lu->role(), QAccessible::RadioButton);
    // insert() reports false for a name already present, so two swatches that read alike fail
    // here.
    EXPECT_TRUE(noms.insert(lu->text(QAccessible::Name)).second) << lu->text(QAccessible::Name).toStdString();
  }
  // The first firm's colour is named with it, and is the one chosen.
  QAccessibleInterface* premiere = QAccessible::queryAccessibleInterface(d.PanelCouleur[0]);
  EXPECT_TRUE(premiere->text(QAccessible::Name).contains(d.PC->tabText(0)))
      << premiere->text(QAccessible::Name).toStdString();
  EXPECT_TRUE(premiere->state().checked);
  // A reader is told each swatch whose checked state changed, the one chosen and the one left.
  using Changes = std::multiset<std::pair<QObject*, bool>>;
  Changes changes;
  // Keeps each change of the checked state with its new value. A multiset ignores the order of the
  // events but still shows one sent twice.
  DefinirTemoinLignesLues([&changes](QAccessibleEvent& e) {
    if (e.type() != QAccessible::StateChanged) return;
    if (static_cast<QAccessibleStateChangeEvent&>(e).changedStates().checked)
      changes.emplace(e.object(), e.accessibleInterface()->state().checked);
  });
  const int styleAvant = static_cast<int>(std::find_if(d.PanelStyle.begin(), d.PanelStyle.end(),
                                                       [](const TStylePanel* p) { return p->selectionne; }) -
                                          d.PanelStyle.begin());
  // If pattern 2 were already chosen, pressing Space on it would change nothing and the test would
  // prove nothing.
  ASSERT_NE(styleAvant, 2);
  d.PanelStyle[2]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.PanelStyle[2], Qt::Key_Space);
  EXPECT_TRUE(d.PanelStyle[2]->selectionne);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(d.PanelStyle[2])->state().checked);
  // Exactly two events are wanted: the old pattern unchecked and the new one checked.
  EXPECT_EQ(changes, (Changes{{d.PanelStyle[styleAvant], false}, {d.PanelStyle[2], true}}));
  changes.clear();
  d.PanelCouleur[12]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.PanelCouleur[12], Qt::Key_Return);
  EXPECT_TRUE(d.PanelCouleur[12]->marque);
  EXPECT_FALSE(d.PanelCouleur[0]->marque);
  EXPECT_EQ(changes, (Changes{{d.PanelCouleur[0], false}, {d.PanelCouleur[12], true}}));
  // The witness refers to the local variable changes, so it is removed before that variable goes
  // away.
  DefinirTemoinLignesLues({});
  QAccessible::setActive(false);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
