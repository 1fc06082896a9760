/*
 * Repeats a connection test and logs its results as lines of text. The test object holds the
 * state: the timer calls its Tick, the button calls its Clic, and after a click the window sets
 * the timer and the caption from the flags it finds there.
 */
#include "web/ui/TestWeb.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int LARGEUR_TEST_WEB = 707;
constexpr int HAUTEUR_TEST_WEB = 608;
constexpr int INTERVALLE_MS = 1000;

}  // namespace TN_FICHIER
}  // namespace

TFTestWeb::TFTestWeb(QWidget* proprietaire, WebModule* module) : QDialog(proprietaire), test(module, this) {
  setObjectName(QStringLiteral("FTestWeb"));
  setAttribute(Qt::WA_DeleteOnClose);
  PoliceDialogue(this);

  Button1 = Placer<QPushButton>(this, "Button1", 24, 8, 75, 25);
  Memo = Placer<QPlainTextEdit>(this, "Memo", 24, 39, 657, 546);
  Memo->setReadOnly(true);
  // Tab goes on to the next control rather than into the text, which the keyboard only reads.
  Memo->setTabChangesFocus(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(TN_FICHIER::INTERVALLE_MS);
  connect(Timer, &QTimer::timeout, this, &TFTestWeb::TimerTimer);
  connect(Button1, &QPushButton::clicked, this, &TFTestWeb::Button1Click);

  resize(TN_FICHIER::LARGEUR_TEST_WEB, TN_FICHIER::HAUTEUR_TEST_WEB);
  move(0, 0);
  DefinirTextes();
  // The first attempt comes one interval after this, not at once.
  Timer->start();
}

void TFTestWeb::DefinirTextes() {
  setWindowTitle(Qt8(Msg("TestWeb_Caption")));
  Memo->setAccessibleName(windowTitle());
  // Before the first click the button has a caption of its own. From then on test.testActif
  // chooses between stop and restart, so a change of language keeps the right one.
  if (!clique) {
    Button1->setText(Qt8(Msg("TestWeb_Button1")));
  } else {
    Button1->setText(Qt8(Msg(test.testActif ? "TestWeb_Stop" : "TestWeb_Restart")));
  }
}

void TFTestWeb::TimerTimer() {
  // A tick that gives no text adds no line to the memo.
  if (const std::optional<std::string> ligne = test.Tick()) Memo->appendPlainText(Qt8(*ligne));
}

void TFTestWeb::Button1Click() {
  // The flags are read after Clic, so that the timer and the caption follow the state the click
  // leaves.
  const std::string ligne = test.Clic();
  clique = true;
  if (test.minuterieActive) {
    Timer->start();
  } else {
    Timer->stop();
  }
  DefinirTextes();
  Memo->appendPlainText(Qt8(ligne));
}

void TFTestWeb::closeEvent(QCloseEvent* evenement) {
  // Hidden, it would go on logging in every second for the rest of the run.
  Timer->stop();
  QDialog::closeEvent(evenement);
}

TFTestWeb* AfficherTestWeb(QWidget* proprietaire, WebModule* module) {
  auto* fenetre = new TFTestWeb(proprietaire, module);
  fenetre->setModal(false);
  fenetre->show();
  return fenetre;
}

}  // namespace tn
