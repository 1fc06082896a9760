#pragma once
// The machine-park view: a read-only reminder of the machines the firm shown takes into the year
// being entered, opened from the order form.

#include <QDialog>
#include <array>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class GestionnaireMonnaie;
class TFFOrdre;

class TFParcMachines : public QDialog {
  Q_OBJECT

 public:
  TFParcMachines(QWidget* proprietaire, const GestionnaireMonnaie& monnaie);

  // Fills the table of `entreprise` and sets the captions.
  void FormShow();

  int entreprise = 0;

  QGroupBox* GroupBox = nullptr;
  std::array<QLabel*, 7> L{};  // L1 to L7
  QLabel* LPas = nullptr;
  QPushButton* BoutonOK = nullptr;
  // Row r (0 to 9) of each column.
  std::array<QLineEdit*, 10> EditNombre{}, EditType{}, EditAge{}, EditRend{}, EditCAP{}, EditValeur{};

 private:
  void DefinirTextes();
  const GestionnaireMonnaie& monnaie;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { FormShow(); }};
};

// The order form's machine-park button: the view of the firm shown, modally.
void ButtonMachinesClick(TFFOrdre& ordre);

}  // namespace tn
