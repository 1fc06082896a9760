#include "services/ui/AjustementEcran.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* kAjustee = "tn_ajustee_ecran";
constexpr const char* kPlacee = "tn_placee_ecran";
constexpr const char* kRangeeBas = "tn_rangee_bas";

QScrollArea* Defilement(QWidget* parent, QWidget* face) {
  auto* defilement = new QScrollArea(parent);
  defilement->setObjectName(QStringLiteral("DefilementEcran"));
  defilement->setFrameShape(QFrame::NoFrame);
  defilement->setFocusPolicy(Qt::NoFocus);
  defilement->setWidgetResizable(false);
  defilement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  defilement->setWidget(face);
  // The field reached by the keyboard comes into view; one in view already moves nothing, so that
  // the keyboard back from a question or a menu finds the face where the user left it.
  // A window being destroyed moves the focus while its scroll area is already half gone: the area
  // is found again by its type at every change, which a half-destroyed one no longer has.
  QPointer<QWidget> garde(defilement);
  QObject::connect(qApp, &QApplication::focusChanged, defilement, [garde](QWidget*, QWidget* nouveau) {
    if (nouveau == nullptr) return;
    auto* zone = qobject_cast<QScrollArea*>(garde.data());
    if (zone == nullptr || zone->widget() == nullptr || !zone->widget()->isAncestorOf(nouveau)) return;
    const QRect place(nouveau->mapTo(zone->viewport(), QPoint(0, 0)), nouveau->size());
    if (!zone->viewport()->rect().contains(place)) zone->ensureWidgetVisible(nouveau, 8, 8);
  });
  return defilement;
}

// The face of a window laid out by coordinates: every child but the menu bar and the row of
// commands at its foot moves, at its place, onto one widget that scrolls between them.
bool DefilerDialogue(QWidget* fenetre, QSize taille) {
  QMenuBar* barre = fenetre->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  const int haut = barre != nullptr && !barre->isHidden() ? barre->geometry().bottom() + 1 : 0;
  QWidget* rangee = nullptr;
  for (QWidget* enfant : fenetre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (enfant->property(kRangeeBas).toBool() && !enfant->isHidden() &&
        enfant->geometry().bottom() + 1 == fenetre->height())
      rangee = enfant;
  const int bas = rangee != nullptr ? rangee->height() : 0;
  // The walk of the keyboard as the window has it: moving the controls onto a face made apart
  // would otherwise change it where the row of commands stays behind.
  std::vector<QPointer<QWidget>> parcours;
  for (QWidget* w = fenetre->nextInFocusChain(); w != nullptr && w != fenetre; w = w->nextInFocusChain())
    parcours.emplace_back(w);
  auto* face = new QWidget;
  face->setObjectName(QStringLiteral("FaceDefilee"));
  face->setFixedSize(fenetre->width(), fenetre->height() - haut - bas);
  // The window's font and colours from the start: the controls that move keep them, without taking
  // others on the way.
  face->setFont(fenetre->font());
  face->setPalette(fenetre->palette());
  face->setAutoFillBackground(fenetre->autoFillBackground());
  for (QWidget* enfant : fenetre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (enfant == barre || enfant == rangee || enfant->isWindow()) continue;
    const QRect place = enfant->geometry();
    const bool cache = enfant->isHidden();  // hidden by the window, shown yet or not
    enfant->setParent(face);
    enfant->setGeometry(place.translated(0, -haut));
    enfant->setVisible(!cache);
  }
  QScrollArea* defilement = Defilement(fenetre, face);
  defilement->setPalette(fenetre->palette());
  defilement->viewport()->setPalette(fenetre->palette());
  defilement->setGeometry(0, haut, taille.width(), taille.height() - haut - bas);
  defilement->show();
  if (rangee != nullptr) {
    rangee->move(rangee->x(), taille.height() - rangee->height());
    QWidget* precedent = nullptr;
    for (const QPointer<QWidget>& w : parcours) {
      if (w == nullptr || w->focusPolicy() == Qt::NoFocus) continue;
      if (precedent != nullptr) QWidget::setTabOrder(precedent, w);
      precedent = w;
    }
  }
  if (barre != nullptr) barre->resize(taille.width(), barre->height());
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

QSize PlaceDansZone(const QRect& zone) {
  return {zone.width() - 2 * BORD_FENETRE, zone.height() - HAUTEUR_TITRE_FENETRE - BORD_FENETRE};
}

namespace {
namespace TN_FICHIER {

// The size part of AjusterALaZone, done once per window.
void AjusterTaille(QWidget* fenetre, const QRect& zone) {
  if (fenetre->property(kAjustee).toBool()) return;
  fenetre->setProperty(kAjustee, true);
  const QSize place = PlaceDansZone(zone);
  if (fenetre->height() > place.height())
    if (auto* compactable = dynamic_cast<FenetreCompactable*>(fenetre))
      compactable->Compacter(place.height());
  const QSize actuelle = fenetre->size();
  if (actuelle.width() <= place.width() && actuelle.height() <= place.height()) return;
  // Room for the scroll bar that crosses the other way, where the screen has it.
  const int barre = fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fenetre);
  QSize taille = actuelle;
  if (actuelle.height() > place.height()) taille.rwidth() += barre;
  if (actuelle.width() > place.width()) taille.rheight() += barre;
  taille = taille.boundedTo(place);
  bool defilee = false;
  if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) {
    // The menu bar and the status line stay; the face between them scrolls.
    QWidget* face = principale->takeCentralWidget();
    if (face != nullptr) {
      face->setFixedSize(face->size());
      principale->setCentralWidget(Defilement(principale, face));
      defilee = true;
    }
  } else if (fenetre->layout() == nullptr) {
    defilee = DefilerDialogue(fenetre, taille);
  } else {
    // A window laid out by a layout shrinks as far as its content allows.
    fenetre->setMinimumSize(fenetre->minimumSizeHint().boundedTo(taille));
    fenetre->setMaximumSize(fenetre->maximumSize().boundedTo(place));
    fenetre->resize(taille);
  }
  if (defilee) {
    fenetre->setMinimumSize(0, 0);
    fenetre->setMaximumSize(taille);
    fenetre->setFixedSize(taille);
  }
}

// The work area of the screen the window is on, or opens on; empty without a screen.
QRect ZoneDe(const QWidget* fenetre) {
  const QScreen* ecran = fenetre->screen() != nullptr ? fenetre->screen() : QGuiApplication::primaryScreen();
  return ecran != nullptr ? ecran->availableGeometry() : QRect();
}

}  // namespace TN_FICHIER
}  // namespace

void DefilerPage(QWidget* page) {
  if (page == nullptr ||
      page->findChild<QScrollArea*>(QStringLiteral("DefilementPage"), Qt::FindDirectChildrenOnly) != nullptr)
    return;
  std::vector<QPointer<QWidget>> parcours;
  QWidget* fenetre = page->window();
  for (QWidget* w = fenetre->nextInFocusChain(); w != nullptr && w != fenetre; w = w->nextInFocusChain())
    parcours.emplace_back(w);
  auto* face = new QWidget;
  face->setObjectName(QStringLiteral("FacePage"));
  face->setFont(page->font());
  face->setPalette(page->palette());
  // At least what the children take, those hidden for now included, with the margin the design
  // keeps over them kept under them; as wide as the page leaves, so that no scroll bar crosses it
  // where its controls fit.
  QRect occupe;
  for (const QWidget* enfant : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!enfant->isWindow()) occupe = occupe.united(enfant->geometry());
  face->setMinimumSize(occupe.right() + 1, occupe.bottom() + 1 + std::max(0, occupe.top()));
  for (QWidget* enfant : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (enfant->isWindow()) continue;
    const QRect place = enfant->geometry();
    const bool cache = enfant->isHidden();
    enfant->setParent(face);
    enfant->setGeometry(place);
    enfant->setVisible(!cache);
  }
  QScrollArea* defilement = TN_FICHIER::Defilement(page, face);
  defilement->setObjectName(QStringLiteral("DefilementPage"));
  defilement->setWidgetResizable(true);
  // The page's ground shows through, as it did under its controls.
  defilement->viewport()->setAutoFillBackground(false);
  face->setAutoFillBackground(false);
  auto* disposition = new QVBoxLayout(page);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(defilement);
  QWidget* precedent = nullptr;
  for (const QPointer<QWidget>& w : parcours) {
    if (w == nullptr || w->focusPolicy() == Qt::NoFocus) continue;
    if (precedent != nullptr) QWidget::setTabOrder(precedent, w);
    precedent = w;
  }
}

void GarderEnBas(QWidget* rangee) {
  if (rangee != nullptr) rangee->setProperty(TN_FICHIER::kRangeeBas, true);
}

void AjusterAvantAffichage(QWidget* fenetre) {
  if (fenetre == nullptr || !fenetre->isWindow() || fenetre->isVisible()) return;
  const QRect zone = TN_FICHIER::ZoneDe(fenetre);
  if (!zone.isEmpty()) TN_FICHIER::AjusterTaille(fenetre, zone);
}

void AjusterALaZone(QWidget* fenetre, const QRect& zone) {
  if (fenetre == nullptr || !fenetre->isWindow() || zone.isEmpty()) return;
  TN_FICHIER::AjusterTaille(fenetre, zone);
  // Within the work area, title bar and frame included. Until the window manager has framed a
  // window its frame is not known, and Qt puts the client area of a window already created at the
  // point move() gets, not its frame: the usual frame is counted around it, or the title bar of a
  // window placed at the top of the zone lay above the screen.
  const bool cadreConnu = fenetre->frameGeometry().size() != fenetre->size();
  const bool clientPlace = !cadreConnu && fenetre->testAttribute(Qt::WA_WState_Created);
  const QPoint bord = clientPlace ? QPoint(BORD_FENETRE, HAUTEUR_TITRE_FENETRE) : QPoint();
  const QSize cadre = cadreConnu ? fenetre->frameGeometry().size()
                                 : QSize(fenetre->width() + 2 * BORD_FENETRE,
                                         fenetre->height() + HAUTEUR_TITRE_FENETRE + BORD_FENETRE);
  QPoint coin = fenetre->pos() - bord;
  coin.setX(
      std::clamp(coin.x(), zone.left(), std::max(zone.left(), zone.left() + zone.width() - cadre.width())));
  coin.setY(
      std::clamp(coin.y(), zone.top(), std::max(zone.top(), zone.top() + zone.height() - cadre.height())));
  // A window that nobody placed is placed by the window manager, inside the work area.
  if (clientPlace && !fenetre->testAttribute(Qt::WA_Moved)) return;
  if (coin + bord != fenetre->pos()) fenetre->move(coin + bord);
}

namespace {
namespace TN_FICHIER {

class AjustementEcran : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
      auto* w = static_cast<QWidget*>(objet);
      const Qt::WindowType genre = w->windowType();
      if (w->isWindow() && (genre == Qt::Window || genre == Qt::Dialog) && !w->property(kPlacee).toBool()) {
        const QRect zone = ZoneDe(w);
        if (!zone.isEmpty()) {
          w->setProperty(kPlacee, true);
          AjusterALaZone(w, zone);
        }
      }
    }
    return QObject::eventFilter(objet, evenement);
  }
};

}  // namespace TN_FICHIER
}  // namespace

void CentrerSurEcran(QWidget* fenetre) {
  const QScreen* ecran = fenetre->screen();
  if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return;
  QRect cadre = fenetre->frameGeometry();
  cadre.moveCenter(ecran->availableGeometry().center());
  fenetre->move(cadre.topLeft());
}

namespace {
namespace TN_FICHIER {

QPointer<AjustementEcran> filtreInstalle;

}  // namespace TN_FICHIER
}  // namespace

void InstallerAjustementEcran() {
  if (TN_FICHIER::filtreInstalle || qApp == nullptr) return;
  TN_FICHIER::filtreInstalle = new TN_FICHIER::AjustementEcran(qApp);
  qApp->installEventFilter(TN_FICHIER::filtreInstalle);
}

void RetirerAjustementEcran() {
  delete TN_FICHIER::filtreInstalle.data();
}

}  // namespace tn
