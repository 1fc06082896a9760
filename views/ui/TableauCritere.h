#pragma once
// The detail of one ranking criterion: the grid of every firm's yearly scores, its value, mean score
// and rank, and below it a point chart of the scores in the firms' colours. What it shows is built
// by RemplirTableauCritere (views/TableauCritere.h); the window shows it and prints it.

#include <QChartView>
#include <QDialog>
#include <QWidget>
#include <memory>

#include "services/ChangementLangue.h"
#include "views/TableauCritere.h"

class QAction;
class QChart;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;

namespace tn {

// The string grid: one fixed row and one fixed column, every cell drawn by the window.
class GrilleTableau : public QWidget {
 public:
  explicit GrilleTableau(QWidget* parent, const TableauCritere& tableau);

  // The rectangle of cell (colonne, ligne): the columns `largeurColonne` wide, the rows of the
  // grid's standard height, one-pixel lines between them.
  QRect CellRect(int colonne, int ligne) const;

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  const TableauCritere& tableau;
};

// The chart with its legend of one entry per firm at its right.
class VueGrapheCritere : public QChartView {
 public:
  VueGrapheCritere(const TableauCritere& tableau, QWidget* parent);

 protected:
  void drawForeground(QPainter* peintre, const QRectF& zone) override;

 private:
  const TableauCritere& tableau;
};

class TFTableauCritere : public QDialog {
  Q_OBJECT

 public:
  // The window over a filled detail (kept, not owned).
  TFTableauCritere(QWidget* proprietaire, const TableauCritere& tableau);
  ~TFTableauCritere() override;

  void DefinirTextes();
  void FormShow();
  void GrilleDrawCell(QPainter& peintre, int colonne, int ligne, const QRect& rect);
  void BImprimerClick();
  void Configurationimpression1Click();

  // The outer size the printout is scaled from.
  int LargeurFenetre() const;
  int HauteurFenetre() const;

  QMenuBar* MainMenu1;
  QMenu* Fichier;
  QAction* Imprimer;
  QAction* Configurationimpression1;
  QWidget* Zone;  // the client area under the menu bar
  QLabel* Titre;
  GrilleTableau* Grille;
  VueGrapheCritere* Graphe;
  QPushButton* BImprimer;
  QPushButton* BRetour;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  const TableauCritere& tableau;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The chart of a detail: one point series per firm, the score axis from 0 to 100 by 25 and the
// years under their groups of points.
std::unique_ptr<QChart> ConstruireGrapheCritere(const TableauCritere& tableau);

// Draws a detail's chart into a rectangle of a canvas that paints with Qt (the printer's page);
// nothing on any other canvas.
void DessinerGrapheCritere(const TableauCritere& tableau, Canvas& canvas, const Rect& cible);

// The detail of slot k of the ranking, shown modally.
void AfficherTableauCritere(QWidget* parent, const Classements& classements, int k);

}  // namespace tn
