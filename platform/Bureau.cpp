/*
 * Opening a document or a web address goes through one shared replaceable function when it is set,
 * otherwise through Qt's desktop services; the session bus set-up stands apart and only touches
 * the environment.
 */
#include "platform/Bureau.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

std::function<bool(const std::string&, bool)>& Ouvreur() {
  static std::function<bool(const std::string&, bool)> ouvreur;
  return ouvreur;
}

}  // namespace TN_FICHIER
}  // namespace

bool OuvrirDocument(const std::string& chemin) {
  if (TN_FICHIER::Ouvreur()) return TN_FICHIER::Ouvreur()(chemin, false);
  // fromLocalFile keeps a '#' or '%' in a file name as part of the path, where parsing it as a URL
  // would not.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(chemin)));
}

bool OuvrirAdresseWeb(const std::string& adresse) {
  if (TN_FICHIER::Ouvreur()) return TN_FICHIER::Ouvreur()(adresse, true);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(adresse)));
}

void PreparerBusSession() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // With a runtime folder of /run/user/1000, the socket looked for is /run/user/1000/bus.
  if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void DefinirOuvreurBureau(std::function<bool(const std::string& cible, bool adresse)> ouvreur) {
  TN_FICHIER::Ouvreur() = std::move(ouvreur);
}

}  // namespace tn
