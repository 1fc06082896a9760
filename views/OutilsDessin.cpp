#include "views/OutilsDessin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"

namespace tn {

namespace {

// The sixteen colours a firm can be given, in the palette's order, then black; each with its
// light shade.
// clang-format off
constexpr std::array<std::pair<Couleur, Couleur>, 17> kTeintes = {{
    {RVB(255, 0, 0),     RVB(255, 224, 224)},
    {RVB(0, 128, 0),     RVB(224, 255, 224)},
    {RVB(0, 0, 255),     RVB(224, 224, 255)},
    {RVB(128, 0, 0),     RVB(160, 128, 128)},
    {RVB(128, 128, 0),   RVB(160, 160, 128)},
    {RVB(128, 0, 128),   RVB(160, 128, 160)},
    {RVB(128, 160, 255), RVB(160, 192, 255)},
    {RVB(0, 128, 128),   RVB(128, 160, 160)},
    {RVB(255, 0, 255),   RVB(255, 224, 255)},
    {RVB(0, 255, 0),     RVB(224, 255, 224)},
    {RVB(0, 255, 255),   RVB(224, 255, 255)},
    {RVB(128, 128, 128), RVB(160, 160, 160)},
    {RVB(255, 128, 128), RVB(255, 160, 160)},
    {RVB(255, 255, 0),   RVB(255, 255, 224)},
    {RVB(255, 128, 0),   RVB(255, 224, 160)},
    {RVB(255, 0, 144),   RVB(255, 160, 224)},
    {RVB(0, 0, 0),       RVB(224, 224, 224)},
}};
// clang-format on

// The gradient's direction, a little short of 45 degrees as the charts have always drawn it.
constexpr double kAngle = 0.785375;

struct PointR {
  double x;
  double y;
};

// The part of the convex polygon where `mesure` is at least `seuil` (sens 1) or at most (sens -1).
std::vector<PointR> Couper(const std::vector<PointR>& polygone, double seuil, int sens) {
  std::vector<PointR> resultat;
  const auto dedans = [&](const PointR& p) {
    const double s = p.x * std::cos(kAngle) + p.y * std::sin(kAngle);
    return sens > 0 ? s >= seuil : s <= seuil;
  };
  const auto mesure = [](const PointR& p) { return p.x * std::cos(kAngle) + p.y * std::sin(kAngle); };
  for (std::size_t i = 0; i < polygone.size(); ++i) {
    const PointR& a = polygone[i];
    const PointR& b = polygone[(i + 1) % polygone.size()];
    const bool da = dedans(a);
    const bool db = dedans(b);
    if (da) resultat.push_back(a);
    if (da != db) {
      const double t = (seuil - mesure(a)) / (mesure(b) - mesure(a));
      resultat.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return resultat;
}

int Composante(double v) {
  return std::clamp(static_cast<int>(TronquerEntier(v)), 0, 255);
}

}  // namespace

Couleur CouleurClaire(Couleur couleur) {
  for (const auto& [c, claire] : kTeintes)
    if (c == couleur) return claire;
  return couleur;
}

BandesDegrade CalculerBandes(int largeur, int hauteur, Couleur a, Couleur b) {
  BandesDegrade bandes;
  const double g = std::sqrt(static_cast<double>(largeur) * largeur + static_cast<double>(hauteur) * hauteur);
  if (g <= 0) return bandes;
  const double angle = std::asin(hauteur / g);
  bandes.longueur = 1.2 * g * std::cos(kAngle - angle);
  if (bandes.longueur == 0) bandes.longueur = 1;
  const double dR = (RougeDe(b) - RougeDe(a)) / bandes.longueur;
  const double dV = (VertDe(b) - VertDe(a)) / bandes.longueur;
  const double dB = (BleuDe(b) - BleuDe(a)) / bandes.longueur;
  const double m = std::max({std::abs(dR), std::abs(dV), std::abs(dB)});
  bandes.largeurBande = m == 0 ? 2.0 : 2.0 * std::max(1.0, 1.0 / m);
  bandes.nombre = 0;
  while ((bandes.nombre - 1) * bandes.largeurBande < bandes.longueur) ++bandes.nombre;
  return bandes;
}

void RemplitDegrade(Canvas& canvas, int gauche, int haut, int droite, int bas, int direction,
                    std::optional<Couleur> contour) {
  const Couleur entree = canvas.brosse.couleur;
  const Couleur a = direction == -1 ? entree : COULEUR_BLANC;
  const Couleur b = direction == -1 ? COULEUR_BLANC : entree;
  if (gauche > droite) std::swap(gauche, droite);
  if (haut > bas) std::swap(haut, bas);
  const int w = droite - gauche;
  const int h = bas - haut;
  if (w == 0 && h == 0) return;

  const BandesDegrade bandes = CalculerBandes(w, h, a, b);
  const double dR = (RougeDe(b) - RougeDe(a)) / bandes.longueur;
  const double dV = (VertDe(b) - VertDe(a)) / bandes.longueur;
  const double dB = (BleuDe(b) - BleuDe(a)) / bandes.longueur;
  double r = RougeDe(a);
  double v = VertDe(a);
  double bl = BleuDe(a);

  const Stylo stylo = canvas.stylo;
  const std::uint8_t style = canvas.brosse.style;
  canvas.stylo.style = StyleTrait::Aucun;
  canvas.brosse.style = BROSSE_PLEINE;
  // Each band is the strip of the rectangle between two lines at 45 degrees; it reaches one pixel
  // into the next band, which paints over it, so that no seam shows between them.
  const std::vector<PointR> rectangle = {{0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}};
  for (int k = 0; k < bandes.nombre; ++k) {
    canvas.brosse.couleur = RVB(Composante(r), Composante(v), Composante(bl));
    const std::vector<PointR> bande =
        Couper(Couper(rectangle, k * bandes.largeurBande, 1), (k + 1) * bandes.largeurBande + 1, -1);
    if (bande.size() >= 3) {
      std::vector<Point> sommets;
      sommets.reserve(bande.size());
      for (const PointR& p : bande)
        sommets.push_back(
            {gauche + static_cast<int>(std::lround(p.x)), haut + static_cast<int>(std::lround(p.y))});
      canvas.Polygone(sommets);
    }
    r += dR * bandes.largeurBande;
    v += dV * bandes.largeurBande;
    bl += dB * bandes.largeurBande;
  }
  canvas.stylo = stylo;
  canvas.brosse.couleur = contour.value_or(entree);
  canvas.Cadre({gauche, haut, droite, bas});
  canvas.brosse.couleur = entree;
  canvas.brosse.style = style;
}

int LeveeEntreprise(const Canvas& canvas, int f) {
  return canvas.PixelsParPouceY() > POINTS_ECRAN_PAR_POUCE ? 0 : canvas.Points(f);
}

void RemplitParallelogramme(Point p1, Point p2, Point p3, Point, Canvas& canvas, Couleur couleur) {
  canvas.brosse.couleur = couleur;
  std::vector<Point> sommets;
  if (p1.x == p3.x) {
    // Columns p1.x .. p2.x - 1, each hp high, stepping by s from one to the next.
    if (p2.x <= p1.x) return;
    const int s = (p2.y - p1.y) / (p2.x - p1.x);
    const int hp = p3.y - p1.y;
    const int n = p2.x - p1.x;
    sommets = {{p1.x, p1.y}, {p2.x, p1.y + s * n}, {p2.x, p1.y + s * n + hp}, {p1.x, p1.y + hp}};
  } else if (p1.y == p2.y) {
    // Rows p1.y .. p3.y - 1, each wp wide, shifting left by s from one to the next.
    if (p3.y <= p1.y) return;
    const int s = (p1.x - p3.x) / (p3.y - p1.y);
    const int wp = p2.x - p1.x;
    const int n = p3.y - p1.y;
    sommets = {{p1.x, p1.y}, {p1.x + wp, p1.y}, {p1.x + wp - s * n, p3.y}, {p1.x - s * n, p3.y}};
  } else {
    return;
  }
  const Stylo stylo = canvas.stylo;
  const std::uint8_t style = canvas.brosse.style;
  canvas.stylo.style = StyleTrait::Aucun;
  canvas.brosse.style = BROSSE_PLEINE;
  canvas.Polygone(sommets);
  canvas.stylo = stylo;
  canvas.brosse.style = style;
}

bool Chevauchent(const Boite& a, const Boite& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

bool Dans(const Boite& b, const Boite& cadre) {
  return b.gauche >= cadre.gauche && b.droite <= cadre.droite && b.haut >= cadre.haut && b.bas <= cadre.bas;
}

Boite Agrandie(const Boite& b, double marge) {
  return {b.gauche - marge, b.haut - marge, b.droite + marge, b.bas + marge};
}

bool Traverse(double x1, double y1, double x2, double y2, const Boite& b) {
  // The segment clipped to the box keeps a part.
  double t0 = 0;
  double t1 = 1;
  const double p[] = {x1 - x2, x2 - x1, y1 - y2, y2 - y1};
  const double q[] = {x1 - b.gauche, b.droite - x1, y1 - b.haut, b.bas - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return true;
}

void Encombrement::Barre(double x1, double x2, double yBout, double yPied, double profondeur) {
  const double haut = std::min(yBout, yPied);
  const double bas = std::max(yBout, yPied);
  const double p = profondeur;
  Zone({x1, haut, x2, bas});
  // The top face stands on the bar's upper edge, its end or, below zero, its foot.
  Trait(x1, haut, x1 + p, haut - p);
  Trait(x1 + p, haut - p, x2 + p, haut - p);
  Trait(x2 + p, haut - p, x2 + p, bas - p);
  Trait(x2 + p, bas - p, x2, bas);
}

bool Encombrement::Libre(const Boite& b) const {
  for (const Boite& z : zones)
    if (Chevauchent(b, z)) return false;
  for (const Segment& s : traits)
    if (Traverse(s.x1, s.y1, s.x2, s.y2, b)) return false;
  return true;
}

Encombrement Encombrement::Colonnes(double gauche, double droite) const {
  Encombrement e;
  for (const Boite& z : zones)
    if (z.gauche < droite && gauche < z.droite) e.zones.push_back(z);
  for (const Segment& s : traits)
    if (std::min(s.x1, s.x2) <= droite && gauche <= std::max(s.x1, s.x2)) e.traits.push_back(s);
  return e;
}

double Distance(const Boite& a, const Boite& b, double ex, double ey) {
  const double dx = std::max({0.0, a.gauche - b.droite, b.gauche - a.droite});
  const double dy = std::max({0.0, a.haut - b.bas, b.haut - a.bas});
  return std::hypot(dx * ex, dy * ey);
}

int PlaceurEtiquettes::Marque(std::vector<Boite> boites) {
  marques.push_back(std::move(boites));
  return static_cast<int>(marques.size()) - 1;
}

double PlaceurEtiquettes::DistanceMarque(const Boite& b, std::size_t marque) const {
  double d = std::numeric_limits<double>::infinity();
  for (const Boite& m : marques[marque]) d = std::min(d, Distance(b, m, ex, ey));
  return d;
}

bool PlaceurEtiquettes::PlusPres(const Boite& b, int marque) const {
  if (marque < 0 || marque >= static_cast<int>(marques.size())) return true;
  const double propre = DistanceMarque(b, static_cast<std::size_t>(marque));
  for (std::size_t i = 0; i < marques.size(); ++i)
    if (static_cast<int>(i) != marque) {
      const double autre = DistanceMarque(b, i);
      if (autre <= propre || autre < lecture * propre) return false;
    }
  return true;
}

std::optional<Boite> PlaceurEtiquettes::Placer(const std::vector<Boite>& candidats, int marque) {
  for (const Boite& b : candidats) {
    if (!Dans(b, cadre) || !obstacles.Libre(Agrandie(b, marge)) || !PlusPres(b, marque)) continue;
    obstacles.Zone(b);
    return b;
  }
  return std::nullopt;
}

}  // namespace tn
