#include "shell/ui/CreationWebModule.h"

#include "model/GameData.h"
#include "setup/ui/ParametrageWeb.h"
#include "web/WebModule.h"
#include "web/ui/AttenteWeb.h"

namespace tn {

void CreerWebModule() {
  static AttenteWeb panneaux;
  CollaborateursWeb collaborateurs;
  collaborateurs.panneaux = &panneaux;
  auto* module = new WebModule(nullptr, std::move(collaborateurs));
  module->demanderIdentifiants = [module](QWidget* parent) { return AfficherParametrageWeb(parent, module); };
  DefinirClientWeb(module);
  TourWeb = -1;
}

}  // namespace tn
