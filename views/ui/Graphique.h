#pragma once
// The chart window: one variable of the catalogue for the firms chosen, as curves over the years,
// bars or a pie of one year, with the sum and the average, the first year shown, the legend's
// place, a read-out of the value under the pointer, printing and a preview. What it shows and
// decides lives in Graphique (views/Graphique.h); the window keeps the controls and paints the
// chart into an off-screen image that it copies to the screen in one piece.

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/AccessibiliteDessin.h"
#include "services/ChangementLangue.h"
#include "views/Graphique.h"
#include "views/ui/MenuVue.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace tn {

// The window's client area: it shows the chart's image, opaque, and passes the mouse on. While a
// screen reader reads, what the chart shows is its lines, in words (`lire`).
class SurfaceGraphique : public QWidget, public DessinLisible {
 public:
  explicit SurfaceGraphique(QWidget* parent);

  std::function<void(QPainter&)> peindre;
  std::function<std::vector<std::string>()> lire;
  // Where the chart stands among the controls over the surface, which its words are read in; the
  // whole surface when not given.
  std::function<QRect()> zoneLue;
  std::function<void(int x, int y)> presser;
  std::function<void()> relacher;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
};

class TFGraphique : public QDialog {
  Q_OBJECT

 public:
  explicit TFGraphique(QWidget* proprietaire);
  ~TFGraphique() override;

  void DefinirTextes();
  void FormShow();
  void FormResize();
  void RafraichirGraphique();
  void BasculerEntreprise(int k);
  void AppliquerMoyenneSeule();
  void RemplitListeVariables();
  void BoxCritereChange();
  void BoxSelectionChange();
  void CBDepuisChange();
  void BouttonSommeClick();
  void BoutonUpClick();
  void BoutonDownClick();
  void ButtonGraphClick();
  void ButtonBarClick();
  void ButtonCamembertClick();
  void ListeClick();
  void menuAffichageMoyenneSeuleClick();
  void LegendeClick();
  void MajPositionLegende();
  void Imprimer1Click();
  void BoutonPreviewClick();
  void FormMouseDown(int x, int y);
  void FormMouseUp();

  // Paints the off-screen image from the state and shows it at once; a window not shown yet has
  // it painted at its first paint, from the state of its last call.
  void FormPaint();

  // The outer size that the drawings and the printout count from.
  int LargeurFenetre() const;
  int HauteurFenetre() const;

  // The chart's state as last painted: what the painting works out (the plot's place, its scales)
  // is worked out first if the window has not painted it yet.
  Graphique& Etat() {
    ImageAJour();
    return graphique;
  }
  const QImage& Image() {
    ImageAJour();
    return image;
  }
  // The read-out shown, empty when none.
  const std::string& Lecture() const { return lecture; }

  MenuVue menus;  // File and Print, as every view has them
  QMenu* MenuLegende;
  QAction* menuAffichageMoyenneSeule;
  QAction* N1;
  QAction* LegendeBas;
  QAction* LegendeDroite;
  QAction* LegendeSerie;
  QActionGroup* groupeLegende;

  SurfaceGraphique* Zone;
  QPushButton* BoutonUp;
  QPushButton* BoutonDown;
  std::array<QPushButton*, NB_ENTREPRISES_MAX + 1> boutonEntreprise{};  // by firm number 1 .. 10
  QFrame* Panel;
  QFrame* Panel2;
  QLabel* Label1;
  QComboBox* BoxCritere;
  QLabel* Label2;
  QComboBox* BoxSelection;
  QToolButton* ButtonGraph;
  QToolButton* ButtonBar;
  QToolButton* ButtonCamembert;
  QButtonGroup* groupeType;
  QToolButton* BouttonSomme;
  QToolButton* BouttonMoyenne;
  QLabel* LabelDepuis;
  QComboBox* CBDepuis;
  QLabel* Lannee;
  QListWidget* Liste;
  QFrame* PanelBas;
  QPushButton* BImprimer;
  QPushButton* BoutonPreview;
  QPushButton* BoutonRetour;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  void LireControles();
  void MontrerDepuis(bool montrer);
  // The lists' panel in one row, or in two where the window is too narrow for one, the chart and
  // the pie's years under it.
  void DisposerPanneaux();
  // The right of the lists' panel's row that holds the first-year box, moved by dx.
  int DroiteRangListes(int dx) const;
  // The least size that shows every widget whole, from their sizes in the font and language.
  void DefinirTailleMinimale();
  void Peindre(QPainter& peintre);
  // Paints the off-screen image if the state changed since it was painted.
  void ImageAJour();

  Graphique graphique;
  QImage image;
  // The opening sets the window's size and lists several times over before its first paint: the
  // chart, the bulk of its cost, is painted once, from the last state.
  bool imagePerimee = false;
  std::string lecture;
  int lectureX = 0;
  int lectureY = 0;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The chart window over the game shown, modal, destroyed on closing.
void AfficherGraphique(QWidget* parent);

}  // namespace tn
