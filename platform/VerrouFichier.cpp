#include "platform/VerrouFichier.h"

#include <QLockFile>
#include <QString>
#include <utility>

namespace tn {

VerrouFichier::VerrouFichier(std::string fichier_) : fichier(std::move(fichier_)) {}

VerrouFichier::~VerrouFichier() = default;

bool VerrouFichier::Prendre() {
  if (Pris()) return true;
  verrou = std::make_unique<QLockFile>(QString::fromStdString(fichier + ".lock"));
  // A mark is stale only when its process is gone: a lesson keeps a game open for hours, so the
  // age of the mark says nothing.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return true;
  const bool tenu = verrou->error() == QLockFile::LockFailedError;
  verrou.reset();
  return !tenu;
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
  if (garde != nullptr && garde->Fichier() == fichier) return true;
  auto nouveau = std::make_unique<VerrouFichier>(fichier);
  if (!nouveau->Prendre()) return false;
  garde = std::move(nouveau);
  return true;
}

bool FichierPartieOuvertAilleurs(const std::string& fichier) {
  const std::unique_ptr<VerrouFichier>& garde = FichierGarde();
  if (garde != nullptr && garde->Fichier() == fichier) return false;
  VerrouFichier essai(fichier);
  return !essai.Prendre();
}

}  // namespace tn
