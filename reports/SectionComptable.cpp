/*
 * Opens a titled frame, lets one of two layout functions with the same signature draw the
 * statements, then closes the frame from the top held in *hautCadre and the line the layout
 * reached.
 */
#include "reports/SectionComptable.h"

#include "model/GameData.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

float DessinerComptable(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int e, float* hautCadre, bool continu) {
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  *hautCadre = static_cast<float>(
      DessinerTitreSection(canvas, 1, Pixel(y, hauteurLigne), ux, hl, Msg("Rapports_ONGLET_COMPTABLE")));
  const ConstructeurSection forme =
      etatsFinanciersEnLigne ? DessinerComptableEnLigne : DessinerComptableEnColonne;
  const float atteinte = forme(rapport, canvas, uniteX, hauteurLigne, y, imprimante, e, hautCadre, continu);
  *hautCadre =
      static_cast<float>(FermerSection(canvas, 0, Pixel(atteinte + 1, hauteurLigne), ux, hl, *hautCadre));
  // The frame closed at atteinte + 1, so the caller resumes one line below its bottom edge.
  return atteinte + 2;
}

}  // namespace tn
