// The start-up chime: played by the program's sound module, which the thread of the first sound
// opens (Qt Multimedia is never loaded by the program's start), its audio back-end set up and torn
// down away from the application's thread, so that a slow sound server holds neither a window nor
// the end of the run.

#include "platform/Son.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "platform/Dossiers.h"

namespace tn {
namespace {
namespace TN_FICHIER {

bool Charge(const std::string& bibliotheque) {
  void* ouverte = dlopen(bibliotheque.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (ouverte != nullptr) dlclose(ouverte);
  return ouverte != nullptr;
}

TEST(JouerSon, LoadsQtMultimediaOnlyInTheThreadOfTheFirstSound) {
  DefinirDossierProgramme(TN_PROGRAM_DIR);
  const std::string module = CheminModuleSon();
  EXPECT_EQ(module, QDir::cleanPath(QStringLiteral(TN_PROGRAM_DIR "/libtarnelio_son.so")).toStdString());
  EXPECT_FALSE(Charge("libQt6Multimedia.so.6")) << "Qt Multimedia is loaded before any sound";
  EXPECT_FALSE(Charge(module));
  JouerSon(TN_PROGRAM_DIR "/MediaData/jeuentr.wav");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Charge(module) && std::chrono::steady_clock::now() < limite)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(Charge(module)) << "the sound module was never opened";
  for (const QObject* objet : QCoreApplication::instance()->findChildren<QObject*>())
    EXPECT_STRNE(objet->metaObject()->className(), "QSoundEffect")
        << "the sound's effect lives in the application's thread";
  // A missing file is ignored.
  JouerSon(TN_PROGRAM_DIR "/MediaData/absent.wav");
  // The sound ends (played, or refused by a machine without audio) before the run does.
  while (SonEnCours() && std::chrono::steady_clock::now() < limite)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(SonEnCours()) << "the sound never ended";
}

// The module beside the program in a build folder; nowhere, no module. (Installed, it is found from
// the executable's folder: tests/tools/install-prefix.sh starts the installed program.)
TEST(CheminModuleSon, BesideTheProgramElseFromTheExecutablesFolder) {
  QTemporaryDir racine;
  const QString programme = racine.filePath(QStringLiteral("programme"));
  const QString executable = racine.filePath(QStringLiteral("prefixe/bin"));
  ASSERT_TRUE(QDir().mkpath(programme));
  ASSERT_TRUE(QDir().mkpath(executable));
  EXPECT_EQ(CheminModuleSonDepuis(programme.toStdString(), executable.toStdString()), "");
  {
    QFile module(programme + QStringLiteral("/libtarnelio_son.so"));
    ASSERT_TRUE(module.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(CheminModuleSonDepuis(programme.toStdString(), executable.toStdString()),
            (programme + QStringLiteral("/libtarnelio_son.so")).toStdString());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
