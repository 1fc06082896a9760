#include "reports/DocumentRapport.h"

#include <utility>

#include "services/SortieBandesDessous.h"
#include "services/Toolbox.h"

namespace tn {

Police PoliceRapport(int taillePoints) {
  Police police;
  police.nom = "Arial";
  police.taille = taillePoints;
  return police;
}

DocumentRapport::DocumentRapport(Rapport& rapport, int entreprise, std::vector<ConstructeurSection> sections,
                                 std::string titre)
    : rapport(rapport), entreprise(entreprise), sections(std::move(sections)), titre(std::move(titre)) {}

void DocumentRapport::DessinerPages(SortieImpression& imprimante) {
  // Printed, the shaded bands of the sections lie under the page, never blended over it.
  SortieBandesDessous sortie(imprimante);
  Canvas& canvas = sortie.CanvasImprimante();
  canvas.police = PoliceRapport();
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  const UnitesRapport u = UnitesImpression(canvas);
  const int ux = TronquerEntier(X(u.uniteX));
  const int hl = TronquerEntier(X(u.hauteurLigne));

  rapport.sortie = &sortie;
  // The report lets go of the output however the drawing ends.
  struct Lacher {
    Rapport& r;
    ~Lacher() { r.sortie = nullptr; }
  } lacher{rapport};
  rapport.PreparerPagination(sortie.HauteurPage(), hl);
  // The first page's body starts right under its header; a page break adds two lines more.
  ligne =
      static_cast<float>(ImprimerEntetePage(canvas, ux, hl, rapport.TitreEntete, rapport.SousTitreEntete, 0));
  float hautCadre = -1;
  for (const ConstructeurSection section : sections)
    ligne = section(rapport, canvas, u.uniteX, u.hauteurLigne, ligne, true, entreprise, &hautCadre, false);
  sortie.PoserPage();
}

}  // namespace tn
