#include "model/engine/Stages.h"

namespace tn::moteur {

void MainOeuvre() {}

}  // namespace tn::moteur
