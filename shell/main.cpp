// Tarnelio: business-management simulation game for teaching economics and management.

#include <QApplication>
#include <QTextStream>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  application.setApplicationName(QString::fromStdString(tn::TitreEdition));
  // Until the main window exists the program only proves that it builds and starts.
  QTextStream(stdout) << QString::fromStdString(tn::TitreEdition)
                      << ": built; the main window is not available yet.\n";
  tn::DetruireGlobales();
  return 0;
}
