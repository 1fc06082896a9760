#pragma once
// The number boxes of the order form and of the windows it opens (sub-contracting lines,
// exceptional items, print options, blank sheets), as rows of the table of every box.

#include <string_view>
#include <vector>

#include "services/BoiteNombreDecrite.h"

namespace tn {

const std::vector<BoiteNombreDecrite>& BoitesNombreOrdres();

// The row of `fenetre`'s box `champ`; a box no row describes is a fault of this table.
const BoiteNombreDecrite& BoiteNombreOrdres(std::string_view fenetre, std::string_view champ);

}  // namespace tn
