#include "platform/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

// The program's own texts for Qt's windows, consulted before Qt's translation.
class TraductionPropre : public QTranslator {
 public:
  explicit TraductionPropre(const std::vector<TexteQt>& textes) {
    for (const TexteQt& t : textes) textes_[{t.contexte, t.source}] = QString::fromStdString(t.texte);
  }
  bool isEmpty() const override { return textes_.empty(); }
  QString translate(const char* contexte, const char* source, const char* /*desambiguation*/,
                    int /*n*/) const override {
    if (contexte == nullptr || source == nullptr) return {};
    const auto it = textes_.find({contexte, source});
    return it != textes_.end() ? it->second : QString();
  }

 private:
  std::map<std::pair<std::string, std::string>, QString> textes_;
};

}  // namespace TN_FICHIER
}  // namespace

bool InstallerTraductionQt(const std::string& codeQt, const std::vector<TexteQt>& propres) {
  static std::unique_ptr<QTranslator> traduction;
  static std::unique_ptr<QTranslator> propre;
  for (std::unique_ptr<QTranslator>* t : {&propre, &traduction}) {
    if (*t) QCoreApplication::removeTranslator(t->get());
    t->reset();
  }
  if (!QCoreApplication::instance()) return false;
  // Qt's models and dialogs write in QLocale()'s language where they write for the user (a file's
  // type in the file dialogs): the interface's, not the system's. The program's own numbers follow
  // its language files.
  QLocale::setDefault(codeQt.empty() ? QLocale::system() : QLocale(QString::fromStdString(codeQt)));
  bool installee = false;
  if (!codeQt.empty()) {
    auto nouvelle = std::make_unique<QTranslator>();
    const QString nom = QStringLiteral("qtbase_") + QString::fromStdString(codeQt);
    if (nouvelle->load(nom, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(nouvelle.get());
      traduction = std::move(nouvelle);
      installee = true;
    }
  }
  // Installed last, so asked first.
  if (!propres.empty()) {
    propre = std::make_unique<TN_FICHIER::TraductionPropre>(propres);
    QCoreApplication::installTranslator(propre.get());
  }
  return installee;
}

}  // namespace tn
