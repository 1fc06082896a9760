#pragma once
// The window shown once after a game was created on the web site, new or turned from a local game
// into a web game: what the animator still has to do on the site, each step a link to its page (the
// order history of the first years when a new game starts without one, then the teams and their
// log-ins).

#include <QDialog>

#include "platform/Controles.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tn {

class WebModule;

class TFWebNouvellePartieInfo : public QDialog {
  Q_OBJECT

 public:
  // `conversion`: the game was a local game, whose years played are its history.
  TFWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module, bool conversion = false);

  void FormShow();
  void LabelHistoOrdreClick();
  void LabelPrepaEquipeClick();

  QLabel* LabelSubTitle;
  QLabel* LabelEtapesTitre;
  QLabel* LabelHistoOrdre;
  QLabel* LabelPrepaEquipe;
  QPushButton* BitBtn1;
  QFrame* Bevel1;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  WebModule& module;
  bool conversion;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
};

// Shows the window modally over `proprietaire`.
void AfficherWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module, bool conversion = false);

}  // namespace tn
