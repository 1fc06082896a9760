/*
 * Builds a help file's path from a language code and holds the path in use. Building one does not
 * select it: the caller passes it to DefinirFichierAide.
 */
#include "services/FichierAide.h"

#include "platform/Dossiers.h"

namespace tn {

namespace {
namespace TN_FICHIER {
std::string fichierAide;
}  // namespace TN_FICHIER
}  // namespace

std::string CheminFichierAide(const std::string& codeLangue) {
  const std::string nom = codeLangue == "00" ? "TARNELIO.hlp" : "TARNELIO" + codeLangue + ".hlp";
  return DossierProgramme() + "Aide/" + nom;
}

const std::string& FichierAide() {
  return TN_FICHIER::fichierAide;
}

void DefinirFichierAide(const std::string& chemin) {
  TN_FICHIER::fichierAide = chemin;
}

}  // namespace tn
