#include "views/OutilsDessin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"

namespace tn {

namespace {
namespace TN_FICHIER {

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

// A column set beside a mark stands at its gap from it, however the sums round.
constexpr double kArrondi = 1e-9;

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

// The heights an obstacle takes within the columns gauche .. droite, grown by `marge`: an area's
// own, a rule's between the heights it runs at on the columns' edges; none when it does not reach
// them.
std::optional<std::pair<double, double>> HauteursDans(const Boite& zone, double gauche, double droite,
                                                      double marge) {
  if (!(zone.gauche < droite && gauche < zone.droite)) return std::nullopt;
  return std::pair{zone.haut - marge, zone.bas + marge};
}

std::optional<std::pair<double, double>> HauteursDans(const Encombrement::Segment& s, double gauche,
                                                      double droite, double marge) {
  const double xa = std::max(gauche, std::min(s.x1, s.x2));
  const double xb = std::min(droite, std::max(s.x1, s.x2));
  if (xa > xb) return std::nullopt;
  if (s.x1 == s.x2) return std::pair{std::min(s.y1, s.y2) - marge, std::max(s.y1, s.y2) + marge};
  const auto y = [&](double x) { return s.y1 + (x - s.x1) * (s.y2 - s.y1) / (s.x2 - s.x1); };
  return std::pair{std::min(y(xa), y(xb)) - marge, std::max(y(xa), y(xb)) + marge};
}

// The top of a box `hauteur` high nearest `voulu` that stands between haut and bas and meets none of
// the heights `prises` (sorted here); none when no gap is high enough.
std::optional<double> HauteurLibre(std::vector<std::pair<double, double>>& prises, double voulu,
                                   double hauteur, double haut, double bas) {
  std::sort(prises.begin(), prises.end());
  std::optional<double> meilleure;
  const auto essayer = [&](double debut, double fin) {
    if (fin - debut < hauteur) return;
    const double y = std::clamp(voulu, debut, fin - hauteur);
    if (!meilleure || std::abs(y - voulu) < std::abs(*meilleure - voulu)) meilleure = y;
  };
  double debut = haut;
  for (const auto& [h, b] : prises) {
    if (h > debut) essayer(debut, std::min(h, bas));
    debut = std::max(debut, b);
    if (debut >= bas) return meilleure;
  }
  essayer(debut, bas);
  return meilleure;
}

int Composante(double v) {
  return std::clamp(static_cast<int>(TronquerEntier(v)), 0, 255);
}

}  // namespace TN_FICHIER
}  // namespace

Couleur CouleurClaire(Couleur couleur) {
  for (const auto& [c, claire] : TN_FICHIER::kTeintes)
    if (c == couleur) return claire;
  return couleur;
}

BandesDegrade CalculerBandes(int largeur, int hauteur, Couleur a, Couleur b) {
  BandesDegrade bandes;
  const double g = std::sqrt(static_cast<double>(largeur) * largeur + static_cast<double>(hauteur) * hauteur);
  if (g <= 0) return bandes;
  const double angle = std::asin(hauteur / g);
  bandes.longueur = 1.2 * g * std::cos(TN_FICHIER::kAngle - angle);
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
  const std::vector<TN_FICHIER::PointR> rectangle = {
      {0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}};
  for (int k = 0; k < bandes.nombre; ++k) {
    canvas.brosse.couleur =
        RVB(TN_FICHIER::Composante(r), TN_FICHIER::Composante(v), TN_FICHIER::Composante(bl));
    const std::vector<TN_FICHIER::PointR> bande = TN_FICHIER::Couper(
        TN_FICHIER::Couper(rectangle, k * bandes.largeurBande, 1), (k + 1) * bandes.largeurBande + 1, -1);
    if (bande.size() >= 3) {
      std::vector<Point> sommets;
      sommets.reserve(bande.size());
      for (const TN_FICHIER::PointR& p : bande)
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
  Boite enveloppe = boites.empty() ? Boite{} : boites.front();
  for (const Boite& b : boites)
    enveloppe = {std::min(enveloppe.gauche, b.gauche), std::min(enveloppe.haut, b.haut),
                 std::max(enveloppe.droite, b.droite), std::max(enveloppe.bas, b.bas)};
  enveloppes.push_back(enveloppe);
  largeurMarques = std::max(largeurMarques, enveloppe.droite - enveloppe.gauche);
  ordreMarques.clear();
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
  // Only the marks within reach across can stand as near: those whose envelopes start within the
  // columns a mark as wide as the widest reaches, found in the marks' order across.
  if (ordreMarques.size() != marques.size()) {
    ordreMarques.resize(marques.size());
    for (std::size_t i = 0; i < marques.size(); ++i) ordreMarques[i] = i;
    std::sort(ordreMarques.begin(), ordreMarques.end(),
              [&](std::size_t x, std::size_t y) { return enveloppes[x].gauche < enveloppes[y].gauche; });
  }
  const double portee = std::max(propre, lecture * propre) / ex;
  auto i = ordreMarques.begin();
  if (std::isfinite(portee))
    i = std::lower_bound(ordreMarques.begin(), ordreMarques.end(), b.gauche - portee - largeurMarques,
                         [&](std::size_t m, double x) { return enveloppes[m].gauche < x; });
  for (; i != ordreMarques.end(); ++i) {
    const std::size_t m = *i;
    const Boite& e = enveloppes[m];
    if (std::isfinite(portee) && e.gauche > b.droite + portee) break;
    if (static_cast<int>(m) == marque) continue;
    // No box of a mark stands nearer than its envelope, across or down: a mark whose envelope
    // alone is far enough can take nothing from this one, and is not measured box by box.
    const double loin = std::max(std::max({0.0, e.gauche - b.droite, b.gauche - e.droite}) * ex,
                                 std::max({0.0, e.haut - b.bas, b.haut - e.bas}) * ey);
    if (loin > propre && loin >= lecture * propre) continue;
    const double autre = DistanceMarque(b, m);
    if (autre <= propre || autre < lecture * propre) return false;
  }
  return true;
}

// What stands in the way of the tied labels, areas and rules, in the order of their left ends; the
// sweep keeps those that reach the columns of the label in hand, dropping each once the labels have
// passed it.
struct PlaceurEtiquettes::Balayage {
  using Obstacle = ObstacleBalaye;
  std::vector<Obstacle> tous;
  std::vector<Obstacle> actifs;
  std::vector<Obstacle> posees;
  std::vector<std::pair<double, double>> prises;
  std::vector<std::pair<double, double>> prisesZones;
  bool libre = true;
};

std::vector<PlaceurEtiquettes::PlaceReliee> PlaceurEtiquettes::PlacerRelies(
    const std::vector<Reliee>& etiquettes) {
  std::vector<PlaceReliee> places(etiquettes.size());
  if (etiquettes.empty()) return places;
  // Each label keeps to its wanted box's columns, moved within the frame across.
  std::vector<Boite> voulues;
  voulues.reserve(etiquettes.size());
  for (const Reliee& e : etiquettes) {
    Boite b = e.voulue;
    const double largeur = b.droite - b.gauche;
    b.gauche = std::max(cadre.gauche, std::min(b.gauche, cadre.droite - largeur));
    b.droite = b.gauche + largeur;
    voulues.push_back(b);
  }
  std::vector<std::size_t> ordre(etiquettes.size());
  for (std::size_t i = 0; i < etiquettes.size(); ++i) ordre[i] = i;
  std::sort(ordre.begin(), ordre.end(),
            [&](std::size_t a, std::size_t b) { return voulues[a].gauche < voulues[b].gauche; });

  Balayage balayage;
  std::vector<Balayage::Obstacle>& tous = balayage.tous;
  tous.reserve(obstacles.Zones().size() + obstacles.Traits().size() + etiquettesPosees.size());
  for (const Boite& z : obstacles.Zones()) tous.push_back({z.gauche, z.droite, z, std::nullopt});
  for (const Encombrement::Segment& t : obstacles.Traits())
    tous.push_back({std::min(t.x1, t.x2), std::max(t.x1, t.x2), {}, t});
  for (const Boite& e : etiquettesPosees) tous.push_back({e.gauche, e.droite, e, std::nullopt, true});
  std::sort(tous.begin(), tous.end(),
            [](const Balayage::Obstacle& a, const Balayage::Obstacle& b) { return a.gauche < b.gauche; });

  std::size_t suivant = 0;
  for (const std::size_t i : ordre) {
    const Boite& v = voulues[i];
    const double hauteur = v.bas - v.haut;
    while (suivant < tous.size() && tous[suivant].gauche <= v.droite + marge)
      balayage.actifs.push_back(tous[suivant++]);
    std::erase_if(balayage.actifs, [&](const Balayage::Obstacle& o) { return o.droite < v.gauche - marge; });
    Boite place = v;
    if (const std::optional<double> y =
            HauteurBalayee(balayage, balayage.actifs, v.gauche, v.droite, v.haut, hauteur, etiquettes[i].y)) {
      place = {v.gauche, *y, v.droite, *y + hauteur};
    } else {
      place = PlaceAuLarge(balayage, v);
    }
    places[i] = {place, balayage.libre};
    PoserBalayee(balayage, etiquettes[i], place);
  }
  return places;
}

std::optional<double> PlaceurEtiquettes::HauteurBalayee(Balayage& balayage,
                                                        const std::vector<ObstacleBalaye>& parmi,
                                                        double gauche, double droite, double voulu,
                                                        double hauteur, std::optional<double> ancre) {
  // The free height nearest the wanted one in the columns gauche .. droite among `parmi`: clear of
  // everything, or else, where allowed, of the areas alone (the lines run under a label's ground);
  // between the labels nearest above and below the point at height `ancre`, where one is given, so
  // that the line tying the label to its point crosses no other label.
  std::vector<std::pair<double, double>>& prises = balayage.prises;
  std::vector<std::pair<double, double>>& prisesZones = balayage.prisesZones;
  prises.clear();
  prisesZones.clear();
  double plafond = cadre.haut;
  double plancher = cadre.bas;
  for (const Balayage::Obstacle& o : parmi) {
    if (o.droite < gauche - marge || o.gauche > droite + marge) continue;
    const auto h = o.trait ? TN_FICHIER::HauteursDans(*o.trait, gauche - marge, droite + marge, marge)
                   : o.etiquette
                       ? TN_FICHIER::HauteursDans(Ecartee(o.zone), gauche - marge, droite + marge, marge)
                       : TN_FICHIER::HauteursDans(o.zone, gauche - marge, droite + marge, marge);
    if (!h) continue;
    prises.push_back(*h);
    if (!o.trait) prisesZones.push_back(*h);
    if (o.etiquette && ancre && h->second <= *ancre) plafond = std::max(plafond, h->second);
    if (o.etiquette && ancre && h->first >= *ancre) plancher = std::min(plancher, h->first);
  }
  std::optional<double> y = TN_FICHIER::HauteurLibre(prises, voulu, hauteur, plafond, plancher);
  balayage.libre = y.has_value();
  if (!y && surTraits) y = TN_FICHIER::HauteurLibre(prisesZones, voulu, hauteur, plafond, plancher);
  return y;
}

Boite PlaceurEtiquettes::PlaceAuLarge(Balayage& balayage, const Boite& v) {
  // A column full from top to bottom: the nearest column beside it with room, met by a scan of
  // everything, which crowded charts alone come to. Where none has room the label stays where
  // it was wanted, within the frame.
  const double hauteur = v.bas - v.haut;
  const double largeur = v.droite - v.gauche;
  Boite place = v;
  std::vector<Balayage::Obstacle> partout = balayage.tous;
  partout.insert(partout.end(), balayage.posees.begin(), balayage.posees.end());
  const double pas = largeur + marge;
  for (int k = 1; pas > 0; ++k) {
    bool dedans = false;
    std::optional<double> y;
    for (const int sens : {1, -1}) {
      const double gauche = v.gauche + sens * k * pas;
      if (gauche < cadre.gauche || gauche + largeur > cadre.droite) continue;
      dedans = true;
      if ((y = HauteurBalayee(balayage, partout, gauche, gauche + largeur, v.haut, hauteur, std::nullopt))) {
        place = {gauche, *y, gauche + largeur, *y + hauteur};
        break;
      }
    }
    if (y || !dedans) break;
  }
  // Where no column beside has room either, in its own column over the labels in the way.
  if (place.haut == v.haut && place.gauche == v.gauche)
    if (const std::optional<double> y =
            HauteurBalayee(balayage, partout, v.gauche, v.droite, v.haut, hauteur, std::nullopt))
      place = {v.gauche, *y, v.droite, *y + hauteur};
  place.haut = std::max(cadre.haut, std::min(place.haut, cadre.bas - hauteur));
  place.bas = place.haut + hauteur;
  return place;
}

void PlaceurEtiquettes::PoserBalayee(Balayage& balayage, const Reliee& e, const Boite& place) {
  obstacles.Zone(place);
  etiquettesPosees.push_back(place);
  balayage.posees.push_back({place.gauche, place.droite, place, std::nullopt, true});
  balayage.actifs.push_back(balayage.posees.back());
  // The line that may tie it to its point: the labels placed after it keep off it, an upright
  // line as an area of no width, which they never cross.
  const double x = std::clamp(e.x, place.gauche, place.droite);
  const double y = std::clamp(e.y, place.haut, place.bas);
  if (x == e.x) {
    const Boite lien{x, std::min(y, e.y), x, std::max(y, e.y)};
    obstacles.Zone(lien);
    balayage.posees.push_back({x, x, lien, std::nullopt});
  } else {
    const Encombrement::Segment lien{e.x, e.y, x, y};
    obstacles.Trait(e.x, e.y, x, y);
    balayage.posees.push_back({std::min(x, e.x), std::max(x, e.x), {}, lien});
  }
  balayage.actifs.push_back(balayage.posees.back());
}

Boite PlaceurEtiquettes::Ecartee(const Boite& b) const {
  // The gap counts `marge`, kept from everything, in.
  const double x = std::max(0.0, ecartX - marge);
  const double y = std::max(0.0, ecartY - marge);
  return {b.gauche - x, b.haut - y, b.droite + x, b.bas + y};
}

bool Croisent(const Encombrement::Segment& a, const Encombrement::Segment& b) {
  const auto cote = [](const Encombrement::Segment& s, double x, double y) {
    const double c = (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    return (c > 0) - (c < 0);
  };
  return cote(a, b.x1, b.y1) * cote(a, b.x2, b.y2) < 0 && cote(b, a.x1, a.y1) * cote(b, a.x2, a.y2) < 0;
}

bool PlaceurEtiquettes::Eloignee(const Boite& b, double x, double y, double ecart) const {
  const double dx = std::max({0.0, b.gauche - x, x - b.droite});
  const double dy = std::max({0.0, b.haut - y, y - b.bas});
  return dx > ecart || dy > ecart;
}

std::optional<Boite> PlaceurEtiquettes::Placer(const std::vector<Boite>& candidats, int marque) {
  // Only what stands across the candidates' columns can be in their way.
  if (candidats.empty()) return std::nullopt;
  double gauche = candidats.front().gauche;
  double droite = candidats.front().droite;
  for (const Boite& b : candidats) {
    gauche = std::min(gauche, b.gauche);
    droite = std::max(droite, b.droite);
  }
  const Encombrement enTravers = obstacles.Colonnes(gauche - marge, droite + marge);
  for (const Boite& b : candidats) {
    if (!Dans(b, cadre) || !enTravers.Libre(Agrandie(b, marge)) || !PlusPres(b, marque)) continue;
    const Boite ecartee = Agrandie(Ecartee(b), marge);
    if (std::any_of(etiquettesPosees.begin(), etiquettesPosees.end(),
                    [&](const Boite& e) { return Chevauchent(ecartee, e); }))
      continue;
    obstacles.Zone(b);
    etiquettesPosees.push_back(b);
    return b;
  }
  return std::nullopt;
}

}  // namespace tn
