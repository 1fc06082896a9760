#include "platform/LecteurEcran.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tn {

namespace {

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

Observateur& Instance() {
  static Observateur* instance = new Observateur;
  return *instance;
}

// Asked before Qt's own makers of interfaces (the last installed is asked first).
QAccessibleInterface* FabriqueEnAttente(const QString&, QObject* objet) {
  if (objet == nullptr || !objet->isWidgetType() || LecteurEcranActif()) return nullptr;
  return new InterfaceEnAttente(objet);
}

}  // namespace

bool LecteurEcranActif() {
  return QAccessible::isActive() || Instance().actif;
}

void QuandLecteurEcranActif(QObject* garde, std::function<void()> f) {
  Instance().suites.emplace_back(garde, std::move(f));
}

InterfacesEnAttenteDuLecteur::InterfacesEnAttenteDuLecteur() {
  (void)Instance();
  QAccessible::installFactory(&FabriqueEnAttente);
}

InterfacesEnAttenteDuLecteur::~InterfacesEnAttenteDuLecteur() {
  QAccessible::removeFactory(&FabriqueEnAttente);
  OterInterfacesEnAttente();
}

}  // namespace tn
