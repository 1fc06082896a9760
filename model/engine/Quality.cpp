/*
 * Gives the stage an empty body, so calling it changes no table.
 */
#include "model/engine/Stages.h"

namespace tn::moteur {

void QualitePositionnement() {}

}  // namespace tn::moteur
