/*
 * Decides from the module switches, read at each call, whether a decision is in play.
 */
#include "model/DecisionsFeuilleOrdre.h"

namespace tn {

bool DecisionPresente(const DecisionFeuilleOrdre& decision) {
  switch (decision.condition) {
    case ConditionModule::Toujours:
      return true;
    case ConditionModule::SaisiesAnimateur:
      return ModuleSaisiesAnimateur != 0;
    case ConditionModule::Etudes:
      return ModuleEtudes != 0;
    case ConditionModule::EtudesMarche:
      return ModuleEtudes != 0 && ModuleEtudesMarche != 0;
  }
  // A condition outside the enumerators counts as not in play.
  return false;
}

}  // namespace tn
