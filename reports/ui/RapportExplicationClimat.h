#pragma once
// The animator's explanation of a firm's social climate: a two-column grid of the engine's
// intermediates (reports/ExplicationClimat.h) for the firm the report window shows, and OK.

#include <QDialog>

#include "services/ChangementLangue.h"

class QPushButton;
class QTableWidget;

namespace tn {

class TFRapportExplicationClimat : public QDialog {
  Q_OBJECT

 public:
  explicit TFRapportExplicationClimat(QWidget* proprietaire);

  // The firm shown, 0-based; set before the dialog is shown.
  void FixerEntreprise(int entreprise);

  void DefinirTextes();
  // Fills the grid for the firm.
  void FormShow();

  QTableWidget* GrilleVariables;
  QPushButton* BitBtn1;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  int entreprise = 0;
  AbonnementTraduction traduction;
};

// Shows the explanation of firm `entreprise`'s social climate in the current year, modally.
void AfficherRapportExplicationClimat(QWidget* parent, int entreprise);

}  // namespace tn
