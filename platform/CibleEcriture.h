#pragma once
// The one rule of every file this program writes (games, order and profile files, settings, CSV
// exports, PDF printouts), whether the file code writes it or the printer: where the bytes go and
// what is refused. The standard library and the system's access check only, and inline, so that the
// file code and the printer, which share no library, both take it from here.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tn {

// Why a file could not be written, as the system reported it, so that a message names the real
// cause rather than a guess. BoucleLiens and PasUnFichier are also refusals of the rule below:
// symbolic links that loop, a path that leads to anything but a plain file.
enum class CauseEchecEcriture {
  Aucune,
  FichierProtege,
  DossierProtege,
  DossierAbsent,
  DisquePlein,
  BoucleLiens,
  PasUnFichier,
  Autre
};

// Where a write of a path goes: through the path's symbolic links to the file they lead to, each
// read relative to its own folder, the links themselves kept. Refused, so that nothing is written:
// links that loop, anything but a plain file at the end (a folder, a device, a pipe), a file marked
// read-only or that the user running the program may not write (another user's in a folder everyone
// may write, an access list): it keeps its content. The rights asked are the ones the writes meet,
// the effective user's (access() would ask the real user's): the owner's mark alone says nothing of
// another user's file, which a rename in its folder would otherwise replace.
struct CibleEcriture {
  std::filesystem::path fichier;  // the file written; empty when the links loop
  CauseEchecEcriture refus = CauseEchecEcriture::Aucune;
  bool existe = false;                                                // a file stands there, to be replaced
  std::filesystem::perms permissions = std::filesystem::perms::none;  // the existing file's
};

inline CibleEcriture CibleDEcriture(const std::filesystem::path& chemin) {
  namespace fs = std::filesystem;
  CibleEcriture cible;
  std::error_code erreur;
  fs::path suivi = chemin;
  // As many links as the system itself follows before it calls them a loop.
  int sauts = 0;
  for (; sauts < 40; ++sauts) {
    if (!fs::is_symlink(fs::symlink_status(suivi, erreur))) break;
    const fs::path lien = fs::read_symlink(suivi, erreur);
    if (erreur) {
      cible.refus = CauseEchecEcriture::Autre;
      return cible;
    }
    suivi = (lien.is_absolute() ? lien : suivi.parent_path() / lien).lexically_normal();
  }
  if (sauts == 40) {
    cible.refus = CauseEchecEcriture::BoucleLiens;
    return cible;
  }
  cible.fichier = suivi;
  const fs::file_status etat = fs::status(suivi, erreur);
  // A folder on the way whose links loop refuses the path as a link of its own would.
  if (erreur == std::errc::too_many_symbolic_link_levels) {
    cible.fichier.clear();
    cible.refus = CauseEchecEcriture::BoucleLiens;
    return cible;
  }
  cible.existe = fs::exists(etat);
  if (!cible.existe) return cible;
  cible.permissions = etat.permissions();
  if (!fs::is_regular_file(etat))
    cible.refus = CauseEchecEcriture::PasUnFichier;
  else if ((cible.permissions & fs::perms::owner_write) == fs::perms::none ||
           (::faccessat(AT_FDCWD, suivi.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM || errno == EROFS)))
    cible.refus = CauseEchecEcriture::FichierProtege;
  return cible;
}

}  // namespace tn
