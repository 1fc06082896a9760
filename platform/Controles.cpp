/*
 * Creates widgets and adjusts them in windows laid out by fixed coordinates, where a larger font,
 * a longer caption or a pale colour would spoil the drawn layout. The helpers that grow a menu
 * bar, a label or a button measure with the widget's current font, so the font must be set before
 * they are called. Menus and actions are created with empty captions and an object name by which
 * they can be found again. A menu bar goes through RendreClavierAuChamp each time one is added to
 * it.
 */
#include "platform/Controles.h"

#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/CanvasQt.h"
#include "platform/ClavierBarreMenu.h"
#include "platform/ColonnesFichiersLangue.h"
#include "platform/IconesDialogues.h"
#include "platform/TexteGris.h"

namespace tn {

void TaillerDialogueFichier(QFileDialog& dialogue) {
  // The dialog is the proxy's QObject parent and deletes it with itself.
  TaillerDialogueFichier(dialogue, new ColonnesFichiersLangue(&dialogue));
}

void TaillerDialogueFichier(QFileDialog& dialogue, ColonnesFichiersLangue* colonnes) {
  // Must come before the proxy and the search for the list: both work on Qt's own widgets, which a
  // native dialog does not have.
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setProxyModel(colonnes);
  IconesFixes(dialogue);
  dialogue.setViewMode(QFileDialog::Detail);
  const QFontMetrics mesure(dialogue.font());
  // Room for a long name, the size, the type and a whole date with its time, within the screen.
  QSize taille(mesure.horizontalAdvance(QString(110, QLatin1Char('n'))), mesure.height() * 30);
  // Nine tenths of the area the desktop leaves free: 1920 x 1040 allows at most 1728 x 936.
  if (const QScreen* ecran = dialogue.screen())
    taille = taille.boundedTo(ecran->availableGeometry().size() * 9 / 10);
  // The size hint is applied last, so it wins over the screen's bound when it is the larger of the
  // two.
  dialogue.resize(taille.expandedTo(dialogue.sizeHint()));
  // "treeView" is the object name Qt gives the detail list inside its dialog; if it is not found,
  // the columns keep their widths.
  if (auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* entetes = vue->header();
    entetes->resizeSection(0, mesure.horizontalAdvance(QString(45, QLatin1Char('n'))));
    for (int colonne = 1; colonne < entetes->count(); ++colonne)
      entetes->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
  }
}

void PoliceDialogue(QWidget* fenetre) {
  fenetre->setFont(QFont(FamillePolice("MS Sans Serif"), 8));
}

double EchellePolice(const QWidget* fenetre) {
  constexpr double kPixelsDessin = 8.0 * 96.0 / 72.0;
  const QFont& police = fenetre->font();
  // pixelSize() is -1 for a font set in points, which are then converted: 12 points at 96 dots per
  // inch make 16 pixels, a scale of 1.5, while 6 points would give 0.75 and are raised to 1.
  const double pixels =
      police.pixelSize() > 0 ? police.pixelSize() : police.pointSizeF() * fenetre->logicalDpiY() / 72.0;
  return std::max(1.0, pixels / kPixelsDessin);
}

int LargeurPourLegende(const QPushButton* bouton) {
  QString texte = bouton->text();
  // Each "&&" is set aside before the single marks are removed, then put back as one "&", so that
  // "R&&D &1" is measured as "R&D 1", the way the button draws it.
  texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texte.remove(QLatin1Char('&'));
  texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  const int icone = bouton->icon().isNull() ? 0 : bouton->iconSize().width() + 4;
  const int texteEtIcone = bouton->fontMetrics().horizontalAdvance(texte) + icone;
  // Within 4 pixels of its edges the caption still reads whole; once past them, the button takes a
  // frame's padding on each side as well.
  if (texteEtIcone + 4 <= bouton->width()) return bouton->width();
  // A text of 78 pixels on a button of 80 fails the test above (82 > 80); with an average
  // character of 6 pixels the button becomes 78 + 12 + 4 = 94 wide.
  return texteEtIcone + 2 * bouton->fontMetrics().averageCharWidth() + 4;
}

namespace {
namespace TN_FICHIER {

class SelectionFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::FocusIn) {
      // After the event that gave the focus: a click places the cursor first, then all is selected.
      QPointer<QLineEdit> champ = qobject_cast<QLineEdit*>(objet);
      // The box may be deleted before the timer fires, hence the guarded pointer; with this filter
      // as context, the call is also dropped if the filter goes first.
      QTimer::singleShot(0, this, [champ] {
        if (champ) champ->selectAll();
      });
    }
    // The event is only observed: returning true would keep the box from handling its own focus.
    return false;
  }
};

}  // namespace TN_FICHIER
}  // namespace

void SelectionnerAuFocus(QLineEdit* champ) {
  // The filter is the box's child and lives as long as it does. Each call adds another one, so one
  // call per box is enough.
  champ->installEventFilter(new TN_FICHIER::SelectionFocus(champ));
}

// A bar 20 pixels high whose font needs 26 gives a shift of 6 for the controls, the bar and the
// window. A second call then finds no gap and changes nothing.
void BarreMenuALaPolice(QWidget* fenetre, QMenuBar* barre) {
  const int ecart = barre->sizeHint().height() - barre->height();
  if (ecart <= 0) return;
  // Direct children only, as deeper controls move with their parent; child windows have positions
  // of their own on the screen and stay put.
  for (QWidget* enfant : fenetre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (enfant != barre && !enfant->isWindow()) enfant->move(enfant->x(), enfant->y() + ecart);
  barre->resize(barre->width(), barre->height() + ecart);
  // Equal limits mean a fixed height, which resize() could not exceed, so the limits themselves
  // have to move.
  if (fenetre->minimumHeight() == fenetre->maximumHeight())
    fenetre->setFixedHeight(fenetre->height() + ecart);
  else
    fenetre->resize(fenetre->width(), fenetre->height() + ecart);
}

void HauteurDeLigne(QLabel* label) {
  // The line's height plus what the label's margins and frame take. A label without either, 13
  // pixels high at y = 40 with a line of 19, becomes 19 high at y = 37.
  const int besoin = label->fontMetrics().height() + label->height() - label->contentsRect().height();
  if (besoin <= label->height()) return;
  const int ecart = besoin - label->height();
  label->setGeometry(label->x(), label->y() - ecart / 2, label->width(), besoin);
}

void FondBlanc(QWidget* fenetre) {
  QPalette blanc = fenetre->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  fenetre->setPalette(blanc);
  // Without this, a child widget leaves its background unpainted and its parent's shows through.
  fenetre->setAutoFillBackground(true);
}

QFrame* Cadre(QWidget* parent, const char* nom, int gauche, int haut, int largeur, int hauteur) {
  QFrame* cadre = Placer<QFrame>(parent, nom, gauche, haut, largeur, hauteur);
  cadre->setFrameShape(QFrame::Box);
  cadre->setFrameShadow(QFrame::Sunken);
  return cadre;
}

void AlignerAvant(QLabel* label, const QWidget* champ, int ecart) {
  // The move below uses the width set here: a label 60 pixels wide before a field at x = 200, with
  // a gap of 6, goes to x = 134 and ends at 194.
  label->adjustSize();
  label->move(champ->x() - ecart - label->width(), label->y());
}

void CouleurTexte(QLabel* label, const char* couleur) {
  label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
}

void CouleurTexteBouton(QWidget* bouton, Couleur couleur) {
  QPalette palette = bouton->palette();
  const QColor face = palette.color(QPalette::Button);
  palette.setColor(QPalette::ButtonText,
                   CouleurQt(CouleurAssombrie(couleur, RVB(face.red(), face.green(), face.blue()),
                                              CONTRASTE_LEGENDE_BOUTON)));
  bouton->setPalette(palette);
}

// Gives the three colour groups the disabled background and one text colour chosen against it, so
// the field looks the same whether it is enabled or not.
void PaletteValeurFermee(QWidget* champ) {
  QPalette palette = champ->palette();
  const QColor fond = palette.color(QPalette::Disabled, QPalette::Base);
  const Couleur lisible = CouleurTexteGrise(RVB(fond.red(), fond.green(), fond.blue()));
  for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(groupe, QPalette::Base, fond);
    palette.setColor(groupe, QPalette::Text, CouleurQt(lisible));
  }
  champ->setPalette(palette);
}

namespace {
namespace TN_FICHIER {

// QMenuBar and QMenu share no base class with addMenu(), so a template serves both; the container
// owns the menu it returns.
template <typename Conteneur>
QMenu* MenuDans(Conteneur* conteneur, const char* nom) {
  QMenu* menu = conteneur->addMenu(QString());
  menu->setObjectName(QString::fromLatin1(nom));
  return menu;
}

template <typename Conteneur>
QAction* ActionDans(Conteneur* conteneur, const char* nom, const QKeySequence& raccourci) {
  QAction* action = conteneur->addAction(QString());
  action->setObjectName(QString::fromLatin1(nom));
  if (!raccourci.isEmpty()) action->setShortcut(raccourci);
  return action;
}

}  // namespace TN_FICHIER
}  // namespace

QMenu* MenuNomme(QMenuBar* barre, const char* nom) {
  RendreClavierAuChamp(barre);
  return TN_FICHIER::MenuDans(barre, nom);
}

QMenu* MenuNomme(QMenu* parent, const char* nom) {
  return TN_FICHIER::MenuDans(parent, nom);
}

QAction* ActionNommee(QMenu* menu, const char* nom, const QKeySequence& raccourci) {
  return TN_FICHIER::ActionDans(menu, nom, raccourci);
}

QAction* ActionNommee(QMenuBar* barre, const char* nom, const QKeySequence& raccourci) {
  RendreClavierAuChamp(barre);
  return TN_FICHIER::ActionDans(barre, nom, raccourci);
}

namespace {
namespace TN_FICHIER {

QIcon DessinerImprimante() {
  QPixmap image(18, 18);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Under antialiasing, a pen one pixel wide centred on half coordinates covers whole pixels,
  // which keeps the straight edges below sharp.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 1.5, 7, 6));  // the sheet going in
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(QRectF(1.5, 6.5, 15, 7), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 11.5, 9, 5));  // the sheet coming out
  p.setPen(QColor(40, 160, 40));
  p.drawPoint(QPointF(14, 8.5));
  return QIcon(image);
}

}  // namespace TN_FICHIER
}  // namespace

const QIcon& IconeImprimante() {
  // Drawn at the first call and not at program start, because a QPixmap needs the application
  // object to exist.
  static const QIcon icone = TN_FICHIER::DessinerImprimante();
  return icone;
}

}  // namespace tn
