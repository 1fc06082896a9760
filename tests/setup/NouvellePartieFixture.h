#pragma once
// A new game's surroundings for tests: the start-up game state, a documents folder and a program
// folder of their own (the scenarios' folder inside it), message boxes answered by the test, and
// game files written by the program's own writer.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "setup/NouvellePartie.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn::test {

class NouvellePartieFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Persistence::Liberer();
    ASSERT_TRUE(programme.isValid());
    DefinirDossierProgramme(programme.path().toStdString());
    std::filesystem::create_directories(DossierScenarios());
    CreerDossierTravail();
    // Year 1 of a scenario game is last year: a fixed "today" makes it known.
    DefinirSourceAnnee([] { return 2030; });
  }

  void TearDown() override {
    DefinirSourceAnnee({});
    DefinirDossierProgramme("");
    Persistence::Liberer();
    GameFixture::TearDown();
  }

  // Writes the game in memory to `chemin` (any extension) with the program's writer; the name the
  // game had stays.
  static void EcrireJeu(const std::string& chemin) {
    const std::string nom = NomFichierPartie;
    NomFichierPartie = chemin + ".ecriture";
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    std::filesystem::rename(NomFichierPartie + ".STN", chemin);
    NomFichierPartie = nom;
  }

  static std::string Lire(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), {});
  }

  DocumentsTemporaires documents;
  QTemporaryDir programme;
  FauxDialogues dialogues;
};

}  // namespace tn::test
