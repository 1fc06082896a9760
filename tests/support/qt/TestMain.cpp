// Entry point of the test programs that need Qt: widgets run on the offscreen platform, so the
// tests need no display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/Imprimante.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A home of the process's own, empty at its start and removed at its end, with the configuration,
  // data, cache and state folders inside it, set before Qt reads any of them: what the tests make a
  // program write there (the file dialogs' history in QtProject.conf, the working folder under the
  // documents folder) never reaches the home of whoever runs them.
  // A death test's child, which GoogleTest starts as this program again, inherits the parent's home
  // through the environment and makes none of its own: it ends without running destructors, and
  // would leave its folder behind.
  bool enfantTestMortel = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test")) enfantTestMortel = true;
  }
  std::optional<QTemporaryDir> foyer;
  if (!enfantTestMortel) {
    foyer.emplace(QDir::tempPath() + QStringLiteral("/tn-foyer-test-XXXXXX"));
    if (!foyer->isValid()) {
      std::fprintf(stderr, "cannot create the tests' home folder: %s\n", qPrintable(foyer->errorString()));
      return 1;
    }
    const QByteArray racine = QFile::encodeName(foyer->path());
    qputenv("HOME", racine);
    qputenv("XDG_CONFIG_HOME", racine + "/.config");
    qputenv("XDG_DATA_HOME", racine + "/.local/share");
    qputenv("XDG_CACHE_HOME", racine + "/.cache");
    qputenv("XDG_STATE_HOME", racine + "/.local/state");
    // Without a runtime folder (a session without a login manager, CI), Qt and the sound system's
    // client would each make one of their own in the temporary folder and leave it there: the home
    // holds one instead, private as the runtime folder must be.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      const QString execution = foyer->filePath(QStringLiteral(".runtime"));
      if (!QDir().mkpath(execution) ||
          !QFile::setPermissions(execution, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot create the tests' runtime folder %s\n", qPrintable(execution));
        return 1;
      }
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution));
    }
  }
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  // A test that ran the program leaves the print system's question in its thread, which may still
  // be loading the print system when the tests are done: the process ends as the program's does,
  // without destroying what that thread uses, once the home is removed.
  if (foyer) foyer->remove();
  return tn::TerminerProcessus(code);
}
