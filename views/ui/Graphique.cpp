#include "views/ui/Graphique.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <utility>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "views/Indice.h"
#include "views/TailleVue.h"
#include "views/ui/PrintPreviewGraphique.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The pictures of the speed buttons: curves, bars, pie, sum and average.
enum class Glyphe { Courbe, Barres, Camembert, Somme, Moyenne };

QIcon DessinerGlyphe(Glyphe glyphe) {
  QPixmap image(20, 20);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyphe) {
    case Glyphe::Courbe:
      p.setPen(QPen(QColor(200, 0, 0), 2));
      p.drawPolyline(QPolygon({QPoint(2, 16), QPoint(7, 9), QPoint(12, 12), QPoint(18, 3)}));
      p.setPen(QPen(QColor(0, 0, 200), 2));
      p.drawPolyline(QPolygon({QPoint(2, 12), QPoint(7, 14), QPoint(12, 7), QPoint(18, 9)}));
      break;
    case Glyphe::Barres:
      p.setPen(Qt::black);
      p.setBrush(QColor(200, 0, 0));
      p.drawRect(2, 8, 4, 10);
      p.setBrush(QColor(0, 128, 0));
      p.drawRect(8, 3, 4, 15);
      p.setBrush(QColor(0, 0, 200));
      p.drawRect(14, 11, 4, 7);
      break;
    case Glyphe::Camembert:
      p.setPen(Qt::black);
      p.setBrush(QColor(200, 0, 0));
      p.drawPie(QRect(2, 2, 16, 16), 0, 120 * 16);
      p.setBrush(QColor(0, 128, 0));
      p.drawPie(QRect(2, 2, 16, 16), 120 * 16, 140 * 16);
      p.setBrush(QColor(0, 0, 200));
      p.drawPie(QRect(2, 2, 16, 16), 260 * 16, 100 * 16);
      break;
    case Glyphe::Somme: {
      QPainterPath sigma;
      sigma.moveTo(15, 4);
      sigma.lineTo(5, 4);
      sigma.lineTo(11, 10);
      sigma.lineTo(5, 16);
      sigma.lineTo(15, 16);
      p.setPen(QPen(Qt::black, 2));
      p.drawPath(sigma);
      break;
    }
    case Glyphe::Moyenne:
      p.setPen(QPen(QColor(128, 128, 128), 2));
      p.drawLine(2, 10, 18, 10);
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      for (int x : {4, 10, 16}) p.drawEllipse(QPoint(x, 10), 2, 2);
      break;
  }
  return QIcon(image);
}

// Each picture made once a run: an icon made anew at each opening of the window had its pictures
// at each size kept again by the program's picture cache, under a key of its own.
const QIcon& IconeGlyphe(Glyphe glyphe) {
  static const std::array<QIcon, 5> icones = {DessinerGlyphe(Glyphe::Courbe), DessinerGlyphe(Glyphe::Barres),
                                              DessinerGlyphe(Glyphe::Camembert),
                                              DessinerGlyphe(Glyphe::Somme), DessinerGlyphe(Glyphe::Moyenne)};
  return icones[static_cast<std::size_t>(glyphe)];
}

QToolButton* BoutonRapide(QWidget* parent, const char* nom, int gauche, Glyphe glyphe) {
  auto* bouton = Placer<QToolButton>(parent, nom, gauche, 8, 25, 25);
  bouton->setCheckable(true);
  bouton->setAutoRaise(true);
  bouton->setIcon(IconeGlyphe(glyphe));
  bouton->setIconSize(QSize(20, 20));
  return bouton;
}

// The bottom panel's back button stands this far from the panel's right edge, and at least this
// far from the preview button, as the design places them.
constexpr int kMargeDroiteRetour = 19;
constexpr int kEcartBoutonsBas = 18;

// The panels over the chart and the bottom panel stand this much short of the client area's width.
constexpr int kRetraitPanneaux = 2;
// The lists' panel: a row's height in the design, the lists' top and the kind buttons' in it, the
// first-year box's left, and the room its widgets keep from its right edge. In two rows, the
// kind buttons and the first-year box move this far left, under the lists.
constexpr int kHauteurRangListes = 39;
constexpr int kHautListes = 12;
constexpr int kHautBoutonsRapides = 8;
constexpr int kGaucheDepuis = 716;
constexpr int kMargePanneau = 8;
constexpr int kDecalageSecondRang = 24 - 542;
// The pie's years' caption and list, in the design, and the room between the list and the bottom
// panel; the bottom panel stands this far over the client area's foot.
constexpr int kHautAnnee = 136;
constexpr int kHautListeAnnees = 160;
constexpr int kEcartListeBas = 8;
constexpr int kMargeBasPanneau = 5;
// The lines of the chart's text the curves' chart has room for at the window's least height.
constexpr int kLignesGraphiqueMin = 15;

// A large font makes the captions taller than the room the design keeps over the lists: the
// lists and the buttons beside them go down by this much, until the captions' letters stand clear
// over them; the panel grows with them, and the chart starts under it.
int BaisseListes(const QLabel* legende) {
  return std::max(0, QFontMetrics(legende->font()).ascent() + 2 - kHautListes);
}

// The firms' row over the lists' panel: its height in the design, grown with the window's font as
// the select-all and select-none buttons stacked in it are.
int HauteurRangEntreprises(const QWidget* fenetre) {
  return EchelleDessin(fenetre)(34);
}

// The select-all and select-none buttons are only 17 and 16 pixels high in the design: a font a
// little smaller than the window's fits them, where the design's 8-pixel height is too small to read
// in the fonts available here. Both grow with the window's font, as the rest of it does.
QFont PetitePolice(const QWidget* fenetre) {
  QFont petite(fenetre->font());
  petite.setPixelSize(EchelleDessin(fenetre)(10));
  return petite;
}

}  // namespace TN_FICHIER
}  // namespace

SurfaceGraphique::SurfaceGraphique(QWidget* parent) : QWidget(parent) {
  // The image covers the whole area: nothing is erased under it, so nothing flickers.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The words are worked out only for a reader: a reader starting late has the chart painted again.
  QuandLecteurEcranActif(this, [this] { update(); });
}

void SurfaceGraphique::paintEvent(QPaintEvent*) {
  {
    QPainter peintre(this);
    if (peindre) peindre(peintre);
  }
  if (LecteurEcranActif() && lire) {
    const QRect zone = zoneLue ? zoneLue() : rect();
    DefinirLignesLues(*this,
                      LignesEnBandes(lire(), {zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1}));
  }
}

void SurfaceGraphique::mousePressEvent(QMouseEvent* evenement) {
  if (presser)
    presser(static_cast<int>(evenement->position().x()), static_cast<int>(evenement->position().y()));
}

void SurfaceGraphique::mouseReleaseEvent(QMouseEvent*) {
  if (relacher) relacher();
}

namespace {
namespace TN_FICHIER {

const NomsMenuVue kMenusGraphique = {"menuFichier",
                                     "Graphique_menuFichier",
                                     "menuQuitter",
                                     "Graphique_menuQuitter",
                                     "menuImpression",
                                     "Graphique_menuImpression",
                                     "menuConfigurationImpression",
                                     "Graphique_menuConfigurationImpression",
                                     "menuImprimerGraphiqueCourant",
                                     "Graphique_menuImprimerGraphiqueCourant"};

}  // namespace TN_FICHIER
}  // namespace

TFGraphique::TFGraphique(QWidget* proprietaire)
    : QDialog(proprietaire), menus(this, TN_FICHIER::kMenusGraphique, [this] { Imprimer1Click(); }) {
  setObjectName(QStringLiteral("FGraphique"));
  PoliceDialogue(this);

  MenuLegende = MenuNomme(menus.barre, "MenuLegende");
  menuAffichageMoyenneSeule = ActionNommee(MenuLegende, "menuAffichageMoyenneSeule");
  menuAffichageMoyenneSeule->setCheckable(true);
  N1 = MenuLegende->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  groupeLegende = new QActionGroup(this);
  groupeLegende->setExclusive(true);
  LegendeBas = ActionNommee(MenuLegende, "LegendeBas");
  LegendeDroite = ActionNommee(MenuLegende, "LegendeDroite");
  LegendeSerie = ActionNommee(MenuLegende, "LegendeSerie");
  for (QAction* a : {LegendeBas, LegendeDroite, LegendeSerie}) {
    a->setCheckable(true);
    groupeLegende->addAction(a);
  }
  LegendeBas->setChecked(true);

  Zone = new SurfaceGraphique(this);
  Zone->setObjectName(QStringLiteral("Zone"));
  Zone->peindre = [this](QPainter& p) { Peindre(p); };
  Zone->lire = [this] { return graphique.Lecture(); };
  // The chart's words where the chart is, between the panels along its top and foot, left of the
  // years' list: a review reads them after the controls above, before those below.
  Zone->zoneLue = [this] {
    const int haut = Panel2->isVisible() ? Panel2->geometry().bottom() + 1 : 0;
    const int bas = PanelBas->isVisible() ? PanelBas->y() : Zone->height();
    const int droite = Liste->isVisible() ? Liste->x() : Zone->width();
    return QRect(0, haut, droite, std::max(1, bas - haut));
  };
  Zone->presser = [this](int x, int y) { FormMouseDown(x, y); };
  Zone->relacher = [this] { FormMouseUp(); };

  const EchelleDessin e(this);
  const int rangEntreprises = TN_FICHIER::HauteurRangEntreprises(this);
  BoutonUp = Placer<QPushButton>(Zone, "BoutonUp", 0, e(1), 91, e(17));
  BoutonUp->setFont(TN_FICHIER::PetitePolice(this));
  BoutonDown = Placer<QPushButton>(Zone, "BoutonDown", 0, e(17), 91, e(16));
  BoutonDown->setFont(TN_FICHIER::PetitePolice(this));
  for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k) {
    const std::string nom = "ButtonE" + std::to_string(k);
    QPushButton* bouton = Placer<QPushButton>(Zone, nom.c_str(), 115 + 30 * (k - 1), 5, 25, 25);
    bouton->setText(QString::number(k));
    boutonEntreprise[Indice(k)] = bouton;
    connect(bouton, &QPushButton::clicked, this, [this, k] { BasculerEntreprise(k); });
  }
  Panel = Placer<QFrame>(Zone, "Panel", 30 * NB_ENTREPRISES_MAX + 130, 0, 100, rangEntreprises);
  Panel->setFrameShape(QFrame::Panel);
  Panel->setFrameShadow(QFrame::Raised);
  Panel->setAutoFillBackground(true);

  Panel2 = Placer<QFrame>(Zone, "Panel2", 0, rangEntreprises, 825, 39);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  Panel2->setAutoFillBackground(true);
  Label1 = Placer<QLabel>(Panel2, "Label1", 40, 0);
  BoxCritere = Placer<QComboBox>(Panel2, "BoxCritere", 24, 12, 169, 22);
  Label2 = Placer<QLabel>(Panel2, "Label2", 360, 0);
  BoxSelection = Placer<QComboBox>(Panel2, "BoxSelection", 199, 12, 329, 22);
  BoxSelection->setMaxVisibleItems(15);
  ButtonGraph = TN_FICHIER::BoutonRapide(Panel2, "ButtonGraph", 542, TN_FICHIER::Glyphe::Courbe);
  ButtonBar = TN_FICHIER::BoutonRapide(Panel2, "ButtonBar", 568, TN_FICHIER::Glyphe::Barres);
  ButtonCamembert = TN_FICHIER::BoutonRapide(Panel2, "ButtonCamembert", 594, TN_FICHIER::Glyphe::Camembert);
  groupeType = new QButtonGroup(this);
  groupeType->setExclusive(true);
  for (QToolButton* b : {ButtonGraph, ButtonBar, ButtonCamembert}) groupeType->addButton(b);
  ButtonGraph->setChecked(true);
  BouttonSomme = BoutonRapide(Panel2, "BouttonSomme", 650, TN_FICHIER::Glyphe::Somme);
  BouttonMoyenne = BoutonRapide(Panel2, "BouttonMoyenne", 676, TN_FICHIER::Glyphe::Moyenne);
  LabelDepuis = Placer<QLabel>(Panel2, "LabelDepuis", 742, 0);
  CBDepuis = Placer<QComboBox>(Panel2, "CBDepuis", 716, 12, 84, 22);
  // Each list is named by the label over it, not by the item it shows.
  Label1->setBuddy(BoxCritere);
  Label2->setBuddy(BoxSelection);
  LabelDepuis->setBuddy(CBDepuis);

  Lannee = Placer<QLabel>(Zone, "Lannee", LARGEUR_CLIENT_GRAPHIQUE + 6 - 100, TN_FICHIER::kHautAnnee);
  Lannee->setAttribute(Qt::WA_TranslucentBackground);
  Lannee->hide();
  Liste = Placer<QListWidget>(Zone, "Liste", GAUCHE_LISTE_ANNEES, TN_FICHIER::kHautListeAnnees, 81, 153);
  Liste->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste->hide();

  PanelBas = Placer<QFrame>(Zone, "PanelBas", 0, 0, 884, 37);
  PanelBas->setFrameShape(QFrame::Panel);
  PanelBas->setFrameShadow(QFrame::Raised);
  PanelBas->setAutoFillBackground(true);
  BImprimer = Placer<QPushButton>(PanelBas, "BImprimer", 12, 4, 83, 26);
  BImprimer->setIcon(IconeImprimante());
  // As high as the print button beside it, so that the two line up.
  BoutonPreview = Placer<QPushButton>(PanelBas, "BoutonPreview", 112, 4, 89, 26);
  BoutonRetour = Placer<QPushButton>(PanelBas, "BoutonRetour", 0, 4, 91, 26);
  BoutonRetour->setDefault(true);

  connect(menuAffichageMoyenneSeule, &QAction::triggered, this, &TFGraphique::menuAffichageMoyenneSeuleClick);
  for (QAction* a : {LegendeBas, LegendeDroite, LegendeSerie})
    connect(a, &QAction::triggered, this, &TFGraphique::LegendeClick);
  connect(BoutonUp, &QPushButton::clicked, this, &TFGraphique::BoutonUpClick);
  connect(BoutonDown, &QPushButton::clicked, this, &TFGraphique::BoutonDownClick);
  connect(BoxCritere, &QComboBox::currentIndexChanged, this, [this] { BoxCritereChange(); });
  connect(BoxSelection, &QComboBox::currentIndexChanged, this, [this] { BoxSelectionChange(); });
  connect(CBDepuis, &QComboBox::currentIndexChanged, this, [this] { CBDepuisChange(); });
  connect(ButtonGraph, &QToolButton::clicked, this, &TFGraphique::ButtonGraphClick);
  connect(ButtonBar, &QToolButton::clicked, this, &TFGraphique::ButtonBarClick);
  connect(ButtonCamembert, &QToolButton::clicked, this, &TFGraphique::ButtonCamembertClick);
  connect(BouttonSomme, &QToolButton::clicked, this, &TFGraphique::BouttonSommeClick);
  connect(BouttonMoyenne, &QToolButton::clicked, this, &TFGraphique::BouttonSommeClick);
  connect(Liste, &QListWidget::itemClicked, this, [this] { ListeClick(); });
  connect(Liste, &QListWidget::currentRowChanged, this, [this] { ListeClick(); });
  connect(BImprimer, &QPushButton::clicked, this, &TFGraphique::Imprimer1Click);
  connect(BoutonPreview, &QPushButton::clicked, this, &TFGraphique::BoutonPreviewClick);
  connect(BoutonRetour, &QPushButton::clicked, this, &QDialog::accept);

  graphique.FormCreate();
  DefinirTextes();
  const int menu = menus.Hauteur();
  resize(LARGEUR_CLIENT_GRAPHIQUE, HAUTEUR_CLIENT_GRAPHIQUE + menu);
  FormResize();
}

TFGraphique::~TFGraphique() = default;

void TFGraphique::DefinirTextes() {
  setWindowTitle(Qt8(Msg("Graphique_Titre")));
  Label1->setText(Qt8(Msg("Graphique_NatureDeLaVariable")));
  Label2->setText(Qt8(Msg("Graphique_Variable")));
  LabelDepuis->setText(Qt8(Msg("Graphique_Depuis")));
  Lannee->setText(Qt8(Msg("Graphique_Annee")));
  BImprimer->setText(Qt8(Msg("Graphique_BoutonImprimer")));
  BoutonPreview->setText(Qt8(Msg("Graphique_BoutonPreview")));
  BoutonRetour->setText(Qt8(Msg("Graphique_BoutonRetour")));
  menus.DefinirTextes();
  MenuLegende->setTitle(Qt8(Msg("Graphique_menuLegende")));
  menuAffichageMoyenneSeule->setText(Qt8(Msg("Graphique_menuAffichageMoyenneSeule")));
  LegendeBas->setText(Qt8(Msg("Graphique_menuLegendeBas")));
  LegendeDroite->setText(Qt8(Msg("Graphique_menuLegendeDroite")));
  LegendeSerie->setText(Qt8(Msg("Graphique_menuLegendeSerie")));
  Zone->setAccessibleName(Qt8(Msg("Graphique_DessinLu")));
  BoutonUp->setToolTip(Qt8(Msg("Graphique_ToutesLesEntreprises")));
  BoutonDown->setToolTip(Qt8(Msg("Graphique_AucuneEntreprise")));
  BoutonUp->setText(Qt8(Msg("Graphique_Toutes")));
  BoutonDown->setText(Qt8(Msg("Graphique_Aucune")));
  // The icon buttons are read by their tips.
  for (auto [bouton, cle] :
       {std::pair{ButtonGraph, "Graphique_AideCourbe"}, std::pair{ButtonBar, "Graphique_AideHistogramme"},
        std::pair{ButtonCamembert, "Graphique_AideCamembert"}, std::pair{BouttonSomme, "Graphique_AideSomme"},
        std::pair{BouttonMoyenne, "Graphique_AideMoyenne"}}) {
    bouton->setToolTip(Qt8(Msg(cle)));
    bouton->setAccessibleName(bouton->toolTip());
  }
  for (QLabel* l : {Label1, Label2, LabelDepuis, Lannee}) l->adjustSize();
  // The print and preview buttons as wide as their captions need, the preview one as far right of
  // the print one as the design keeps it.
  BImprimer->resize(LargeurPourLegende(BImprimer), BImprimer->height());
  BoutonPreview->setGeometry(std::max(112, BImprimer->geometry().right() + TN_FICHIER::kEcartBoutonsBas),
                             BoutonPreview->y(), LargeurPourLegende(BoutonPreview), BoutonPreview->height());
  BoutonRetour->setGeometry(
      PanelBas->width() - TN_FICHIER::kMargeDroiteRetour - LargeurPourLegende(BoutonRetour),
      BoutonRetour->y(), LargeurPourLegende(BoutonRetour), BoutonRetour->height());
  DefinirTailleMinimale();
  DisposerPanneaux();
}

void TFGraphique::DisposerPanneaux() {
  const int baisse = TN_FICHIER::BaisseListes(Label1);
  const int rang = TN_FICHIER::kHauteurRangListes + baisse;
  // Too narrow for the design's one row, the kind buttons and the first-year box go under the two
  // lists, from the first one's left: the panel takes two rows and the chart starts under them,
  // rather than the row running out of the window.
  const int largeur = Zone->width() - TN_FICHIER::kRetraitPanneaux;
  const bool deuxRangs = largeur < DroiteRangListes(0) + TN_FICHIER::kMargePanneau;
  const int dx = deuxRangs ? TN_FICHIER::kDecalageSecondRang : 0;
  const int dy = deuxRangs ? rang : 0;
  BoxCritere->move(BoxCritere->x(), TN_FICHIER::kHautListes + baisse);
  BoxSelection->move(BoxSelection->x(), TN_FICHIER::kHautListes + baisse);
  CBDepuis->move(TN_FICHIER::kGaucheDepuis + dx, TN_FICHIER::kHautListes + baisse + dy);
  for (auto [bouton, gauche] :
       {std::pair{ButtonGraph, 542}, std::pair{ButtonBar, 568}, std::pair{ButtonCamembert, 594},
        std::pair{BouttonSomme, 650}, std::pair{BouttonMoyenne, 676}})
    bouton->move(gauche + dx, TN_FICHIER::kHautBoutonsRapides + baisse + dy);
  // A caption centred over its box, whatever its length in the language.
  const auto centrer = [](QLabel* label, const QWidget* boite, int haut) {
    label->move(std::max(2, boite->x() + (boite->width() - label->width()) / 2), haut);
  };
  centrer(Label1, BoxCritere, 0);
  centrer(Label2, BoxSelection, 0);
  centrer(LabelDepuis, CBDepuis, dy);
  Panel2->resize(std::max(1, largeur), rang + dy);
  graphique.basPanneaux = Panel2->y() + Panel2->height();
  // The pie's years stand as much lower as the chart does.
  const int b = graphique.basPanneaux - HAUTEUR_PANNEAUX_GRAPHIQUE;
  Lannee->move(LargeurFenetre() - 100, TN_FICHIER::kHautAnnee + b);
  Liste->move(LargeurFenetre() - RETRAIT_LISTE_ANNEES, TN_FICHIER::kHautListeAnnees + b);
}

int TFGraphique::DroiteRangListes(int dx) const {
  // The first-year box and its caption, which is centred over it and may be the wider.
  const int boite = TN_FICHIER::kGaucheDepuis + dx;
  const int legende = boite + (CBDepuis->width() + LabelDepuis->width()) / 2;
  return std::max(boite + CBDepuis->width(), legende);
}

void TFGraphique::DefinirTailleMinimale() {
  const int rang = TN_FICHIER::kHauteurRangListes + TN_FICHIER::BaisseListes(Label1);
  // The window never narrows past its widgets: the firms' buttons with every firm of a game, the
  // lists' panel in its two rows, and the bottom buttons, the back button, held at the right edge,
  // keeping the design's gap to the preview button before it rather than sliding over it.
  const int firmes = 30 * NB_ENTREPRISES_MAX + 130;
  const int listes = std::max({BoxSelection->geometry().right() + 1,
                               BoxSelection->x() + (BoxSelection->width() + Label2->width()) / 2,
                               DroiteRangListes(TN_FICHIER::kDecalageSecondRang)}) +
                     TN_FICHIER::kMargePanneau;
  const int bas = BoutonPreview->geometry().right() + 1 + TN_FICHIER::kEcartBoutonsBas +
                  BoutonRetour->width() + TN_FICHIER::kMargeDroiteRetour;
  // The panels stand that much short of the client area's width.
  const int largeur = std::max({firmes, listes, bas}) + TN_FICHIER::kRetraitPanneaux;
  // Its height holds the panels over the chart in two rows, the pie's list of years under them and
  // the bottom panel under the list; and the curves' chart keeps the room of as many lines of its
  // text as a plot read beside its graduations, its years and a legend of several lines need, in
  // the font the chart is drawn in, and of a column of the values of ten firms of close figures
  // with their sum and average, none left out nor over another.
  const int b = Panel2->y() + 2 * rang - HAUTEUR_PANNEAUX_GRAPHIQUE;
  const int liste = b + TN_FICHIER::kHautListeAnnees + Liste->height() + TN_FICHIER::kEcartListeBas +
                    PanelBas->height() + TN_FICHIER::kMargeBasPanneau;
  int hauteurCourbes = 0;
  {
    QImage essai(1, 1, QImage::Format_RGB32);
    QPainter peintre(&essai);
    CanvasQt canvas(peintre);
    hauteurCourbes = std::max(TN_FICHIER::kLignesGraphiqueMin * (canvas.HauteurTexte("0") + 4),
                              graphique.HauteurCourbesMin(canvas, TailleExterieureVue(largeur, 0).largeur));
  }
  const int courbes = hauteurCourbes + HORS_COURBES_GRAPHIQUE + b - CADRE_VUE_HAUTEUR;
  setMinimumSize(largeur, std::max(liste, courbes) + menus.Hauteur());
}

void TFGraphique::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFGraphique::FormShow() {
  graphique.FormShow();
  {
    const QSignalBlocker bloque(BoxCritere);
    BoxCritere->clear();
    for (const std::string& l : graphique.LibellesCriteres()) BoxCritere->addItem(Qt8(l));
    BoxCritere->setCurrentIndex(0);
  }
  {
    const QSignalBlocker bloque(CBDepuis);
    CBDepuis->clear();
    int selection = -1;
    for (const std::string& a : graphique.AnneesDepuis(selection)) CBDepuis->addItem(Qt8(a));
    CBDepuis->setCurrentIndex(selection);
  }
  MontrerDepuis(AnneeCourante != 1);
  DefinirTextes();
  BoxCritere->show();
  BoxSelection->show();
  for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k)
    boutonEntreprise[Indice(k)]->setVisible(k <= NombreEntreprises);
  for (int k = 1; k <= NombreEntreprises; ++k)
    CouleurTexteBouton(boutonEntreprise[Indice(k)], CouleurEntreprise[k - 1]);
  ButtonGraph->setChecked(true);
  {
    const QSignalBlocker bloque(BoxSelection);
    RemplitListeVariables();
  }
  AppliquerMoyenneSeule();
  RafraichirGraphique();
}

void TFGraphique::RemplitListeVariables() {
  const QSignalBlocker bloque(BoxSelection);
  BoxSelection->clear();
  for (const std::string& l : graphique.RemplitListeVariables(BoxCritere->currentIndex()))
    BoxSelection->addItem(QtLigne(l));
  if (BoxSelection->count() == 0) return;
  BoxSelection->setCurrentIndex(0);
  RafraichirGraphique();
}

void TFGraphique::LireControles() {
  graphique.somme = BouttonSomme->isChecked();
  graphique.moyenne = BouttonMoyenne->isChecked();
  graphique.moyenneSeule = menuAffichageMoyenneSeule->isChecked();
  graphique.depuis = CBDepuis->currentIndex();
  graphique.anneeListe = Liste->currentRow();
  graphique.largeurFenetre = LargeurFenetre();
  graphique.hauteurFenetre = HauteurFenetre();
}

void TFGraphique::RafraichirGraphique() {
  graphique.ChoisirVariable(BoxSelection->currentIndex());
  FormPaint();
}

void TFGraphique::BasculerEntreprise(int k) {
  graphique.BasculerEntreprise(k);
  CouleurTexteBouton(boutonEntreprise[Indice(k)],
                     graphique.entrepriseSelectionnee[Indice(k)] ? CouleurEntreprise[k - 1] : COULEUR_NOIR);
  RafraichirGraphique();
}

void TFGraphique::AppliquerMoyenneSeule() {
  LireControles();
  graphique.AppliquerMoyenneSeule();
  BouttonMoyenne->setChecked(graphique.moyenne);
}

void TFGraphique::BoxCritereChange() {
  RemplitListeVariables();
  AppliquerMoyenneSeule();
  RafraichirGraphique();
}

void TFGraphique::BoxSelectionChange() {
  AppliquerMoyenneSeule();
  RafraichirGraphique();
}

void TFGraphique::CBDepuisChange() {
  RafraichirGraphique();
}

void TFGraphique::BouttonSommeClick() {
  RafraichirGraphique();
}

void TFGraphique::BoutonUpClick() {
  graphique.SelectionnerToutes(true);
  RafraichirGraphique();
}

void TFGraphique::BoutonDownClick() {
  graphique.SelectionnerToutes(false);
  RafraichirGraphique();
}

void TFGraphique::MontrerDepuis(bool montrer) {
  CBDepuis->setVisible(montrer);
  LabelDepuis->setVisible(montrer);
}

void TFGraphique::ButtonGraphClick() {
  graphique.typeGraphique = GRAPHIQUE_COURBES;
  graphique.listeVisible = false;
  MontrerDepuis(AnneeCourante != 1);
  FormPaint();
}

void TFGraphique::ButtonBarClick() {
  graphique.typeGraphique = GRAPHIQUE_BARRES;
  graphique.listeVisible = false;
  MontrerDepuis(AnneeCourante != 1);
  FormPaint();
}

void TFGraphique::ButtonCamembertClick() {
  graphique.typeGraphique = GRAPHIQUE_CAMEMBERT;
  {
    const QSignalBlocker bloque(Liste);
    Liste->clear();
    for (const std::string& a : graphique.AnneesListe()) Liste->addItem(Qt8(a));
    Liste->setCurrentRow(Liste->count() - 1);
  }
  graphique.listeVisible = true;
  MontrerDepuis(false);
  FormPaint();
}

void TFGraphique::ListeClick() {
  FormPaint();
}

void TFGraphique::menuAffichageMoyenneSeuleClick() {
  graphique.moyenneSeule = menuAffichageMoyenneSeule->isChecked();
}

void TFGraphique::LegendeClick() {
  MajPositionLegende();
  RafraichirGraphique();
}

void TFGraphique::MajPositionLegende() {
  PositionLegende = LegendeBas->isChecked()      ? LEGENDE_BAS
                    : LegendeDroite->isChecked() ? LEGENDE_DROITE
                                                 : LEGENDE_SERIE;
}

void TFGraphique::Imprimer1Click() {
  LireControles();
  ImprimerGraphique(graphique, BoxCritere->currentText().toStdString(),
                    BoxSelection->currentText().toStdString(), Printer());
  // The drawing on the page left the page's geometry: the screen's comes back.
  FormPaint();
}

void TFGraphique::BoutonPreviewClick() {
  LireControles();
  {
    TFPrintPreviewGraphique apercu(this);
    apercu.exec();
  }
  FormPaint();
}

void TFGraphique::FormMouseDown(int x, int y) {
  // The read-out is found in the chart as painted.
  ImageAJour();
  lecture = graphique.LectureSouris(x, y);
  lectureX = x;
  lectureY = y;
  if (!lecture.empty()) Zone->repaint();
}

void TFGraphique::FormMouseUp() {
  lecture.clear();
  FormPaint();
}

int TFGraphique::LargeurFenetre() const {
  return TailleExterieureVue(Zone->width(), Zone->height()).largeur;
}

int TFGraphique::HauteurFenetre() const {
  return TailleExterieureVue(Zone->width(), Zone->height()).hauteur;
}

void TFGraphique::FormPaint() {
  LireControles();
  const int W = graphique.largeurFenetre;
  const int N = NombreEntreprises;
  BouttonMoyenne->setVisible(graphique.typeGraphique == GRAPHIQUE_COURBES);
  BouttonSomme->setVisible(graphique.typeGraphique != GRAPHIQUE_CAMEMBERT);
  const int reste = W - (30 * N + 130) - 8;
  Panel->setVisible(reste > 0);
  if (reste > 0) Panel->setGeometry(30 * N + 130, 0, reste, TN_FICHIER::HauteurRangEntreprises(this));
  Lannee->setVisible(graphique.listeVisible);
  Liste->setVisible(graphique.listeVisible);
  imagePerimee = true;
  if (Zone->isVisible()) Zone->repaint();
}

void TFGraphique::ImageAJour() {
  if (!imagePerimee) return;
  imagePerimee = false;
  // Drawn at the screen's pixel density: at 200 % a chart drawn at 1x and stretched had jagged lines
  // and fuzzy digits.
  const qreal densite = std::max<qreal>(1.0, Zone->devicePixelRatioF());
  image = QImage(qRound(graphique.largeurFenetre * densite), qRound(graphique.hauteurFenetre * densite),
                 QImage::Format_RGB32);
  image.setDevicePixelRatio(densite);
  QPainter peintre(&image);
  CanvasQt canvas(peintre);
  graphique.Peindre(canvas);
}

void TFGraphique::Peindre(QPainter& peintre) {
  ImageAJour();
  if (image.isNull()) {
    peintre.fillRect(Zone->rect(), Qt::white);
    return;
  }
  peintre.drawImage(0, 0, image);
  // The firm buttons stand on a bar of the panels' colour that the top-right panel continues,
  // not on the chart's background.
  peintre.fillRect(0, 0, Panel->isVisible() ? Panel->x() : Zone->width(), Panel->height(),
                   Panel->palette().color(QPalette::Window));
  // The chosen firms' buttons are framed in their colours.
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!graphique.entrepriseSelectionnee[Indice(f + 1)]) continue;
    peintre.setPen(CouleurQt(CouleurTraitLisible(CouleurEntreprise[f])));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPolyline(QPolygon({QPoint(113 + 30 * f, 3), QPoint(141 + 30 * f, 3), QPoint(141 + 30 * f, 31),
                                   QPoint(113 + 30 * f, 31), QPoint(113 + 30 * f, 3)}));
  }
  if (!lecture.empty()) {
    CanvasQt canvas(peintre);
    canvas.police.nom = "MS Sans Serif";
    canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
    const QColor fond = palette().color(QPalette::ToolTipBase);
    canvas.brosse = {RVB(fond.red(), fond.green(), fond.blue()), BROSSE_PLEINE};
    const int largeur = canvas.LargeurTexte(lecture);
    canvas.Rectangle({lectureX, lectureY - 10, lectureX + largeur + 10, lectureY + 8});
    canvas.brosse.style = BROSSE_VIDE;
    canvas.SortieTexte(lectureX + 2, lectureY - 8, lecture);
  }
}

void TFGraphique::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  FormResize();
}

void TFGraphique::FormResize() {
  const int menu = menus.Hauteur();
  menus.Disposer(width());
  Zone->setGeometry(0, menu, width(), height() - menu);
  const int W = LargeurFenetre();
  const int H = HauteurFenetre();
  PanelBas->setGeometry(0, H - 55 - PanelBas->height(), W - 8, PanelBas->height());
  DisposerPanneaux();
  BoutonRetour->move(PanelBas->width() - TN_FICHIER::kMargeDroiteRetour - BoutonRetour->width(),
                     BoutonRetour->y());
  FormPaint();
}

void AfficherGraphique(QWidget* parent) {
  TFGraphique fenetre(parent);
  CentrerSurEcran(&fenetre);
  fenetre.exec();
}

}  // namespace tn
