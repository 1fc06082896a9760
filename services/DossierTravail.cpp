#include "services/DossierTravail.h"

#include <system_error>

#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"

namespace tn {

std::string DossierDocuments() {
  const std::string documents = DossierDocumentsUtilisateur();
  if (documents.empty()) return {};
  return documents + "/TN-" + TagEdition + "/";
}

void CreerDossierTravail() {
  std::error_code ignoree;
  std::filesystem::create_directories(CheminUtf8(DossierDocuments() + "STN"), ignoree);
}

}  // namespace tn
