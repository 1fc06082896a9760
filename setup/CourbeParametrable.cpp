#include "setup/CourbeParametrable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "platform/Segment.h"
#include "services/ChampNombre.h"
#include "services/Echelles.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Room kept at the right of the plot for the curves' names.
constexpr int RESERVE_NOMS = 25;
// Half the side of a point's circle and of its hit area.
constexpr int RAYON_POINT = 4;

// The curves' colours, in the order of the firms' first colours where those read on white.
// clang-format off
constexpr Couleur kCouleursCourbes[CourbeParametrable::NB_COURBES_MAX] = {
    RVB(255, 0, 0), RVB(0, 128, 0),   RVB(0, 0, 255),   RVB(128, 0, 0),   RVB(128, 128, 0),
    RVB(128, 0, 128), RVB(0, 128, 128), RVB(214, 0, 214), RVB(192, 96, 0), RVB(96, 96, 96)};
// clang-format on

// Values on the chart are written with the separator of the interface's language.
std::string TexteCourbe(float valeur, int decimales) {
  return TexteNombre(static_cast<double>(valeur), decimales, SeparateurDecimal());
}

// A value dragged to what reads as 0.35 must stay 0.35: the product is rounded to a float before
// it is cut, so that 0.35f × 100 gives 35, not 34.99999...
float CentiemesTronques(float v) {
  const float centiemes = v * 100.0f;
  return static_cast<float>(TronquerEntier(centiemes) * 0.01);
}

// A step of 1, 2, 2.5 or 5 times a power of ten, the least at or above `pas`.
double PasRond(double pas) {
  const double puissance = std::pow(10.0, std::floor(std::log10(pas)));
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * puissance >= pas * (1 - 1e-6)) return m * puissance;
  return 10.0 * puissance;
}

// The value axis's graduations: `nombrePas` round steps from `bas` to `haut`, in the chart's units.
struct Graduations {
  double basAffiche = 0.0;  // the lowest graduation as shown (a percentage times 100)
  double pas = 1.0;         // as shown
  double facteur = 1.0;     // shown ÷ stored
  int nombrePas = 0;
  float bas = 0.0f;
  float haut = 0.0f;
  float Valeur(int k) const { return static_cast<float>((basAffiche + k * pas) / facteur); }
};

// One step for every 50 pixels of height or so, each a round value as shown (`facteur` times the
// stored value), whole when the values are; the highest graduation at or above `hi`, the lowest at
// or below `lo`. A range without width (a curve of zeros) reads over one shown unit.
Graduations GraduationsRondes(float lo, float hi, int hauteur, double facteur, bool entiers) {
  Graduations g;
  g.facteur = facteur;
  const double bas = static_cast<double>(lo) * facteur;
  double haut = static_cast<double>(hi) * facteur;
  if (!(haut - bas > 1e-9)) haut = bas + 1.0;
  g.pas = PasRond((haut - bas) / std::max(1, hauteur / 50));
  if (entiers) g.pas = std::max(g.pas, 1.0);
  // The stored values are floats: a millionth of a step absorbs their rounding (0.1f × 100).
  const double nBas = std::floor(bas / g.pas + 1e-6);
  const double nHaut = std::ceil(haut / g.pas - 1e-6);
  g.nombrePas = hauteur > 0 ? std::max(1, static_cast<int>(nHaut - nBas)) : 0;
  g.basAffiche = nBas * g.pas;
  g.bas = g.Valeur(0);
  g.haut = static_cast<float>((g.basAffiche + std::max(1, g.nombrePas) * g.pas) / facteur);
  return g;
}

// What a chart has drawn, or will draw, where a text may not go: its strokes (axes, ticks, arrow
// and curves) at their pen's width, the boxes of its circles and texts, within the bounds of the
// chart. Canvas units.
class EncombrementCourbe {
 public:
  EncombrementCourbe(Rect bornes_, int epaisseurTrait)
      : bornes(bornes_), demiTrait((epaisseurTrait + 1) / 2) {}

  // Where a text may stand.
  Rect bornes;

  void Trait(Point de, Point a) { traits.push_back({de, a}); }
  void Boite(const Rect& r) { boites.push_back(r); }

  // Whether the box stands within the bounds, clear of every box and stroke; a box may touch a
  // circle's or another text's box, not overlap it.
  bool Libre(const Rect& r) const {
    if (r.gauche < bornes.gauche || r.droite > bornes.droite || r.haut < bornes.haut || r.bas > bornes.bas)
      return false;
    for (const Rect& b : boites)
      if (r.gauche < b.droite && b.gauche < r.droite && r.haut < b.bas && b.haut < r.bas) return false;
    const Rect large{r.gauche - demiTrait, r.haut - demiTrait, r.droite + demiTrait, r.bas + demiTrait};
    return std::none_of(traits.begin(), traits.end(), [&](const std::pair<Point, Point>& t) {
      return PartieDansRectangle(t.first, t.second, large);
    });
  }

  // The obstacles' tops and feet that a box of height h could stand against, on the columns the
  // box spans from `gauche` to `droite`: where a box pushed up or down from its place stops.
  std::vector<int> Arrets(int gauche, int droite, int h) const {
    std::vector<int> arrets{bornes.haut, bornes.bas - h};
    for (const Rect& b : boites)
      if (b.gauche < droite && gauche < b.droite) {
        arrets.push_back(b.bas);
        arrets.push_back(b.haut - h);
      }
    // A box may touch another, never a stroke.
    for (const auto& [de, a] : traits)
      if (std::min(de.x, a.x) - demiTrait <= droite && gauche <= std::max(de.x, a.x) + demiTrait) {
        arrets.push_back(std::max(de.y, a.y) + demiTrait + 1);
        arrets.push_back(std::min(de.y, a.y) - demiTrait - 1 - h);
      }
    return arrets;
  }

 private:
  int demiTrait;
  std::vector<std::pair<Point, Point>> traits;
  std::vector<Rect> boites;
};

}  // namespace TN_FICHIER
}  // namespace

Couleur CourbeParametrable::CouleurCourbe(int c) {
  return CouleurTraitLisible(TN_FICHIER::kCouleursCourbes[std::clamp(c, 0, NB_COURBES_MAX - 1)]);
}

CourbeParametrable::CourbeParametrable() = default;

void CourbeParametrable::Vider() {
  courbeChoisie = -1;
  nombreAnnees = NombreAnnees;
  anneeInitiale = AnneeInitiale;
  premiereAnnee = 1;
  libellePremiereAnnee.clear();
  nombreCourbes = 0;
  anneeChoisie = 0;
  modifiable = 0;
  valeurMax = -1.0f;
  valeurMin = 0.0f;
}

void CourbeParametrable::AjouterCourbe(float* cible, int nombre, const std::string& libelle) {
  const int c = nombreCourbes;
  cibles[c] = cible;
  nombrePoints[c] = nombre;
  libelles[c] = libelle;
  for (int i = 0; i < nombre; ++i) valeurs[c][i] = cible[i];
  ++nombreCourbes;
}

void CourbeParametrable::Dessiner(Canvas& canvas, int ux, int uy, int largeurTrace, int hauteurTrace) {
  DessinerCourbes(canvas, ux, uy, 0, 0, largeurTrace, hauteurTrace);
}

std::string CourbeParametrable::TexteGraduation(float valeur, int decimalesEnPlus) const {
  return pourcentage ? TN_FICHIER::TexteCourbe(valeur * 100.0f, decimalesEnPlus)
                     : TN_FICHIER::TexteCourbe(valeur, 1 + decimalesEnPlus);
}

bool CourbeParametrable::GraduationExacte(float valeur, int decimalesEnPlus) const {
  const double montree = pourcentage ? static_cast<double>(valeur * 100.0f) : static_cast<double>(valeur);
  const double unite = std::pow(10.0, -((pourcentage ? 0 : 1) + decimalesEnPlus));
  // A twentieth of the last digit shown absorbs the float's own rounding (2.4999998 for 2.5).
  return std::abs(std::round(montree / unite) * unite - montree) < unite / 20;
}

std::string CourbeParametrable::TextePoint(float valeur) const {
  return TN_FICHIER::TexteCourbe(pourcentage ? valeur * 100.0f : valeur, 2);
}

std::string CourbeParametrable::TexteAbscisse(int a) const {
  return a == premiereAnnee && !libellePremiereAnnee.empty()
             ? libellePremiereAnnee
             : std::to_string(anneeInitiale + a - premiereAnnee);
}

std::vector<std::string> CourbeParametrable::EtiquettesGraduations(int H, int W, float& bas, float& haut,
                                                                   int& nombrePas) const {
  // Value range: from 0 (or below) to the highest value, index 0 always counted.
  float lo = 0.0f;
  float hi = valeurMaxFixe ? valeurMax : 0.0f;
  for (int c = 0; c < nombreCourbes; ++c) {
    float mini = 0.0f;
    float maxi = 0.0f;
    MinMaxSerie(valeurs[c], 0, nombreAnnees, H, W, &mini, &maxi);
    lo = std::min(lo, mini);
    hi = std::max(hi, maxi);
  }
  // The axis runs from graduation to graduation on a round step, so that every label reads a round
  // value and the top one stands at or above the highest value.
  const TN_FICHIER::Graduations graduations =
      TN_FICHIER::GraduationsRondes(lo, hi, H, pourcentage ? 100.0 : 1.0, entier);
  bas = graduations.bas;
  haut = graduations.haut;
  nombrePas = graduations.nombrePas;
  // A label that rounds its graduation's value misstates it (2.5 shown as 2), and a narrow range
  // would give two graduations the same label: the labels get one decimal more, up to two more,
  // until each reads its value and differs from the one below it.
  std::vector<std::string> etiquettes;
  for (int decimales = 0; decimales <= 2; ++decimales) {
    etiquettes.clear();
    bool exactes = true;
    for (int k = 0; k <= graduations.nombrePas; ++k) {
      const float valeur = graduations.Valeur(k);
      etiquettes.push_back(TexteGraduation(valeur, decimales));
      exactes = exactes && GraduationExacte(valeur, decimales);
    }
    if (exactes && std::adjacent_find(etiquettes.begin(), etiquettes.end()) == etiquettes.end()) break;
  }
  return etiquettes;
}

int CourbeParametrable::LargeurGraduations(Canvas& canvas, int hauteurTrace, int largeurTrace) const {
  float bas = 0.0f;
  float haut = 0.0f;
  int nombrePas = 0;
  int largeurMax = 0;
  for (const std::string& t : EtiquettesGraduations(hauteurTrace, largeurTrace, bas, haut, nombrePas))
    largeurMax = std::max(largeurMax, canvas.LargeurTexte(t));
  return largeurMax;
}

void CourbeParametrable::DessinerCourbes(Canvas& canvas, int ux, int uy, int x0, int y0, int largeurTrace,
                                         int hauteurTrace) {
  const int L = margeGauche;
  const int T = margeHaut;
  const int H = hauteurTrace;
  const int W = largeurTrace;
  hauteur = H;
  largeur = W;
  origineX = 0;
  // The names stand right of the last values: the room kept for them grows with the longest.
  int reserve = 0;
  if (afficherTextes) {
    reserve = TN_FICHIER::RESERVE_NOMS;
    for (int c = 0; c < nombreCourbes; ++c)
      reserve = std::max(reserve, 8 + (canvas.LargeurTexte(libelles[c]) + ux - 1) / std::max(ux, 1) + 2);
    reserve = std::min(reserve, W / 2);
  }
  canvas.brosse = Brosse{couleurFond, BROSSE_PLEINE};

  // Device position of a logical point.
  auto P = [ux, uy](int x, int y) { return Point{x * ux, y * uy}; };
  auto texte = [&](int x, int y, const std::string& t) { canvas.SortieTexte(x * ux, y * uy, t); };

  float bas = 0.0f;
  float haut = 0.0f;
  int nombrePas = 0;
  const std::vector<std::string> etiquettes = EtiquettesGraduations(H, W, bas, haut, nombrePas);
  float echelleInutile = 0.0f;
  int decalageX = 0;
  CalculerEchelle(bas, haut, H, W, &echelleInutile, &echelleY, &decalageX, &zeroY);
  echelleX = static_cast<float>((W - reserve) / std::max(nombreAnnees, 1));

  // Value axis and its arrow head. Every stroke is kept, so that no text is placed across it.
  // A logical pixel's line stays visible on a scaled page: half a logical pixel thick.
  canvas.stylo = Stylo{COULEUR_NOIR, std::max(1, std::min(ux, uy) / 2), StyleTrait::Continu};
  canvas.police.couleur = COULEUR_NOIR;
  std::vector<std::pair<Point, Point>> traits;
  auto ligne = [&](Point de, Point a) {
    canvas.Ligne(de, a);
    traits.push_back({de, a});
  };
  auto trait = [&](int xa, int ya, int xb, int yb) { ligne(P(xa, ya), P(xb, yb)); };
  const int xAxe = x0 + L;
  trait(xAxe, y0 + T + H, xAxe, y0 + T - 8);
  Point pointe = P(xAxe - 3, y0 + T - 4);
  for (Point q : {Point{xAxe, y0 + T - 8}, Point{xAxe + 3, y0 + T - 4}, Point{xAxe + 3, y0 + T - 5}}) {
    ligne(pointe, P(q.x, q.y));
    pointe = P(q.x, q.y);
  }

  for (int k = 0; k <= nombrePas; ++k) {
    const int i = nombrePas > 0 ? static_cast<int>(std::lround(static_cast<double>(k) * H / nombrePas)) : 0;
    const int y = y0 + T + H - i;
    trait(xAxe - 2, y, xAxe + 3, y);
    if (afficherTextes) {
      // The label ends 10 logical pixels left of the axis whatever the scale, so that it stays
      // beside the axis on a printed page too, centred on its tick's height.
      const std::string& t = etiquettes[k];
      canvas.SortieTexte((xAxe - 10) * ux - canvas.LargeurTexte(t), y * uy - canvas.HauteurTexte(t) / 2, t);
    }
  }

  // Year axis, on the line of the value 0. The years are written under the plot, where no curve
  // runs even when values below 0 bring the year axis up into it.
  const int Y0 = y0 + T + H - zeroY;
  const int yAnnees = y0 + T + H + 20;
  trait(xAxe, Y0, xAxe + W, Y0);
  auto abscisse = [&](int a) { return TronquerEntier(X(xAxe) + X(a) * X(echelleX)); };
  // On a narrow chart a year's label that would run into the one before it is left out.
  int finEtiquette = std::numeric_limits<int>::min();
  for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
    const int x = abscisse(a);
    trait(x, Y0 - 4, x, Y0 + 4);
    if (afficherTextes) {
      const std::string t = TexteAbscisse(a);
      if ((x - 2) * ux <= finEtiquette) continue;
      texte(x - 2, yAnnees, t);
      finEtiquette = (x - 2) * ux + canvas.LargeurTexte(t);
    }
  }

  // The curves, each in its colour. Their lines are shifted down by the curve's number so
  // that equal curves stay visible side by side; circles, hit areas and values sit at the value.
  // Every line is drawn before any circle or text, so that no line crosses a value.
  auto ordonnee = [&](float v) { return TronquerEntier(X(Y0) - X(v) * X(echelleY)); };
  for (int c = 0; c < nombreCourbes; ++c) {
    canvas.stylo.couleur = CouleurCourbe(c);
    Point depart = P(xAxe, ordonnee(valeurs[c][0]) + c);
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const Point bout = P(abscisse(a), ordonnee(valeurs[c][a]) + c);
      ligne(depart, bout);
      depart = bout;
    }
    canvas.DeplacerVers(depart.x, depart.y);
  }
  for (int c = 0; c < nombreCourbes; ++c) {
    canvas.stylo.couleur = CouleurCourbe(c);
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const int x = abscisse(a);
      const int y = ordonnee(valeurs[c][a]);
      const Rect zone{x - TN_FICHIER::RAYON_POINT, y - TN_FICHIER::RAYON_POINT, x + TN_FICHIER::RAYON_POINT,
                      y + TN_FICHIER::RAYON_POINT};
      canvas.Ellipse({zone.gauche * ux, zone.haut * uy, zone.droite * ux, zone.bas * uy});
      zonesPoints[c][a] = zone;
    }
  }
  if (!afficherTextes) return;
  // Values given elsewhere leave the plot to the curves and their names.
  const bool ecrireValeurs = valeursDansTrace;

  // The values and names keep within the chart: right of the value axis, a little above the years, no
  // higher over the plot than a value written above a point at its top (the room that a page
  // keeps over a chart), clear of every stroke, circle and text of the chart.
  const int hauteurValeur = canvas.HauteurTexte("0");
  const int dessus = std::max(8, 4 + (hauteurValeur + uy - 1) / uy);
  TN_FICHIER::EncombrementCourbe encombrement(
      {xAxe * ux, std::max((y0 + T - dessus) * uy, hautTextes.value_or(INT_MIN)), (xAxe + W) * ux,
       (yAnnees - 2) * uy},
      canvas.Points(canvas.stylo.epaisseur));
  for (const auto& [de, a] : traits) encombrement.Trait(de, a);
  for (int c = 0; c < nombreCourbes; ++c)
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const Rect& z = zonesPoints[c][a];
      encombrement.Boite({z.gauche * ux, z.haut * uy, z.droite * ux, z.bas * uy});
    }

  // Texts side by side keep at least a space between them.
  const int espace = canvas.LargeurTexte(" ");
  const int ecartTrait = (canvas.Points(canvas.stylo.epaisseur) + 1) / 2 + 1;
  // The names right of the last points, in their curves' colours, deep enough to read on the
  // page. Each stands by its curve's end, or as near to it as it finds free room: curves that end
  // at the same height would write their names over each other.
  for (int c = 0; c < nombreCourbes; ++c) {
    const std::string& nom = libelles[c];
    const int w = canvas.LargeurTexte(nom);
    const int h = canvas.HauteurTexte(nom);
    const int x = (abscisse(nombreAnnees) + 8) * ux;
    const int voulu = (ordonnee(valeurs[c][nombreAnnees]) + c - 10) * uy;
    // A long name may run past the chart's right end, where nothing of the chart stands; it stays
    // within the plot's height.
    encombrement.bornes.droite = std::max((xAxe + W) * ux, x + w);
    encombrement.bornes.bas = (y0 + T + H) * uy;
    std::optional<int> y;
    for (int essai : encombrement.Arrets(x, x + w, h)) {
      if (y && std::abs(essai - voulu) > std::abs(*y - voulu)) continue;
      if (y && std::abs(essai - voulu) == std::abs(*y - voulu) && essai < *y) continue;
      if (encombrement.Libre({x, essai, x + w, essai + h})) y = essai;
    }
    if (encombrement.Libre({x, voulu, x + w, voulu + h})) y = voulu;
    encombrement.bornes.droite = (xAxe + W) * ux;
    encombrement.bornes.bas = (yAnnees - 2) * uy;
    if (!y) continue;
    encombrement.Boite({x - espace, *y, x + w + espace, *y + h});
    canvas.police.couleur = CouleurTexteLisible(CouleurCourbe(c));
    canvas.SortieTexte(x, *y, nom);
  }
  canvas.police.couleur = COULEUR_NOIR;

  // The values beside their points, each where it stands clear of everything else: first at the
  // point's lower right, then above it, then at its left; the last one at the left of its point or
  // over or under it, away from the names, first above the line that rises to it, under one that
  // falls or stays level. A value with no room is left out; a curve's last value is placed before
  // its others.
  for (int c = 0; c < nombreCourbes && ecrireValeurs; ++c) {
    for (int k = 0; k <= nombreAnnees - premiereAnnee; ++k) {
      const int a = k == 0 ? nombreAnnees : premiereAnnee + k - 1;
      const float v = valeurs[c][a];
      const std::string t = TextePoint(v);
      const int w = canvas.LargeurTexte(t);
      const int h = canvas.HauteurTexte(t);
      const int x = abscisse(a) * ux;
      const int y = ordonnee(v) * uy;
      // The columns a value may stand in: at the point's right, over or under its middle, at its
      // left, then a radius further aside, past a tick or a line that runs close to the point.
      const int rayon = TN_FICHIER::RAYON_POINT * ux;
      const int colonnes[] = {x + rayon, x - w / 2, x - rayon - w, x + 2 * rayon, x - 2 * rayon - w};
      struct Place {
        int colonne;
        bool dessus;
      };
      std::vector<Place> places;
      if (a == nombreAnnees) {
        const bool monte = a > 0 && valeurs[c][a - 1] < v;
        places = {{2, monte}, {2, !monte}, {1, true}, {1, false}, {4, monte}, {4, !monte}};
      } else {
        places = {{0, false}, {0, true},  {1, true}, {1, false}, {2, true},
                  {2, false}, {3, false}, {3, true}, {4, true},  {4, false}};
      }
      // Last, a pen's width further over or under the point, clear of the ticks of the year axis
      // that a point at 0 stands on.
      bool ecrite = false;
      for (const int ecart : {0, ecartTrait}) {
        for (const Place& place : places) {
          const int yTexte = place.dessus ? y - TN_FICHIER::RAYON_POINT * uy - h - ecart
                                          : y + TN_FICHIER::RAYON_POINT * uy + ecart;
          const Rect r{colonnes[place.colonne], yTexte, colonnes[place.colonne] + w, yTexte + h};
          if (!encombrement.Libre(r)) continue;
          encombrement.Boite({r.gauche - espace, r.haut, r.droite + espace, r.bas});
          canvas.SortieTexte(r.gauche, r.haut, t);
          ecrite = true;
          break;
        }
        if (ecrite) break;
      }
    }
  }
}

bool CourbeParametrable::ChercherPoint(int x, int y, int& courbe, int& annee) const {
  for (int c = modifiable == 1 ? 1 : 0; c < nombreCourbes; ++c) {
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const Rect& z = zonesPoints[c][a];
      if (z.gauche < x && x < z.droite && z.haut < y && y < z.bas) {
        courbe = c;
        annee = a;
        return true;
      }
    }
  }
  return false;
}

bool CourbeParametrable::SourisEnfoncee(int x, int y) {
  courbeChoisie = -1;
  anneeChoisie = 0;
  int c = 0;
  int a = 0;
  if (!ChercherPoint(x, y, c, a)) return false;
  courbeChoisie = c;
  anneeChoisie = a;
  dernierY = y;
  return true;
}

bool CourbeParametrable::SourisDeplacee(int x, int y) {
  if (courbeChoisie < 0) {
    int c = 0;
    int a = 0;
    return ChercherPoint(x, y, c, a);
  }
  dernierY = y;
  // After the step the point's centre lies 4 pixels below the pointer; only the height counts.
  float v = static_cast<float>(margeHaut + hauteur - zeroY - 4 - y) / echelleY;
  if (pourcentage) v = TN_FICHIER::CentiemesTronques(v);
  if (entier) v = Tronquer(X(v));
  if (deuxDecimales) v = TN_FICHIER::CentiemesTronques(v);
  if (v > valeurMax || v < valeurMin) return false;

  float& point = valeurs[courbeChoisie][anneeChoisie];
  if (modifiable == 1) {
    // Curve 0 takes up the change so that the sum at this index stays, within 0 .. 1.
    float& reference = valeurs[0][anneeChoisie];
    const float actuelle = point;
    if (v > actuelle) {
      const float reste = reference - (v - actuelle);
      if (reste < 0.0f) return false;
      reference = reste;
    } else if (v < actuelle) {
      const float reste = reference + (actuelle - v);
      if (reste > 1.0f) return false;
      reference = reste;
    }
  }
  point = v;
  return true;
}

void CourbeParametrable::SourisRelachee(int, int) {
  courbeChoisie = -1;
  anneeChoisie = 0;
}

void CourbeParametrable::AppliquerValeurs() {
  for (int c = 0; c < nombreCourbes; ++c)
    for (int i = 0; i < nombrePoints[c]; ++i) cibles[c][i] = valeurs[c][i];
}

}  // namespace tn
