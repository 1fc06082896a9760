#include "services/DossierTravail.h"

#include <system_error>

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
  std::filesystem::create_directories(CheminNatif(DossierDocuments() + "STN"), ignoree);
}

std::filesystem::path CheminNatif(const std::string& chemin) {
  return std::filesystem::path(std::u8string(chemin.begin(), chemin.end()));
}

}  // namespace tn
