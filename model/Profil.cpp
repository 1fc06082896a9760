#include "model/Profil.h"

namespace tn {

std::vector<Profil> profils;

}  // namespace tn
