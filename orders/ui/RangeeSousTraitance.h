#pragma once
// One sub-contracting line on its product's page: the buyer and seller lists, the quantity and
// price fields and the clear button, side by side at the line's height. It only shows its line
// (orders/LigneSousTraitance.h) and hands it what the animator does.

#include <QObject>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tn {

class LigneSousTraitance;

class RangeeSousTraitance : public QObject {
  Q_OBJECT

 public:
  // The controls are created on `page` (which owns them and this row) with the parties given.
  RangeeSousTraitance(QWidget* page, LigneSousTraitance& ligne, const std::vector<std::string>& parties);

  // Shows the line's state again.
  void Rafraichir();
  void DefinirTextes();
  void Activer(bool actif);

  QComboBox* CBAcheteur;
  QComboBox* CBVendeur;
  QLineEdit* EditQuantite;
  QLineEdit* EditPrix;
  QPushButton* BoutonSupprimer;

 private:
  LigneSousTraitance& ligne;
};

}  // namespace tn
