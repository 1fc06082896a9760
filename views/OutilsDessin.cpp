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

bool Egales(const Boite& a, const Boite& b) {
  return a.gauche == b.gauche && a.haut == b.haut && a.droite == b.droite && a.bas == b.bas;
}

void Encombrement::Retirer(const Boite& b) {
  const auto i = std::find_if(zones.begin(), zones.end(), [&](const Boite& z) { return Egales(z, b); });
  if (i != zones.end()) zones.erase(i);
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
  PlacerGroupes(etiquettes, places);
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
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < etiquettes.size(); ++i)
    if (!etiquettes[i].groupe) ordre.push_back(i);
  if (ordre.empty()) return places;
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
    places[i] = {place, balayage.libre, true, std::nullopt};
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
    const auto h = o.trait       ? HauteursDans(*o.trait, gauche - marge, droite + marge, marge)
                   : o.etiquette ? HauteursDans(Ecartee(o.zone), gauche - marge, droite + marge, marge)
                                 : HauteursDans(o.zone, gauche - marge, droite + marge, marge);
    if (!h) continue;
    prises.push_back(*h);
    if (!o.trait) prisesZones.push_back(*h);
    if (o.etiquette && ancre && h->second <= *ancre) plafond = std::max(plafond, h->second);
    if (o.etiquette && ancre && h->first >= *ancre) plancher = std::min(plancher, h->first);
  }
  std::optional<double> y = HauteurLibre(prises, voulu, hauteur, plafond, plancher);
  balayage.libre = y.has_value();
  if (!y && surTraits) y = HauteurLibre(prisesZones, voulu, hauteur, plafond, plancher);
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

namespace {

// Whether an end of one segment lies within half a unit of the other: drawn in whole pixels, the
// two would meet.
bool Frolent(const Encombrement::Segment& a, const Encombrement::Segment& b) {
  const auto distance = [](double x, double y, const Encombrement::Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double l = dx * dx + dy * dy;
    const double t = l == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / l, 0.0, 1.0);
    return std::hypot(x - s.x1 - t * dx, y - s.y1 - t * dy);
  };
  constexpr double kDemiPixel = 0.5;
  return distance(a.x1, a.y1, b) < kDemiPixel || distance(a.x2, a.y2, b) < kDemiPixel ||
         distance(b.x1, b.y1, a) < kDemiPixel || distance(b.x2, b.y2, a) < kDemiPixel;
}

}  // namespace

bool Croisent(const Encombrement::Segment& a, const Encombrement::Segment& b) {
  const auto cote = [](const Encombrement::Segment& s, double x, double y) {
    const double c = (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    return (c > 0) - (c < 0);
  };
  return cote(a, b.x1, b.y1) * cote(a, b.x2, b.y2) < 0 && cote(b, a.x1, a.y1) * cote(b, a.x2, a.y2) < 0;
}

void PlaceurEtiquettes::PlacerGroupes(const std::vector<Reliee>& etiquettes,
                                      std::vector<PlaceReliee>& places) {
  // Each group's moved labels in the order of their marks across. They climb from one mark to the
  // next over the marks; where that leaves one out, they are stacked in a column beside the marks
  // instead, which fits wherever the frame has the column's height; where even that has no room,
  // they climb as far as they can and the rest are left out.
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < etiquettes.size(); ++i)
    if (etiquettes[i].groupe) ordre.push_back(i);
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    return std::pair{etiquettes[a].groupe->first, etiquettes[a].x} <
           std::pair{etiquettes[b].groupe->first, etiquettes[b].x};
  });
  std::vector<std::size_t> groupe;
  for (std::size_t debut = 0; debut < ordre.size();) {
    const double gauche = etiquettes[ordre[debut]].groupe->first;
    groupe.clear();
    std::size_t fin = debut;
    for (; fin < ordre.size() && etiquettes[ordre[fin]].groupe->first == gauche; ++fin)
      groupe.push_back(ordre[fin]);
    debut = fin;
    // The labels already placed keep their places unless the group goes in a column.
    std::vector<std::size_t> mobiles;
    for (const std::size_t i : groupe)
      if (etiquettes[i].posee) {
        mobiles.push_back(i);
        places[i] = {*etiquettes[i].posee, true, true, std::nullopt};
      }
    std::erase_if(groupe, [&](std::size_t i) { return etiquettes[i].posee.has_value(); });
    if (groupe.empty()) continue;
    const Encombrement avant = obstacles;
    const std::vector<Boite> poseesAvant = etiquettesPosees;
    const auto defaire = [&] {
      obstacles = avant;
      etiquettesPosees = poseesAvant;
      for (const std::size_t i : groupe) places[i] = {etiquettes[i].voulue, true, false, std::nullopt};
      for (const std::size_t i : mobiles) places[i] = {*etiquettes[i].posee, true, true, std::nullopt};
    };
    if (PlacerEscalier(etiquettes, groupe, places)) continue;
    // Over the marks and under them apart: a column serves the labels on one side; where the lines
    // to it would cross the labels placed before, those are taken out of the way to join it.
    std::vector<std::size_t> seuls = groupe;
    std::optional<double> manqueGroupe;
    std::optional<double> manqueGroupeBas;
    bool range = false;
    // Last, where the chart allows it, the lines may run over the marks' areas, the labels keeping
    // clear of them: a column low over a year's short bars beside its tall ones, rather than a
    // year's values left out.
    for (const auto& [joindre, surBarres] :
         {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
      if (surBarres && !liensSurMarques) break;
      if (joindre && mobiles.empty() && !surBarres) continue;
      defaire();
      groupe = seuls;
      if (joindre) {
        for (const std::size_t i : mobiles) {
          obstacles.Retirer(*etiquettes[i].posee);
          std::erase_if(etiquettesPosees, [&](const Boite& b) { return Egales(b, *etiquettes[i].posee); });
        }
        groupe.insert(groupe.end(), mobiles.begin(), mobiles.end());
        std::sort(groupe.begin(), groupe.end(),
                  [&](std::size_t a, std::size_t b) { return etiquettes[a].x < etiquettes[b].x; });
      }
      std::vector<std::size_t> dessus;
      std::vector<std::size_t> dessous;
      for (const std::size_t i : groupe)
        (etiquettes[i].voulue.haut >= etiquettes[i].y ? dessous : dessus).push_back(i);
      range = true;
      double manqueHaut = 0;
      double manqueDessous = 0;
      for (const std::vector<std::size_t>* cote : {&dessus, &dessous}) {
        double m = 0;
        range = range && (cote->empty() || PlacerColonne(etiquettes, *cote, places, m, surBarres));
        (cote == &dessus ? manqueHaut : manqueDessous) = m;
      }
      if (range) break;
      if (manqueHaut > 0) manqueGroupe = std::min(manqueGroupe.value_or(manqueHaut), manqueHaut);
      if (manqueDessous > 0)
        manqueGroupeBas = std::min(manqueGroupeBas.value_or(manqueDessous), manqueDessous);
    }
    if (range) continue;
    if (manqueGroupe) manque = std::max(manque, *manqueGroupe);
    if (manqueGroupeBas) manqueBas = std::max(manqueBas, *manqueGroupeBas);
    groupe = seuls;
    defaire();
    PlacerEscalier(etiquettes, groupe, places);
  }
}

void PlaceurEtiquettes::Poser(const Boite& b, double x1, double y1, double x2, double y2) {
  obstacles.Zone(b);
  etiquettesPosees.push_back(b);
  if (x1 == x2) {
    obstacles.Zone({x1, std::min(y1, y2), x1, std::max(y1, y2)});
  } else {
    obstacles.Trait(x1, y1, x2, y2);
  }
}

bool PlaceurEtiquettes::PlacerEscalier(const std::vector<Reliee>& etiquettes,
                                       const std::vector<std::size_t>& groupe,
                                       std::vector<PlaceReliee>& places) {
  // Each goes as low over its mark as there is room, its box reaching left of the line tying it
  // rather than over the marks still to come, so that the labels climb from one mark to the next
  // and their lines, side by side, cross neither each other nor a label.
  const auto [gauche, droite] = *etiquettes[groupe.front()].groupe;
  double large = 0;
  for (const std::size_t i : groupe)
    large = std::max(large, etiquettes[i].voulue.droite - etiquettes[i].voulue.gauche);
  // What stands where the group's labels may go, and the labels there.
  const double bord = large / 2 + marge + ecartX;
  Encombrement dedans = obstacles.Colonnes(gauche - bord, droite + bord);
  std::vector<Boite> voisines;
  for (const Boite& e : etiquettesPosees)
    if (e.gauche < droite + bord && gauche - bord < e.droite) voisines.push_back(e);
  std::vector<Encombrement::Segment> liens;
  std::vector<std::pair<double, double>> prises;
  bool tous = true;
  const std::size_t fin = groupe.size();
  for (std::size_t k = 0; k < fin; ++k) {
    const std::size_t i = groupe[k];
    const Reliee& e = etiquettes[i];
    const double largeur = e.voulue.droite - e.voulue.gauche;
    const double hauteur = e.voulue.bas - e.voulue.haut;
    places[i] = {e.voulue, true, false, std::nullopt};
    // Clear of the marks still to come, whose lines rise beside it.
    const double suivant = k + 1 < fin ? etiquettes[groupe[k + 1]].x : droite + bord;
    const double pas = std::min(largeur / 2, std::max(0.0, (suivant - e.x) / 2 - marge - ecartX));
    std::optional<Boite> meilleure;
    double cout = 0;
    // Reaching left of its line as far as the marks to come leave room, or less where something
    // stands there, down to standing right of it.
    std::array<double, 5> gauches{};
    for (std::size_t t = 0; t < gauches.size(); ++t)
      gauches[t] = e.x + pas - largeur + static_cast<double>(t) * (largeur - pas) / 4;
    for (const double g : gauches) {
      // Its middle within the group's columns, within the frame.
      if (g + largeur / 2 < gauche || g + largeur / 2 > droite || g < cadre.gauche ||
          g + largeur > cadre.droite)
        continue;
      bool couvre = false;
      for (std::size_t j = k + 1; j < fin; ++j)
        couvre = couvre || (etiquettes[groupe[j]].x >= g - ecartX - marge &&
                            etiquettes[groupe[j]].x <= g + largeur + ecartX + marge);
      if (couvre) continue;
      prises.clear();
      for (const Boite& z : dedans.Zones())
        if (const auto h = HauteursDans(z, g - marge, g + largeur + marge, marge)) prises.push_back(*h);
      for (const Encombrement::Segment& t : dedans.Traits())
        if (const auto h = HauteursDans(t, g - marge, g + largeur + marge, marge)) prises.push_back(*h);
      for (const Boite& v : voisines)
        if (const auto h = HauteursDans(Ecartee(v), g - marge, g + largeur + marge, marge))
          prises.push_back(*h);
      // Beyond its mark's end, over it or, wanted below it, under it.
      const bool dessous = e.voulue.haut >= e.y;
      const std::optional<double> y =
          dessous ? HauteurLibre(prises, e.y + marge, hauteur, e.y, cadre.bas)
                  : HauteurLibre(prises, e.y - marge - hauteur, hauteur, cadre.haut, e.y);
      if (!y) continue;
      const Boite b{g, *y, g + largeur, *y + hauteur};
      const Encombrement::Segment lien{e.x, e.y, std::clamp(e.x, b.gauche, b.droite),
                                       dessous ? b.haut : b.bas};
      bool net = true;
      for (const Boite& v : voisines) net = net && !Traverse(lien.x1, lien.y1, lien.x2, lien.y2, v);
      for (const Encombrement::Segment& l : liens) net = net && !Croisent(l, lien);
      if (!net) continue;
      const double c = std::hypot((lien.x2 - lien.x1) * ex, (lien.y2 - lien.y1) * ey);
      if (!meilleure || c < cout) {
        meilleure = b;
        cout = c;
      }
    }
    if (!meilleure) {
      tous = false;
      continue;
    }
    const Boite& b = *meilleure;
    places[i] = {b, true, true, std::nullopt};
    voisines.push_back(b);
    dedans.Zone(b);
    const Encombrement::Segment lien{e.x, e.y, std::clamp(e.x, b.gauche, b.droite),
                                     b.haut >= e.y ? b.haut : b.bas};
    liens.push_back(lien);
    Poser(b, lien.x1, lien.y1, lien.x2, lien.y2);
    if (lien.x1 == lien.x2) {
      dedans.Zone({lien.x1, std::min(lien.y1, lien.y2), lien.x1, std::max(lien.y1, lien.y2)});
    } else {
      dedans.Trait(lien.x1, lien.y1, lien.x2, lien.y2);
    }
  }
  return tous;
}

// A column of a group's tied labels: where it stands, and its labels in the order of its lines.
struct PlaceurEtiquettes::Colonne {
  double gauche = 0;
  double haut = 0;  // the top of its line nearest the marks
  double longueur = 0;
  std::vector<std::size_t> lignes;
};

// What every column tried for one group shares.
struct PlaceurEtiquettes::MesureColonne {
  bool dessous = false;
  bool surBarres = false;
  double largeur = 0;
  double pasLigne = 0;
  double total = 0;
  double ecart = 0;  // between a line's end and the column's side
  double bout = 0;   // the end of the marks nearest the column
  double plafond = 0;
  double plancher = 0;
  // What stands across the group's columns and the labels there.
  Encombrement dedans;
  std::vector<Boite> voisines;
  // Room the tries share, so that each does not allocate its own.
  mutable std::vector<std::pair<double, double>> prises;
  mutable std::vector<Encombrement::Segment> liens;
};

std::pair<double, double> PlaceurEtiquettes::TailleNiveau(const Reliee& e) {
  return e.niveau.value_or(std::pair{e.voulue.droite - e.voulue.gauche, e.voulue.bas - e.voulue.haut});
}

bool PlaceurEtiquettes::PlacerColonne(const std::vector<Reliee>& etiquettes,
                                      const std::vector<std::size_t>& groupe,
                                      std::vector<PlaceReliee>& places, double& manqueColonne,
                                      bool surBarres) {
  // The labels written level, one a line, in a column within the group's columns, lifted over
  // the marks (or, below them, lowered under them) past whatever stands there; the lines fan out
  // from the marks to the near sides of their labels, the nearest mark's to the line nearest the
  // marks, so that no line crosses another or a label. A mark beneath the column ties its label,
  // the column's first, to the column's foot; two beneath it would cross.
  const auto [gauche, droite] = *etiquettes[groupe.front()].groupe;
  const bool dessous = etiquettes[groupe.front()].voulue.haut >= etiquettes[groupe.front()].y;
  MesureColonne m;
  m.dessous = dessous;
  m.surBarres = surBarres;
  double hauteur = 0;
  m.bout = dessous ? cadre.haut : cadre.bas;
  for (const std::size_t i : groupe) {
    m.largeur = std::max(m.largeur, TailleNiveau(etiquettes[i]).first);
    hauteur = std::max(hauteur, TailleNiveau(etiquettes[i]).second);
    m.bout = dessous ? std::max(m.bout, etiquettes[i].y) : std::min(m.bout, etiquettes[i].y);
  }
  const double largeur = m.largeur;
  m.pasLigne = hauteur + marge + std::max(marge, ecartY);
  m.total = static_cast<double>(groupe.size()) * m.pasLigne;
  m.ecart = marge + ecartX;
  const double total = m.total;
  const double pasLigne = m.pasLigne;
  const double ecart = m.ecart;

  // What stands across the group's columns and the labels there, and the heights they take.
  m.dedans = obstacles.Colonnes(gauche - largeur, droite + debord + largeur);
  for (const Boite& e : etiquettesPosees)
    if (e.gauche < droite + debord + largeur && gauche - largeur < e.droite) m.voisines.push_back(e);

  // Where the column may stand across: right or left of each mark, or over it.
  std::vector<double> gauches;
  for (const std::size_t i : groupe) {
    const double x = etiquettes[i].x;
    gauches.insert(gauches.end(), {x + ecart, x - ecart - largeur, x - largeur / 2});
  }
  std::optional<Colonne> meilleure;
  // The column is sought beyond the frame too, by a frame's height, above it over the marks and
  // below it under them: how much higher the frame's top, or lower its foot, would have to stand is
  // what the chart needs to know to make room. What stands under the foot (the years) moves down
  // with it.
  m.plafond = cadre.haut - (cadre.bas - cadre.haut);
  m.plancher = cadre.bas + (cadre.bas - cadre.haut);
  for (const double g : gauches) {
    if (g < std::max(gauche, cadre.gauche) ||
        g + largeur > std::min(droite + debord, std::max(cadre.droite, droiteColonnes)))
      continue;
    const std::optional<Colonne> c = EssayerColonne(etiquettes, groupe, m, g);
    // The column nearest the marks, then with the shortest lines.
    const auto hauteurDe = [&](const Colonne& o) { return dessous ? o.haut : -o.haut; };
    if (c && (!meilleure || hauteurDe(*c) < hauteurDe(*meilleure) ||
              (hauteurDe(*c) == hauteurDe(*meilleure) && c->longueur < meilleure->longueur)))
      meilleure = c;
  }
  if (!meilleure) return false;
  const Colonne& c = *meilleure;
  if (!dessous && c.haut < cadre.haut) {
    manqueColonne = cadre.haut - c.haut;
    return false;
  }
  if (dessous && c.haut + total > cadre.bas) {
    manqueColonne = c.haut + total - cadre.bas;
    return false;
  }
  for (std::size_t k = 0; k < c.lignes.size(); ++k) {
    const std::size_t i = c.lignes[k];
    const Reliee& e = etiquettes[i];
    const double haut = dessous ? c.haut + static_cast<double>(k) * pasLigne
                                : c.haut + total - static_cast<double>(k + 1) * pasLigne;
    const Boite b{c.gauche, haut, c.gauche + TailleNiveau(e).first, haut + TailleNiveau(e).second};
    const bool sous = e.x > c.gauche - ecart + kArrondi && e.x < c.gauche + largeur + ecart - kArrondi;
    const std::pair<double, double> attache =
        sous ? std::pair{std::clamp(e.x, b.gauche, b.droite), dessous ? b.haut : b.bas}
             : std::pair{e.x < c.gauche ? b.gauche : b.droite, (b.haut + b.bas) / 2};
    places[i] = {b, true, true, attache};
    Poser(b, e.x, e.y, attache.first, attache.second);
  }
  return true;
}

std::optional<PlaceurEtiquettes::Colonne> PlaceurEtiquettes::EssayerColonne(
    const std::vector<Reliee>& etiquettes, const std::vector<std::size_t>& groupe, const MesureColonne& m,
    double g) const {
  // The column whose left side stands at g, at the free height nearest the marks where its lines
  // run clear.
  const double d = g + m.largeur;
  const bool dessous = m.dessous;
  const bool surBarres = m.surBarres;
  const double ecart = m.ecart;
  const double total = m.total;
  const double pasLigne = m.pasLigne;
  const double bout = m.bout;
  const double plafond = m.plafond;
  const double plancher = m.plancher;
  const Encombrement& dedans = m.dedans;
  const std::vector<Boite>& voisines = m.voisines;
  std::vector<std::pair<double, double>>& prises = m.prises;
  std::vector<Encombrement::Segment>& liens = m.liens;
  // The labels in the order of their marks' distance from the column, the one beneath it first.
  Colonne c{g, 0, 0, groupe};
  int dessousColonne = 0;
  const auto distance = [&](std::size_t i) {
    const double x = etiquettes[i].x;
    return x <= g - ecart + kArrondi ? g - x : x >= d + ecart - kArrondi ? x - d : 0.0;
  };
  for (const std::size_t i : groupe) dessousColonne += distance(i) == 0 ? 1 : 0;
  if (dessousColonne > 1) return std::nullopt;
  std::stable_sort(c.lignes.begin(), c.lignes.end(),
                   [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  prises.clear();
  for (const Boite& z : dedans.Zones())
    if (const auto h = HauteursDans(z, g - marge, d + marge, marge)) prises.push_back(*h);
  for (const Encombrement::Segment& t : dedans.Traits())
    if (const auto h = HauteursDans(t, g - marge, d + marge, marge)) prises.push_back(*h);
  for (const Boite& v : voisines)
    if (const auto h = HauteursDans(Ecartee(v), g - marge, d + marge, marge)) prises.push_back(*h);
  if (dessous)
    std::erase_if(prises, [&](const std::pair<double, double>& h) { return h.first + marge >= cadre.bas; });
  // The nearest free height to the marks, then further, until the lines run clear.
  double limite = dessous ? bout + marge : bout - marge;
  for (;;) {
    const std::optional<double> y = dessous ? HauteurLibre(prises, limite, total, limite, plancher)
                                            : HauteurLibre(prises, limite - total, total, plafond, limite);
    if (!y) break;
    // Over bars of any height the lines fan in by their slopes towards the column's middle, the
    // steepest to the line nearest the marks: of two marks, the one whose line would come in
    // under the other's takes the line under it, so that neither crosses the other.
    if (surBarres) {
      const double milieu = *y + total / 2;
      const auto pente = [&](std::size_t i) {
        const double dx = distance(i);
        return dx == 0 ? std::numeric_limits<double>::infinity() : std::abs(etiquettes[i].y - milieu) / dx;
      };
      std::stable_sort(c.lignes.begin(), c.lignes.end(),
                       [&](std::size_t a, std::size_t b) { return pente(a) > pente(b); });
    }
    // Line k's box; the lines run from the marks' end outwards.
    const auto boite = [&](std::size_t k, const Reliee& e) {
      const double haut = dessous ? *y + static_cast<double>(k) * pasLigne
                                  : *y + total - static_cast<double>(k + 1) * pasLigne;
      return Boite{g, haut, g + TailleNiveau(e).first, haut + TailleNiveau(e).second};
    };
    liens.clear();
    bool net = true;
    c.longueur = 0;
    for (std::size_t k = 0; k < c.lignes.size() && net; ++k) {
      const Reliee& e = etiquettes[c.lignes[k]];
      const Boite b = boite(k, e);
      const Encombrement::Segment lien =
          distance(c.lignes[k]) == 0
              ? Encombrement::Segment{e.x, e.y, std::clamp(e.x, b.gauche, b.droite), dessous ? b.haut : b.bas}
              : Encombrement::Segment{e.x, e.y, e.x < g ? b.gauche : b.droite, (b.haut + b.bas) / 2};
      // An upright line placed before is an area of no width, which no line crosses.
      for (const Boite& z : dedans.Zones())
        net = net && ((surBarres && z.droite > z.gauche) || !Traverse(lien.x1, lien.y1, lien.x2, lien.y2, z));
      for (const Boite& v : voisines) net = net && !Traverse(lien.x1, lien.y1, lien.x2, lien.y2, v);
      // Over the bars the lines run close: one that grazes another would cross it once drawn.
      for (const Encombrement::Segment& l : liens)
        net = net && !Croisent(l, lien) && !(surBarres && Frolent(l, lien));
      for (std::size_t j = 0; j < k && net; ++j)
        net = !Traverse(lien.x1, lien.y1, lien.x2, lien.y2, boite(j, etiquettes[c.lignes[j]]));
      liens.push_back(lien);
      c.longueur += std::hypot((lien.x2 - lien.x1) * ex, (lien.y2 - lien.y1) * ey);
    }
    if (net) {
      c.haut = *y;
      return c;
    }
    limite = dessous ? *y + std::max(1.0, pasLigne / 2) : *y + total - std::max(1.0, pasLigne / 2);
  }
  return std::nullopt;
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
