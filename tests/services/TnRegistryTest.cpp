/*
 * Exercises a small settings store kept in reg.tn as alternating key and value lines. The cases
 * seed the file with raw bytes or let a registry write it, then compare the file's bytes, the
 * error lines of the log and the dialogs asked for. The fixture supplies the documents folder, the
 * fake dialogs and an open log. A registry saves when it is destroyed, so each check of a written
 * file must come after its registry's scope has ended.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TnRegistry.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Opened without text mode, so the line ends under test reach the disk as given. A failed ASSERT
// leaves only this helper; the calling test carries on.
void EcrireFichier(const std::string& chemin, const std::string& contenu) {
  QFile fichier(QString::fromStdString(chemin));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write(contenu.data(), static_cast<qint64>(contenu.size()));
}

class Registry : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
    services.OuvrirJournal();
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so the log closes while the documents object still
    // exists.
    services.FermerJournal();
    GameFixture::TearDown();
  }

  std::string CheminRegistre() const { return DossierDocuments() + "reg.tn"; }

  // Returns the text after each error marker, up to its CRLF. The marker is 7 characters long:
  // found at 20 with the line ending at 60, it gives 33 characters starting at 27.
  std::vector<std::string> ErreursLog() const {
    std::vector<std::string> erreurs;
    const std::string contenu = test::LireOctets(DossierDocuments() + NOM_FICHIER_LOG);
    for (std::size_t p = contenu.find(" -ERR- "); p != std::string::npos; p = contenu.find(" -ERR- ", p + 1))
      erreurs.push_back(contenu.substr(p + 7, contenu.find("\r\n", p) - p - 7));
    return erreurs;
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services;
};

TEST_F(Registry, WithoutAFileReadsEmptyLogsOnceAndWritesThePairOnDeletion) {
  // On the heap, so that the file can be checked both before and after the deletion.
  auto* registre = new TNRegistry();
  EXPECT_EQ(registre->lire("Langue"), "");
  EXPECT_EQ(ErreursLog(), std::vector<std::string>{"Fichier Registry inaccessible (inexistant ?)."});
  registre->ajouter("Langue", "01");
  EXPECT_EQ(test::LireOctets(CheminRegistre()), "") << "values reach the file on deletion only";
  delete registre;
  EXPECT_EQ(test::LireOctets(CheminRegistre()), "Langue\r\n01\r\n");
  EXPECT_TRUE(dialogues.demandes.empty());
}

// Uppercase bytes sort before lowercase ones, so Langue and Monnaie precede the web keys, and
// webClient precedes webLogin because 'C' is below 'L'. Adding Monnaie again replaces its value.
TEST_F(Registry, KeysAreWrittenOnceInByteOrder) {
  {
    TNRegistry registre;
    registre.ajouter("webLogin", "prof");
    registre.ajouter("Langue", "00");
    registre.ajouter("webClient", "lycee");
    registre.ajouter("Monnaie", "faux");
    registre.ajouter("Monnaie", "vrai");
    EXPECT_EQ(registre.lire("Monnaie"), "vrai");
  }
  EXPECT_EQ(test::LireOctets(CheminRegistre()),
            "Langue\r\n00\r\nMonnaie\r\nvrai\r\nwebClient\r\nlycee\r\nwebLogin\r\nprof\r\n");
  {
    TNRegistry registre;
    EXPECT_EQ(registre.lire("webLogin"), "prof");
    EXPECT_EQ(registre.lire("webPassword"), "");
  }
  EXPECT_EQ(ErreursLog().size(), 1u) << "only the first use lacked the file";
}

// Every shape is read; only reading leaves the file as it was, a write rewrites it cleanly.
TEST_F(Registry, ReadsEveryFileShapeAndRewritesItCleanly) {
  const std::string longue(600, 'k');
  const std::string tresLongue(1200, 'v');
  struct Cas {
    const char* nom;
    std::string fichier;
    std::map<std::string, std::string> lus;
    std::string reecrit;
  };
  // The rewritten form follows one addition of Langue. A last key without a value gains an empty
  // line, and Langue moves ahead of the 600 'k' key by byte order. Looking up that key's first 499
  // characters must find nothing, which shows the long line was not split there.
  const Cas cas[] = {
      {"a repeated key keeps the first",
       "Langue\r\n01\r\nLangue\r\n02\r\n",
       {{"Langue", "01"}},
       "Langue\r\n01\r\n"},
      {"odd number of lines",
       "Langue\r\n01\r\nMonnaie\r\n",
       {{"Langue", "01"}, {"Monnaie", ""}},
       "Langue\r\n01\r\nMonnaie\r\n\r\n"},
      {"no final line break",
       "Langue\r\n01\r\nMonnaie\r\nvrai",
       {{"Langue", "01"}, {"Monnaie", "vrai"}},
       "Langue\r\n01\r\nMonnaie\r\nvrai\r\n"},
      {"lone LF line ends",
       "Langue\n01\nMonnaie\nvrai\n",
       {{"Langue", "01"}, {"Monnaie", "vrai"}},
       "Langue\r\n01\r\nMonnaie\r\nvrai\r\n"},
      {"empty value",
       "Langue\r\n\r\nMonnaie\r\nvrai\r\n",
       {{"Langue", ""}, {"Monnaie", "vrai"}},
       "Langue\r\n\r\nMonnaie\r\nvrai\r\n"},
      {"an empty key is never written back",
       "\r\nperdu\r\nLangue\r\n01\r\n",
       {{"Langue", "01"}},
       "Langue\r\n01\r\n"},
      {"lines longer than any buffer are read whole",
       longue + "\r\n" + tresLongue + "\r\nLangue\r\n01\r\n",
       {{longue, tresLongue}, {"Langue", "01"}, {longue.substr(0, 499), ""}},
       "Langue\r\n01\r\n" + longue + "\r\n" + tresLongue + "\r\n"},
      {"empty file", "", {{"Langue", ""}}, "Langue\r\n\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcrireFichier(CheminRegistre(), c.fichier);
    {
      TNRegistry registre;
      for (const auto& [cle, valeur] : c.lus) EXPECT_EQ(registre.lire(cle), valeur) << cle.substr(0, 20);
    }
    // The odd shapes survive byte for byte, so destruction alone must not trigger a save.
    EXPECT_EQ(test::LireOctets(CheminRegistre()), c.fichier) << "only read";
    {
      TNRegistry registre;
      // Adding back the value just read still counts as a write, and the whole file is saved in
      // its regular form.
      registre.ajouter("Langue", registre.lire("Langue"));
    }
    EXPECT_EQ(test::LireOctets(CheminRegistre()), c.reecrit);
  }
  EXPECT_TRUE(ErreursLog().empty());
}

// A settings file that cannot be written is said with its path and the cause the system gave, as
// every write says it, and logged; the run goes on. A failure that lasts is shown once however many
// writes meet it, each logged, and shown again once a write went through in between.
TEST_F(Registry, UnwritableFileIsNamedWithItsCauseOnceAndTheRunGoesOn) {
  // Each call makes exactly one save attempt, when the local registry is destroyed.
  const auto ecrire = [] {
    TNRegistry registre;
    registre.ajouter("Langue", "01");
  };
  struct Cas {
    const char* nom;
    std::function<void()> preparer, lever;
    CauseEchecEcriture cause;
    bool journal;  // a full disk takes no log line either
  };
  test::SortieInterceptee sortie;
  // Optional, so that the full disk begins at emplace and ends at reset, or at the latest when the
  // test exits.
  std::optional<test::DisquePlein> plein;
  const QString chemin = QString::fromStdString(CheminRegistre());
  const Cas cas[] = {
      {"a folder in the file's place", [&] { ASSERT_TRUE(QDir().mkpath(chemin)); },
       [&] { QDir(chemin).removeRecursively(); }, CauseEchecEcriture::PasUnFichier, true},
      {"a full disk", [&] { plein.emplace(); }, [&] { plein.reset(); },
       CauseDeLErreur(std::error_code(EFBIG, std::generic_category())), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    dialogues.demandes.clear();
    // The log keeps the lines of earlier cases, so the count below starts after them.
    const std::size_t erreursAvant = ErreursLog().size();
    c.preparer();
    ecrire();
    ecrire();
    c.lever();
    const std::string message = MessageEchecEcriture(CheminUtf8(CheminRegistre()), c.cause);
    // Two failed saves must give one box; the ASSERT also protects the indexing that follows.
    ASSERT_EQ(dialogues.demandes.size(), 1u) << "one box for a failure that lasts";
    EXPECT_EQ(dialogues.demandes[0].texte, message);
    EXPECT_EQ(dialogues.demandes[0].titre, Msg("Registre_TitreEchecEcriture"));
    if (c.journal) {
      const auto erreurs = ErreursLog();
      EXPECT_EQ(
          std::count(erreurs.begin() + static_cast<std::ptrdiff_t>(erreursAvant), erreurs.end(), message), 2)
          << "each failed write logged";
    }
    // With the obstacle lifted, the same save succeeds without a new box, and it separates this
    // failure from the next case's.
    ecrire();
    EXPECT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(test::LireOctets(CheminRegistre()), "Langue\r\n01\r\n");
  }
}

TEST_F(Registry, WithoutDocumentsFolderTheFileIsInTheCurrentFolderAndNoLogIsNeeded) {
  // TearDown closes the log again, so a second close must be harmless.
  services.FermerJournal();
  QTemporaryDir courant;
  const QString ancien = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(courant.path()));
  DefinirDossierDocumentsUtilisateur("");
  {
    TNRegistry registre;
    EXPECT_EQ(registre.lire("Langue"), "");
    registre.ajouter("Langue", "02");
  }
  // Restored only after the registry's block, since its destructor writes relative to the current
  // folder. The check then uses the full path.
  QDir::setCurrent(ancien);
  EXPECT_EQ(test::LireOctets(courant.path().toStdString() + "/reg.tn"), "Langue\r\n02\r\n");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
