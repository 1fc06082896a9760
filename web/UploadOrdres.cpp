// The upload of the orders already held for the first years, so that a game turned into a web
// game carries them on the service.

#include <algorithm>

#include "model/GameData.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "web/NombreWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {

struct ChampOrdre {
  const char* suffixe;
  const TableauEntrepriseAnnee* table;
};

// The order fields of one firm and year, in the order the service reads them.
// clang-format off
const ChampOrdre CHAMPS_ORDRES[] = {
    {"-PVA", &PVA}, {"-PVB", &PVB}, {"-PVC", &PVC},
    {"-QPA", &QPA}, {"-QPB", &QPB}, {"-QPC", &QPC},
    {"-QLA", &QLA}, {"-QLB", &QLB}, {"-QLC", &QLC},
    {"-PBA", &PBA}, {"-PBB", &PBB}, {"-PBC", &PBC},
    {"-EMB", &EMB}, {"-LIC", &LIC}, {"-SAL", &SAL}, {"-RD", &RD},
    {"-ACHAT_CLA", &ACHAT_CLA}, {"-ACHAT_MOD", &ACHAT_MOD},
    {"-VENTE_CLA", &VENTE_CLA}, {"-VENTE_MOD", &VENTE_MOD},
    {"-CAPREV", &CAPREV}, {"-RESPREV", &RESPREV},
    {"-LIQUIDER_A", &LIQUIDER_A}, {"-LIQUIDER_B", &LIQUIDER_B}, {"-LIQUIDER_C", &LIQUIDER_C},
    {"-ETUDE_MOTIVATION", &ETUDE_MOTIVATION}, {"-ETUDE_VENTE", &ETUDE_VENTE},
    {"-DividendeSaisi", &DividendeSaisi}, {"-EmpruntAnnuel", &EmpruntAnnuel},
    {"-PlacementTresorerie", &PlacementTresorerie}, {"-PrimeAnnuelleSaisie", &PrimeAnnuelleSaisie},
};
// clang-format on

}  // namespace

bool WebModule::uploadOrdres(QWidget* parent) {
  LogDebug("uploadOrdres : START");
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_uploadOrdres"));
  if (authentification(parent) == ConnexionRefusee) return false;

  FormulaireWeb formulaire;
  const int annees = std::clamp<int>(NombreAnnees, 0, NB_ANNEES_SLOTS - 1);
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  // Only the unbroken run of stored years from year 1: a later stored year stays behind a gap.
  int y = 1;
  for (; y <= annees && OrdresEnregistres[y] == 1; ++y) {
    for (int f = 0; f < entreprises; ++f) {
      const std::string prefixe = EntierWeb(y) + "-" + EntierWeb(f);
      for (const ChampOrdre& champ : CHAMPS_ORDRES) {
        formulaire.push_back({prefixe + champ.suffixe, NombreWeb((*champ.table)[f][y])});
      }
      formulaire.push_back({prefixe, "true"});
    }
  }
  formulaire.push_back({"a", EntierWeb(y - 1)});

  const std::optional<std::string> reponse =
      post(parent, AdresseWeb("app-update-ordres.php5", {{"idPartie", EntierWeb(webIdPartie)}}), formulaire);
  if (!reponse) return false;  // already shown by the request layer
  LogDebug("uploadOrdres : END");
  // The callers save the game whatever happens; a reply other than "<OK>" is logged so that a
  // service that kept nothing does not pass for a success.
  if (reponse->rfind("<OK>", 0) == 0) return true;
  LogErreur("uploadOrdres : réponse inattendue du service web : " + *reponse);
  return false;
}

}  // namespace tn
