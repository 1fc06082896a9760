#pragma once
// Colour tools of the charts, drawn on any canvas: the light shade that gives a firm's bars their
// relief, the diagonal gradient between white and a colour (the chart window's background and the
// front of the solid bars), and the slanted faces of the bars' relief. They keep no state and work
// in the canvas's own units. Then what the charts' labels are placed against: boxes and what a
// label must keep clear of, in the charts' logical units.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

namespace tn {

// The light shade of a firm colour (or of black, the sum's colour); any other colour is its own.
Couleur CouleurClaire(Couleur couleur);

// Fills the rectangle (corners in any order) with a gradient at 45 degrees from its upper left
// corner, from white to the canvas's brush colour (the other way round when `direction` is -1),
// then frames it in that colour, or in `contour` where one is given. The gradient runs in bands,
// each moving the fastest-changing component by two steps, over 1.2 times the rectangle's extent,
// so that the far corner stays short of the colour. The canvas's brush colour is left as found.
void RemplitDegrade(Canvas& canvas, int gauche, int haut, int droite, int bas, int direction,
                    std::optional<Couleur> contour = std::nullopt);

// How far firm f's line and points are raised above their values, in the canvas's units. On the
// screen one dot a firm, so that firms of equal values run side by side, each line through its
// own points. On paper (a canvas finer than the screen) nothing: a printed line is wider than any
// raise that keeps ten firms' points within a hairline of their values, so a raise could only
// misplace them against the grid; there the firms' colours and marks tell them apart.
int LeveeEntreprise(const Canvas& canvas, int f);

// The parallelogram p1, p2, p3 filled with `couleur` and no outline: sides p1-p3 and p2-p4
// vertical (the columns p1.x .. p2.x - 1), or sides p1-p2 and p3-p4 horizontal (the rows p1.y ..
// p3.y - 1). The slope is the integer quotient of the sides' offsets; p4 is not read. Any other
// shape draws nothing. Leaves the brush colour at `couleur`.
void RemplitParallelogramme(Point p1, Point p2, Point p3, Point p4, Canvas& canvas, Couleur couleur);

// The bands of RemplitDegrade over a rectangle of largeur × hauteur, for the tests and the
// drawing alike.
struct BandesDegrade {
  double longueur = 1;  // the gradient's length along 45 degrees
  double largeurBande = 2;
  int nombre = 0;
};
BandesDegrade CalculerBandes(int largeur, int hauteur, Couleur a, Couleur b);

// A rectangle in a chart's logical units.
struct Boite {
  double gauche = 0;
  double haut = 0;
  double droite = 0;
  double bas = 0;
};

bool Chevauchent(const Boite& a, const Boite& b);
// Whether b lies wholly within cadre.
bool Dans(const Boite& b, const Boite& cadre);
// The box grown by `marge` on every side.
Boite Agrandie(const Boite& b, double marge);
// Whether the segment from (x1, y1) to (x2, y2) passes through the box.
bool Traverse(double x1, double y1, double x2, double y2, const Boite& b);

// What a chart's label must keep clear of: areas (texts, circles, the bars' fronts) and rules (axes,
// ticks, the outlines of the bars' faces, lines that are not to be crossed), in logical units.
class Encombrement {
 public:
  void Zone(const Boite& b) { zones.push_back(b); }
  void Trait(double x1, double y1, double x2, double y2) { traits.push_back({x1, y1, x2, y2}); }
  // A bar from its end yBout to its foot yPied between x1 and x2, with the faces of its relief,
  // `profondeur` deep to the right and upwards: the front, and the outlines of the faces.
  void Barre(double x1, double x2, double yBout, double yPied, double profondeur);
  bool Libre(const Boite& b) const;
  // What lies within the columns gauche .. droite: a label moving up or down within them meets
  // nothing else.
  Encombrement Colonnes(double gauche, double droite) const;

  struct Segment {
    double x1;
    double y1;
    double x2;
    double y2;
  };
  const std::vector<Boite>& Zones() const { return zones; }
  const std::vector<Segment>& Traits() const { return traits; }

 private:
  std::vector<Boite> zones;
  std::vector<Segment> traits;
};

// Whether two segments cross, meeting elsewhere than at their ends.
bool Croisent(const Encombrement::Segment& a, const Encombrement::Segment& b);

// The distance between two boxes, across counted `ex` times and down `ey` times: nought where they
// meet.
double Distance(const Boite& a, const Boite& b, double ex = 1, double ey = 1);

// How much further than its own mark every other mark stands from a label, at least: nearer by a
// hair, a label is still read as the other's.
constexpr double MARGE_LECTURE = 1.4;

// The one rule by which every chart places its labels. A label is read as belonging to the mark
// nearest to it, so it goes in the first of its candidate boxes, in the order the chart prefers
// them, that lies within the frame, keeps `marge` clear of everything in the way and of the labels
// placed before it, and stands clearly nearer its own mark than any other mark (every other at
// least MARGE_LECTURE times as far); with no such box it is left out, the chart's read-out giving
// its value, unless the chart gives it a place with PlacerRelies, tied to its mark by a line.
// Distances are measured as drawn, the units across `ex` and down `ey` long, since a page scales
// its two directions apart.
class PlaceurEtiquettes {
 public:
  // `lecture`: how much further every other mark stands, MARGE_LECTURE for points; a bar's value,
  // centred over its own bar, is read as that bar's when merely nearer it (1).
  PlaceurEtiquettes(const Boite& cadre, double marge, double ex = 1, double ey = 1,
                    double lecture = MARGE_LECTURE)
      : cadre(cadre), marge(marge), ex(ex), ey(ey), lecture(lecture) {}
  // What the labels keep clear of: circles, bars, texts, axes, lines.
  Encombrement& Obstacles() { return obstacles; }
  // A mark labels are read against, as the boxes it covers (a point as a box of no size; a bar's
  // front and the faces of its relief); its number.
  int Marque(std::vector<Boite> boites);
  // Whether b stands clearly nearer mark `marque` than any other mark, by MARGE_LECTURE.
  bool PlusPres(const Boite& b, int marque) const;
  // The first free candidate for a label of mark `marque` (-1: a text that belongs to no mark and
  // only keeps clear), then in the way of the labels placed after it.
  std::optional<Boite> Placer(const std::vector<Boite>& candidats, int marque);

  // A label Placer found no place for: the box the chart would have it in, beside its mark, and
  // the point of the mark a line ties it to.
  struct Reliee {
    Boite voulue;
    double x = 0;
    double y = 0;
  };
  // Whether a tied label may stand over rules where nothing clear of them is left (a label on a
  // ground of its own hides the lines under it); by default it keeps clear of them as of areas.
  void PermettreSurTraits(bool permis) { surTraits = permis; }
  struct PlaceReliee {
    Boite boite;
    bool libre = true;  // clear of the rules too, not only of the areas and labels
  };
  // A place for each of those labels, in their order, all placed after every Placer: in the column
  // of its wanted box, at the free height nearest the wanted one, clear of the labels placed and of
  // what is in the way, or of the areas alone where rules leave no room; within the frame, beside
  // the column where the column is full. One sweep over the labels in the order of their columns,
  // each meeting only what stands across its column: the cost grows as n log n with the labels and
  // the obstacles, and nothing is spent when every label found its place.
  std::vector<PlaceReliee> PlacerRelies(const std::vector<Reliee>& etiquettes);
  // Whether a label placed at b stands away from its point (x, y), further than `ecart` across or
  // down: it is then tied to its point by a line.
  bool Eloignee(const Boite& b, double x, double y, double ecart) const;
  // The gap every label keeps from the labels placed before it, across and down, beyond `marge`:
  // two values side by side would read as one number.
  void EcartEtiquettes(double across, double down) {
    ecartX = across;
    ecartY = down;
  }

 private:
  Boite cadre;
  double marge;
  double ex;
  double ey;
  double lecture;
  Encombrement obstacles;
  std::vector<Boite> etiquettesPosees;
  bool surTraits = false;
  double ecartX = 0;
  double ecartY = 0;
  std::vector<std::vector<Boite>> marques;
  std::vector<Boite> enveloppes;  // each mark's boxes within one
  double largeurMarques = 0;      // the widest envelope
  // The marks in the order of their envelopes' left sides, made when first needed.
  mutable std::vector<std::size_t> ordreMarques;
  // A label's box grown by the gap the labels keep between them.
  Boite Ecartee(const Boite& b) const;
  // What stands in the way of the tied labels, an area or a rule, with the columns it reaches.
  struct ObstacleBalaye {
    double gauche;
    double droite;
    Boite zone;
    std::optional<Encombrement::Segment> trait;
    bool etiquette = false;
  };
  // The sweep of PlacerRelies over what stands in the way, left to right.
  struct Balayage;
  // The free height nearest `voulu` for a label `hauteur` high in the columns gauche .. droite,
  // among the obstacles given; `ancre`: the height of the label's point, which keeps it between the
  // labels over and under that point. Says in the sweep whether it is clear of the rules too.
  std::optional<double> HauteurBalayee(Balayage& balayage, const std::vector<ObstacleBalaye>& parmi,
                                       double gauche, double droite, double voulu, double hauteur,
                                       std::optional<double> ancre);
  // A place for a label whose wanted columns are full: in the nearest columns beside with room.
  Boite PlaceAuLarge(Balayage& balayage, const Boite& voulue);
  // Takes the tied label e as placed at `place`, with the line that may tie it to its point.
  void PoserBalayee(Balayage& balayage, const Reliee& e, const Boite& place);
  double DistanceMarque(const Boite& b, std::size_t marque) const;
};

}  // namespace tn
