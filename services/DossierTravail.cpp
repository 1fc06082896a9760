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

namespace {
namespace TN_FICHIER {

bool& Inutilisable() {
  static bool inutilisable = false;
  return inutilisable;
}

}  // namespace TN_FICHIER
}  // namespace

CauseEchecEcriture CreerDossierTravail() {
  const std::string dossier = DossierDocuments();
  // Without a documents folder the working folder would be the current one, the file system's
  // root for a program started without a home: nothing is created there.
  if (dossier.empty()) return CauseEchecEcriture::DossierAbsent;
  std::error_code erreur;
  std::filesystem::create_directories(CheminUtf8(dossier + "STN"), erreur);
  if (erreur) return CauseDeLErreur(erreur);
  // A folder that is there but refuses a new file keeps nothing either.
  return SonderEcriture(CheminUtf8(dossier + ".tn-essai-ecriture"));
}

std::string TexteDossierTravail() {
  const std::string dossier = DossierDocuments();
  if (!dossier.empty()) return dossier;
  return "$HOME/Documents/TN-" + TagEdition + "/";
}

bool DossierTravailInutilisable() {
  return TN_FICHIER::Inutilisable();
}

void DefinirDossierTravailInutilisable(bool inutilisable) {
  TN_FICHIER::Inutilisable() = inutilisable;
}

}  // namespace tn
