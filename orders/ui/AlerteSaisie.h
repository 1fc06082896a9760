#pragma once
// A warning of order entry that the animator may silence: a message, Yes and No (No has the
// focus), and a box "do not remind me again" that the caller reads once the dialog has closed.
// Escape and the close box answer Annuler, which goes back as No does. To the accessibility layer
// it is an alert, as a message box is, its text read before its buttons.

#include <QDialog>
#include <functional>
#include <string>

#include "orders/ValiderSaisie.h"
#include "platform/Controles.h"
#include "services/ChangementLangue.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tn {

class TFAlerteSaisie : public QDialog {
  Q_OBJECT

 public:
  explicit TFAlerteSaisie(QWidget* owner);

  void SetMessage(const std::string& texte);
  void SetTitre(const std::string& texte);
  bool NePlusRappeler() const;

  // The message first: a screen reader reads the window's children in this order.
  QLabel* LabelMessage = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BoutonNon = nullptr;
  QCheckBox* CBPlusQuestion = nullptr;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void DefinirTextes();

  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Creates the dialog over `owner`, shows `message` under `titre` modally, destroys it and returns
// the answer (Annuler when the window was closed from its title bar) with the box's state.
ReponseAlerte DemanderAlerteSaisie(QWidget* owner, const std::string& message, const std::string& titre);

// Test seam: while set, DemanderAlerteSaisie answers through `repondeur` and shows nothing; an
// empty function restores the dialog.
void DefinirRepondeurAlerteSaisie(
    std::function<ReponseAlerte(const std::string&, const std::string&)> repondeur);

}  // namespace tn
