#include "platform/Son.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <mutex>
#include <utility>

#include "platform/Dossiers.h"
#include "platform/son/ModuleSon.h"

#ifndef TN_MODULES_INSTALLES
#define TN_MODULES_INSTALLES "../lib/tarnelio"
#endif

namespace tn {

namespace {
namespace TN_FICHIER {

std::atomic<int> sonsEnCours{0};

std::function<void(const std::string&)>& Lecteur() {
  static std::function<void(const std::string&)> lecteur;
  return lecteur;
}

// How the sound module is opened. The libraries it brings (Qt Multimedia, the sound server's client,
// its codecs: about 2,500 symbols bound at the opening, most of them their own) look their symbols
// up in the module's own libraries first (RTLD_DEEPBIND), instead of walking first the sixty-odd
// libraries of the program: 5 M instructions less at the first sound. None of them uses a symbol
// the program defines for itself (its font and compression hooks, its copies of the C++ library's
// tables), which a library bound that way would not see. The sanitizers refuse a module opened so.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int OUVERTURE_MODULE = RTLD_LAZY | RTLD_LOCAL;
#else
constexpr int OUVERTURE_MODULE = RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

// The sound module's function, from the module opened once in the run (never closed: a sound may
// still be playing at the end of the run); null when it cannot be opened.
decltype(&tn_jouer_son) FonctionModule(const std::string& module) {
  static std::once_flag une;
  static decltype(&tn_jouer_son) fonction = nullptr;
  std::call_once(une, [&module] {
    if (module.empty()) return;
    void* ouvert = dlopen(module.c_str(), OUVERTURE_MODULE);
    if (ouvert != nullptr)
      fonction = reinterpret_cast<decltype(&tn_jouer_son)>(dlsym(ouvert, MODULE_SON_FONCTION));
  });
  return fonction;
}

// One sound played in a thread of its own, which ends with it: the sound module is opened there
// (Qt Multimedia and the audio libraries it loads, at the first sound of the run), and the audio
// back-end can take long to set up and to go (a sound server that answers slowly or not at all);
// none of it may hold a window or the end of the run.
class FilSon final : public QThread {
 public:
  FilSon(std::string module_, std::string chemin_) : module(std::move(module_)), chemin(std::move(chemin_)) {}

 protected:
  void run() override {
    if (const auto jouer = FonctionModule(module)) jouer(chemin.c_str());
    --sonsEnCours;
  }

 private:
  std::string module;
  std::string chemin;
};

void JouerSurLePeripherique(const std::string& chemin) {
  if (QCoreApplication::instance() == nullptr || !QFileInfo(QString::fromStdString(chemin)).isFile()) return;
  auto* fil = new FilSon(CheminModuleSon(), chemin);
  ++sonsEnCours;
  QObject::connect(fil, &QThread::finished, fil, &QObject::deleteLater);
  // The end of the run stops a sound still playing and does not wait for it: a thread still
  // running then is left to the end of the process.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, fil, [fil] { fil->quit(); });
  fil->start(QThread::LowPriority);
}

}  // namespace TN_FICHIER
}  // namespace

std::string CheminModuleSonDepuis(const std::string& dossierProgramme, const std::string& dossierExecutable) {
  for (const QString& dossier :
       {QString::fromStdString(dossierProgramme),
        QDir(QString::fromStdString(dossierExecutable)).filePath(QStringLiteral(TN_MODULES_INSTALLES))}) {
    const QFileInfo module(QDir(dossier), QString::fromLatin1(MODULE_SON_FICHIER));
    if (!dossier.isEmpty() && module.isFile())
      return QDir::cleanPath(module.absoluteFilePath()).toStdString();
  }
  return {};
}

std::string CheminModuleSon() {
  return CheminModuleSonDepuis(DossierProgramme(), QCoreApplication::instance() != nullptr
                                                       ? QCoreApplication::applicationDirPath().toStdString()
                                                       : std::string());
}

void JouerSon(const std::string& chemin) {
  if (TN_FICHIER::Lecteur())
    TN_FICHIER::Lecteur()(chemin);
  else
    TN_FICHIER::JouerSurLePeripherique(chemin);
}

bool SonEnCours() {
  return TN_FICHIER::sonsEnCours.load() > 0;
}

void DefinirLecteurSon(std::function<void(const std::string&)> lecteur) {
  TN_FICHIER::Lecteur() = std::move(lecteur);
}

}  // namespace tn

#undef TN_MODULES_INSTALLES
