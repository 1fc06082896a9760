#pragma once
// The fixture of the set-up tests: the game in its start-up state and the program's own French
// texts in the catalogue in use.

#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn::test {

class JeuEnFrancais : public GameFixture {
 protected:
  ServicesDeTest services{"00"};
};

}  // namespace tn::test
