#include "platform/LecteurEcran.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tn {

namespace {
namespace TN_FICHIER {

// A widget's accessibility interface while no screen reader reads: it answers nothing, and no one
// asks it anything but Qt's own notices, which go nowhere.
class InterfaceEnAttente;

// The stand-ins alive. Never destroyed: Qt deletes the last interfaces after the program's statics.
std::unordered_set<InterfaceEnAttente*>& EnAttente() {
  static auto* enAttente = new std::unordered_set<InterfaceEnAttente*>;
  return *enAttente;
}

class InterfaceEnAttente final : public QAccessibleInterface {
 public:
  explicit InterfaceEnAttente(QObject* objet_) : objet(objet_) { EnAttente().insert(this); }
  ~InterfaceEnAttente() override { EnAttente().erase(this); }
  bool isValid() const override { return !objet.isNull(); }
  QObject* object() const override { return objet; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QObject> objet;
};

// Drops every stand-in from Qt's interfaces: the widget's own is made the next time it is asked.
void OterInterfacesEnAttente() {
  while (!EnAttente().empty())
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(*EnAttente().begin()));
}

// Qt tells the activation to its observers only: QAccessible::isActive() stays false on a platform
// without a bridge of its own (offscreen), where QAccessible::setActive still reaches them.
class Observateur final : public QAccessible::ActivationObserver {
 public:
  Observateur() : actif(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override {
    const bool avant = actif;
    actif = active;
    // The platform's bridge tells its observers before it answers the reader.
    if (active) OterInterfacesEnAttente();
    if (!active || avant) return;
    std::erase_if(suites, [](const auto& s) { return s.first.isNull(); });
    // A call may add another: the list is walked by a copy.
    const auto appels = suites;
    for (const auto& [garde, f] : appels)
      if (!garde.isNull()) f();
  }
  bool actif;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> suites;
};

// A widget whose focus proxy takes the keyboard for it (a scroll area's viewport, a tab widget and
// its bar): Qt's hasFocus() answers yes for both, and a reader would be told the keyboard is on two
// objects at once. The proxy alone says it has it. Qt gives such widgets its plain interface,
// which this one is but for that state.
class AccessibleParProcuration final : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QAccessible::State state() const override {
    QAccessible::State etat = QAccessibleWidget::state();
    if (etat.focused && QApplication::focusWidget() != widget()) etat.focused = false;
    return etat;
  }
};

// Asked with each class of the object from the most derived up: answering only at the classes Qt
// gives its plain interface to leaves every control its own (a line edit a combo box holds). A
// message box's row of buttons hands the keyboard to a button of its own once shown, whatever it
// had when its interface was made, and keeps the grouping role Qt gives it.
QAccessibleInterface* FabriqueParProcuration(const QString& classe, QObject* objet) {
  if (objet == nullptr || !objet->isWidgetType()) return nullptr;
  const bool rangee = classe == QLatin1String("QDialogButtonBox");
  if (!rangee && classe != QLatin1String("QWidget") && classe != QLatin1String("QTabWidget")) return nullptr;
  auto* widget = static_cast<QWidget*>(objet);
  if (!rangee && widget->focusProxy() == nullptr) return nullptr;
  return new AccessibleParProcuration(widget, rangee ? QAccessible::Grouping : QAccessible::Client);
}

Observateur& Instance() {
  static Observateur* instance = [] {
    // Before any window: an interface Qt has made is kept for the widget's life.
    QAccessible::installFactory(&FabriqueParProcuration);
    return new Observateur;
  }();
  return *instance;
}

// Asked before Qt's own makers of interfaces (the last installed is asked first).
QAccessibleInterface* FabriqueEnAttente(const QString&, QObject* objet) {
  if (objet == nullptr || !objet->isWidgetType() || LecteurEcranActif()) return nullptr;
  return new InterfaceEnAttente(objet);
}

}  // namespace TN_FICHIER
}  // namespace

bool LecteurEcranActif() {
  return QAccessible::isActive() || TN_FICHIER::Instance().actif;
}

void QuandLecteurEcranActif(QObject* garde, std::function<void()> f) {
  TN_FICHIER::Instance().suites.emplace_back(garde, std::move(f));
}

InterfacesEnAttenteDuLecteur::InterfacesEnAttenteDuLecteur() {
  (void)TN_FICHIER::Instance();
  QAccessible::installFactory(&TN_FICHIER::FabriqueEnAttente);
}

InterfacesEnAttenteDuLecteur::~InterfacesEnAttenteDuLecteur() {
  QAccessible::removeFactory(&TN_FICHIER::FabriqueEnAttente);
  TN_FICHIER::OterInterfacesEnAttente();
}

}  // namespace tn
