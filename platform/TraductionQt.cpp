#include "platform/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tn {

bool InstallerTraductionQt(const std::string& codeQt) {
  static std::unique_ptr<QTranslator> traduction;
  if (traduction) {
    QCoreApplication::removeTranslator(traduction.get());
    traduction.reset();
  }
  if (codeQt.empty() || !QCoreApplication::instance()) return false;
  auto nouvelle = std::make_unique<QTranslator>();
  const QString nom = QStringLiteral("qtbase_") + QString::fromStdString(codeQt);
  if (!nouvelle->load(nom, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  QCoreApplication::installTranslator(nouvelle.get());
  traduction = std::move(nouvelle);
  return true;
}

}  // namespace tn
