/*
 * Shows one ranking criterion in a modal dialog, as a grid of scores above a scatter chart, and
 * prints the same content. AfficherTableauCritere fills a TableauCritere and opens the window; the
 * window, its grid and its chart view all hold references to that one object, so it must outlive
 * them. The grid works out cell rectangles and hands the drawing of the cells back to the window.
 * Screen and paper share ConstruireGrapheCritere for the chart and DessinerLegendeCritere for the
 * legend, which is painted over the chart in a margin kept free for it.
 */
#include "views/ui/TableauCritere.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegendMarker>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QShowEvent>
#include <QStyle>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/TexteUneLigne.h"
#include "services/Messages.h"
#include "views/TailleVue.h"
#include "views/ui/Classements.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The chart's marker of a firm: a circle, or the firm's own shape where its colour cannot tell it
// apart.
QScatterSeries::MarkerShape FormeMarque(int marque) {
  // The numbers must give the same shapes here as in DessinerFormeMarque, or the legend would no
  // longer match the points. A number outside 1 to 5 falls back to the circle in both.
  switch (marque) {
    case 1:
      return QScatterSeries::MarkerShapeRectangle;
    case 2:
      return QScatterSeries::MarkerShapeTriangle;
    case 3:
      return QScatterSeries::MarkerShapeRotatedRectangle;
    case 4:
      return QScatterSeries::MarkerShapeStar;
    case 5:
      return QScatterSeries::MarkerShapePentagon;
    default:
      return QScatterSeries::MarkerShapeCircle;
  }
}

// The same shape in the legend, within r.
void DessinerFormeMarque(QPainter& peintre, const QRectF& r, int marque) {
  const QPointF c = r.center();
  // Half the width serves as the radius in both directions, so the diamond, star and pentagon fit
  // r only when it is square; the legend passes 8 by 8.
  const qreal d = r.width() / 2;
  switch (marque) {
    case 1:
      peintre.drawRect(r);
      return;
    case 2:
      peintre.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), r.bottomRight(), r.bottomLeft()}));
      return;
    case 3:
      peintre.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - d), QPointF(c.x() + d, c.y()),
                                     QPointF(c.x(), c.y() + d), QPointF(c.x() - d, c.y())}));
      return;
    case 4:
    case 5: {
      // A star of five points, or a pentagon.
      QPolygonF p;
      const int sommets = marque == 4 ? 10 : 5;
      for (int k = 0; k < sommets; ++k) {
        // Starting at -90 degrees puts the first vertex at the top, since y grows downwards. The
        // pentagon then advances by 72 degrees a vertex and the star by 36.
        const qreal a = -M_PI / 2 + 2 * M_PI * k / sommets;
        // The star's odd vertices sit at half the radius and form the hollows between its points.
        const qreal rayon = marque == 4 && k % 2 == 1 ? d / 2 : d;
        p << QPointF(c.x() + rayon * std::cos(a), c.y() + rayon * std::sin(a));
      }
      peintre.drawPolygon(p);
      return;
    }
    default:
      peintre.drawEllipse(r);
  }
}

constexpr int HAUTEUR_CELLULE_TABLEAU = HAUTEUR_LIGNE_TABLEAU - 1;  // the row less its line
constexpr int LARGEUR_LEGENDE = 110;                                // right of the plot

QFont PoliceTitreTableau(const QFont& base) {
  QFont titre(base);
  titre.setBold(true);
  titre.setPixelSize(16);
  return titre;
}

}  // namespace TN_FICHIER
}  // namespace

GrilleTableau::GrilleTableau(QWidget* parent, const TableauCritere& tableau_)
    : QWidget(parent), tableau(tableau_) {}

// With columns 60 wide, column 2 starts at x = 121 and is 59 wide, so it covers 121 to 179; pixel
// 180 is left for the line and column 3 starts at 181.
QRect GrilleTableau::CellRect(int colonne, int ligne) const {
  return QRect(1 + colonne * tableau.largeurColonne, 1 + ligne * HAUTEUR_LIGNE_TABLEAU,
               tableau.largeurColonne - 1, TN_FICHIER::HAUTEUR_CELLULE_TABLEAU);
}

void GrilleTableau::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The lines between the cells show through the one-pixel gaps; the grid's room left under and
  // beside the cells stays the window's.
  const QRect cellules(0, 0, 1 + tableau.colonnes * tableau.largeurColonne,
                       1 + tableau.lignes * HAUTEUR_LIGNE_TABLEAU);
  peintre.fillRect(rect(), Qt::white);
  peintre.fillRect(cellules, palette().color(QPalette::Mid));
  // The cast is unchecked: the grid may only be placed inside a TFTableauCritere, whose
  // GrilleDrawCell paints the cells.
  auto* fenetre = static_cast<TFTableauCritere*>(window());
  for (int l = 0; l < tableau.lignes; ++l)
    for (int c = 0; c < tableau.colonnes; ++c) {
      // Saved and restored around each cell so that a pen, brush or font set for one does not
      // carry over to the next or to the frame.
      peintre.save();
      fenetre->GrilleDrawCell(peintre, c, l, CellRect(c, l));
      peintre.restore();
    }
  // The frame comes last so that the cells cannot cover it. It is drawn one pixel short because a
  // one-pixel outline extends past the rectangle's width and height, and would otherwise lose its
  // right and bottom edges.
  peintre.setPen(palette().color(QPalette::Dark));
  peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}

std::unique_ptr<QChart> ConstruireGrapheCritere(const TableauCritere& t) {
  auto graphe = std::make_unique<QChart>();
  graphe->setAnimationOptions(QChart::NoAnimation);
  QLinearGradient degrade(0, 0, 0, 1);
  // In this mode the gradient's 0 to 1 spans the painted object, so the grey to white fade follows
  // the chart at any size, on screen or on paper.
  degrade.setCoordinateMode(QGradient::ObjectBoundingMode);
  degrade.setColorAt(0, QColor(192, 192, 192));
  degrade.setColorAt(1, Qt::white);
  graphe->setBackgroundBrush(degrade);
  graphe->setPlotAreaBackgroundBrush(Qt::white);
  graphe->setPlotAreaBackgroundVisible(true);
  graphe->setBackgroundRoundness(0);
  graphe->layout()->setContentsMargins(0, 0, 0, 0);
  // The legend is drawn by DessinerLegendeCritere in the room kept at the right: Qt's own spaces
  // its entries too far apart for ten firms beside the low plot.
  graphe->legend()->hide();
  graphe->setMargins(QMargins(4, 6, TN_FICHIER::LARGEUR_LEGENDE, 4));

  auto* axeX = new QCategoryAxis;
  axeX->setRange(0, t.xMax);
  axeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  axeX->setGridLineVisible(false);
  // Each year is a group of ten units in which firm i stands i units right of the group's start.
  const int annees = t.colonnes - 4;
  // The second argument is where a category ends, and the next one starts there. The blank
  // category takes 0 to 10, so year column 1 covers 10 to 20 and column 2 covers 20 to 30. Four of
  // the grid's columns are not years: the first and the last three, so a grid of 7 columns gives 3
  // years.
  axeX->append(QStringLiteral(" "), 10);
  for (int col = 1; col <= annees; ++col) axeX->append(Qt8(t.Cellule(col, 0)), 10.0 * (col + 1));
  auto* axeY = new QValueAxis;
  // The scores run from 0 to 100 graduated every 25; the axis reaches a little beyond, so that the
  // circles of the scores at either end are not cut by the plot's edge.
  axeY->setRange(-MARGE_SCORES_TABLEAU, 100 + MARGE_SCORES_TABLEAU);
  // Dynamic ticks are counted from the anchor, which gives 0, 25, 50, 75 and 100. Ticks spread
  // evenly over the range would start at its lower end, below zero, and miss the round scores.
  axeY->setTickType(QValueAxis::TicksDynamic);
  axeY->setTickAnchor(0);
  axeY->setTickInterval(25);
  axeY->setMinorGridLineVisible(false);
  axeY->setLabelFormat(QStringLiteral("%d"));
  axeY->setGridLineVisible(false);
  axeY->setTitleText(Qt8(Msg("TableauCritere_AxeScore")));
  graphe->addAxis(axeX, Qt::AlignBottom);
  graphe->addAxis(axeY, Qt::AlignLeft);

  for (const SerieCritere& s : t.series) {
    auto* serie = new QScatterSeries;
    serie->setName(QtLigne(s.titre));
    serie->setColor(CouleurQt(s.couleur));
    serie->setBorderColor(CouleurQt(s.couleur));
    serie->setMarkerShape(TN_FICHIER::FormeMarque(s.marque));
    serie->setMarkerSize(TAILLE_POINT_TABLEAU);
    for (const PointCritere& p : s.points) serie->append(p.x, p.y);
    // The series has to belong to the chart before attachAxis can link it, as do the axes added
    // above. Without the link its points would not be placed on these scales.
    graphe->addSeries(serie);
    serie->attachAxis(axeX);
    serie->attachAxis(axeY);
  }
  return graphe;
}

// For a chart 740 wide the zone runs from x = 638 to 736: 8 inside the reserved margin and 4 short
// of the right edge. It relies on the same LARGEUR_LEGENDE as the chart's right margin, so the two
// move together.
QRectF ZoneLegendeCritere(const QSizeF& graphe) {
  return QRectF(graphe.width() - TN_FICHIER::LARGEUR_LEGENDE + 8, 6, TN_FICHIER::LARGEUR_LEGENDE - 12,
                graphe.height() - 12);
}

void DessinerLegendeCritere(QPainter& peintre, const TableauCritere& t, const QRectF& zone,
                            const QFont& police) {
  // Leaving here also keeps the row height below from being divided by zero.
  if (t.series.empty()) return;
  peintre.save();
  peintre.setRenderHint(QPainter::Antialiasing);
  QFont petite(police);
  petite.setPixelSize(10);
  peintre.setFont(petite);
  // Rows are 15 high, or less when they would not fit, and the block is centred vertically. In a
  // zone 120 high, 4 series take 60 and start 30 down; 10 series shrink to 12 each and fill it
  // from the top.
  const qreal pas = std::min<qreal>(15.0, zone.height() / static_cast<qreal>(t.series.size()));
  qreal y =
      zone.top() + std::max<qreal>(0.0, (zone.height() - pas * static_cast<qreal>(t.series.size())) / 2);
  for (const SerieCritere& s : t.series) {
    peintre.setPen(CouleurQt(s.couleur));
    peintre.setBrush(CouleurQt(s.couleur));
    TN_FICHIER::DessinerFormeMarque(peintre, QRectF(zone.left(), y + pas / 2 - 4, 8, 8), s.marque);
    peintre.setPen(Qt::black);
    // A name longer than the legend is cut with a sign that it is.
    const QString nom =
        QFontMetricsF(petite).elidedText(Qt8(TexteUneLigne(s.titre)), Qt::ElideRight, zone.width() - 12);
    peintre.drawText(QRectF(zone.left() + 12, y, zone.width() - 12, pas), Qt::AlignLeft | Qt::AlignVCenter,
                     nom);
    y += pas;
  }
  peintre.restore();
}

// The view takes ownership of the released chart; the detail itself stays the caller's.
VueGrapheCritere::VueGrapheCritere(const TableauCritere& tableau_, QWidget* parent)
    : QChartView(ConstruireGrapheCritere(tableau_).release(), parent), tableau(tableau_) {}

// Runs after the scene's items are painted, so the legend lands on top of the chart's background.
// Its zone is taken from the chart's size, not from the exposed area, so a partial repaint puts it
// in the same place.
void VueGrapheCritere::drawForeground(QPainter* peintre, const QRectF& zone) {
  QChartView::drawForeground(peintre, zone);
  DessinerLegendeCritere(*peintre, tableau, ZoneLegendeCritere(chart()->size()), font());
}

void DessinerGrapheCritere(const TableauCritere& t, Canvas& canvas, const Rect& cible) {
  QPainter* peintre = PeintreQt(canvas);
  if (peintre == nullptr) return;
  // The chart is laid out at the screen's size of the rectangle, then scaled into it: its texts
  // keep their proportions on paper.
  const QRectF zone(cible.gauche, cible.haut, cible.droite - cible.gauche, cible.bas - cible.haut);
  // Taking 96 dots per inch as the screen, a 600 dpi page gives 6.25, and a target 3000 wide is
  // laid out as a chart 480 wide. The floor of 1 keeps a coarser canvas from getting a layout
  // larger than its target.
  const double parPixel = std::max(1.0, canvas.PixelsParPouceX() / 96.0);
  QGraphicsScene scene;
  QChart* graphe = ConstruireGrapheCritere(t).release();
  // The scene becomes the chart's owner and deletes it when this function returns.
  scene.addItem(graphe);
  const QRectF source(0, 0, zone.width() / parPixel, zone.height() / parPixel);
  graphe->setGeometry(source);
  scene.setSceneRect(source);
  peintre->save();
  scene.render(peintre, zone, source, Qt::IgnoreAspectRatio);
  // Rendering the scene does not go through VueGrapheCritere::drawForeground, so the legend is
  // added here. Translating before scaling keeps the offset in page units, and the legend then
  // uses the same layout coordinates as the chart.
  peintre->translate(zone.topLeft());
  peintre->scale(zone.width() / source.width(), zone.height() / source.height());
  DessinerLegendeCritere(*peintre, t, ZoneLegendeCritere(source.size()),
                         QFont(FamillePolice("MS Sans Serif")));
  peintre->restore();
}

TFTableauCritere::TFTableauCritere(QWidget* proprietaire, const TableauCritere& tableau_)
    : QDialog(proprietaire), tableau(tableau_) {
  setObjectName(QStringLiteral("FTableauCritere"));
  PoliceDialogue(this);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Fichier = MenuNomme(MainMenu1, "Fichier");
  Imprimer = ActionNommee(Fichier, "Imprimer");
  Configurationimpression1 = ActionNommee(Fichier, "Configurationimpression1");

  Zone = new QWidget(this);
  Zone->setObjectName(QStringLiteral("Zone"));
  QPalette fond = Zone->palette();
  fond.setColor(QPalette::Window, CouleurQt(CouleurInterface));
  Zone->setPalette(fond);
  Zone->setAutoFillBackground(true);

  Titre = Placer<QLabel>(Zone, "Titre", 136, 0, 620, 22);
  Titre->setFont(TN_FICHIER::PoliceTitreTableau(font()));
  Grille = new GrilleTableau(Zone, tableau);
  Grille->setObjectName(QStringLiteral("Grille"));
  Grille->setGeometry(GAUCHE_GRILLE_TABLEAU, HAUT_GRILLE_TABLEAU, LARGEUR_GRILLE_TABLEAU,
                      tableau.hauteurGrille);
  Graphe = new VueGrapheCritere(tableau, Zone);
  Graphe->setObjectName(QStringLiteral("Graphe"));
  Graphe->setRenderHint(QPainter::Antialiasing);
  // The minimum of 40 keeps the view at a usable height when the grid leaves little or no room
  // below it.
  Graphe->setGeometry(GAUCHE_GRILLE_TABLEAU, tableau.hautGraphe, LARGEUR_GRILLE_TABLEAU,
                      std::max(tableau.hauteurGraphe, 40));
  BImprimer = Placer<QPushButton>(Zone, "BImprimer", 16, 488, 75, 25);
  BImprimer->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  BRetour = Placer<QPushButton>(Zone, "BRetour", 664, 488, 89, 25);
  BRetour->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BRetour->setDefault(true);

  connect(BImprimer, &QPushButton::clicked, this, &TFTableauCritere::BImprimerClick);
  connect(Imprimer, &QAction::triggered, this, &TFTableauCritere::BImprimerClick);
  connect(Configurationimpression1, &QAction::triggered, this,
          &TFTableauCritere::Configurationimpression1Click);
  connect(BRetour, &QPushButton::clicked, this, &QDialog::accept);

  // Must follow the creation of the controls it writes to, and come before the menu bar is
  // measured, since its height is asked for with the captions in place.
  DefinirTextes();
  const int menu = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, LARGEUR_CLIENT_TABLEAU, menu);
  Zone->setGeometry(0, menu, LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU);
  // The menu bar's height is added to the client height, so the menu takes nothing from Zone.
  setFixedSize(LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU + menu);
}

TFTableauCritere::~TFTableauCritere() = default;

// Can be run again at any time: the constructor, FormShow and the translation subscription all
// call it.
void TFTableauCritere::DefinirTextes() {
  setWindowTitle(Qt8(Msg("TableauCritere_Titre")));
  Titre->setText(Qt8(tableau.TitreAffiche()));
  Graphe->setAccessibleName(Titre->text());
  BImprimer->setText(Qt8(Msg("Classements_Imprimer")));
  // The width is refitted after the caption is set, since its length changes with the language.
  BImprimer->resize(LargeurPourLegende(BImprimer), BImprimer->height());
  BRetour->setText(Qt8(Msg("Classements_Retour")));
  Fichier->setTitle(Qt8(Msg("TableauCritere_MenuFichier")));
  Imprimer->setText(Qt8(Msg("TableauCritere_MenuImprimer")));
  Configurationimpression1->setText(Qt8(Msg("TableauCritere_MenuConfigurer")));
}

void TFTableauCritere::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; only a show asked for by the program refreshes the texts.
  if (!evenement->spontaneous()) FormShow();
}

void TFTableauCritere::FormShow() {
  DefinirTextes();
}

int TFTableauCritere::LargeurFenetre() const {
  return TailleExterieureVue(LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU).largeur;
}

// Computed from the design constants and not from the live window, so it equals the height
// AfficherTableauCritere gave to RemplirTableauCritere.
int TFTableauCritere::HauteurFenetre() const {
  return TailleExterieureVue(LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU).hauteur;
}

// Called back by GrilleTableau::paintEvent. The corner cell is fixed but does not count as a
// firm's name, hence the test on the row in the last argument.
void TFTableauCritere::GrilleDrawCell(QPainter& peintre, int colonne, int ligne, const QRect& rect) {
  // The title row and the firm column are fixed cells; the firm column holds the firms' names.
  DessinerCelluleGrille(peintre, palette(), Grille->font(), rect, ligne == 0 || colonne == 0,
                        Qt8(tableau.Cellule(colonne, ligne)), colonne == 0 && ligne > 0);
}

void TFTableauCritere::BImprimerClick() {
  // The chart is passed as a callback: the printing code chooses the canvas and the rectangle, and
  // DessinerGrapheCritere fills it.
  ImprimerTableauCritere(
      tableau, LargeurFenetre(), HauteurFenetre(),
      [this](Canvas& canvas, const Rect& cible) { DessinerGrapheCritere(tableau, canvas, cible); }, Printer(),
      Dialogues());
}

void TFTableauCritere::Configurationimpression1Click() {
  Printer().ParametrerImpression(this);
}

void AfficherTableauCritere(QWidget* parent, const Classements& classements, int k) {
  const int hauteur = TailleExterieureVue(LARGEUR_CLIENT_TABLEAU, HAUTEUR_CLIENT_TABLEAU).hauteur;
  // Declared before the window so that it is destroyed after it: the window, grid and chart view
  // keep references to this local, and exec returns only once the dialog is closed.
  const TableauCritere tableau = RemplirTableauCritere(classements, k, hauteur);
  TFTableauCritere fenetre(parent, tableau);
  fenetre.exec();
}

}  // namespace tn
