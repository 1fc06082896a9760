#pragma once
// The management of the currencies: creates, renames and deletes currencies and sets their symbol
// and unit. The window edits a copy of the manager, which its OK gives the manager whole; Annuler,
// Escape and the close box drop it.

#include <QDialog>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "services/GestionnaireMonnaie.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tn {

class GestionnaireMonnaie;

class TFGestionMonnaie : public QDialog {
  Q_OBJECT

 public:
  TFGestionMonnaie(QWidget* proprietaire, GestionnaireMonnaie& gestionnaire);

  // Every caption from the translation catalogue, the five entries of `Unite` included.
  void DefinirTextes();

  void FormShow();
  void RemplirListe();
  // Shows the selected currency's name, symbol and unit.
  void ListeBoxClick();
  // Applies the name, symbol and unit fields to the selected currency; a name that another
  // currency holds gets "~" in front until it is unique, which the name box says with the bell and
  // a tooltip.
  void EditNomMonnaieChange();
  // Adds a currency and selects it, its name box holding the keyboard.
  void BoutonCreerClick();
  void BoutonSupprimerClick();
  // The copy becomes the manager's, then the window closes.
  void BoutonOKClick();
  // The currencies as the window holds them, which its OK gives the manager.
  const GestionnaireMonnaie& Choix() const { return gestionnaire; }

  QFrame* Bevel11;
  QLabel* LabelGroup;
  QFrame* Bevel10;
  QListWidget* ListeBox;
  QFrame* Bevel9;
  QPushButton* BoutonCreer;
  QPushButton* BoutonSupprimer;
  QFrame* Bevel12;
  QLabel* LabelNom;
  QLineEdit* EditNomMonnaie;
  QLabel* LabelSymbole;
  QLineEdit* EditSymbole;
  QGroupBox* Unite;
  QButtonGroup* UniteEntrees;  // entry k (from 0) is the unit code k + 1
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  QRadioButton* entreesUnite[5];
  GestionnaireMonnaie& original;
  // The copy the window edits.
  GestionnaireMonnaie gestionnaire;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Shows the management of the currencies of `gestionnaire`, modally, and destroys it. True when its
// OK gave `gestionnaire` the changes; false, `gestionnaire` as it was, otherwise.
bool AfficherGestionMonnaie(QWidget* proprietaire, GestionnaireMonnaie& gestionnaire);

}  // namespace tn
