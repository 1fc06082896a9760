#pragma once
// The scatter-plot window: a button per firm to show or hide it, a button per year played, the
// criterion and the product, the plot drawn under them, the values under the mouse while a button
// is held, and the plot printed on one page. What it shows and decides lives in Nuage
// (views/Nuage.h); the window shows that state and passes its events on.

#include <QDialog>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "platform/AccessibiliteDessin.h"
#include "platform/Controles.h"
#include "services/ChangementLangue.h"
#include "services/ui/AjustementEcran.h"
#include "views/Nuage.h"
#include "views/ui/MenuVue.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace tn {

class TFNuage;

// The client area under the menu bar: the plot is painted on it, under the panels and buttons,
// and a mouse press on it shows the values under the pointer. While a screen reader reads, the
// plot's points are its lines, in words.
class ZoneNuage : public QWidget, public DessinLisible {
 public:
  ZoneNuage(TFNuage* fenetre, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  TFNuage* fenetre;
};

class TFNuage : public QDialog, public FenetreCompactable {
  Q_OBJECT

 public:
  explicit TFNuage(QWidget* proprietaire);
  ~TFNuage() override;

  // Every caption from the translation catalogue; the criterion box keeps its choice.
  void DefinirTextes();

  void FormShow();
  void FormPaint(QPainter& peintre);
  void FormResize();
  // Lower where the screen is: the plot gives up the height, down to the window's least height.
  void Compacter(int hauteur) override;
  void FormMouseDown(int x, int y);
  void FormMouseUp();
  void BasculerEntreprise(int n);
  void SpeedButtonAClick();  // a year button, or a product button
  void BoxSelectionChange();
  void Imprimer1Click();
  // The choice of series from the controls, then the plot painted again.
  void ChoisirSeries();

  // The outer size that the layout and the printout count from: the client area under the menu
  // bar with the view frame.
  TailleVue Taille() const;
  Nuage& Etat() { return nuage; }
  // The read-out shown, if any.
  const std::optional<std::string>& LectureAffichee() const { return lecture; }

  MenuVue menus;  // File and Print, as every view has them
  ZoneNuage* Zone;
  std::array<QPushButton*, NB_ENTREPRISES_MAX> boutonEntreprise;  // ButtonE1 .. ButtonE10
  QFrame* Panel;
  std::array<QToolButton*, NB_ENTREPRISES_MAX> boutonAnnee;  // A1 .. A10, year index 1 .. 10
  QFrame* Panel2;
  QLabel* LabelVariable;
  QComboBox* BoxSelection;
  QToolButton* SpeedButtonA;
  QToolButton* SpeedButtonB;
  QToolButton* SpeedButtonC;
  QButtonGroup* GroupeProduits;
  QLabel* LPasEntreprise;
  QFrame* PanelBas;
  QPushButton* BImprimer;
  QPushButton* BoutonRetour;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The firm buttons' captions in their firms' colours, black for a hidden firm.
  void ColorerBoutonsEntreprises();
  void RemplirCriteres();

  // The design's lengths at the window's font, read once its font is set.
  EchelleDessin echelle;
  Nuage nuage;
  std::optional<std::string> lecture;
  QPoint positionLecture;
  AbonnementTraduction traduction{[this] { DefinirTextes(); }};
};

// The scatter-plot window over the game shown, modal, destroyed on closing.
void AfficherNuage(QWidget* parent);

}  // namespace tn
