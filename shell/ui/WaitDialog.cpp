/*
 * Builds a fixed-size window holding one progress bar without text, from 0 to 100 and starting at
 * 0; its title is read from the messages at each show, before the base class handles the event.
 */
#include "shell/ui/WaitDialog.h"

#include <QProgressBar>

#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

TFWaitDialog::TFWaitDialog(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("FWaitDialog"));
  setFixedSize(556, 78);
  PoliceDialogue(this);
  FondBlanc(this);
  ProgressBar = Placer<QProgressBar>(this, "ProgressBar", 88, 53, 361, 17);
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);
}

void TFWaitDialog::FormShow() {
  setWindowTitle(Qt8(Msg("WaitDialogTitre")));
}

void TFWaitDialog::showEvent(QShowEvent* evenement) {
  FormShow();
  QDialog::showEvent(evenement);
}

}  // namespace tn
