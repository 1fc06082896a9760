#include "platform/VerrouFichier.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QSysInfo>
#include <map>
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

// The lock file's whole record; empty when there is none or it cannot be read.
std::string LireMarque(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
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
  const QString chemin = QString::fromStdString(CheminMarque());
  std::string record;
  {
    // Qt's lock file tells a mark of a running copy from one left behind (its process gone from
    // this computer), which it removes, and writes the record of this run. That record goes into a
    // file of this copy's own below: Qt's would remove its file by name at the end, whatever copy
    // had written it by then.
    QLockFile sonde(chemin);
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
    record = TN_FICHIER::LireMarque(chemin);
  }
  QFile f(chemin);
  if (record.empty() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    // Another copy marked the file in between: it holds it.
    if (QFile::exists(chemin)) {
      LireDetenteur();
      return false;
    }
    sansVerrou = CauseSansVerrou::Autre;
    return true;
  }
  const auto taille = static_cast<qint64>(record.size());
  const bool ecrit = f.write(record.data(), taille) == taille && f.flush();
  f.close();
  if (!ecrit) {
    f.remove();
    sansVerrou = CauseSansVerrou::Autre;
    return true;
  }
  marque = std::move(record);
  return true;
}

void VerrouFichier::LireDetenteur() {
  const QString chemin = QString::fromStdString(CheminMarque());
  qint64 pid = 0;
  QString ordinateur, application;
  if (QLockFile(chemin).getLockInfo(&pid, &ordinateur, &application)) {
    detenteur.ordinateur = ordinateur.toStdString();
    detenteur.autreOrdinateur = !ordinateur.isEmpty() && ordinateur != QSysInfo::machineHostName();
  }
  const QFileInfo fichierMarque(chemin);
  if (fichierMarque.exists()) detenteur.depuis = fichierMarque.lastModified().toSecsSinceEpoch();
}

bool VerrouFichier::Reprendre() {
  if (Pris()) return true;
  if (Prendre()) return Pris();
  if (!detenteur.autreOrdinateur) return false;
  QLockFile autre(QString::fromStdString(CheminMarque()));
  if (!autre.removeStaleLockFile()) return false;
  return Prendre() && Pris();
}

void VerrouFichier::Liberer() {
  // A copy on another computer that took the game over wrote its own record: that mark is its.
  if (Pris()) QFile::remove(QString::fromStdString(CheminMarque()));
  marque.clear();
}

bool VerrouFichier::Pris() const {
  return !marque.empty() && TN_FICHIER::LireMarque(QString::fromStdString(CheminMarque())) == marque;
}

bool VerrouFichier::Perdu() const {
  return !marque.empty() && TN_FICHIER::LireMarque(QString::fromStdString(CheminMarque())) != marque;
}

const DetenteurVerrou& VerrouFichier::Repreneur() {
  // Once the other copy has quit, its mark is gone with its name: what was read before stays.
  if (Perdu() && QFile::exists(QString::fromStdString(CheminMarque()))) LireDetenteur();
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
