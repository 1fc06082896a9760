/*
 * Puts a Yes/No warning on screen and turns what the user did into a ReponseAlerte.
 * DemanderAlerteSaisie drives it: an installed responder answers at once, otherwise a dialog is
 * built, given its message and title, run modally and read before it is destroyed. The buttons
 * close the dialog with a result code that DemanderAlerteSaisie decodes, so both ends must agree
 * on the coding. The accessibility class reads the same title and label, so it needs no copy of
 * the text.
 */
#include "orders/ui/AlerteSaisie.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Design pixels, scaled before use. They fit together: the label runs from 8 to 58, the buttons
// from 64 to 89, the box from 103 to 123, and the window ends at 141.
constexpr int LARGEUR = 532;
constexpr int HAUTEUR = 141;
constexpr int HAUTEUR_MESSAGE = 50;
constexpr int HAUT_BOUTONS = 64;
constexpr int HAUT_CASE = 103;

// The static is built on the first call, so a responder can be set at any time, and the reference
// lets callers both test it and replace it.
std::function<ReponseAlerte(const std::string&, const std::string&)>& Repondeur() {
  static std::function<ReponseAlerte(const std::string&, const std::string&)> repondeur;
  return repondeur;
}

// What a screen reader is told of the window: an alert, as of a message box, named by its title
// and giving its message as its value.
class AlerteSaisieAccessible final : public QAccessibleWidget {
 public:
  explicit AlerteSaisieAccessible(TFAlerteSaisie* alerte)
      : QAccessibleWidget(alerte, QAccessible::AlertMessage) {}

  // Value and Description both give the message; the other kinds of text keep QAccessibleWidget's
  // answer. The cast holds because the constructor accepts nothing but a TFAlerteSaisie.
  QString text(QAccessible::Text t) const override {
    const auto* alerte = static_cast<const TFAlerteSaisie*>(widget());
    switch (t) {
      case QAccessible::Name:
        return alerte->windowTitle();
      case QAccessible::Value:
      case QAccessible::Description:
        return alerte->LabelMessage->text();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

// Qt offers a factory the names of an object's base classes too, so the exact name is compared.
// Returning null leaves other widgets to the other factories; a returned interface belongs to Qt.
QAccessibleInterface* AccessibleAlerteSaisie(const QString& classe, QObject* objet) {
  if (classe != QLatin1String(TFAlerteSaisie::staticMetaObject.className())) return nullptr;
  auto* alerte = qobject_cast<TFAlerteSaisie*>(objet);
  return alerte != nullptr ? new AlerteSaisieAccessible(alerte) : nullptr;
}

}  // namespace TN_FICHIER
}  // namespace

TFAlerteSaisie::TFAlerteSaisie(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  // The static initialiser runs for the first dialog alone, so the factory is registered once
  // however many alerts follow.
  [[maybe_unused]] static const bool alerteAccessible = [] {
    QAccessible::installFactory(&TN_FICHIER::AccessibleAlerteSaisie);
    return true;
  }();
  setObjectName(QStringLiteral("TFAlerteSaisie"));
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  LabelMessage = Placer<QLabel>(this, "LabelMessage", e(24), e(8), e(489), e(TN_FICHIER::HAUTEUR_MESSAGE));
  BitBtn1 = Placer<QPushButton>(this, "BitBtn1", e(344), e(TN_FICHIER::HAUT_BOUTONS), e(75), e(25));
  BoutonNon = Placer<QPushButton>(this, "BoutonNon", e(438), e(TN_FICHIER::HAUT_BOUTONS), e(75), e(25));
  CBPlusQuestion = Placer<QCheckBox>(this, "CBPlusQuestion", e(216), e(TN_FICHIER::HAUT_CASE), e(297), e(20));
  setModal(true);
  setFixedSize(e(TN_FICHIER::LARGEUR), e(TN_FICHIER::HAUTEUR));
  // A message box's text: borderless, on the window's own colour, wrapped at its width.
  LabelMessage->setTextFormat(Qt::PlainText);
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without autoDefault, Tab to Yes does not make Yes the default: Enter still answers No, and
  // Space presses the focused button.
  for (QPushButton* bouton : {BitBtn1, BoutonNon}) bouton->setAutoDefault(false);
  BoutonNon->setDefault(true);
  // The shift by one keeps an enumerator worth 0 apart from QDialog::Rejected, the 0 that Escape
  // and the close box return.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(static_cast<int>(Reponse::Oui) + 1); });
  connect(BoutonNon, &QPushButton::clicked, this, [this] { done(static_cast<int>(Reponse::Non) + 1); });
  DefinirTextes();
}

// Also run by the `traduction` subscription. The message and title come from the caller and are
// left alone.
void TFAlerteSaisie::DefinirTextes() {
  BitBtn1->setText(Qt8(Msg("Dialogues_Oui")));
  BoutonNon->setText(Qt8(Msg("Dialogues_Non")));
  CBPlusQuestion->setText(Qt8(Msg("AlerteSaisie_nePlusRapelerAlerte")));
}

// Every position is recomputed from the design's constants, so repeated calls do not add up. At
// scale 1, a text 80 high gives a gap of 30: buttons at 94, box at 133, window 171 high.
void TFAlerteSaisie::SetMessage(const std::string& texte) {
  LabelMessage->setText(Qt8(texte));
  // A longer message pushes the buttons and the box down rather than being cut.
  const EchelleDessin& e = echelle;
  const int ecart =
      std::max(0, LabelMessage->heightForWidth(LabelMessage->width()) - e(TN_FICHIER::HAUTEUR_MESSAGE));
  LabelMessage->resize(LabelMessage->width(), e(TN_FICHIER::HAUTEUR_MESSAGE) + ecart);
  BitBtn1->move(BitBtn1->x(), e(TN_FICHIER::HAUT_BOUTONS) + ecart);
  BoutonNon->move(BoutonNon->x(), e(TN_FICHIER::HAUT_BOUTONS) + ecart);
  CBPlusQuestion->move(CBPlusQuestion->x(), e(TN_FICHIER::HAUT_CASE) + ecart);
  setFixedSize(e(TN_FICHIER::LARGEUR), e(TN_FICHIER::HAUTEUR) + ecart);
}

void TFAlerteSaisie::SetTitre(const std::string& texte) {
  setWindowTitle(Qt8(texte));
}

bool TFAlerteSaisie::NePlusRappeler() const {
  return CBPlusQuestion->isChecked();
}

// Default button and focus are separate in Qt: the constructor gives No the Enter key, and this
// gives it the Space key as well.
void TFAlerteSaisie::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  BoutonNon->setFocus();
}

ReponseAlerte DemanderAlerteSaisie(QWidget* owner, const std::string& message, const std::string& titre) {
  if (TN_FICHIER::Repondeur()) return TN_FICHIER::Repondeur()(message, titre);
  TFAlerteSaisie dialogue(owner);
  dialogue.SetMessage(message);
  dialogue.SetTitre(titre);
  const int resultat = dialogue.exec();
  ReponseAlerte reponse;
  // The box is read whatever the answer, so a cancelled alert can still carry a tick.
  reponse.nePlusRappeler = dialogue.NePlusRappeler();
  if (resultat == static_cast<int>(Reponse::Oui) + 1)
    reponse.reponse = Reponse::Oui;
  else if (resultat == static_cast<int>(Reponse::Non) + 1)
    reponse.reponse = Reponse::Non;
  else
    reponse.reponse = Reponse::Annuler;
  return reponse;
}

void DefinirRepondeurAlerteSaisie(
    std::function<ReponseAlerte(const std::string&, const std::string&)> repondeur) {
  TN_FICHIER::Repondeur() = std::move(repondeur);
}

}  // namespace tn
