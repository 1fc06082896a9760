#include "files/FichierTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <fstream>
#include <istream>
#include <ostream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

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

std::function<void(const std::string&)>& JournalEcriture() {
  static std::function<void(const std::string&)> journal;
  return journal;
}

using TamponDescripteur = __gnu_cxx::stdio_filebuf<char>;

// Creates a new file of a short name of its own in `dossier`, never one that stands there already
// (nor through a symbolic link): the descriptor, or -1 with the path left empty.
int CreerTemporaire(const std::filesystem::path& dossier, std::filesystem::path& temporaire) {
  static constexpr char CARACTERES[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 hasard{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> tirage(0, sizeof CARACTERES - 2);
  for (int essai = 0; essai < 100; ++essai) {
    std::string nom(PREFIXE_FICHIER_TEMPORAIRE);
    for (int k = 0; k < 8; ++k) nom += CARACTERES[tirage(hasard)];
    const std::filesystem::path chemin = dossier / nom;
    // The mode a plain creation gives, as the user's umask cuts it.
    const int descripteur =
        ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (descripteur >= 0) {
      MarquerEcritureEnCours(descripteur);
      temporaire = chemin;
      return descripteur;
    }
    if (errno != EEXIST && errno != EINTR) break;
  }
  temporaire.clear();
  return -1;
}

}  // namespace TN_FICHIER
}  // namespace

CauseEchecLecture CauseDeLErreurLecture(std::error_code erreur) {
  const std::error_condition condition = erreur.default_error_condition();
  if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory)
    return CauseEchecLecture::Absent;
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
    return CauseEchecLecture::Interdit;
  if (condition == std::errc::too_many_symbolic_link_levels) return CauseEchecLecture::BoucleLiens;
  return CauseEchecLecture::Autre;
}

FichierLu::FichierLu(const std::filesystem::path& chemin) {
  const auto echec = [this] {
    cause_ = CauseDeLErreurLecture(std::error_code(errno, std::generic_category()));
  };
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) {
    echec();
    return;
  }
  trouve_ = true;
  if (!S_ISREG(etat.st_mode)) return;
  // Without waiting, should a pipe have taken the file's place since: it is refused below.
  const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descripteur < 0) {
    echec();
    trouve_ = false;
    return;
  }
  // The whole file is read at once: the readers then move about it (and back, to quote a value they
  // refuse) without asking the system anything more, whatever the file's length.
  std::string contenu;
  bool lu = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode) &&
            static_cast<std::uintmax_t>(etat.st_size) <= TAILLE_MAX_FICHIER_LU;
  if (lu) {
    ::fcntl(descripteur, F_SETFL, ::fcntl(descripteur, F_GETFL) & ~O_NONBLOCK);
    // One byte more than the file's size, so that the read that finds the end is the second.
    contenu.resize(static_cast<std::size_t>(etat.st_size) + 1);
    std::size_t rempli = 0;
    for (;;) {
      if (rempli == contenu.size()) {
        if (rempli > TAILLE_MAX_FICHIER_LU) {  // grown past the bound since it was measured
          lu = false;
          break;
        }
        contenu.resize(contenu.size() * 2);
      }
      const ssize_t n = ::read(descripteur, contenu.data() + rempli, contenu.size() - rempli);
      if (n > 0) {
        rempli += static_cast<std::size_t>(n);
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        lu = false;  // a file the system cannot read whole is refused as one it cannot read
        break;
      }
    }
    contenu.resize(rempli);
  }
  ::close(descripteur);
  if (!lu) return;
  tampon_ = std::make_unique<std::stringbuf>(std::move(contenu), std::ios::in);
  flux_.rdbuf(tampon_.get());
}

FichierLu::~FichierLu() = default;

std::string_view FichierLu::Contenu() const {
  return tampon_ != nullptr ? tampon_->view() : std::string_view();
}

void DefinirJournalEcriture(std::function<void(const std::string&)> journal) {
  TN_FICHIER::JournalEcriture() = std::move(journal);
}

void DefinirSynchronisationDeTest(SynchroniserDisque synchroniser) {
  TN_FICHIER::SynchronisationDeTest() = std::move(synchroniser);
}

std::filesystem::path CheminUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

CauseEchecEcriture CauseDeLErreur(std::error_code erreur) {
  const std::error_condition condition = erreur.default_error_condition();
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted ||
      condition == std::errc::read_only_file_system)
    return CauseEchecEcriture::DossierProtege;
  if (condition == std::errc::no_space_on_device || erreur.value() == EDQUOT)
    return CauseEchecEcriture::DisquePlein;
  if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory)
    return CauseEchecEcriture::DossierAbsent;
  if (condition == std::errc::too_many_symbolic_link_levels) return CauseEchecEcriture::BoucleLiens;
  if (condition == std::errc::is_a_directory) return CauseEchecEcriture::PasUnFichier;
  return CauseEchecEcriture::Autre;
}

CauseEchecEcriture SonderEcriture(const std::filesystem::path& fichier) {
  namespace fs = std::filesystem;
  const CibleEcriture cible = CibleDEcriture(fichier);
  if (cible.refus != CauseEchecEcriture::Aucune) return cible.refus;
  errno = 0;
  std::ofstream sonde(cible.fichier, std::ios::binary | std::ios::app);
  if (!sonde) {
    const CauseEchecEcriture cause = CauseDeLErreur(std::error_code(errno, std::generic_category()));
    // Refused rights on a file that is there are the file's own.
    return cible.existe && cause == CauseEchecEcriture::DossierProtege ? CauseEchecEcriture::FichierProtege
                                                                       : cause;
  }
  sonde.close();
  std::error_code sansFichier;
  if (!cible.existe) fs::remove(cible.fichier, sansFichier);
  return CauseEchecEcriture::Aucune;
}

CauseEchecEcriture SonderEcritureEnRemplacant(const std::filesystem::path& chemin) {
  namespace fs = std::filesystem;
  const CibleEcriture regle = CibleDEcriture(chemin);
  if (regle.refus != CauseEchecEcriture::Aucune) return regle.refus;
  const fs::path dossier = regle.fichier.has_parent_path() ? regle.fichier.parent_path() : fs::path(".");
  // The same new file as the write's, in the same folder, so that the probe meets what it meets.
  fs::path temporaire;
  errno = 0;
  const int descripteur = TN_FICHIER::CreerTemporaire(dossier, temporaire);
  if (descripteur < 0) {
    const int erreur = errno;
    return erreur != 0 ? CauseDeLErreur(std::error_code(erreur, std::generic_category()))
                       : CauseEchecEcriture::Autre;
  }
  ::close(descripteur);
  std::error_code sansFichier;
  fs::remove(temporaire, sansFichier);
  return CauseEchecEcriture::Aucune;
}

bool EcrireEnRemplacant(const std::filesystem::path& chemin, const std::function<void(std::ostream&)>& ecrire,
                        CauseEchecEcriture* cause) {
  namespace fs = std::filesystem;
  const auto echec = [cause](CauseEchecEcriture c) {
    if (cause != nullptr) *cause = c;
    return false;
  };
  const auto echecSysteme = [&echec](std::error_code erreur) {
    return echec(erreur ? CauseDeLErreur(erreur) : CauseEchecEcriture::Autre);
  };
  const auto errnoCourant = [] { return std::error_code(errno, std::generic_category()); };
  if (cause != nullptr) *cause = CauseEchecEcriture::Aucune;
  // A symbolic link stays a link: the file replaced is the one it leads to, in that file's folder.
  const CibleEcriture regle = CibleDEcriture(chemin);
  if (regle.refus != CauseEchecEcriture::Aucune) return echec(regle.refus);
  const fs::path& cible = regle.fichier;
  const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
  const bool existe = regle.existe;

  // The previous file is replaced only once the new one is whole on disk: a full disk or a crash
  // in the middle leaves it as it was.
  fs::path temporaire;
  errno = 0;
  const int descripteur = TN_FICHIER::CreerTemporaire(dossier, temporaire);
  if (descripteur < 0) return echecSysteme(errnoCourant());
  bool ecrit = false;
  {
    TN_FICHIER::TamponDescripteur tampon(descripteur, std::ios::out | std::ios::binary);
    std::ostream fichier(&tampon);
    // What the system says of the first failed write or of the close names the cause.
    errno = 0;
    ecrire(fichier);
    fichier.flush();
    ecrit = fichier.good();
    // Closing writes what the buffer still holds and says whether the system took it.
    ecrit = tampon.close() != nullptr && ecrit;
  }
  std::error_code erreur;
  if (!ecrit) erreur = errnoCourant();
  if (ecrit && existe) fs::permissions(temporaire, regle.permissions, erreur);
  // Renamed before its bytes reach the disk, the new file could be found empty or cut after a
  // power cut, with the old one already gone.
  if (ecrit && !erreur) {
    errno = 0;
    ecrit = TN_FICHIER::Synchroniser(temporaire);
    if (!ecrit) erreur = errnoCourant();
  }
  if (ecrit && !erreur) fs::rename(temporaire, cible, erreur);
  if (!ecrit || erreur) {
    std::error_code ignore;
    fs::remove(temporaire, ignore);
    return echecSysteme(erreur);
  }
  // The rename itself lives in the folder, which should reach the disk too; but the file is
  // replaced already, and a write that has replaced its file is never said to have failed.
  errno = 0;
  if (!TN_FICHIER::Synchroniser(dossier)) {
    const std::error_code erreurDossier = errnoCourant();
    if (TN_FICHIER::JournalEcriture())
      TN_FICHIER::JournalEcriture()("Dossier non mis sur le disque apr\u00e8s l'\u00e9criture de " +
                                    std::string(reinterpret_cast<const char*>(cible.u8string().c_str())) +
                                    " : " + erreurDossier.message());
  }
  // What earlier writes stopped before their rename left in this folder goes with this one.
  RetirerRestesEcriture(dossier);
  return true;
}

}  // namespace tn
