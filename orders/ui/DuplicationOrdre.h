#pragma once
// The firm-choice dialog of the sheet duplication, and the order form's duplication and import
// commands.

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/GameTypes.h"
#include "platform/Controles.h"
#include "services/ChangementLangue.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tn {

class TFFOrdre;

class TFDuplicationOrdre : public QDialog {
  Q_OBJECT

 public:
  explicit TFDuplicationOrdre(QWidget* proprietaire);

  void SetEntrepriseCourante(int e) { entrepriseCourante = e; }
  // Captions, and one box per firm but the one shown, none ticked.
  void FormShow();
  // The ticks, by firm from 0.
  std::vector<bool> Coches() const;

  QFrame* PanelEntreprise = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QPushButton* BoutonDupliquer = nullptr;
  QLabel* LabelCom1 = nullptr;
  QLabel* LabelCom2 = nullptr;
  std::array<QCheckBox*, NB_ENTREPRISES_MAX> CasesEntreprise{};

 private:
  void DefinirTextes();
  int entrepriseCourante = 0;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The File menu's duplication: the dialog, then the checks, the storing and the copies.
void DupliquerOdresMenuClick(TFFOrdre& ordre);
// The File menu's import of team order files, then the sheet and the sub-contracting lines shown
// again from the tables.
void BoutonImporterClick(TFFOrdre& ordre);

// Test seams: while set, the dialog's ticks (empty = Cancel) and the chosen files (empty = Cancel)
// come from these functions and nothing is shown.
void DefinirChoixDuplication(std::function<std::vector<bool>(TFDuplicationOrdre&)> choix);
void DefinirChoixFichiersImport(std::function<std::vector<std::string>()> choix);

}  // namespace tn
