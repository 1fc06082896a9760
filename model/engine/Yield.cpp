/*
 * Holds one step with an empty body, so calling it changes nothing.
 */
#include "model/engine/Stages.h"

namespace tn::moteur {

void RendementCapacite() {}

}  // namespace tn::moteur
