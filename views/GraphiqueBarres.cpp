// The bar chart: one bar per chosen firm and year with its relief, the sum's hatched bar, the values
// beyond the bars' ends and the names inside the bars.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <map>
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

// The depth of a bar's relief, to the right and upwards.
constexpr double kRelief = 20;

// Room kept between a label and what it stands beside.
constexpr double kEcartEtiquette = 2;

// A label's box, halo included, across and down, written level or upright.
std::pair<double, double> MesureEtiquette(Canvas& canvas, const std::string& texte, bool debout, int fx,
                                          int fy) {
  const double l = static_cast<double>(canvas.LargeurTexte(texte));
  const double h = static_cast<double>(canvas.HauteurTexte(texte));
  return debout ? std::pair{h / fx + 1, l / fy + 1} : std::pair{l / fx + 1, h / fy + 1};
}

}  // namespace

double Graphique::GaucheAnneeBarres(int a) const {
  return X0() + (a - 1 - Depuis()) * static_cast<double>(echelleX);
}

std::string Graphique::TexteAnnee(int a) {
  return Msg("Graphique_dec") + " " + std::to_string(AnneeCalendaire(a));
}

void Graphique::GeometrieBarres(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  PreparerAxes(canvas, gauche, haut, largeur, hauteur, false);
  // Names on the series stand inside the bars: no room is kept for them.
  PoserZoneGraphe(100, 0);
  echelleX =
      AnneeCourante == 0 ? 1.0f : static_cast<float>(largeurGraphe / std::max(1, AnneeCourante - Depuis()));
}

int Graphique::LargeurBarre() const {
  // The bars of the firms shown and the sum's share a year's room with a bar's gap.
  const int barres = NombreChoisies() + (somme ? 2 : 1);
  return TronquerEntier(static_cast<double>(echelleX) / barres);
}

Rect Graphique::RectBarre(int rang, int a, float v) const {
  const double bw = LargeurBarre();
  const double sa = GaucheAnneeBarres(a);
  return {DX(sa + bw * (rang + 0.5)), DY(YV(v)), DX(sa + bw * (rang + 1.5)), DY(Y0())};
}

bool Graphique::NomsDansBarres(Canvas& canvas) const {
  // Every firm shown is named inside one of its bars at least, the sum inside one of its own.
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const auto nomme = [&](int rang, const std::string& nom, const std::function<float(int)>& valeur) {
    for (int a = Depuis() + 1; a <= AC; ++a) {
      const float v = valeur(a);
      if (v != 0 && PlaceDansBarre(canvas, RectBarre(rang, a, v), nom) != 0) return true;
    }
    return false;
  };
  int rang = 0;
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
    if (!nomme(rang++, NomEntreprise[f], [&](int a) { return Valeur(f, a); })) return false;
  }
  const auto sommes = SerieSomme();
  return !somme || nomme(rang, Msg("Graphique_Somme"), [&](int a) { return sommes[Indice(a)]; });
}

void Graphique::DessineBarres(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  legende = PositionLegende;
  traces = TracesGraphique(MARQUES_REMPLIS);
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
  // Names that no bar can hold whole leave their firms unnamed: the chart keeps its legend box, as
  // the curves do.
  if (legende == LEGENDE_SERIE && !NomsDansBarres(canvas)) {
    legende = LEGENDE_BAS;
    GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
  }

  // The values are placed before anything is drawn: where a year's moved values need more room
  // over its bars than the plot leaves, the plot starts lower, its top margin grown by what they
  // lack; where they need more under its bars below zero, the plot ends higher, the room under it
  // grown likewise (the two by half the plot's height at most; where that is not enough the plot
  // keeps its height and the values left without room are given by the read-out), so that every
  // value is written and tied to its bar. The value axis, its arrow and its unit still reach the
  // top of the room given, the axis and the years its foot.
  const double hautCadre = static_cast<double>(hautGraphe - HauteurAuDessus(canvas));
  ValeursPlacees placees = PlacerValeursBarres(canvas, hautCadre);
  const auto manque = [](const ValeursPlacees& p) { return p.manque > 0 || p.manqueBas > 0; };
  const auto fairePlace = [&] {
    // Half the plot at most; where the lines run over the bars, three quarters, the last resort
    // before values are left out.
    const int leveeMax = liensSurBarres ? hauteurGraphe * 3 / 4 : hauteurGraphe / 2;
    // A few passes, each by what the last lacked; more where the lines run over the bars, whose
    // columns lack a little more at each pass as the lines grow steeper.
    const int passes = liensSurBarres ? 12 : 4;
    for (int levee = 0, baisse = 0, passe = 0; manque(placees) && levee + baisse < leveeMax && passe < passes;
         ++passe) {
      // The bars beside the column shrink with the plot: a little more than the room lacking.
      if (placees.manque > 0) levee += static_cast<int>(std::ceil(placees.manque * 1.1)) + 2;
      if (placees.manqueBas > 0) baisse += static_cast<int>(std::ceil(placees.manqueBas * 1.1)) + 2;
      if (levee + baisse > leveeMax) {
        levee = leveeMax * levee / (levee + baisse);
        baisse = leveeMax - levee;
      }
      GeometrieBarres(canvas, gauche, haut + levee, largeur, hauteur - levee - baisse);
      leveeAxe = levee;
      baisseAxe = baisse;
      placees = PlacerValeursBarres(canvas, hautCadre);
    }
  };
  if (manque(placees)) {
    ValeursPlacees premieres = placees;
    fairePlace();
    // A legend under the plot whose long names take a line each leaves the plot too little room:
    // the names are cut with "…" to stand in two columns, or more, the fewest that make room.
    const int entrees = NombreChoisies() + (somme ? 1 : 0);
    for (int colonnes = std::max(2, colonnesLegende + 1);
         manque(placees) && legende == LEGENDE_BAS && colonnes <= std::min(4, entrees); ++colonnes) {
      colonnesLegendeForcees = colonnes;
      GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
      placees = PlacerValeursBarres(canvas, hautCadre);
      fairePlace();
    }
    // Where even half the plot leaves values out, the plot keeps its height and its legend: a
    // smaller plot would gain nothing.
    if (manque(placees)) {
      colonnesLegendeForcees = 0;
      GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
      placees = std::move(premieres);
    }
  }
  // A year whose tall bars leave no column clear of the others' fronts: the lines to its column may
  // run over them, so that no value is left out.
  if (manque(placees)) {
    liensSurBarres = true;
    placees = PlacerValeursBarres(canvas, hautCadre);
    if (manque(placees)) {
      ValeursPlacees premieres = placees;
      fairePlace();
      if (manque(placees)) {
        GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
        placees = std::move(premieres);
      }
    }
    liensSurBarres = false;
  }

  DessineAxeY(canvas, false);
  canvas.brosse.style = BROSSE_VIDE;
  DessineGraduations(canvas);
  {
    PlaceurEtiquettes dessin({}, 0);
    PoserBarres(canvas, dessin, true);
  }
  // The lines first, under the values.
  for (const ValeursPlacees::Lien& l : placees.liens) {
    canvas.stylo = {l.couleur, 1, StyleTrait::Continu};
    canvas.Ligne(l.de, l.a);
  }
  const std::size_t sommes = placees.valeurs.somme.size();
  for (const ValeursPlacees::Place& p : placees.places) {
    const ValeurBarre& e =
        p.valeur < sommes ? placees.valeurs.somme[p.valeur] : placees.valeurs.firmes[p.valeur - sommes];
    EcrireValeurBarre(canvas, p.boite.gauche, p.boite.haut, p.boite.bas, e.v, p.debout);
  }

  const double x0 = X0();
  const double y0 = Y0();
  const double hautAnnees = HautEtiquettesAnnees(2);
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(echelleX);
    canvas.Ligne({DX(x), DY(y0 - 4)}, {DX(x), DY(y0 + 4)});
    canvas.SortieTexte(DX(GaucheAnneeBarres(a) + 10), DY(hautAnnees), TexteAnnee(a));
  }
  DessineAxeX(canvas);
  // The reliefs of the tallest bars rise past the plot's top: the unit is written over them, on a
  // ground of its own.
  DessineUnite(canvas, BROSSE_PLEINE);
  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  colonnesLegendeForcees = 0;
  canvas.brosse.style = BROSSE_VIDE;
}

Graphique::ValeursPlacees Graphique::PlacerValeursBarres(Canvas& canvas, double hautCadre) {
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const double x0 = X0();
  const double y0 = Y0();
  // A bar's value is written beyond its end, centred on it; what the labels must keep clear of is
  // gathered as the bars are laid out, and the labels are placed once every bar stands.
  // The labels stay right of the vertical axis, within the room the chart is given above the plot,
  // and above the years or the plot's foot.
  const Boite cadre{x0 + 1, hautCadre, x0 + largeurGraphe + kRelief,
                    static_cast<double>(hautGraphe + hauteurGraphe + baisseAxe)};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY, 1);
  placeur.PermettreLiensSurMarques(liensSurBarres);
  placeur.EcartEtiquettes(static_cast<double>(canvas.LargeurTexte("0")) / 3 / facteurX, 1.0 / facteurY);
  // A year's column may stand over the relief of its last bar and over the start of the next year,
  // high over its bars; the last year's, in the margin right of the plot, short of a legend there.
  placeur.DebordColonnes(static_cast<double>(echelleX) / 2,
                         static_cast<double>(gaucheGraphe + largeurGraphe + margeDroite - 5));
  Encombrement& obstacles = placeur.Obstacles();
  ValeursPlacees placees;
  placees.valeurs = PoserBarres(canvas, placeur, false);

  // The years' labels and ticks, the axes and the unit: the values keep clear of them.
  const double hautAnnees = HautEtiquettesAnnees(2);
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(echelleX);
    obstacles.Trait(x, y0 - 4, x, y0 + 4);
    const std::string texte = TexteAnnee(a);
    const double g = GaucheAnneeBarres(a) + 10;
    obstacles.Zone({g, hautAnnees, g + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                    hautAnnees + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY});
  }
  AxesEtUnite(canvas, obstacles);
  obstacles.Trait(x0 + largeurGraphe + 6, y0 - 3, x0 + largeurGraphe + 10, y0);
  obstacles.Trait(x0 + largeurGraphe + 10, y0, x0 + largeurGraphe + 5, y0 + 3);

  EcrireValeursBarres(canvas, placeur, placees);
  return placees;
}

Graphique::ValeursBarres Graphique::PoserBarres(Canvas& canvas, PlaceurEtiquettes& placeur, bool dessiner) {
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const int N = NombreEntreprises;
  const double y0 = Y0();
  ValeursBarres valeurs;
  const int bw = LargeurBarre();
  valeurs.largeurBarre = bw;
  // Each firm shown takes the next place of a year's group, the sum the last.
  std::array<int, NB_ENTREPRISES_MAX> rangs{};
  int n = 0;
  for (int f = 0; f < N; ++f)
    if (entrepriseSelectionnee[Indice(f + 1)]) rangs[Indice(f)] = n++;
  const auto sa = [&](int a) { return GaucheAnneeBarres(a); };
  const auto sommes = SerieSomme();
  // A bar, as what the labels keep clear of and as the mark its value is read against: its front,
  // the faces of its relief, and its column on the other side of the zero line as far as a value
  // written beyond its foot reaches, which is read as the bar's.
  const double pied = kRelief + 2 * kEcartEtiquette +
                      static_cast<double>(canvas.LargeurTexte(TexteValeurGraphique(-graduation.haut - 1))) /
                          std::min(facteurX, facteurY);
  const auto barre = [&](double x1, double x2, float v) {
    placeur.Obstacles().Barre(x1, x2, YV(v), y0, kRelief);
    const double haut = std::min(YV(v), y0);
    const double bas = std::max(YV(v), y0);
    const Boite auDela = v > 0 ? Boite{x1, y0, x2, y0 + pied} : Boite{x1, y0 - pied, x2, y0};
    return placeur.Marque({{x1, haut, x2, bas},
                           {x1, haut - kRelief, x2 + kRelief, haut},
                           {x2, haut - kRelief, x2 + kRelief, bas - kRelief},
                           auDela});
  };
  // A value of 0 draws no bar; its value is written on the zero line where the bar would stand, as
  // a curve writes its point's 0, read against the place its bar would take.
  const auto zero = [&](double x1, double x2) { return placeur.Marque({{x1, y0, x2, y0}}); };
  for (int a = d + 1; a <= AC; ++a) {
    for (int f = 0; f < N; ++f) {
      if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
      const float v = Valeur(f, a);
      const int k = rangs[Indice(f)];
      if (v == 0) {
        const TraceFirme t = Trace(f);
        valeurs.firmes.push_back({sa(a) + (k + 1) * bw, y0, 0,
                                  zero(sa(a) + bw * (k + 0.5), sa(a) + bw * (k + 1.5) - 1),
                                  CouleurTraitLisible(t.couleur, COULEUR_FOND_GRAPHIQUE), sa(a)});
        continue;
      }
      const Rect r{DX(sa(a) + bw * (k + 0.5)), DY(YV(v)), DX(sa(a) + bw * (k + 1.5) - 1), DY(y0)};
      const TraceFirme t = Trace(f);
      if (dessiner) DessineBarre(canvas, r, v, StyleRempli(StyleEntreprise[f], t.marque), t.couleur);
      valeurs.firmes.push_back({sa(a) + (k + 1) * bw, YV(v), v,
                                barre(sa(a) + bw * (k + 0.5), sa(a) + bw * (k + 1.5) - 1, v),
                                CouleurTraitLisible(t.couleur, COULEUR_FOND_GRAPHIQUE), sa(a)});
    }
    if (somme && sommes[Indice(a)] == 0)
      valeurs.somme.push_back({sa(a) + (n + 1) * bw, y0, 0,
                               zero(sa(a) + bw * (n + 0.5), sa(a) + bw * (n + 1.5)), COULEUR_NOIR, sa(a)});
    if (somme && sommes[Indice(a)] != 0) {
      const float v = sommes[Indice(a)];
      const Rect r = RectBarre(n, a, v);
      if (dessiner) DessineBarre(canvas, r, v, BROSSE_SOMME, COULEUR_NOIR);
      valeurs.somme.push_back({sa(a) + (n + 1) * bw, YV(v), v,
                               barre(sa(a) + bw * (n + 0.5), sa(a) + bw * (n + 1.5), v), COULEUR_NOIR,
                               sa(a)});
      if (dessiner && legende == LEGENDE_SERIE) EcrireDansBarre(canvas, r, Msg("Graphique_Somme"), 15);
    }
  }

  // On the series the names stand inside the bars.
  if (dessiner && legende == LEGENDE_SERIE) {
    for (int f = 0; f < N; ++f) {
      if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
      for (int a = d + 1; a <= AC; ++a) {
        const float v = Valeur(f, a);
        if (v == 0) continue;
        EcrireDansBarre(canvas, RectBarre(rangs[Indice(f)], a, v), NomEntreprise[f], 0);
      }
    }
  }
  return valeurs;
}

void Graphique::EcrireValeursBarres(Canvas& canvas, PlaceurEtiquettes& placeur, ValeursPlacees& placees) {
  const ValeursBarres& valeurs = placees.valeurs;
  const double y0 = Y0();
  const int bw = valeurs.largeurBarre;
  const auto mesure = [&](const std::string& texte, bool debout) {
    return MesureEtiquette(canvas, texte, debout, facteurX, facteurY);
  };
  // Beyond the bar's end (or, `auPied`, beyond its foot on the other side of the zero line), moved
  // further out past the bars in its way but not far.
  const auto auBout = [&](std::vector<Boite>& candidats, const ValeurBarre& e, bool debout, bool auPied) {
    const auto [l, h] = mesure(TexteValeurGraphique(e.v), debout);
    const bool dessus = (e.v >= 0) != auPied;
    const double depart = auPied ? y0 : e.bout;
    for (double ecart = kEcartEtiquette; ecart <= kRelief + 2 * kEcartEtiquette + h; ecart += 1) {
      const double haut = dessus ? depart - ecart - h : depart + ecart;
      candidats.push_back({e.centre - l / 2, haut, e.centre + l / 2, haut + h});
    }
  };
  // Beside the bar's end, left of the bar, level or upright: the tallest bar's relief can leave no
  // room above it within the chart, and an upright value fits in the gap before the bar on its left.
  const auto aGauche = [&](std::vector<Boite>& candidats, const ValeurBarre& e, bool debout) {
    const auto [l, h] = mesure(TexteValeurGraphique(e.v), debout);
    const double droite = e.centre - bw / 2.0 - kEcartEtiquette;
    const double haut = e.v >= 0 ? e.bout : e.bout - h;
    candidats.push_back({droite - l, haut, droite, haut + h});
  };
  // The candidates of one way of writing, then of the next; a value none of them has room for is
  // placed once every other is, in the first way's first box's column, and tied to its bar's end.
  using Place = ValeursPlacees::Place;
  std::vector<Place>& places = placees.places;
  std::vector<PlaceurEtiquettes::Reliee> reliees;
  std::vector<Place> attentes;
  // Where a value placed beside its bar stands among `places`.
  std::vector<std::optional<std::size_t>> rangs;
  // A value's number: the sum's first, then the firms'.
  const auto numero = [&](const ValeurBarre& e) {
    return &e >= valeurs.somme.data() && &e < valeurs.somme.data() + valeurs.somme.size()
               ? static_cast<std::size_t>(&e - valeurs.somme.data())
               : valeurs.somme.size() + static_cast<std::size_t>(&e - valeurs.firmes.data());
  };
  const auto ecrire = [&](const ValeurBarre& e,
                          const std::vector<std::pair<std::vector<Boite>, bool>>& facons) {
    for (const auto& [candidats, debout] : facons) {
      if (const std::optional<Boite> b = placeur.Placer(candidats, e.marque)) {
        // It joins its year's column where the year's moved values are stacked in one.
        reliees.push_back({candidats.front(), e.centre, e.bout, std::pair{e.annee, e.annee + echelleX},
                           mesure(TexteValeurGraphique(e.v), false), *b});
        attentes.push_back({*b, numero(e), debout});
        rangs.push_back(places.size());
        places.push_back({*b, numero(e), debout});
        return;
      }
    }
    const auto& [candidats, debout] = facons.front();
    reliees.push_back({candidats.front(), e.centre, e.bout, std::pair{e.annee, e.annee + echelleX},
                       mesure(TexteValeurGraphique(e.v), false), std::nullopt});
    attentes.push_back({candidats.front(), numero(e), debout});
    rangs.push_back(std::nullopt);
  };
  // The sum's values first: level at the bar's end where they fit, else upright, else level beside
  // the end, else upright beside it, else level beyond the foot. The firms' values all the one way: level
  // when each fits over its own bar, upright when the bars are too narrow for that (level otherwise), at the
  // end or else beyond the foot. A value with no such place, or read there as another bar's, is
  // stacked with its year's others over the year's bars and tied to its bar's end, or left out where
  // the year has no room for it.
  for (const ValeurBarre& e : valeurs.somme) {
    std::vector<Boite> niveau, debout, gauche, gaucheDebout, pied;
    auBout(niveau, e, false, false);
    auBout(debout, e, true, false);
    aGauche(gauche, e, false);
    aGauche(gaucheDebout, e, true);
    auBout(pied, e, false, true);
    ecrire(e, {{niveau, false}, {debout, true}, {gauche, false}, {gaucheDebout, true}, {pied, false}});
  }
  double largeurValeur = 0;
  for (const ValeurBarre& e : valeurs.firmes)
    largeurValeur = std::max(largeurValeur, mesure(TexteValeurGraphique(e.v), false).first);
  const bool large = largeurValeur + 2 <= bw;
  const bool droites = !large && mesure("0", true).first + 2 <= bw;
  for (const ValeurBarre& e : valeurs.firmes) {
    std::vector<Boite> bout, pied;
    auBout(bout, e, droites, false);
    auBout(pied, e, droites, true);
    ecrire(e, {{bout, droites}, {pied, droites}});
  }
  // The lines first, under the values, from the bar's end to the box of a value away from it,
  // nearer another bar or over a line.
  RangerValeursReliees(canvas, placeur, placees, placeur.PlacerRelies(reliees), attentes, rangs);
}

void Graphique::RangerValeursReliees(Canvas& canvas, PlaceurEtiquettes& placeur, ValeursPlacees& placees,
                                     const std::vector<PlaceurEtiquettes::PlaceReliee>& boites,
                                     const std::vector<ValeursPlacees::Place>& attentes,
                                     const std::vector<std::optional<std::size_t>>& rangs) {
  const ValeursBarres& valeurs = placees.valeurs;
  std::vector<ValeursPlacees::Place>& places = placees.places;
  const auto valeur = [&](const ValeursPlacees::Place& p) -> const ValeurBarre& {
    return p.valeur < valeurs.somme.size() ? valeurs.somme[p.valeur]
                                           : valeurs.firmes[p.valeur - valeurs.somme.size()];
  };
  // The values over the bars left out, by year.
  std::map<double, int> omises;
  std::map<double, int> omisesDessous;
  for (std::size_t i = 0; i < boites.size(); ++i) {
    const ValeurBarre& e = valeur(attentes[i]);
    const Boite& b = boites[i].boite;
    // No room over its own year's bars: left out, the read-out giving it.
    if (!boites[i].posee) {
      ++(e.v >= 0 ? omises : omisesDessous)[e.annee];
      continue;
    }
    // Stacked in its year's column: level, always tied to its bar.
    if (const auto& attache = boites[i].attache) {
      if (rangs[i])
        places[*rangs[i]] = {b, attentes[i].valeur, false};
      else
        places.push_back({b, attentes[i].valeur, false});
      placees.liens.push_back(
          {e.couleur, {DX(e.centre), DY(e.bout)}, {DX(attache->first), DY(attache->second)}});
      continue;
    }
    if (rangs[i]) continue;
    places.push_back({b, attentes[i].valeur, attentes[i].debout});
    if (!placeur.Eloignee(b, e.centre, e.bout, kRelief + 2 * kEcartEtiquette) &&
        placeur.PlusPres(b, e.marque) && boites[i].libre)
      continue;
    placees.liens.push_back(
        {e.couleur,
         {DX(e.centre), DY(e.bout)},
         {DX(std::clamp(e.centre, b.gauche, b.droite)), DY(std::clamp(e.bout, b.haut, b.bas))}});
  }
  // The room a year's column over its bars lacks under the frame's top; where something else stood
  // in its way, a line for each value the year left out.
  placees.manque = placeur.Manque();
  placees.manqueBas = placeur.ManqueBas();
  const double ligne = MesureEtiquette(canvas, "0", false, facteurX, facteurY).second + 2;
  for (const auto& [annee, n] : omises) placees.manque = std::max(placees.manque, n * ligne);
  for (const auto& [annee, n] : omisesDessous) placees.manqueBas = std::max(placees.manqueBas, n * ligne);
}

int Graphique::PlaceDansBarre(Canvas& canvas, const Rect& r, const std::string& texte) const {
  const int largeur = std::abs(r.droite - r.gauche);
  const int hauteur = std::abs(r.bas - r.haut);
  const int l = canvas.LargeurTexte(texte);
  const int h = canvas.HauteurTexte(texte);
  if (l + 4 * facteurX <= largeur && h + 4 * facteurY <= hauteur) return 1;
  if (h + 2 * facteurX <= largeur && l <= hauteur - 4 * facteurY) return 2;
  return 0;
}

void Graphique::EcrireDansBarre(Canvas& canvas, const Rect& r, const std::string& texte, int leve) {
  const int gauche = std::min(r.gauche, r.droite);
  const int droite = std::max(r.gauche, r.droite);
  const int haut = std::min(r.haut, r.bas);
  const int bas = std::max(r.haut, r.bas);
  const int mx = 2 * facteurX;
  const int my = 2 * facteurY;
  const int l = canvas.LargeurTexte(texte);
  const int h = canvas.HauteurTexte(texte);
  const int milieuX = (gauche + droite) / 2;
  const int milieuY = (haut + bas) / 2;
  // A bar's ground runs from white to its colour, or is hatched: the name stands on a ground of its
  // own, as the names at the ends of the curves do, to be read on any bar.
  canvas.brosse = {COULEUR_FOND_SERIE, BROSSE_PLEINE};
  canvas.police.couleur = COULEUR_NOIR;
  if (l + 2 * mx <= droite - gauche && h + 2 * my <= bas - haut) {
    // Level, hanging from the middle of the bar (raised by `leve`), within it.
    const int y = std::clamp(milieuY - leve * facteurY, haut + my, bas - my - h);
    canvas.SortieTexte(milieuX - l / 2, y, texte);
  } else if (h + 2 * facteurX <= droite - gauche) {
    // A bar too narrow for the name carries it upright, cut with a sign where the bar is too short,
    // and none where not even the cut name fits; the room a line keeps over its letters is margin
    // enough across.
    const std::string coupe = TronquerTexte(canvas, texte, bas - haut - 2 * my);
    const int lc = canvas.LargeurTexte(coupe);
    if (lc <= bas - haut - 2 * my) {
      canvas.police.orientation = 900;
      canvas.SortieTexte(milieuX - h / 2, std::clamp(milieuY + lc / 2, haut + my + lc, bas - my), coupe);
      canvas.police.orientation = 0;
    }
  }
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::EcrireValeurBarre(Canvas& canvas, double gauche, double haut, double bas, float v,
                                  bool debout) {
  const std::string texte = TexteValeurGraphique(v);
  // Written twice on a clear brush, in white and then in black one unit right and lower, which
  // outlines it.
  canvas.brosse.style = BROSSE_VIDE;
  canvas.police.orientation = debout ? 900 : 0;
  const double y = debout ? bas - 1 : haut;
  canvas.police.couleur = COULEUR_BLANC;
  canvas.SortieTexte(DX(gauche), DY(y), texte);
  canvas.police.couleur = COULEUR_NOIR;
  canvas.SortieTexte(DX(gauche + 1), DY(y + 1), texte);
  canvas.police.orientation = 0;
}

void Graphique::DessineBarre(Canvas& canvas, Rect r, float v, std::uint8_t style, Couleur couleur) {
  const Rect normal{std::min(r.gauche, r.droite), std::min(r.haut, r.bas), std::max(r.gauche, r.droite),
                    std::max(r.haut, r.bas)};
  // A colour too light for the ground keeps its fill and is outlined, and hatched, deeper.
  const Couleur trait = CouleurTraitLisible(couleur, COULEUR_FOND_GRAPHIQUE);
  if (style != BROSSE_PLEINE) {
    canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
    canvas.stylo = {COULEUR_BLANC, 1, StyleTrait::Continu};
    canvas.Rectangle(normal);
    canvas.brosse = {trait, style};
    canvas.stylo.couleur = trait;
    canvas.Rectangle(normal);
  } else {
    canvas.brosse = {couleur, BROSSE_PLEINE};
    canvas.stylo = {couleur, 1, StyleTrait::Continu};
    RemplitDegrade(canvas, r.gauche, r.haut, r.droite, r.bas, r.haut > r.bas ? -1 : 1, trait);
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  DessineRelief(canvas, r.gauche, r.haut, r.droite, r.bas, v, couleur);
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

void Graphique::DessineRelief(Canvas& canvas, int x1, int y1, int x2, int y2, float v, Couleur couleur) {
  const int dx = 20 * facteurX;
  const int dy = 20 * facteurY;
  const Couleur l = CouleurClaire(couleur);
  const Couleur trait = CouleurTraitLisible(couleur, COULEUR_FOND_GRAPHIQUE);
  const bool remplir = std::abs(y1 - y2) > facteurY;
  const auto contour = [&](std::initializer_list<Point> points) {
    canvas.stylo = {trait, 1, StyleTrait::Continu};
    canvas.brosse.style = BROSSE_PLEINE;
    const Point* p = points.begin();
    canvas.DeplacerVers(p->x, p->y);
    for (++p; p != points.end(); ++p) canvas.LigneVers(p->x, p->y);
  };
  if (v > 0) {
    canvas.brosse.couleur = l;
    if (remplir)
      RemplitParallelogramme({x1 + dx, y1 - dy}, {x2 + dx, y1 - dy}, {x1, y1}, {x2, y1}, canvas, l);
    contour({{x1, y1}, {x1 + dx, y1 - dy}, {x2 + dx, y1 - dy}, {x2, y1}, {x1, y1}});
  }
  canvas.brosse = {l, BROSSE_PLEINE};
  if (remplir) RemplitParallelogramme({x2, y1}, {x2 + dx, y1 - dy}, {x2, y2}, {x2 + dx, y2}, canvas, l);
  contour({{x2 + dx, y1 - dy}, {x2 + dx, y2 - dy}, {x2, y2}, {x2, y1}, {x2 + dx, y1 - dy}});
  if (v < 0) {
    if (remplir)
      RemplitParallelogramme({x1 + dx, y2 - dy}, {x2 + dx, y2 - dy}, {x1, y2}, {x2, y2}, canvas, l);
    contour({{x1, y2}, {x1 + dx, y2 - dy}, {x2 + dx, y2 - dy}, {x2, y2}, {x1, y2}});
  }
}

}  // namespace tn
