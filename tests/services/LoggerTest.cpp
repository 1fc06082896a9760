/*
 * Checks the log file as written on disk: its fixed seven-line header, the marked lines that
 * follow, and what happens when no log is open or the file cannot be created. Lines start with a
 * date-time text that the tests cannot predict, so the fixture notes the time in SetUp and accepts
 * any second from then until now. Helpers split the file and strip that prefix, leaving the
 * message to compare. Opening and closing go through the services object, and temporary documents
 * keep the files apart.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "model/GameData.h"
#include "platform/DateHeure.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/Regex.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using Horloge = std::chrono::system_clock;

// The lines of a CR LF file; a line end missing after the last line comes back as a last line of its own.
std::vector<std::string> LignesJournal(const std::string& contenu) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  // Each round cuts at the next CR LF and resumes two bytes later, so "a", CR LF, "b" gives two
  // lines, and a final CR LF adds no empty one.
  for (std::size_t fin; (fin = contenu.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(contenu.substr(debut, fin - debut));
  if (debut < contenu.size()) lignes.push_back(contenu.substr(debut));
  return lignes;
}

class LoggerFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
    // Taken before any log is opened, as the earliest time a line can carry.
    debut = Horloge::now();
  }
  void TearDown() override {
    // Closes the file while the temporary documents still exist.
    services.FermerJournal();
    GameFixture::TearDown();
  }

  std::string CheminLog() const { return DossierDocuments() + NOM_FICHIER_LOG; }
  std::vector<std::string> LignesLog() const { return LignesJournal(test::LireOctets(CheminLog())); }

  // The date-time texts a line written since SetUp may carry.
  std::vector<std::string> DatesPossibles() const {
    std::vector<std::string> dates;
    // Starting from a whole second matters: from 10.9, the next step would be 11.9 and a line
    // written at 11.2 would find no match. From 10, the steps 10 and 11 cover it.
    for (auto t = std::chrono::floor<std::chrono::seconds>(debut); t <= Horloge::now();
         t += std::chrono::seconds(1))
      dates.push_back(TexteDateHeure(t));
    return dates;
  }

  // The message of a log line: what follows its date-time text and " : ".
  std::string MessageDe(const std::string& ligne) const {
    // The search is pinned to position 0, so a date further along the line does not count. The 3
    // skips the blank, colon and blank.
    for (const std::string& date : DatesPossibles())
      if (ligne.rfind(date + " : ", 0) == 0) return ligne.substr(date.size() + 3);
    ADD_FAILURE() << "no date-time text and \" : \" at the start of: " << ligne;
    return {};
  }

  // Members are destroyed in reverse order, so the services go before the temporary folder.
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services;
  Horloge::time_point debut;
};

TEST_F(LoggerFixture, StartWritesTheSevenHeaderLines) {
  services.OuvrirJournal();
  const std::string contenu = test::LireOctets(CheminLog());
  ASSERT_GE(contenu.size(), 2u);
  EXPECT_EQ(contenu.substr(contenu.size() - 2), "\r\n");
  const auto lignes = LignesJournal(contenu);
  // Stops the test here if lines are missing, since the checks below index up to 6.
  ASSERT_EQ(lignes.size(), 7u);

  EXPECT_EQ(MessageDe(lignes[0]), ">>" + std::string(67, '-') + "<<");
  // 67 dashes and two signs at each end make 71.
  EXPECT_EQ(MessageDe(lignes[0]).size(), 71u);
  EXPECT_EQ(MessageDe(lignes[1]), TitreEdition);
  // The shape is that of the compiler's __DATE__ and __TIME__ texts, where a day below 10 is
  // padded with a blank.
  EXPECT_TRUE(std::regex_match(MessageDe(lignes[2]),
                               std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] "
                                          "[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-5][0-9]")))
      << lignes[2];
  EXPECT_EQ(MessageDe(lignes[3]), SiteVersion);
  EXPECT_EQ(MessageDe(lignes[4]), "");
  // An empty message still keeps the separator, trailing blank included.
  EXPECT_EQ(lignes[4].substr(lignes[4].size() - 3), " : ");
  const std::string ligne6 = MessageDe(lignes[5]);
  bool dateTrouvee = false;
  // The date inside the message and the one in front of it may fall in different seconds, so any
  // possible one is accepted.
  for (const std::string& date : DatesPossibles()) dateTrouvee |= ligne6 == "=======" + date + "==========";
  EXPECT_TRUE(dateTrouvee) << ligne6;
  EXPECT_EQ(MessageDe(lignes[6]), "=======>PROD<========");
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(LoggerFixture, ErrorAndInfoAddOneMarkedLineDebugNothing) {
  services.OuvrirJournal();
  Journal().Error("Fichier absent");
  LogInfo("Partie chargée");
  // Read while the log is still open, so a line must have reached the file by the time its call
  // returns.
  const std::string avantDebug = test::LireOctets(CheminLog());
  Journal().Debug("trace");
  LogDebug("trace");
  EXPECT_EQ(test::LireOctets(CheminLog()), avantDebug);

  const auto lignes = LignesLog();
  // Seven header lines plus one for each of the two calls; the debug calls add none.
  ASSERT_EQ(lignes.size(), 9u);
  EXPECT_EQ(MessageDe(lignes[7]), " -ERR- Fichier absent");
  EXPECT_EQ(MessageDe(lignes[8]), " -NFO- Partie chargée");
}

TEST_F(LoggerFixture, CallsWithoutALogAreDropped) {
  LogErreur("avant l'ouverture");
  // Checked before the log is opened, as opening creates the file.
  EXPECT_FALSE(std::filesystem::exists(CheminLog())) << "no log open: nothing is written anywhere";
  services.OuvrirJournal();
  services.FermerJournal();
  LogErreur("après la fermeture");
  LogInfo("après la fermeture");
  // The header alone: the calls made before opening are not kept for later, and those after
  // closing do not reopen the file.
  EXPECT_EQ(LignesLog().size(), 7u);
}

TEST_F(LoggerFixture, SecondStartReplacesTheFile) {
  services.OuvrirJournal();
  Journal().Error("premier lancement");
  // Opened again without closing first: the old content is replaced, not extended, and the header
  // appears once.
  services.OuvrirJournal();
  const auto lignes = LignesLog();
  EXPECT_EQ(lignes.size(), 7u);
  for (const auto& ligne : lignes) EXPECT_EQ(ligne.find("premier lancement"), std::string::npos);
}

TEST_F(LoggerFixture, UnwritableFolderGivesOneMessageAndTheRunGoesOn) {
  // Set before opening, since the failure message takes its text and title from the catalogue.
  services.catalogue.DefinirTexte("Fichier_de_log", "Impossible de créer le fichier de log");
  services.catalogue.DefinirTexte("Echeccreationfichierlog", "Échec de création du fichier de log");
  test::DocumentsTemporaires ailleurs;  // its working folder was never created

  services.OuvrirJournal();
  Journal().Error("perdu");
  LogInfo("perdu");

  // The failed opening gives the one message; the two calls after it are dropped silently.
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, "Impossible de créer le fichier de log");
  EXPECT_EQ(dialogues.demandes[0].titre, "Échec de création du fichier de log");
  EXPECT_EQ(dialogues.demandes[0].boutons, Boutons::Ok);
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Aucune);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CheminLog())));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
