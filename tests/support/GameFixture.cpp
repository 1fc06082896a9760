#include "tests/support/GameFixture.h"
