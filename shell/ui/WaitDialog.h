#pragma once
// The wait dialog: a small window without buttons that tells the animator that the program is
// exchanging with the web service, and how far a multi-step exchange has gone. Its callers show
// it without waiting, move its progress bar and destroy it; closing it only hides it.

#include <QDialog>

class QProgressBar;

namespace tn {

class TFWaitDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFWaitDialog(QWidget* proprietaire);

  void FormShow();

  QProgressBar* ProgressBar;

 protected:
  void showEvent(QShowEvent* evenement) override;
};

}  // namespace tn
