// Tarnelio: business-management simulation game for teaching economics and management.

#include <QApplication>

#include "platform/Bureau.h"
#include "platform/Imprimante.h"
#include "shell/ui/Programme.h"

int main(int argc, char** argv) {
  tn::PreparerBusSession();
  QApplication application(argc, argv);
  // Ties the windows to the installed desktop entry, and so to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("tarnelio"));
  return tn::TerminerProcessus(tn::ExecuterProgramme());
}
