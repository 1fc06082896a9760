// The upload of the orders already held for the first years, so that a game turned into a web
// game carries them on the service.

#include <algorithm>

#include "model/GameData.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/NombreWeb.h"
#include "web/VariablesOrdreWeb.h"
#include "web/WebModule.h"

namespace tn {

bool WebModule::uploadOrdres(QWidget* parent, int derniereAnnee) {
  LogDebug("uploadOrdres : START");
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_uploadOrdres"));
  if (authentification(parent) == ConnexionRefusee) return false;

  FormulaireWeb formulaire;
  const int annees = std::clamp<int>(std::min(NombreAnnees, derniereAnnee), 0, NB_ANNEES_SLOTS - 1);
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  // Only the unbroken run of stored years from year 1: a later stored year stays behind a gap.
  int y = 1;
  for (; y <= annees && OrdresEnregistres[y] == 1; ++y) {
    for (int f = 0; f < entreprises; ++f) {
      const std::string prefixe = EntierWeb(y) + "-" + EntierWeb(f);
      for (const int i : ORDRE_ENVOI_ORDRES) {
        const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[i];
        formulaire.push_back({prefixe + "-" + std::string(variable.nom), NombreWeb((*variable.table)[f][y])});
      }
      formulaire.push_back({prefixe, "true"});
    }
  }
  formulaire.push_back({"a", EntierWeb(y - 1)});

  const std::optional<std::string> reponse =
      post(parent, AdresseWeb("app-update-ordres.php5", {{"idPartie", EntierWeb(webIdPartie)}}), formulaire);
  if (!reponse) return false;  // already shown by the request layer
  LogDebug("uploadOrdres : END");
  // The callers save the game whatever happens; a reply other than "<OK>" is logged and told so
  // that a service that kept nothing does not pass for a success.
  if (reponse->rfind("<OK>", 0) == 0) return true;
  LogErreur("uploadOrdres : réponse inattendue du service web : " + *reponse);
  SignalerEchecWeb(Composer(Msg("WebModule_OrdresNonConfirmes"), {CitationReponse(*reponse)}),
                   Msg("WebModuleEchecAcces_Title"));
  return false;
}

}  // namespace tn
