#include "files/FichierRefuse.h"

#include <istream>

#include "model/Utf8.h"

namespace tn {

void Verifier(const std::istream& flux, const std::string& ou) {
  if (flux.fail())
    throw FichierRefuse("Fichier invalide : la sauvegarde est incompl\u00e8te ou illisible (" + ou + ").");
}

std::string Citation(const std::string& ligne) {
  if (utf8::NombreCaracteres(ligne) <= CITATION_MAX) return ligne;
  return std::string(utf8::Couper(ligne, CITATION_MAX)) + "\u2026";
}

void Borner(int valeur, int min, int max, const std::string& quoi) {
  if (valeur < min || valeur > max)
    throw FichierRefuse("Fichier invalide : " + quoi + " " + std::to_string(valeur) + " hors des limites (" +
                        std::to_string(min) + " \u00e0 " + std::to_string(max) + ").");
}

}  // namespace tn
