/*
 * Checks that the working folder's path is computed from the user's documents folder and the
 * edition tag without touching the disk, and that creating the folder is a separate step,
 * repeatable and silent on failure.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class WorkingFolder : public test::GameFixture {
 protected:
  test::DocumentsTemporaires documents;
};

TEST_F(WorkingFolder, IsTheEditionsFolderInTheDocumentsFolder) {
  // With an empty tag both sides below would still agree, on a path ending in "/TN-/".
  ASSERT_FALSE(TagEdition.empty());
  EXPECT_EQ(DossierDocuments(), documents.Chemin() + "/TN-" + TagEdition + "/");
  EXPECT_FALSE(QDir(QString::fromStdString(DossierDocuments())).exists()) << "naming it creates nothing";

  // An empty base must not give "/TN-<tag>/", a path at the disk's root.
  DefinirDossierDocumentsUtilisateur("");
  EXPECT_EQ(DossierDocuments(), "") << "no documents folder: files land in the current folder";
}

TEST_F(WorkingFolder, StartUpCreatesItWithItsSavedGamesFolder) {
  CreerDossierTravail();
  // The path already ends in a slash, so "STN" is appended directly.
  EXPECT_TRUE(QDir(QString::fromStdString(DossierDocuments() + "STN")).exists());
  CreerDossierTravail();  // already there: nothing to do
  EXPECT_TRUE(QDir(QString::fromStdString(DossierDocuments() + "STN")).exists());
}

TEST_F(WorkingFolder, FailureToCreateItIsIgnored) {
  // A file where the folder should be.
  QFile bouchon(QString::fromStdString(documents.Chemin() + "/TN-" + TagEdition));
  // Opening for writing puts the file on disk, taking the folder's name.
  ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
  bouchon.close();
  EXPECT_NO_THROW(CreerDossierTravail());
  EXPECT_FALSE(QDir(QString::fromStdString(DossierDocuments() + "STN")).exists());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
