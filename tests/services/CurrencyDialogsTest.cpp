/*
 * Drives the currency settings dialog and the currency management dialog against a real
 * GestionnaireMonnaie. Each dialog works on a copy, read here through Choix(), and its OK hands
 * that copy back, so the tests compare Choix() with gm before and after. A typical test fills the
 * dialog with show() or FormShow(), selects a currency, types or pastes into a field, then checks
 * the text, the stored rate and the notice given. The decimal separator, the bell and the default
 * locale outlast a test, so whatever changes them must put them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <sstream>

#include "files/LignesFichier.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "services/ChampNombre.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Typographie.h"
#include "services/ui/Bip.h"
#include "services/ui/GestionMonnaie.h"
#include "services/ui/ParametreMonnaie.h"
#include "services/ui/SaisieMonnaie.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A rate must be a positive number a float can hold. The lower limit is strict: "0,0001" is read
// but "0.00001" is refused. The long run of nines is refused because it exceeds the largest float,
// about 3.4e38.
TEST(CurrencyRateField, ReadsEitherSeparatorAndRefusesWhatWouldStoreNoRate) {
  struct Cas {
    const char* texte;
    // Holds nullopt for a text that must be refused. Accepted values are compared exactly, so
    // parsing has to give the same float as the literal beside it.
    std::optional<float> taux;
  };
  const Cas cas[] = {{"2.5", 2.5f},
                     {"2,5", 2.5f},
                     {"10", 10.0f},
                     {",5", 0.5f},
                     {"3.", 3.0f},
                     {"0,0001", 0.0001f},
                     {"6,55957", 6.55957f},
                     {"", std::nullopt},
                     {",", std::nullopt},
                     {"0", std::nullopt},
                     {"0,0000", std::nullopt},
                     {"0.00001", std::nullopt},
                     {"1,2,3", std::nullopt},
                     {"1.2,3", std::nullopt},
                     {"-2", std::nullopt},
                     {"2e3", std::nullopt},
                     {"abc", std::nullopt},
                     {"1 000", std::nullopt},
                     {"9999999999999999999999999999999999999999", std::nullopt}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(LireTaux(c.texte), c.taux);
  }
}

// FiltrerSaisieTaux receives the key, the text already in the field and the separator to show. It
// returns the character to insert, which may differ from the key, or nullopt to refuse it.
TEST(CurrencyRateField, KeystrokesKeepDigitsAndOneSeparatorShownTheSystemsWay) {
  for (const char separateur : {',', '.'}) {
    SCOPED_TRACE(separateur);
    EXPECT_EQ(FiltrerSaisieTaux(U'7', "12", separateur), '7');
    EXPECT_EQ(FiltrerSaisieTaux(U'.', "12", separateur), separateur);
    EXPECT_EQ(FiltrerSaisieTaux(U',', "12", separateur), separateur);
    // A separator already present blocks another one whichever form either takes, so "1.2" refuses
    // a comma and "1,2" refuses a point.
    EXPECT_EQ(FiltrerSaisieTaux(U',', "1.2", separateur), std::nullopt);
    EXPECT_EQ(FiltrerSaisieTaux(U'.', "1,2", separateur), std::nullopt);
    for (const char32_t refuse : {U'a', U'-', U'e', U' ', U'€'})
      EXPECT_EQ(FiltrerSaisieTaux(refuse, "1", separateur), std::nullopt);
    EXPECT_EQ(TexteTaux(2.5f, separateur), std::string("2") + separateur + "5");
  }
  // A rate shows the digits it keeps, no more and no fewer.
  EXPECT_EQ(TexteTaux(1.0f, ','), "1");
  EXPECT_EQ(TexteTaux(6.55957f, ','), "6,55957");
  // Seven digits must come out in full; six significant digits would turn this rate into
  // 1.23457e+06.
  EXPECT_EQ(TexteTaux(1234567.0f, ','), "1234567");
  EXPECT_EQ(TexteTaux(0.00002f, '.'), "0.00002");
}

// The program's French texts, a manager with the start-up currency and two others, and a working
// folder of its own.
class CurrencyDialogs : public ::testing::Test {
 protected:
  // The start-up currency goes in first and takes index 0, which these tests rely on as the
  // reference.
  void SetUp() override {
    CreerDossierTravail();
    services.AjouterMonnaieDemarrage();
  }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }

  // After the start-up currency at index 0, Euro takes index 1 and Dollar index 2. The tests
  // address them by these numbers in the lists and in the manager.
  void AjouterEuroEtDollar() {
    gm.AjouteMonnaie("Euro", "€", 1);
    gm.AjouteMonnaie("Dollar", "$", 2);
  }

  static std::string Texte(const QLineEdit* champ) { return champ->text().toStdString(); }
  // The rate box of `dialogue` shown on the second currency, emptied, with the keyboard.
  static QLineEdit* TauxVide(TFParametreMonnaie& dialogue) {
    dialogue.show();
    // The index is set from code, so the change handler is called explicitly to load that
    // currency's rate. Clearing has to come after it, because loading the rate fills the box
    // again.
    dialogue.CBMonnaieCourante->setCurrentIndex(1);
    dialogue.CBMonnaieReferenceChange();
    QLineEdit* taux = dialogue.EditTaux;
    taux->setFocus();
    taux->clear();
    return taux;
  }
  // Copies the list's texts in row order, so one comparison checks names, order and count
  // together.
  static std::vector<std::string> Entrees(const QListWidget* liste) {
    std::vector<std::string> entrees;
    for (int i = 0; i < liste->count(); ++i) entrees.push_back(liste->item(i)->text().toStdString());
    return entrees;
  }

  test::ServicesDeTest services{"00"};
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  // Refers to a member of services and is therefore declared after it: members are initialised in
  // the order of their declaration.
  GestionnaireMonnaie& gm = services.monnaies;
};

TEST_F(CurrencyDialogs, SettingsShowTheStartUpCurrencyAndItsRateInTheSystemsForm) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // The printer is put in landscape first, so finding it in portrait afterwards proves that
  // showing the dialog turned it.
  Printer().SetOrientation(OrientationPage::Paysage);
  TFParametreMonnaie dialogue(nullptr, gm);
  dialogue.show();  // offscreen: showing fills the lists and the field
  EXPECT_EQ(Printer().GetOrientation(), OrientationPage::Portrait)
      << "showing the settings turns the printer upright";
  EXPECT_EQ(dialogue.windowTitle().toStdString(), "Paramétrage des monnaies");
  EXPECT_EQ(dialogue.BtnGestion->text().toStdString(), Msg("ParametreMonnaie_GestionMonnaie"));
  EXPECT_FALSE(dialogue.CBMonnaieReference->isEnabled());
  for (const QComboBox* liste : {dialogue.CBMonnaieReference, dialogue.CBMonnaieCourante}) {
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->currentText().toStdString(), "Unité monétaire");
  }
  EXPECT_EQ(Texte(dialogue.EditTaux), "1");
  QTest::keyClicks(dialogue.EditTaux, "5");
  EXPECT_EQ(gm.GetTaux("Unité monétaire", "Unité monétaire"), 1.0f) << "a currency's rate to itself stays 1";
}

// A long currency name is shown whole in both lists, and the labels of the display currency and of
// the rate give Alt and their letter to their fields, in either language.
TEST_F(CurrencyDialogs, ListsShowALongNameWholeAndTheLabelsLetterReachesTheirFields) {
  // Long enough to test the width of the lists, which must hold in both languages although the
  // labels beside them change.
  const std::string longue = "Euro zone currency left over from an older game";
  gm.AjouteMonnaie(longue, "EUR", 1);
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    // The language changes before the dialog is built, so its captions and Alt letters come from
    // the catalogue under test.
    services.catalogue.ChangerLangue(langue);
    TFParametreMonnaie dialogue(nullptr, gm);
    dialogue.show();
    dialogue.activateWindow();
    // Qt reports a focus widget only inside the active window, so the shortcut checks below need
    // the dialog to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
    for (QComboBox* liste : {dialogue.CBMonnaieReference, dialogue.CBMonnaieCourante}) {
      liste->setCurrentIndex(1);
      QStyleOptionComboBox option;
      // initFrom copies the list's size and state into the option. The style can then work out the
      // rectangle left for the text once the frame and the arrow are taken off, which is what the
      // name must fit into.
      option.initFrom(liste);
      const QRect texte =
          liste->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste);
      EXPECT_LE(liste->fontMetrics().horizontalAdvance(QString::fromStdString(longue)), texte.width())
          << liste->objectName().toStdString();
      // The list's geometry is relative to its parent, so its right edge is compared with the
      // dialog's width to show it is not cut off there.
      EXPECT_LE(liste->geometry().right(), dialogue.width()) << liste->objectName().toStdString();
    }
    for (QLabel* label : {dialogue.LabelMonnaieCourante, dialogue.LabelTauxDeChange}) {
      // mnemonic() builds the Alt shortcut from the letter marked with & in the caption, and gives
      // an empty sequence when no letter is marked.
      const QKeySequence lettre = QKeySequence::mnemonic(label->text());
      ASSERT_FALSE(lettre.isEmpty()) << label->text().toStdString();
      // Focus is parked on OK first, so finding it on the label's buddy afterwards can only come
      // from the shortcut.
      dialogue.BoutonOK->setFocus();
      QTest::keySequence(&dialogue, lettre);
      EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << label->text().toStdString();
    }
  }
}

// Crosses both interface separators with both typed forms. The field shows the interface's
// separator whichever key was pressed, and the rate read is 2.5 in the four combinations.
TEST_F(CurrencyDialogs, TypedRateIsReadTheSameWithEitherInterfaceSeparator) {
  AjouterEuroEtDollar();
  // Starts at 2.0 so that a reading of 2.5 can only come from the typing. No round clicks OK, so
  // each new dialog starts from 2.0 again.
  gm.SetTaux("Unité monétaire", "Euro", 2.0f);
  struct Cas {
    char separateur;
    const char* affiche;
  };
  const Cas cas[] = {{',', "2,5"}, {'.', "2.5"}};
  for (const Cas& c : cas) {
    for (const char* tape : {"2.5", "2,5"}) {
      SCOPED_TRACE(std::string(1, c.separateur) + " " + tape);
      DefinirSeparateurDecimal(c.separateur);
      TFParametreMonnaie dialogue(nullptr, gm);
      // Calls the show handler directly, which fills the lists and the rate field without putting
      // the window on screen.
      dialogue.FormShow();
      dialogue.CBMonnaieCourante->setCurrentIndex(1);
      dialogue.CBMonnaieReferenceChange();
      EXPECT_EQ(dialogue.Choix().GetMonnaieCourante(), 1);
      dialogue.EditTaux->clear();
      QTest::keyClicks(dialogue.EditTaux, tape);
      EXPECT_EQ(Texte(dialogue.EditTaux), c.affiche);
      EXPECT_TRUE(dialogue.TauxValide());
      EXPECT_EQ(dialogue.Choix().GetTaux("Unité monétaire", "Euro"), 2.5f);
      // An amount in the reference currency is divided by the rate: 1000 / 2.5 = 400.
      EXPECT_FLOAT_EQ(dialogue.Choix().VersMonnaieCourante(1000.0f), 400.0f)
          << "the conversions follow at once";
    }
  }
  DefinirSeparateurDecimal(std::nullopt);
}

// The rate field follows the rule of every number field: a second separator typed is refused with
// the bell and said, and so are the digits typed right after it, never joined to the first one's
// decimals; a paste that would bring one is refused whole, the field and the rate as they were.
TEST_F(CurrencyDialogs, TheRateRefusesASecondSeparatorTypedOrPastedAndSaysSo) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 4.0f);
  DefinirSeparateurDecimal(',');
  int bips = 0;
  // Replaces the bell with a counter. The callback holds a reference to a local variable, so it
  // has to be removed before the test returns.
  DefinirBip([&bips] { ++bips; });
  // The three ways text can arrive: typed, pasted at the caret left by earlier typing, or pasted
  // after a click has moved the caret to the start.
  enum class Voie { Frappe, Collage, ClicPuisCollage };
  struct Cas {
    const char* nom;
    const char* avant;  // typed first
    const char* saisi;
    Voie voie;
    // The text expected in the field afterwards. A typed point becomes the interface's comma,
    // while an accepted paste stays as it was written: "2.5" still shows a point although the
    // separator is a comma.
    const char* garde;
    // Counts one ring for each refused key but a single ring for a refused paste. Typing "2.,5"
    // gives "2,", then refuses the second separator and the 5 after it, hence two.
    int bips;
    // The rate held by the dialog's copy afterwards. "2," reads as 2.0, and a paste refused into
    // an empty field leaves the 4.0 that was there before the field was emptied.
    float taux;
    const char* deuxSeparateurs;  // the text the tooltip names as holding two separators
  };
  // clang-format off
  const Cas cas[] = {
      {"a second separator typed, and the digit after it", "", "2.,5", Voie::Frappe, "2,", 2, 2.0f, nullptr},
      {"two separators pasted into an empty field", "", "2.,5", Voie::Collage, "", 1, 4.0f, "2.,5"},
      {"a paste that brings a second separator", "2,", ",5", Voie::Collage, "2,", 1, 2.0f, "2,,5"},
      {"a click at the start, then a paste with a second separator", "2,5", "1,", Voie::ClicPuisCollage, "2,5",
       1, 2.5f, "1,2,5"},
      {"one separator pasted", "", "2.5", Voie::Collage, "2.5", 0, 2.5f, nullptr},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts from 4.0, a rate that none of the typed or pasted texts gives, so an
    // unchanged rate can be told from a new one.
    gm.SetTaux("Unité monétaire", "Euro", 4.0f);
    TFParametreMonnaie dialogue(nullptr, gm);
    QLineEdit* taux = TauxVide(dialogue);
    QTest::keyClicks(taux, c.avant);
    ASSERT_EQ(Texte(taux), c.avant);
    // The field is aligned left: a click at its left edge puts the caret before the text.
    if (c.voie == Voie::ClicPuisCollage)
      QTest::mouseClick(taux, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    // Clears the tooltip and the count after the preparatory typing, so what is checked below
    // comes from the tested input alone.
    QToolTip::hideText();
    bips = 0;
    if (c.voie == Voie::Frappe) {
      QTest::keyClicks(taux, c.saisi);
    } else {
      QApplication::clipboard()->setText(QString::fromUtf8(c.saisi));
      // The paste goes through the keyboard shortcut, so it is judged by the field's own paste
      // handling. The refusal looks at the text that would result: "1," pasted before "2,5" is
      // reported as "1,2,5".
      QTest::keyClick(taux, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(Texte(taux), c.garde);
    EXPECT_EQ(bips, c.bips);
    EXPECT_EQ(dialogue.Choix().GetTaux("Unité monétaire", "Euro"), c.taux);
    if (c.deuxSeparateurs != nullptr) {
      EXPECT_EQ(QToolTip::text().toStdString(),
                Composer(Msg("ChampEntier_DeuxSeparateurs"), {c.deuxSeparateurs}));
    } else if (c.bips > 0) {
      EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_SecondSeparateur"));
    }
  }
  QToolTip::hideText();
  // An empty function takes the counter out before bips goes out of scope.
  DefinirBip({});
  DefinirSeparateurDecimal(std::nullopt);
}

// A letter typed or pasted is refused with the bell, and the field says once what it takes.
TEST_F(CurrencyDialogs, TheRateRefusesALetterTypedOrPastedAndSaysWhatItTakes) {
  AjouterEuroEtDollar();
  DefinirSeparateurDecimal(',');
  int bips = 0;
  DefinirBip([&bips] { ++bips; });
  TFParametreMonnaie dialogue(nullptr, gm);
  QLineEdit* taux = TauxVide(dialogue);
  QToolTip::hideText();
  // The 2 enters and the a is refused, which rings once.
  QTest::keyClicks(taux, "2a");
  EXPECT_EQ(Texte(taux), "2");
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_NombresPositifs"));
  // The paste is refused whole because of its e: neither 5 nor 53 is added, and the field stays at
  // "2".
  QApplication::clipboard()->setText(QStringLiteral("5e3"));
  QTest::keyClick(taux, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Texte(taux), "2");
  EXPECT_EQ(bips, 2);
  QToolTip::hideText();
  DefinirBip({});
  DefinirSeparateurDecimal(std::nullopt);
}

// A field without a usable rate turns red, yet the copy keeps its last valid rate. Conversions
// therefore never divide by zero: with 4.0 kept, 1000 still converts to 250.
TEST_F(CurrencyDialogs, AnEmptyOrZeroRateIsMarkedInvalidAndTheLastValidRateStays) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 4.0f);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  TFParametreMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  dialogue.CBMonnaieCourante->setCurrentIndex(1);
  dialogue.CBMonnaieReferenceChange();
  for (const char* tape : {"", "0", "0,00001", ","}) {
    SCOPED_TRACE(tape);
    dialogue.EditTaux->setText(tape);
    // The text was set from code, so the handler that validates it and colours the field is called
    // explicitly.
    dialogue.EditTauxChange();
    EXPECT_FALSE(dialogue.TauxValide());
    EXPECT_EQ(dialogue.EditTaux->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(dialogue.Choix().GetTaux("Unité monétaire", "Euro"), 4.0f);
    EXPECT_FLOAT_EQ(dialogue.Choix().VersMonnaieCourante(1000.0f), 250.0f);
  }
  // The last text of the loop was ",", so typing 1 gives ",1". That reads as 0.1 and makes the
  // field valid again.
  QTest::keyClicks(dialogue.EditTaux, "1");
  EXPECT_TRUE(dialogue.TauxValide());
  EXPECT_EQ(dialogue.Choix().GetTaux("Unité monétaire", "Euro"), 0.1f);
}

// The dialog hands nothing over before OK: a new currency chosen for display and a rate typed for it,
// left by Escape or by closing, leave the display currency and every rate as they were; OK hands
// them over together.
TEST_F(CurrencyDialogs, NothingIsAppliedBeforeOkAndEscapeLeavesEverythingAsItWas) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 4.0f);
  DefinirSeparateurDecimal(',');
  // Escape goes first because it must leave gm untouched for the second round. OK changes both the
  // display currency and the rate, so the opposite order would break the Escape expectations.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Escape");
    TFParametreMonnaie dialogue(nullptr, gm);
    dialogue.show();
    dialogue.CBMonnaieCourante->setCurrentIndex(1);
    dialogue.CBMonnaieReferenceChange();
    dialogue.EditTaux->setFocus();
    // Selecting the text makes the first key replace the old rate instead of adding to it.
    dialogue.EditTaux->selectAll();
    QTest::keyClicks(dialogue.EditTaux, "2,5");
    EXPECT_EQ(gm.GetMonnaieCourante(), 0) << "nothing shown elsewhere changes meanwhile";
    EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 4.0f);
    if (ok) {
      dialogue.BoutonOK->click();
      EXPECT_EQ(gm.GetMonnaieCourante(), 1);
      EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 2.5f);
    } else {
      QTest::keyClick(&dialogue, Qt::Key_Escape);
      EXPECT_EQ(gm.GetMonnaieCourante(), 0);
      EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 4.0f);
    }
  }
  DefinirSeparateurDecimal(std::nullopt);
}

TEST_F(CurrencyDialogs, ShowingARateShowsTheDigitsItKeepsAndChangesNothing) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 6.55957f);
  // Makes Euro the display currency before the dialog is built, so its rate is the one shown on
  // opening.
  gm.SetMonnaieCourante(1);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  TFParametreMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  EXPECT_EQ(Texte(dialogue.EditTaux), "6,55957");
  // Compared exactly: a trip through the displayed text must not move the float, or opening the
  // settings and clicking OK would shift the rate a little.
  EXPECT_EQ(dialogue.Choix().GetTaux("Unité monétaire", "Euro"), 6.55957f);
  // Its OK, with nothing changed, writes the rate as it was typed.
  dialogue.BoutonOK->click();
  EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 6.55957f);
}

TEST_F(CurrencyDialogs, TheDisplayIndexNeverBecomesMinusOne) {
  AjouterEuroEtDollar();
  // Valid indexes here run from 0 to 2. A list that finds no such entry would report -1, which
  // must not reach the manager, so the dialog falls back to index 0.
  gm.SetMonnaieCourante(7);  // names no currency
  TFParametreMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  EXPECT_EQ(dialogue.CBMonnaieCourante->currentIndex(), 0);
  EXPECT_EQ(dialogue.Choix().GetMonnaieCourante(), 0);
}

TEST_F(CurrencyDialogs, OkWritesTheSettingsFile) {
  TFParametreMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  dialogue.BoutonOK->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  QFile fichier(QString::fromStdString(DossierDocuments() + NOM_FICHIER_MONNAIES));
  // Opened without text mode, so line ends are not translated and the CRLF pairs of the file can
  // be checked byte for byte.
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  EXPECT_TRUE(fichier.readAll().startsWith("Gestionnaire Monnaie tnprov01\r\n1\r\nUnité monétaire\r\n"));
}

// A rate typed with more digits than six reaches the settings file as it was typed, as a game
// keeps what enters it, never rounded to another rate; the reciprocal worked out from it keeps
// six digits.
TEST_F(CurrencyDialogs, ARateTypedWithSevenDigitsOrMoreIsWrittenAsTyped) {
  AjouterEuroEtDollar();
  DefinirSeparateurDecimal('.');
  // Each rate has more than six significant digits and is read back as text. The rounded form is
  // listed as well, so the test can show that it is absent from the file.
  const struct {
    const char* tape;
    float taux;
    const char* arrondi;  // what six digits would have written
  } cas[] = {{"1234567", 1234567.0f, "1.23457e+06"},
             {"6.559571", 6.559571f, "6.55957"},
             {"12345678", 12345678.0f, "1.23457e+07"},
             {"0.1234567", 0.1234567f, "0.123457"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    TFParametreMonnaie dialogue(nullptr, gm);
    dialogue.FormShow();
    dialogue.CBMonnaieCourante->setCurrentIndex(1);
    dialogue.CBMonnaieReferenceChange();
    dialogue.EditTaux->clear();
    QTest::keyClicks(dialogue.EditTaux, c.tape);
    ASSERT_TRUE(dialogue.TauxValide());
    dialogue.BoutonOK->click();
    QFile fichier(QString::fromStdString(DossierDocuments() + NOM_FICHIER_MONNAIES));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(QStringLiteral("\r\n"));
    // The rate itself, in the selection and in the table; its reciprocal likewise.
    EXPECT_EQ(lignes.count(QString::fromLatin1(c.tape)), 2);
    // The reciprocal is computed in float and formatted by FormaterReel, as the file is expected
    // to hold it. For 6.559571 this gives 0.152449.
    EXPECT_EQ(lignes.count(QString::fromStdString(FormaterReel(1.0f / c.taux))), 2);
    EXPECT_FALSE(lignes.contains(QString::fromLatin1(c.arrondi)));
  }
  DefinirSeparateurDecimal(std::nullopt);
}

TEST_F(CurrencyDialogs, BothUseTheDialogFont) {
  TFParametreMonnaie parametres(nullptr, gm);
  TFGestionMonnaie gestion(nullptr, gm);
  // A plain widget passed through PoliceDialogue gives the expected font without naming a family
  // or a size here.
  QWidget reference;
  PoliceDialogue(&reference);
  EXPECT_EQ(parametres.font(), reference.font());
  EXPECT_EQ(gestion.font(), reference.font());
}

TEST_F(CurrencyDialogs, RenamingToATakenNameAddsATilde) {
  AjouterEuroEtDollar();
  // Takes the first alternative name in advance. Renaming Dollar to "Euro" then meets a taken
  // name, tries "~Euro", finds it taken too and settles on "~~Euro".
  gm.AjouteMonnaie("~Euro", "E", 3);
  TFGestionMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  dialogue.ListeBox->setCurrentRow(2);
  EXPECT_EQ(Texte(dialogue.EditNomMonnaie), "Dollar");
  dialogue.EditNomMonnaie->clear();
  int bips = 0;
  DefinirBip([&bips] { ++bips; });
  // "E", "Eu" and "Eur" are free names, so the copy is renamed at each key without a sound. The
  // clash arises with the final "o".
  QTest::keyClicks(dialogue.EditNomMonnaie, "Eur");
  EXPECT_EQ(dialogue.Choix().GetNom(2), "Eur") << "each keystroke renames the copy at once";
  EXPECT_EQ(bips, 0);
  QTest::keyClicks(dialogue.EditNomMonnaie, "o");
  EXPECT_EQ(Texte(dialogue.EditNomMonnaie), "~~Euro");
  EXPECT_EQ(bips, 1) << "the name kept is not the one typed, and it is said";
  EXPECT_EQ(QToolTip::text().toStdString(), Composer(Msg("GestionMonnaie_NomPris"), {"Euro", "~~Euro"}));
  QToolTip::hideText();
  DefinirBip({});
  EXPECT_EQ(Entrees(dialogue.ListeBox),
            (std::vector<std::string>{"Unité monétaire", "Euro", "~~Euro", "~Euro"}));
  EXPECT_EQ(dialogue.Choix().GetSymbole(2), "$");

  // The keys are added after the existing "$", which gives "$US".
  QTest::keyClicks(dialogue.EditSymbole, "US");
  dialogue.findChild<QRadioButton*>("Unite3")->click();
  EXPECT_EQ(dialogue.Choix().GetSymbole(2), "$US");
  EXPECT_EQ(dialogue.Choix().GetUnite(2), 3);
  // Headings put the symbol straight after the unit label.
  EXPECT_EQ(dialogue.Choix().LibelleUnite(2) + dialogue.Choix().GetSymbole(2), "milliers $US");

  // Renaming a currency to its own name is no clash.
  dialogue.ListeBox->setCurrentRow(1);
  dialogue.EditNomMonnaie->setText("Euro");
  // The search for a taken name has to leave out the currency being renamed; otherwise "Euro"
  // would clash with itself and gain a tilde.
  dialogue.EditNomMonnaieChange();
  EXPECT_EQ(dialogue.Choix().GetNom(1), "Euro");
}

// The name and the symbol go into the game's headings: a paste is filtered, then cut to the box's
// length, and what it left out is said with the bell and a tooltip; the currency keeps what the box
// shows.
TEST_F(CurrencyDialogs, TheNameAndSymbolBoxesSayWhatAPasteLeftOut) {
  // The symbol box holds five characters. "US$$$$" pasted after "$" makes seven, so "$US$$" stays
  // and the notice names the "$$" cut off.
  AjouterEuroEtDollar();
  int bips = 0;
  DefinirBip([&bips] { ++bips; });
  struct Cas {
    const char* nom;
    // True sends the paste to the symbol box, false to the name box.
    bool symbole;
    const char* colle;  // at the end of "Dollar" or "$"
    const char* garde;
    // The complete tooltip expected. When a paste has both a refused character and an excess, the
    // two notices are joined by a line break and the bell still rings once.
    std::string avis;
  };
  const Cas cas[] = {
      {"a symbol too long", true, "US$$$$", "$US$$", Composer(Msg("SaisieTexte_TexteCoupe"), {5, "$$"})},
      {"a symbol with a refused character", true, "\u2717\u20AC", "$\u20AC",
       Composer(Msg("SaisieTexte_CaractereRefuse"), {"\u2717 (U+2717)"})},
      {"a symbol with both", true, "\u2717USD$$", "$USD$",
       Composer(Msg("SaisieTexte_CaractereRefuse"), {"\u2717 (U+2717)"}) + "\n" +
           Composer(Msg("SaisieTexte_TexteCoupe"), {5, "$"})},
      {"a name with a refused character", false, " US\u2717", "Dollar US",
       Composer(Msg("SaisieTexte_CaractereRefuse"), {"\u2717 (U+2717)"})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    gm.SetNom(gm.GetNom(2), "Dollar");
    gm.SetSymbole("Dollar", "$");
    TFGestionMonnaie dialogue(nullptr, gm);
    dialogue.show();
    dialogue.ListeBox->setCurrentRow(2);
    QLineEdit* champ = c.symbole ? dialogue.EditSymbole : dialogue.EditNomMonnaie;
    champ->setFocus();
    champ->end(false);
    QToolTip::hideText();
    bips = 0;
    QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Texte(champ), c.garde);
    EXPECT_EQ(c.symbole ? dialogue.Choix().GetSymbole(2) : dialogue.Choix().GetNom(2), c.garde);
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(QToolTip::text().toStdString(), c.avis);
  }
  QToolTip::hideText();
  DefinirBip({});
}

// A new currency takes the lowest free number for its name. Once the first is renamed "Franc",
// "Nouvelle monnaie 1" is free again and the next creation uses it.
TEST_F(CurrencyDialogs, NewCurrenciesAreNumberedAndTheNewOneIsSelectedForItsName) {
  TFGestionMonnaie dialogue(nullptr, gm);
  dialogue.show();
  EXPECT_EQ(dialogue.windowTitle().toStdString(), Msg("GestionMonnaie_Titre"));
  EXPECT_EQ(dialogue.ListeBox->currentRow(), 0);
  EXPECT_EQ(Texte(dialogue.EditSymbole), "UM");
  EXPECT_EQ(dialogue.findChild<QRadioButton*>("Unite2")->text().toStdString(), Msg("GestionMonnaie_unite2"));
  dialogue.BoutonCreer->click();
  EXPECT_EQ(dialogue.ListeBox->currentItem()->text().toStdString(), "Nouvelle monnaie 1");
  EXPECT_EQ(Texte(dialogue.EditNomMonnaie), "Nouvelle monnaie 1");
  // The whole name is selected after creation, so typing replaces it at once.
  EXPECT_EQ(dialogue.EditNomMonnaie->selectedText(), dialogue.EditNomMonnaie->text());
  // The name typed next names the new currency, never the reference.
  QTest::keyClicks(dialogue.EditNomMonnaie, "Franc");
  dialogue.BoutonCreer->click();
  EXPECT_EQ(dialogue.ListeBox->currentItem()->text().toStdString(), "Nouvelle monnaie 1");
  dialogue.BoutonCreer->click();
  EXPECT_EQ(
      Entrees(dialogue.ListeBox),
      (std::vector<std::string>{"Unité monétaire", "Franc", "Nouvelle monnaie 1", "Nouvelle monnaie 2"}));
  EXPECT_EQ(dialogue.Choix().GetNom(0), "Unité monétaire");
  // Each new currency a symbol of its own.
  EXPECT_EQ(dialogue.Choix().GetSymbole(1), "NM");
  // Symbols are numbered apart from names: "Franc" kept "NM" when it was renamed, so the new
  // "Nouvelle monnaie 1" takes "NM2".
  EXPECT_EQ(dialogue.Choix().GetSymbole(2), "NM2");
  EXPECT_EQ(dialogue.Choix().GetSymbole(3), "NM3");
  EXPECT_EQ(dialogue.Choix().GetUnite(3), 1);
  EXPECT_EQ(dialogue.Choix().GetTaux("Nouvelle monnaie 2", "Nouvelle monnaie 2"), 1.0f);
  EXPECT_EQ(dialogue.ListeBox->currentRow(), 3);
  EXPECT_TRUE(dialogue.findChild<QRadioButton*>("Unite1")->isChecked());
}

// OK with a rate field that holds no rate says so, naming the field, its text and what it takes;
// the dialog stays open, nothing stored, no file written.
TEST_F(CurrencyDialogs, OkRefusesARateFieldThatHoldsNoRate) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 4.0f);
  DefinirSeparateurDecimal(',');
  for (const char* tape : {"", "0", "0,000001", ","}) {
    SCOPED_TRACE(tape);
    // Forgets the messages of the round before, so the count of one below belongs to this OK.
    dialogues.demandes.clear();
    TFParametreMonnaie dialogue(nullptr, gm);
    dialogue.show();
    dialogue.CBMonnaieCourante->setCurrentIndex(1);
    dialogue.CBMonnaieReferenceChange();
    dialogue.EditTaux->clear();
    QTest::keyClicks(dialogue.EditTaux, tape);
    // Confirms that the field took these keys as typed. They are valid keystrokes, and it is the
    // finished text that OK refuses.
    ASSERT_EQ(Texte(dialogue.EditTaux), tape);
    dialogue.BoutonOK->click();
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_NE(dialogue.result(), QDialog::Accepted);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const std::string message = SansTypographie(dialogues.demandes[0].texte);
    // The field is named as the label reads, without the mark of its Alt letter.
    std::string libelle = LibelleSansDeuxPoints(Msg("ParametreMonnaie_TauxDeChange"));
    std::erase(libelle, '&');
    EXPECT_NE(message.find("« " + libelle + " »"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("« ") + tape + " »"), std::string::npos) << message;
    // The message states the lower limit in the interface's own separator, here a comma.
    EXPECT_NE(message.find("0,00001"), std::string::npos) << message;
    EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 4.0f);
    // No OK has succeeded in this test, so the settings file must not exist at all in its working
    // folder.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(DossierDocuments() + NOM_FICHIER_MONNAIES)));
  }
  DefinirSeparateurDecimal(std::nullopt);
}

// The management edits a copy: every change, then Annuler, Escape or the close box, leaves the
// manager, and the settings file that the settings' OK writes, as they were; its OK applies them.
TEST_F(CurrencyDialogs, TheManagementDroppedByAnyRoadChangesNothing) {
  AjouterEuroEtDollar();
  gm.SetTaux("Unité monétaire", "Euro", 6.55957f);
  gm.SetMonnaieCourante(1);
  // Serialises a manager to a string, so one comparison covers everything it would save.
  const auto contenu = [](const GestionnaireMonnaie& m) {
    std::ostringstream flux;
    m.Sauvegarde(flux);
    return flux.str();
  };
  const auto fichier = [] {
    QFile f(QString::fromStdString(DossierDocuments() + NOM_FICHIER_MONNAIES));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  };
  // Writes the file before any dialog opens, which gives the later rounds a baseline. It must
  // equal the serialised manager, so both can be judged by the same text.
  ASSERT_TRUE(SauvegarderGestionnaireMonnaie(gm));
  const std::string avant = contenu(gm);
  const std::string fichierAvant = fichier();
  ASSERT_EQ(fichierAvant, avant);
  // One Yes for the deletion made in each of the four rounds.
  dialogues.Repondre({Reponse::Oui, Reponse::Oui, Reponse::Oui, Reponse::Oui});
  // Every change the window makes: a currency renamed, a new symbol and unit, one created, one deleted.
  const auto changer = [](TFGestionMonnaie& d) {
    d.ListeBox->setCurrentRow(1);
    d.EditNomMonnaie->selectAll();
    QTest::keyClicks(d.EditNomMonnaie, "Ecu");
    d.EditSymbole->selectAll();
    QTest::keyClicks(d.EditSymbole, "UX");
    d.findChild<QRadioButton*>("Unite3")->click();
    d.BoutonCreer->click();
    // Row 2 is Dollar, the first entry the window lets go. With one currency created and one
    // deleted, the count ends at three as it began.
    d.ListeBox->setCurrentRow(2);
    d.BoutonSupprimer->click();
  };
  enum class Route { Annuler, Echap, Fermeture, OK };
  // OK comes last because it changes gm, while the three other routes must find it as it was.
  for (const Route route : {Route::Annuler, Route::Echap, Route::Fermeture, Route::OK}) {
    SCOPED_TRACE(static_cast<int>(route));
    TFParametreMonnaie parametres(nullptr, gm);
    parametres.show();
    // The management opens modally from the settings: the changes and the road are made once it runs.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          // Runs inside the management's own event loop, which is why the window can be found as
          // the active modal widget. Being queued before that loop starts, the call waits until
          // the loop handles it.
          auto* gestion = qobject_cast<TFGestionMonnaie*>(QApplication::activeModalWidget());
          ASSERT_NE(gestion, nullptr);
          changer(*gestion);
          EXPECT_EQ(gestion->Choix().GetNom(1), "Ecu");
          switch (route) {
            case Route::Annuler:
              gestion->BoutonAnnuler->click();
              break;
            case Route::Echap:
              QTest::keyClick(gestion, Qt::Key_Escape);
              break;
            case Route::Fermeture:
              gestion->close();
              break;
            case Route::OK:
              gestion->BoutonOK->click();
              break;
          }
        },
        Qt::QueuedConnection);
    // Blocks until the queued call has closed the management, so the locals it captured by
    // reference are still alive when it uses them.
    parametres.BtnGestionClick();
    // The settings are confirmed in each round. After a dropped management this rewrites the file
    // with identical content, which shows that nothing leaked from the abandoned copy.
    parametres.BoutonOK->click();
    if (route == Route::OK) {
      EXPECT_EQ(gm.GetNom(1), "Ecu");
      EXPECT_EQ(gm.GetSymbole(1), "UX");
      EXPECT_EQ(gm.NombreMonnaies(), 3);
      EXPECT_NE(fichier(), fichierAvant);
    } else {
      EXPECT_EQ(contenu(gm), avant);
      EXPECT_EQ(fichier(), fichierAvant);
    }
  }
}

// Deleting row 0 or row 1 brings an error message instead of a question, so no answers are
// prepared, and the three currencies remain.
TEST_F(CurrencyDialogs, TheFirstTwoCurrenciesCannotBeDeleted) {
  AjouterEuroEtDollar();
  TFGestionMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    dialogue.ListeBox->setCurrentRow(s);
    dialogue.BoutonSupprimer->click();
  }
  EXPECT_EQ(dialogue.Choix().NombreMonnaies(), 3);
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_FALSE(dialogues.demandes[0].question);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("GestionMonnaie_SupprimeDeviseRef"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("GestionMonnaie_SupprimeDeviseRef_Title"));
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
}

TEST_F(CurrencyDialogs, DeletionAsksFirstAndSelectsTheEntryThatTookItsPlace) {
  AjouterEuroEtDollar();
  // Format specifiers in a name must reach the question literally. A message built with printf
  // would try to interpret them.
  gm.AjouteMonnaie("Taux %s%d%n", "X", 3);
  gm.AjouteMonnaie("Yen", "¥", 4);
  gm.SetTaux("Unité monétaire", "Yen", 0.008f);
  // Yen, the last entry, is the display currency. Deleting the entry before it moves Yen from
  // index 4 to 3, and the display index has to follow it.
  gm.SetMonnaieCourante(4);
  TFGestionMonnaie dialogue(nullptr, gm);
  dialogue.FormShow();

  // The answers are used up in order: No for the first attempt, then Yes for each of the two
  // deletions.
  dialogues.Repondre({Reponse::Non, Reponse::Oui, Reponse::Oui});
  dialogue.ListeBox->setCurrentRow(3);
  dialogue.BoutonSupprimer->click();
  EXPECT_EQ(dialogue.Choix().NombreMonnaies(), 5) << "No keeps the currency";
  dialogue.BoutonSupprimer->click();
  EXPECT_EQ(Entrees(dialogue.ListeBox),
            (std::vector<std::string>{"Unité monétaire", "Euro", "Dollar", "Yen"}));
  // The selection stays on row 3, where Yen has moved up into the place of the deleted entry.
  EXPECT_EQ(dialogue.ListeBox->currentRow(), 3);
  EXPECT_EQ(Texte(dialogue.EditNomMonnaie), "Yen");
  EXPECT_EQ(dialogue.Choix().GetNom(dialogue.Choix().GetMonnaieCourante()), "Yen");
  // The rate moved along with the currency: 8 / 0.008 = 1000.
  EXPECT_FLOAT_EQ(dialogue.Choix().VersMonnaieCourante(8.0f), 1000.0f);

  dialogue.BoutonSupprimer->click();  // the last entry: the new last one is selected
  EXPECT_EQ(dialogue.ListeBox->currentRow(), 2);
  EXPECT_EQ(dialogue.Choix().GetMonnaieCourante(), dialogue.Choix().GetMonnaieReference())
      << "the display falls back to the reference";

  ASSERT_EQ(dialogues.demandes.size(), 3u);
  // The second request is the deletion that was accepted; its default button is No, so a hasty
  // Enter keeps the currency.
  const auto& question = dialogues.demandes[1];
  EXPECT_TRUE(question.question);
  EXPECT_EQ(question.texte, TypographieFrancaise("Voulez-vous vraiment supprimer la monnaie Taux %s%d%n ?"));
  EXPECT_EQ(question.titre, Msg("GestionMonnaie_SupprimeDevise_Title"));
  EXPECT_EQ(question.boutons, Boutons::OuiNon);
  EXPECT_EQ(question.parDefaut, Reponse::Non);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
