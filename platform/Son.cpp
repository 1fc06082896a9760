#include "platform/Son.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace tn {

namespace {

std::function<void(const std::string&)>& Lecteur() {
  static std::function<void(const std::string&)> lecteur;
  return lecteur;
}

void JouerSurLePeripherique(const std::string& chemin) {
  const QString fichier = QString::fromStdString(chemin);
  if (QCoreApplication::instance() == nullptr || !QFileInfo(fichier).isFile()) return;
  // One effect for the run, owned by the application object so that it goes before the audio
  // back-end does; playing again restarts the sound.
  static QPointer<QSoundEffect> effet;
  if (effet.isNull()) effet = new QSoundEffect(QCoreApplication::instance());
  const QUrl source = QUrl::fromLocalFile(fichier);
  if (effet->source() != source) effet->setSource(source);
  effet->play();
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
