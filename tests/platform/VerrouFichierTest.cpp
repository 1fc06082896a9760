// The mark of a file open in a running program: a second holder is refused while the first keeps
// it, gets it once the first lets it go, and takes over a mark left by a program that ended
// without removing it.

#include "platform/VerrouFichier.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/ChienDeGarde.h"
#include "tests/support/qt/MarqueVerrou.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class VerrouFichierTest : public ::testing::Test {
 protected:
  void TearDown() override { GarderFichierPartie(""); }

  QTemporaryDir dossier;
  std::string Fichier(const char* nom) const { return dossier.path().toStdString() + "/" + nom; }
};

TEST_F(VerrouFichierTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const test::ChienDeGarde garde("a second holder of the game file's lock");
  const std::string fichier = Fichier("partie.STN");
  VerrouFichier premier(fichier), second(fichier);
  ASSERT_TRUE(premier.Prendre());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(fichier + ".lock")));
  EXPECT_FALSE(second.Prendre());
  EXPECT_FALSE(second.Pris());
  premier.Liberer();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(fichier + ".lock")));
  EXPECT_TRUE(second.Prendre());
  EXPECT_FALSE(premier.Prendre());
}

TEST_F(VerrouFichierTest, AMarkLeftByAProgramNoLongerRunningIsTakenOver) {
  const std::string fichier = Fichier("partie.STN");
  const QString marque = QString::fromStdString(fichier + ".lock");
  // A program that ran and ended: its process number names no running program any more.
  QProcess termine;
  termine.start(QStringLiteral("true"), {});
  ASSERT_TRUE(termine.waitForStarted());
  const qint64 pid = termine.processId();
  ASSERT_TRUE(termine.waitForFinished());
  // Its mark, as the lock files of this run are written, with its process number.
  QByteArray contenu = test::MarqueVerrouDeCetteExecution(marque);
  ASSERT_FALSE(contenu.isEmpty());
  contenu.replace(0, contenu.indexOf('\n'), QByteArray::number(pid));
  {
    QFile f(marque);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
  }
  VerrouFichier repris(fichier);
  EXPECT_TRUE(repris.Prendre());
}

// A copy on another computer took the game over: it removed this copy's mark and wrote its own. This
// copy no longer holds the file, and its release, or its end, leaves the other copy's mark alone.
TEST_F(VerrouFichierTest, AMarkTakenOverIsNeitherHeldNorRemovedByTheCopyItWasTakenFrom) {
  const std::string fichier = Fichier("partie.STN");
  const QString marque = QString::fromStdString(fichier + ".lock");
  QByteArray autre = test::MarqueVerrouDeCetteExecution(QString::fromStdString(Fichier("modele.lock")));
  ASSERT_FALSE(autre.isEmpty());
  QList<QByteArray> lignes = autre.split('\n');
  ASSERT_GE(lignes.size(), 3);
  lignes[2] = "poste-salle-12";
  autre = lignes.join('\n');
  const auto reprendre = [&] {
    QFile::remove(marque);
    QFile f(marque);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    f.write(autre);
  };
  const auto contenu = [&] {
    QFile f(marque);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };

  {
    VerrouFichier premier(fichier);
    ASSERT_TRUE(premier.Prendre());
    ASSERT_TRUE(premier.Pris());
    reprendre();
    EXPECT_FALSE(premier.Pris());
    EXPECT_FALSE(premier.Prendre()) << "the other computer's copy holds it now";
    EXPECT_TRUE(premier.Detenteur().autreOrdinateur);
    premier.Liberer();
    EXPECT_EQ(contenu(), autre);
    ASSERT_TRUE(QFile::remove(marque));
    ASSERT_TRUE(premier.Prendre());
    reprendre();
  }  // ended without a release
  EXPECT_EQ(contenu(), autre);

  ASSERT_TRUE(QFile::remove(marque));
  ASSERT_TRUE(GarderFichierPartie(fichier));
  reprendre();
  EXPECT_TRUE(FichierPartieOuvertAilleurs(fichier)) << "no longer the run's own file";
  EXPECT_FALSE(GarderFichierPartie(fichier));
  GarderFichierPartie("");
  EXPECT_EQ(contenu(), autre);
}

TEST_F(VerrouFichierTest, TheRunsGameFileIsItsOwnAndReleasedForTheNext) {
  const std::string a = Fichier("a.STN"), b = Fichier("b.STN");
  VerrouFichier autreCopie(b);
  ASSERT_TRUE(autreCopie.Prendre());

  const test::ChienDeGarde garde("a game file kept by another copy of the program");
  ASSERT_TRUE(GarderFichierPartie(a));
  EXPECT_FALSE(FichierPartieOuvertAilleurs(a)) << "the run's own file";
  EXPECT_TRUE(FichierPartieOuvertAilleurs(b));
  EXPECT_FALSE(GarderFichierPartie(b));
  EXPECT_FALSE(VerrouFichier(a).Prendre()) << "the run kept its file";

  autreCopie.Liberer();
  ASSERT_TRUE(GarderFichierPartie(b));
  EXPECT_TRUE(VerrouFichier(a).Prendre()) << "released when another game is opened";
  GarderFichierPartie("");
  EXPECT_TRUE(VerrouFichier(b).Prendre()) << "released when the game is closed";
}

TEST_F(VerrouFichierTest, AFolderWhereNoMarkCanBeWrittenRefusesNoOne) {
  ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
  VerrouFichier lecture(Fichier("partie.STN"));
  const bool protege = !QFile(dossier.path() + QStringLiteral("/essai")).open(QIODevice::WriteOnly);
  if (protege) {
    EXPECT_TRUE(lecture.Prendre());
    EXPECT_FALSE(lecture.Pris());
  }
  QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
