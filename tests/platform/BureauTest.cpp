// The session bus prepared before the application object: a bus that exists is kept; with none,
// the bus library is told there is none instead of forking a launcher to start one.

#include "platform/Bureau.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(PreparerBusSession, KeepsABusThatExistsAndDisablesTheLauncherOtherwise) {
  const QByteArray adresseAvant = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray runtimeAvant = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir avecBus;
  QTemporaryDir sansBus;
  ASSERT_TRUE(avecBus.isValid() && sansBus.isValid());
  QFile bus(avecBus.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
  struct Cas {
    const char* nom;
    QByteArray adresse;
    QString runtime;
    QByteArray attendue;
  };
  const Cas cas[] = {
      {"named in the environment", "unix:path=/run/user/1000/bus", sansBus.path(),
       "unix:path=/run/user/1000/bus"},
      {"at its place in the runtime folder", "", avecBus.path(), ""},
      {"none anywhere", "", sansBus.path(), "disabled:"},
      {"no runtime folder", "", QString(), "disabled:"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.adresse.isEmpty())
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      qputenv("DBUS_SESSION_BUS_ADDRESS", c.adresse);
    if (c.runtime.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", c.runtime.toLocal8Bit());
    PreparerBusSession();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.attendue);
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", adresseAvant);
  if (adresseAvant.isEmpty()) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", runtimeAvant);
  if (runtimeAvant.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
