#pragma once
// The chart of the game parameters that vary by year: up to ten curves of up to eleven values
// (one per year index 0 to 10, or one per machine age). It draws itself on any canvas at whole
// scale factors (a window, a preview's paint box, a printed page) and lets the animator drag a
// point up or down within bounds and rounding rules. It edits working copies of the curves; the
// game's arrays change only when its owner calls AppliquerValeurs.
//
// Positions are logical pixels: the logical point (x, y) is drawn at (x × ux, y × uy). Picking and
// dragging use the hit areas and scales of the last drawing, so a chart is drawn before it is
// edited. Calling order: Vider, AjouterCourbe once per curve, the settings, then drawing and mouse
// events in any order, AppliquerValeurs when the owner accepts the edit.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tn {

class CourbeParametrable {
 public:
  static constexpr int NB_COURBES_MAX = 10;
  static constexpr int NB_POINTS_MAX = 11;

  // Curve c's colour. A parameter's curves are no firms: each takes a colour of its own, apart from
  // the others' and deep enough on a white page, whatever colours the firms were given.
  static Couleur CouleurCourbe(int c);

  CourbeParametrable();

  // No curve, no point picked, balancing off, no drag allowed until SetValeurMax, the game's
  // years (1 to NombreAnnees, numbered from AnneeInitiale). Margins, colour and the flags
  // afficherTextes, pourcentage, entier, deuxDecimales and valeurMaxFixe keep their values; the
  // working copies and hit areas stay until the next curves and drawing replace them.
  void Vider();

  // Appends a curve editing cible[0 .. nombre-1] under the name `libelle`, its working copy taken
  // now. The caller adds at most 10 curves of at most 11 points.
  void AjouterCourbe(float* cible, int nombre, const std::string& libelle);

  // Balancing: curve 0 cannot be picked and absorbs every change of the other curves, so that
  // the sum of the curves at each index stays as it was and curve 0 stays between 0 and 1.
  void SetModifiable() { modifiable = 1; }
  void SetValeurMax(float valeur) { valeurMax = valeur; }

  void Dessiner(Canvas& canvas, int ux, int uy, int largeurTrace, int hauteurTrace);
  // Draws the chart whose plot area is largeurTrace × hauteurTrace logical pixels, shifted by
  // (x0, y0); keeps the plot size, the scales and the hit areas for the mouse.
  void DessinerCourbes(Canvas& canvas, int ux, int uy, int x0, int y0, int largeurTrace, int hauteurTrace);
  // A point's value as the chart writes it beside the point, and the label under index a.
  std::string TextePoint(float valeur) const;
  std::string TexteAbscisse(int a) const;
  // The canvas width, in its present type, of the widest graduation label that a drawing of that
  // plot size writes left of the value axis.
  int LargeurGraduations(Canvas& canvas, int hauteurTrace, int largeurTrace) const;

  // The pointer in the coordinates of the last drawing. True when a point was picked.
  bool SourisEnfoncee(int x, int y);
  // Without a picked point: true when the pointer is over a point (nothing changes). With one: a
  // drag step, true when the value changed; a step the bounds refuse changes nothing.
  bool SourisDeplacee(int x, int y);
  void SourisRelachee(int x, int y);

  // Writes each curve's working copy into its game array.
  void AppliquerValeurs();

  // Fields, set directly by the users that only draw (previews, printed pages).
  int margeHaut = 10;
  int margeGauche = 10;                 // the value axis stands at this x
  int courbeChoisie = 0;                // the curve of the point being dragged; -1: none
  Couleur couleurFond = COULEUR_BLANC;  // fill of the circles and background of the texts
  // Labels, values and names drawn, with 25 pixels kept free at the right for the names.
  bool afficherTextes = true;
  // With the labels, the points' values in the plot where each finds room; off where the owner
  // gives every value elsewhere (a printed page's table), so that none is lost for lack of room.
  bool valeursDansTrace = true;
  int nombreAnnees = 0;      // last index drawn and taken into the value range
  int anneeInitiale = 0;     // the number under index a is anneeInitiale + a - premiereAnnee
  int premiereAnnee = 0;     // first index with a circle, a label and a hit area
  bool pourcentage = false;  // values are fractions shown × 100, dragged ones cut to hundredths
  bool entier = false;
  bool deuxDecimales = false;
  bool valeurMaxFixe = false;        // the value axis reaches at least valeurMax
  std::string libellePremiereAnnee;  // written under premiereAnnee in place of its number
  // The canvas ordinate above which no value or name is written, where its owner has drawn
  // something over the chart; none: they may use the room over the plot that a value above a
  // point at the top needs.
  std::optional<int> hautTextes;

  std::array<float*, NB_COURBES_MAX> cibles{};
  float valeurs[NB_COURBES_MAX][NB_POINTS_MAX] = {};
  std::array<int, NB_COURBES_MAX> nombrePoints{};
  std::array<std::string, NB_COURBES_MAX> libelles;
  int nombreCourbes = 0;
  int anneeChoisie = 0;
  int dernierY = 0;
  int modifiable = 0;
  Rect zonesPoints[NB_COURBES_MAX][NB_POINTS_MAX] = {};
  int hauteur = 0;
  int largeur = 0;
  int origineX = 0;
  int zeroY = 0;  // height of the value 0 above the bottom of the plot area
  float echelleX = 0.0f;
  float echelleY = 0.0f;
  float valeurMax = 0.0f;  // highest value a drag may give
  float valeurMin = 0.0f;  // lowest value a drag may give

 private:
  // The first point, in curve order, whose hit area holds (x, y) strictly inside.
  bool ChercherPoint(int x, int y, int& courbe, int& annee) const;
  // The value axis for a plot of that size: the labels of its graduations from its foot up, the
  // values at its foot and top and the number of steps between them.
  std::vector<std::string> EtiquettesGraduations(int hauteurTrace, int largeurTrace, float& bas, float& haut,
                                                 int& nombrePas) const;
  std::string TexteGraduation(float valeur, int decimalesEnPlus) const;
  // True when the graduation's label with that many decimals more reads its value, not a rounding.
  bool GraduationExacte(float valeur, int decimalesEnPlus) const;
};

}  // namespace tn
