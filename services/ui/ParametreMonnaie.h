#pragma once
// The currency settings: shows the reference currency, lets the animator choose the display
// currency and type the rate between the two, opens the management of the currencies, and on OK
// writes the manager to ParametreGestionnaireMonnaie.tnp. The dialog works on a copy of the manager
// that OK alone hands over: Escape or closing leaves the currencies, the display one and the rates as
// they were, and nothing shown elsewhere meanwhile changes.

#include <QDialog>

#include <QPalette>
#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "services/GestionnaireMonnaie.h"
#include "services/ui/BoiteNombre.h"

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class TFParametreMonnaie : public QDialog {
  Q_OBJECT

 public:
  TFParametreMonnaie(QWidget* proprietaire, GestionnaireMonnaie& gestionnaire);

  // Every caption from the translation catalogue.
  void DefinirTextes();

  void FormShow();
  void RemplirListes();
  // The manager as the dialog leaves it at OK.
  const GestionnaireMonnaie& Choix() const { return copie; }
  // Selects the chosen reference and display currencies in the manager and shows their rate.
  void CBMonnaieReferenceChange();
  // Stores the typed rate, or marks the field invalid and keeps the last valid rate.
  void EditTauxChange();
  // True when the event was a character the field refuses, with the bell and a tooltip saying what
  // it takes, or that this handler put in itself (a separator, shown the interface's way).
  bool EditTauxKeyPress(QKeyEvent* evenement);
  void BtnGestionClick();
  // Writes the settings file and closes; a rate field that holds no rate is refused by name and
  // the dialog stays open on it.
  void BoutonOKClick();

  // The rate field holds a rate that can be stored.
  bool TauxValide() const { return tauxValide; }

  QFrame* Bevel1;
  QLabel* LabelMonnaieDeReference;
  QComboBox* CBMonnaieReference;
  QLabel* LabelMonnaieDeReference2;
  QLabel* LabelMonnaieCourante;
  QComboBox* CBMonnaieCourante;
  QLabel* LabelMonnaieCourante2;
  QLabel* LabelTauxDeChange;
  TBoiteNombre* EditTaux;
  QPushButton* BtnGestion;
  QPushButton* BoutonOK;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void MarquerTaux(bool valide);
  // Places the lists and the rate field after their captions and widens the window to hold them.
  void Dimensionner();

  // The run's manager, given the copy at OK.
  GestionnaireMonnaie& original;
  // The copy every choice and rate of the dialog goes to.
  GestionnaireMonnaie copie;
  GestionnaireMonnaie& gestionnaire = copie;
  bool tauxValide = true;
  QPalette paletteTaux;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Shows the currency settings on the run's manager, modally, and destroys them.
void AfficherParametreMonnaie(QWidget* proprietaire);

}  // namespace tn
