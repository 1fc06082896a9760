#pragma once
// The print-options dialog of the report window: which firms, which report, next year's order
// sheets, the printer, or a CSV export instead. It only collects choices; the report window reads
// them once it has closed. Its height follows the number of firms: one check box a firm.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "reports/ImpressionRapport.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tn {

// Where the controls stand for n firms, in pixels: the firm panel below the firm choices, the
// order boxes under it, the export controls and the buttons from the window's bottom. `ligne` is
// the height a row of a box needs in the window's font; the design's rows are this high. `texte` is
// the height of a line of the window's font, a group's title included (the design's: 12 pixels);
// by default, what a row of `ligne` pixels holds.
constexpr int HAUTEUR_LIGNE_RAPPORT_PRINT = 17;
constexpr int HAUTEUR_TEXTE_RAPPORT_PRINT = 12;
struct DispositionRapportPrint {
  int typeHauteur;  // the report type's group, and its buttons' top inside it
  int typeBoutons;
  int cadreHaut;  // the firms' group's top, and how far its rows stand above the design's in it
  int cadreRemonte;
  int panelHauteur;
  int cadreHauteur;
  int fenetreHauteur;
  std::vector<int> cases;  // the firm boxes' tops inside the panel
  int imprimerOrdre, parcMachines, previsionsChiffrees;
  int hauteurOrdres;  // the order boxes' height: their rows never run into one another
  int exporterDistinct, exporterParametres, labelSeparation, editSeparation, boutons;
};
DispositionRapportPrint DisposerRapportPrint(int nombreEntreprises, int ligne = HAUTEUR_LIGNE_RAPPORT_PRINT,
                                             int texte = 0);

class TFRapportPrint : public QDialog {
  Q_OBJECT
 public:
  // `exportOffert`: the caller runs the export the dialog may ask for.
  explicit TFRapportPrint(QWidget* owner, bool exportOffert = false);

  void DefinirEntrepriseCourante(int entreprise);
  std::string LireCaractereSeparation() const;
  void ColorerCasesEntreprises(bool actif);
  void FormShow();
  // What was chosen for printing.
  ChoixImpressionRapports ChoixImpression() const;

  QGroupBox* GBTypeRapport;
  QRadioButton* RBTypeStandard;
  QRadioButton* RBTypeSimplifie;
  QGroupBox* RGImpressionDe;
  QRadioButton* RadioBoutonToutesLesEntreprises;
  QRadioButton* RadioBoutonEntrepriseCourante;
  QRadioButton* RadioBoutonCertainesEntreprises;
  QWidget* PanelEntreprise;
  std::array<QCheckBox*, 10> CBEntreprise{};
  QCheckBox* CBImprimerOrdre;
  QCheckBox* CBParcMachines;
  QCheckBox* CBPrevisionsChiffrees;
  QCheckBox* CBExporterDistinct;
  QCheckBox* CBExporterParametres;
  QLabel* LabelCaractereSeparation;
  QLineEdit* EditCaractereSeparation;
  QPushButton* BoutonConfigurer;
  QPushButton* BoutonExporter;
  QPushButton* BoutonOK;
  QPushButton* BoutonAnnuler;
  bool ExportDemande = false;

 protected:
  void showEvent(QShowEvent* evenement) override;
};

}  // namespace tn
