#include "model/engine/Stages.h"

namespace tn::moteur {

void ClimatSocial() {}

}  // namespace tn::moteur
