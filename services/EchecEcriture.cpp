#include "services/EchecEcriture.h"

#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

std::string TexteCauseEcriture(CauseEchecEcriture cause) {
  switch (cause) {
    case CauseEchecEcriture::FichierProtege:
      return Msg("Ecriture_FichierProtege");
    case CauseEchecEcriture::DossierProtege:
      return Msg("Ecriture_DossierProtege");
    case CauseEchecEcriture::DossierAbsent:
      return Msg("Ecriture_DossierAbsent");
    case CauseEchecEcriture::DisquePlein:
      return Msg("Ecriture_DisquePlein");
    default:
      return Msg("Ecriture_Autre");
  }
}

std::string TexteChemin(const std::filesystem::path& chemin) {
  const std::u8string texte = chemin.u8string();
  return std::string(texte.begin(), texte.end());
}

std::string MessageEchecEcriture(const std::filesystem::path& fichier, CauseEchecEcriture cause) {
  // The file can be written now: no cause is claimed that the system did not give.
  if (cause == CauseEchecEcriture::Aucune)
    return Composer(Msg("Ecriture_EchecFichierSansCause"), {TexteChemin(fichier)});
  return Composer(Msg("Ecriture_EchecFichier"), {TexteChemin(fichier), TexteCauseEcriture(cause)});
}

}  // namespace tn
