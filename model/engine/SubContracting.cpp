#include "model/engine/Stages.h"

namespace tn::moteur {

void SousTraitance() {}

}  // namespace tn::moteur
