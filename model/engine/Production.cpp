#include "model/engine/Stages.h"

namespace tn::moteur {

void Production() {}

}  // namespace tn::moteur
