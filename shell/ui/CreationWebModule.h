#pragma once
// The making of the run's web client at start-up, when web games are offered (ModuleWeb).

class QWidget;

namespace tn {

// Makes the run's web client (ClientWeb()) with the main window as its owner, the Qt HTTP client, the wait
// panel and the web settings dialog as the log-in's source of credentials, and sets TourWeb to -1. Called
// once; the module lives until the process ends.
void CreerWebModule(QWidget* fenetrePrincipale);

}  // namespace tn
