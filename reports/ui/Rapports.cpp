/*
 * Builds the year-end report window and drives it from one state object, `etat`, which holds the
 * firm being shown. A command changes `etat` first, then refreshes the firm buttons, the band and
 * the visible tab from it; the paint boxes read it again whenever they are measured or painted. A
 * box is first run without drawing to find its size, then drawn by the next paint event, and both
 * runs go through the same routine so that they agree. Previewing, printing and CSV export start
 * from the bottom bar or the menu and take the firm from `etat` as well. Tabs can be reordered
 * when the window opens, so they are found through their widgets and not by position.
 */
#include "reports/ui/Rapports.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "platform/LectureDessin.h"
#include "platform/OngletsEnVue.h"
#include "reports/DocumentRapport.h"
#include "reports/ExportCsv.h"
#include "reports/ImpressionRapport.h"
#include "reports/ui/RapportExplicationClimat.h"
#include "reports/ui/RapportPrint.h"
#include "reports/ui/RapportTresorie.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/ui/PrintPreview.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The lowest byte is red, the next green, the third blue: 0x0000FF gives QColor(255, 0, 0), pure
// red, and 0xFF0000 gives pure blue.
QColor EnQt(Couleur c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The panel's background in `fond`, its texts (the labels on it) in `texte`.
void Colorer(QWidget* w, Couleur fond, Couleur texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, EnQt(fond));
  p.setColor(QPalette::WindowText, EnQt(texte));
  w->setPalette(p);
  // A plain child widget does not paint its own Window colour; without this the palette set above
  // would change the texts and leave the background as it was.
  w->setAutoFillBackground(true);
}

constexpr int LARGEUR_BOITE = 900;  // the paint boxes hold a 68-column frame and its margins
// Left on both sides of the box: the sheet behind it is 32 + 900 + 32 = 964 pixels wide.
constexpr int GAUCHE_BOITE = 32;
constexpr int HAUT_BOITE = 3;
constexpr int HAUTEUR_BOITE_INITIALE = 500;  // until the first paint gives the section's own

// The function lives in a local static, built at the first call and kept until the program ends.
// It starts empty, which ChoisirFichierExport takes as "ask the user".
std::function<std::string(const std::string&)>& ChoixFichierExport() {
  static std::function<std::string(const std::string&)> choix;
  return choix;
}

}  // namespace TN_FICHIER
}  // namespace

// Stays in force for later exports until it is replaced; passing an empty function brings the save
// dialog back.
void DefinirChoixFichierExport(std::function<std::string(const std::string& nomPropose)> choix) {
  TN_FICHIER::ChoixFichierExport() = std::move(choix);
}

TPaintBoxRapport::TPaintBoxRapport(QWidget* parent,
                                   std::function<float(Canvas&, const UnitesRapport&)> peindre_)
    : QWidget(parent), peindre(std::move(peindre_)) {
  FondBlanc(this);
  setGeometry(TN_FICHIER::GAUCHE_BOITE, TN_FICHIER::HAUT_BOITE, TN_FICHIER::LARGEUR_BOITE,
              TN_FICHIER::HAUTEUR_BOITE_INITIALE);
}

// Shared by the measuring run and the paint. Font, pen and brush are reset first, so a section
// starts from the same state whatever the canvas was used for before.
float TPaintBoxRapport::Executer(Canvas& canvas) {
  canvas.police = PoliceRapport();
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  // The units follow the font's height in pixels at this canvas's own resolution, so the measuring
  // picture must have the screen's resolution for both runs to reach the same line.
  const UnitesRapport unites =
      UnitesOnglet(HauteurPolicePixels(canvas.police.taille, canvas.PixelsParPouceY()));
  ligneAtteinte = peindre(canvas, unites);
  return ligneAtteinte;
}

float TPaintBoxRapport::Dessiner(QPainter& peintre, const QRect& zone) {
  CanvasQt canvas(peintre);
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  // QRect::right() and bottom() name the last pixel inside: a zone 900 wide from 0 has right() at
  // 899, and the added 1 gives the edge at 900. Without it a one-pixel strip would keep its old
  // content.
  canvas.RemplirRectangle({zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1});
  Executer(canvas);
  ++peintures;
  return ligneAtteinte;
}

// The paint itself updates ligneAtteinte, so the wanted size can differ from the current one only
// now that the section has run.
void TPaintBoxRapport::paintEvent(QPaintEvent* evenement) {
  QPainter peintre(this);
  Dessiner(peintre, evenement->rect());
  // A new height repaints the box: it is given once this paint is over.
  if (!ajustementDemande && TailleVoulue() != size()) {
    // One request at a time: further paints arriving before the queued call has run do not queue
    // another.
    ajustementDemande = true;
    // Naming the box as the call's context makes Qt drop the call if the box is destroyed before
    // the event loop reaches it.
    QMetaObject::invokeMethod(
        this,
        [this] {
          ajustementDemande = false;
          AjusterHauteur();
        },
        Qt::QueuedConnection);
  }
}

// Measuring comes before update() so that the box already has its new size, and its lines for a
// screen reader, when the paint arrives.
void TPaintBoxRapport::Repeindre() {
  if (!isVisible()) return;
  Mesurer();
  // Painted with the window's next paint: a tab just chosen is painted once, not once for being
  // shown and once more for this.
  update();
}

void TPaintBoxRapport::Mesurer() {
  // Texts are measured as the screen's paint measures them, on a picture of its resolution.
  QImage point(1, 1, QImage::Format_RGB32);
  // Qt images hold their resolution in dots per metre and an inch is 0.0254 m: 96 dots per inch
  // become 96 / 0.0254 = 3779.5, rounded to 3780.
  point.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  point.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  {
    QPainter peintre(&point);
    CanvasQt canvas(peintre);
    CanvasLecteur mesure(&canvas);
    // With drawing off, the run is made for what it records. This one pass gives the lines to
    // read, the extent of the texts and, through Executer, the line reached.
    mesure.dessiner = false;
    Executer(mesure);
    DefinirLignesLues(*this, mesure.Lignes());
    // Cleared before each measure, otherwise a firm with narrower or shorter texts would keep the
    // extent of the one shown before it.
    droiteTextes = 0;
    basTextes = 0;
    for (const TexteDessine& t : mesure.Textes()) {
      droiteTextes = std::max(droiteTextes, t.cellule.droite);
      basTextes = std::max(basTextes, t.cellule.bas);
    }
  }
  AjusterHauteur();
}

QSize TPaintBoxRapport::TailleVoulue() const {
  // The frames run a little past their texts: a margin of the font's height keeps them whole.
  const int marge = HauteurPolicePixels(PoliceRapport().taille, logicalDpiY());
  // The designed width and the height from the line reached are minimums. With a margin of 16,
  // texts ending at 950 ask for 966 pixels, while texts ending at 700 ask for 716 and the box
  // stays at 900. An extent of 0 means no text was measured, and then no margin is added.
  return {std::max(TN_FICHIER::LARGEUR_BOITE, droiteTextes > 0 ? droiteTextes + marge : 0),
          std::max(HauteurBoite(ligneAtteinte), basTextes > 0 ? basTextes + marge : 0)};
}

// Resizes the box and then the sheet that holds it. The scroll area takes its range from the
// sheet, so a box grown alone would be cut off: a box 900 by 700 at (32, 3) needs a sheet of 964
// by 706.
void TPaintBoxRapport::AjusterHauteur() {
  const QSize taille = TailleVoulue();
  if (taille == size()) return;
  resize(taille);
  if (QWidget* fond = parentWidget())
    fond->resize(x() + taille.width() + TN_FICHIER::GAUCHE_BOITE,
                 y() + taille.height() + TN_FICHIER::HAUT_BOITE);
}

// The delegated constructor has built the whole window by the time the output is set. The window
// and `etat` must be given the same one, and as only its address is kept, it must outlive the
// window.
TFRapports::TFRapports(QWidget* proprietaire, SortieImpression& sortie) : TFRapports(proprietaire) {
  imprimante = &sortie;
  etat.sortie = &sortie;
}

// Decided at each call, so commands go through here and need not know whether an output was given
// at construction.
SortieImpression& TFRapports::Sortie() {
  return imprimante != nullptr ? *imprimante : Printer();
}

TFRapports::TFRapports(QWidget* proprietaire)
    : QDialog(proprietaire), traduction([this] { DefinirTextes(); }) {
  setObjectName(QStringLiteral("FRapports"));
  PoliceDialogue(this);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(640, 620);
  setMaximumSize(1000, 730);
  resize(994, 690);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  // The window's size limits are its own: a layout that set them at each change would ask the
  // platform to follow them.
  colonne->setSizeConstraint(QLayout::SetNoConstraint);

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  colonne->setMenuBar(MainMenu);
  MenuFichier = MenuNomme(MainMenu, "MenuFichier");
  MenuRetourAuMenuPrincipal =
      ActionNommee(MenuFichier, "MenuRetourAuMenuPrincipal", QKeySequence(Qt::CTRL | Qt::Key_R));
  MenuImpression = MenuNomme(MainMenu, "MenuImpression");
  MenuImprimer = ActionNommee(MenuImpression, "MenuImprimer", QKeySequence(Qt::CTRL | Qt::Key_I));
  // The print and export command comes with the printing of the reports.
  MenuConfigurerImpression =
      ActionNommee(MenuImpression, "MenuConfigurerImpression", QKeySequence(Qt::CTRL | Qt::Key_C));
  MenuImprimerCopiesEcran = ActionNommee(MenuImpression, "MenuImprimerCopiesEcran");
  MenuImprimerCopiesEcran->setCheckable(true);
  MenuImprimerCopiesEcran->setVisible(false);

  // The firm buttons and, under them, the band in the firm's colour.
  PanelChoixEntreprise = new QWidget(this);
  PanelChoixEntreprise->setObjectName(QStringLiteral("PanelChoixEntreprise"));
  PanelChoixEntreprise->setFixedHeight(65);
  colonne->addWidget(PanelChoixEntreprise);
  // The buttons are placed by hand, outside the panel's layout. In a panel 65 high they take rows
  // 8 to 32, and the 23-pixel band, pushed down by the layout's stretch, begins at 42, so the two
  // do not overlap.
  static constexpr int kXBoutons[FenetreRapports::NB_BOUTONS] = {8,   40,  72,  104, 138,
                                                                 170, 204, 238, 270, 302};
  for (int k = 0; k < FenetreRapports::NB_BOUTONS; ++k) {
    const QByteArray nom = "ButtonE" + QByteArray::number(k + 1);
    QPushButton* b = Placer<QPushButton>(PanelChoixEntreprise, nom.constData(), kXBoutons[k], 8, 25, 25);
    b->setText(QString::number(k + 1));
    // Reached with the Tab key only: a mouse click on a firm leaves the keyboard focus where it
    // was.
    b->setFocusPolicy(Qt::TabFocus);
    b->hide();
    // `k` is captured by value, so each button keeps its own number; the handler takes it from 1,
    // as it is written on the button.
    connect(b, &QPushButton::clicked, this, [this, k] { ButtonEClick(k + 1); });
    BoutonsEntreprise[k] = b;
  }
  auto* bandeau = new QVBoxLayout(PanelChoixEntreprise);
  bandeau->setContentsMargins(0, 0, 0, 0);
  bandeau->addStretch();
  PEntreprise = new QWidget(PanelChoixEntreprise);
  PEntreprise->setObjectName(QStringLiteral("PEntreprise"));
  PEntreprise->setFixedHeight(23);
  bandeau->addWidget(PEntreprise);
  LabelEntreprise = Placer<QLabel>(PEntreprise, "LabelEntreprise", 10, 0, 410, 23);
  LabelDecembre = Placer<QLabel>(PEntreprise, "LabelDecembre", 425, 0, 90, 23);
  LAnnee = Placer<QLabel>(PEntreprise, "LAnnee", 519, 0, 60, 23);
  LabelUnite = Placer<QLabel>(PEntreprise, "LabelUnite", 598, 0, 125, 23);
  LabelUnite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Unite = Placer<QLabel>(PEntreprise, "Unite", 727, 0, 200, 23);
  for (QLabel* l : {LabelEntreprise, LabelDecembre, LAnnee, Unite})
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont gras = font();
  gras.setBold(true);
  LabelEntreprise->setFont(gras);
  LAnnee->setFont(gras);

  colonne->addSpacing(6);
  Page = new OngletsEnVue(this);
  Page->setObjectName(QStringLiteral("Page"));
  Page->setMinimumHeight(500);
  Page->setMaximumWidth(1000);
  colonne->addWidget(Page, 1);
  // `k` is the index in the design's order, and the three arrays keep that order for good.
  // FormShow may move the tabs afterwards, so a position in `Page` must not be used to index these
  // arrays.
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    const OngletRapport& o = OngletsRapport()[k];
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(o.tabSheet));
    auto* pile = new QVBoxLayout(tab);
    pile->setContentsMargins(2, 3, 2, 3);
    auto* defilement = new QScrollArea(tab);
    defilement->setObjectName(QString::fromLatin1(o.scrollBox));
    // The scroll area leaves its content at the size it was given; AjusterHauteur relies on this
    // when it resizes the sheet.
    defilement->setWidgetResizable(false);
    FondBlanc(defilement);
    FondBlanc(defilement->viewport());
    auto* fond = new QWidget;
    FondBlanc(fond);
    // Nothing about the firm is captured: `etat` is read when the section runs, so changing firm
    // needs only a new measure and paint, not a new box.
    auto* boite = new TPaintBoxRapport(fond, [this, k](Canvas& canvas, const UnitesRapport& unites) {
      return etat.Peindre(k, canvas, unites);
    });
    boite->setObjectName(QString::fromLatin1(o.paintBox));
    fond->resize(TN_FICHIER::GAUCHE_BOITE + TN_FICHIER::LARGEUR_BOITE + TN_FICHIER::GAUCHE_BOITE,
                 TN_FICHIER::HAUT_BOITE + boite->height() + TN_FICHIER::HAUT_BOITE);
    defilement->setWidget(fond);
    pile->addWidget(defilement, 1);
    Page->addTab(tab, QString());
    TabSheets[k] = tab;
    ScrollBoxes[k] = defilement;
    PaintBoxes[k] = boite;
  }
  // The explanations open from the strip under the section they explain.
  const auto boutonSous = [](QWidget* tab, const char* nom) {
    auto* rangee = new QHBoxLayout;
    rangee->setContentsMargins(0, 4, 20, 0);
    rangee->addStretch();
    auto* b = new QPushButton(tab);
    b->setObjectName(QString::fromLatin1(nom));
    b->setMinimumSize(211, 25);
    rangee->addWidget(b);
    // The cast holds because the loop above gave every tab a QVBoxLayout. The row is added after
    // the scroll area, so it stays in view under it while the section scrolls.
    static_cast<QVBoxLayout*>(tab->layout())->addLayout(rangee);
    return b;
  };
  BoutonExplicationClimatSocial = boutonSous(TabSheets[ONGLET_RH], "BoutonExplicationClimatSocial");
  BoutonTresorerie = boutonSous(TabSheets[ONGLET_FINANCIER], "BoutonTresorerie");

  PanelBas = new QWidget(this);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  PanelBas->setFixedHeight(37);
  colonne->addWidget(PanelBas);
  BoutonPreview = Placer<QPushButton>(PanelBas, "BoutonPreview", 66, 1, 111, 29);
  BoutonImprimer = Placer<QPushButton>(PanelBas, "BoutonImprimer", 182, 1, 139, 29);
  BoutonPrecedent = Placer<QPushButton>(PanelBas, "BoutonPrecedent", 439, 3, 65, 25);
  BoutonSuivant = Placer<QPushButton>(PanelBas, "BoutonSuivant", 511, 3, 65, 25);
  BoutonRetour = Placer<QPushButton>(PanelBas, "BoutonRetour", 677, 4, 85, 25);
  // Enter closes the window unless another push button has the focus.
  BoutonRetour->setDefault(true);

  // Connected only after the tabs exist: adding the first tab already emits currentChanged, and
  // PageChange would then go through paint boxes that are still null.
  connect(Page, &QTabWidget::currentChanged, this, &TFRapports::PageChange);
  // The next and previous tab from anywhere in the window, as in other Qt programs, not only once
  // the keyboard has reached the tab bar; the ends wrap around.
  for (const int sens : {1, -1}) {
    QList<QKeySequence> touches =
        QKeySequence::keyBindings(sens > 0 ? QKeySequence::NextChild : QKeySequence::PreviousChild);
    touches << QKeySequence(sens > 0 ? Qt::CTRL | Qt::Key_Tab : Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)
            << QKeySequence(sens > 0 ? Qt::CTRL | Qt::Key_PageDown : Qt::CTRL | Qt::Key_PageUp);
    // The platform's standard bindings may already include the keys added above; each sequence is
    // kept once, in the order first met.
    QList<QKeySequence> uniques;
    for (const QKeySequence& t : touches)
      if (!uniques.contains(t)) uniques << t;
    auto* raccourci = new QShortcut(this);
    raccourci->setKeys(uniques);
    connect(raccourci, &QShortcut::activated, this, [this, sens] {
      const int n = Page->count();
      // Starts at 1 and stops before `n`, so the other tabs are tried once each and the current
      // one is never chosen again; hidden and disabled tabs are passed over. If no other tab
      // qualifies, nothing changes.
      for (int k = 1; k < n; ++k) {
        // A C++ remainder can be negative, hence the added `n`: going back from tab 0 among 8
        // gives -1 % 8 = -1, then (-1 + 8) % 8 = 7, the last tab.
        const int i = ((Page->currentIndex() + sens * k) % n + n) % n;
        if (Page->isTabVisible(i) && Page->isTabEnabled(i)) {
          Page->setCurrentIndex(i);
          return;
        }
      }
    });
  }
  connect(BoutonPrecedent, &QPushButton::clicked, this, &TFRapports::BoutonPrecedentClick);
  connect(BoutonSuivant, &QPushButton::clicked, this, &TFRapports::BoutonSuivantClick);
  connect(BoutonRetour, &QPushButton::clicked, this, &TFRapports::Retouraumenuprincipal1Click);
  connect(MenuRetourAuMenuPrincipal, &QAction::triggered, this, &TFRapports::Retouraumenuprincipal1Click);
  connect(MenuConfigurerImpression, &QAction::triggered, this, &TFRapports::ConfigurerImpression1Click);
  connect(BoutonExplicationClimatSocial, &QPushButton::clicked, this,
          &TFRapports::BoutonExplicationClimatSocialClick);
  connect(BoutonTresorerie, &QPushButton::clicked, this, &TFRapports::BoutonTresoClick);
  connect(BoutonPreview, &QPushButton::clicked, this, &TFRapports::BoutonPreviewClick);
  connect(BoutonImprimer, &QPushButton::clicked, this, &TFRapports::ButtonImpressionClick);
  connect(MenuImprimer, &QAction::triggered, this, &TFRapports::ButtonImpressionClick);

  // Comes last because it writes to widgets created all through the constructor. The window is
  // still hidden, so the firm's band and sections wait for FormShow.
  DefinirTextes();
}

// May run at any time after construction, as it does through `traduction`. Positions and widths
// that depend on a caption are worked out again here, so a new caption whose size matters needs
// its adjustment here too.
void TFRapports::DefinirTextes() {
  setWindowTitle(Qt8(Msg("Rapports_Titre")));
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    const QString onglet = Qt8(Msg(OngletsRapport()[k].cle));
    // The tab's present position is looked up, since FormShow may have moved it away from `k`.
    Page->setTabText(Page->indexOf(TabSheets[k]), onglet);
    // The page's scrolling area, which the keyboard reaches to scroll the page, is named by its tab.
    ScrollBoxes[k]->setAccessibleName(onglet);
  }
  Page->Ajuster();
  BoutonPreview->setText(Qt8(Msg("Rapports_Previsualisation")));
  // The caption is wider than the designed button in some languages: the button grows to the left,
  // where the bottom panel is free, and still ends just before the print button.
  const int largeurApercu = std::max(111, BoutonPreview->sizeHint().width());
  // A caption needing 150 pixels puts the left edge at 66 + 111 - 150 = 27, the right edge stays
  // at 177 and the print button at 182. One needing 200 would start at -23: it is held at 0, its
  // last pixel is 199, and the print button moves to 205.
  BoutonPreview->setGeometry(std::max(0, 66 + 111 - largeurApercu), 1, largeurApercu, 29);
  // Wider still (large text), it pushes the print button along: the two never touch.
  BoutonImprimer->move(std::max(182, BoutonPreview->geometry().right() + 6), BoutonImprimer->y());
  BoutonImprimer->setText(Qt8(Msg(CleBoutonImprimer(EditionCode))));
  BoutonRetour->setText(Qt8(Msg("Rapports_Retour")));
  // The previous and the next firm carry a letter: "&>>" took Alt and a key that needs Shift on
  // many keyboards, which Alt and the letter of no caption reached.
  BoutonPrecedent->setText(Qt8(Msg("Rapports_EntreprisePrecedente")));
  BoutonSuivant->setText(Qt8(Msg("Rapports_EntrepriseSuivante")));
  LabelDecembre->setText(Qt8(Msg("Rapports_Decembre")));
  LabelUnite->setText(Qt8(Msg("Rapports_Unites")));
  MenuFichier->setTitle(Qt8(Msg("Rapports_MenuFichier")));
  MenuRetourAuMenuPrincipal->setText(Qt8(Msg("Rapports_MenuRetourAuMenuPrincipal")));
  MenuImpression->setTitle(Qt8(Msg("Rapports_MenuImpression")));
  MenuImprimer->setText(Qt8(Msg("Rapports_MenuImprimer")));
  MenuConfigurerImpression->setText(Qt8(Msg("Rapports_MenuConfigurerImpression")));
  MenuImprimerCopiesEcran->setText(Qt8(Msg("Rapports_MenuImprimerCopiesEcran")));
  BoutonExplicationClimatSocial->setText(Qt8(Msg("Rapports_BoutonExplicationClimatSocial")));
  BoutonTresorerie->setText(Qt8(Msg("Rapports_BoutonTresorerie")));
  // adjustSize also shrinks the height to the text; setting it back to 23 keeps the label centred
  // on the same line as its neighbours in the band.
  LabelDecembre->adjustSize();
  LabelDecembre->setFixedHeight(23);
  // The year follows its date as a word follows a word: one blank of the label's font apart.
  const QFontMetrics mesure(LabelDecembre->font());
  LAnnee->move(LabelDecembre->x() + LabelDecembre->contentsMargins().left() +
                   mesure.horizontalAdvance(LabelDecembre->text()) +
                   mesure.horizontalAdvance(QLatin1Char(' ')),
               0);
  // The firm's label reads in the new language, and so do the sections drawn.
  if (isVisible()) MAJAffichageEntreprise();
}

// A spontaneous show comes from the window system, as when a minimised window is restored.
// Skipping it keeps the firm and tab the user was on.
void TFRapports::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFRapports::FormShow() {
  for (QWidget* w : {static_cast<QWidget*>(this), PanelChoixEntreprise, PEntreprise, PanelBas})
    TN_FICHIER::Colorer(w, CouleurInterface, COULEUR_NOIR);
  FenetreRapports::PreparerImprimante(Sortie());
  BoutonExplicationClimatSocial->setVisible(ExplicationClimatOfferte(EditionCode));
  const DispositionOnglets disposition = Disposition(EditionCode);
  // Places the tabs from left to right. When place `i` is treated, those before it are final, and
  // the tab wanted is at `i` or further right, so moving it disturbs none of them. For the order
  // {2, 0, 1}, one move of tab 2 to the front is enough.
  for (int i = 0; i < static_cast<int>(disposition.ordre.size()); ++i) {
    const int actuel = Page->indexOf(TabSheets[disposition.ordre[i]]);
    if (actuel != i) Page->tabBar()->moveTab(actuel, i);
  }
  // Chosen by widget and after the moves, so the result does not depend on where the tab ended up.
  // A change of tab may measure for the firm shown earlier; MAJAffichageEntreprise below measures
  // again once the first firm is chosen, before the paint.
  Page->setCurrentWidget(TabSheets[disposition.actif]);
  etat.Choisir(0);
  MAJAffichageEntreprise();
  MAJNumEntreprise();
}

void TFRapports::MAJNumEntreprise() {
  for (int k = 0; k < FenetreRapports::NB_BOUTONS; ++k) {
    const BoutonEntreprise b = etat.Bouton(k);
    QPushButton* bouton = BoutonsEntreprise[k];
    bouton->setVisible(b.visible);
    // The firm shown: its colour, and a mark that needs none (pressed, bold, underlined), which the
    // accessibility layer reads as checked.
    QFont police = font();
    police.setBold(b.gras);
    police.setUnderline(b.gras);
    bouton->setFont(police);
    CouleurTexteBouton(bouton, b.couleur);
    // A click on a checkable button flips its state, even on the firm already shown. ButtonEClick
    // ends up here, and setChecked below puts the mark back in line with `etat`.
    bouton->setCheckable(true);
    bouton->setChecked(b.gras);
    bouton->setAccessibleName(Qt8(Composer(Msg("Rapports_BoutonEntreprise"), {k + 1})));
  }
  BoutonSuivant->setVisible(etat.SuivantVisible());
  BoutonPrecedent->setVisible(etat.PrecedentVisible());
}

void TFRapports::MAJAffichageEntreprise() {
  LAnnee->setText(Qt8(FenetreRapports::TexteAnnee()));
  LAnnee->adjustSize();
  LAnnee->setFixedHeight(23);
  TN_FICHIER::Colorer(PEntreprise, etat.CouleurBandeau(), etat.CouleurTexteBandeau());
  const QString texte = QtLigne(etat.TexteEntreprise());
  // A name too long for the label is cut with an ellipsis at its end; the tooltip below keeps it
  // whole.
  LabelEntreprise->setText(
      LabelEntreprise->fontMetrics().elidedText(texte, Qt::ElideRight, LabelEntreprise->width()));
  LabelEntreprise->setToolTip(texte);
  Unite->setText(Qt8(etat.TexteUnite()));
  PageChange();
}

// Boxes on hidden tabs return at once, so a change of firm costs a single section's measure. Their
// turn comes when currentChanged calls this again for the tab then visible.
void TFRapports::PageChange() {
  for (TPaintBoxRapport* boite : PaintBoxes) boite->Repeindre();
}

// `etat` must already hold the new firm: both calls only display what it says.
void TFRapports::Naviguer() {
  MAJNumEntreprise();
  MAJAffichageEntreprise();
}

void TFRapports::BoutonPrecedentClick() {
  etat.Precedent();
  Naviguer();
}

void TFRapports::BoutonSuivantClick() {
  etat.Suivant();
  Naviguer();
}

void TFRapports::ButtonEClick(int k) {
  // The buttons count from 1 and `etat` from 0: button 3 chooses index 2.
  etat.Choisir(k - 1);
  Naviguer();
}

void TFRapports::BoutonExplicationClimatSocialClick() {
  AfficherRapportExplicationClimat(this, etat.Entreprise());
}

void TFRapports::BoutonTresoClick() {
  AfficherRapportTresorie(this, etat.Entreprise(), etat.rapport);
}

namespace {
namespace TN_FICHIER {

// The report is read line by line: each turn of the wheel moves the view by a few pixels only, down
// or up by the turn's direction, and the scroll bar's range keeps the view on the pages.
class DefilementFinApercu : public QObject {
 public:
  DefilementFinApercu(QScrollArea* boite, QObject* parent) : QObject(parent), boite(boite) {}

  static constexpr int PIXELS_PAR_CRAN = 5;

 protected:
  // Returning true consumes the wheel event, so the scroll area does not add its own, larger step.
  // A purely horizontal turn is consumed too and moves nothing.
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Wheel) return QObject::eventFilter(objet, evenement);
    const int sens = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
    if (sens != 0) {
      QScrollBar* barre = boite->verticalScrollBar();
      // Only the sign of the turn counts, not its size: from 40, a delta of -120 moves the bar to
      // 45 and +120 to 35. The bar clamps the value at both ends of its range.
      barre->setValue(barre->value() + (sens < 0 ? PIXELS_PAR_CRAN : -PIXELS_PAR_CRAN));
    }
    return true;
  }

 private:
  QScrollArea* boite;
};

}  // namespace TN_FICHIER
}  // namespace

void PreparerApercuRapport(TFPrintPreview& apercu, Document& document, Rapport& rapport, int entreprise,
                           SortieImpression& imprimante) {
  apercu.DefinirDocument(&document, &imprimante);
  // Wheel events over the pages reach the viewport first, so the filter goes there and not on the
  // scroll area. The preview is the filter's parent and deletes it.
  apercu.ScrollBox->viewport()->installEventFilter(
      new TN_FICHIER::DefilementFinApercu(apercu.ScrollBox, &apercu));
  apercu.setWindowTitle(Qt8(Msg("PrintPreviewRapport_Titre")));
  // Wider than the base preview, so that the report's tables show across without scrolling.
  apercu.resize(809, 533);
  // Called directly because a window not yet shown receives its resize event only when it appears.
  apercu.FormResize();
  // The report's own print: one job, its message, then back to the report window.
  QObject::disconnect(apercu.BoutonImprimer, &QPushButton::clicked, &apercu, nullptr);
  // The report and the output are captured by reference and used at the click: both must outlive
  // the preview. The firm's number is copied.
  QObject::connect(
      apercu.BoutonImprimer, &QPushButton::clicked, &apercu, [&apercu, &rapport, &imprimante, entreprise] {
        // When this returns false the preview stays open, with no message, and the user can print
        // again.
        if (!ImprimerRapport(rapport, entreprise, false, imprimante)) return;
        AnnoncerImpression(imprimante, "PrintPreviewRapport_Imprimer", "PrintPreviewRapport_Imprimer_Title");
        apercu.accept();
      });
}

void TFRapports::BoutonPreviewClick() {
  const int e = etat.Entreprise();
  // Declared before the preview, hence destroyed after it: the preview works on this document
  // through a pointer.
  const std::unique_ptr<Document> document = DocumentRapportEntreprise(etat.rapport, e, false);
  TFPrintPreview apercu(this);
  PreparerApercuRapport(apercu, *document, etat.rapport, e, Sortie());
  apercu.exec();
}

void TFRapports::ButtonImpressionClick() {
  TFRapportPrint dialogue(this, true);
  dialogue.DefinirEntrepriseCourante(etat.Entreprise());
  // 1 is QDialog::Accepted; any other result leaves without printing or exporting. The dialog
  // object is still alive after exec, so the choices are read from it below.
  if (dialogue.exec() != 1) return;
  if (dialogue.ExportDemande)
    Exporter(dialogue);
  else
    ImprimerRapportsChoisis(dialogue.ChoixImpression(), etat.rapport, etat.Entreprise(), Sortie());
}

void TFRapports::Exporter(const TFRapportPrint& dialogue) {
  OptionsExport options;
  options.separateur = dialogue.LireCaractereSeparation();
  const ChoixImpressionRapports choix = dialogue.ChoixImpression();
  options.choix = choix.entreprises;
  options.entrepriseCourante = etat.Entreprise();
  options.cochees = choix.cochees;
  options.fichierParEntreprise = dialogue.CBExporterDistinct->isChecked();
  options.variablesInternes = dialogue.CBExporterParametres->isChecked();

  const std::string chemin = ChoisirFichierExport();
  // An empty path means the user cancelled: nothing is written and no message is shown.
  if (chemin.empty()) return;

  const MessageFinExport fin = MessageExportTermine(ExporterResultats(chemin, options, &Monnaies()));
  Dialogues().Message(fin.texte, fin.titre, Icone::Aucune);
}

std::string TFRapports::ChoisirFichierExport() {
  if (TN_FICHIER::ChoixFichierExport()) return TN_FICHIER::ChoixFichierExport()(NomExportPropose());
  // Qt's own dialog, so that the program's working folder never changes.
  QFileDialog choixFichier(this);
  choixFichier.setAcceptMode(QFileDialog::AcceptSave);
  choixFichier.setOption(QFileDialog::DontUseNativeDialog);
  choixFichier.setNameFilter(QStringLiteral("csv (*.csv)"));
  // Added when the name typed has no extension: "bilan" is saved as "bilan.csv".
  choixFichier.setDefaultSuffix(QStringLiteral("csv"));
  choixFichier.setDirectory(Qt8(DossierDocumentsUtilisateur()));
  choixFichier.selectFile(Qt8(NomExportPropose()));
  TaillerDialogueFichier(choixFichier);
  if (choixFichier.exec() != QDialog::Accepted || choixFichier.selectedFiles().isEmpty()) return {};
  // toStdString gives UTF-8, the encoding the path keeps on its way to the export.
  return choixFichier.selectedFiles().first().toStdString();
}

void TFRapports::ConfigurerImpression1Click() {
  Printer().ParametrerImpression(this);
}

void TFRapports::ImprimercopieecranClick() {
  MenuImprimerCopiesEcran->setChecked(!MenuImprimerCopiesEcran->isChecked());
}

void TFRapports::Retouraumenuprincipal1Click() {
  // Closing a dialog run by exec ends its event loop, which lets AfficherRapports go on and
  // destroy the window.
  close();
}

TFRapports* TFRapports_Create(QWidget* proprietaire) {
  return new TFRapports(proprietaire);
}

void AfficherRapports(QWidget* parent) {
  // The window is destroyed on return and does not pile up under `parent` at each opening. A
  // QObject leaves its parent when deleted, so the parent will not delete it a second time.
  std::unique_ptr<TFRapports> fenetre(TFRapports_Create(parent));
  fenetre->exec();
}

}  // namespace tn
