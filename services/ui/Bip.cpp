/*
 * Sounds the application beep unless one shared slot, empty at first, holds a function to call
 * instead.
 */
#include "services/ui/Bip.h"

#include <QApplication>

namespace tn {

namespace {
namespace TN_FICHIER {

// Constructed on the first call, so even another file's static initialiser finds it ready.
std::function<void()>& SonBip() {
  static std::function<void()> son;
  return son;
}

}  // namespace TN_FICHIER
}  // namespace

void Bip() {
  if (TN_FICHIER::SonBip())
    TN_FICHIER::SonBip()();
  else
    QApplication::beep();
}

void DefinirBip(std::function<void()> son) {
  TN_FICHIER::SonBip() = std::move(son);
}

}  // namespace tn
