#pragma once
// The scatter plot: for one product, each firm's units sold against its price, communication
// budget, quality budget or quality level, one point per firm and year in the firm's colour,
// labelled with the calendar year. This is the state the scatter-plot window shows (product,
// criterion, years, firms shown), the one drawing of the plot on a canvas that serves the window
// and the printed page alike, the read-out of values under the mouse and the printout.
//
// The plot is laid out in logical units, the window's pixels; every coordinate is multiplied by
// facteurX and facteurY, 1 on the screen and the page's size over the window's while a page is
// printed, so that the page shows the window as it is laid out.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/GameTypes.h"
#include "platform/Canvas.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "views/CouleursDistinctes.h"
#include "views/TailleVue.h"

namespace tn {

class BoitesDialogue;

constexpr int NB_CRITERES_NUAGE = 4;
// The client area of the window's design, under its menu bar, and its least outer size.
constexpr int LARGEUR_CLIENT_NUAGE = 749;
constexpr int HAUTEUR_CLIENT_NUAGE = 489;
constexpr int LARGEUR_MIN_NUAGE = 300;
constexpr int HAUTEUR_MIN_NUAGE = 200;
// The top of the plot area, and the room kept under it for the graduations and the buttons.
constexpr int HAUT_GRAPHE_NUAGE = 100;
constexpr int MARGE_VERTICALE_NUAGE = 200;
constexpr int MARGE_DROITE_NUAGE = 100;
constexpr int RAYON_POINT_NUAGE = 4;
// The gaps that keep the graduation labels and the horizontal legend off the arrow heads: the
// vertical labels end this far left of the axis, the horizontal ones start this far under the
// plot, and the horizontal legend's top stands this far above the horizontal axis.
constexpr int ECART_ETIQUETTE_Y_NUAGE = 7;
constexpr int ECART_ETIQUETTE_X_NUAGE = 4;
constexpr int HAUT_LEGENDE_X_NUAGE = 17;
// How far above the plot's top the vertical legend's top stands, over the vertical labels.
constexpr int HAUT_LEGENDE_Y_NUAGE = 19;
// The background of the read-out box (the desktop's tool-tip colour).
constexpr Couleur COULEUR_FOND_LECTURE = RVB(255, 255, 225);
constexpr Couleur COULEUR_GRILLE_NUAGE = RVB(192, 192, 192);

// Widens min .. max outward to multiples of a graduation step and returns that step: the largest
// power of ten strictly below the larger magnitude (1000 gives 100, 1001 gives 1000, 1 gives 0.1);
// `decimales` becomes the number of decimals the step needs. A range of magnitude below 1e-6
// (or one that is not finite) becomes 0 .. 1 with the step 0.5 and one decimal. Both bounds move
// away from zero, in 32-bit floats.
float ArrondirBornes(float& min, float& max, int& decimales);

// Page units per window pixel on each axis while a page is printed: whole quotients, never below
// 1, so that a page smaller than the window still shows the whole plot, if overlapping.
struct FacteursImpression {
  int x = 1;
  int y = 1;
  bool operator==(const FacteursImpression&) const = default;
};
FacteursImpression CalculerFacteurs(int largeurPage, int hauteurPage, TailleVue fenetre);

// Where the window's panels stand for its outer size and the number of firms in play.
struct DispositionNuage {
  int gauchePanel = 0;  // the year buttons' panel, right of the firm buttons
  int largeurPanel = 0;
  bool panelVisible = true;  // hidden when the window is too narrow for it
  int largeurPanel2 = 0;     // the selection panel
  int hautPanelBas = 0;      // the band of the two buttons
  int largeurPanelBas = 0;
  int gaucheRetour = 0;
  bool operator==(const DispositionNuage&) const = default;
};
// echelle: how much larger than the design's the window's font is; the band of the buttons at the
// foot grows by as much.
DispositionNuage DisposerNuage(TailleVue fenetre, int nombreEntreprises, double echelle = 1.0);

class Nuage {
 public:
  // A fresh selection for the game in memory: product A, the first criterion, every year played
  // plotted, every firm in play shown.
  Nuage();
  void Afficher();

  // The texts of the criterion box, in the language of the catalogue.
  static std::vector<std::string> Criteres();
  // The legends of the axes for the criterion chosen.
  std::string LegendeX() const;
  // True when the horizontal values are amounts (a price or a budget): they are shown in the
  // display currency, as the synthesis and the reports show them, and their unit is named.
  bool EnMonnaie() const;
  // The unit of the horizontal values ("in thousands GBP"); empty for values that are no amounts.
  std::string UniteX() const;
  // Firm e's horizontal value of year index a, as the plot shows it.
  float ValeurX(int e, int a) const;
  static std::string LegendeY();
  // The line under the printed page's header, the criterion box's text after its caption.
  std::string LigneCritere() const;
  // The printed page's title: the scatter plot at the end of the current year.
  static std::string TitreImpression();

  // The two plotted tables from the criterion and the product; none when no criterion is chosen.
  void ChoisirSeries();
  void ChoisirCritere(int index);
  // 0 A, 1 B, 2 C: one product is always chosen.
  void ChoisirProduit(int p);
  void ChoisirAnnee(int a, bool tracee);
  // Shows or hides firm number n (1 to 10).
  void BasculerEntreprise(int n);
  bool EntrepriseAffichee(int e) const { return entrepriseSelectionnee[static_cast<std::size_t>(e)]; }
  bool AnneeTracee(int a) const { return anneeTracee[static_cast<std::size_t>(a)]; }
  bool AucuneEntrepriseAffichee() const;
  bool SerieChoisie() const { return tableX != nullptr; }
  const TableauEntrepriseAnnee* TableX() const { return tableX; }
  const TableauEntrepriseAnnee* TableY() const { return tableY; }
  int Critere() const { return critere; }
  int Produit() const { return produit; }

  // The whole plot for a window of outer size `fenetre`: graduated axes, legends and points.
  // Leaves the geometry and the scales set for the read-out. Needs a chosen series.
  void DessinerNuage(Canvas& canvas, TailleVue fenetre);
  void DessinerAxeY(Canvas& canvas);
  void DessinerAxeX(Canvas& canvas);
  // On paper: the key to the shown firms' points, under the plot.
  void DessinerCle(Canvas& canvas, TailleVue fenetre) const;
  // How each firm of the game is drawn: its colour apart from the others' on the white plot, or
  // its own marker.
  static std::vector<TraceFirme> Traces();
  // On the screen only: a frame in its colour around each shown firm's button.
  void DessinerCadresEntreprises(Canvas& canvas) const;

  // The values under the window position (x, y) with the scales of the last drawing, horizontal
  // first; nothing while no firm is shown or while a scale cannot convert a position back.
  std::optional<std::string> Lecture(int x, int y) const;
  // The read-out box with its text at the window position (x, y).
  static void DessinerLecture(Canvas& canvas, int x, int y, const std::string& texte);
  // What the plot shows, in words for a screen reader, one line each: the prompt to choose a firm
  // when none is shown; else the criterion and the product, the two axes (the horizontal one's
  // unit), then each shown firm with its points, each with its year and both
  // values.
  std::vector<std::string> LectureNuage() const;
  // Firm e as the printed plot's key names it, and as a screen reader reads its button.
  static std::string NomBoutonEntreprise(int e);

  // Amounts are shown in its display currency.
  const GestionnaireMonnaie* monnaies = &Monnaies();
  // Device units per logical unit: 1 except while a page is printed.
  int facteurX = 1;
  int facteurY = 1;
  // How much larger than the design's the screen's font is: the plot's margins, which hold the
  // graduations and the legends, grow by as much on the screen. 1 while a page is printed.
  double echelle = 1.0;
  // A margin of the design at that scale.
  int Marge(int longueur) const { return static_cast<int>(std::lround(longueur * echelle)); }
  // The plot area and its scales, in logical units, as the last drawing left them.
  int hautGraphe = HAUT_GRAPHE_NUAGE;
  int gaucheGraphe = 0;
  int hauteurGraphe = 0;
  int largeurGraphe = 0;
  float echelleX = 0.0f;
  float echelleY = 0.0f;
  int decalageX = 0;
  int decalageY = 0;

 private:
  int DX(double c) const;
  int DY(double c) const;
  void Ligne(Canvas& canvas, double x1, double y1, double x2, double y2) const;
  void Texte(Canvas& canvas, double x, double y, const std::string& texte) const;
  double PositionX(float valeur) const;
  double PositionY(float valeur) const;
  // The ranges of the two axes, widened to their graduations' steps.
  struct Bornes {
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    float pasX = 0.0f;
    float pasY = 0.0f;
    int decimalesX = 0;
    int decimalesY = 0;
  };
  Bornes CalculerBornes() const;
  // The grid, the graduations' values and their ticks.
  void DessinerGraduations(Canvas& canvas, const Bornes& bornes);
  // A legend written at its place, in logical units.
  struct TextePlace {
    double x;
    double y;
    std::string texte;
  };
  // The points and their years, which keep clear of the legends.
  void DessinerPoints(Canvas& canvas, TailleVue fenetre, const std::vector<TextePlace>& legendes);

  const TableauEntrepriseAnnee* tableX = nullptr;
  const TableauEntrepriseAnnee* tableY = nullptr;
  int critere = 0;  // index in the criterion box, -1 none
  int produit = 0;
  std::array<bool, NB_ANNEES_SLOTS> anneeTracee{};                // by year index 1 .. 10
  std::array<bool, NB_ENTREPRISES_MAX> entrepriseSelectionnee{};  // by firm row
};

// The printed scatter plot: one page with the standard header, the criterion line and the plot
// scaled from the window's outer size to the page. The print factors hold only while the page is
// drawn: they are back to 1 when the drawing ends, however it ends.
class DocumentNuage : public Document {
 public:
  DocumentNuage(Nuage& nuage, TailleVue fenetre, OrientationPage orientation);

  std::string Titre() const override;
  std::string NomFichier() const override;
  OrientationPage Orientation() const override { return orientation; }
  void DessinerPages(SortieImpression& sortie) override;

 private:
  Nuage& nuage;
  TailleVue fenetre;
  OrientationPage orientation;
};

// Prints the plot on `sortie` in the orientation it has, then tells the animator: sent to the
// printer, or not printed (a failure is logged; declining the PDF file is the user's choice and
// says nothing). True when the page was printed.
bool ImprimerNuage(Nuage& nuage, TailleVue fenetre, SortieImpression& sortie, BoitesDialogue& dialogues);

}  // namespace tn
