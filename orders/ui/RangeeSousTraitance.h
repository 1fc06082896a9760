#pragma once
// One sub-contracting line on its product's page: the buyer and seller lists, the quantity and
// price fields and the clear button, side by side at the line's height. It only shows its line
// (orders/LigneSousTraitance.h) and hands it what the animator does.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Controles.h"
#include "services/ui/BoiteNombre.h"

class QComboBox;
class QPushButton;
class QShortcut;

namespace tn {

class LigneSousTraitance;
class TBoiteNombre;

// The text a party list shows in its field: the party's name as typed, ending with "…" where the
// field cuts it (the whole name is then the list's tooltip).
QString TexteMontreListe(const QComboBox& liste);

class GestionnaireMonnaie;

class RangeeSousTraitance : public QObject {
  Q_OBJECT

 public:
  // The controls are created on `page` (which owns them and this row) with the parties given.
  // `affichee`: the display currency other than the reference one that the price is typed in, with
  // up to two decimals; nullptr: the reference one. `e` gives the line's designed place and size in pixels
  // for the form's font (platform/Controles.h).
  RangeeSousTraitance(QWidget* page, LigneSousTraitance& ligne, const std::vector<std::string>& parties,
                      const GestionnaireMonnaie* affichee = nullptr, EchelleDessin e = {});
  // Deleting a row takes its controls off the page.
  ~RangeeSousTraitance() override;

  // Shows the line's state again.
  void Rafraichir();
  void DefinirTextes();
  void Activer(bool actif);
  const LigneSousTraitance& Ligne() const { return ligne; }

  QComboBox* CBAcheteur;
  QComboBox* CBVendeur;
  TBoiteNombre* EditQuantite;
  TBoiteNombre* EditPrix;
  QPushButton* BoutonSupprimer;

 private:
  LigneSousTraitance& ligne;
  std::vector<QPointer<QWidget>> controles;
  // The clear button's letter, from each control of the line.
  std::vector<QPointer<QShortcut>> lettresEffacer;
  bool decimalesPrix;
};

}  // namespace tn
