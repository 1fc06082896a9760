#pragma once
// The varied game's parameters in its first year, its file named "lecon" in a folder of the test's
// own: the set-up of the main window's tests that enter, save, lock or reopen a game.

#include <QTemporaryDir>

#include "model/GameData.h"
#include "platform/VerrouFichier.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"

namespace tn::test {

class LeconSurDisque : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    PoserParametresPartieVariee();
    AnneeCourante = 1;
    NomFichierPartie = dossier.path().toStdString() + "/lecon";
  }
  void TearDown() override {
    GarderFichierPartie("");  // before the folder goes
    GameFixture::TearDown();
  }

  QTemporaryDir dossier;
};

}  // namespace tn::test
