// The mark of a file open in a running program: a second holder is refused while the first keeps
// it, gets it once the first lets it go, and takes over a mark left by a program that ended
// without removing it.

#include "platform/VerrouFichier.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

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

// Two games whose names another system wrote in Latin-1, alike but for their letters outside ASCII:
// read as UTF-8 they would both be "\uFFFDquipe \uFFFDt\uFFFD.STN". Each is marked under its own
// bytes, so both are open at once, each refused to a second holder and each taken over on its own.
TEST_F(VerrouFichierTest, GamesNamedInLatin1AreEachMarkedUnderTheirOwnBytes) {
  const test::ChienDeGarde garde("two Latin-1 games' locks");
  const std::string ete = Fichier("\xC9quipe \xE9t\xE9.STN"), hiver = Fichier("\xC8quipe \xE8t\xE8.STN");
  namespace fs = std::filesystem;
  {
    VerrouFichier premier(ete), autre(hiver), second(ete);
    ASSERT_TRUE(premier.Prendre());
    ASSERT_TRUE(premier.Pris());
    EXPECT_TRUE(fs::exists(fs::path(ete + ".lock"))) << "named after the game's own bytes";
    EXPECT_TRUE(autre.Prendre()) << "another game, open at the same time";
    EXPECT_TRUE(autre.Pris());
    EXPECT_FALSE(second.Prendre()) << "the same game";
    EXPECT_FALSE(second.Detenteur().autreOrdinateur);
    std::size_t marques = 0;
    for (const auto& entree : fs::directory_iterator(fs::path(dossier.path().toStdString())))
      marques += entree.path().extension() == ".lock";
    EXPECT_EQ(marques, 2u);
    premier.Liberer();
    EXPECT_FALSE(fs::exists(fs::path(ete + ".lock")));
    EXPECT_TRUE(second.Prendre());
  }

  // A mark left by a program that ended is taken over; one of another computer holds until taken.
  QProcess termine;
  termine.start(QStringLiteral("true"), {});
  ASSERT_TRUE(termine.waitForStarted());
  const qint64 pid = termine.processId();
  ASSERT_TRUE(termine.waitForFinished());
  QByteArray modele = test::MarqueVerrouDeCetteExecution(QString::fromStdString(Fichier("modele.lock")));
  ASSERT_FALSE(modele.isEmpty());
  QList<QByteArray> lignes = modele.split('\n');
  ASSERT_GE(lignes.size(), 3);
  const auto ecrire = [&](const QByteArray& contenu) {
    std::ofstream(fs::path(ete + ".lock"), std::ios::binary) << contenu.toStdString();
  };
  QList<QByteArray> ended = lignes;
  ended[0] = QByteArray::number(pid);
  ecrire(ended.join('\n'));
  {
    VerrouFichier repris(ete);
    EXPECT_TRUE(repris.Prendre());
    EXPECT_TRUE(repris.Pris());
  }
  QList<QByteArray> ailleurs = lignes;
  ailleurs[2] = "poste-salle-12";
  ecrire(ailleurs.join('\n'));
  EXPECT_TRUE(FichierPartieOuvertAilleurs(ete));
  DetenteurVerrou detenteur;
  EXPECT_TRUE(FichierPartieOuvertAilleurs(ete, &detenteur));
  EXPECT_TRUE(detenteur.autreOrdinateur);
  EXPECT_EQ(detenteur.ordinateur, "poste-salle-12");
  EXPECT_GT(detenteur.depuis, 0);
  EXPECT_FALSE(FichierPartieOuvertAilleurs(hiver));
  ASSERT_TRUE(ReprendreFichierPartie(ete));
  ASSERT_TRUE(GarderFichierPartie(ete));
  EXPECT_FALSE(FichierPartieOuvertAilleurs(ete)) << "the run's own file";
  EXPECT_FALSE(VerrouFichier(ete).Prendre());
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
