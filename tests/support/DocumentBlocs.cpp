/*
 * Prints numbered text blocks by handing the paginator a header, a foot and one callback per
 * block; header and blocks return the height they take.
 */
#include "tests/support/DocumentBlocs.h"

#include <stdexcept>

namespace tn::test {

DocumentBlocs::DocumentBlocs(std::string titre_, std::vector<int> lignesParBloc_,
                             OrientationPage orientation_)
    : titre(std::move(titre_)), lignesParBloc(std::move(lignesParBloc_)), orientation(orientation_) {}

std::string DocumentBlocs::Ligne(int bloc, int ligne) {
  return "B" + std::to_string(bloc) + "-L" + std::to_string(ligne);
}

std::string DocumentBlocs::Pied(int page) {
  return "P" + std::to_string(page);
}

void DocumentBlocs::DessinerPages(SortieImpression& sortie) {
  ++dessins;
  // Integer division drops the remainder: a height of 7050 gives H = 100, and the foot is written
  // at 6900.
  const int X = sortie.LargeurPage() / 70;
  const int H = sortie.HauteurPage() / 70;
  Paginateur paginateur(
      sortie, 2 * H, 68 * H,
      [&](Canvas& canvas, int) {
        canvas.SortieTexte(X, 0, titre);
        return 2 * H;
      },
      [&](Canvas& canvas, int page) { canvas.SortieTexte(35 * X, 69 * H, Pied(page)); });
  for (std::size_t b = 0; b < lignesParBloc.size(); ++b) {
    // b counts from 0, so a document with fewer than two blocks never throws.
    if (echouer && b == 1) throw std::runtime_error("page routine failed");
    const int bloc = static_cast<int>(b) + 1;
    const int lignes = lignesParBloc[b];
    paginateur.Dessiner([&](Canvas& canvas, int y) {
      for (int l = 1; l <= lignes; ++l) canvas.SortieTexte(2 * X, y + (l - 1) * H, Ligne(bloc, l));
      return lignes * H;
    });
  }
  paginateur.Terminer();
}

}  // namespace tn::test
