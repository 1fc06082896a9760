#include "platform/LecteurEcran.h"

#include <QAccessible>
#include <QPointer>
#include <utility>
#include <vector>

namespace tn {

namespace {

// Qt tells the activation to its observers only: QAccessible::isActive() stays false on a platform
// without a bridge of its own (offscreen), where QAccessible::setActive still reaches them.
class Observateur final : public QAccessible::ActivationObserver {
 public:
  Observateur() : actif(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override {
    const bool avant = actif;
    actif = active;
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

}  // namespace

bool LecteurEcranActif() {
  return QAccessible::isActive() || Instance().actif;
}

void QuandLecteurEcranActif(QObject* garde, std::function<void()> f) {
  Instance().suites.emplace_back(garde, std::move(f));
}

}  // namespace tn
