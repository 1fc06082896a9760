#include "setup/CourbeParametrable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Echelles.h"

namespace tn {

namespace {

// Room kept at the right of the plot for the curves' names.
constexpr int RESERVE_NOMS = 25;
// Half the side of a point's circle and of its hit area.
constexpr int RAYON_POINT = 4;

// Values on the chart read the same in every language, "." before the decimals.
std::string Texte(float valeur, int decimales) {
  return TexteNombre(static_cast<double>(valeur), decimales, '.');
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

}  // namespace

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
  return pourcentage ? Texte(valeur * 100.0f, decimalesEnPlus) : Texte(valeur, 1 + decimalesEnPlus);
}

bool CourbeParametrable::GraduationExacte(float valeur, int decimalesEnPlus) const {
  const double montree = pourcentage ? static_cast<double>(valeur * 100.0f) : static_cast<double>(valeur);
  const double unite = std::pow(10.0, -((pourcentage ? 0 : 1) + decimalesEnPlus));
  // A twentieth of the last digit shown absorbs the float's own rounding (2.4999998 for 2.5).
  return std::abs(std::round(montree / unite) * unite - montree) < unite / 20;
}

std::string CourbeParametrable::TextePoint(float valeur) const {
  return Texte(pourcentage ? valeur * 100.0f : valeur, 2);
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
    reserve = RESERVE_NOMS;
    for (int c = 0; c < nombreCourbes; ++c)
      reserve = std::max(reserve, 8 + (canvas.LargeurTexte(libelles[c]) + ux - 1) / std::max(ux, 1) + 2);
    reserve = std::min(reserve, W / 2);
  }
  canvas.brosse = Brosse{couleurFond, BROSSE_PLEINE};

  // Device position of a logical point.
  auto P = [ux, uy](int x, int y) { return Point{x * ux, y * uy}; };
  auto trait = [&](int xa, int ya, int xb, int yb) { canvas.Ligne(P(xa, ya), P(xb, yb)); };
  auto texte = [&](int x, int y, const std::string& t) { canvas.SortieTexte(x * ux, y * uy, t); };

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
  const Graduations graduations = GraduationsRondes(lo, hi, H, pourcentage ? 100.0 : 1.0, entier);
  float echelleInutile = 0.0f;
  int decalageX = 0;
  CalculerEchelle(graduations.bas, graduations.haut, H, W, &echelleInutile, &echelleY, &decalageX, &zeroY);
  echelleX = static_cast<float>((W - reserve) / std::max(nombreAnnees, 1));

  // Value axis and its arrow head.
  // A logical pixel's line stays visible on a scaled page: half a logical pixel thick.
  canvas.stylo = Stylo{COULEUR_NOIR, std::max(1, std::min(ux, uy) / 2), StyleTrait::Continu};
  canvas.police.couleur = COULEUR_NOIR;
  const int xAxe = x0 + L;
  trait(xAxe, y0 + T + H, xAxe, y0 + T - 8);
  canvas.DeplacerVers(P(xAxe - 3, y0 + T - 4).x, P(xAxe - 3, y0 + T - 4).y);
  for (Point q : {Point{xAxe, y0 + T - 8}, Point{xAxe + 3, y0 + T - 4}, Point{xAxe + 3, y0 + T - 5}})
    canvas.LigneVers(q.x * ux, q.y * uy);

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
  for (int k = 0; k <= graduations.nombrePas; ++k) {
    const int i = graduations.nombrePas > 0
                      ? static_cast<int>(std::lround(static_cast<double>(k) * H / graduations.nombrePas))
                      : 0;
    const int y = y0 + T + H - i;
    trait(xAxe - 2, y, xAxe + 3, y);
    if (afficherTextes) {
      // The label ends 10 logical pixels left of the axis whatever the scale, so that it stays
      // beside the axis on a printed page too.
      const std::string& t = etiquettes[k];
      canvas.SortieTexte((xAxe - 10) * ux - canvas.LargeurTexte(t), y * uy, t);
    }
  }

  // Year axis, on the line of the value 0.
  const int Y0 = y0 + T + H - zeroY;
  trait(xAxe, Y0, xAxe + W, Y0);
  auto abscisse = [&](int a) { return TronquerEntier(X(xAxe) + X(a) * X(echelleX)); };
  // On a narrow chart a year's label that would run into the one before it is left out.
  int finEtiquette = std::numeric_limits<int>::min();
  for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
    const int x = abscisse(a);
    trait(x, Y0 - 4, x, Y0 + 4);
    if (afficherTextes) {
      const std::string t = a == premiereAnnee && !libellePremiereAnnee.empty()
                                ? libellePremiereAnnee
                                : std::to_string(anneeInitiale + a - premiereAnnee);
      if ((x - 2) * ux <= finEtiquette) continue;
      texte(x - 2, Y0 + 20, t);
      finEtiquette = (x - 2) * ux + canvas.LargeurTexte(t);
    }
  }

  // The curves, each in its firm's colour. Their lines are shifted down by the curve's number so
  // that equal curves stay visible side by side; circles, hit areas and values sit at the value.
  // Every line is drawn before any circle or text, so that no line crosses a value.
  auto ordonnee = [&](float v) { return TronquerEntier(X(Y0) - X(v) * X(echelleY)); };
  for (int c = 0; c < nombreCourbes; ++c) {
    canvas.stylo.couleur = CouleurEntreprise[c];
    const Point depart = P(xAxe, ordonnee(valeurs[c][0]) + c);
    canvas.DeplacerVers(depart.x, depart.y);
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const Point bout = P(abscisse(a), ordonnee(valeurs[c][a]) + c);
      canvas.LigneVers(bout.x, bout.y);
    }
  }
  std::vector<int> hautsNoms;
  std::vector<Rect> valeursEcrites;
  // Every point's circle, on the canvas, which no value may cover.
  std::vector<Rect> cercles;
  for (int c = 0; c < nombreCourbes; ++c)
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const int x = abscisse(a);
      const int y = ordonnee(valeurs[c][a]);
      cercles.push_back(
          {(x - RAYON_POINT) * ux, (y - RAYON_POINT) * uy, (x + RAYON_POINT) * ux, (y + RAYON_POINT) * uy});
    }
  for (int c = 0; c < nombreCourbes; ++c) {
    const Couleur couleur = CouleurEntreprise[c];
    canvas.stylo.couleur = couleur;
    // On a narrow chart a value that would cover one already written, of this curve or another, or
    // a point's circle is left out; the last one, which stands left of its point, is written unless
    // another curve's last value already stands there.
    const auto libre = [&](const Rect& r) {
      for (const std::vector<Rect>* occupes : {&valeursEcrites, &cercles})
        for (const Rect& e : *occupes)
          if (r.gauche < e.droite && e.gauche < r.droite && r.haut < e.bas && e.haut < r.bas) return false;
      return true;
    };
    const auto cadreTexte = [&](int x, int y, const std::string& t) {
      return Rect{x, y, x + canvas.LargeurTexte(t), y + canvas.HauteurTexte(t)};
    };
    Rect derniere;
    bool derniereEcrite = false;
    if (afficherTextes && nombreAnnees >= premiereAnnee) {
      const int a = nombreAnnees;
      const float v = valeurs[c][a];
      const std::string t = TextePoint(v);
      // Above the line that rises to the point, under the one that falls or stays level.
      const bool monte = a > 0 && valeurs[c][a - 1] < v;
      const int y = ordonnee(v);
      const int yTexte = monte ? (y - 4) * uy - canvas.HauteurTexte(t) : (y + 4) * uy;
      derniere = cadreTexte((abscisse(a) - 4) * ux - canvas.LargeurTexte(t), yTexte, t);
      // A curve that ends where another one does would write the same value over it.
      derniereEcrite = std::none_of(valeursEcrites.begin(), valeursEcrites.end(), [&](const Rect& e) {
        return derniere.gauche < e.droite && e.gauche < derniere.droite && derniere.haut < e.bas &&
               e.haut < derniere.bas;
      });
      if (derniereEcrite) valeursEcrites.push_back(derniere);
    }
    for (int a = premiereAnnee; a <= nombreAnnees; ++a) {
      const float v = valeurs[c][a];
      const int x = abscisse(a);
      const int y = ordonnee(v);
      const Rect zone{x - RAYON_POINT, y - RAYON_POINT, x + RAYON_POINT, y + RAYON_POINT};
      canvas.Ellipse({zone.gauche * ux, zone.haut * uy, zone.droite * ux, zone.bas * uy});
      zonesPoints[c][a] = zone;
      if (!afficherTextes) continue;
      const std::string t = TextePoint(v);
      if (a == nombreAnnees) {
        if (derniereEcrite) canvas.SortieTexte(derniere.gauche, derniere.haut, t);
        continue;
      }
      const Rect r = cadreTexte((x + 4) * ux, (y + 4) * uy, t);
      if (!libre(r)) continue;
      texte(x + 4, y + 4, t);
      valeursEcrites.push_back(r);
    }
    // The name in its firm's colour, deep enough to read on the white page.
    canvas.police.couleur = CouleurTexteLisible(couleur);
    if (afficherTextes) {
      // Curves that end at the same height would write their names over each other: a name
      // goes down under the names already written until it stands clear of them.
      const int hauteurNom = std::max(1, (canvas.HauteurTexte(libelles[c]) + uy - 1) / uy);
      int y = ordonnee(valeurs[c][nombreAnnees]) + c - 10;
      for (bool deplace = true; deplace;) {
        deplace = false;
        for (int haut : hautsNoms) {
          if (y < haut + hauteurNom && haut < y + hauteurNom) {
            y = haut + hauteurNom;
            deplace = true;
          }
        }
      }
      hautsNoms.push_back(y);
      texte(abscisse(nombreAnnees) + 8, y, libelles[c]);
    }
    canvas.police.couleur = COULEUR_NOIR;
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
  if (pourcentage) v = CentiemesTronques(v);
  if (entier) v = Tronquer(X(v));
  if (deuxDecimales) v = CentiemesTronques(v);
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
