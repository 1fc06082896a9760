#pragma once
// The multi-criteria rankings window: the tree of criteria, ten slots that take a criterion by a
// drag from the tree or by their "<<" button, a weight per slot with its up and down buttons, the
// number of last years averaged, and the ranking grid. What it shows and decides lives in
// Classements (views/Classements.h); the window shows that state and passes its events on.

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "platform/AccessibiliteDessin.h"
#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "services/ui/AjustementEcran.h"
#include "views/Classements.h"
#include "views/PageClassements.h"
#include "views/ui/MenuVue.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QScrollArea;
class QShortcut;
class QToolButton;
class QTreeWidget;

namespace tn {

// A slot's criterion box: read-only, it takes a criterion dropped from the tree and passes the
// keys typed in it on.
class BoiteCritere : public QLineEdit {
 public:
  explicit BoiteCritere(QWidget* parent);

  std::function<bool(QObject* source)> accepterDepot;
  std::function<void()> deposer;
  std::function<void(int touche)> touche;

 protected:
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dragMoveEvent(QDragMoveEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
};

// A slot's weight box: read-only, it takes its weight from the keyboard, a digit typed or a step
// by the up and down arrows, and leaves its text to the window.
class BoitePonderation : public QLineEdit {
 public:
  explicit BoitePonderation(QWidget* parent);

  std::function<void(int chiffre)> chiffre;
  std::function<void()> monter;
  std::function<void()> descendre;

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
};

// The up and down buttons beside a weight box: the upper half steps up, the lower half down.
class BoutonsHautBas : public QWidget {
 public:
  explicit BoutonsHautBas(QWidget* parent);

  std::function<void()> monter;
  std::function<void()> descendre;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  int enfonce = 0;  // 1 the upper half held down, -1 the lower, 0 none
};

// A cell of the views' string grids: a fixed cell raised like a button, any other white, the text
// at the cell's top-left corner and clipped to it. A selected cell looks like the others. A heading
// wider than its cell goes on two lines in a smaller type; a name (`nom`) keeps the grid's type on
// one line, cut with a sign where it is longer than its cell.
void DessinerCelluleGrille(QPainter& peintre, const QPalette& palette, const QFont& police, const QRect& rect,
                           bool fixe, const QString& texte, bool nom = false);
// `texte` in the type `police` within `largeur` pixels: whole where it fits, else cut in its middle
// with a sign, its end kept, as the printed rankings cut it.
QString NomCoupe(const QFont& police, const QString& texte, int largeur);

// The ranking grid: four columns, a title row and one row per firm; every cell is drawn by the
// window's ClassementDrawCell.
// Its rows are its lines for a screen reader, the cells' texts one after the other.
class GrilleClassement : public QWidget, public DessinLisible {
 public:
  GrilleClassement(QWidget* parent, std::function<void(QPainter&, int, int, const QRect&)> dessinerCellule,
                   std::function<QString(int, int)> texteCellule);

  int RowCount() const { return lignes; }
  void SetRowCount(int n);
  // The rectangle of cell (colonne, ligne) in the widget.
  QRect CellRect(int colonne, int ligne) const;
  // Row `ligne` as a reader reads it: every cell in its place, an empty one said as empty; nothing
  // for a row of empty cells.
  QString TexteLigne(int ligne) const;

  // The design's column widths and row height, at the design's font.
  static constexpr std::array<int, COLONNES_CLASSEMENT> kLargeurs = {60, 123, 217, 65};
  static constexpr int kHauteurLigne = 18;
  // The columns as wide as the window's lengths grow with its font, and the rows as high as the
  // font's line needs (never lower than the design's).
  void DefinirEchelle(const EchelleDessin& echelle);
  // The height the rows take with their lines.
  int HauteurLignes() const { return lignes * (hauteurLigne + 2); }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  // The rows as a reader reads them, taken again at each paint.
  void Relire();

  std::function<void(QPainter&, int, int, const QRect&)> dessinerCellule;
  std::function<QString(int, int)> texteCellule;
  int lignes = NB_ENTREPRISES_MAX + 1;
  std::array<int, COLONNES_CLASSEMENT> largeurs = kLargeurs;
  int hauteurLigne = kHauteurLigne;
};

// The chart frame: a box in which the rank chart is painted at every paint of the window. While a
// screen reader reads, each firm's ranks are its lines, in words.
class CadreGraphique : public QFrame, public DessinLisible {
 public:
  CadreGraphique(QWidget* parent, const Classements& classements);

  // The full name of a firm whose name the chart cut, under the point (x, y) of the frame; empty
  // elsewhere. What the frame's tool tip shows.
  std::string NomSous(int x, int y) const;

  // The frame and its chart are drawn while a slot holds a criterion; until then the frame shows
  // nothing of its own. It stays among the window's controls all the same: a screen reader that
  // met the window without it would never take it in once shown.
  void Tracer(bool trace);
  bool Trace() const { return trace; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  bool event(QEvent* evenement) override;

 private:
  const Classements& classements;
  bool trace = false;
  std::vector<EtiquetteGraphique> etiquettes;  // as the last paint wrote them, in the frame's pixels
};

// Chooses a ranking-profile file: `sauver` for the save dialog, `dossier` where it opens. Answers
// the path, or an empty text when the animator cancels.
using ChoixFichierProfils = std::function<std::string(bool sauver, const std::string& dossier)>;
// Test seam: `choix` answers in place of the file dialogs; an empty function restores them.
void DefinirChoixFichierProfils(ChoixFichierProfils choix);

class TFClassements : public QDialog, public FenetreCompactable {
  Q_OBJECT

 public:
  // `imprimante` is the printer set upright on showing and printed on; the run's printer by default.
  TFClassements(QWidget* proprietaire, SortieImpression& imprimante);
  explicit TFClassements(QWidget* proprietaire);
  ~TFClassements() override;

  // Every caption from the translation catalogue.
  void DefinirTextes();

  void FormShow();
  void FormResize();
  // Lower where the screen is: the slot box gives up its rows first, down to the window's least
  // height.
  void Compacter(int hauteur) override;
  void DisposerControles();
  void RemplirArbreCriteres();
  // The controls from the ranking's state: slot boxes, buttons, weights, years, profile choice,
  // grid. A change made to the state outside the window (a profile applied) shows through it.
  void Rafraichir();
  // A ranking made by a command: shown, and told to a screen reader wherever the keyboard is.
  void Classer();

  // The tree's selected node is a criterion: it has a heading above it.
  bool SelectionEstUnCritere() const;
  // The entry of the tree's selected criterion; -1 for a heading or no selection.
  int EntreeSelectionnee() const;
  bool EC1DragOver(QObject* source) const;
  void ECDragDrop(int k);
  void DeposerCritere(int k);
  void BSClick(int k);
  void ClearClick(int k);
  void ECKeyPress(int k, int touche);
  void UpDownClick(int k, bool haut);
  // A digit typed in slot k's weight box.
  void ECOKeyPress(int k, int chiffre);
  void NombreAnneesChange();
  void RemplirComboProfils();
  void DeselectionnerProfil();

  // Profiles.
  void ButtonAddClick();
  void ComboBoxProfilChange();
  void ComboBoxProfilKeyPress(int touche);
  void ButtonSupprimerProfilClick();
  void SupprimerProfil();
  void BoutonChargerClick();
  void BoutonSauvegardeClick();

  // The detail of slot k; nothing for an empty slot.
  void BTableauClick(int k);
  void TableauCritere(int k);
  // The page: printed, or shown in its preview.
  void ImprimerClick();
  void PreviewClick();
  // The chart frame's size, from which the printed chart is scaled.
  TailleCadre TailleG() const;
  void ClassementDrawCell(QPainter& peintre, int colonne, int ligne, const QRect& rect);

  // The outer size that the layout and the printout count from: the client area under the menu
  // bar with the view frame.
  int LargeurFenetre() const;
  int HauteurFenetre() const;

  Classements& Etat() { return classements; }

  MenuVue menus;  // File with the print items, as every view has them
  QMenu* menuProfils;
  QAction* menuCharger;
  QAction* menuSauve;
  QWidget* Zone;  // the client area under the menu bar
  QLabel* LabelDecembre;
  QLabel* Annee;
  QFrame* BevelMoyenne;
  QLabel* LabelClassementSurUneMoyenne;
  QLabel* LabelDe;
  QComboBox* NombreAnnees;
  QLabel* LabelAnnees;
  QLabel* LabelProfils;
  QPushButton* ButtonAdd;
  QPushButton* ButtonSupprimerProfil;
  QToolButton* BoutonCharger;
  QToolButton* BoutonSauvegarde;
  QComboBox* ComboBoxProfil;
  QFrame* Bevel;
  QLabel* LabelCriteres;
  QLabel* LabelPonderations;
  QScrollArea* ScrollBox;
  QWidget* ContenuScrollBox;
  QLabel* LabelListeDesCriteres;
  QTreeWidget* Arbre;
  QLabel* LabelClassement;
  GrilleClassement* Classement;
  CadreGraphique* G;  // the frame the rankings chart is drawn in
  QPushButton* Preview;
  QPushButton* BImprimer;
  QPushButton* BRetour;
  QLabel* LA;
  QLabel* LNomFichier;

  std::array<QLabel*, NB_SLOTS_CLASSEMENT> LabelsCritere;
  std::array<BoiteCritere*, NB_SLOTS_CLASSEMENT> EditsCritere;
  std::array<BoitePonderation*, NB_SLOTS_CLASSEMENT> EditsPonderation;
  std::array<BoutonsHautBas*, NB_SLOTS_CLASSEMENT> UpDownsPonderation;
  std::array<QToolButton*, NB_SLOTS_CLASSEMENT> BoutonsTableau;
  std::array<QToolButton*, NB_SLOTS_CLASSEMENT> BoutonsSelection;
  std::array<QToolButton*, NB_SLOTS_CLASSEMENT> BoutonsEffacer;
  // The letters of a slot's "<<" and ">>", held by each control of its row: Alt and the letter act
  // on the row that has the keyboard, and each only while its button shows.
  std::array<std::vector<QShortcut*>, NB_SLOTS_CLASSEMENT> LettresSelection;
  std::array<std::vector<QShortcut*>, NB_SLOTS_CLASSEMENT> LettresEffacer;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // Moves the slot rows right of their labels when a language's labels are wider than the design's.
  void AlignerLignesSlots();
  // The names a screen reader reads where the captions do not tell the controls apart; given only
  // once a reader reads.
  void NommerPourLecteur();
  // The constructor's parts: the controls of each band of the design, then their connections.
  void PlacerTitreEtProfils();
  void PlacerCriteres();
  void PlacerClassement();
  void Connecter();

  // The design's lengths at the window's font, read once its font is set.
  EchelleDessin echelle;
  Classements classements;
  SortieImpression& imprimante;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The rankings window over the game shown, modal, destroyed on closing.
void AfficherClassements(QWidget* parent);

}  // namespace tn
