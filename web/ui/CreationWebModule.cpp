/*
 * Builds the web client around a wait panel that outlives the call, then installs a credentials
 * prompt that reads the global client when it is called.
 */
#include "web/ui/CreationWebModule.h"

#include "model/GameData.h"
#include "setup/ui/ParametrageWeb.h"
#include "web/WebModule.h"
#include "web/ui/AttenteWeb.h"

namespace tn {

void CreerWebModule(QWidget* fenetrePrincipale) {
  static AttenteWeb panneaux;
  CollaborateursWeb collaborateurs;
  collaborateurs.panneaux = &panneaux;
  webModule = new WebModule(fenetrePrincipale, std::move(collaborateurs));
  webModule->demanderIdentifiants = [](QWidget* parent) { return AfficherParametrageWeb(parent, webModule); };
  TourWeb = -1;
}

}  // namespace tn
