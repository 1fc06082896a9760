#include "platform/Son.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace tn {

namespace {

std::function<void(const std::string&)>& Lecteur() {
  static std::function<void(const std::string&)> lecteur;
  return lecteur;
}

// One sound played in a thread of its own, which ends with it: the audio back-end can take long
// to set up and to go (a sound server that answers slowly or not at all), and neither may hold a
// window or the end of the run.
class FilSon final : public QThread {
 public:
  explicit FilSon(QUrl source_) : source(std::move(source_)) {}

 protected:
  void run() override {
    QSoundEffect effet;
    // The play asked before the file is loaded starts once it is: the thread ends when the sound
    // stops, or when it cannot be played.
    QObject::connect(&effet, &QSoundEffect::statusChanged, &effet, [this, &effet] {
      if (effet.status() == QSoundEffect::Error) quit();
    });
    QObject::connect(&effet, &QSoundEffect::playingChanged, &effet, [this, &effet] {
      if (!effet.isPlaying()) quit();
    });
    effet.setSource(source);
    effet.play();
    exec();
  }

 private:
  QUrl source;
};

void JouerSurLePeripherique(const std::string& chemin) {
  const QString fichier = QString::fromStdString(chemin);
  if (QCoreApplication::instance() == nullptr || !QFileInfo(fichier).isFile()) return;
  auto* fil = new FilSon(QUrl::fromLocalFile(fichier));
  QObject::connect(fil, &QThread::finished, fil, &QObject::deleteLater);
  // The end of the run stops a sound still playing and does not wait for it: a thread still
  // running then is left to the end of the process.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, fil, [fil] { fil->quit(); });
  fil->start(QThread::LowPriority);
}

}  // namespace

void JouerSon(const std::string& chemin) {
  if (Lecteur())
    Lecteur()(chemin);
  else
    JouerSurLePeripherique(chemin);
}

void DefinirLecteurSon(std::function<void(const std::string&)> lecteur) {
  Lecteur() = std::move(lecteur);
}

}  // namespace tn
