#pragma once
// The order-sheet print options: the print type, the zones over a picture of the sheet, the
// orientation, the copies and the ranges of firms and years, with a preview of the sheet. A thin
// view over its choices (orders/ImpressionOrdre.h). Also the print commands of the order form and
// of the main window's print menu, which open it.

#include <QDialog>
#include <array>

#include "orders/ImpressionOrdre.h"
#include "orders/TravauxImpressionOrdre.h"
#include "services/ChangementLangue.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tn {

class FlechesHautBas;
class GestionnaireMonnaie;
class TFFOrdre;

class TFImpressionOrdre : public QDialog {
  Q_OBJECT

 public:
  // `entrepriseDebut`: the first firm proposed (from 1); `entrepriseApercu`: the firm (from 0)
  // whose sheet the preview shows.
  TFImpressionOrdre(QWidget* proprietaire, int entrepriseDebut, int entrepriseFin, int entrepriseApercu,
                    const GestionnaireMonnaie& monnaie);

  ImpressionOrdre& Choix() { return choix; }
  // Shows the choices again on the controls.
  void Rafraichir();
  void FormShow();
  // The preview of the sheet as chosen, modally.
  void BoutonPreviewClick();
  // What the preview draws: one sheet of the chosen zones and orientation.
  ReglagesImpressionOrdre ReglagesChoisis() const;
  int EntrepriseApercu() const { return entrepriseApercu; }
  const GestionnaireMonnaie& Monnaie() const { return monnaie; }

  QGroupBox* GroupBox;
  QRadioButton* BoutonVierge;
  QRadioButton* BoutonAvecOrdre;
  QRadioButton* BoutonViergeAvecAnnee;
  QRadioButton* BoutonViergeAnneeRappels;
  QLabel* LabelB42;
  QRadioButton* BoutonPersonnalise;
  QLabel* LabelB52;
  QGroupBox* GroupBox2;
  QRadioButton* RHorizontale;
  QRadioButton* RVerticale;
  QLabel* LabelNbImpression;
  QLineEdit* imprimeNombre;
  FlechesHautBas* UpDown1;
  QLabel* LabelEntreprise;
  QLabel* LabelDe1;
  QLineEdit* imprimeEntrepriseDebut;
  FlechesHautBas* UpDownEntrepriseDebut;
  QLabel* LabelA1;
  QLineEdit* imprimeEntrepriseFin;
  FlechesHautBas* UpDownEntrepriseFin;
  QLabel* LabelAnnee;
  QLabel* LabelDe2;
  QLineEdit* imprimeAnneeDebut;
  FlechesHautBas* UpDownAnneeDebut;
  QLabel* LabelA2;
  QLineEdit* imprimeAnneeFin;
  FlechesHautBas* UpDownAnneeFin;
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;
  QLabel* ImageOrdre;
  // The zone boxes, in the order of ZoneImpression.
  std::array<QCheckBox*, NB_ZONES_IMPRESSION> Zones{};
  QPushButton* BoutonPreview;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Construire();
  // The firm and year bounds as typed, read into the choice and shown again within its limits. A
  // bound typed that is not kept as typed (out of the limits, or no number) is said with the bell
  // and a tooltip giving the limits; returns true then.
  bool AppliquerBornes();
  void DefinirTextes();
  QRadioButton* Type(TypeImpressionOrdre type) const;
  // An arrow key `touche` on a choice of a group (the types, the orientations): ticks and focuses
  // the next choice in its direction. False for another key or another control.
  bool FlecheDansGroupe(QObject* objet, int touche);

  ImpressionOrdre choix;
  int entrepriseApercu;
  const GestionnaireMonnaie& monnaie;
  std::array<QLabel*, 10> libellesZones{};
  bool rafraichissement = false;
  QButtonGroup* groupeTypes = nullptr;
  QButtonGroup* groupeOrientation = nullptr;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// Opens the print options on `reglages` (the proposed firms read from it) and, on OK, copies the
// choices into it. False when cancelled.
bool AfficherImpressionOrdre(QWidget* parent, ReglagesImpressionOrdre& reglages, int entrepriseApercu,
                             const GestionnaireMonnaie& monnaie);

// The order form's print button and Ctrl+I: the sheet of the firm shown, through the options.
void Imprimer1Click(TFFOrdre& ordre);
// The order form's hidden Ctrl+T: the current sheet stored, then every firm's sheet of the year.
void ImprimerTouslesOrdres1Click(TFFOrdre& ordre);

// The main window's print menu.
void MenuImprimerLesOrdres(QWidget* fenetre);
void MenuImpressionFeuillesOrdresVierges(QWidget* fenetre);
void MenuImprimerSousTraitance(QWidget* fenetre);

}  // namespace tn
