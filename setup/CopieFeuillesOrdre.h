#pragma once
// The order sheet of one firm and year as a whole: every decision and every animator input of that
// firm's year (texts included), without the sub-contracting lines, which link two parties. A new
// game hands the first firm's sheet to the others and clears the years it does not keep.

namespace tn {

// Sheet [cible][a] := sheet [source][a].
void CopierFeuilleOrdre(int source, int cible, int a);

// Every item of sheet [e][a] back to 0, its texts empty.
void ViderFeuilleOrdre(int e, int a);

// The sub-contracting lines of year slot a after the number of firms has gone from `avant` to
// `apres`: the cells of firms that no longer exist are dropped, and the animator's cells move from
// its old index (`avant`) to its new one (`apres`), so that no firm inherits the animator's lines.
void RenumeroterSousTraitance(int avant, int apres, int a);

// Every sub-contracting line of year slot a dropped.
void ViderSousTraitance(int a);

}  // namespace tn
