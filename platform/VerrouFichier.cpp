#include "platform/VerrouFichier.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QString>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* SUFFIXE = ".lock";

std::string DernierComposant(const std::string& chemin) {
  const auto separateur = chemin.find_last_of('/');
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

}  // namespace TN_FICHIER
}  // namespace

bool NomVerrouPossible(const std::string& fichier) {
  return TN_FICHIER::DernierComposant(fichier).size() + std::char_traits<char>::length(TN_FICHIER::SUFFIXE) <=
         LONGUEUR_MAX_NOM_FICHIER;
}

VerrouFichier::VerrouFichier(std::string fichier_) : fichier(std::move(fichier_)) {}

VerrouFichier::~VerrouFichier() {
  Liberer();
}

std::string VerrouFichier::CheminMarque() const {
  return fichier + TN_FICHIER::SUFFIXE;
}

namespace {
namespace TN_FICHIER {

// The lock file's path as Qt names it; none when its bytes are not UTF-8 (a game whose name
// another system wrote in Latin-1): a QString holds such a name only with replacement marks, which
// another game's name of the same length may share, and Qt would lock that name in its place.
std::optional<QString> CheminQt(const std::string& chemin) {
  QString qt = QString::fromStdString(chemin);
  if (qt.toStdString() != chemin) return std::nullopt;
  return qt;
}

// The files themselves are read, written and removed by their bytes, whatever their name.
std::string LireMarque(const std::string& chemin) {
  std::ifstream f(std::filesystem::path(chemin), std::ios::binary);
  if (!f) return {};
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool Existe(const std::string& chemin) {
  std::error_code erreur;
  return std::filesystem::exists(std::filesystem::path(chemin), erreur);
}

bool Supprimer(const std::string& chemin) {
  std::error_code erreur;
  return std::filesystem::remove(std::filesystem::path(chemin), erreur);
}

enum class Creation { Ecrite, Existe, SansEcriture, Echec };

// Writes `record` into a lock file that did not exist: Existe when another copy wrote one first.
Creation CreerMarque(const std::string& chemin, const std::string& record) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return Creation::Existe;
    return errno == EACCES || errno == EPERM || errno == EROFS ? Creation::SansEcriture : Creation::Echec;
  }
  std::size_t ecrits = 0;
  while (ecrits < record.size()) {
    const ssize_t n = ::write(fd, record.data() + ecrits, record.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ecrits += static_cast<std::size_t>(n);
  }
  const bool ferme = ::close(fd) == 0;
  if (ecrits != record.size() || !ferme) {
    Supprimer(chemin);
    return Creation::Echec;
  }
  return Creation::Ecrite;
}

// Qt's lock file, at a path it can name: the lock file itself, or, for one it cannot, a copy of it
// in a folder of this run's own (Qt judges a mark by what it records, not by where it lies).
class VerrouQt {
 public:
  explicit VerrouQt(const std::string& chemin) {
    if (const std::optional<QString> qt = CheminQt(chemin)) {
      chemin_ = *qt;
      return;
    }
    dossier_.emplace();
    chemin_ = dossier_->filePath(QStringLiteral("marque.lock"));
    copie_ = LireMarque(chemin);
    if (copie_.empty()) return;
    QFile f(chemin_);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      f.write(copie_.data(), static_cast<qint64>(copie_.size()));
  }
  const QString& Chemin() const { return chemin_; }
  // The lock file's record as it was copied, for a lock file Qt cannot name; empty otherwise.
  const std::string& Copie() const { return copie_; }

 private:
  std::optional<QTemporaryDir> dossier_;
  QString chemin_;
  std::string copie_;
};

std::int64_t DateMarque(const std::string& chemin) {
  std::error_code erreur;
  const auto date = std::filesystem::last_write_time(std::filesystem::path(chemin), erreur);
  if (erreur) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::file_clock::to_sys(date).time_since_epoch())
      .count();
}

}  // namespace TN_FICHIER
}  // namespace

bool VerrouFichier::Prendre() {
  if (Pris()) return true;
  marque.clear();
  detenteur = {};
  sansVerrou = CauseSansVerrou::Aucune;
  if (!NomVerrouPossible(fichier)) {
    sansVerrou = CauseSansVerrou::NomTropLong;
    return true;
  }
  const std::string chemin = CheminMarque();
  std::string record;
  {
    // Qt's lock file tells a mark of a running copy from one left behind (its process gone from
    // this computer), which it removes, and writes the record of this run. That record goes into a
    // file of this copy's own below: Qt's would remove its file by name at the end, whatever copy
    // had written it by then.
    const TN_FICHIER::VerrouQt lock(chemin);
    QLockFile sonde(lock.Chemin());
    // A mark is stale only when its process is gone: a lesson keeps a game open for hours, so the
    // age of the mark says nothing.
    sonde.setStaleLockTime(0);
    if (!sonde.tryLock(0)) {
      const QLockFile::LockError erreur = sonde.error();
      if (erreur == QLockFile::LockFailedError) {
        LireDetenteur();
        return false;
      }
      sansVerrou = erreur == QLockFile::PermissionError ? CauseSansVerrou::DossierSansEcriture
                                                        : CauseSansVerrou::Autre;
      return true;
    }
    record = TN_FICHIER::LireMarque(lock.Chemin().toStdString());
    // A copy's mark left behind, judged on its copy: removed as Qt removes it from a path it names,
    // unless another copy has written its own there since.
    if (!lock.Copie().empty() && TN_FICHIER::LireMarque(chemin) == lock.Copie())
      TN_FICHIER::Supprimer(chemin);
  }
  const TN_FICHIER::Creation creation =
      record.empty() ? TN_FICHIER::Creation::Echec : TN_FICHIER::CreerMarque(chemin, record);
  if (creation != TN_FICHIER::Creation::Ecrite) {
    // Another copy marked the file in between: it holds it.
    if (TN_FICHIER::Existe(chemin)) {
      LireDetenteur();
      return false;
    }
    sansVerrou = creation == TN_FICHIER::Creation::SansEcriture ? CauseSansVerrou::DossierSansEcriture
                                                                : CauseSansVerrou::Autre;
    return true;
  }
  marque = std::move(record);
  return true;
}

void VerrouFichier::LireDetenteur() {
  const std::string chemin = CheminMarque();
  const TN_FICHIER::VerrouQt lock(chemin);
  qint64 pid = 0;
  QString ordinateur, application;
  if (QLockFile(lock.Chemin()).getLockInfo(&pid, &ordinateur, &application)) {
    detenteur.ordinateur = ordinateur.toStdString();
    detenteur.autreOrdinateur = !ordinateur.isEmpty() && ordinateur != QSysInfo::machineHostName();
  }
  if (TN_FICHIER::Existe(chemin)) detenteur.depuis = TN_FICHIER::DateMarque(chemin);
}

bool VerrouFichier::Reprendre() {
  if (Pris()) return true;
  if (Prendre()) return Pris();
  if (!detenteur.autreOrdinateur) return false;
  const std::string chemin = CheminMarque();
  if (const std::optional<QString> qt = TN_FICHIER::CheminQt(chemin)) {
    QLockFile autre(*qt);
    if (!autre.removeStaleLockFile()) return false;
  } else if (!TN_FICHIER::Supprimer(chemin)) {
    return false;
  }
  return Prendre() && Pris();
}

void VerrouFichier::Liberer() {
  // A copy on another computer that took the game over wrote its own record: that mark is its.
  if (Pris()) TN_FICHIER::Supprimer(CheminMarque());
  marque.clear();
}

bool VerrouFichier::Pris() const {
  return !marque.empty() && TN_FICHIER::LireMarque(CheminMarque()) == marque;
}

bool VerrouFichier::Perdu() const {
  return !marque.empty() && TN_FICHIER::LireMarque(CheminMarque()) != marque;
}

const DetenteurVerrou& VerrouFichier::Repreneur() {
  // Once the other copy has quit, its mark is gone with its name: what was read before stays.
  if (Perdu() && TN_FICHIER::Existe(CheminMarque())) LireDetenteur();
  return detenteur;
}

namespace {
namespace TN_FICHIER {

std::unique_ptr<VerrouFichier>& FichierGarde() {
  static std::unique_ptr<VerrouFichier> garde;
  return garde;
}

// The files whose mark another copy took over from this run, with that copy as far as it was
// seen: kept past the run's mark itself, until the run reads the file again.
std::map<std::string, DetenteurVerrou>& FichiersRepris() {
  static std::map<std::string, DetenteurVerrou> repris;
  return repris;
}

// Notes a take-over of the run's mark, when there is one. True when the run's file is `fichier`
// and was taken over.
bool NoterReprise(const std::string& fichier) {
  const std::unique_ptr<VerrouFichier>& garde = FichierGarde();
  if (garde == nullptr || !garde->Perdu()) return false;
  FichiersRepris()[garde->Fichier()] = garde->Repreneur();
  return garde->Fichier() == fichier;
}

}  // namespace TN_FICHIER
}  // namespace

bool GarderFichierPartie(const std::string& fichier, bool relu) {
  std::unique_ptr<VerrouFichier>& garde = TN_FICHIER::FichierGarde();
  TN_FICHIER::NoterReprise(fichier);
  if (fichier.empty()) {
    garde.reset();
    return true;
  }
  // Taken over: the other copy may have written the file since this run read it, and may write it
  // again. A new mark now would let this run's next save wipe that work.
  if (relu)
    TN_FICHIER::FichiersRepris().erase(fichier);
  else if (TN_FICHIER::FichiersRepris().count(fichier) != 0)
    return false;
  if (garde != nullptr && garde->Fichier() == fichier) {
    if (garde->Pris()) return true;
    // Its mark is gone: this one holds nothing, and would take the record of a new mark of this
    // run for its own.
    garde.reset();
  }
  auto nouveau = std::make_unique<VerrouFichier>(fichier);
  if (!nouveau->Prendre()) return false;
  garde = std::move(nouveau);
  return true;
}

bool FichierPartieRepris(const std::string& fichier, DetenteurVerrou* repreneur) {
  TN_FICHIER::NoterReprise(fichier);
  const auto repris = TN_FICHIER::FichiersRepris().find(fichier);
  if (repris == TN_FICHIER::FichiersRepris().end()) return false;
  if (repreneur != nullptr) *repreneur = repris->second;
  return true;
}

CauseSansVerrou SansVerrouFichierPartie() {
  const std::unique_ptr<VerrouFichier>& garde = TN_FICHIER::FichierGarde();
  return garde != nullptr ? garde->SansVerrou() : CauseSansVerrou::Aucune;
}

bool FichierPartieOuvertAilleurs(const std::string& fichier, DetenteurVerrou* detenteur) {
  const std::unique_ptr<VerrouFichier>& garde = TN_FICHIER::FichierGarde();
  if (garde != nullptr && garde->Fichier() == fichier && garde->Pris()) return false;
  VerrouFichier essai(fichier);
  const bool tenu = !essai.Prendre();
  if (detenteur != nullptr) *detenteur = essai.Detenteur();
  return tenu;
}

bool ReprendreFichierPartie(const std::string& fichier) {
  VerrouFichier reprise(fichier);
  return reprise.Reprendre();
}

}  // namespace tn
