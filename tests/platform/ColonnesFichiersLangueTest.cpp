#include "platform/ColonnesFichiersLangue.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "platform/Controles.h"
#include "platform/TraductionQt.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The file dialogs write a file's size and date in the interface's language, whatever the
// system's: a French program on an English desktop reads « 48,09 Kio », not « 48.09 KiB ».
TEST(ColonnesFichiersLangue, SizeAndDateFollowTheInterfacesLanguage) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath(QStringLiteral("partie.STN"));
  {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray(49244, 'x'));
  }
  const QDateTime date(QDate(2026, 12, 15), QTime(15, 4));
  {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fichier.setFileTime(date, QFileDevice::FileModificationTime));
  }
  // A row as Qt's file model gives it: name, size, type, date, each with the file's path.
  QStandardItemModel source(1, 4);
  for (int colonne = 0; colonne < 4; ++colonne) {
    auto* cellule = new QStandardItem(QStringLiteral("system's text"));
    cellule->setData(chemin, QFileSystemModel::FilePathRole);
    source.setItem(0, colonne, cellule);
  }
  ColonnesFichiersLangue colonnes;
  colonnes.setSourceModel(&source);
  struct Cas {
    QLocale langue;
    QString taille;
  };
  const Cas cas[] = {{QLocale(QLocale::French, QLocale::France), QStringLiteral("48,09 Kio")},
                     {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("48.09 KiB")}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.langue.name().toStdString());
    QLocale::setDefault(c.langue);
    EXPECT_EQ(colonnes.index(0, 1).data().toString(), c.taille);
    EXPECT_EQ(colonnes.index(0, 3).data().toString(), c.langue.toString(date, QLocale::ShortFormat));
    EXPECT_EQ(colonnes.index(0, 0).data().toString(), QStringLiteral("system's text")) << "the name as it is";
    EXPECT_EQ(colonnes.index(0, 2).data().toString(), QStringLiteral("system's text")) << "the type as it is";
  }
  QLocale::setDefault(QLocale::system());
}

// The interface's language reaches QLocale() with Qt's translation, and every file dialog of the
// program shows its list through the columns above.
TEST(ColonnesFichiersLangue, EveryFileDialogShowsThemInTheInterfacesLanguage) {
  InstallerTraductionQt("fr");
  EXPECT_EQ(QLocale().language(), QLocale::French);
  QFileDialog dialogue;
  TaillerDialogueFichier(dialogue);
  EXPECT_NE(dynamic_cast<ColonnesFichiersLangue*>(dialogue.proxyModel()), nullptr);
  InstallerTraductionQt("");
  EXPECT_EQ(QLocale(), QLocale::system());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
