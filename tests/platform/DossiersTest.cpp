/*
 * Checks where the program finds its own folder and the user's documents folder, and how a moment
 * is written as text. Both folders come from the platform until a test overrides them, and the
 * override lasts for the whole process, so each test that sets one takes it back before it ends.
 * The search for the data is tried on a temporary tree whose files appear step by step.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/DateHeure.h"
#include "platform/Dossiers.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(Folders, ProgramFolderIsTheExecutablesUnlessATestSetsIt) {
  const std::string executable = QCoreApplication::applicationDirPath().toStdString() + "/";
  EXPECT_EQ(DossierProgramme(), executable);

  // The folder comes back with exactly one final slash, whether or not it was given with one.
  DefinirDossierProgramme("/tmp/ailleurs");
  EXPECT_EQ(DossierProgramme(), "/tmp/ailleurs/");
  DefinirDossierProgramme("/tmp/ailleurs/");
  EXPECT_EQ(DossierProgramme(), "/tmp/ailleurs/");

  // An empty string removes the override here, unlike for the documents folder, where it is a
  // value of its own.
  DefinirDossierProgramme("");
  EXPECT_EQ(DossierProgramme(), executable);
}

TEST(Folders, ProgramFolderIsWhereTheDataSitBesideOrInstalledAboveTheExecutable) {
  QTemporaryDir racine;
  ASSERT_TRUE(racine.isValid());
  const std::string r = racine.path().toStdString();
  // Parent folders are made first, since an ofstream creates the file but not the directories on
  // its way.
  const auto creer = [](const std::string& fichier) {
    std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
    std::ofstream(fichier) << "0\n";
  };
  // Neither beside nor installed: the executable's folder, as a build folder without its data.
  std::filesystem::create_directories(r + "/usr/bin");
  EXPECT_EQ(DossierProgrammeDepuis(r + "/usr/bin"), r + "/usr/bin/");
  // Installed under a prefix: bin/ finds share/tarnelio/.
  creer(r + "/usr/share/tarnelio/m.bin");
  EXPECT_EQ(DossierProgrammeDepuis(r + "/usr/bin"), r + "/usr/share/tarnelio/");
  EXPECT_EQ(DossierProgrammeDepuis(r + "/usr/bin/"), r + "/usr/share/tarnelio/");
  // A build folder: the data beside the executable win.
  creer(r + "/usr/bin/m.bin");
  // Both copies of m.bin now exist, so this shows which one takes precedence.
  EXPECT_EQ(DossierProgrammeDepuis(r + "/usr/bin"), r + "/usr/bin/");
}

TEST(Folders, DocumentsFolderIsThePlatformsUnlessATestSetsIt) {
  const std::string plateforme =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  EXPECT_EQ(DossierDocumentsUtilisateur(), plateforme);

  DefinirDossierDocumentsUtilisateur("/tmp/docs");
  EXPECT_EQ(DossierDocumentsUtilisateur(), "/tmp/docs");
  // An empty string is a real answer, meaning no documents folder; only nullopt gives the choice
  // back to the platform.
  DefinirDossierDocumentsUtilisateur("");
  EXPECT_EQ(DossierDocumentsUtilisateur(), "");

  DefinirDossierDocumentsUtilisateur(std::nullopt);
  EXPECT_EQ(DossierDocumentsUtilisateur(), plateforme);
}

// A home that is not set, empty or relative names no documents folder (the platform would answer
// one at the file system's root).
TEST(Folders, WithoutAHomeThereIsNoDocumentsFolder) {
  // The environment belongs to the whole process, so HOME is kept here and put back after the
  // loop.
  const QByteArray maison = qgetenv("HOME");
  for (const char* valeur : {static_cast<const char*>(nullptr), "", "relatif/maison"}) {
    SCOPED_TRACE(valeur == nullptr ? "unset" : valeur);
    if (valeur == nullptr)
      qunsetenv("HOME");
    else
      qputenv("HOME", valeur);
    EXPECT_EQ(DossierDocumentsUtilisateur(), "");
  }
  qputenv("HOME", maison);
  EXPECT_NE(DossierDocumentsUtilisateur(), "");
}

// Takes the time as local and converts it to milliseconds since the epoch, so the expected texts
// hold in the machine's own time zone.
std::chrono::system_clock::time_point Moment(int h, int m, int s, int ms) {
  const QDateTime local(QDate(2026, 3, 1), QTime(h, m, s, ms));
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

TEST(DateTimeText, ShortDateThenTimeExceptAtExactMidnight) {
  const std::string date = QLocale::system().toString(QDate(2026, 3, 1), QLocale::ShortFormat).toStdString();
  struct Cas {
    int h, m, s, ms;
    std::string attendu;
  };
  // Only midnight exact to the millisecond drops the time: one millisecond later it reads
  // 00:00:00. Milliseconds are cut and not rounded, so 23:59:59.999 stays on the same day.
  const Cas cas[] = {
      {14, 5, 9, 0, date + " 14:05:09"},
      {9, 0, 0, 0, date + " 09:00:00"},
      {12, 0, 0, 0, date + " 12:00:00"},
      {23, 59, 59, 999, date + " 23:59:59"},
      {0, 0, 0, 0, date},
      {0, 0, 0, 1, date + " 00:00:00"},
      {0, 0, 1, 0, date + " 00:00:01"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(TexteDateHeure(Moment(c.h, c.m, c.s, c.ms)), c.attendu);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
