#include "files/FichierTexte.h"

#include <fstream>
#include <ostream>
#include <system_error>

namespace tn {

std::filesystem::path CheminUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool EcrireEnRemplacant(const std::filesystem::path& cible,
                        const std::function<void(std::ostream&)>& ecrire) {
  namespace fs = std::filesystem;
  fs::path temporaire = cible;
  temporaire += std::string(SUFFIXE_FICHIER_TEMPORAIRE);

  // A file marked read-only keeps its content: the new file never takes its place.
  std::error_code sansCible;
  const fs::file_status etat = fs::status(cible, sansCible);
  const bool existe = fs::exists(etat);
  if (existe && (etat.permissions() & fs::perms::owner_write) == fs::perms::none) return false;

  // The previous file is replaced only once the new one is whole on disk: a full disk or a crash
  // in the middle leaves it as it was.
  std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
  if (!fichier) return false;
  ecrire(fichier);
  fichier.flush();
  bool ecrit = fichier.good();
  fichier.close();
  ecrit = ecrit && !fichier.fail();
  std::error_code erreur;
  if (ecrit && existe) fs::permissions(temporaire, etat.permissions(), erreur);
  if (ecrit && !erreur) fs::rename(temporaire, cible, erreur);
  if (!ecrit || erreur) {
    std::error_code ignore;
    fs::remove(temporaire, ignore);
    return false;
  }
  return true;
}

}  // namespace tn
