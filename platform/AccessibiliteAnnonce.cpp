#include "platform/AccessibiliteAnnonce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include "platform/AccessibiliteDessin.h"
#include "platform/LecteurEcran.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Set on a line given its news by AnnoncerNouvelle: the accessibility layer reads it with its
// notification.
const char* const kLigneNouvelles = "tnLigneNouvelles";
// Set on a window made ready by PreparerAnnonces; its words of the moment are kept in kAnnonce.
const char* const kFenetreAnnonces = "tnFenetreAnnonces";
const char* const kAnnonce = "tnAnnonce";

// What the notification of `porteur` (a news line, or a window) says now.
QString TexteNouvelle(const QWidget* porteur) {
  if (porteur == nullptr) return {};
  if (const auto* ligne = qobject_cast<const QLabel*>(porteur);
      ligne != nullptr && porteur->property(kLigneNouvelles).toBool())
    return ligne->text();
  return porteur->property(kAnnonce).toString();
}

// The news of a line or of a window: a notification, shown while it has words to say. It holds no
// object of its own; its holder's interface makes, registers and removes it.
class AccessibleNouvelle final : public QAccessibleInterface {
 public:
  explicit AccessibleNouvelle(QWidget* porteur) : porteur(porteur) {}

  bool isValid() const override { return porteur != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return porteur != nullptr ? porteur->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return porteur != nullptr ? QAccessible::queryAccessibleInterface(porteur.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? TexteNouvelle(porteur) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return porteur != nullptr ? QRect(porteur->mapToGlobal(QPoint(0, 0)), porteur->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.readOnly = true;
    if (porteur == nullptr || !porteur->isVisible() || TexteNouvelle(porteur).isEmpty()) {
      etat.invisible = true;
      etat.offscreen = true;
    }
    return etat;
  }

 private:
  QPointer<QWidget> porteur;
};

// An interface that holds a notification as its last child, made at the first asking.
class PorteNouvelle {
 public:
  virtual ~PorteNouvelle() {
    // Already removed when the whole registry goes at the end of the run.
    if (nouvelle != nullptr && QAccessible::accessibleInterface(id) == nouvelle)
      QAccessible::deleteAccessibleInterface(id);
  }
  QAccessibleInterface* Nouvelle(QWidget* porteur) const {
    if (nouvelle == nullptr) {
      nouvelle = new AccessibleNouvelle(porteur);
      id = QAccessible::registerAccessibleInterface(nouvelle);
    }
    return nouvelle;
  }
  bool EstNouvelle(const QAccessibleInterface* enfant) const {
    return enfant != nullptr && enfant == nouvelle;
  }

 private:
  mutable QAccessibleInterface* nouvelle = nullptr;
  mutable QAccessible::Id id = 0;
};

// The line: the text it shows, holding its news as its one child.
class AccessibleLigneNouvelles final : public QAccessibleWidget, public PorteNouvelle {
 public:
  explicit AccessibleLigneNouvelles(QLabel* ligne) : QAccessibleWidget(ligne, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const QString texte = QAccessibleWidget::text(t);
    return t == QAccessible::Name && texte.isEmpty() ? static_cast<QLabel*>(widget())->text() : texte;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? Nouvelle() : nullptr; }
  int indexOfChild(const QAccessibleInterface* enfant) const override { return EstNouvelle(enfant) ? 0 : -1; }
  QAccessibleInterface* childAt(int x, int y) const override {
    return rect().contains(x, y) ? Nouvelle() : nullptr;
  }

  QAccessibleInterface* Nouvelle() const { return PorteNouvelle::Nouvelle(widget()); }
};

// The window: as Qt reads a dialog or a window, its notification after its controls.
class AccessibleFenetreAnnonces final : public QAccessibleWidget, public PorteNouvelle {
 public:
  explicit AccessibleFenetreAnnonces(QWidget* fenetre)
      : QAccessibleWidget(fenetre, qobject_cast<QDialog*>(fenetre) != nullptr ? QAccessible::Dialog
                                                                              : QAccessible::Window) {}

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    const int controles = QAccessibleWidget::childCount();
    return index == controles ? Nouvelle() : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    return EstNouvelle(enfant) ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(enfant);
  }

  QAccessibleInterface* Nouvelle() const { return PorteNouvelle::Nouvelle(widget()); }
};

QAccessibleInterface* FabriqueNouvelles(const QString&, QObject* objet) {
  if (objet == nullptr || !objet->isWidgetType()) return nullptr;
  auto* ligne = qobject_cast<QLabel*>(objet);
  if (ligne != nullptr && ligne->property(kLigneNouvelles).toBool())
    return new AccessibleLigneNouvelles(ligne);
  if (objet->property(kFenetreAnnonces).toBool())
    return new AccessibleFenetreAnnonces(static_cast<QWidget*>(objet));
  return nullptr;
}

// Marks `porteur` as holding a notification: an interface Qt made for it before (at its first
// showing) gives way to the one that holds it.
void Marquer(QWidget& porteur, const char* marque) {
  static const bool installee = [] {
    QAccessible::installFactory(&FabriqueNouvelles);
    return true;
  }();
  (void)installee;
  if (porteur.property(marque).toBool()) return;
  porteur.setProperty(marque, true);
  QAccessibleInterface* avant = QAccessible::queryAccessibleInterface(&porteur);
  if (avant != nullptr && dynamic_cast<PorteNouvelle*>(avant) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(avant));
}

// Hands the notification of its holder to the reader once the program is idle and the holder's
// window is the active one: the refresh a command ends with is over, the keyboard is back.
class EnvoiDiffere final : public QObject {
 public:
  explicit EnvoiDiffere(QWidget* porteur) : QObject(porteur), porteur(porteur) {}

  static EnvoiDiffere& De(QWidget& porteur) {
    // Told apart by its C++ type: it has no meta-object of its own for Qt's casts.
    for (QObject* enfant : porteur.children())
      if (auto* envoi = dynamic_cast<EnvoiDiffere*>(enfant)) return *envoi;
    return *new EnvoiDiffere(&porteur);
  }

  void Demander() {
    if (enAttente) return;
    enAttente = true;
    Poster();
  }

 protected:
  bool event(QEvent* evenement) override {
    if (evenement->type() != Type()) return QObject::event(evenement);
    Tenter();
    return true;
  }

 private:
  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  // After every notice already waiting, a repaint's included (a repaint waits at low priority).
  void Poster() { QCoreApplication::postEvent(this, new QEvent(Type()), Qt::LowEventPriority - 1); }

  void Tenter() {
    // Told already by an earlier notice of the same wait.
    if (!enAttente) return;
    QWidget* fenetre = porteur->window();
    if (!fenetre->isVisible() || TexteNouvelle(porteur).isEmpty() || !LecteurEcranActif()) {
      Finir();
      return;
    }
    if (QApplication::activeWindow() != fenetre) {
      // The keyboard is still on its way back (a dialog just closed), or in another window.
      if (!retour) retour = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { Poster(); });
      return;
    }
    Finir();
    auto* lue = dynamic_cast<PorteNouvelle*>(QAccessible::queryAccessibleInterface(porteur));
    if (lue == nullptr) return;
    // Told shown, as a notification the desktop shows is: the bridge passes that on to the reader,
    // which says it whatever has the keyboard.
    QAccessibleEvent evenement(lue->Nouvelle(porteur), QAccessible::ObjectShow);
    EnvoyerAuLecteur(evenement);
  }
  void Finir() {
    enAttente = false;
    if (retour) disconnect(retour);
    retour = {};
  }

  QWidget* porteur;
  bool enAttente = false;
  QMetaObject::Connection retour;
};

}  // namespace TN_FICHIER
}  // namespace

void AnnoncerNouvelle(QLabel& ligne, const QString& nouvelle) {
  TN_FICHIER::Marquer(ligne, TN_FICHIER::kLigneNouvelles);
  if (ligne.text() == nouvelle) return;
  ligne.setText(nouvelle);
  if (!ligne.isVisible() || !LecteurEcranActif()) return;
  if (!nouvelle.isEmpty()) {
    TN_FICHIER::EnvoiDiffere::De(ligne).Demander();
    return;
  }
  // A news gone is no news: told at once, a news still waiting is dropped with it.
  auto* lue =
      dynamic_cast<TN_FICHIER::AccessibleLigneNouvelles*>(QAccessible::queryAccessibleInterface(&ligne));
  if (lue == nullptr) return;
  QAccessibleEvent evenement(lue->Nouvelle(), QAccessible::ObjectHide);
  EnvoyerAuLecteur(evenement);
}

void PreparerAnnonces(QWidget& fenetre) {
  TN_FICHIER::Marquer(fenetre, TN_FICHIER::kFenetreAnnonces);
}

void AnnoncerDansFenetre(QWidget& fenetre, const QString& annonce) {
  PreparerAnnonces(fenetre);
  fenetre.setProperty(TN_FICHIER::kAnnonce, annonce);
  if (annonce.isEmpty() || !fenetre.isVisible() || !LecteurEcranActif()) return;
  TN_FICHIER::EnvoiDiffere::De(fenetre).Demander();
}

}  // namespace tn
