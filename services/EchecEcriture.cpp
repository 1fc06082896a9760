#include "services/EchecEcriture.h"

#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// What stands at a path in place of a file, as a message names it; empty when the system no longer
// says.
std::string NatureAutreQueFichier(const std::filesystem::path& chemin) {
  namespace fs = std::filesystem;
  if (chemin.empty()) return {};
  std::error_code sansEtat;
  const fs::file_status etat = fs::status(chemin, sansEtat);
  if (fs::is_directory(etat)) return Msg("Ecriture_Dossier");
  if (fs::is_character_file(etat) || fs::is_block_file(etat)) return Msg("Ecriture_Peripherique");
  if (fs::is_fifo(etat) || fs::is_socket(etat)) return Msg("Ecriture_FichierSpecial");
  return {};
}

}  // namespace TN_FICHIER
}  // namespace

std::string TexteCauseEcriture(CauseEchecEcriture cause, const std::filesystem::path& fichier) {
  namespace fs = std::filesystem;
  std::error_code sansLien;
  const bool lien = !fichier.empty() && fs::is_symlink(fs::symlink_status(fichier, sansLien));
  switch (cause) {
    case CauseEchecEcriture::FichierProtege:
      return Msg("Ecriture_FichierProtege");
    case CauseEchecEcriture::DossierProtege:
      return Msg("Ecriture_DossierProtege");
    case CauseEchecEcriture::DossierAbsent:
      return Msg("Ecriture_DossierAbsent");
    case CauseEchecEcriture::DisquePlein:
      return Msg("Ecriture_DisquePlein");
    case CauseEchecEcriture::BoucleLiens:
      return Msg(lien ? "Ecriture_BoucleLiens" : "Ecriture_CheminEnBoucle");
    case CauseEchecEcriture::PasUnFichier: {
      // Where the links lead is read now: the system's refusal named no file.
      const fs::path cible = lien ? CibleDEcriture(fichier).fichier : fichier;
      const std::string nature = TN_FICHIER::NatureAutreQueFichier(cible);
      if (nature.empty()) return Msg("Ecriture_PasUnFichierOrdinaire");
      if (lien) return Composer(Msg("Ecriture_LienPasUnFichier"), {TexteChemin(cible), nature});
      return Composer(Msg("Ecriture_PasUnFichier"), {nature});
    }
    case CauseEchecEcriture::Aucune:
    case CauseEchecEcriture::Autre:
      break;
  }
  return Msg("Ecriture_Autre");
}

std::string TexteChemin(const std::filesystem::path& chemin) {
  const std::u8string texte = chemin.u8string();
  return std::string(texte.begin(), texte.end());
}

std::string MessageEchecEcriture(const std::filesystem::path& fichier, CauseEchecEcriture cause) {
  // The file can be written now: no cause is claimed that the system did not give.
  if (cause == CauseEchecEcriture::Aucune)
    return Composer(Msg("Ecriture_EchecFichierSansCause"), {TexteChemin(fichier)});
  return Composer(Msg("Ecriture_EchecFichier"), {TexteChemin(fichier), TexteCauseEcriture(cause, fichier)});
}

}  // namespace tn
