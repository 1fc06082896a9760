#include "platform/BoiteANombreLue.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>

#include "platform/LecteurEcran.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// What the field is read as, held by the field itself so that it goes with it.
class DescriptionBoite final : public QObject {
 public:
  DescriptionBoite(QLineEdit& champ, BornesBoiteANombre bornes_,
                   std::function<std::optional<double>()> valeur_)
      : QObject(&champ), bornes(bornes_), valeur(std::move(valeur_)) {}
  BornesBoiteANombre bornes;
  std::function<std::optional<double>()> valeur;
};

const DescriptionBoite* Description(const QObject& objet) {
  // Without a meta-object of its own, it is found by its C++ type among the field's few children.
  for (const QObject* enfant : objet.children())
    if (const auto* description = dynamic_cast<const DescriptionBoite*>(enfant)) return description;
  return nullptr;
}

QVariant ValeurLue(const QLineEdit& champ) {
  const DescriptionBoite* description = Description(champ);
  if (description == nullptr || !description->valeur) return {};
  const std::optional<double> lue = description->valeur();
  return lue ? QVariant(*lue) : QVariant();
}

class AccessibleBoiteANombre final : public QAccessibleWidget,
                                     public QAccessibleValueInterface,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleBoiteANombre(QLineEdit* champ) : QAccessibleWidget(champ, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    switch (t) {
      case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      default:
        return QAccessibleWidget::interface_cast(t);
    }
  }

  QString text(QAccessible::Text t) const override {
    // The field's text, or what it shows in its place (its zero before anything is typed).
    if (t == QAccessible::Value) return Champ().text().isEmpty() ? Champ().placeholderText() : Champ().text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& texte) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, texte);
      return;
    }
    Taper(0, Champ().text().size(), texte);
  }
  QAccessible::State state() const override {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.editable = !Champ().isReadOnly();
    etat.readOnly = Champ().isReadOnly();
    etat.selectableText = true;
    return etat;
  }

  // Value.
  QVariant currentValue() const override { return ValeurLue(Champ()); }
  void setCurrentValue(const QVariant& valeur) override {
    bool lue = false;
    const double v = valeur.toDouble(&lue);
    if (!lue) return;
    // Typed as the user would type it, whatever the arrows' range: the field keeps a number it
    // takes, and refuses one it does not with its sound and its reason, as it refuses a key.
    Taper(0, Champ().text().size(), QString::number(v, 'g', 15));
  }
  QVariant maximumValue() const override { return Bornes().maximum; }
  QVariant minimumValue() const override { return Bornes().minimum; }
  QVariant minimumStepSize() const override { return Bornes().pas; }

  // Text, as the field holds it: the caret and the one selection a line edit has.
  void selection(int index, int* debut, int* fin) const override {
    *debut = *fin = 0;
    if (index != 0 || !Champ().hasSelectedText()) return;
    *debut = Champ().selectionStart();
    *fin = *debut + Champ().selectionLength();
  }
  int selectionCount() const override { return Champ().hasSelectedText() ? 1 : 0; }
  void addSelection(int debut, int fin) override { setSelection(0, debut, fin); }
  void removeSelection(int index) override {
    if (index == 0) Champ().deselect();
  }
  void setSelection(int index, int debut, int fin) override {
    if (index == 0) Champ().setSelection(debut, fin - debut);
  }
  int cursorPosition() const override { return Champ().cursorPosition(); }
  void setCursorPosition(int position) override { Champ().setCursorPosition(position); }
  QString text(int debut, int fin) const override {
    const QString texte = Champ().text();
    if (debut < 0 || fin > texte.size() || fin < debut) return {};
    return texte.mid(debut, fin - debut);
  }
  int characterCount() const override { return static_cast<int>(Champ().text().size()); }
  QRect characterRect(int position) const override {
    const QLineEdit& champ = Champ();
    QStyleOptionFrame option;
    option.initFrom(&champ);
    const QRect contenu = champ.style()->subElementRect(QStyle::SE_LineEditContents, &option, &champ);
    const QFontMetrics mesures = champ.fontMetrics();
    const QString texte = champ.text();
    if (position < 0 || position >= texte.size()) return {};
    // The numbers these fields hold are short: they never scroll out of the field.
    const int x =
        contenu.left() + champ.textMargins().left() + mesures.horizontalAdvance(texte.left(position));
    const QRect caractere(x, contenu.top() + (contenu.height() - mesures.height()) / 2,
                          mesures.horizontalAdvance(texte.at(position)), mesures.height());
    return caractere.translated(champ.mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Champ().cursorPositionAt(Champ().mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* debut, int* fin) const override {
    *debut = 0;
    *fin = characterCount();
    return {};
  }

  // Editable text: through the keyboard's road, so the window hears it as typing.
  void deleteText(int debut, int fin) override { Taper(debut, fin, QString()); }
  void insertText(int position, const QString& texte) override { Taper(position, position, texte); }
  void replaceText(int debut, int fin, const QString& texte) override { Taper(debut, fin, texte); }

 private:
  QLineEdit& Champ() const { return *static_cast<QLineEdit*>(widget()); }
  BornesBoiteANombre Bornes() const {
    const DescriptionBoite* description = Description(Champ());
    return description != nullptr ? description->bornes : BornesBoiteANombre{};
  }
  void Taper(int debut, int fin, const QString& texte) {
    QLineEdit& champ = Champ();
    if (champ.isReadOnly() || !champ.isEnabled() || debut < 0 || fin < debut || fin > champ.text().size())
      return;
    champ.setSelection(debut, fin - debut);
    // insert() takes the field's filter and emits textEdited, as a keystroke does.
    if (texte.isEmpty() && fin > debut)
      champ.del();
    else
      champ.insert(texte);
  }
};

QAccessibleInterface* FabriqueBoiteANombre(const QString&, QObject* objet) {
  auto* champ = qobject_cast<QLineEdit*>(objet);
  if (champ == nullptr || Description(*champ) == nullptr) return nullptr;
  return new AccessibleBoiteANombre(champ);
}

}  // namespace TN_FICHIER
}  // namespace

void LireCommeBoiteANombre(QLineEdit& champ, BornesBoiteANombre bornes,
                           std::function<std::optional<double>()> valeur) {
  static const bool installee = [] {
    QAccessible::installFactory(&TN_FICHIER::FabriqueBoiteANombre);
    return true;
  }();
  (void)installee;
  if (TN_FICHIER::Description(champ) != nullptr) return;
  new TN_FICHIER::DescriptionBoite(champ, bornes, std::move(valeur));
  // An interface Qt made for the field before (at a change of its name or text) is dropped: the
  // next one asked is the spin box.
  QAccessibleInterface* avant = QAccessible::queryAccessibleInterface(&champ);
  if (avant != nullptr && dynamic_cast<TN_FICHIER::AccessibleBoiteANombre*>(avant) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(avant));
  // The field tells the changes of its text itself; a reader following the value hears of it too.
  QObject::connect(&champ, &QLineEdit::textChanged, &champ, [&champ] {
    if (!LecteurEcranActif()) return;
    QAccessibleValueChangeEvent evenement(&champ, TN_FICHIER::ValeurLue(champ));
    QAccessible::updateAccessibility(&evenement);
  });
}

}  // namespace tn
