#pragma once
// The chart window's state and drawings: the catalogue of the variables that can be charted
// (grouped by criterion), the firms chosen, the chart kind, the sum and average toggles, the first
// year shown and the pie's year; and the routines that draw the curves, the bars, the pie and the
// legend on any canvas (the window's off-screen image, a printed page, the preview). Every drawing
// works in logical units, the window's pixels, multiplied by facteurX and facteurY when drawn: 1 on
// the screen, the page's size over the window's when printed.

#include <algorithm>
#include <array>
#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "model/GameTypes.h"
#include "platform/Canvas.h"
#include "platform/SortieImpression.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "views/CouleursDistinctes.h"
#include "views/OutilsDessin.h"
#include "views/TailleVue.h"

namespace tn {

class Encombrement;
class PlaceurEtiquettes;

constexpr int NB_VARIABLES_GRAPHIQUE_MAX = 100;
constexpr int NB_CRITERES_GRAPHIQUE_MAX = 10;

// The chart kinds, as the kind buttons set them.
constexpr int GRAPHIQUE_COURBES = 0;
constexpr int GRAPHIQUE_CAMEMBERT = 1;
constexpr int GRAPHIQUE_BARRES = 2;

// Where the legend stands: 0 written on the series, 1 at the right, 2 at the bottom. It lasts for
// the whole run, from one chart window to the next.
constexpr int LEGENDE_SERIE = 0;
constexpr int LEGENDE_DROITE = 1;
constexpr int LEGENDE_BAS = 2;
extern int PositionLegende;

// The client area of the window's design, and an outer size smaller than any the window takes
// (its least size comes from its widgets and font), which the charts still lay out in.
constexpr int LARGEUR_CLIENT_GRAPHIQUE = 892;
constexpr int HAUTEUR_CLIENT_GRAPHIQUE = 586;
constexpr int TAILLE_MIN_GRAPHIQUE = 300;
// What the window's panels over the chart (the firms' buttons, the lists under them) cover of its
// top, and what its bottom panel with the frame under it covers of the height the window gives: a
// chart draws nothing there it needs read.
constexpr int HAUTEUR_PANNEAUX_GRAPHIQUE = 34 + 39;
constexpr int MARGE_BAS_GRAPHIQUE = 55 + 37;
// The curves are given the window's outer height less this, and less what its panels over the
// chart grow by.
constexpr int HORS_COURBES_GRAPHIQUE = 190;
// The curves' plot's top under the design's panels.
constexpr int HAUT_COURBES_GRAPHIQUE = 85;
// The curves are given the window's outer width less this.
constexpr int LARGEUR_HORS_COURBES_GRAPHIQUE = 130;
// The smallest size, in points, a chart sets its labels in where their room is short (a pie's
// names beside it, the values over narrow bars): still read on a printed page.
constexpr int TAILLE_TEXTE_MIN_GRAPHIQUE = 6;
// The pie's list of years stands over the chart right of the pie, its left this far from the
// window's right edge: at the design's width, GAUCHE_LISTE_ANNEES.
constexpr int RETRAIT_LISTE_ANNEES = 110;
constexpr int GAUCHE_LISTE_ANNEES = LARGEUR_CLIENT_GRAPHIQUE + 6 - RETRAIT_LISTE_ANNEES;

// Colours of the charts.
constexpr Couleur COULEUR_FOND_GRAPHIQUE = RVB(230, 230, 255);
constexpr Couleur COULEUR_GRILLE = RVB(192, 192, 192);
constexpr Couleur COULEUR_MOYENNE = RVB(128, 128, 128);
constexpr Couleur COULEUR_FOND_VALEUR = RVB(255, 255, 224);
constexpr Couleur COULEUR_FOND_SERIE = RVB(255, 255, 144);

// A firm's colour as the charts draw its lines, circles and outlines: deep enough to be seen on
// the chart's ground whatever colour the firm was given, its hue kept, and apart from every other
// firm's of the game and from the sum's and the average's (views/CouleursDistinctes.h).
Couleur CouleurTraitEntreprise(int f);
// The look of every firm of the game on the chart's ground: for lines and points (`marques`
// MARQUES_POINTS) or for bars and slices (MARQUES_REMPLIS).
std::vector<TraceFirme> TracesGraphique(int marques);
// The sum's and the average's lines: dashes no firm's line takes (a firm's line is solid).
constexpr StyleTrait TRAIT_SOMME = StyleTrait::Tirets;
constexpr StyleTrait TRAIT_MOYENNE = StyleTrait::TiretPoint;

// A value as the charts label it: two decimals between -10 and 10, none beyond, the interface's
// decimal separator, halves away from zero.
std::string TexteValeurGraphique(float v);
// A number with `decimales` decimals and the interface's separator, halves away from zero.
std::string TexteDecimal(double v, int decimales);

// The graduated range of the vertical axis.
struct Graduation {
  float bas = 0;
  float haut = 0;
  float pas = 0;
  int decimales = 0;
};
// From the smallest and largest values shown (zero always within them): the step, a power of ten,
// and the bounds, the first multiples of the step at or beyond the values.
Graduation Graduer(float bas, float haut);
// The graduation g on an axis `longueur` long, from zero, or from g.bas where it is below zero, to
// g.haut, whose labels are `etiquette` high (both in the axis's units): g where its labels stand
// their height and a small gap apart; else the same with the least step of 1, 2 or 5 times a power
// of ten above g's that puts them so far apart, or that leaves one step on each side of zero. The
// bounds stay the first multiples of the step at or beyond g's, away from zero, and the decimals
// are the step's, so that every label reads a multiple of the step exactly. The charts' and the
// scatter plot's value axes take their steps from it.
Graduation EspacerGraduation(const Graduation& g, double longueur, double etiquette);
// Whether a graduation label whose box runs down from `haut` for `hauteur` (device units), the
// labels taken from the top of their axis, clears the last one written, which ends at `basEcrite`
// (the least int before the first): then it is written, and its foot becomes `basEcrite`. On a
// plot too low for one step on each side of zero to part them, the labels that would run into the
// one above are left out.
bool EtiquetteLibre(int haut, int hauteur, int& basEcrite);

class Graphique {
 public:
  // --- The catalogue ---
  void InitTables();
  void AjouteCritere(const std::string& libelle);
  // `monnaie`: the variable is an amount, held in the reference currency.
  void AjouteVariable(const TableauEntrepriseAnnee* table, const std::string& libelle, int produit,
                      bool monnaie = false);
  // Builds the whole catalogue in the current language, with the product and workers' names of
  // the moment.
  void FormCreate();
  // The criteria's labels, up to the end marker.
  std::vector<std::string> LibellesCriteres() const;
  // The variables of criterion k (none when k is -1); premiereVariableCritere follows.
  std::vector<std::string> RemplitListeVariables(int k);
  // The chosen variable: item i of the variable list, -1 for none.
  void ChoisirVariable(int i);

  std::array<const TableauEntrepriseAnnee*, NB_VARIABLES_GRAPHIQUE_MAX> tableVariable{};
  std::array<int, NB_VARIABLES_GRAPHIQUE_MAX> produitVariable{};
  std::array<bool, NB_VARIABLES_GRAPHIQUE_MAX> monnaieVariable{};
  std::array<std::string, NB_VARIABLES_GRAPHIQUE_MAX> libelleVariable;
  std::array<int, NB_CRITERES_GRAPHIQUE_MAX> debutCritere{};
  std::array<std::string, NB_CRITERES_GRAPHIQUE_MAX> libelleCritere;
  int derniereVariable = -1;
  int dernierCritere = -1;
  int premiereVariableCritere = 0;
  int indiceVariableCourante = 0;

  // --- The window's state ---
  // The window being shown: no variable yet, no firm, curves, both toggles as they are.
  void FormShow();
  // The years the first-year box offers, and the one selected in it (-1: none).
  std::vector<std::string> AnneesDepuis(int& selection) const;
  // The years of the pie's list: the calendar years of year indices 1 .. AnneeCourante.
  std::vector<std::string> AnneesListe() const;
  // The year index whose figures the chart shows: the pie's year chosen in its list (the first
  // when none is), AnneeCourante for the curves and the bars, which end there.
  int AnneeMontree() const;
  void BasculerEntreprise(int k);
  void SelectionnerToutes(bool choisies);
  // With the average-only option: every firm off and the average on.
  void AppliquerMoyenneSeule();
  int NombreChoisies() const;
  bool AucuneSerie() const { return NombreChoisies() == 0 && !somme && !moyenne; }

  const TableauEntrepriseAnnee* tableCourante = nullptr;
  // Amounts are charted in its display currency, as the reports and the synthesis show them.
  const GestionnaireMonnaie* monnaies = &Monnaies();
  int typeGraphique = GRAPHIQUE_COURBES;
  std::array<bool, NB_ENTREPRISES_MAX + 1> entrepriseSelectionnee{};  // by firm number 1 .. 10
  bool somme = false;                                                 // BouttonSomme down
  bool moyenne = false;                                               // BouttonMoyenne down
  bool moyenneSeule = false;
  int depuis = -1;                                    // the item chosen in CBDepuis, -1 none
  int anneeListe = -1;                                // the item chosen in Liste, -1 none
  bool listeVisible = false;                          // Liste and Lannee shown
  int largeurFenetre = LARGEUR_CLIENT_GRAPHIQUE + 6;  // the window's outer size
  int hauteurFenetre = HAUTEUR_CLIENT_GRAPHIQUE + 50;
  int facteurX = 1;
  int facteurY = 1;
  // While a page is drawn, its width in logical units (the page's over facteurX): the pie's labels
  // may use it to the page's edge, where on the screen they stop at the years' list. 0 on the
  // screen.
  int largeurPage = 0;
  // The page's height in the chart's units while it is printed, 0 on the screen: a pie's labels of
  // several lines may take the page's room under the pie.
  int hauteurPage = 0;

  // The foot of the window's panels over the chart: lower than the design's where a large font
  // makes their captions taller. The chart starts lower by as much.
  int basPanneaux = HAUTEUR_PANNEAUX_GRAPHIQUE;

  // --- The plot's geometry, left by the last drawing ---
  int gaucheGraphe = 0;
  int hautGraphe = 0;
  // How far above the plot's top the value axis reaches, with its arrow and unit: the room the bars
  // took over the plot for their moved values.
  int leveeAxe = 0;
  // How far under the plot's foot the value axis reaches, the years standing below it: the room the
  // bars took under the plot for their moved values below zero.
  int baisseAxe = 0;
  int largeurGraphe = 0;
  int hauteurGraphe = 0;
  int decalageX = 0;
  int decalageY = 0;
  float echelleX = 0;
  float echelleY = 0;
  // The room of a name in the legend: the longest name's width, or less where the legend's room
  // is short, the longer names then cut with "…".
  int largeurEntreeLegende = 0;
  int largeurLegende = 0;
  int colonnesLegende = 0;
  // From one column of a legend under the plot to the next: a swatch, a name's room and a gap.
  int pasLegende = 0;
  // While bars are drawn whose values need the plot's room, the columns a legend under the plot
  // stands in at least, its names cut with "…" to fit (0: as many as its names leave room for).
  int colonnesLegendeForcees = 0;
  int lignesLegende = 0;
  int hauteurTexte = 0;
  int hauteurLegende = 0;
  int margeDroite = 0;
  Graduation graduation;
  // The legend's place in the last drawing: the one chosen, except that the curves keep the legend
  // box where the names on the series could not all stand near their points.
  int legende = LEGENDE_BAS;

  // --- Drawings ---
  // The whole off-screen image of the window: background, then the chart or the no-firm text.
  void Peindre(Canvas& canvas);
  void DessineCourbes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);
  void DessineBarres(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);
  void DessineCamembert(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);
  void DessineAxeX(Canvas& canvas);
  // The value axis with its arrow head, and the unit beside it unless `avecUnite` is false.
  void DessineAxeY(Canvas& canvas, bool avecUnite = true);
  // The unit of an amount beside the value axis's arrow head, on the brush style `fond` (white).
  void DessineUnite(Canvas& canvas, std::uint8_t fond);
  void DessineLegende(Canvas& canvas);
  void DessineBarre(Canvas& canvas, Rect r, float v, std::uint8_t style, Couleur couleur);
  void DessineRelief(Canvas& canvas, int x1, int y1, int x2, int y2, float v, Couleur couleur);
  // The chart of the kind shown, as printing and the preview draw it.
  void DessineType(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);

  // The sum and the average over every firm in play, year indices d + 1 .. AnneeCourante.
  std::array<float, NB_ANNEES_SLOTS> SerieSomme() const;
  std::array<float, NB_ANNEES_SLOTS> SerieMoyenne() const;
  // The first year shown is year index Depuis() + 1.
  int Depuis() const { return depuis < 0 ? 0 : depuis; }
  // True when the charted variable is an amount: its values are converted and its unit named.
  bool EnMonnaie() const;
  // What the values of the chart are counted in ("Montants en milliers CR"); empty for a variable
  // that is no amount.
  std::string Unite() const;
  // A firm's values as charted, by year index.
  std::array<float, NB_ANNEES_SLOTS> SerieEntreprise(int f) const;

  // The label a firm carries on its series.
  std::string EtiquetteSerie(int f) const;
  // What the drawing takes above the plot's top, in logical units: the vertical axis's arrow and the
  // unit named beside it.
  int HauteurAuDessus(Canvas& canvas) const;
  // The least height the curves are given in a window `largeur` wide (its outer width) whose plot
  // holds the values of every firm a game may have, the sum's and the average's, one over another
  // in the column beside their year, under the arrow of the value axis and over a legend of their
  // names under the plot, in the canvas's font: where the firms' values are close, their points
  // stand together and their values take a line each.
  int HauteurCourbesMin(Canvas& canvas, int largeur) const;

  // How each firm of the game is drawn in the last drawing, by firm index.
  std::vector<TraceFirme> traces;
  TraceFirme Trace(int f) const;

  // The read-out of the value under the pointer at (x, y); empty when nothing can be read.
  std::string LectureSouris(int x, int y) const;

  // What the chart shows, in words for a screen reader, one line each: the prompt to choose a firm
  // when nothing is charted; else the variable and the axes (the pie: its year), the unit of an
  // amount, then each series as its legend names it (a firm, the sum, the average) with its value
  // at each year it plots, as the chart labels its values.
  std::vector<std::string> Lecture() const;

 private:
  // A name written at the end of a series: its text, the height of its series' last point in
  // logical units, and the series' colour.
  struct NomSerie {
    std::string texte;
    double y = 0;
    Couleur couleur = COULEUR_NOIR;
    int f = -1;       // the firm's index; -1 for the sum and the average
    int marque = -1;  // the mark of its last point, once drawn
  };
  // The names at the ends of the series and the heights of their last points: the firms' numbers,
  // or on the series the firms', the sum's and the average's names.
  std::vector<NomSerie> NomsSeries(Canvas& canvas) const;
  // The names on the series' tops, apart from one another and within the plot, each as near its
  // point as the names before it let it (not a number where none is placed); none for numbers,
  // which are placed once the lines are drawn.
  std::vector<double> PlacerNoms(Canvas& canvas, const std::vector<NomSerie>& noms) const;
  // The names in the order of their points' heights, from the top.
  static std::vector<std::size_t> OrdreNoms(const std::vector<NomSerie>& noms);
  // Where a name at x may stand: near its point's height, below `plancher`.
  std::vector<Boite> CandidatsNom(Canvas& canvas, const NomSerie& nom, double x, double plancher) const;
  bool NomPres(Canvas& canvas, const NomSerie& nom, double place) const;
  bool NomsPres(Canvas& canvas, const std::vector<NomSerie>& noms, const std::vector<double>& places) const;
  // The widest value written at the last year: the names on the series start after it.
  int LargeurDernieresValeurs(Canvas& canvas) const;
  // The names near their points at x = xPoint, at their places: right of the last values on the
  // series, left of the last points otherwise; the values then keep clear of them and of the lines
  // that tie them to their points.
  void EcrireNomsSeries(Canvas& canvas, const std::vector<NomSerie>& noms, std::vector<double> places,
                        double xPoint, PlaceurEtiquettes& placeur);
  // The two axes and the unit named over the value axis, as what the values written on the chart
  // keep clear of.
  void AxesEtUnite(Canvas& canvas, Encombrement& autres) const;
  // The top of the years' labels, `ecart` under the line they stand on.
  double HautEtiquettesAnnees(double ecart) const;
  // Steps 1 to 5 shared by the curves and the bars: range, graduation, left margin, legend.
  void PreparerAxes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur, bool avecMoyenne);
  void DessineGraduations(Canvas& canvas);
  // The graduations' values and heights, from the top.
  std::vector<std::pair<float, int>> Graduations() const;
  // A bar's value in the box gauche, haut .. bas (logical units, its white outline included),
  // level or upright: its white copy at the box's corner, or its black copy a unit right and lower,
  // which a white one outlines where it stands over the grid.
  void EcrireValeurBarre(Canvas& canvas, double gauche, double haut, double bas, float v, bool debout,
                         bool blanc);
  // A name inside the bar r (device units), black on a ground of its own: level from the bar's middle
  // raised by `leve` units where it fits, upright where the bar is too narrow for it, cut with a
  // sign where it is too short; nothing where the bar cannot hold it.
  void EcrireDansBarre(Canvas& canvas, const Rect& r, const std::string& texte, int leve);
  // The columns and lines of a legend of `entrees` names under a chart of that size: as many
  // columns as its names fit whole, more where they would take over a quarter of the chart's
  // height, each name's room then its column's.
  void DisposerLegendeBas(Canvas& canvas, int entrees, int largeur, int hauteur);
  // What the plot leaves free under it besides the bottom legend.
  int MargeBas() const;
  // The room the window leaves a legend beside the plot: under its top panels, over its bottom
  // panel.
  int HautLegendeMin() const { return basPanneaux + 6; }
  int BasLegendeMax() const { return hauteurFenetre - MARGE_BAS_GRAPHIQUE - 4; }
  // The top of a legend beside the plot: level with the plot's top, raised as far as it must to
  // end over the bottom panel.
  int HautLegendeDroite() const;
  // How far under the line they stand on the years' labels start: the curves' circles reach lower
  // than the bars' feet.
  // Under the curves the first year stands left of the value axis, under the zero's label centred
  // on the zero line: a large font takes it half a line further down.
  int EcartAnnees() const {
    return typeGraphique == GRAPHIQUE_BARRES ? 2 : std::max(8, hauteurTexte / 2 + 1);
  }
  // How far under the plot's foot a bottom legend starts: under the years' labels, however high
  // the font makes them.
  int EcartLegendeBas() const { return std::max(22, EcartAnnees() + hauteurTexte + 2); }
  // The plot's height out of `hauteur` once the legend and the room under the plot are taken.
  int HauteurZoneGraphe(int hauteur) const;
  // The plot's size once the legend and the margins (`marge` on the right, `reserveSerie` more for
  // names on the series) are taken, and its vertical scale; the axes were prepared before.
  void PoserZoneGraphe(int marge, int reserveSerie);
  int DX(double v) const;
  int DY(double v) const;
  double X0() const { return gaucheGraphe + decalageX; }
  // The right edge of what the window shows of its image, which is as wide as the window's outer
  // size: a text right of it would be cut by the window's frame. On paper the edge of the same room.
  int DroiteVisible() const { return largeurFenetre - CADRE_VUE_LARGEUR; }
  double Y0() const { return hautGraphe + hauteurGraphe - decalageY; }
  double YV(float v) const { return Y0() - static_cast<double>(v) * echelleY; }
  float Valeur(int f, int a) const;
  // The label of a year under the horizontal axis.
  static std::string TexteAnnee(int a);

  // The curves: the geometry of the plot, the x of a year, one series drawn with its circles
  // (each a mark its value is read against) and a value written beside its point.
  struct ValeurPoint {
    double x = 0;
    double y = 0;
    float v = 0;
    int marque = -1;
    Couleur couleur = COULEUR_NOIR;  // its circle's, which a line tying its value to it takes
  };
  void GeometrieCourbes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);
  double XAnneeCourbes(int a) const;
  // A series' look: its line's colour and dashes, its circles' colour and its marks' shape.
  struct LookSerie {
    Couleur trait = COULEUR_NOIR;
    StyleTrait style = StyleTrait::Continu;
    Couleur cercle = COULEUR_NOIR;
    int marque = 0;
  };
  void TracerSerie(Canvas& canvas, PlaceurEtiquettes& placeur,
                   const std::array<float, NB_ANNEES_SLOTS>& valeurs, const LookSerie& look, int leve,
                   std::vector<ValeurPoint>& points);
  // The values of the points, beside them where they have room, else tied to them by a line.
  void EcrireValeursPoints(Canvas& canvas, PlaceurEtiquettes& placeur,
                           const std::vector<ValeurPoint>& points);

  // The bars: each bar's middle and end and its value, written beyond its end.
  struct ValeurBarre {
    double centre = 0;
    double bout = 0;
    float v = 0;
    double annee = 0;  // the left of its year's columns
  };
  struct ValeursBarres {
    std::vector<ValeurBarre> somme;
    std::vector<ValeurBarre> firmes;
    int largeurBarre = 0;
  };
  double GaucheAnneeBarres(int a) const;

  // The pie: a firm's slice between the fractions debut and fin of the turn, its whole percentage.
  struct PartCamembert {
    int f = 0;
    double debut = 0;
    double fin = 0;
    int pourcent = 0;
  };
  // The pie's left and top, and its radius.
  struct DisqueCamembert {
    double gauche = 0;
    double haut = 0;
    double rayon = 0;
  };
  // A slice's label: its firm's number and name, then its percentage.
  std::string NomTranche(const PartCamembert& tranche) const;
  static std::string PourcentTranche(const PartCamembert& tranche);
  // Where the pie's labels must end: the years' list on the screen, the page's edge on paper.
  double DroiteCamembert() const;
  DisqueCamembert PlacerCamembert(Canvas& canvas, const std::vector<PartCamembert>& tranches,
                                  double rayon) const;
  void DessineTranche(Canvas& canvas, const PartCamembert& tranche, const DisqueCamembert& disque);
  void EcrireEtiquettesCamembert(Canvas& canvas, const std::vector<PartCamembert>& tranches,
                                 const DisqueCamembert& disque);
  void GeometrieBarres(Canvas& canvas, int gauche, int haut, int largeur, int hauteur);
  // A bar's width: a year's room shared by the firms shown and the sum, with a bar's gap.
  int LargeurBarre() const;
  // The bar of value v at place `rang` of year a's group, in device units.
  Rect RectBarre(int rang, int a, float v) const;
  // How a name stands whole inside the bar r: 1 level, 2 upright, 0 not at all.
  int PlaceDansBarre(Canvas& canvas, const Rect& r, const std::string& texte) const;
  // Whether every firm shown, and the sum, can be named whole inside one of its bars.
  bool NomsDansBarres(Canvas& canvas) const;
  // The bars' places and values; drawn too where `dessiner`.
  ValeursBarres PoserBarres(Canvas& canvas, bool dessiner);
  // The values' places, level or upright, with how much higher the plot's top would have to stand
  // for every value over the bars to fit.
  struct ValeursPlacees {
    ValeursBarres valeurs;
    struct Place {
      Boite boite;
      std::size_t valeur;  // in valeurs.somme, then valeurs.firmes
      bool debout;
      bool surRelief;  // over a relief of another bar, which its white outline parts it from
    };
    std::vector<Place> places;
    double manque = 0;
    double manqueBas = 0;   // how much lower the plot's foot would have to stand
    std::size_t rangs = 0;  // the rows of values over narrow bars, one over the other
  };
  // Each value's text as the canvas measures it, across and down in device units, written level:
  // the sums' then the firms', in PoserBarres's order. The texts do not change while the plot is
  // laid out again, so they are measured once a drawing.
  struct TextesValeurs {
    std::vector<std::pair<int, int>> somme;
    std::vector<std::pair<int, int>> firmes;
    std::pair<int, int> chiffre{0, 0};  // one digit's
    int taille = 0;                     // the font's size they are measured and written in
  };
  // The size the bars' values are written in: the chart's own, or where an upright line of it is
  // wider than the firms' bars, the largest size whose line fits them, down to
  // TAILLE_TEXTE_MIN_GRAPHIQUE.
  int TailleValeursBarres(Canvas& canvas) const;
  // Every value placed on bars laid out in the plot as it stands, the labels kept within the room
  // from `hautCadre` down, clear of every bar and relief: each over its own bar (under it below
  // zero) at its end, where the reliefs of the bars on its left may reach, moved further only by
  // the other values; or in a block over the year's group: with `blocs`, the values of a year
  // whose bars are narrower than a line of text, and over bars narrower than a relief is deep,
  // those that would climb more than a line over their own relief.
  ValeursPlacees PlacerValeursBarres(Canvas& canvas, double hautCadre, TextesValeurs& textes, bool blocs);
  class PlaceurBarres;
  // The bars laid out in the room given with their values placed: the plot lowered or raised, the
  // values set in blocks and the legend's names cut into columns as far as the values need.
  ValeursPlacees PlacerValeursAvecPlace(Canvas& canvas, int gauche, int haut, int largeur, int hauteur,
                                        TextesValeurs& textes);
  // The placed values written, in the size `taille`, outlined where they stand over the grid or
  // another bar's relief.
  void EcrireValeursPlacees(Canvas& canvas, const ValeursPlacees& placees, int taille);
  // The years' ticks on the zero line and their names under it.
  void DessineAnneesBarres(Canvas& canvas);
};

// Whole percentages of the parts that add up to 100: each share cut down, then a point more to the
// parts of the largest remainders (the first on a tie) until they make 100. A part that is not
// positive has none; all are nought when no part is.
std::vector<int> PourcentagesEntiers(const std::vector<double>& parts);

// A pie's label in lines no wider than `largeur` (canvas units): the firm's name whole and its
// percentage after it, on one line when they fit, else the name broken between its words (a word
// wider than the room between its characters) and the percentage after its last line, or after
// its last word brought down to a line of their own, or alone on a line of its own.
std::vector<std::string> LignesEtiquetteCamembert(Canvas& canvas, const std::string& nom,
                                                  const std::string& pourcent, int largeur);

// Print factors: the page's size over the window's, at least 1 each.
int FacteurImpression(int page, int fenetre);

// The chart printed on one page: the page header, the criterion and the variable, the chart
// scaled to the page. The factors go back to 1 after the page, whatever happens.
class DocumentGraphique : public Document {
 public:
  DocumentGraphique(Graphique& graphique, std::string critere, std::string variable);
  std::string Titre() const override;
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

 private:
  Graphique& graphique;
  std::string critere;
  std::string variable;
};

// Prints the chart and tells the animator how it went; true when the page went to the printer.
bool ImprimerGraphique(Graphique& graphique, const std::string& critere, const std::string& variable,
                       SortieImpression& sortie);

}  // namespace tn
