// Tarnelio: business-management simulation game for teaching economics and management.

#include <QApplication>

#include "shell/ui/Programme.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return tn::ExecuterProgramme();
}
