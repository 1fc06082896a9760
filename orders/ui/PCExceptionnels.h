#pragma once
// The dialog in which the animator penalises or rewards one firm for the year being entered. No
// control of the order form opens it: its two tables feed no computation, report or file.

#include <QDialog>
#include "services/ui/BoiteNombre.h"

#include "platform/Controles.h"
#include "services/ChangementLangue.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class GestionnaireMonnaie;

class TFPCExceptionnels : public QDialog {
  Q_OBJECT

 public:
  TFPCExceptionnels(QWidget* proprietaire, const GestionnaireMonnaie& monnaie);

  // Captions and the amounts granted before, in the display currency.
  void FormShow();
  void BoutonOKClick();

  int entreprise = 0;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  TBoiteNombre* EditCE;
  TBoiteNombre* EditPE;
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;

 private:
  void DefinirTextes();
  const GestionnaireMonnaie& monnaie;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Opens the dialog for firm `entreprise` modally.
void AfficherPCExceptionnels(QWidget* proprietaire, int entreprise, const GestionnaireMonnaie& monnaie);

}  // namespace tn
