#include "files/FichierRefuse.h"

#include <istream>

namespace tn {

void Verifier(const std::istream& flux, const std::string& ou) {
  if (flux.fail())
    throw FichierRefuse("Fichier invalide : la sauvegarde est incompl\u00e8te ou illisible (" + ou + ").");
}

void Borner(int valeur, int min, int max, const std::string& quoi) {
  if (valeur < min || valeur > max)
    throw FichierRefuse("Fichier invalide : " + quoi + " " + std::to_string(valeur) + " hors des limites (" +
                        std::to_string(min) + " \u00e0 " + std::to_string(max) + ").");
}

}  // namespace tn
