// The curve chart: one line per chosen firm, the sum and the average, their values beside their
// points and the names at the ends of the series.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/Echelles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

// How far, in lines, a series' name may stand from its last point's height.
constexpr double kLignesNomMax = 1.5;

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
  const double hautAnnees = HautEtiquettesAnnees(8);
  for (int a = d + 1; a <= AC; ++a) {
    canvas.Ligne({DX(xa(a)), DY(y0 - 4)}, {DX(xa(a)), DY(y0 + 5)});
    canvas.SortieTexte(DX(xa(a) - 10), DY(hautAnnees), TexteAnnee(a));
  }

  // A value is written beside its point once every series is drawn, clear of the circles, the
  // lines, the axes, the years, the names and the other values, and nearer its own point than any
  // other; the sum's and the average's first. With many firms of close values not every value finds
  // such a place: those are left out, read with the read-out.
  const Boite cadre{X0() + 1, static_cast<double>(hautGraphe - HauteurAuDessus(canvas)),
                    static_cast<double>(largeurFenetre), static_cast<double>(hautGraphe + hauteurGraphe)};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  Encombrement& obstacles = placeur.Obstacles();
  std::vector<ValeurPoint> valeursSeries;
  std::vector<ValeurPoint> valeursFirmes;
  for (int f = 0; f < N; ++f) {
    if (!entrepriseSelectionnee[I(f + 1)]) continue;
    // Firms of equal values would hide one another: each firm's line is raised by its index, one
    // screen dot a firm on every surface, and its circles with it, so that the line passes through
    // its own points. A colour too light for the ground is deepened, its hue kept.
    const Couleur couleur = CouleurTraitEntreprise(f);
    TracerSerie(canvas, placeur, SerieEntreprise(f), couleur, couleur, canvas.Points(f), valeursFirmes);
  }
  // The sum and the average are drawn at their values: nothing stands in their way.
  if (somme) TracerSerie(canvas, placeur, SerieSomme(), COULEUR_NOIR, COULEUR_NOIR, 0, valeursSeries);
  if (moyenne) TracerSerie(canvas, placeur, SerieMoyenne(), COULEUR_MOYENNE, COULEUR_NOIR, 0, valeursSeries);

  for (int a = d + 1; a <= AC; ++a) {
    const std::string texte = TexteAnnee(a);
    obstacles.Trait(xa(a), y0 - 4, xa(a), y0 + 5);
    obstacles.Zone({xa(a) - 10, hautAnnees,
                    xa(a) - 10 + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                    hautAnnees + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY});
  }
  AxesEtUnite(canvas, obstacles);
  if (AC >= d + 1) EcrireNomsSeries(canvas, noms, places, xa(AC), obstacles);

  for (const ValeurPoint& p : valeursSeries) EcrireValeurPoint(canvas, placeur, p);
  for (const ValeurPoint& p : valeursFirmes) EcrireValeurPoint(canvas, placeur, p);

  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  canvas.stylo.style = StyleTrait::Continu;
  canvas.stylo.epaisseur = 1;
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::TracerSerie(Canvas& canvas, PlaceurEtiquettes& placeur,
                            const std::array<float, NB_ANNEES_SLOTS>& valeurs, Couleur trait, Couleur cercle,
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
    const float v = valeurs[I(a)];
    const double x = XAnneeCourbes(a);
    const int y = DY(YV(v)) - leve;
    const double yl = static_cast<double>(y) / facteurY;
    canvas.stylo = {trait, 2, StyleTrait::Continu};
    if (AnneeCourante == 1 || a > d + 1) {
      canvas.LigneVers(DX(x), y);
      obstacles.Trait(xPrecedent, yPrecedent, x, yl);
    }
    canvas.stylo = {cercle, 1, StyleTrait::Continu};
    canvas.brosse.style = BROSSE_VIDE;
    canvas.Cercle({DX(x), y}, 4);
    obstacles.Zone({x - rayonX, yl - rayonY, x + rayonX, yl + rayonY});
    points.push_back({x, yl, v, placeur.Marque({{x, yl, x, yl}})});
    xPrecedent = x;
    yPrecedent = yl;
    canvas.DeplacerVers(DX(x), y);
  }
}

void Graphique::EcrireValeurPoint(Canvas& canvas, PlaceurEtiquettes& placeur, const ValeurPoint& p) {
  // Right of the point under it or over it, else left of it under it or over it.
  const double rayonX = static_cast<double>(canvas.Points(4)) / facteurX;
  const double rayonY = static_cast<double>(canvas.Points(4)) / facteurY;
  const double ecartX = std::max(4.0, rayonX + 1);
  const double ecartY = std::max(4.0, rayonY + 1);
  const std::string texte = TexteValeurGraphique(p.v);
  const double l = static_cast<double>(canvas.LargeurTexte(texte)) / facteurX;
  const double h = static_cast<double>(canvas.HauteurTexte(texte)) / facteurY;
  std::vector<Boite> candidats;
  for (const double gauche : {p.x + ecartX, p.x - ecartX - l})
    for (const double haut : {p.y + ecartY, p.y - ecartY - h})
      candidats.push_back({gauche, haut, gauche + l, haut + h});
  const std::optional<Boite> b = placeur.Placer(candidats, p.marque);
  if (!b) return;
  canvas.brosse = {COULEUR_FOND_VALEUR, BROSSE_PLEINE};
  canvas.SortieTexte(DX(b->gauche), DY(b->haut), texte);
  canvas.brosse.style = BROSSE_VIDE;
}

namespace {

// The tops of labels `hauteur` high that want to stand at the tops `voulus`, apart from one another
// and within haut .. bas, each as near its wish as the others let it, in the order of their wishes.
std::vector<double> PlacerEtiquettes(const std::vector<double>& voulus, double hauteur, double haut,
                                     double bas) {
  const std::size_t n = voulus.size();
  std::vector<std::size_t> ordre(n);
  for (std::size_t i = 0; i < n; ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return voulus[a] < voulus[b]; });
  // Where the room is short for every label, they close up to share it.
  const double pas =
      n > 0 ? std::max(1.0, std::min(hauteur, (bas - haut) / static_cast<double>(n))) : hauteur;
  // Labels that would touch form a block, centred on the places its labels want and kept within
  // the room; a block that then touches the one above joins it.
  struct Bloc {
    std::size_t premier;
    std::size_t nombre;
    double somme;  // of the tops wanted, each counted from the block's first
    double haut;
  };
  std::vector<Bloc> blocs;
  const auto placer = [&](Bloc& b) {
    const double longueur = pas * static_cast<double>(b.nombre);
    b.haut = std::clamp(b.somme / static_cast<double>(b.nombre), haut, std::max(haut, bas - longueur));
  };
  for (std::size_t k = 0; k < n; ++k) {
    Bloc b{k, 1, voulus[ordre[k]], 0};
    placer(b);
    while (!blocs.empty() && blocs.back().haut + pas * static_cast<double>(blocs.back().nombre) > b.haut) {
      Bloc a = blocs.back();
      blocs.pop_back();
      // Each label of b wants its top `pas` times its rank in the joined block below the block's top.
      double somme = a.somme;
      for (std::size_t j = 0; j < b.nombre; ++j)
        somme += voulus[ordre[b.premier + j]] - pas * static_cast<double>(a.nombre + j);
      b = Bloc{a.premier, a.nombre + b.nombre, somme, 0};
      placer(b);
    }
    blocs.push_back(b);
  }
  std::vector<double> places(n);
  for (const Bloc& b : blocs)
    for (std::size_t j = 0; j < b.nombre; ++j)
      places[ordre[b.premier + j]] = b.haut + pas * static_cast<double>(j);
  return places;
}

}  // namespace

std::vector<Graphique::NomSerie> Graphique::NomsSeries(Canvas& canvas) const {
  std::vector<NomSerie> noms;
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  if (AC < Depuis() + 1) return noms;
  const bool surSerie = legende == LEGENDE_SERIE;
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!entrepriseSelectionnee[I(f + 1)]) continue;
    // The height of the last circle, raised as the firm's line is.
    const double y = static_cast<double>(DY(YV(Valeur(f, AC))) - canvas.Points(f)) / facteurY;
    noms.push_back(
        {surSerie ? EtiquetteSerie(f) : "(" + std::to_string(f + 1) + ")", y, CouleurTraitEntreprise(f)});
  }
  if (surSerie && somme) noms.push_back({Msg("Graphique_Somme"), YV(SerieSomme()[I(AC)]), COULEUR_NOIR});
  if (surSerie && moyenne)
    noms.push_back({Msg("Graphique_Moyenne"), YV(SerieMoyenne()[I(AC)]), COULEUR_MOYENNE});
  return noms;
}

std::vector<double> Graphique::PlacerNoms(Canvas& canvas, const std::vector<NomSerie>& noms) const {
  // A unit between two names.
  const double hauteur = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY + 1;
  std::vector<double> voulus;
  for (const NomSerie& n : noms) voulus.push_back(n.y - (hauteur - 1) / 2);
  // The names stay within the plot, clear of the axis and of the years' labels under it.
  const double bas = std::min(static_cast<double>(hautGraphe + hauteurGraphe), HautEtiquettesAnnees(0) - 1);
  return PlacerEtiquettes(voulus, hauteur, hautGraphe, bas);
}

bool Graphique::NomPres(Canvas& canvas, const NomSerie& nom, double place) const {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  return std::abs(place + texte / 2 - nom.y) <= kLignesNomMax * (texte + 1);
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
    if (entrepriseSelectionnee[I(f + 1)]) mesurer(Valeur(f, AC));
  if (somme) mesurer(SerieSomme()[I(AC)]);
  if (moyenne) mesurer(SerieMoyenne()[I(AC)]);
  return largeur;
}

void Graphique::EcrireNomsSeries(Canvas& canvas, const std::vector<NomSerie>& noms,
                                 const std::vector<double>& places, double xPoint, Encombrement& obstacles) {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  const bool aDroite = legende == LEGENDE_SERIE;
  const int largeurValeurs = aDroite ? LargeurDernieresValeurs(canvas) : 0;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    // A number that cannot stand near its point is left out: the legend box names the series.
    if (!NomPres(canvas, noms[i], places[i])) continue;
    const int largeur = canvas.LargeurTexte(noms[i].texte) / facteurX;
    // On the series the names follow the last values; as numbers they stand just left of the
    // last points, which the values leave free.
    const double x = aDroite ? xPoint + 4 + largeurValeurs + 8 : xPoint - 6 - largeur;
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
    obstacles.Zone({x, places[i], x + largeur, places[i] + texte});
  }
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

}  // namespace tn
