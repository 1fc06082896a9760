#pragma once
// The making of the run's web client at start-up, when web games are offered (ModuleWeb).

namespace tn {

// Makes the run's web client (ClientWeb()) with the Qt HTTP client, the wait panel and the web settings
// dialog as the log-in's source of credentials, and sets TourWeb to -1. It is made before any window:
// each request shows its panels over the window it is given. Called once; the module lives until the
// process ends.
void CreerWebModule();

}  // namespace tn
