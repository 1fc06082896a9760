#pragma once
// The one rule of every file this program writes (games, order and profile files, settings, CSV
// exports, PDF printouts), whether the file code writes it or the printer: where the bytes go and
// what is refused. The standard library and the system's access check only, and inline, so that the
// file code and the printer, which share no library, both take it from here.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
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

// A safe write fills a temporary file beside its target and renames it into place: a write stopped
// before its rename (the program killed, the power cut) leaves that file behind. These are their
// names: ".tn-" (the file code's writes) or ".tn-pdf-" (the printer's), then eight letters or
// digits.
inline bool NomTemporaireEcriture(std::string_view nom) {
  for (const std::string_view prefixe : {std::string_view(".tn-pdf-"), std::string_view(".tn-")}) {
    if (nom.size() != prefixe.size() + 8 || nom.substr(0, prefixe.size()) != prefixe) continue;
    bool tirage = true;
    for (const char c : nom.substr(prefixe.size()))
      tirage = tirage && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    if (tirage) return true;
  }
  return false;
}

// How long a temporary file must have stood unchanged before a later write takes it for a stopped
// write's: a write under way changes its file as it fills it, and renames it within moments.
inline constexpr std::chrono::minutes AGE_RESTE_ECRITURE{10};

// Takes away from `dossier` what stopped writes left there: only the temporary files of a safe write
// (NomTemporaireEcriture), only plain files of the user running the program, only those unchanged for
// AGE_RESTE_ECRITURE, and only those no process holds: every write holds a lock on its temporary
// file while it fills it, which the system lets go when the process ends, however it ends. So the
// file of a write under way in another running copy (or one stopped in a suspended machine) is
// never touched. Whatever cannot be read or removed is left as it stands.
inline void RetirerRestesEcriture(const std::filesystem::path& dossier) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  const std::time_t maintenant = std::time(nullptr);
  for (fs::directory_iterator entree(dossier.empty() ? fs::path(".") : dossier, erreur), fin;
       !erreur && entree != fin; entree.increment(erreur)) {
    if (!NomTemporaireEcriture(entree->path().filename().native())) continue;
    const std::string chemin = entree->path().native();
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descripteur < 0) continue;
    struct stat etat {};
    const bool reste = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode) &&
                       etat.st_uid == ::geteuid() &&
                       maintenant - etat.st_mtime >= std::chrono::seconds(AGE_RESTE_ECRITURE).count();
    if (reste && ::flock(descripteur, LOCK_EX | LOCK_NB) == 0) {
      // Still the file examined at that name.
      struct stat parNom {};
      if (::lstat(chemin.c_str(), &parNom) == 0 && parNom.st_dev == etat.st_dev &&
          parNom.st_ino == etat.st_ino)
        ::unlink(chemin.c_str());
    }
    ::close(descripteur);
  }
}

// Marks a safe write's temporary file, open on `descripteur`, as a write under way, for as long as a
// descriptor of that opening stays open (RetirerRestesEcriture leaves it alone). A file system
// without locks keeps the mark of its age alone.
inline void MarquerEcritureEnCours(int descripteur) {
  ::flock(descripteur, LOCK_EX | LOCK_NB);
}

}  // namespace tn
