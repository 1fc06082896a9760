#pragma once
// The year-end report window: one firm at a time, one section of its report per tab, each tab a
// white paint box in a scroll area that the section's builder draws on the platform canvas at every
// paint; the firm buttons, the previous and next buttons and the firm band above, the commands
// below. What it shows and decides lives in FenetreRapports (reports/FenetreRapports.h).

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/AccessibiliteDessin.h"
#include "platform/OngletsEnVue.h"
#include "reports/FenetreRapports.h"
#include "services/ChangementLangue.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace tn {

class TFRapportPrint;

// A tab's paint box: draws its section at every paint. Its height comes from the line the section
// reaches, taken by running the section without drawing before the box is painted; should a paint
// reach another line, the box takes it outside the paint, so that the new size cannot start the
// paint over and over. The texts it draws are its lines for a screen reader, taken each time the
// section is sized.
class TPaintBoxRapport : public QWidget, public DessinLisible {
 public:
  TPaintBoxRapport(QWidget* parent, std::function<float(Canvas&, const UnitesRapport&)> peindre);

  // The section sized now and drawn with the next paint when the box is on screen. A box out of
  // sight is left as it is: its tab, once chosen, has the window call this again, and nothing is
  // drawn for a page nobody looks at.
  void Repeindre();

  // The number of times the section was drawn, and the line it reached the last time it was drawn
  // or sized.
  int Peintures() const { return peintures; }
  float LigneAtteinte() const { return ligneAtteinte; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  // The section run on `canvas` in the tab's font and units; the line it reached.
  float Executer(Canvas& canvas);
  float Dessiner(QPainter& peintre, const QRect& zone);
  // The line the section reaches and its texts' extent, found by running it without drawing, and
  // the box sized to them.
  void Mesurer();
  void AjusterHauteur();
  QSize TailleVoulue() const;

  std::function<float(Canvas&, const UnitesRapport&)> peindre;
  int peintures = 0;
  float ligneAtteinte = 0;
  // The right and bottom of the texts the section drew when last sized: a larger font than the
  // design's draws past the designed box, which grows to hold them.
  int droiteTextes = 0;
  int basTextes = 0;
  bool ajustementDemande = false;
};

class TFRapports : public QDialog {
  Q_OBJECT

 public:
  explicit TFRapports(QWidget* proprietaire);
  // Prints to `imprimante` rather than the run's printer: a window drawn where nothing may reach
  // the print system is given a stand-in.
  TFRapports(QWidget* proprietaire, SortieImpression& imprimante);

  // Every caption from the translation catalogue, the edition's choices with them.
  void DefinirTextes();

  // The window put on the first firm and its edition's first tab, as it opens.
  void FormShow();
  // The firm buttons and "<<" ">>" for the firm shown.
  void MAJNumEntreprise();
  // The firm band and the year, then every tab drawn again for the firm shown.
  void MAJAffichageEntreprise();
  // Every tab's paint box drawn again for the firm shown: the one on screen with the next paint,
  // each other one when its tab is chosen, which comes back here.
  void PageChange();

  void BoutonPrecedentClick();
  void BoutonSuivantClick();
  void ButtonEClick(int k);  // ButtonE1Click .. ButtonE10Click: k from 1
  void BoutonExplicationClimatSocialClick();
  void BoutonTresoClick();
  // The firm shown previewed as it prints, page under page; its print button prints it, says so
  // and closes the preview.
  void BoutonPreviewClick();
  // The print command: the options dialog, then the reports (and sheets) chosen.
  void ButtonImpressionClick();
  // Writes the CSV files the print-options dialog asked for, to a file the user names.
  void Exporter(const TFRapportPrint& dialogue);
  void ConfigurerImpression1Click();
  void ImprimercopieecranClick();
  void Retouraumenuprincipal1Click();

  FenetreRapports& Etat() { return etat; }

  QMenuBar* MainMenu;
  QMenu* MenuFichier;
  QAction* MenuRetourAuMenuPrincipal;
  QMenu* MenuImpression;
  QAction* MenuImprimer;
  QAction* MenuConfigurerImpression;
  QAction* MenuImprimerCopiesEcran;

  QWidget* PanelChoixEntreprise;
  std::array<QPushButton*, FenetreRapports::NB_BOUTONS> BoutonsEntreprise{};
  QWidget* PEntreprise;
  QLabel* LabelEntreprise;
  QLabel* LabelDecembre;
  QLabel* LAnnee;
  QLabel* LabelUnite;
  QLabel* Unite;

  OngletsEnVue* Page;
  // By tab, in the design's order (IndexOnglet).
  std::array<QWidget*, NB_ONGLETS_RAPPORT> TabSheets{};
  std::array<QScrollArea*, NB_ONGLETS_RAPPORT> ScrollBoxes{};
  std::array<TPaintBoxRapport*, NB_ONGLETS_RAPPORT> PaintBoxes{};
  QPushButton* BoutonExplicationClimatSocial;
  QPushButton* BoutonTresorerie;

  QWidget* PanelBas;
  QPushButton* BoutonPreview;
  QPushButton* BoutonImprimer;
  QPushButton* BoutonPrecedent;
  QPushButton* BoutonSuivant;
  QPushButton* BoutonRetour;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  // The path the export writes to (UTF-8), empty when the user cancels.
  std::string ChoisirFichierExport();
  // After every change of firm: its buttons, then its band and every tab.
  void Naviguer();
  // The output given at construction, or the run's printer.
  SortieImpression& Sortie();

  FenetreRapports etat;
  SortieImpression* imprimante = nullptr;
  AbonnementTraduction traduction;
};

class Document;
class TFPrintPreview;
class SortieImpression;
// The preview of one firm's report: the document shown, its print button printing the report on
// `imprimante` through ImprimerRapport, then the message and the preview closed. The document must
// outlive the preview.
void PreparerApercuRapport(TFPrintPreview& apercu, Document& document, Rapport& rapport, int entreprise,
                           SortieImpression& imprimante);

// TFRapports_Create: the window built for its owner, not shown.
TFRapports* TFRapports_Create(QWidget* proprietaire);

// Shows the year-end reports of the current year modally, on the first firm.
void AfficherRapports(QWidget* parent);

// Test seam: while set, the export's file comes from this function, given the name the save
// dialog would propose, and no dialog is shown; an empty path is a Cancel.
void DefinirChoixFichierExport(std::function<std::string(const std::string& nomPropose)> choix);

}  // namespace tn
