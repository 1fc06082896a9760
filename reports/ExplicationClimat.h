#pragma once
// The animator's explanation of one firm's social climate in the year AnneeCourante: the rows of
// the dialog's grid (reports/ui/RapportExplicationClimat.h), name and value, computed without the
// window. The engine's intermediates follow one another so that the animator can retrace how the
// climate, the strikes and the workers' yield came about.

#include <string>
#include <vector>

namespace tn {

struct LigneExplication {
  std::string nom;
  std::string valeur;
};

constexpr int NB_LIGNES_EXPLICATION_CLIMAT = 20;

// Row 0 holds the column titles, the same in every language; rows 1 to 19 a translated name and
// the value in the general number form (interface's decimal separator, up to 15 digits) or, for
// the firm's and the market's atmosphere, its level in words. Rows 12 and 17 are the market's.
std::vector<LigneExplication> LignesExplicationClimat(int entreprise);

}  // namespace tn
