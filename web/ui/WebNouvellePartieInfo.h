#pragma once
// The window shown once after a new game was created on the web site: what the animator still has
// to do on the site, each step a link to its page (the order history of the first years when the
// game starts without one, then the teams and their log-ins).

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
  TFWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module);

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
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
};

// Shows the window modally over `proprietaire`.
void AfficherWebNouvellePartieInfo(QWidget* proprietaire, WebModule& module);

}  // namespace tn
