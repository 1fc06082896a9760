#pragma once
// The new-game dialog: the game's file, the number of firms, whether the teams play on the web, and
// where the game comes from (a scenario of the program, or another saved game with years of its
// history). Its decisions and the creation itself are setup/NouvellePartie's; this window shows
// them and passes the animator's choices on.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/PreparationFenetres.h"
#include "setup/NouvellePartie.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tn {

class TFNouvPartie : public QDialog {
  Q_OBJECT

 public:
  // Creating the dialog puts the game data back to the new-game defaults. `services` carries the
  // web creation: without it the web choice is not offered.
  explicit TFNouvPartie(QWidget* proprietaire, ServicesCreation services = {});
  ~TFNouvPartie() override;

  // Asks for the game's file and fills the scenario list. Annule is 1 when the file dialog was
  // cancelled; Refusee leaves the modal result at Rejected.
  NouvellePartie::Preparation Executer(const DateJour& aujourdhui = DateDuJourSysteme());
  int Annule = 0;

  // Every caption from the translation catalogue.
  void DefinirTextes();

  void FormShow();
  void BoxNbEntrepriseChange();
  void ComboBoxWebChange();
  void CBScenarioChange();
  void FileListBoxChange();
  void BouttonRetourClick();
  void BouttonSuiteClick();

  // The folder whose saved games the file list shows.
  void OuvrirDossier(const std::string& dossier);
  const std::string& DossierAffiche() const { return dossier_; }

  NouvellePartie& Controleur() { return *controleur_; }

  QLabel* LabelNomDeLaPartie = nullptr;
  QLineEdit* EditNomFichier = nullptr;
  QLabel* LabelNombreEntreprise = nullptr;
  QComboBox* BoxNbEntreprise = nullptr;
  QLabel* LabelWeb = nullptr;
  QComboBox* ComboBoxWeb = nullptr;
  QLabel* LabelAttentionWeb = nullptr;
  QLabel* LabelScenario = nullptr;
  QComboBox* CBScenario = nullptr;
  QComboBox* CBScenarioFileName = nullptr;
  QPlainTextEdit* description = nullptr;
  QWidget* PanelCharger = nullptr;
  QComboBox* DriveComboBox = nullptr;
  QTreeWidget* DirectoryListBox = nullptr;
  QListWidget* FileListBox = nullptr;
  QLabel* LabelNombreAnneeHistorique = nullptr;
  QComboBox* BoxNbAnneesHisto = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QPushButton* BoutonOK = nullptr;
  QLabel* Image = nullptr;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void reject() override;

 private:
  friend bool AfficherNouvellePartie(QWidget* parent, const ServicesCreation& services);

  // `differee`: the controls wait for ConstruireControles, which Executer calls once a file is
  // chosen, so that a cancelled file dialog costs no window.
  TFNouvPartie(QWidget* proprietaire, ServicesCreation services, bool differee);
  void ConstruireControles();

  // Shows the controller's state: the entry's description, the panel of another game, OK.
  void Rafraichir();
  void RemplirLecteurs();
  void DirectoryListBoxActivated(QTreeWidgetItem* element);

  std::unique_ptr<NouvellePartie> controleur_;
  ServicesCreation services_;
  std::string dossier_;
};

// The new game, from the title screen or the main window's new-game command: asks for the file,
// shows the dialog modally, and creates, computes and saves the game. True when a new game stands
// in memory, every year computed, its file written, NouvellePartieCreee and
// NouvellePartieAvecHistorique set and AnneeCourante on the year to play; false when the animator
// cancelled or the file may not be replaced (the caller's window then stays as it was).
bool AfficherNouvellePartie(QWidget* parent, const ServicesCreation& services = {});

// The file dialog of the next new game asked from a dialog of `proprietaire` (the title screen),
// built and drawn once off screen in two slices of a preparation (platform/PreparationFenetres.h)
// while that window waits for the animator: its construction (the folder read, the style's
// pictures) and its first paint would otherwise hold the click. The new game takes it when it asks
// for the same folder in the same language; a later one builds its own. It goes with its window.
Tranche PreparerDialogueNouvellePartie(QWidget* proprietaire);

// Whether a dialog built ahead is ready for the next new game.
bool DialogueNouvellePartiePrepare();

// Test seam: while set, the file of a new game is asked through `demande` (initial folder,
// proposed name -> chosen path, nothing for Cancel) instead of the file dialog; an empty function
// restores the dialog.
void DefinirDemandeFichierNouvellePartie(NouvellePartie::DemandeFichier demande);

}  // namespace tn
