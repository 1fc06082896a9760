#pragma once
// A brush-style sample as the personalisation dialog shows it: a panel's bevels, a white ground, a
// double black frame when it is the chosen sample, and the sample itself in black on white, always
// 6 units inside the frames so that choosing a panel does not move its sample. No caption is drawn.

#include <cstdint>

#include "platform/Canvas.h"

namespace tn {

enum class Biseau { Aucun, Baisse, Eleve, Espace };

struct ApparenceStylePanel {
  Biseau biseauExterieur = Biseau::Eleve;
  Biseau biseauInterieur = Biseau::Aucun;
  int largeurBiseau = 1;
  int largeurBordure = 0;
  Couleur couleur = COULEUR_BLANC;  // the panel's own colour, that of its border
  std::uint8_t style = BROSSE_PLEINE;
  bool selectionne = false;
  // The desktop's shades of a button's light and dark edges.
  Couleur couleurLumiere = RVB(255, 255, 255);
  Couleur couleurOmbre = RVB(160, 160, 160);
};

// The light and dark colours of a bevel: a lowered bevel is dark at top and left.
struct CouleursBiseau {
  Couleur haut;
  Couleur bas;
};
CouleursBiseau AjusterCouleurs(Biseau biseau, Couleur lumiere, Couleur ombre);

// A frame `largeur` units wide, `haut` on the top and left edges and `bas` on the bottom and right
// ones; `r` shrinks by the width.
void Cadre3D(Canvas& canvas, Rect& r, Couleur haut, Couleur bas, int largeur);

// The whole panel in its client rectangle.
void DessinerStylePanel(Canvas& canvas, Rect r, const ApparenceStylePanel& apparence);

}  // namespace tn
