#include "shell/ui/CreationWebModule.h"

#include "model/GameData.h"
#include "setup/ui/ParametrageWeb.h"
#include "web/WebModule.h"
#include "web/ui/AttenteWeb.h"

namespace tn {

void CreerWebModule() {
  // The program runs once a process; a process that runs it again (a test program) gives up the
  // module it made for the run before, whose windows went with that run.
  static WebModule* precedent = nullptr;
  static AttenteWeb panneaux;
  CollaborateursWeb collaborateurs;
  collaborateurs.panneaux = &panneaux;
  auto* module = new WebModule(nullptr, std::move(collaborateurs));
  module->demanderIdentifiants = [module](QWidget* parent) { return AfficherParametrageWeb(parent, module); };
  DefinirClientWeb(module);
  delete precedent;
  precedent = module;
  TourWeb = -1;
}

}  // namespace tn
