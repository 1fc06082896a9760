/*
 * Keeps the program's own profile list and a replaceable pointer that Profils checks on every
 * call; an installed list must outlive its use.
 */
#include "model/Profil.h"

namespace tn {

namespace {
namespace TN_FICHIER {
std::vector<Profil> profilsDuProgramme;
std::vector<Profil>* profilsInstalles = nullptr;
}  // namespace TN_FICHIER
}  // namespace

std::vector<Profil>& Profils() {
  return TN_FICHIER::profilsInstalles != nullptr ? *TN_FICHIER::profilsInstalles
                                                 : TN_FICHIER::profilsDuProgramme;
}

void DefinirProfils(std::vector<Profil>* liste) {
  TN_FICHIER::profilsInstalles = liste;
}

}  // namespace tn
