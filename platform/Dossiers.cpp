#include "platform/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tn {

namespace {

std::string dossierProgrammeImpose;
std::optional<std::string> dossierDocumentsImpose;

std::string AvecSeparateurFinal(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

}  // namespace

std::string DossierProgramme() {
  if (!dossierProgrammeImpose.empty()) return dossierProgrammeImpose;
  // Without an application object Qt cannot name the executable's folder; the folder the
  // process started in is the closest answer.
  const QString dossier =
      QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  return AvecSeparateurFinal(dossier.toStdString());
}

void DefinirDossierProgramme(const std::string& dossier) {
  dossierProgrammeImpose = AvecSeparateurFinal(dossier);
}

std::string DossierDocumentsUtilisateur() {
  if (dossierDocumentsImpose) return *dossierDocumentsImpose;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void DefinirDossierDocumentsUtilisateur(const std::optional<std::string>& dossier) {
  dossierDocumentsImpose = dossier;
}

}  // namespace tn
