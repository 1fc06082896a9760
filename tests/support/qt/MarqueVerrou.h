#pragma once
// The mark a lock file holds as this run writes it (its process, the program, the computer's
// name): the model the lock tests change to play another copy of the program or another computer.

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

namespace tn::test {

// The mark written at `chemin`, the lock then released and its file removed; empty when the lock
// could not be taken or read.
inline QByteArray MarqueVerrouDeCetteExecution(const QString& chemin) {
  QLockFile modele(chemin);
  if (!modele.tryLock(0)) return {};
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace tn::test
