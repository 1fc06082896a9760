/*
 * Runs the modal exchange that yields a new profile name. AfficherNomProfil fills the field and
 * enters the event loop; OK goes through BoutonOKClick, which asks Classements whether the name is
 * free and either ends the loop or shows a message and leaves it running. The text is read back
 * only after acceptance.
 */
#include "views/ui/NomProfil.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/ui/ChampTexte.h"
#include "views/Classements.h"

namespace tn {

TFNomProfil::TFNomProfil(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("FNomProfil"));
  PoliceDialogue(this);
  // Built after PoliceDialogue because the scale follows the window's font.
  const EchelleDessin e(this);
  setFixedSize(e(304), e(116));

  Bevel1 = Cadre(this, "Bevel1", e(8), e(8), e(289), e(103));
  LabelNomProfil = Placer<QLabel>(this, "LabelNomProfil", e(24), e(24), e(257), e(16));
  EditNomProfil = Placer<QLineEdit>(this, "EditNomProfil", e(24), e(48), e(257), e(21));
  // The label names the field for a screen reader.
  LabelNomProfil->setBuddy(EditNomProfil);
  ChampTexteJeu(EditNomProfil);
  BoutonOK = Placer<QPushButton>(this, "BoutonOK", e(128), e(80), e(75), e(25));
  BoutonOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BoutonOK->setDefault(true);
  BitBtn2 = Placer<QPushButton>(this, "BitBtn2", e(208), e(80), e(75), e(25));
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  setTabOrder(EditNomProfil, BoutonOK);
  setTabOrder(BoutonOK, BitBtn2);

  connect(BoutonOK, &QPushButton::clicked, this, &TFNomProfil::BoutonOKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last: it writes to the label and both buttons, which must exist by then.
  DefinirTextes();
}

void TFNomProfil::DefinirTextes() {
  setWindowTitle(Qt8(Msg("NomProfil_Caption")));
  LabelNomProfil->setText(Qt8(Msg("NomProfil_nomProfil")));
  BoutonOK->setText(Qt8(Msg("Dialogues_OK")));
  BitBtn2->setText(Qt8(Msg("Dialogues_Annuler")));
}

void TFNomProfil::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Spontaneous show events come from the window system, for instance on restoring a minimised
  // window; skipping them keeps the focus where it was.
  if (!evenement->spontaneous()) FormShow();
}

void TFNomProfil::FormShow() {
  DefinirTextes();
  EditNomProfil->setFocus();
}

void TFNomProfil::BoutonOKClick() {
  if (Classements::NomProfilLibre(EditNomProfil->text().toStdString())) {
    accept();
    return;
  }
  Dialogues().Message(Msg("Nom__profil_existe"), Msg("Nom__profil_existe_TITLE"), Icone::Aucune);
}

std::optional<std::string> AfficherNomProfil(QWidget* parent, const std::string& propose) {
  TFNomProfil dialogue(parent);
  dialogue.EditNomProfil->setText(Qt8(propose));
  // Cancel and Escape both give nullopt, which stays distinct from an accepted text.
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  return dialogue.EditNomProfil->text().toStdString();
}

}  // namespace tn
