#include "files/FichierTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

namespace tn {

namespace {

SynchroniserDisque& SynchronisationDeTest() {
  static SynchroniserDisque synchroniser;
  return synchroniser;
}

bool SynchroniserSysteme(const std::filesystem::path& chemin) {
  const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return false;
  int resultat = 0;
  do {
    resultat = ::fsync(descripteur);
  } while (resultat != 0 && errno == EINTR);
  const bool ferme = ::close(descripteur) == 0;
  return resultat == 0 && ferme;
}

bool Synchroniser(const std::filesystem::path& chemin) {
  return SynchronisationDeTest() ? SynchronisationDeTest()(chemin) : SynchroniserSysteme(chemin);
}

using TamponDescripteur = __gnu_cxx::stdio_filebuf<char>;

}  // namespace

FichierLu::FichierLu(const std::filesystem::path& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return;
  trouve_ = true;
  if (S_ISREG(etat.st_mode)) {
    // Without waiting, should a pipe have taken the file's place since: it is refused below.
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descripteur < 0) {
      trouve_ = false;
      return;
    }
    if (::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode)) {
      ::fcntl(descripteur, F_SETFL, ::fcntl(descripteur, F_GETFL) & ~O_NONBLOCK);
      tampon_ = std::make_unique<TamponDescripteur>(descripteur, std::ios::in | std::ios::binary);
      flux_.rdbuf(tampon_.get());
    } else {
      ::close(descripteur);
    }
  }
}

FichierLu::~FichierLu() = default;

void DefinirSynchronisationDeTest(SynchroniserDisque synchroniser) {
  SynchronisationDeTest() = std::move(synchroniser);
}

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
  // Renamed before its bytes reach the disk, the new file could be found empty or cut after a
  // power cut, with the old one already gone.
  if (ecrit && !erreur) ecrit = Synchroniser(temporaire);
  if (ecrit && !erreur) fs::rename(temporaire, cible, erreur);
  if (!ecrit || erreur) {
    std::error_code ignore;
    fs::remove(temporaire, ignore);
    return false;
  }
  // The rename itself lives in the folder, which must reach the disk too.
  return Synchroniser(cible.has_parent_path() ? cible.parent_path() : fs::path("."));
}

}  // namespace tn
