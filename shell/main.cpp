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
  // The run is over once tn::ExecuterProgramme returns: the log is closed, the run's services are
  // freed, and the settings were written as they changed. A question to the print system may still
  // be under way in its detached thread (a print server that takes the connection and never
  // answers); its call can be neither stopped nor waited for, and it uses what the application
  // object frees. tn::TerminerProcessus then ends the process at once with std::_Exit, after
  // flushing the C streams: from that point no destructor runs (not `application`'s, nor any static
  // object's), nor any Qt post routine (the run's printer is not freed), nor any atexit handler.
  // With no question under way it returns, and the usual end follows. Whatever the end of the run
  // must do goes into tn::ExecuterProgramme, never after it.
  return tn::TerminerProcessus(tn::ExecuterProgramme());
}
