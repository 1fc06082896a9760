#include "web/ui/CreationWebModule.h"

#include "model/GameData.h"
#include "web/WebModule.h"
#include "web/ui/AttenteWeb.h"

namespace tn {

void CreerWebModule(QWidget* fenetrePrincipale) {
  static AttenteWeb panneaux;
  CollaborateursWeb collaborateurs;
  collaborateurs.panneaux = &panneaux;
  webModule = new WebModule(fenetrePrincipale, std::move(collaborateurs));
  TourWeb = -1;
}

}  // namespace tn
