#include "model/engine/Stages.h"

namespace tn::moteur {

void VentesStocks() {}

}  // namespace tn::moteur
