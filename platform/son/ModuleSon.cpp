// The program's sound module: the one unit that links Qt Multimedia, built as a module of its own
// that the program opens when it plays its first sound (platform/Son.cpp). Qt Multimedia and the
// audio libraries under it (the sound server's client, its codecs) are then loaded by the thread
// that plays the sound, never by the program's start.

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "platform/son/ModuleSon.h"

extern "C" Q_DECL_EXPORT void tn_jouer_son(const char* chemin) {
  // Without an audio output the effect would wait for ever for a device to play on.
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  QSoundEffect effet;
  QEventLoop boucle;
  // The play asked before the file is loaded starts once it is: the call returns when the sound
  // stops, when it cannot be played, or when the thread is told to quit.
  QObject::connect(&effet, &QSoundEffect::statusChanged, &boucle, [&effet, &boucle] {
    if (effet.status() == QSoundEffect::Error) boucle.quit();
  });
  QObject::connect(&effet, &QSoundEffect::playingChanged, &boucle, [&effet, &boucle] {
    if (!effet.isPlaying()) boucle.quit();
  });
  effet.setSource(QUrl::fromLocalFile(QString::fromUtf8(chemin)));
  effet.play();
  // A back-end that never says the sound has stopped does not keep the thread: the program's
  // sounds last a second or two.
  QTimer::singleShot(std::chrono::seconds(30), &boucle, &QEventLoop::quit);
  boucle.exec();
}
