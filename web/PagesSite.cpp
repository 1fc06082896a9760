/*
 * Builds a page address from the game's globals as they stand at the call, so OuvrirPageSite
 * composes it only after the log-in.
 */
#include "web/PagesSite.h"

#include "model/GameData.h"
#include "platform/Bureau.h"
#include "web/WebModule.h"

namespace tn {

std::string AdressePageSite(const WebModule& module, PageSite page) {
  // Every value but Ordres gets the teams' page; a new PageSite needs its own case.
  const char* fichier = page == PageSite::Ordres ? "partie.php5" : "equipes.php5";
  return module.url(AdresseWeb(fichier, {{"idPartie", std::to_string(webIdPartie)},
                                         {"identifiant", WebIdentifiant},
                                         {"client", WebClient},
                                         {"source", "tn"}}));
}

void OuvrirPageSite(WebModule& module, QWidget* parent, PageSite page) {
  module.authentification(parent);
  OuvrirAdresseWeb(AdressePageSite(module, page));
}

}  // namespace tn
