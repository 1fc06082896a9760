#pragma once
// The save-under-another-name dialog: a name field, a browse button and, when the save command
// opens it, the warning that changed orders may alter the results of the later years already
// stored. Its decisions are shell/SauveNomDifferent's.

#include <QDialog>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "shell/SauveNomDifferent.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class TFSauveDifferentNom : public QDialog {
  Q_OBJECT

 public:
  explicit TFSauveDifferentNom(QWidget* proprietaire);

  // The warning about later years (Label1 to Label4) or the plain invitation (LabelChoisissez).
  void MontrerAvertissement(bool avertissement);

  void DefinirTextes();
  void FormShow();
  void boutonParcourirClick();
  void boutonSauverClick();
  void boutonAnnulerClick();

  SauveNomDifferent& Controleur() { return controleur; }
  int nomNonAccepte() const { return controleur.nomNonAccepte; }

  QFrame* CadreAvertissement;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* LabelChoisissez;
  QLabel* LabelNom;
  QLineEdit* Edit;
  QPushButton* boutonParcourir;
  QPushButton* boutonSauver;
  QPushButton* boutonAnnuler;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  // The folder a name without one is taken in: the current game's.
  std::string Dossier() const;

  SauveNomDifferent controleur;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Asks for the name to save the game under, with or without the warning about later years. True
// when a name was accepted: NomFichierPartie then holds it (without ".STN").
bool AfficherSauveNomDifferent(QWidget* parent, bool avertissement);

}  // namespace tn
