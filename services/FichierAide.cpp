#include "services/FichierAide.h"

#include "platform/Dossiers.h"

namespace tn {

namespace {
std::string fichierAide;
}

std::string CheminFichierAide(const std::string& codeLangue) {
  const std::string nom = codeLangue == "00" ? "TARNELIO.hlp" : "TARNELIO" + codeLangue + ".hlp";
  return DossierProgramme() + "Aide/" + nom;
}

const std::string& FichierAide() {
  return fichierAide;
}

void DefinirFichierAide(const std::string& chemin) {
  fichierAide = chemin;
}

}  // namespace tn
