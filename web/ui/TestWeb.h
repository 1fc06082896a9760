#pragma once
// A developer's window that checks the link to the web service: once a second it logs in afresh
// and asks for the web game's state, one line per attempt in its memo. Shown without waiting;
// closing it stops the attempts and destroys it.

#include <QDialog>

#include "services/ChangementLangue.h"
#include "web/TestWeb.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tn {

class TFTestWeb : public QDialog {
  Q_OBJECT

 public:
  explicit TFTestWeb(QWidget* proprietaire, WebModule* module);

  // Every caption from the translation catalogue.
  void DefinirTextes();
  void TimerTimer();
  void Button1Click();

  const TestWeb& Test() const { return test; }

  QPushButton* Button1;
  QPlainTextEdit* Memo;
  QTimer* Timer;

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  TestWeb test;
  bool clique = false;  // the button's caption changes from the first click on
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Opens the connection test window over `proprietaire` on the web client `module`, without
// waiting; each call opens a further window. Returns it (it deletes itself when closed).
TFTestWeb* AfficherTestWeb(QWidget* proprietaire, WebModule* module);

}  // namespace tn
