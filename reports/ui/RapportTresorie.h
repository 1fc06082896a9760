#pragma once
// The treasury and forecasts of the firm the report window shows: four treasury figures, then the
// turnover and the net result with their forecasts and the scores of those forecasts
// (reports/ExplicationTresorerie.h), read-only, and OK.

#include <QDialog>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tn {

class Rapport;

class TFRapportTresorie : public QDialog {
  Q_OBJECT

 public:
  // `rapport` gives the display currency the amounts are shown in.
  TFRapportTresorie(QWidget* proprietaire, const Rapport& rapport);

  // The firm shown, 0-based: its figures fill the fields.
  void SetEntreprise(int entreprise);

  void DefinirTextes();

  QPushButton* BitBtn1;
  QGroupBox* GroupBoxTresorie;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label6;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* EditTreso11;
  QLineEdit* EditTreso3112;
  QLineEdit* EditDecouvertMoyen;
  QLineEdit* EditInteretsBancaires;
  QGroupBox* GroupBoxPrevisions;
  QLabel* LabelPrevu;
  QLabel* LabelRealise;
  QLabel* LabelScore;
  QLabel* LabelCA;
  QLabel* LabelResultat;
  QLineEdit* EditCAPrevu;
  QLineEdit* EditCARealise;
  QLineEdit* EditCAScore;
  QLineEdit* EditResultatPrevu;
  QLineEdit* EditResultatRealise;
  QLineEdit* EditResultatScore;

 private:
  void Remplir();
  void PlacerLegendes();

  const Rapport& rapport;
  int entreprise = 0;
  // The design's lengths for the dialog's font (platform/Controles.h).
  EchelleDessin echelle;
  AbonnementTraduction traduction;
};

// Shows the treasury and forecasts of firm `entreprise` in the current year, modally.
void AfficherRapportTresorie(QWidget* parent, int entreprise, const Rapport& rapport);

}  // namespace tn
