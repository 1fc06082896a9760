#include "model/Profil.h"

namespace tn {

namespace {
std::vector<Profil> profilsDuProgramme;
std::vector<Profil>* profilsInstalles = nullptr;
}  // namespace

std::vector<Profil>& Profils() {
  return profilsInstalles != nullptr ? *profilsInstalles : profilsDuProgramme;
}

void DefinirProfils(std::vector<Profil>* liste) {
  profilsInstalles = liste;
}

}  // namespace tn
