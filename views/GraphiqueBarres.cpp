// The bar chart: one bar per chosen firm and year with its relief, the sum's hatched bar, the values
// beyond the bars' ends and the names inside the bars.
#include "views/Graphique.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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

// The depth of a bar's relief, to the right and upwards.
constexpr double kRelief = 20;

// Room kept between a label and what it stands beside.
constexpr double kEcartEtiquette = 2;

}  // namespace TN_FICHIER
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
  GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
  // Names that no bar can hold whole leave their firms unnamed: the chart keeps its legend box, as
  // the curves do.
  if (legende == LEGENDE_SERIE && !NomsDansBarres(canvas)) {
    legende = LEGENDE_BAS;
    GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
  }

  TextesValeurs textes;
  const ValeursPlacees placees = PlacerValeursAvecPlace(canvas, gauche, haut, largeur, hauteur, textes);
  DessineAxeY(canvas, false);
  canvas.brosse.style = BROSSE_VIDE;
  DessineGraduations(canvas);
  PoserBarres(canvas, true);
  EcrireValeursPlacees(canvas, placees, textes.taille);
  DessineAnneesBarres(canvas);
  DessineAxeX(canvas);
  // The reliefs of the tallest bars rise past the plot's top: the unit is written over them, on a
  // ground of its own.
  DessineUnite(canvas, BROSSE_PLEINE);
  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  colonnesLegendeForcees = 0;
  canvas.brosse.style = BROSSE_VIDE;
}

Graphique::ValeursPlacees Graphique::PlacerValeursAvecPlace(Canvas& canvas, int gauche, int haut, int largeur,
                                                            int hauteur, TextesValeurs& textes) {
  // The values are placed before anything is drawn: where a year's values need more room over its
  // bars than the plot leaves, the plot starts lower, its top margin grown by what they lack; where
  // they need more under its bars below zero, the plot ends higher, the room under it grown
  // likewise, the two by half the plot's height at most. The value axis, its arrow and its unit still
  // reach the top of the room given, the axis and the years its foot.
  const double hautCadre = static_cast<double>(hautGraphe - HauteurAuDessus(canvas));
  textes.taille = TailleValeursBarres(canvas);
  const auto manque = [](const ValeursPlacees& p) { return p.manque > 0 || p.manqueBas > 0; };
  // How far the plot may be lowered and raised, in tenths of its height, and how many columns a
  // legend under it may take; a window at its least height may need more (see below).
  int dixiemesMax = 5;
  int colonnesMax = 4;
  int passes = 4;
  const auto placer = [&](bool blocs, bool reprendre) {
    if (reprendre) {
      colonnesLegendeForcees = 0;
      GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
      leveeAxe = 0;
      baisseAxe = 0;
    }
    ValeursPlacees placees = PlacerValeursBarres(canvas, hautCadre, textes, blocs);
    const auto fairePlace = [&] {
      const int leveeMax = hauteurGraphe * dixiemesMax / 10;
      for (int levee = 0, baisse = 0, passe = 0;
           manque(placees) && levee + baisse < leveeMax && passe < passes; ++passe) {
        // The bars shrink with the plot: a little more than the room lacking.
        if (placees.manque > 0) levee += static_cast<int>(std::ceil(placees.manque * 1.1)) + 2;
        if (placees.manqueBas > 0) baisse += static_cast<int>(std::ceil(placees.manqueBas * 1.1)) + 2;
        if (levee + baisse > leveeMax) {
          levee = leveeMax * levee / (levee + baisse);
          baisse = leveeMax - levee;
        }
        GeometrieBarres(canvas, gauche, haut + levee, largeur, hauteur - levee - baisse);
        leveeAxe = levee;
        baisseAxe = baisse;
        placees = PlacerValeursBarres(canvas, hautCadre, textes, blocs);
      }
    };
    if (manque(placees)) {
      fairePlace();
      // A legend under the plot whose long names take a line each leaves the plot too little room:
      // the names are cut with "…" to stand in two columns, or more, the fewest that make room.
      const int entrees = NombreChoisies() + (somme ? 1 : 0);
      for (int colonnes = std::max(2, colonnesLegende + 1);
           manque(placees) && legende == LEGENDE_BAS && colonnes <= std::min(colonnesMax, entrees);
           ++colonnes) {
        colonnesLegendeForcees = colonnes;
        GeometrieBarres(canvas, gauche, haut, largeur, hauteur);
        leveeAxe = 0;
        baisseAxe = 0;
        placees = PlacerValeursBarres(canvas, hautCadre, textes, blocs);
        fairePlace();
      }
    }
    return placees;
  };
  // Each value over its own bar. Only where the plot, lowered as far as it may be, still leaves the
  // rows of values over narrow bars no room, the years whose bars are narrower than a line of text
  // hold their values in a block over their group instead, level, a few lines high, if that
  // lacks less room; the values then lose their bars but stay within the chart. Rows three high
  // or more lift a value two rows or more over its own bar, further than a block over the firms'
  // bars stands from them: there the block is taken wherever it lacks no more room.
  ValeursPlacees placees = placer(false, false);
  const bool etages = placees.rangs >= 3;
  if (manque(placees) || etages) {
    const double lacune = placees.manque + placees.manqueBas;
    ValeursPlacees enBlocs = placer(true, true);
    const double lacuneBlocs = enBlocs.manque + enBlocs.manqueBas;
    if (lacuneBlocs < lacune || (etages && lacuneBlocs <= lacune))
      placees = std::move(enBlocs);
    else
      placees = placer(false, true);
  }
  // A window at its least height leaves the plot a few lines: where neither the rows nor the blocks
  // fit, the plot gives up to nine tenths of its height, its bars growing shorter, and the names of
  // a legend under it are cut to stand in as many columns as it takes, so that every value stays
  // within the chart, its bars still read against one another. Of the rows and the blocks, those
  // that lack less room are kept, and where both fit, those that leave the bars taller.
  if (manque(placees)) {
    dixiemesMax = 9;
    colonnesMax = NB_ENTREPRISES_MAX + 1;
    passes = 8;
    ValeursPlacees rangees = placer(false, true);
    const int hauteurRangees = hauteurGraphe;
    ValeursPlacees enBlocs = placer(true, true);
    const double lacune = rangees.manque + rangees.manqueBas;
    const double lacuneBlocs = enBlocs.manque + enBlocs.manqueBas;
    if (lacuneBlocs < lacune || (lacuneBlocs == lacune && hauteurGraphe > hauteurRangees))
      rangees = std::move(enBlocs);
    else
      rangees = placer(false, true);
    placees = std::move(rangees);
  }
  return placees;
}

void Graphique::EcrireValeursPlacees(Canvas& canvas, const ValeursPlacees& placees, int taille) {
  // A value over a line of the grid, or over a relief of another bar, is outlined: written in white, then in
  // black one unit right and lower. All the white copies first, then the black ones, each the upright then
  // the level, so that a page writes the values in a few runs of text, not one for each.
  const std::size_t sommes = placees.valeurs.somme.size();
  const auto valeur = [&](const ValeursPlacees::Place& p) -> const ValeurBarre& {
    return p.valeur < sommes ? placees.valeurs.somme[p.valeur] : placees.valeurs.firmes[p.valeur - sommes];
  };
  const std::vector<std::pair<float, int>> grille = Graduations();
  const auto surGrille = [&](const Boite& b) {
    return std::any_of(grille.begin(), grille.end(), [&](const std::pair<float, int>& g) {
      return g.second >= b.haut && g.second <= b.bas + 1;
    });
  };
  const Police police = canvas.police;
  canvas.police.taille = taille;
  for (const bool blanc : {true, false})
    for (const bool debout : {true, false})
      for (const ValeursPlacees::Place& p : placees.places)
        if (p.debout == debout && (!blanc || p.surRelief || surGrille(p.boite)))
          EcrireValeurBarre(canvas, p.boite.gauche, p.boite.haut, p.boite.bas, valeur(p).v, p.debout, blanc);
  canvas.police = police;
}

void Graphique::DessineAnneesBarres(Canvas& canvas) {
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const double x0 = X0();
  const double y0 = Y0();
  const double hautAnnees = HautEtiquettesAnnees(EcartAnnees());
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(echelleX);
    canvas.Ligne({DX(x), DY(y0 - 4)}, {DX(x), DY(y0 + 4)});
    canvas.SortieTexte(DX(GaucheAnneeBarres(a) + 10), DY(hautAnnees), TexteAnnee(a));
  }
}

int Graphique::TailleValeursBarres(Canvas& canvas) const {
  // Values wider than their bars need rows over their neighbours' values, which lift them away
  // from their own bars: a smaller size of the chart's font, one for the whole chart, keeps each
  // upright value over its own bar. Under the floor a printed digit is no longer read: there the
  // rows, or a year's block, still take the values too wide for their bars.
  const double bw = LargeurBarre();
  const Police police = canvas.police;
  const auto tient = [&] { return static_cast<double>(canvas.HauteurTexte("0")) / facteurX + 3 <= bw - 1; };
  int taille = police.taille;
  while (taille > TAILLE_TEXTE_MIN_GRAPHIQUE && !tient()) canvas.police.taille = --taille;
  canvas.police = police;
  return taille;
}

// Places the values of bars laid out in the plot as it stands (see PlacerValeursBarres): what stands
// over the zero line and under it column by column of the chart's units, each value's text and box,
// the values over their own bars in rows and those of a year's block.
class Graphique::PlaceurBarres {
 public:
  PlaceurBarres(Graphique& g, Canvas& canvas, double hautCadre, TextesValeurs& textes,
                ValeursPlacees& placees);
  // Every value placed: over its own bar, or with `blocs` in its year's block where it must.
  void Placer(bool blocs);

 private:
  // A value waiting for its year's block, its box as written level.
  struct Attente {
    const ValeurBarre* e;
    std::pair<double, double> taille;
    std::size_t numero;
  };
  // A value over its own bar, and the row it stands in.
  struct Seule {
    const ValeurBarre* e;
    double gauche;
    std::pair<double, double> taille;
    std::size_t numero;
    bool debout;
    std::size_t rang = 0;
  };
  // Each year's blocks, over zero and under it, placed once every value over its own bar is: a block
  // stands over the values beside it rather than lift them from their bars.
  struct Blocs {
    std::vector<Attente> dessus;
    std::vector<Attente> dessous;
    const ValeurBarre* precedente;
  };
  // A block's shape in the room it is given.
  struct Forme {
    std::size_t colonnes;
    double gauche;
    double largeur;
    double hauteur;
    double y;
  };

  void OccuperBarres();
  void MesurerTextes(Canvas& canvas);
  std::size_t Colonne(double x) const;
  double Extreme(const std::vector<double>& cote, double gauche, double droite, bool haut) const;
  std::pair<double, bool> ExtremeDepuis(const ValeurBarre* propre, double largeurPropre, double gauche,
                                        double droite, bool haut) const;
  std::pair<double, double> BoiteTexte(std::pair<int, int> texte, bool debout) const;
  double Eviter(double gauche, double droite, double hauteur, bool dessousZero, double y) const;
  double Appui(double gauche, double largeur, bool dessousZero, bool debout, bool zero,
               const ValeurBarre* propre = nullptr, double largeurPropre = 0,
               bool* surRelief = nullptr) const;
  double Niveau(double gauche, double largeur, double hauteur, bool dessousZero, bool debout,
                const ValeurBarre* propre, double demi, bool* surRelief = nullptr) const;
  Boite Prendre(double gauche, double largeur, double hauteur, bool dessousZero, double y);
  double DansCadre(double gauche, double largeur) const;
  std::array<double, 4> ACote(const ValeurBarre& e, double largeur, bool debout, double demi) const;
  bool Grimpe(const ValeurBarre& e, std::pair<int, int> texte, bool debout, double demi) const;
  std::vector<Blocs> Repartir(bool blocs, std::vector<Seule>& seules) const;
  void PlacerRangs(std::vector<Seule>& seules);
  Forme Former(const std::vector<Attente>& attentes, bool dessousZero, double debut, double debutAnnee,
               double placeAnnee, double pas) const;
  void Bloc(const std::vector<Attente>& attentes, bool dessousZero, const ValeurBarre* precedente);

  const Graphique& g;
  double hautCadre;
  TextesValeurs& textes;
  ValeursPlacees& placees;
  const ValeursBarres& valeurs;
  int d;
  int AC;
  double x0;
  double y0;
  double bw;
  // What stands over the zero line and under it, column by column of the chart's units: a value
  // over the line goes above all that is drawn in its columns, one under it below all that is, so
  // that no value meets a bar, a face of a relief, a tick or another value. One pass over the bars
  // and one over the values: the cost grows with the values and the chart's width, never with
  // their square.
  double limiteDroite;
  int premiere;
  int colonnes;
  std::vector<double> dessus;
  std::vector<double> dessous;
  // Bars narrower than a relief is deep: a taller bar's relief covers the ends of the bars right of
  // it whole, up to its own end (the sum's relief, the tallest, covers the next year's first bars).
  // There a firm's value that would have to climb more than a line over its own relief goes into
  // its year's block instead.
  bool etroites;
  // The values' boxes apart: a value keeps a gap from the others' whole boxes, but only its ink
  // from the bars. A value may stand under another one placed before it where the room between
  // that one and the bars holds it, so that it is not lifted far from a short bar by a tall
  // neighbour's value.
  std::vector<Boite> dessusValeurs;
  std::vector<Boite> dessousValeurs;
  // A line of digits, an upright line's width, and the gaps a value keeps from the others.
  double hauteurLigne = 0;
  double largeurDebout = 0;
  double ecartX = 0;
  double ecartY = 0;
  // The firms' values all level where each fits over its own bar, else all upright, reading upward
  // straight over their bars; the sum's alone, its bar wider.
  bool niveauFirmes = false;
  // Bars narrower than an upright line: with `blocs`, their values go to the year's block.
  bool deboutTient = false;
  // The room above: the frame's top, and under the unit written over the value axis.
  double droiteUnite = 0;
  double basUnite = 0;
  double basCadre = 0;
  double gaucheCadre = 0;
  // A bar spans the columns centre ± demi.
  double demiFirme = 0;
  double demiSomme = 0;
};

Graphique::PlaceurBarres::PlaceurBarres(Graphique& graphique, Canvas& canvas, double hautCadre,
                                        TextesValeurs& textes, ValeursPlacees& placees)
    : g(graphique),
      hautCadre(hautCadre),
      textes(textes),
      placees(placees),
      valeurs(placees.valeurs),
      d(graphique.Depuis()),
      AC(std::min(AnneeCourante, NB_ANNEES_MAX)),
      x0(graphique.X0()),
      y0(graphique.Y0()),
      bw(placees.valeurs.largeurBarre),
      limiteDroite(
          static_cast<double>(graphique.gaucheGraphe + graphique.largeurGraphe + graphique.margeDroite - 5)),
      premiere(static_cast<int>(std::floor(x0))),
      colonnes(std::max(1, static_cast<int>(std::ceil(limiteDroite + TN_FICHIER::kRelief)) - premiere + 2)),
      dessus(static_cast<std::size_t>(colonnes), y0),
      dessous(static_cast<std::size_t>(colonnes), y0),
      etroites(bw - 1 < TN_FICHIER::kRelief),
      demiFirme((bw - 1) / 2),
      demiSomme(bw / 2) {
  OccuperBarres();
  MesurerTextes(canvas);
  const std::string unite = g.Unite();
  droiteUnite = unite.empty() ? x0 : x0 + 8 + static_cast<double>(canvas.LargeurTexte(unite)) / g.facteurX;
  basUnite = g.hautGraphe - g.leveeAxe - 8 +
             (unite.empty() ? 0.0 : static_cast<double>(canvas.HauteurTexte(unite)) / g.facteurY / 2);
  basCadre = static_cast<double>(g.hautGraphe + g.hauteurGraphe + g.baisseAxe);
  gaucheCadre = x0 + 2;
}

std::size_t Graphique::PlaceurBarres::Colonne(double x) const {
  return static_cast<std::size_t>(std::clamp(static_cast<int>(std::floor(x)) - premiere, 0, colonnes - 1));
}

double Graphique::PlaceurBarres::Extreme(const std::vector<double>& cote, double gauche, double droite,
                                         bool haut) const {
  double y = cote[Colonne(gauche)];
  for (std::size_t c = Colonne(gauche) + 1, fin = Colonne(droite); c <= fin; ++c)
    y = haut ? std::min(y, cote[c]) : std::max(y, cote[c]);
  return y;
}

void Graphique::PlaceurBarres::OccuperBarres() {
  // A bar with its relief, whose faces rise kRelief to the right at 45 degrees: the top face from
  // the bar's upper edge, the side face from its right edge down to its lower edge. A column takes
  // the height the faces reach in it, not the relief's top across its whole width, so that a value
  // beside a taller bar stands only as high as that bar's faces reach over its own bar.
  const auto barre = [&](const ValeurBarre& e, double largeur) {
    const double x1 = e.centre - largeur / 2;
    const double x2 = x1 + largeur;
    const double haut = e.v > 0 ? e.bout : y0;
    for (std::size_t c = Colonne(x1), fin = Colonne(x2 + TN_FICHIER::kRelief); c <= fin; ++c) {
      // The faces rise highest at the column's right edge, the side face comes lowest at its left.
      const double gaucheColonne = static_cast<double>(premiere) + static_cast<double>(c);
      dessus[c] = std::min(dessus[c], haut - std::clamp(gaucheColonne + 1 - x1, 0.0, TN_FICHIER::kRelief));
      if (e.v < 0)
        dessous[c] = std::max(dessous[c], e.bout - std::clamp(gaucheColonne - x2, 0.0, TN_FICHIER::kRelief));
    }
  };
  for (const ValeurBarre& e : valeurs.firmes)
    if (e.v != 0) barre(e, bw - 1);
  for (const ValeurBarre& e : valeurs.somme)
    if (e.v != 0) barre(e, bw);
  // The years' ticks on the zero line.
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(g.echelleX);
    for (std::size_t c = Colonne(x - 1), fin = Colonne(x + 1); c <= fin; ++c) {
      dessus[c] = std::min(dessus[c], y0 - 4);
      dessous[c] = std::max(dessous[c], y0 + 4);
    }
  }
}

void Graphique::PlaceurBarres::MesurerTextes(Canvas& canvas) {
  // Each value's text measured once, level; written upright, the same box turned a quarter.
  const auto mesurer = [&](const std::vector<ValeurBarre>& serie, std::vector<std::pair<int, int>>& tailles) {
    if (tailles.size() == serie.size()) return;
    tailles.clear();
    for (const ValeurBarre& e : serie) {
      const std::string texte = TexteValeurGraphique(e.v);
      tailles.emplace_back(canvas.LargeurTexte(texte), canvas.HauteurTexte(texte));
    }
  };
  const Police police = canvas.police;
  canvas.police.taille = textes.taille;
  mesurer(valeurs.somme, textes.somme);
  mesurer(valeurs.firmes, textes.firmes);
  if (textes.chiffre.second == 0) textes.chiffre = {canvas.LargeurTexte("0"), canvas.HauteurTexte("0")};
  canvas.police = police;
  hauteurLigne = BoiteTexte(textes.chiffre, false).second;
  largeurDebout = BoiteTexte(textes.chiffre, true).first;
  ecartX = static_cast<double>(textes.chiffre.first) / 3 / g.facteurX;
  ecartY = 1.0 / g.facteurY + TN_FICHIER::kEcartEtiquette;
  double largeurValeur = 0;
  for (const std::pair<int, int>& t : textes.firmes)
    largeurValeur = std::max(largeurValeur, BoiteTexte(t, false).first);
  niveauFirmes = largeurValeur + 2 <= bw - 1;
  deboutTient = largeurDebout + 2 <= bw - 1;
}

// How near the bars a value's ink may stand over the columns from `gauche` to `droite`: beyond every
// bar and relief, but across its own bar (`propre`, `largeurPropre` wide) no further from its end
// than its own relief's depth, whatever reliefs of the bars on its left reach over it (a taller
// neighbour's side face, the sum's over the next year's first bars): only texts move it further.
// A bar of 0 has no relief: across its place its value stands on the zero line, read there as its
// own, not on the face of the taller bar on its left as that bar's second value. With whether such
// a relief then lies under it.
std::pair<double, bool> Graphique::PlaceurBarres::ExtremeDepuis(const ValeurBarre* propre,
                                                                double largeurPropre, double gauche,
                                                                double droite, bool haut) const {
  const std::vector<double>& cote = haut ? dessus : dessous;
  if (propre == nullptr || (propre->v < 0) == haut) return {Extreme(cote, gauche, droite, haut), false};
  const std::size_t debutPropre = Colonne(propre->centre - largeurPropre / 2);
  const std::size_t finPropre = Colonne(propre->centre + largeurPropre / 2);
  const double limite = propre->v == 0 ? y0
                        : haut         ? propre->bout - TN_FICHIER::kRelief
                                       : propre->bout + TN_FICHIER::kRelief;
  double y = cote[Colonne(gauche)];
  bool surRelief = false;
  for (std::size_t c = Colonne(gauche), fin = Colonne(droite); c <= fin; ++c) {
    double yc = cote[c];
    if (c >= debutPropre && c <= finPropre && (haut ? yc < limite : yc > limite)) {
      yc = limite;
      surRelief = true;
    }
    y = c == Colonne(gauche) ? yc : haut ? std::min(y, yc) : std::max(y, yc);
  }
  return {y, surRelief};
}

// A box across and down in the chart's units, its halo included.
std::pair<double, double> Graphique::PlaceurBarres::BoiteTexte(std::pair<int, int> texte, bool debout) const {
  const double l = static_cast<double>(texte.first);
  const double h = static_cast<double>(texte.second);
  return debout ? std::pair{h / g.facteurX + 1, l / g.facteurY + 1}
                : std::pair{l / g.facteurX + 1, h / g.facteurY + 1};
}

// A box's foot (its top under zero) from `y`, moved away from the bars past every value it would
// meet, until it meets none.
double Graphique::PlaceurBarres::Eviter(double gauche, double droite, double hauteur, bool dessousZero,
                                        double y) const {
  const std::vector<Boite>& autres = dessousZero ? dessousValeurs : dessusValeurs;
  for (bool bouge = true; bouge;) {
    bouge = false;
    for (const Boite& b : autres) {
      if (b.gauche >= droite + ecartX || b.droite <= gauche - ecartX) continue;
      const double haut = dessousZero ? y : y - hauteur;
      const double bas = dessousZero ? y + hauteur : y;
      if (b.haut - ecartY >= bas || b.bas + ecartY <= haut) continue;
      y = dessousZero ? b.bas + ecartY : b.haut - ecartY;
      bouge = true;
    }
  }
  return y;
}

// The foot of a value's box nearest the bars (its top under zero) that the columns it spans leave
// free of every bar, face of a relief and year's tick, by a gap. Upright, its digits ink only the
// middle of its box across: the room over the accents on its left and the descenders' on its right
// may stand over a neighbouring bar. A value of 0 has no bar of its own: its digit stands on the
// zero line between its neighbours' bars, which its box, wider than a narrow bar, overlaps by the
// room the digit leaves on its sides; only its ink keeps clear of them.
double Graphique::PlaceurBarres::Appui(double gauche, double largeur, bool dessousZero, bool debout,
                                       bool zero, const ValeurBarre* propre, double largeurPropre,
                                       bool* surRelief) const {
  const double droite = gauche + largeur;
  const double ligne = largeur - 1;
  const double encreGauche = zero ? gauche + 2 : debout ? gauche + ligne / 10 : gauche;
  const double encreDroite = zero ? droite - 1 : debout ? gauche + 1 + ligne * 5 / 6 : droite;
  const auto [barres, relief] = ExtremeDepuis(propre, largeurPropre, encreGauche, encreDroite, !dessousZero);
  if (surRelief != nullptr) *surRelief = relief;
  return dessousZero ? barres + ecartY : barres - ecartY;
}

// The room a value's box takes over the bars (or under them below zero): at its foot's height, kept
// from the boxes placed before it by a gap.
double Graphique::PlaceurBarres::Niveau(double gauche, double largeur, double hauteur, bool dessousZero,
                                        bool debout, const ValeurBarre* propre, double demi,
                                        bool* surRelief) const {
  const bool zero = !debout && propre != nullptr && propre->v == 0;
  return Eviter(gauche, gauche + largeur, hauteur, dessousZero,
                Appui(gauche, largeur, dessousZero, debout, zero, propre, 2 * demi, surRelief));
}

// The box at the height Niveau gave it, taken.
Boite Graphique::PlaceurBarres::Prendre(double gauche, double largeur, double hauteur, bool dessousZero,
                                        double y) {
  const double droite = gauche + largeur;
  Boite b;
  if (!dessousZero) {
    b = {gauche, y - hauteur, droite, y};
    dessusValeurs.push_back(b);
    const double plafond = gauche < droiteUnite ? std::max(hautCadre, basUnite + 1) : hautCadre;
    placees.manque = std::max(placees.manque, plafond - b.haut);
  } else {
    b = {gauche, y, droite, y + hauteur};
    dessousValeurs.push_back(b);
    placees.manqueBas = std::max(placees.manqueBas, b.bas - basCadre);
  }
  return b;
}

double Graphique::PlaceurBarres::DansCadre(double gauche, double largeur) const {
  return std::clamp(gauche, gaucheCadre, std::max(gaucheCadre, limiteDroite - largeur));
}

// A box wider than its bar reaches over its neighbours' columns: where one of them stands taller,
// the box moves away from it as far as its middle may, to either end of its own bar, rather than
// climb over that neighbour. An upright value's ink is narrower than its box: it may move further,
// until its ink ends at its own bar's edge, over the shorter neighbour's side, its ink still across
// its own bar.
std::array<double, 4> Graphique::PlaceurBarres::ACote(const ValeurBarre& e, double largeur, bool debout,
                                                      double demi) const {
  const double ligne = largeur - 1;
  const double encre = debout ? 1 + ligne * 5 / 6 - ligne / 10 : largeur;
  const bool ecarter = debout && encre > 2 * demi;
  const double centree = e.centre - largeur / 2;
  return {DansCadre(e.centre - demi + 0.5 - largeur / 2, largeur),
          DansCadre(e.centre + demi - 1 - largeur / 2, largeur),
          DansCadre(ecarter ? e.centre + demi - 1 - ligne * 5 / 6 : centree, largeur),
          DansCadre(ecarter ? e.centre - demi - ligne / 10 : centree, largeur)};
}

// Over narrow bars a value that would climb more than a line over its own relief (a 0 over the zero
// line), onto a taller neighbour's, wherever its box may stand over its bar, goes into its year's
// block: the sum's too, where a deeper firm beside it reaches under its short bar.
bool Graphique::PlaceurBarres::Grimpe(const ValeurBarre& e, std::pair<int, int> texte, bool debout,
                                      double demi) const {
  if (!etroites) return false;
  const bool dessousZero = e.v < 0;
  const bool zero = !debout && e.v == 0;
  const double largeur = BoiteTexte(texte, debout).first;
  double y =
      Appui(DansCadre(e.centre - largeur / 2, largeur), largeur, dessousZero, debout, zero, &e, 2 * demi);
  if (largeur > 2 * demi)
    for (const double gauche : ACote(e, largeur, debout, demi)) {
      const double yg = Appui(gauche, largeur, dessousZero, debout, zero, &e, 2 * demi);
      y = dessousZero ? std::min(y, yg) : std::max(y, yg);
    }
  // Under zero a deeper bar's face on its left may reach under its bar, as far as its own relief is
  // deep (see ExtremeDepuis): a value standing there has not climbed.
  const double propre = dessousZero ? e.bout + TN_FICHIER::kRelief + ecartY
                        : e.v == 0  ? y0 - ecartY
                                    : std::min(e.bout, y0) - TN_FICHIER::kRelief - ecartY;
  return dessousZero ? y > propre + hauteurLigne : y < propre - hauteurLigne;
}

// The values that stand over their own bars, in `seules`, and each year's that wait for its block.
std::vector<Graphique::PlaceurBarres::Blocs> Graphique::PlaceurBarres::Repartir(
    bool blocs, std::vector<Seule>& seules) const {
  seules.reserve(valeurs.firmes.size() + valeurs.somme.size());
  const std::size_t parAnnee = valeurs.somme.empty() ? 0 : 1;
  const std::size_t firmesParAnnee =
      AC > d ? valeurs.firmes.size() / static_cast<std::size_t>(AC - d) : valeurs.firmes.size();
  std::vector<Blocs> blocsAnnees(static_cast<std::size_t>(std::max(0, AC - d)));
  for (int k = 0; k < AC - d; ++k) {
    Blocs& blocsAnnee = blocsAnnees[static_cast<std::size_t>(k)];
    const std::size_t fin = static_cast<std::size_t>(k) * (parAnnee > 0 ? parAnnee : firmesParAnnee);
    const std::vector<ValeurBarre>& dernieres = parAnnee > 0 ? valeurs.somme : valeurs.firmes;
    blocsAnnee.precedente = fin > 0 && fin <= dernieres.size() ? &dernieres[fin - 1] : nullptr;
    const auto poser = [&](const ValeurBarre& e, std::pair<int, int> texte, std::size_t numero, bool debout,
                           bool seule) {
      if (!seule) {
        (e.v >= 0 ? blocsAnnee.dessus : blocsAnnee.dessous).push_back({&e, BoiteTexte(texte, false), numero});
        return;
      }
      const std::pair<double, double> taille = BoiteTexte(texte, debout);
      seules.push_back({&e, DansCadre(e.centre - taille.first / 2, taille.first), taille, numero, debout});
    };
    // A value of 0 has no bar to stand over: its one digit stands level, narrower than an upright
    // line, in the room between its neighbours, out of its year's block where that room is clear.
    for (std::size_t i = 0; i < firmesParAnnee; ++i) {
      const std::size_t n = static_cast<std::size_t>(k) * firmesParAnnee + i;
      if (n >= valeurs.firmes.size()) continue;
      const ValeurBarre& e = valeurs.firmes[n];
      const bool debout = !niveauFirmes && e.v != 0;
      poser(e, textes.firmes[n], valeurs.somme.size() + n, debout,
            (!blocs || niveauFirmes || deboutTient || e.v == 0) &&
                !Grimpe(e, textes.firmes[n], debout, demiFirme));
    }
    const std::size_t s = static_cast<std::size_t>(k) * parAnnee;
    if (parAnnee > 0 && s < valeurs.somme.size()) {
      const double l = BoiteTexte(textes.somme[s], false).first;
      poser(valeurs.somme[s], textes.somme[s], s, l + 2 > bw,
            !Grimpe(valeurs.somme[s], textes.somme[s], l + 2 > bw, demiSomme));
    }
  }
  return blocsAnnees;
}

// Each value over its own bar, its box centred on the bar's column. Boxes wider than their bars
// would meet their neighbours' at the same height: they stand in rows, each value in the lowest row
// where it meets no value of that row (first fit, left to right, which takes the fewest rows), and
// the rows are placed one after the other, each value as near its bar as the values placed before
// leave it room. Every other value thus stands over its neighbours' where bars are a little
// narrower than an upright line, and no value needs a line to its bar.
void Graphique::PlaceurBarres::PlacerRangs(std::vector<Seule>& seules) {
  // The rows, over zero and under it apart: the right end of each row's last value.
  std::vector<double> finsDessus;
  std::vector<double> finsDessous;
  std::size_t rangs = 0;
  for (Seule& v : seules) {
    std::vector<double>& fins = v.e->v >= 0 ? finsDessus : finsDessous;
    // Within a row no value reaches the columns another one scans for its height.
    std::size_t r = 0;
    while (r < fins.size() && v.gauche - ecartX < fins[r] + 1) ++r;
    if (r == fins.size()) fins.push_back(0);
    fins[r] = v.gauche + v.taille.first;
    v.rang = r;
    rangs = std::max(rangs, r + 1);
  }
  // Only rows over bars narrower than an upright line could give way to blocks.
  placees.rangs = deboutTient ? 0 : rangs;
  for (std::size_t r = 0; r < rangs; ++r)
    for (const Seule& v : seules) {
      if (v.rang != r) continue;
      const bool dessousZero = v.e->v < 0;
      const double largeur = v.taille.first;
      const double demi = v.numero < valeurs.somme.size() ? demiSomme : demiFirme;
      double gauche = v.gauche;
      bool surRelief = false;
      double y = Niveau(gauche, largeur, v.taille.second, dessousZero, v.debout, v.e, demi, &surRelief);
      // Only a box that climbs higher than its own bar's relief would lift it has a neighbour to
      // move from.
      const double propre =
          dessousZero ? v.e->bout + ecartY : std::min(v.e->bout, y0) - TN_FICHIER::kRelief - ecartY;
      if (largeur > 2 * demi && (dessousZero ? y > propre + 1 : y < propre - 1))
        for (const double autre : ACote(*v.e, largeur, v.debout, demi)) {
          bool reliefAcote = false;
          const double yg =
              Niveau(autre, largeur, v.taille.second, dessousZero, v.debout, v.e, demi, &reliefAcote);
          if (dessousZero ? yg < y - 1 : yg > y + 1) {
            gauche = autre;
            y = yg;
            surRelief = reliefAcote;
          }
        }
      placees.places.push_back(
          {Prendre(gauche, largeur, v.taille.second, dessousZero, y), v.numero, v.debout, surRelief});
    }
}

// A block in the room from `debut`, as many columns across as it holds, centred in it.
Graphique::PlaceurBarres::Forme Graphique::PlaceurBarres::Former(const std::vector<Attente>& attentes,
                                                                 bool dessousZero, double debut,
                                                                 double debutAnnee, double placeAnnee,
                                                                 double pas) const {
  const std::size_t n = attentes.size();
  const double place = debutAnnee + placeAnnee - debut;
  Forme f;
  f.colonnes =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::floor((place + 2 * ecartX) / pas)), 1, n);
  f.largeur = static_cast<double>(f.colonnes) * pas - 2 * ecartX;
  // The rows of a block follow one another at a line's height, their halos touching: a line of
  // digits keeps the room of accents over them and of descenders under them, which sets rows apart
  // enough, and a block of ten firms' values then takes the least height over its bars.
  f.hauteur = static_cast<double>((n + f.colonnes - 1) / f.colonnes) * hauteurLigne;
  f.gauche = DansCadre(debut + (place - f.largeur) / 2, f.largeur);
  // Beyond the bars it spans, and beyond each of its values' own bars, which it may not span.
  double pied = Appui(f.gauche, f.largeur, dessousZero, false, false);
  for (const Attente& t : attentes)
    pied =
        dessousZero ? std::max(pied, t.e->bout + ecartY) : std::min(pied, std::min(t.e->bout, y0) - ecartY);
  f.y = Eviter(f.gauche, f.gauche + f.largeur, f.hauteur, dessousZero, pied);
  return f;
}

// A year's values that its bars cannot hold side by side: level, in a block over the year's group
// (under it below zero), as many columns across as the year's room holds, in the order of the bars
// row by row from the one nearest the bars, each right-aligned in its column. The block stands over
// the firms' bars only: the sum's, the tallest, would lift it far from them, and its value stands
// over its own bar. `precedente`: the previous year's last bar, the sum's where it is shown.
void Graphique::PlaceurBarres::Bloc(const std::vector<Attente>& attentes, bool dessousZero,
                                    const ValeurBarre* precedente) {
  if (attentes.empty()) return;
  double largeurMax = 0;
  for (const Attente& t : attentes) largeurMax = std::max(largeurMax, t.taille.first);
  const double pas = largeurMax + 2 * ecartX;
  const double debutAnnee = attentes.front().e->annee + bw / 2;
  const double firmes = static_cast<double>(valeurs.firmes.size()) / std::max(1, AC - d);
  const double placeAnnee =
      valeurs.somme.empty() ? static_cast<double>(g.echelleX) - bw / 2 : firmes * bw - 1;
  Forme forme = Former(attentes, dessousZero, debutAnnee, debutAnnee, placeAnnee, pas);
  // The previous year's last bar on the block's side of zero, the sum the tallest, covers the year's
  // first bars with its relief over narrow bars: the block spanning them stands over it, one
  // starting a gap right of it takes more rows in less room. The one whose far edge stands nearer
  // the bars is kept.
  if (precedente != nullptr && (dessousZero ? precedente->v < 0 : precedente->v > 0)) {
    const double largeurPrecedente = valeurs.somme.empty() ? bw - 1 : bw;
    const double apres = precedente->centre + largeurPrecedente / 2 + TN_FICHIER::kRelief + ecartX;
    if (apres > debutAnnee && debutAnnee + placeAnnee - apres >= largeurMax) {
      const Forme apresRelief = Former(attentes, dessousZero, apres, debutAnnee, placeAnnee, pas);
      if (dessousZero ? apresRelief.y + apresRelief.hauteur < forme.y + forme.hauteur
                      : apresRelief.y - apresRelief.hauteur > forme.y - forme.hauteur)
        forme = apresRelief;
    }
  }
  const Boite b = Prendre(forme.gauche, forme.largeur, forme.hauteur, dessousZero, forme.y);
  for (std::size_t i = 0; i < attentes.size(); ++i) {
    const std::size_t ligne = i / forme.colonnes;
    // Over zero the first row stands nearest the bars, at the block's foot.
    const double haut = dessousZero ? b.haut + static_cast<double>(ligne) * hauteurLigne
                                    : b.bas - static_cast<double>(ligne + 1) * hauteurLigne;
    const double droite = b.gauche + static_cast<double>(i % forme.colonnes) * pas + largeurMax;
    const auto [l, h] = attentes[i].taille;
    placees.places.push_back({{droite - l, haut, droite, haut + h}, attentes[i].numero, false, false});
  }
}

void Graphique::PlaceurBarres::Placer(bool blocs) {
  std::vector<Seule> seules;
  const std::vector<Blocs> blocsAnnees = Repartir(blocs, seules);
  PlacerRangs(seules);
  for (const Blocs& b : blocsAnnees) {
    Bloc(b.dessus, false, b.precedente);
    Bloc(b.dessous, true, b.precedente);
  }
}

Graphique::ValeursPlacees Graphique::PlacerValeursBarres(Canvas& canvas, double hautCadre,
                                                         TextesValeurs& textes, bool blocs) {
  ValeursPlacees placees;
  placees.valeurs = PoserBarres(canvas, false);
  PlaceurBarres(*this, canvas, hautCadre, textes, placees).Placer(blocs);
  return placees;
}

Graphique::ValeursBarres Graphique::PoserBarres(Canvas& canvas, bool dessiner) {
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
  // A value of 0 draws no bar; its value is written on the zero line where the bar would stand, as
  // a curve writes its point's 0.
  for (int a = d + 1; a <= AC; ++a) {
    for (int f = 0; f < N; ++f) {
      if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
      const float v = Valeur(f, a);
      const int k = rangs[Indice(f)];
      const double centre = sa(a) + bw * (k + 1.0) - 0.5;
      if (v == 0) {
        valeurs.firmes.push_back({centre, y0, 0, sa(a)});
        continue;
      }
      const Rect r{DX(sa(a) + bw * (k + 0.5)), DY(YV(v)), DX(sa(a) + bw * (k + 1.5) - 1), DY(y0)};
      if (dessiner) {
        const TraceFirme t = Trace(f);
        DessineBarre(canvas, r, v, StyleRempli(StyleEntreprise[f], t.marque), t.couleur);
      }
      valeurs.firmes.push_back({centre, YV(v), v, sa(a)});
    }
    if (!somme) continue;
    const float v = sommes[Indice(a)];
    valeurs.somme.push_back({sa(a) + bw * (n + 1.0), v == 0 ? y0 : YV(v), v, sa(a)});
    if (v != 0 && dessiner) {
      const Rect r = RectBarre(n, a, v);
      DessineBarre(canvas, r, v, BROSSE_SOMME, COULEUR_NOIR);
      if (legende == LEGENDE_SERIE) EcrireDansBarre(canvas, r, Msg("Graphique_Somme"), 15);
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
                                  bool debout, bool blanc) {
  const std::string texte = TexteValeurGraphique(v);
  canvas.brosse.style = BROSSE_VIDE;
  canvas.police.orientation = debout ? 900 : 0;
  const double decalage = blanc ? 0 : 1;
  canvas.police.couleur = blanc ? COULEUR_BLANC : COULEUR_NOIR;
  canvas.SortieTexte(DX(gauche + decalage), DY((debout ? bas - 1 : haut) + decalage), texte);
  canvas.police.couleur = COULEUR_NOIR;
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
