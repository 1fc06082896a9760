#pragma once
// The table of every number box of the program: one row per box (its window, its field, what it
// holds, the type it keeps it in, its bounds), each window area giving the rows of its own boxes
// from its own tables. A box no row describes, or a row no window builds, is a fault the tests name.
// The new game takes its numbers from lists and the machine park only shows its figures: neither
// has a number box.

#include <vector>

#include "services/BoiteNombreDecrite.h"

namespace tn {

const std::vector<BoiteNombreDecrite>& BoitesNombre();

}  // namespace tn
