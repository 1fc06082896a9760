#pragma once
// The load dialog: the saved game chosen, the question of the year to resume from and the list of
// those years. Its state and decisions are shell/Chargement's; this window shows them. The main
// window keeps one for its whole life; the title screen makes one for each opening.

#include <QDialog>

#include "platform/PreparationFenetres.h"
#include "services/ChangementLangue.h"
#include "shell/Chargement.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tn {

class TFCharger : public QDialog {
  Q_OBJECT

 public:
  explicit TFCharger(QWidget* proprietaire, Chargement::Services services = {});

  // Chooses the file, reads its header and fills the list; `annulee` then says whether the
  // animator gave up.
  void OuvrirPartie();
  // Loads the chosen game on `annee`; on success the dialog closes with OK when it is shown.
  bool ChargerAnnee(int annee);

  void FormShow();
  void ListeAnneeClick();
  void RetourClick();

  // The main window's load command: the opening, then the list shown modally. True once a year
  // of the chosen game is loaded.
  bool Executer();

  int annulee() const { return controleur_.annulee; }
  int derniereAnneeProposee() const { return controleur_.derniereAnneeProposee; }
  int webIdFichier() const { return controleur_.webIdFichier; }
  Chargement& Controleur() { return controleur_; }

  QLabel* Image2;
  QLabel* LabelQuelleAnneeReprendre1;
  QLabel* LabelQuelleAnneeReprendre2;
  QLabel* LabelQuelleAnneeReprendre3;
  QListWidget* ListeAnnee;
  QLabel* LabelPartieSelectionnee;
  QLineEdit* EditNomFichier;
  QLabel* LabelRemarque1;
  QLabel* LabelRemarque2;
  QLabel* LabelRemarque3;
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void reject() override;

 private:
  // The list's lines from the controller, in the interface language.
  void RemplirListe();

  Chargement controleur_;
  AbonnementTraduction traduction_;
};

// The title screen's resume: a dialog of its own, the file chosen, then the game loaded without the
// list, on the last year offered (a web game's opening then moves it to the server's turn when it
// can read it). True once the game stands in memory; false when the animator gave up or the load
// failed, with the game in memory unchanged.
bool ReprendrePartie(QWidget* proprietaire, const Chargement::Services& services = {});

// The file dialog of the next resume from `proprietaire`, built and drawn once off screen in two
// slices of a preparation (platform/PreparationFenetres.h), while the title screen waits for the
// animator: its construction (the folder read, the style's pictures) and its first paint would
// otherwise hold the click. The resume takes it when it asks from the same window, folder and
// language; a later one builds its own. It goes with its window.
Tranche PreparerDialogueCharger(QWidget* proprietaire);

// Whether a dialog built ahead is ready for the next resume.
bool DialogueChargerPrepare();

}  // namespace tn
