// A field with arrows beside it, read through the accessibility layer: a spin box with its value and
// bounds, still giving the text a reader follows while typing, and letting a reader type only by
// the road the keyboard takes.

#include "platform/BoiteANombreLue.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <memory>
#include <optional>

namespace tn {
namespace {
namespace TN_FICHIER {

class BoiteLue : public ::testing::Test {
 protected:
  void SetUp() override {
    champ = std::make_unique<QLineEdit>();
    // Named before it is given as a number box, as a window names its fields while making them:
    // the interface Qt made at the naming gives way to the spin box.
    champ->setAccessibleName(QStringLiteral("Embauches"));
    champ->resize(120, 24);
    LireCommeBoiteANombre(*champ, {0.0, 100.0, 1.0}, [this]() -> std::optional<double> {
      bool lu = false;
      const double v = champ->text().toDouble(&lu);
      return lu ? std::optional<double>(v) : std::nullopt;
    });
    champ->show();
    iface = QAccessible::queryAccessibleInterface(champ.get());
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->valueInterface(), nullptr);
    ASSERT_NE(iface->textInterface(), nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
  }

  std::unique_ptr<QLineEdit> champ;
  QAccessibleInterface* iface = nullptr;
};

TEST_F(BoiteLue, ItIsASpinBoxWhoseValueIsTheNumberItShows) {
  champ->setText(QStringLiteral("42"));
  EXPECT_EQ(iface->role(), QAccessible::SpinBox);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Embauches"));
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("42"));
  EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), 42.0);
  EXPECT_EQ(iface->valueInterface()->minimumValue().toDouble(), 0.0);
  EXPECT_EQ(iface->valueInterface()->maximumValue().toDouble(), 100.0);
  EXPECT_EQ(iface->valueInterface()->minimumStepSize().toDouble(), 1.0);
  EXPECT_TRUE(iface->state().editable);
  champ->setText(QStringLiteral("douze"));
  EXPECT_FALSE(iface->valueInterface()->currentValue().isValid()) << "no number, no value";
}

// Before anything is typed a box may show its zero in place of a text: the reader hears that zero.
TEST_F(BoiteLue, AnEmptyFieldReadsWhatItShowsInPlaceOfItsText) {
  champ->setPlaceholderText(QStringLiteral("0"));
  champ->clear();
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("0"));
  EXPECT_EQ(iface->textInterface()->characterCount(), 0);
}

TEST_F(BoiteLue, TheTextCaretAndSelectionAreTheFields) {
  champ->setText(QStringLiteral("1234"));
  QAccessibleTextInterface* texte = iface->textInterface();
  EXPECT_EQ(texte->characterCount(), 4);
  EXPECT_EQ(texte->text(0, 4), QStringLiteral("1234"));
  EXPECT_EQ(texte->text(1, 3), QStringLiteral("23"));
  EXPECT_EQ(texte->text(3, 9), QString()) << "past the end";
  champ->setCursorPosition(2);
  EXPECT_EQ(texte->cursorPosition(), 2);
  texte->setCursorPosition(1);
  EXPECT_EQ(champ->cursorPosition(), 1);
  EXPECT_EQ(texte->selectionCount(), 0);
  texte->setSelection(0, 1, 3);
  EXPECT_EQ(champ->selectedText(), QStringLiteral("23"));
  int debut = -1;
  int fin = -1;
  texte->selection(0, &debut, &fin);
  EXPECT_EQ(debut, 1);
  EXPECT_EQ(fin, 3);
  EXPECT_EQ(texte->selectionCount(), 1);
  texte->removeSelection(0);
  EXPECT_FALSE(champ->hasSelectedText());
  // Each character lies in the field, after the one before it.
  const QRect dansLEcran(champ->mapToGlobal(QPoint(0, 0)), champ->size());
  int avant = dansLEcran.left() - 1;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QRect rect = texte->characterRect(i);
    EXPECT_TRUE(dansLEcran.contains(rect.center()));
    EXPECT_GT(rect.left(), avant);
    avant = rect.left();
    const int position = texte->offsetAtPoint(rect.center());
    EXPECT_TRUE(position == i || position == i + 1) << position;
  }
  EXPECT_EQ(texte->characterRect(4), QRect());
}

// A reader that sets the value or edits the text types it: the window hears it as typing, through
// the field's own filter, and a field it may not type in is left alone. A value past the arrows'
// range is typed too: the field keeps it, or refuses it with its sound and reason as a key.
TEST_F(BoiteLue, AReaderTypesByTheKeyboardsRoadWhateverTheArrowsRange) {
  champ->setText(QStringLiteral("5"));
  QSignalSpy tape(champ.get(), &QLineEdit::textEdited);
  QSignalSpy refuse(champ.get(), &QLineEdit::inputRejected);
  iface->valueInterface()->setCurrentValue(101);
  EXPECT_EQ(champ->text(), QStringLiteral("101")) << "past the arrows' range, taken as typed";
  champ->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), champ.get()));
  iface->valueInterface()->setCurrentValue(-1);
  EXPECT_EQ(champ->text(), QStringLiteral("101"));
  EXPECT_EQ(refuse.count(), 1) << "refused as a key is, never dropped in silence";
  iface->valueInterface()->setCurrentValue(12);
  EXPECT_EQ(champ->text(), QStringLiteral("12"));
  iface->editableTextInterface()->insertText(2, QStringLiteral("3"));
  EXPECT_EQ(champ->text(), QStringLiteral("123"));
  iface->editableTextInterface()->replaceText(0, 1, QStringLiteral("4"));
  EXPECT_EQ(champ->text(), QStringLiteral("423"));
  iface->editableTextInterface()->deleteText(1, 3);
  EXPECT_EQ(champ->text(), QStringLiteral("4"));
  ASSERT_EQ(tape.count(), 5);
  EXPECT_EQ(tape.last().at(0).toString(), QStringLiteral("4"));

  champ->setReadOnly(true);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_FALSE(iface->state().editable);
  iface->valueInterface()->setCurrentValue(7);
  iface->editableTextInterface()->insertText(0, QStringLiteral("9"));
  EXPECT_EQ(champ->text(), QStringLiteral("4"));
  EXPECT_EQ(tape.count(), 5);
}

TEST(BoiteNonLue, AFieldNotGivenAsANumberBoxStaysAPlainEdit) {
  QLineEdit champ;
  champ.show();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&champ);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->valueInterface(), nullptr);
}

// A field whose placeholder is its value before anything is typed: its description is its own,
// or its tooltip, or while the placeholder shows what that means; never the placeholder, which Qt
// reads as a line edit's description. Its text stays the field's, as any line edit's.
TEST(IndicationLue, ThePlaceholderIsReadAsWhatItMeansNeverAsTheDescription) {
  struct Cas {
    const char* quoi;
    bool lecteurAvant;  // a reader asked the field's interface before it was given its meaning
    QString texte;
    QString indication;
    QString bulle;
    QString description;
    QString lu;
  };
  const QString sens = QStringLiteral("Rien n'y est tapé : 0");
  const Cas cas[] = {
      {"the placeholder shows", false, {}, QStringLiteral("0"), {}, {}, sens},
      {"read already when given", true, {}, QStringLiteral("0"), {}, {}, sens},
      {"a text typed", false, QStringLiteral("12"), QStringLiteral("0"), {}, {}, {}},
      {"no placeholder", false, {}, {}, {}, {}, {}},
      {"a tooltip",
       false,
       {},
       QStringLiteral("0"),
       QStringLiteral("De 0 à 10"),
       {},
       QStringLiteral("De 0 à 10")},
      {"its own",
       false,
       {},
       QStringLiteral("0"),
       {},
       QStringLiteral("Embauches"),
       QStringLiteral("Embauches")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QLineEdit champ;
    champ.setPlaceholderText(c.indication);
    champ.setText(c.texte);
    champ.setToolTip(c.bulle);
    champ.setAccessibleDescription(c.description);
    if (c.lecteurAvant) {
      QAccessible::setActive(true);
      ASSERT_NE(QAccessible::queryAccessibleInterface(&champ), nullptr);
    }
    LireIndication(champ, [&sens] { return sens; });
    QAccessible::setActive(false);
    champ.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&champ);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->valueInterface(), nullptr) << "no arrows, no value that steps";
    EXPECT_EQ(iface->text(QAccessible::Description), c.lu);
    EXPECT_EQ(iface->text(QAccessible::Value), c.texte);
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->characterCount(), c.texte.size())
        << "the placeholder is not typed text";
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
