/*
 * Paints a brush sample as nested layers from the outside in: outer bevel, border, inner bevel,
 * white ground, selection frames, then the sample. One rectangle carries the state between the
 * steps, since each Cadre3D call shrinks it and the next layer starts there, so the order of the
 * calls fixes the layout.
 */
#include "setup/StylePanel.h"

namespace tn {

namespace {
namespace TN_FICHIER {

Rect Reduit(const Rect& r, int d) {
  return {r.gauche + d, r.haut + d, r.droite - d, r.bas - d};
}

}  // namespace TN_FICHIER
}  // namespace

CouleursBiseau AjusterCouleurs(Biseau biseau, Couleur lumiere, Couleur ombre) {
  // Baisse alone swaps the two; Espace is coloured like Eleve.
  if (biseau == Biseau::Baisse) return {ombre, lumiere};
  return {lumiere, ombre};
}

void Cadre3D(Canvas& canvas, Rect& r, Couleur haut, Couleur bas, int largeur) {
  // One ring per turn, stopping once a side is used up: a rectangle 3 units wide takes at most two
  // rings, at widths 3 and 1.
  for (int n = 0; n < largeur && r.droite - r.gauche > 0 && r.bas - r.haut > 0; ++n) {
    // The light edges first, the dark ones over their ends at the bottom-left and top-right
    // corners, as a raised button is lit from the top left.
    canvas.brosse = {haut, BROSSE_PLEINE};
    canvas.RemplirRectangle({r.gauche, r.haut, r.droite, r.haut + 1});
    canvas.RemplirRectangle({r.gauche, r.haut, r.gauche + 1, r.bas});
    canvas.brosse = {bas, BROSSE_PLEINE};
    canvas.RemplirRectangle({r.gauche, r.bas - 1, r.droite, r.bas});
    canvas.RemplirRectangle({r.droite - 1, r.haut, r.droite, r.bas});
    r = TN_FICHIER::Reduit(r, 1);
  }
}

void DessinerStylePanel(Canvas& canvas, Rect r, const ApparenceStylePanel& a) {
  if (a.biseauExterieur != Biseau::Aucun) {
    const CouleursBiseau c = AjusterCouleurs(a.biseauExterieur, a.couleurLumiere, a.couleurOmbre);
    Cadre3D(canvas, r, c.haut, c.bas, a.largeurBiseau + 1);
  }
  Cadre3D(canvas, r, a.couleur, a.couleur, a.largeurBordure);
  if (a.biseauInterieur != Biseau::Aucun) {
    const CouleursBiseau c = AjusterCouleurs(a.biseauInterieur, a.couleurLumiere, a.couleurOmbre);
    Cadre3D(canvas, r, c.haut, c.bas, a.largeurBiseau + 2);
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  canvas.RemplirRectangle(r);
  if (a.selectionne) {
    canvas.brosse = {COULEUR_NOIR, BROSSE_PLEINE};
    canvas.Cadre(r);
    // 2 here and 4 below make the 6 of the other branch; change them together, or selecting a
    // panel shifts its sample.
    r = TN_FICHIER::Reduit(r, 2);
    canvas.Cadre(r);
    r = TN_FICHIER::Reduit(r, 4);
  } else {
    r = TN_FICHIER::Reduit(r, 6);
  }
  canvas.brosse = {COULEUR_NOIR, a.style};
  canvas.stylo = Stylo{COULEUR_BLANC, 1, StyleTrait::Continu};
  canvas.Rectangle(r);
}

}  // namespace tn
