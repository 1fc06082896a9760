/*
 * Shows a parameter's curve in a modal window and lets the user drag, apply and print it. The
 * window holds no curve state of its own: mouse and button events go to the EditionCourbe object,
 * and its flags and texts are then copied back to the widgets. The chart is painted by the same
 * object, in a child area under the menu bar. OuvrirCourbe runs the whole sequence: configure,
 * show, then finish.
 */
#include "setup/ui/CourbeParametre.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "setup/DocumentCourbeParametre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The client area of the design, under the menu bar, and the least outer size.
constexpr int LARGEUR_CLIENT = 756;
constexpr int HAUTEUR_CLIENT = 489;
constexpr int LARGEUR_MIN = 500;
constexpr int HAUTEUR_MIN = 250;

Qt::CursorShape Forme(Curseur curseur) {
  switch (curseur) {
    case Curseur::Main:
      return Qt::PointingHandCursor;
    case Curseur::Interdit:
      return Qt::ForbiddenCursor;
    case Curseur::Defaut:
      // Leaves the switch for the arrow below, which also serves a value outside the enumeration.
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace TN_FICHIER
}  // namespace

// The client area under the menu bar: its coordinates are the chart's logical coordinates. It is
// opaque and paints the whole chart at once, so a dragged point never shows half drawn.
class ZoneCourbe : public QWidget {
 public:
  ZoneCourbe(TFCourbeParametre* fenetre_) : QWidget(fenetre_), fenetre(fenetre_) {
    setObjectName(QStringLiteral("ZoneCourbe"));
    // Qt no longer clears the background, so FormPaint has to cover the whole area at each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change on mere hovering.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override { fenetre->FormPaint(); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      fenetre->FormMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    fenetre->FormMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      fenetre->FormMouseUp(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  TFCourbeParametre* fenetre;
};

TFCourbeParametre::TFCourbeParametre(QWidget* proprietaire, EditionCourbe::CalculAnnee calculerAnnee)
    : QDialog(proprietaire), edition(std::move(calculerAnnee)) {
  setObjectName(QStringLiteral("FCourbeParametre"));
  PoliceDialogue(this);
  FondBlanc(this);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MenuFichier = MenuNomme(MainMenu1, "MenuFichier");
  MenuRetourauxParamtrages =
      ActionNommee(MenuFichier, "MenuRetourauxParamtrages", QKeySequence(Qt::CTRL | Qt::Key_R));

  Zone = new ZoneCourbe(this);
  LTitre = Placer<QLabel>(Zone, "LTitre", 44, 20, TN_FICHIER::LARGEUR_CLIENT - 88, 18);
  QFont titre(FamillePolice("Arial"), 8, QFont::Bold);
  titre.setPointSizeF(13 * 72.0 / 96);  // 13 pixels at the desktop's ordinary 96 dpi, growing with its text
  LTitre->setFont(titre);
  LTitre->setAlignment(Qt::AlignCenter);
  // Lets clicks and moves over the title reach the chart area beneath it.
  LTitre->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The buttons' positions are placeholders, set by FormResize; their sizes given here are kept.
  BOK = Placer<QPushButton>(Zone, "BOK", 0, 0, 75, 25);
  BoutonImprimer = Placer<QPushButton>(Zone, "BoutonImprimer", 0, 0, 75, 25);
  BAnnuler = Placer<QPushButton>(Zone, "BAnnuler", 0, 0, 75, 25);
  BoutonAppliquer = Placer<QPushButton>(Zone, "BoutonAppliquer", 0, 0, 87, 24);
  BoutonModifier = Placer<QPushButton>(Zone, "BoutonModifier", 0, 0, 97, 24);
  BoutonModifier->hide();
  BOK->setDefault(true);

  connect(BOK, &QPushButton::clicked, this, &TFCourbeParametre::BOKClick);
  connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BoutonAppliquer, &QPushButton::clicked, this, &TFCourbeParametre::BoutonAppliquerClick);
  connect(BoutonModifier, &QPushButton::clicked, this, &TFCourbeParametre::BoutonModifierClick);
  connect(BoutonImprimer, &QPushButton::clicked, this, &TFCourbeParametre::BoutonImprimerClick);
  connect(MenuRetourauxParamtrages, &QAction::triggered, this,
          &TFCourbeParametre::MenuRetourauxParamtragesClick);

  // The menu bar's height is known once it holds its title.
  DefinirTextes();
  const int menu = MainMenu1->sizeHint().height();
  // The minimum is an outer size: the part outside the client area is taken off, and the menu bar,
  // which lies inside this widget, is added.
  setMinimumSize(TN_FICHIER::LARGEUR_MIN - HORS_CLIENT_LARGEUR,
                 TN_FICHIER::HAUTEUR_MIN - HORS_CLIENT_HAUTEUR + menu);
  resize(TN_FICHIER::LARGEUR_CLIENT, TN_FICHIER::HAUTEUR_CLIENT + menu);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
  // done by hand.
  FormResize();
}

TFCourbeParametre::~TFCourbeParametre() = default;

void TFCourbeParametre::SetTitre(const std::string& t) {
  edition.SetTitre(t);
  LTitre->setText(Qt8(t));
}

void TFCourbeParametre::SetLegende(const std::string& t) {
  edition.SetLegende(t);
  setWindowTitle(Qt8(t));
}

void TFCourbeParametre::DefinirTextes() {
  BoutonImprimer->setText(Qt8(Msg("CourbeParametre_BoutonImprimer")));
  BoutonModifier->setText(Qt8(Msg("CourbeParametre_BoutonModifier")));
  BOK->setText(Qt8(Msg("CourbeParametre_BOK")));
  BAnnuler->setText(Qt8(Msg("CourbeParametre_BAnnuler")));
  BoutonAppliquer->setText(Qt8(Msg("CourbeParametre_BoutonAppliquer")));
  MenuFichier->setTitle(Qt8(Msg("CourbeParametre_MenuFichier")));
  MenuRetourauxParamtrages->setText(Qt8(Msg("CourbeParametre_Retour")));
  // The caption and the title are the creator's, already translated.
  setWindowTitle(Qt8(edition.legende));
  LTitre->setText(Qt8(edition.TitreAffiche()));
}

void TFCourbeParametre::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // A spontaneous event comes from the window system, for instance on restoring a minimised
  // window; it must not start the editing session again.
  if (!evenement->spontaneous()) FormShow();
}

void TFCourbeParametre::FormShow() {
  // Comes before Rafraichir, which reads the button flags from the edition.
  edition.Afficher();
  DefinirTextes();
  Rafraichir();
}

void TFCourbeParametre::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  FormResize();
}

// The chart is drawn and the buttons are placed by the outer size of a window without its menu
// bar, hence the margin added to the area's own size.
int TFCourbeParametre::LargeurFenetre() const {
  return Zone->width() + HORS_CLIENT_LARGEUR;
}

int TFCourbeParametre::HauteurFenetre() const {
  return Zone->height() + HORS_CLIENT_HAUTEUR;
}

// Offsets count back from the right and bottom edges. At the minimum width of 500, BoutonModifier
// starts at 100, just clear of BoutonImprimer, which spans 20 to 95; a wider button or a smaller
// minimum would make them overlap.
void TFCourbeParametre::FormResize() {
  const int menu = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, width(), menu);
  Zone->setGeometry(0, menu, width(), height() - menu);
  const int W = LargeurFenetre();
  const int H = HauteurFenetre();
  LTitre->setGeometry(44, 20, Zone->width() - 88, std::max(18, LTitre->sizeHint().height()));
  BOK->move(W - 284, H - 86);
  BAnnuler->move(W - 200, H - 84);
  BoutonAppliquer->move(W - 120, H - 84);
  BoutonImprimer->move(20, H - 84);
  BoutonModifier->move(W - 400, H - 84);
  Zone->update();
}

void TFCourbeParametre::FormPaint() {
  // Drawn at the screen's pixel density, sharp at 200 % as the printed curve is.
  const qreal densite = std::max<qreal>(1.0, Zone->devicePixelRatioF());
  // The image is sized in device pixels: at density 2, an area of 756 by 489 gives 1512 by 978.
  // The ratio set next keeps the drawing in logical coordinates.
  QImage tampon(Zone->size() * densite, QImage::Format_RGB32);
  tampon.setDevicePixelRatio(densite);
  tampon.fill(Qt::white);
  {
    // The block ends this painter before the image is copied to the screen.
    QPainter peintre(&tampon);
    peintre.setRenderHint(QPainter::Antialiasing);
    CanvasQt canvas(peintre);
    edition.DessinerCourbe(canvas, 1, 1, LargeurFenetre(), HauteurFenetre());
  }
  QPainter ecran(Zone);
  ecran.drawImage(0, 0, tampon);
}

// To be called after anything that may change the edition's flags. It does not repaint the chart.
void TFCourbeParametre::Rafraichir() {
  LTitre->setText(Qt8(edition.TitreAffiche()));
  BoutonAppliquer->setEnabled(edition.appliquerActif);
  BoutonModifier->setVisible(edition.modifierVisible);
  BoutonModifier->setEnabled(edition.modifierActif);
}

void TFCourbeParametre::DefinirCurseur(Curseur curseur) {
  Zone->setCursor(TN_FICHIER::Forme(curseur));
}

void TFCourbeParametre::FormMouseDown(int x, int y) {
  // An empty result leaves the cursor as it is.
  if (const auto curseur = edition.SourisEnfoncee(x, y)) DefinirCurseur(*curseur);
}

void TFCourbeParametre::FormMouseMove(int x, int y) {
  bool redessiner = false;
  if (const auto curseur = edition.SourisDeplacee(x, y, redessiner)) DefinirCurseur(*curseur);
  if (redessiner) {
    BoutonAppliquer->setEnabled(edition.appliquerActif);
    // Repaints at once instead of queuing an update, so the curve keeps up with the drag.
    Zone->repaint();
  }
}

void TFCourbeParametre::FormMouseUp(int x, int y) {
  DefinirCurseur(edition.SourisRelachee(x, y));
}

void TFCourbeParametre::BOKClick() {
  edition.OK();
  accept();
}

void TFCourbeParametre::BoutonAppliquerClick() {
  edition.Appliquer();
  Rafraichir();
}

void TFCourbeParametre::BoutonModifierClick() {
  edition.Deverrouiller(Dialogues());
  // The buttons are read again whatever the animator answered, so the result of the call is not
  // needed.
  Rafraichir();
}

void TFCourbeParametre::BoutonImprimerClick() {
  // Takes the same dimensions as FormPaint, so the print is laid out from the window's current
  // size.
  ImprimerCourbe(edition, LargeurFenetre(), HauteurFenetre(), Printer(), Dialogues());
}

void TFCourbeParametre::MenuRetourauxParamtragesClick() {
  reject();
}

void OuvrirCourbe(QWidget* parent, BoutonCourbe bouton, const ContexteBoutonCourbe& contexte) {
  {
    TFCourbeParametre fenetre(parent);
    // Configuring comes before exec, because showing the window calls Afficher and then fills the
    // caption and title from the edition. Setting them on the edition alone is therefore enough.
    ConfigurerCourbe(bouton, fenetre.Edition(), contexte);
    fenetre.Edition().recalculAccepte = contexte.recalculAccepte;
    fenetre.exec();
  }
  // Runs once the window is destroyed, and after a cancel as well as an OK, since the result of
  // exec is not read.
  TerminerCourbe(bouton);
}

void OuvrirCourbe(QWidget* parent, BoutonCourbe bouton, const std::string& texteMultiplicateurDemande) {
  // Uses the application's currency manager; the context's other fields keep their defaults.
  OuvrirCourbe(parent, bouton, ContexteBoutonCourbe{texteMultiplicateurDemande, &Monnaies()});
}

}  // namespace tn
