#include "model/engine/Stages.h"

namespace tn::moteur {

void DemandeMarche() {}

}  // namespace tn::moteur
