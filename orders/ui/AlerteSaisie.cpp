#include "orders/ui/AlerteSaisie.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

namespace {

constexpr int LARGEUR = 532;
constexpr int HAUTEUR = 141;

std::function<ReponseAlerte(const std::string&, const std::string&)>& Repondeur() {
  static std::function<ReponseAlerte(const std::string&, const std::string&)> repondeur;
  return repondeur;
}

}  // namespace

TFAlerteSaisie::TFAlerteSaisie(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      BitBtn1(Placer<QPushButton>(this, "BitBtn1", 344, 64, 75, 25)),
      BoutonNon(Placer<QPushButton>(this, "BoutonNon", 438, 64, 75, 25)),
      CBPlusQuestion(Placer<QCheckBox>(this, "CBPlusQuestion", 216, 103, 297, 20)),
      LabelMessage(Placer<QPlainTextEdit>(this, "LabelMessage", 24, 8, 489, 50)) {
  setObjectName(QStringLiteral("TFAlerteSaisie"));
  PoliceDialogue(this);
  setModal(true);
  setFixedSize(LARGEUR, HAUTEUR);
  // A message box's text: read-only, borderless, on the window's own colour.
  LabelMessage->setReadOnly(true);
  LabelMessage->setFrameShape(QFrame::NoFrame);
  LabelMessage->setFocusPolicy(Qt::NoFocus);
  LabelMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LabelMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = LabelMessage->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  LabelMessage->setPalette(palette);
  for (QPushButton* bouton : {BitBtn1, BoutonNon}) bouton->setAutoDefault(false);
  BoutonNon->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(static_cast<int>(Reponse::Oui) + 1); });
  connect(BoutonNon, &QPushButton::clicked, this, [this] { done(static_cast<int>(Reponse::Non) + 1); });
  DefinirTextes();
}

void TFAlerteSaisie::DefinirTextes() {
  BitBtn1->setText(Qt8(Msg("Dialogues_Oui")));
  BoutonNon->setText(Qt8(Msg("Dialogues_Non")));
  CBPlusQuestion->setText(Qt8(Msg("AlerteSaisie_nePlusRapelerAlerte")));
}

void TFAlerteSaisie::SetMessage(const std::string& texte) {
  LabelMessage->setPlainText(Qt8(texte));
}

void TFAlerteSaisie::SetTitre(const std::string& texte) {
  setWindowTitle(Qt8(texte));
}

bool TFAlerteSaisie::NePlusRappeler() const {
  return CBPlusQuestion->isChecked();
}

void TFAlerteSaisie::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  BoutonNon->setFocus();
}

ReponseAlerte DemanderAlerteSaisie(QWidget* owner, const std::string& message, const std::string& titre) {
  if (Repondeur()) return Repondeur()(message, titre);
  TFAlerteSaisie dialogue(owner);
  dialogue.SetMessage(message);
  dialogue.SetTitre(titre);
  const int resultat = dialogue.exec();
  ReponseAlerte reponse;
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
  Repondeur() = std::move(repondeur);
}

}  // namespace tn
