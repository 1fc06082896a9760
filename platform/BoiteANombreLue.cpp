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

// What the field's placeholder means, while it shows, held by the field as well.
class SensIndication final : public QObject {
 public:
  SensIndication(QLineEdit& champ, std::function<QString()> sens_)
      : QObject(&champ), sens(std::move(sens_)) {}
  std::function<QString()> sens;
};

template <class T>
const T* Tenu(const QObject& objet) {
  // Without a meta-object of its own, it is found by its C++ type among the field's few children.
  for (const QObject* enfant : objet.children())
    if (const auto* tenu = dynamic_cast<const T*>(enfant)) return tenu;
  return nullptr;
}

const DescriptionBoite* Description(const QObject& objet) {
  return Tenu<DescriptionBoite>(objet);
}

QVariant ValeurLue(const QLineEdit& champ) {
  const DescriptionBoite* description = Description(champ);
  if (description == nullptr || !description->valeur) return {};
  const std::optional<double> lue = description->valeur();
  return lue ? QVariant(*lue) : QVariant();
}

// A number field read as a spin box (with `bornes`) or, without, as the editable text it is. Its
// description is its own or its tooltip, never its placeholder as Qt's own reading of a line edit
// gives it: the placeholder a number field shows is its value before anything is typed, which a
// reader would hear as a description; while it shows, the field's SensIndication says what it
// means.
class AccessibleBoiteANombre final : public QAccessibleWidget,
                                     public QAccessibleValueInterface,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
 public:
  AccessibleBoiteANombre(QLineEdit* champ, bool compteur)
      : QAccessibleWidget(champ, compteur ? QAccessible::SpinBox : QAccessible::EditableText),
        compteur(compteur) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    switch (t) {
      case QAccessible::ValueInterface:
        return compteur ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      default:
        return QAccessibleWidget::interface_cast(t);
    }
  }

  QString text(QAccessible::Text t) const override {
    // A spin box's value is the field's text, or what it shows in its place (its zero before
    // anything is typed); a plain field's is its text, as Qt reads any line edit.
    if (t == QAccessible::Value)
      return compteur && Champ().text().isEmpty() ? Champ().placeholderText() : Champ().text();
    const QString texte = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || !texte.isEmpty() || !Champ().text().isEmpty() ||
        Champ().placeholderText().isEmpty())
      return texte;
    const SensIndication* sens = Tenu<SensIndication>(Champ());
    return sens != nullptr && sens->sens ? sens->sens() : QString();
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

  bool EstCompteur() const { return compteur; }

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

  bool compteur;
};

QAccessibleInterface* FabriqueBoiteANombre(const QString&, QObject* objet) {
  auto* champ = qobject_cast<QLineEdit*>(objet);
  if (champ == nullptr) return nullptr;
  if (Description(*champ) != nullptr) return new AccessibleBoiteANombre(champ, true);
  if (Tenu<SensIndication>(*champ) != nullptr) return new AccessibleBoiteANombre(champ, false);
  return nullptr;
}

void InstallerFabrique() {
  static const bool installee = [] {
    QAccessible::installFactory(&FabriqueBoiteANombre);
    return true;
  }();
  (void)installee;
}

// Drops the interface Qt made for `champ` before (at a change of its name or text) unless it is
// the one `compteur` asks for: the next one asked is the field's own.
void Relire(QLineEdit& champ, bool compteur) {
  QAccessibleInterface* avant = QAccessible::queryAccessibleInterface(&champ);
  const auto* boite = dynamic_cast<AccessibleBoiteANombre*>(avant);
  if (avant != nullptr && (boite == nullptr || boite->EstCompteur() != compteur))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(avant));
}

}  // namespace TN_FICHIER
}  // namespace

void LireIndication(QLineEdit& champ, std::function<QString()> sens) {
  TN_FICHIER::InstallerFabrique();
  if (TN_FICHIER::Tenu<TN_FICHIER::SensIndication>(champ) != nullptr) return;
  new TN_FICHIER::SensIndication(champ, std::move(sens));
  TN_FICHIER::Relire(champ, TN_FICHIER::Description(champ) != nullptr);
}

void LireCommeBoiteANombre(QLineEdit& champ, BornesBoiteANombre bornes,
                           std::function<std::optional<double>()> valeur) {
  TN_FICHIER::InstallerFabrique();
  if (TN_FICHIER::Description(champ) != nullptr) return;
  new TN_FICHIER::DescriptionBoite(champ, bornes, std::move(valeur));
  TN_FICHIER::Relire(champ, true);
  // The field tells the changes of its text itself; a reader following the value hears of it too.
  QObject::connect(&champ, &QLineEdit::textChanged, &champ, [&champ] {
    if (!LecteurEcranActif()) return;
    QAccessibleValueChangeEvent evenement(&champ, TN_FICHIER::ValeurLue(champ));
    QAccessible::updateAccessibility(&evenement);
  });
}

}  // namespace tn
