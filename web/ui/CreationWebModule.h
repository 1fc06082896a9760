#pragma once
// The making of the run's web client at start-up, when web games are offered (ModuleWeb).

class QWidget;

namespace tn {

// Makes `webModule` with the main window as its owner, the Qt HTTP client and the wait panel,
// and sets TourWeb to -1. Called once; the module lives until the process ends.
void CreerWebModule(QWidget* fenetrePrincipale);

}  // namespace tn
