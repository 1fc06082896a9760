#include "model/engine/Stages.h"

namespace tn::moteur {

void Comptes() {}

}  // namespace tn::moteur
