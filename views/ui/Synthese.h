#pragma once
// The synthesis window: the current year's key figures of every firm side by side on four pages
// (products A, B and C, other information), each with an average row, read-only. The texts come
// from CalculerSynthese (views/Synthese.h); the printout and the screen copies from
// views/ImpressionSynthese.h.

#include <QDialog>
#include <QMargins>
#include <QString>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "views/Synthese.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tn {

class SortieImpression;

// A cell of the synthesis (a firm's name, a figure or an average): read-only, its text selectable
// and copyable. At rest it paints, pixel for pixel, the flat white line edit it stands for; the line
// edit itself is made when the user first reaches the cell (the mouse over it or on it, the
// keyboard's focus), takes the cell's place in the tab order and selects and copies as any line
// edit. A page of a hundred cells then opens without making a hundred line edits.
class CelluleSynthese final : public QWidget {
  Q_OBJECT

 public:
  CelluleSynthese(const QString& texte, QWidget* parent);

  const QString& Texte() const { return texte; }
  // The blank between the cell's edge and its text's line, as the line edit's text margins.
  static QMargins MargesTexte();
  // The room the cell's text has, in a cell of `largeur`.
  static int PlaceTexte(int largeur);
  // The line edit the cell hands over to, made now if it is not yet.
  QLineEdit* Ligne();
  // Where the cell stands: its page, its firm's row (-1 for the average's) and its column (0 for
  // the firms' names). A screen reader is told the firm and the column with the figure.
  void Situer(int page, int ligne, int colonne);
  // What a screen reader calls the cell: its firm and its column's heading, as the page shows them.
  QString NomLu() const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void focusInEvent(QFocusEvent* evenement) override;
  void enterEvent(QEnterEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void contextMenuEvent(QContextMenuEvent* evenement) override;

 private:
  QLineEdit* Ligne(Qt::FocusReason raison);
  void Transmettre(QEvent* evenement);

  QString texte;
  QLineEdit* ligne = nullptr;
  int page = -1;
  int rangee = 0;
  int colonne = 0;
};

class TFSynthese : public QDialog {
  Q_OBJECT

 public:
  // The figures of the four pages are read and their columns sized here, so that the window prints
  // without being shown and its size is known before; a page's cells are made when the page is
  // first shown. `imprimante` is the printer set upright on showing and printed on.
  TFSynthese(QWidget* proprietaire, SortieImpression& imprimante);
  explicit TFSynthese(QWidget* proprietaire);
  ~TFSynthese() override;

  void FormCreate();
  void FormShow();
  void FormClose();
  // Every caption from the catalogue and the game's names.
  void DefinirTextes();
  void BoutonImprimerClick();
  void ImprimerCopieEcranClick();
  void ImprimerSynthese();
  void MenuImprimerTousLesRapportsClick();
  void MenuConfigurerImpressionClick();

  // The controls of the rows of the four pages, page after page, each page's made now if it was not
  // yet.
  const std::vector<QWidget*>& Cellules();
  // The firm of row `ligne` (-1: the average) and the heading of column `colonne` (0: the firms'
  // names) of page t, as a screen reader names the cell there.
  QString NomCellule(int t, int ligne, int colonne) const;

  QMenuBar* MainMenu5;
  QMenu* MenuFichier;
  QAction* MenuRetour;
  QMenu* MenuImpression;
  QAction* MenuImprimer;
  QAction* MenuImprimerTousLesRapports;
  QAction* MenuConfigurerImpression;
  QAction* ImprimerCopieEcran;
  QWidget* Zone;  // the client area under the menu bar
  QTabWidget* Page;
  std::array<QWidget*, NB_PAGES_SYNTHESE> T;      // T1 to T4
  std::array<QFrame*, NB_PAGES_SYNTHESE> P;       // P1 to P4
  std::array<QLabel*, NB_PAGES_SYNTHESE> Titres;  // LabelProduitA, B, C, LabelAutresInformations
  std::array<QLabel*, NB_PAGES_SYNTHESE> LabelsEntreprises;
  // Per page, per column: the header's two lines (null where the column has none; the workers'
  // first line only for a name too long for one).
  std::array<std::vector<std::array<QLabel*, 2>>, NB_PAGES_SYNTHESE> Entetes;
  std::array<std::vector<QFrame*>, NB_PAGES_SYNTHESE> Cadres;  // B1..B8, B21..B28, B31..B38, B41..B50
  QPushButton* BoutonOK;
  QPushButton* BoutonImprimer;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  // A cell of `largeur` holding `texte`; a text wider than the cell is cut in its middle with "…"
  // (`peutDepasser`: only a firm's name can be), and shows whole as the cell's tooltip.
  void FaireCellule(int page, int gauche, int haut, int largeur, const std::string& texte, bool peutDepasser);
  void FaireLabelMoyenne(int page, int haut);
  // The header label of line l (0 or 1) of page t's column k, over the column's frame as it stands.
  void FaireEntete(int t, int k, int l);
  // The rows of page t made, unless they already are.
  void FairePage(int t);
  // The cells of the page shown made, unless they already are.
  void FairePageCourante();

  SortieImpression& imprimante;
  // The design's widths at the window's font; its heights grown as far as a row of cells needs.
  EchelleDessin echelle;
  double echelleHauteur = 1.0;
  int Hauteur(int longueur) const { return static_cast<int>(std::lround(longueur * echelleHauteur)); }
  // The width of the firms' names' cells: as designed, or wider where the screen leaves room.
  int largeurNoms = 0;
  // What FormCreate read for each page: its texts, and the left and width of each column's cells.
  struct PageAFaire {
    PageSynthese textes;
    std::vector<int> gauches;
    std::vector<int> largeurs;
    bool faite = true;
  };
  std::array<PageAFaire, NB_PAGES_SYNTHESE> pagesAFaire;
  std::array<std::vector<QWidget*>, NB_PAGES_SYNTHESE> cellulesPages;
  std::vector<QWidget*> cellules;  // every page's, page after page
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The synthesis window of the current year, modal, destroyed on closing.
void AfficherSynthese(QWidget* parent);

// The synthesis printed without showing its window, the printer set upright first.
void ImprimerSyntheseSansFenetre();

}  // namespace tn
