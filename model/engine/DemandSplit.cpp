/*
 * Defines RepartitionDemande with an empty body, so calling it changes no state.
 */
#include "model/engine/Stages.h"

namespace tn::moteur {

void RepartitionDemande() {}

}  // namespace tn::moteur
