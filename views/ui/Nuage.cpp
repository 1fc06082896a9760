#include "views/ui/Nuage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "views/Indice.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The year buttons' places in their panel.
constexpr std::array<int, NB_ENTREPRISES_MAX> kGaucheAnnee = {21, 59, 98, 136, 175, 213, 252, 290, 329, 367};

void CouleurFond(QWidget* w, Couleur couleur) {
  QPalette fond = w->palette();
  fond.setColor(QPalette::Window, CouleurQt(couleur));
  w->setPalette(fond);
  w->setAutoFillBackground(true);
}

QToolButton* BoutonPoussoir(QWidget* parent, const char* nom, int gauche, int haut, int largeur,
                            int hauteur) {
  auto* b = Placer<QToolButton>(parent, nom, gauche, haut, largeur, hauteur);
  b->setCheckable(true);
  // Reached by Tab, as every choice of the window; a click leaves the keyboard where it was.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

}  // namespace TN_FICHIER
}  // namespace

ZoneNuage::ZoneNuage(TFNuage* fenetre_, QWidget* parent) : QWidget(parent), fenetre(fenetre_) {
  // The plot covers the whole area: nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The words are worked out only for a reader: a reader starting late has the plot painted again.
  QuandLecteurEcranActif(this, [this] { update(); });
}

void ZoneNuage::paintEvent(QPaintEvent*) {
  {
    QPainter peintre(this);
    fenetre->FormPaint(peintre);
  }
  if (LecteurEcranActif()) {
    // The plot's words under the buttons that stand along its top, read after them.
    int haut = 0;
    for (const QWidget* controle : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (controle->isVisible()) haut = std::max(haut, controle->geometry().bottom() + 1);
    DefinirLignesLues(*this, LignesEnBandes(fenetre->Etat().LectureNuage(), {0, haut, width(), height()}));
  }
}

void ZoneNuage::mousePressEvent(QMouseEvent* evenement) {
  const QPoint p = evenement->position().toPoint();
  fenetre->FormMouseDown(p.x(), p.y());
}

void ZoneNuage::mouseReleaseEvent(QMouseEvent*) {
  fenetre->FormMouseUp();
}

namespace {
namespace TN_FICHIER {

// The selection panel's height in the design, and the tops of its list and product buttons.
constexpr int kHauteurPanneauListe = 39;
constexpr int kHautListe = 12;
constexpr int kHautBoutonsProduits = 9;

const NomsMenuVue kMenusNuage = {"menuFichier",
                                 "Nuage_menuFichier",
                                 "menuQuitter",
                                 "Nuage_menuQuitter",
                                 "menuImpression",
                                 "Nuage_menuImpression",
                                 "menuConfigurationImpression",
                                 "Nuage_menuConfigurationImpression",
                                 "menuImprimerGraphiqueCourant",
                                 "Nuage_menuImprimerGraphiqueCourant"};

}  // namespace TN_FICHIER
}  // namespace

TFNuage::TFNuage(QWidget* proprietaire)
    : QDialog(proprietaire), menus(this, TN_FICHIER::kMenusNuage, [this] { Imprimer1Click(); }) {
  setObjectName(QStringLiteral("FNuage"));
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  nuage.echelle = e.Facteur();

  Zone = new ZoneNuage(this, this);
  Zone->setObjectName(QStringLiteral("Zone"));

  for (int i = 1; i <= NB_ENTREPRISES_MAX; ++i) {
    const std::string nom = "ButtonE" + std::to_string(i);
    QPushButton* b = Placer<QPushButton>(Zone, nom.c_str(), e(15 + 30 * (i - 1)), e(5), e(25), e(25));
    b->setText(QString::number(i));
    b->setFocusPolicy(Qt::TabFocus);
    // A firm shown is told by the button's pressed look and state as well as by its colour.
    b->setCheckable(true);
    b->hide();
    boutonEntreprise[Indice(i - 1)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { BasculerEntreprise(i); });
  }

  Panel = Placer<QFrame>(Zone, "Panel", 0, 0, e(100), e(34));
  TN_FICHIER::CouleurFond(Panel, CouleurInterface);
  for (int a = 1; a <= NB_ENTREPRISES_MAX; ++a) {
    const std::string nom = "A" + std::to_string(a);
    QToolButton* b = TN_FICHIER::BoutonPoussoir(
        Panel, nom.c_str(), e(TN_FICHIER::kGaucheAnnee[Indice(a - 1)]), e(7), e(36), e(21));
    b->hide();
    boutonAnnee[Indice(a - 1)] = b;
    connect(b, &QToolButton::clicked, this, &TFNuage::SpeedButtonAClick);
  }

  Panel2 = Placer<QFrame>(Zone, "Panel2", 0, e(34), e(739), e(TN_FICHIER::kHauteurPanneauListe));
  TN_FICHIER::CouleurFond(Panel2, CouleurInterface);
  LabelVariable = Placer<QLabel>(Panel2, "LabelVariable", e(144), 0);
  BoxSelection = Placer<QComboBox>(Panel2, "BoxSelection", e(16), e(TN_FICHIER::kHautListe), e(497), e(23));
  // The label names the list for a screen reader, not the item it shows.
  LabelVariable->setBuddy(BoxSelection);
  BoxSelection->setMaxVisibleItems(15);
  // The criterion is chosen from the list: typed characters do nothing.
  BoxSelection->installEventFilter(this);
  BoxSelection->view()->installEventFilter(this);
  SpeedButtonA = TN_FICHIER::BoutonPoussoir(Panel2, "SpeedButtonA", e(522),
                                            e(TN_FICHIER::kHautBoutonsProduits), e(25), e(25));
  SpeedButtonB = TN_FICHIER::BoutonPoussoir(Panel2, "SpeedButtonB", e(546),
                                            e(TN_FICHIER::kHautBoutonsProduits), e(25), e(25));
  SpeedButtonC = TN_FICHIER::BoutonPoussoir(Panel2, "SpeedButtonC", e(570),
                                            e(TN_FICHIER::kHautBoutonsProduits), e(25), e(25));
  SpeedButtonA->setText(QStringLiteral("A"));
  SpeedButtonB->setText(QStringLiteral("B"));
  SpeedButtonC->setText(QStringLiteral("C"));
  // One product is always down: with none, the plot would keep the tables of the last one under
  // the legend of another criterion.
  GroupeProduits = new QButtonGroup(this);
  GroupeProduits->setExclusive(true);
  GroupeProduits->addButton(SpeedButtonA, 0);
  GroupeProduits->addButton(SpeedButtonB, 1);
  GroupeProduits->addButton(SpeedButtonC, 2);
  SpeedButtonA->setChecked(true);

  LPasEntreprise = Placer<QLabel>(Zone, "LPasEntreprise", e(72), e(200));
  QFont gras(font());
  gras.setBold(true);
  gras.setPixelSize(e(19));
  LPasEntreprise->setFont(gras);
  LPasEntreprise->hide();

  PanelBas = Placer<QFrame>(Zone, "PanelBas", 0, 0, e(739), e(37));
  TN_FICHIER::CouleurFond(PanelBas, CouleurInterface);
  BImprimer = Placer<QPushButton>(PanelBas, "BImprimer", e(12), 0, e(83), e(25));
  BoutonRetour = Placer<QPushButton>(PanelBas, "BoutonRetour", 0, 0, e(91), e(25));
  BoutonRetour->setDefault(true);

  connect(GroupeProduits, &QButtonGroup::idClicked, this, [this] { SpeedButtonAClick(); });
  connect(BoxSelection, &QComboBox::currentIndexChanged, this, [this] { BoxSelectionChange(); });
  connect(BImprimer, &QPushButton::clicked, this, &TFNuage::Imprimer1Click);
  connect(BoutonRetour, &QPushButton::clicked, this, &QDialog::accept);

  DefinirTextes();
  const int menu = menus.Hauteur();
  const TailleVue minimum = TailleClientVue(LARGEUR_MIN_NUAGE, HAUTEUR_MIN_NUAGE);
  setMinimumSize(e(minimum.largeur), e(minimum.hauteur) + menu);
  resize(e(LARGEUR_CLIENT_NUAGE), e(HAUTEUR_CLIENT_NUAGE) + menu);
  FormShow();
  FormResize();
}

TFNuage::~TFNuage() = default;

void TFNuage::DefinirTextes() {
  setWindowTitle(Qt8(Msg("Nuage_Titre")));
  Zone->setAccessibleName(Qt8(Msg("Nuage_DessinLu")));
  LPasEntreprise->setText(Qt8(Msg("Nuage_PasEntreprise")));
  LPasEntreprise->adjustSize();
  LabelVariable->setText(Qt8(Msg("Nuage_Variable")));
  LabelVariable->adjustSize();
  // A large font makes the caption taller than the room the design keeps over the list: the list
  // and the product buttons beside it go down until the caption's letters stand clear over them,
  // and the panel grows with them, within the room left over the plot's legend.
  const EchelleDessin& e = echelle;
  const int baisse =
      std::max(0, QFontMetrics(LabelVariable->font()).ascent() + 2 - e(TN_FICHIER::kHautListe));
  BoxSelection->move(BoxSelection->x(), e(TN_FICHIER::kHautListe) + baisse);
  for (QToolButton* b : {SpeedButtonA, SpeedButtonB, SpeedButtonC})
    b->move(b->x(), e(TN_FICHIER::kHautBoutonsProduits) + baisse);
  Panel2->resize(Panel2->width(), e(TN_FICHIER::kHauteurPanneauListe) + baisse);
  menus.DefinirTextes();
  BImprimer->setText(Qt8(Msg("Nuage_BoutonImprimer")));
  BoutonRetour->setText(Qt8(Msg("Nuage_BoutonRetour")));
  for (QPushButton* b : boutonEntreprise) b->setToolTip(Qt8(Msg("Nuage_AideEntreprise")));
  for (QToolButton* b : {SpeedButtonA, SpeedButtonB, SpeedButtonC})
    b->setToolTip(Qt8(Msg("Nuage_AideProduit")));
  RemplirCriteres();
  Zone->update();
}

void TFNuage::RemplirCriteres() {
  const int choisi = BoxSelection->currentIndex();
  const QSignalBlocker bloque(BoxSelection);
  BoxSelection->clear();
  for (const std::string& texte : Nuage::Criteres()) BoxSelection->addItem(Qt8(texte));
  BoxSelection->setCurrentIndex(choisi < BoxSelection->count() ? choisi : 0);
}

void TFNuage::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFNuage::FormShow() {
  // Every opening starts afresh: product A, the first criterion, every year played down, every
  // firm in play shown.
  DefinirTextes();
  nuage.Afficher();
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    boutonEntreprise[Indice(i)]->setVisible(i < NombreEntreprises);
    // The button shows the firm's number: a reader hears the firm.
    boutonEntreprise[Indice(i)]->setAccessibleName(Qt8(Nuage::NomBoutonEntreprise(i)));
  }
  for (int a = 1; a <= NB_ENTREPRISES_MAX; ++a) {
    QToolButton* b = boutonAnnee[Indice(a - 1)];
    const bool jouee = a <= AnneeCourante;
    b->setVisible(jouee);
    b->setChecked(jouee);
    if (jouee) b->setText(QString::number(AnneeCalendaire(a)));
  }
  SpeedButtonA->setChecked(true);
  {
    const QSignalBlocker bloque(BoxSelection);
    BoxSelection->setCurrentIndex(BoxSelection->count() > 0 ? 0 : -1);
  }
  lecture.reset();
  ColorerBoutonsEntreprises();
  ChoisirSeries();
}

void TFNuage::ColorerBoutonsEntreprises() {
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    CouleurTexteBouton(boutonEntreprise[Indice(i)],
                       nuage.EntrepriseAffichee(i) ? CouleurEntreprise[i] : COULEUR_NOIR);
    boutonEntreprise[Indice(i)]->setChecked(nuage.EntrepriseAffichee(i));
  }
}

TailleVue TFNuage::Taille() const {
  return TailleExterieureVue(Zone->width(), Zone->height());
}

void TFNuage::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  FormResize();
}

void TFNuage::FormResize() {
  const int menu = menus.Hauteur();
  menus.Disposer(width());
  Zone->setGeometry(0, menu, width(), height() - menu);
  const DispositionNuage d = DisposerNuage(Taille(), NombreEntreprises, echelle.Facteur());
  Panel->setGeometry(d.gauchePanel, 0, std::max(1, d.largeurPanel), Panel->height());
  Panel->setVisible(d.panelVisible);
  Panel2->resize(d.largeurPanel2, Panel2->height());
  PanelBas->setGeometry(0, d.hautPanelBas, d.largeurPanelBas, PanelBas->height());
  BoutonRetour->move(d.gaucheRetour, 0);
  Zone->update();
}

void TFNuage::Compacter(int hauteur) {
  resize(width(), std::max(minimumHeight(), hauteur));
}

void TFNuage::FormPaint(QPainter& peintre) {
  const TailleVue taille = Taille();
  peintre.fillRect(Zone->rect(), Qt::white);
  // The firm buttons stand on the window's colour, as the year buttons' panel beside them does.
  peintre.fillRect(0, 0, Zone->width(), Panel->height(), CouleurQt(CouleurInterface));
  if (nuage.AucuneEntrepriseAffichee() || !nuage.SerieChoisie()) return;
  CanvasQt canvas(peintre);
  canvas.police = Police{"MS Sans Serif", 8, STYLE_AUCUN, COULEUR_NOIR, 0};
  nuage.DessinerNuage(canvas, taille);
  nuage.DessinerCadresEntreprises(canvas);
  // The values are read with the scales just drawn, whatever changed since the button went down.
  if (lecture) {
    lecture = nuage.Lecture(positionLecture.x(), positionLecture.y());
    if (lecture) Nuage::DessinerLecture(canvas, positionLecture.x(), positionLecture.y(), *lecture);
  }
}

void TFNuage::FormMouseDown(int x, int y) {
  // With no firm shown there is no plot to read (Lecture answers nothing then).
  lecture = nuage.Lecture(x, y);
  positionLecture = QPoint(x, y);
  Zone->update();
}

void TFNuage::FormMouseUp() {
  lecture.reset();
  Zone->update();
}

void TFNuage::BasculerEntreprise(int n) {
  nuage.BasculerEntreprise(n);
  ColorerBoutonsEntreprises();
  ChoisirSeries();
}

void TFNuage::SpeedButtonAClick() {
  ChoisirSeries();
}

void TFNuage::BoxSelectionChange() {
  ChoisirSeries();
}

void TFNuage::ChoisirSeries() {
  for (int a = 1; a <= NB_ENTREPRISES_MAX; ++a)
    nuage.ChoisirAnnee(a, boutonAnnee[Indice(a - 1)]->isChecked());
  const int produit = GroupeProduits->checkedId();
  if (produit >= 0) nuage.ChoisirProduit(produit);
  nuage.ChoisirCritere(BoxSelection->currentIndex());
  const bool aucune = nuage.AucuneEntrepriseAffichee();
  LPasEntreprise->setVisible(aucune);
  if (aucune) lecture.reset();
  Zone->update();
}

void TFNuage::Imprimer1Click() {
  ImprimerNuage(nuage, Taille(), Printer(), Dialogues());
  Zone->update();
}

bool TFNuage::eventFilter(QObject* objet, QEvent* evenement) {
  if ((objet == BoxSelection || objet == BoxSelection->view()) && evenement->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (!touche->text().isEmpty() && touche->text().at(0).isPrint()) return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

void AfficherNuage(QWidget* parent) {
  TFNuage fenetre(parent);
  CentrerSurEcran(&fenetre);
  fenetre.exec();
}

}  // namespace tn
