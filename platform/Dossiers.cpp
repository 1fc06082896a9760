#include "platform/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TN_DONNEES_INSTALLEES
#define TN_DONNEES_INSTALLEES "../share/tarnelio"
#endif

namespace tn {

namespace {
namespace TN_FICHIER {

std::string dossierProgrammeImpose;
std::optional<std::string> dossierDocumentsImpose;

std::string AvecSeparateurFinal(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

// The list of languages: every run reads it first, so the folder that holds it holds the data.
constexpr char kFichierTemoin[] = "m.bin";

bool ContientDonnees(const QString& dossier) {
  return QFileInfo(QDir(dossier).filePath(kFichierTemoin)).isFile();
}

}  // namespace TN_FICHIER
}  // namespace

std::string DossierProgrammeDepuis(const std::string& dossierExecutable) {
  const QString executable = QString::fromStdString(dossierExecutable);
  if (!TN_FICHIER::ContientDonnees(executable)) {
    // Installed: the data sit at the same place relative to the executable under any prefix.
    const QString installe = QDir::cleanPath(QDir(executable).filePath(TN_DONNEES_INSTALLEES));
    if (TN_FICHIER::ContientDonnees(installe)) return TN_FICHIER::AvecSeparateurFinal(installe.toStdString());
  }
  return TN_FICHIER::AvecSeparateurFinal(dossierExecutable);
}

std::string DossierProgramme() {
  if (!TN_FICHIER::dossierProgrammeImpose.empty()) return TN_FICHIER::dossierProgrammeImpose;
  // Without an application object Qt cannot name the executable's folder; the folder the
  // process started in is the closest answer.
  const QString dossier =
      QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  return DossierProgrammeDepuis(dossier.toStdString());
}

void DefinirDossierProgramme(const std::string& dossier) {
  TN_FICHIER::dossierProgrammeImpose = TN_FICHIER::AvecSeparateurFinal(dossier);
}

std::string DossierDocumentsUtilisateur() {
  if (TN_FICHIER::dossierDocumentsImpose) return *TN_FICHIER::dossierDocumentsImpose;
  // Without a home of its own (HOME unset, empty or relative) Qt would answer a folder at the
  // file system's root: the user's documents cannot be found.
  const QString maison = qEnvironmentVariable("HOME");
  if (maison.isEmpty() || QDir::isRelativePath(maison)) return {};
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void DefinirDossierDocumentsUtilisateur(const std::optional<std::string>& dossier) {
  TN_FICHIER::dossierDocumentsImpose = dossier;
}

}  // namespace tn

#undef TN_DONNEES_INSTALLEES
