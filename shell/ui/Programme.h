#pragma once
// The body of the program's main function, with the application object already made: start-up,
// the main window, the message loop and the end of the run.

#include <functional>

namespace tn {

class TFMenuPrinc;

struct OptionsProgramme {
  // For the start-up test: run once the message loop has started with the main window shown
  // (the test looks at the window, then ends the loop).
  std::function<void(TFMenuPrinc&)> apresAffichage;
};

// Returns the process's exit status.
int ExecuterProgramme(const OptionsProgramme& options = {});

}  // namespace tn
