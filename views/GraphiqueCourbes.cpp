// The curve chart: one line per chosen firm, the sum and the average, their values beside their
// points and the names at the ends of the series.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/Echelles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/Indice.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// How far, in lines, a series' name may stand from its last point's height.
constexpr double kLignesNomMax = 1.5;

}  // namespace TN_FICHIER
}  // namespace

double Graphique::XAnneeCourbes(int a) const {
  const int k = AnneeCourante == 1 ? 0 : 1;
  return X0() + (a - Depuis() - k) * static_cast<double>(echelleX);
}

void Graphique::GeometrieCourbes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  PreparerAxes(canvas, gauche, haut, largeur, hauteur, true);
  PoserZoneGraphe(80, largeurEntreeLegende + 20);
  if (AnneeCourante == 0)
    echelleX = 1;
  else if (AnneeCourante == 1)
    echelleX = static_cast<float>(largeurGraphe);
  else
    echelleX = static_cast<float>(largeurGraphe / std::max(1, AnneeCourante - Depuis() - 1));
}

void Graphique::DessineCourbes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  legende = PositionLegende;
  traces = TracesGraphique(MARQUES_POINTS);
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const int N = NombreEntreprises;

  GeometrieCourbes(canvas, gauche, haut, largeur, hauteur);
  // Names that cannot all stand near their points would be tied to them by long lines over the
  // other series: the chart then keeps its legend box.
  std::vector<NomSerie> noms = NomsSeries(canvas);
  std::vector<double> places = PlacerNoms(canvas, noms);
  if (legende == LEGENDE_SERIE && !NomsPres(canvas, noms, places)) {
    legende = LEGENDE_BAS;
    GeometrieCourbes(canvas, gauche, haut, largeur, hauteur);
    noms = NomsSeries(canvas);
    places = PlacerNoms(canvas, noms);
  }

  DessineAxeY(canvas);
  canvas.brosse.style = BROSSE_VIDE;
  DessineGraduations(canvas);
  DessineAxeX(canvas);

  const double y0 = Y0();
  const auto xa = [&](int a) { return XAnneeCourbes(a); };
  const double hautAnnees = HautEtiquettesAnnees(EcartAnnees());
  for (int a = d + 1; a <= AC; ++a) {
    canvas.Ligne({DX(xa(a)), DY(y0 - 4)}, {DX(xa(a)), DY(y0 + 5)});
    canvas.SortieTexte(DX(xa(a) - 10), DY(hautAnnees), TexteAnnee(a));
  }

  // A value is written beside its point once every series is drawn, clear of the circles, the
  // lines, the axes, the years, the names and the other values, and nearer its own point than any
  // other; the sum's and the average's first. With many firms of close values not every value finds
  // such a place: those are written where there is room and tied to their points.
  const Boite cadre{X0() + 1, static_cast<double>(hautGraphe - HauteurAuDessus(canvas)),
                    static_cast<double>(DroiteVisible()), static_cast<double>(hautGraphe + hauteurGraphe)};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  placeur.PermettreSurTraits(true);
  placeur.EcartEtiquettes(static_cast<double>(canvas.LargeurTexte("0")) / 3 / facteurX, 1.0 / facteurY);
  Encombrement& obstacles = placeur.Obstacles();
  std::vector<ValeurPoint> valeursSeries;
  std::vector<ValeurPoint> valeursFirmes;
  std::array<int, NB_ENTREPRISES_MAX> dernieres{};
  dernieres.fill(-1);
  for (int f = 0; f < N; ++f) {
    if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
    // Firms of equal values would hide one another on the screen: each firm's line is raised by its
    // index, and its circles with it, so that the line passes through its own points. Each firm is
    // drawn in its colour apart from the others, or with its own mark.
    const TraceFirme t = Trace(f);
    TracerSerie(canvas, placeur, SerieEntreprise(f), {t.couleur, StyleTrait::Continu, t.couleur, t.marque},
                LeveeEntreprise(canvas, f), valeursFirmes);
    if (!valeursFirmes.empty()) dernieres[Indice(f)] = valeursFirmes.back().marque;
  }
  // The sum and the average are drawn at their values: nothing stands in their way. Their dashes
  // tell them from every firm.
  if (somme)
    TracerSerie(canvas, placeur, SerieSomme(), {COULEUR_NOIR, TRAIT_SOMME, COULEUR_NOIR, 0}, 0,
                valeursSeries);
  if (moyenne)
    TracerSerie(canvas, placeur, SerieMoyenne(), {COULEUR_MOYENNE, TRAIT_MOYENNE, COULEUR_NOIR, 0}, 0,
                valeursSeries);

  for (int a = d + 1; a <= AC; ++a) {
    const std::string texte = TexteAnnee(a);
    obstacles.Trait(xa(a), y0 - 4, xa(a), y0 + 5);
    obstacles.Zone({xa(a) - 10, hautAnnees,
                    xa(a) - 10 + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                    hautAnnees + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY});
  }
  AxesEtUnite(canvas, obstacles);
  // The last point of each firm is the mark its number is read against.
  for (NomSerie& n : noms)
    if (n.f >= 0) n.marque = dernieres[Indice(n.f)];
  if (AC >= d + 1) EcrireNomsSeries(canvas, noms, places, xa(AC), placeur);

  valeursSeries.insert(valeursSeries.end(), valeursFirmes.begin(), valeursFirmes.end());
  EcrireValeursPoints(canvas, placeur, valeursSeries);

  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  canvas.stylo.style = StyleTrait::Continu;
  canvas.stylo.epaisseur = 1;
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::TracerSerie(Canvas& canvas, PlaceurEtiquettes& placeur,
                            const std::array<float, NB_ANNEES_SLOTS>& valeurs, const LookSerie& look,
                            int leve, std::vector<ValeurPoint>& points) {
  // The series' line from the origin through its points, and their circles; the line's segments
  // are rules the values keep clear of, the circles areas.
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const double x0 = X0();
  const double y0 = Y0();
  const double rayonX = static_cast<double>(canvas.Points(4)) / facteurX;
  const double rayonY = static_cast<double>(canvas.Points(4)) / facteurY;
  Encombrement& obstacles = placeur.Obstacles();
  double xPrecedent = x0;
  double yPrecedent = static_cast<double>(DY(y0) - leve) / facteurY;
  canvas.DeplacerVers(DX(x0), DY(y0) - leve);
  for (int a = d + 1; a <= AC; ++a) {
    const float v = valeurs[Indice(a)];
    const double x = XAnneeCourbes(a);
    const int y = DY(YV(v)) - leve;
    const double yl = static_cast<double>(y) / facteurY;
    canvas.stylo = {look.trait, 2, look.style};
    if (AnneeCourante == 1 || a > d + 1) {
      canvas.LigneVers(DX(x), y);
      obstacles.Trait(xPrecedent, yPrecedent, x, yl);
    }
    canvas.stylo = {look.cercle, 1, StyleTrait::Continu};
    canvas.brosse.style = BROSSE_VIDE;
    DessinerMarque(canvas, {DX(x), y}, 4, look.marque);
    obstacles.Zone({x - rayonX, yl - rayonY, x + rayonX, yl + rayonY});
    points.push_back({x, yl, v, placeur.Marque({{x, yl, x, yl}}), look.cercle});
    xPrecedent = x;
    yPrecedent = yl;
    canvas.DeplacerVers(DX(x), y);
  }
}

void Graphique::EcrireValeursPoints(Canvas& canvas, PlaceurEtiquettes& placeur,
                                    const std::vector<ValeurPoint>& points) {
  // Right of the point under it or over it, else left of it under it or over it; else in the
  // column right of it under it, at the free height nearest, tied to it.
  const double rayonX = static_cast<double>(canvas.Points(4)) / facteurX;
  const double rayonY = static_cast<double>(canvas.Points(4)) / facteurY;
  const double ecartX = std::max(4.0, rayonX + 1);
  const double ecartY = std::max(4.0, rayonY + 1);
  std::vector<std::pair<Boite, const ValeurPoint*>> places;
  std::vector<PlaceurEtiquettes::Reliee> reliees;
  std::vector<const ValeurPoint*> pointsRelies;
  std::vector<Boite> candidats;
  for (const ValeurPoint& p : points) {
    const std::string texte = TexteValeurGraphique(p.v);
    const double l = static_cast<double>(canvas.LargeurTexte(texte)) / facteurX;
    const double h = static_cast<double>(canvas.HauteurTexte(texte)) / facteurY;
    candidats.clear();
    for (const double gauche : {p.x + ecartX, p.x - ecartX - l})
      for (const double haut : {p.y + ecartY, p.y - ecartY - h})
        candidats.push_back({gauche, haut, gauche + l, haut + h});
    if (const std::optional<Boite> b = placeur.Placer(candidats, p.marque)) {
      places.push_back({*b, &p});
    } else {
      reliees.push_back({candidats.front(), p.x, p.y});
      pointsRelies.push_back(&p);
    }
  }
  // The lines first, under every value's ground; from the circle's edge to the value's box, for a
  // value away from its point, nearer another or over a line.
  const std::vector<PlaceurEtiquettes::PlaceReliee> boites = placeur.PlacerRelies(reliees);
  for (std::size_t i = 0; i < boites.size(); ++i) {
    const ValeurPoint& p = *pointsRelies[i];
    const Boite& b = boites[i].boite;
    places.push_back({b, &p});
    if (!placeur.Eloignee(b, p.x, p.y, std::max(ecartX, ecartY) + 1) && placeur.PlusPres(b, p.marque) &&
        boites[i].libre)
      continue;
    const double bx = std::clamp(p.x, b.gauche, b.droite);
    const double by = std::clamp(p.y, b.haut, b.bas);
    const double dx = (bx - p.x) * facteurX;
    const double dy = (by - p.y) * facteurY;
    const double d = std::hypot(dx, dy);
    const double r = canvas.Points(4);
    if (d <= r) continue;
    canvas.stylo = {p.couleur, 1, StyleTrait::Continu};
    canvas.Ligne({static_cast<int>(std::lround(p.x * facteurX + dx * r / d)),
                  static_cast<int>(std::lround(p.y * facteurY + dy * r / d))},
                 {DX(bx), DY(by)});
  }
  if (!boites.empty()) canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  for (const auto& [b, p] : places) {
    canvas.brosse = {COULEUR_FOND_VALEUR, BROSSE_PLEINE};
    canvas.SortieTexte(DX(b.gauche), DY(b.haut), TexteValeurGraphique(p->v));
    canvas.brosse.style = BROSSE_VIDE;
  }
}

std::vector<Graphique::NomSerie> Graphique::NomsSeries(Canvas& canvas) const {
  std::vector<NomSerie> noms;
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  if (AC < Depuis() + 1) return noms;
  const bool surSerie = legende == LEGENDE_SERIE;
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
    // The height of the last circle, raised as the firm's line is.
    const double y = static_cast<double>(DY(YV(Valeur(f, AC))) - LeveeEntreprise(canvas, f)) / facteurY;
    noms.push_back(
        {surSerie ? EtiquetteSerie(f) : "(" + std::to_string(f + 1) + ")", y, Trace(f).couleur, f});
  }
  if (surSerie && somme) noms.push_back({Msg("Graphique_Somme"), YV(SerieSomme()[Indice(AC)]), COULEUR_NOIR});
  if (surSerie && moyenne)
    noms.push_back({Msg("Graphique_Moyenne"), YV(SerieMoyenne()[Indice(AC)]), COULEUR_MOYENNE});
  return noms;
}

std::vector<std::size_t> Graphique::OrdreNoms(const std::vector<NomSerie>& noms) {
  std::vector<std::size_t> ordre(noms.size());
  for (std::size_t i = 0; i < noms.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return noms[a].y < noms[b].y; });
  return ordre;
}

std::vector<Boite> Graphique::CandidatsNom(Canvas& canvas, const NomSerie& nom, double x,
                                           double plancher) const {
  // At its point's height, then a unit lower or higher at a time, no further than kLignesNomMax
  // lines, and never above the name before it: the names go down as their points do.
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  const double largeur = static_cast<double>(canvas.LargeurTexte(nom.texte)) / facteurX;
  const double voulu = nom.y - texte / 2;
  const double ecartMax = TN_FICHIER::kLignesNomMax * (texte + 1);
  std::vector<Boite> candidats;
  for (int ecart = 0; ecart <= ecartMax; ++ecart)
    for (const int sens : {1, -1}) {
      if (ecart == 0 && sens == -1) continue;
      const double haut = voulu + sens * ecart;
      // A unit between two names.
      if (haut >= plancher) candidats.push_back({x, haut, x + largeur, haut + texte + 1});
    }
  return candidats;
}

std::vector<double> Graphique::PlacerNoms(Canvas& canvas, const std::vector<NomSerie>& noms) const {
  std::vector<double> places(noms.size(), std::nan(""));
  if (legende != LEGENDE_SERIE || noms.empty()) return places;
  // Right of the last values, within the plot's height, clear of the axis and of the years' labels
  // under it; each name by the one label placer, apart from the names before it.
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const double x = XAnneeCourbes(AC) + 4 + LargeurDernieresValeurs(canvas) + 8;
  const double bas = std::min(static_cast<double>(hautGraphe + hauteurGraphe), HautEtiquettesAnnees(0) - 1);
  PlaceurEtiquettes placeur({x, static_cast<double>(hautGraphe), static_cast<double>(DroiteVisible()), bas},
                            0, facteurX, facteurY);
  double plancher = -std::numeric_limits<double>::infinity();
  for (const std::size_t i : OrdreNoms(noms)) {
    if (const std::optional<Boite> b = placeur.Placer(CandidatsNom(canvas, noms[i], x, plancher), -1)) {
      places[i] = b->haut;
      plancher = b->bas;
    }
  }
  return places;
}

bool Graphique::NomPres(Canvas& canvas, const NomSerie& nom, double place) const {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  return std::isfinite(place) &&
         std::abs(place + texte / 2 - nom.y) <= TN_FICHIER::kLignesNomMax * (texte + 1);
}

bool Graphique::NomsPres(Canvas& canvas, const std::vector<NomSerie>& noms,
                         const std::vector<double>& places) const {
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (!NomPres(canvas, noms[i], places[i])) return false;
  return true;
}

int Graphique::LargeurDernieresValeurs(Canvas& canvas) const {
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  int largeur = 0;
  const auto mesurer = [&](float v) {
    largeur = std::max(largeur, canvas.LargeurTexte(TexteValeurGraphique(v)) / facteurX);
  };
  for (int f = 0; f < NombreEntreprises; ++f)
    if (entrepriseSelectionnee[Indice(f + 1)]) mesurer(Valeur(f, AC));
  if (somme) mesurer(SerieSomme()[Indice(AC)]);
  if (moyenne) mesurer(SerieMoyenne()[Indice(AC)]);
  return largeur;
}

void Graphique::EcrireNomsSeries(Canvas& canvas, const std::vector<NomSerie>& noms,
                                 std::vector<double> places, double xPoint, PlaceurEtiquettes& placeur) {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  const bool aDroite = legende == LEGENDE_SERIE;
  // The numbers stand just left of the last points, placed now that every line is drawn: clear of
  // the lines, the circles and one another, and read as their own points'; a number with no such
  // place is left out, the legend box naming the series.
  if (!aDroite) {
    double plancher = -std::numeric_limits<double>::infinity();
    for (const std::size_t i : OrdreNoms(noms)) {
      const double largeur = static_cast<double>(canvas.LargeurTexte(noms[i].texte)) / facteurX;
      const std::optional<Boite> b =
          placeur.Placer(CandidatsNom(canvas, noms[i], xPoint - 6 - largeur, plancher), noms[i].marque);
      places[i] = b ? b->haut : std::nan("");
      if (b) plancher = b->bas;
    }
  }
  Encombrement& obstacles = placeur.Obstacles();
  for (std::size_t i = 0; i < noms.size(); ++i) {
    if (!NomPres(canvas, noms[i], places[i])) continue;
    const int largeur = canvas.LargeurTexte(noms[i].texte) / facteurX;
    // On the series the names follow the last values; as numbers they stand just left of the
    // last points, which the values leave free.
    const double x = aDroite ? xPoint + 4 + LargeurDernieresValeurs(canvas) + 8 : xPoint - 6 - largeur;
    const double milieu = places[i] + texte / 2;
    // A name moved off its point's height is tied to it by a thin line in its series' colour.
    if (std::abs(milieu - noms[i].y) > texte / 2) {
      canvas.stylo = {noms[i].couleur, 1, StyleTrait::Continu};
      const double depart = aDroite ? xPoint + 4 : xPoint - 4;
      const double arrivee = aDroite ? x : x + largeur;
      canvas.Ligne({DX(depart), DY(noms[i].y)}, {DX(arrivee), DY(milieu)});
      obstacles.Trait(depart, noms[i].y, arrivee, milieu);
    }
    canvas.brosse = {COULEUR_FOND_SERIE, BROSSE_PLEINE};
    canvas.SortieTexte(DX(x), DY(places[i]), noms[i].texte);
    canvas.brosse.style = BROSSE_VIDE;
    if (aDroite) obstacles.Zone({x, places[i], x + largeur, places[i] + texte});
  }
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

}  // namespace tn
