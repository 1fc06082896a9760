// The frame the curves and the bars share: the value range and its graduation, the plot's
// geometry, the two axes with the unit of amounts, the graduations and the legend box.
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

// Loops over a graduation stop after this many steps, whatever the values.
constexpr int kPasMax = 1000;

// A legend entry's name starts this far right of the entry, after its swatch; a column's name
// stops this far short of the next column; a legend under the plot keeps this much of its frame's
// width clear at the frame's right.
constexpr int kTexteLegende = 17;
constexpr int kEcartColonnesLegende = 10;
constexpr int kMargeLegende = 4;
// What a name cut to its column still shows at least: a firm's number and the start of its name.
constexpr const char* kDebutNomLegende = "10 - nnnnnnnnnnn";

// Widens [bas, haut] by the finite values of serie[premier .. dernier]: a value that is not a
// number or infinite cannot be put on an axis.
void Elargir(const float* serie, int premier, int dernier, float& bas, float& haut) {
  for (int a = std::max(0, premier); a <= std::min(dernier, NB_ANNEES_MAX); ++a) {
    const float v = serie[a];
    if (!std::isfinite(v)) continue;
    bas = std::min(bas, v);
    haut = std::max(haut, v);
  }
}

// The room kept between two graduation labels, in the axis's units, over their height.
constexpr double kEcartGraduations = 2;

// 10 to the power k, exact for the powers a float's step can take.
Etendu Puissance10(int k) {
  Etendu p = 1;
  for (int n = 0; n < std::abs(k); ++n) p = p * 10;
  return k < 0 ? 1 / p : p;
}

}  // namespace TN_FICHIER
}  // namespace

Graduation Graduer(float bas, float haut) {
  Graduation g;
  const float e = std::max(std::abs(haut), std::abs(bas));
  if (!(e >= 0.000001f) || !std::isfinite(e)) {
    g.haut = 1;
    g.bas = -1;
    g.pas = 0.5f;
    g.decimales = 1;
    return g;
  }
  float pas = 1;
  int decimales = 0;
  float t = e;
  if (e > 1) {
    // The factor 0.1 in extended precision, each product stored as a float.
    for (int n = 0; t > 1 && n < TN_FICHIER::kPasMax; ++n) {
      t = Stocker(X(t) * 0.1L);
      pas = pas * 10;
    }
    pas = Stocker(X(pas) * 0.1L);
  } else {
    for (int n = 0; t <= 1 && n < TN_FICHIER::kPasMax; ++n) {
      ++decimales;
      t = t * 10;
      pas = Stocker(X(pas) * 0.1L);
    }
  }
  float u = 0;
  for (int n = 0; u < std::abs(haut) && n < TN_FICHIER::kPasMax; ++n) u = u + pas;
  g.haut = haut < 0 ? -u : u;
  u = 0;
  for (int n = 0; u < std::abs(bas) && n < TN_FICHIER::kPasMax; ++n) u = u + pas;
  g.bas = bas < 0 ? -u : u;
  g.pas = pas;
  g.decimales = decimales;
  return g;
}

Graduation EspacerGraduation(const Graduation& g, double longueur, double etiquette) {
  // Bounds of more steps than a graduation's loops walk are left as they are.
  const Etendu haut = X(g.haut) / X(g.pas);
  const Etendu bas = X(g.bas) / X(g.pas);
  if (!(g.pas > 0) || !std::isfinite(g.pas) || !(std::abs(haut) <= TN_FICHIER::kPasMax) ||
      !(std::abs(bas) <= TN_FICHIER::kPasMax))
    return g;
  // The positions are cut to whole units: a unit more keeps the room after the cut.
  const double espace = etiquette + TN_FICHIER::kEcartGraduations + 1;
  // An axis runs from zero, or from its lowest bound below zero, to its highest bound: the counts
  // of steps it takes above and below zero.
  const auto dessus = [](long long h) { return std::max(h, 0LL); };
  const auto dessous = [](long long b) { return -std::min(b, 0LL); };
  const auto serre = [&](long long h, long long b) {
    return longueur < espace * static_cast<double>(dessus(h) + dessous(b));
  };
  // The bounds as counts of the step, and the step as m × 10^k, m being 1, 2 or 5.
  long long h = std::llround(haut);
  long long b = std::llround(bas);
  const long long hautPas = h;
  const long long basPas = b;
  int k = static_cast<int>(std::floor(std::log10(g.pas) + 1e-6));
  const long long m0 = std::llround(X(g.pas) / TN_FICHIER::Puissance10(k));
  const int k0 = k;
  long long m = m0;
  // Each larger step takes fewer counts, down to one on each side of zero, where a larger one
  // would only give the same room to larger numbers, or down to a single label.
  for (int n = 0; serre(h, b) && (dessus(h) > 1 || dessous(b) > 1) && h > b && n < TN_FICHIER::kPasMax; ++n) {
    m = m == 1 ? 2 : m == 2 ? 5 : 1;
    if (m == 1) ++k;
    // The first multiples of the new step at or beyond the bounds, away from zero, counted in
    // 10^k0: the bounds are counts of m0 × 10^k0, the new step m × 10^k.
    const long long unite = m * std::llround(TN_FICHIER::Puissance10(k - k0));
    const auto compter = [&](long long c) {
      const long long q = (std::abs(c) * m0 + unite - 1) / unite;
      return c < 0 ? -q : q;
    };
    h = compter(hautPas);
    b = compter(basPas);
  }
  if (m == m0 && k == k0) return g;
  const auto valeur = [&](long long c) {
    const Etendu v = X(static_cast<double>(c * m));
    return Stocker(k < 0 ? v / TN_FICHIER::Puissance10(-k) : v * TN_FICHIER::Puissance10(k));
  };
  Graduation e;
  e.pas = valeur(1);
  e.haut = valeur(h);
  e.bas = valeur(b);
  e.decimales = std::max(0, -k);
  return e;
}

bool EtiquetteLibre(int haut, int hauteur, int& basEcrite) {
  if (haut < basEcrite) return false;
  basEcrite = haut + hauteur;
  return true;
}

int Graphique::MargeBas() const {
  // The window's bottom panel covers the last pixels of the height the window gives: a bottom
  // legend keeps its frame clear of it, and without one the year labels under the axis keep
  // their line.
  return legende == LEGENDE_BAS ? 4 : hauteurTexte + 10;
}

int Graphique::HauteurZoneGraphe(int hauteur) const {
  if (legende == LEGENDE_BAS) hauteur -= hauteurLegende + 10 + EcartLegendeBas() - 22;
  return std::max(1, hauteur - MargeBas());
}

void Graphique::PoserZoneGraphe(int marge, int reserveSerie) {
  margeDroite = marge;
  largeurGraphe = largeurFenetre - gaucheGraphe - marge;
  if (legende == LEGENDE_SERIE) largeurGraphe -= reserveSerie;
  if (legende == LEGENDE_DROITE) largeurGraphe -= largeurEntreeLegende + 40;
  hauteurGraphe = HauteurZoneGraphe(hauteurGraphe);
  largeurGraphe = std::max(1, largeurGraphe);
  float inutile = 0;
  CalculerEchelle(graduation.bas, graduation.haut, hauteurGraphe, largeurGraphe, &inutile, &echelleY,
                  &decalageX, &decalageY);
}

int Graphique::DX(double v) const {
  return TronquerEntier(v * facteurX);
}

int Graphique::DY(double v) const {
  return TronquerEntier(v * facteurY);
}
void Graphique::PreparerAxes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur,
                             bool avecMoyenne) {
  hautGraphe = haut;
  leveeAxe = 0;
  baisseAxe = 0;
  gaucheGraphe = gauche;
  largeurGraphe = largeur;
  hauteurGraphe = hauteur;
  decalageX = 0;
  const int d = Depuis();
  const int N = NombreEntreprises;
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);

  // The range always holds zero; the firms' values count from the year before the first shown.
  float bas = 0;
  float haut_ = 0;
  for (int f = 0; f < N; ++f)
    if (entrepriseSelectionnee[Indice(f + 1)])
      TN_FICHIER::Elargir(SerieEntreprise(f).data(), d, AC, bas, haut_);
  if (somme) TN_FICHIER::Elargir(SerieSomme().data(), d + 1, AC, bas, haut_);
  if (avecMoyenne && moyenne) TN_FICHIER::Elargir(SerieMoyenne().data(), d + 1, AC, bas, haut_);
  graduation = Graduer(bas, haut_);

  // The left margin holds the wider of the extreme labels.
  const auto margeGraduations = [&] {
    const int lh = canvas.LargeurTexte(TexteDecimal(graduation.haut, graduation.decimales));
    const int lb = canvas.LargeurTexte(TexteDecimal(graduation.bas, graduation.decimales));
    return std::max(lh, lb) / facteurX + 10;
  };
  gaucheGraphe = margeGraduations();

  largeurEntreeLegende = 0;
  int c = 0;
  for (int f = 0; f < N; ++f) {
    if (!entrepriseSelectionnee[Indice(f + 1)]) continue;
    ++c;
    largeurEntreeLegende = std::max(largeurEntreeLegende, canvas.LargeurTexte(EtiquetteSerie(f)) / facteurX);
  }
  // The sum's and the average's names take an entry as the firms' do, on the series as in a legend.
  if (somme) {
    ++c;
    largeurEntreeLegende =
        std::max(largeurEntreeLegende, canvas.LargeurTexte(Msg("Graphique_Somme")) / facteurX);
  }
  // The bars draw no average: their legend lists none.
  if (moyenne && typeGraphique != GRAPHIQUE_BARRES) {
    ++c;
    largeurEntreeLegende =
        std::max(largeurEntreeLegende, canvas.LargeurTexte(Msg("Graphique_Moyenne")) / facteurX);
  }
  // A legend beside the plot takes a quarter of the window at most, and leaves the plot the room
  // its years' labels take side by side; one under the plot, its width (DisposerLegendeBas). A
  // longer name is cut with "…" where it is drawn, so that the plot keeps its room (a saved game
  // holds names of 99 characters).
  if (legende == LEGENDE_DROITE) {
    const int annees = std::max(1, AC - d);
    const int pasAnnee = canvas.LargeurTexte(TexteAnnee(std::max(AC, 1))) / facteurX + 8;
    const int marge = typeGraphique == GRAPHIQUE_BARRES ? 100 : 80;
    const int libre = largeurFenetre - gaucheGraphe - marge - 40 - annees * pasAnnee;
    const int noms = largeurEntreeLegende;
    largeurEntreeLegende = std::min(largeurEntreeLegende, std::max(std::min(libre, largeurFenetre / 4), 40));
    // A narrow window leaves a legend beside the plot less room than a firm's number and the start
    // of its name: it goes under the plot, where its names have the plot's width.
    if (largeurEntreeLegende < std::min(noms, canvas.LargeurTexte(TN_FICHIER::kDebutNomLegende) / facteurX)) {
      legende = LEGENDE_BAS;
      PreparerAxes(canvas, gauche, haut, largeur, hauteur, avecMoyenne);
      return;
    }
  }
  // A line of the legend keeps room for its swatch, 12 units high, however small the text
  // measures on a page whose vertical factor is large.
  hauteurTexte = std::max(canvas.HauteurTexte("test") / facteurY, 14);
  colonnesLegende = 0;
  lignesLegende = 0;
  if (legende == LEGENDE_BAS) {
    DisposerLegendeBas(canvas, c, largeur, hauteur);
  } else {
    largeurLegende = legende == LEGENDE_DROITE ? largeurEntreeLegende + 20 : largeurEntreeLegende;
    pasLegende = largeurEntreeLegende;
    if (c > 0) {
      colonnesLegende = largeurLegende / (largeurEntreeLegende + 10);
      lignesLegende = colonnesLegende > 0 ? (c + colonnesLegende - 1) / colonnesLegende : 1;
    }
  }
  hauteurLegende = (hauteurTexte + 4) * lignesLegende;
  // The plot's height is known with the legend's: its labels stand a line apart at least, on the
  // screen and on paper alike, the step growing where they would not, and the margin holds them.
  const double etiquette =
      static_cast<double>(canvas.HauteurTexte(TexteDecimal(graduation.haut, graduation.decimales))) /
      facteurY;
  const Graduation lisible = EspacerGraduation(graduation, HauteurZoneGraphe(hauteur), etiquette);
  if (lisible.pas != graduation.pas) {
    graduation = lisible;
    gaucheGraphe = margeGraduations();
  }
  // A short window, or a large font, leaves a legend beside the plot no room over the bottom
  // panel, however high it stands: it goes under the plot, where its names share lines.
  if (legende == LEGENDE_DROITE && HautLegendeMin() + hauteurLegende + 4 > BasLegendeMax()) {
    legende = LEGENDE_BAS;
    PreparerAxes(canvas, gauche, haut, largeur, hauteur, avecMoyenne);
  }
}

int Graphique::HautLegendeDroite() const {
  return std::max(HautLegendeMin(),
                  std::min(hautGraphe - leveeAxe + 50, BasLegendeMax() - hauteurLegende - 4));
}

void Graphique::DisposerLegendeBas(Canvas& canvas, int entrees, int largeur, int hauteur) {
  using TN_FICHIER::kEcartColonnesLegende;
  using TN_FICHIER::kMargeLegende;
  using TN_FICHIER::kTexteLegende;
  largeurLegende = largeur;
  if (entrees <= 0) {
    pasLegende = largeurEntreeLegende;
    return;
  }
  // The columns share the frame's width less its margin; each column's name stops short of the
  // next column's swatch, the last column's short of the frame.
  const int place = std::max(1, largeurLegende - kMargeLegende + kEcartColonnesLegende);
  const int naturel = kTexteLegende + largeurEntreeLegende + kEcartColonnesLegende;
  const auto lignes = [entrees](int colonnes) { return (entrees + colonnes - 1) / colonnes; };
  int colonnes = std::clamp(place / naturel, 1, entrees);
  // Names that take a line each would leave the plot little room: where the legend would take
  // more than a quarter of the chart's height, the names share lines, cut to their columns, as
  // long as each column still shows a name's beginning.
  const int lignesMax = std::max(1, hauteur / 4 / (hauteurTexte + 4));
  const int nomMin = canvas.LargeurTexte(TN_FICHIER::kDebutNomLegende) / facteurX;
  const int colonnesMax = std::max(1, place / (kTexteLegende + nomMin + kEcartColonnesLegende));
  if (lignes(colonnes) > lignesMax)
    colonnes = std::max(colonnes, std::min({colonnesMax, entrees, (entrees + lignesMax - 1) / lignesMax}));
  // As few columns as make that many lines: each name has the more room.
  colonnes = (entrees + lignes(colonnes) - 1) / lignes(colonnes);
  // Bars whose values need the plot's room ask for more columns still.
  colonnes = std::max(colonnes, std::min(colonnesLegendeForcees, entrees));
  pasLegende = std::min(naturel, place / colonnes);
  largeurEntreeLegende = std::max(1, pasLegende - kTexteLegende - kEcartColonnesLegende);
  colonnesLegende = colonnes;
  lignesLegende = lignes(colonnes);
}

void Graphique::DessineAxeX(Canvas& canvas) {
  const int x0 = gaucheGraphe + decalageX;
  const int y0 = hautGraphe + hauteurGraphe - decalageY;
  canvas.Ligne({x0 * facteurX, y0 * facteurY}, {(x0 + largeurGraphe + 10) * facteurX, y0 * facteurY});
  canvas.DeplacerVers((x0 + largeurGraphe + 6) * facteurX, (y0 - 3) * facteurY);
  canvas.LigneVers((x0 + largeurGraphe + 10) * facteurX, y0 * facteurY);
  canvas.LigneVers((x0 + largeurGraphe + 5) * facteurX, (y0 + 3) * facteurY);
}

int Graphique::HauteurAuDessus(Canvas& canvas) const {
  // The arrow's head 8 above the top, the unit's text centred on its height.
  const std::string unite = Unite();
  const int texte = unite.empty() ? 0 : (canvas.HauteurTexte(unite) + 1) / 2 / std::max(1, facteurY) + 1;
  return 8 + texte;
}

void Graphique::DessineAxeY(Canvas& canvas, bool avecUnite) {
  const int x0 = gaucheGraphe + decalageX;
  canvas.stylo.couleur = COULEUR_NOIR;
  canvas.Ligne({x0 * facteurX, (hautGraphe + hauteurGraphe + baisseAxe) * facteurY},
               {x0 * facteurX, (hautGraphe - leveeAxe - 8) * facteurY});
  canvas.DeplacerVers((x0 - 3) * facteurX, (hautGraphe - leveeAxe - 4) * facteurY);
  canvas.LigneVers(x0 * facteurX, (hautGraphe - leveeAxe - 8) * facteurY);
  canvas.LigneVers((x0 + 3) * facteurX, (hautGraphe - leveeAxe - 3) * facteurY);
  if (avecUnite) DessineUnite(canvas, BROSSE_VIDE);
}

int Graphique::HauteurCourbesMin(Canvas& canvas, int largeur) const {
  using TN_FICHIER::kEcartColonnesLegende;
  using TN_FICHIER::kMargeLegende;
  using TN_FICHIER::kTexteLegende;
  constexpr int entrees = NB_ENTREPRISES_MAX + 2;
  // A value's line and the unit kept between two values (DessineCourbes).
  const int valeur = canvas.HauteurTexte("0") / facteurY + 1;
  const int texte = std::max(canvas.HauteurTexte("test") / facteurY, 14);
  // Under the plot: the years' labels, the legend's gap and margins (HauteurZoneGraphe); over it,
  // what the axis's arrow and an amount's unit take beyond the room the window keeps between its
  // panels and the plot (Peindre).
  const int ecartAnnees = std::max(8, texte / 2 + 1);
  const int dessus = 8 + (canvas.HauteurTexte("0") + 1) / 2 / facteurY + 1;
  const int horsGraphe = 10 + std::max(22, ecartAnnees + texte + 2) - 22 + 4 +
                         std::max(0, dessus - (HAUT_COURBES_GRAPHIQUE - HAUTEUR_PANNEAUX_GRAPHIQUE));
  // Three lines to spare: the values that stand beside their points leave gaps of less than a
  // line between them, which the values moved off their points cannot use; over ten years at 144
  // dots per inch, where a year's values fill the room to the next year's, ten close firms' values
  // need them all.
  const int plot = (entrees + 3) * valeur + horsGraphe;
  // The legend under the plot takes a quarter of the curves' height, or more where its columns,
  // each showing a name's beginning, are too few for that.
  const int place =
      std::max(1, largeur - LARGEUR_HORS_COURBES_GRAPHIQUE - kMargeLegende + kEcartColonnesLegende);
  const int nomMin = canvas.LargeurTexte(TN_FICHIER::kDebutNomLegende) / facteurX;
  const int colonnes = std::clamp(place / (kTexteLegende + nomMin + kEcartColonnesLegende), 1, entrees);
  const int legende = (entrees + colonnes - 1) / colonnes * (texte + 4);
  return std::max((4 * plot + 2) / 3, plot + legende);
}

void Graphique::DessineUnite(Canvas& canvas, std::uint8_t fond) {
  // An amount names its currency beside the arrow's head, as a report heads its columns.
  const std::string unite = Unite();
  if (unite.empty()) return;
  const Brosse brosse = canvas.brosse;
  canvas.brosse = {COULEUR_BLANC, fond};
  canvas.SortieTexte((gaucheGraphe + decalageX + 8) * facteurX,
                     (hautGraphe - leveeAxe - 8) * facteurY - canvas.HauteurTexte(unite) / 2, unite);
  canvas.brosse = brosse;
}

std::vector<std::pair<float, int>> Graphique::Graduations() const {
  const Graduation& g = graduation;
  std::vector<std::pair<float, int>> graduations;
  float v = g.haut;
  for (int n = 0; v >= g.bas && n < TN_FICHIER::kPasMax; ++n) {
    const int p = TronquerEntier(X(v - g.bas) * hauteurGraphe / X(g.haut - g.bas));
    graduations.push_back({v, hautGraphe + hauteurGraphe - p});
    v = v - g.pas;
  }
  return graduations;
}

void Graphique::DessineGraduations(Canvas& canvas) {
  const Graduation& g = graduation;
  const int x0 = gaucheGraphe + decalageX;
  int basEcrite = std::numeric_limits<int>::min();
  for (const auto& [v, y] : Graduations()) {
    const std::string texte = TexteDecimal(v, g.decimales);
    // Clear of the circles of the points on the axis, which keep their screen size on paper.
    const int ecart = std::max(4, (canvas.Points(4) + facteurX - 1) / facteurX + 1);
    int x = x0 - ecart - canvas.LargeurTexte(texte) / facteurX;
    if (x <= 0) x = 1;
    // Centred on its tick at any scale: the text's height is the canvas's own, not a window's.
    const int h = canvas.HauteurTexte(texte);
    const int haut = y * facteurY - h / 2;
    if (EtiquetteLibre(haut, h, basEcrite)) canvas.SortieTexte(x * facteurX, haut, texte);
    canvas.Ligne({(x0 - 2) * facteurX, y * facteurY}, {(x0 + 3) * facteurX, y * facteurY});
    canvas.stylo = {COULEUR_GRILLE, 1, StyleTrait::TiretPointPoint};
    canvas.Ligne({(x0 + 5) * facteurX, y * facteurY}, {(x0 + largeurGraphe) * facteurX, y * facteurY});
    canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  }
}
void Graphique::AxesEtUnite(Canvas& canvas, Encombrement& autres) const {
  const double x0 = X0();
  const double y0 = Y0();
  autres.Trait(x0, hautGraphe - leveeAxe - 8, x0, hautGraphe + hauteurGraphe + baisseAxe);
  autres.Trait(x0, y0, x0 + largeurGraphe + 10, y0);
  for (const auto& [v, y] : Graduations()) autres.Trait(x0 - 2, y, x0 + 3, y);
  const std::string unite = Unite();
  if (unite.empty()) return;
  const double hu = static_cast<double>(canvas.HauteurTexte(unite)) / facteurY;
  const double y = hautGraphe - leveeAxe - 8;
  autres.Zone(
      {x0 + 8, y - hu / 2, x0 + 8 + static_cast<double>(canvas.LargeurTexte(unite)) / facteurX, y + hu / 2});
}

double Graphique::HautEtiquettesAnnees(double ecart) const {
  // Under the zero line, unless values below zero put the zero line inside the plot: the years
  // then go under the plot (and under the room the bars took there), where no curve and no value
  // runs over them.
  const double bas = graduation.bas < 0 ? hautGraphe + hauteurGraphe + baisseAxe : Y0();
  return bas + ecart;
}

void Graphique::DessineLegende(Canvas& canvas) {
  const int N = NombreEntreprises;
  int X0 = gaucheGraphe;
  int Y0 = hautGraphe + hauteurGraphe + baisseAxe + EcartLegendeBas();
  if (legende == LEGENDE_DROITE) {
    X0 = gaucheGraphe + largeurGraphe + margeDroite;
    // At the plot's top as the chart was given it, wherever its bars' values lowered the plot.
    Y0 = HautLegendeDroite();
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  canvas.Rectangle(
      {X0 * facteurX, Y0 * facteurY, (X0 + largeurLegende) * facteurX, (Y0 + hauteurLegende + 4) * facteurY});
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};

  const bool barres = typeGraphique == GRAPHIQUE_BARRES;
  int cx = 0;
  int cy = 0;
  int surLaLigne = 0;
  for (int n = 0; n <= N + 1; ++n) {
    const bool firme = n < N && entrepriseSelectionnee[Indice(n + 1)];
    const bool estSomme = n == N && somme;
    const bool estMoyenne = n == N + 1 && moyenne && !barres;
    if (!firme && !estSomme && !estMoyenne) continue;
    const int ex = X0 + cx;
    const int ey = Y0 + cy;
    if (barres) {
      if (firme) {
        const TraceFirme t = Trace(n);
        canvas.stylo.couleur = t.couleur;
        canvas.brosse = {t.couleur, StyleRempli(StyleEntreprise[n], t.marque)};
      } else {
        canvas.stylo.couleur = COULEUR_NOIR;
        canvas.brosse = {COULEUR_NOIR, BROSSE_SOMME};
      }
      canvas.Rectangle(
          {(ex + 2) * facteurX, (ey + 6) * facteurY, (ex + 14) * facteurX, (ey + 18) * facteurY});
      canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    } else {
      // The series' line across the swatch, dashed for the sum and the average, and its mark.
      canvas.stylo = {firme      ? Trace(n).couleur
                      : estSomme ? COULEUR_NOIR
                                 : COULEUR_MOYENNE,
                      2,
                      firme      ? StyleTrait::Continu
                      : estSomme ? TRAIT_SOMME
                                 : TRAIT_MOYENNE};
      canvas.Ligne({(ex + 1) * facteurX, (ey + 10) * facteurY}, {(ex + 15) * facteurX, (ey + 10) * facteurY});
      canvas.stylo = {firme ? Trace(n).couleur : COULEUR_NOIR, 1, StyleTrait::Continu};
      DessinerMarque(canvas, {(ex + 8) * facteurX, (ey + 10) * facteurY}, 4, firme ? Trace(n).marque : 0);
    }
    const std::string texte = firme      ? std::to_string(n + 1) + " - " + NomEntreprise[n]
                              : estSomme ? Msg("Graphique_Somme")
                                         : Msg("Graphique_Moyenne");
    canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
    canvas.SortieTexte((ex + TN_FICHIER::kTexteLegende) * facteurX, (ey + 5) * facteurY,
                       TronquerTexte(canvas, texte, largeurEntreeLegende * facteurX));
    canvas.brosse.style = BROSSE_VIDE;
    if (legende == LEGENDE_DROITE) {
      cy += hauteurTexte + 4;
    } else {
      cx += pasLegende;
      if (++surLaLigne >= colonnesLegende) {
        surLaLigne = 0;
        cx = 0;
        cy += hauteurTexte + 4;
      }
    }
  }
}

}  // namespace tn
