#pragma once
// The small dialog that asks how many blank order sheets, or blank contract sheets, to print. It
// keeps nothing: its caller reads the count typed once it has closed.

#include <QDialog>
#include <optional>
#include <string>
#include "services/ui/BoiteNombre.h"

#include "services/ChangementLangue.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tn {

class TFChoixNombreFeuilleOrdreDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFChoixNombreFeuilleOrdreDlg(QWidget* proprietaire);

  // The contract sheets' caption over the count instead of the order sheets'.
  void DefinirSousTraitance(bool sousTraitance);
  // The count proposed, selected in the box, which has the focus: what is typed replaces it.
  void DefinirNombre(const std::string& nombre);

  QGroupBox* GroupBox;
  TBoiteNombre* EditNombreFeuilleVierge;  // digits only
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;

 private:
  void DefinirTextes();
  bool sousTraitance = false;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Asks the count with the edit preset to `preset`; the text typed, or nothing when cancelled.
std::optional<std::string> AfficherChoixNombreFeuilleOrdre(QWidget* parent, const std::string& preset,
                                                           bool sousTraitance);

}  // namespace tn
