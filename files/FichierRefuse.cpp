#include "files/FichierRefuse.h"

#include <istream>

#include "model/Defaults.h"
#include "model/Utf8.h"

namespace tn {

std::string TexteFichier(const std::string& cle, std::initializer_list<std::string> valeurs) {
  std::string texte = TexteDuCatalogue(cle);
  std::size_t depuis = 0;
  for (const std::string& valeur : valeurs) {
    const std::size_t position = texte.find("%s", depuis);
    if (position == std::string::npos) break;
    texte.replace(position, 2, valeur);
    depuis = position + valeur.size();
  }
  return texte;
}

void Verifier(const std::istream& flux, const std::string& ou) {
  if (flux.fail()) throw FichierRefuse(TexteFichier("Fichier_Illisible", {ou}));
}

std::string Citation(const std::string& ligne) {
  if (utf8::NombreCaracteres(ligne) <= CITATION_MAX) return ligne;
  return std::string(utf8::Couper(ligne, CITATION_MAX)) + "\u2026";
}

void Borner(int valeur, int min, int max, const std::string& quoi) {
  if (valeur < min || valeur > max)
    throw FichierRefuse(TexteFichier(
        "Fichier_HorsLimites", {quoi, std::to_string(valeur), std::to_string(min), std::to_string(max)}));
}

}  // namespace tn
