#include "model/engine/Stages.h"

namespace tn::moteur {

void ParcMachines() {}

}  // namespace tn::moteur
