/*
 * Sounds the alert through one shared, replaceable function, else Qt's beep.
 */
#include "services/ui/ChampEntier.h"

#include <QApplication>

namespace tn {

namespace {

// Built at first call, so usable even during static initialization.
std::function<void()>& SonBip() {
  static std::function<void()> son;
  return son;
}

}  // namespace

void Bip() {
  if (SonBip())
    SonBip()();
  else
    QApplication::beep();
}

void DefinirBip(std::function<void()> son) {
  SonBip() = std::move(son);
}

}  // namespace tn
