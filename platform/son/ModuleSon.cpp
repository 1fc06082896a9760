// The program's sound module: the one unit that links Qt Multimedia, built as a module of its own
// that the program opens when it plays its first sound (platform/Son.cpp). Qt Multimedia and the
// audio libraries under it (the sound server's client, its codecs) are then loaded by the thread
// that plays the sound, never by the program's start.

#include <QEventLoop>
#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include "platform/son/ModuleSon.h"

extern "C" Q_DECL_EXPORT void tn_jouer_son(const char* chemin) {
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
  boucle.exec();
}
