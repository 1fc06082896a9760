#include "platform/VerrouFichier.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QSysInfo>
#include <utility>

namespace tn {

namespace {

constexpr const char* SUFFIXE = ".lock";

std::string DernierComposant(const std::string& chemin) {
  const auto separateur = chemin.find_last_of('/');
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

}  // namespace

bool NomVerrouPossible(const std::string& fichier) {
  return DernierComposant(fichier).size() + std::char_traits<char>::length(SUFFIXE) <=
         LONGUEUR_MAX_NOM_FICHIER;
}

VerrouFichier::VerrouFichier(std::string fichier_) : fichier(std::move(fichier_)) {}

VerrouFichier::~VerrouFichier() = default;

bool VerrouFichier::Prendre() {
  if (Pris()) return true;
  detenteur = {};
  sansVerrou = CauseSansVerrou::Aucune;
  if (!NomVerrouPossible(fichier)) {
    sansVerrou = CauseSansVerrou::NomTropLong;
    return true;
  }
  verrou = std::make_unique<QLockFile>(QString::fromStdString(fichier + SUFFIXE));
  // A mark is stale only when its process is gone: a lesson keeps a game open for hours, so the
  // age of the mark says nothing.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return true;
  const QLockFile::LockError erreur = verrou->error();
  if (erreur == QLockFile::LockFailedError) {
    LireDetenteur();
    verrou.reset();
    return false;
  }
  sansVerrou =
      erreur == QLockFile::PermissionError ? CauseSansVerrou::DossierSansEcriture : CauseSansVerrou::Autre;
  verrou.reset();
  return true;
}

void VerrouFichier::LireDetenteur() {
  qint64 pid = 0;
  QString ordinateur, application;
  if (verrou->getLockInfo(&pid, &ordinateur, &application)) {
    detenteur.ordinateur = ordinateur.toStdString();
    detenteur.autreOrdinateur = !ordinateur.isEmpty() && ordinateur != QSysInfo::machineHostName();
  }
  const QFileInfo marque(QString::fromStdString(fichier + SUFFIXE));
  if (marque.exists()) detenteur.depuis = marque.lastModified().toSecsSinceEpoch();
}

bool VerrouFichier::Reprendre() {
  if (Pris()) return true;
  if (Prendre()) return Pris();
  if (!detenteur.autreOrdinateur) return false;
  QLockFile marque(QString::fromStdString(fichier + SUFFIXE));
  if (!marque.removeStaleLockFile()) return false;
  return Prendre() && Pris();
}

void VerrouFichier::Liberer() {
  verrou.reset();
}

bool VerrouFichier::Pris() const {
  return verrou != nullptr && verrou->isLocked();
}

namespace {

std::unique_ptr<VerrouFichier>& FichierGarde() {
  static std::unique_ptr<VerrouFichier> garde;
  return garde;
}

}  // namespace

bool GarderFichierPartie(const std::string& fichier) {
  std::unique_ptr<VerrouFichier>& garde = FichierGarde();
  if (fichier.empty()) {
    garde.reset();
    return true;
  }
  if (garde != nullptr && garde->Fichier() == fichier && garde->Pris()) return true;
  auto nouveau = std::make_unique<VerrouFichier>(fichier);
  if (!nouveau->Prendre()) return false;
  garde = std::move(nouveau);
  return true;
}

CauseSansVerrou SansVerrouFichierPartie() {
  const std::unique_ptr<VerrouFichier>& garde = FichierGarde();
  return garde != nullptr ? garde->SansVerrou() : CauseSansVerrou::Aucune;
}

bool FichierPartieOuvertAilleurs(const std::string& fichier, DetenteurVerrou* detenteur) {
  const std::unique_ptr<VerrouFichier>& garde = FichierGarde();
  if (garde != nullptr && garde->Fichier() == fichier) return false;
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
