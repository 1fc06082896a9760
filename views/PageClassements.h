#pragma once
// The rankings' drawings: the rank-by-year chart, drawn alike in the rankings window, in the
// preview and on the printed page, and the one printed page that documents the current ranking
// (heading, profile, criteria with their weights, the ranking table and the chart).

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "services/Document.h"
#include "views/Classements.h"

namespace tn {

class BoitesDialogue;

// The chart frame's size in the window: the printed chart is scaled from it.
struct TailleCadre {
  int largeur = 0;
  int hauteur = 0;
};

// The plot area inside the window's chart frame, from the frame's size.
constexpr int MARGE_GRAPHIQUE = 20;
constexpr int RETRAIT_LARGEUR_GRAPHIQUE = 70;  // the firms' labels after the last year
constexpr int RETRAIT_HAUTEUR_GRAPHIQUE = 50;  // the years' labels under the axis

// A firm's name written at the end of its line: where, the name in full, and whether it was cut.
struct EtiquetteGraphique {
  Rect zone;
  std::string nom;
  bool coupee = false;
};

// The rank of every firm year by year, from year 1 to AnneeCourante, under the ranking's current
// settings. Logical positions are multiplied by mx across and my down. On the screen (the ranking
// not being printed) nothing is drawn while every slot is empty; on paper the chart is always
// drawn. Sets only the pen: texts, font and brush are the canvas's. The firms' names written are
// added to `etiquettes` when one is given.
void DessinerGraphique(Canvas& canvas, const Classements& classements, int mx, int my, int gauche, int haut,
                       int largeur, int hauteur, std::vector<EtiquetteGraphique>* etiquettes = nullptr);
// What the rank chart says, in words for a screen reader: one line per firm, its label as the chart
// writes it, then its rank at each year the chart plots, firms of equal scores sharing the best.
// None when the chart draws nothing.
std::vector<std::string> LectureGraphique(const Classements& classements);
// The two axes with their arrow heads, in black, from the origin (gauche + dx, haut + hauteur - dy).
void DessinerAxeVertical(Canvas& canvas, int mx, int my, int dx, int dy, int gauche, int haut, int largeur,
                         int hauteur);
void DessinerAxeHorizontal(Canvas& canvas, int mx, int my, int dx, int dy, int gauche, int haut, int largeur,
                           int hauteur);

// The whole page, x positions in multiples of ux, line k at k × uy. While the ranking is printed
// the header is spaced for paper and the chart fills the page below the table (the page being
// largeurPage × hauteurPage); otherwise the chart keeps its screen size. `cadre` is the window's
// chart frame.
void DessinerImpression(Canvas& canvas, Classements& classements, int ux, int uy, TailleCadre cadre,
                        int largeurPage = 0, int hauteurPage = 0);

// The print job's name: the game, the profile when one is chosen, the years averaged and the year.
std::string TitreImpressionClassements(const Classements& classements);

// The printed rankings page.
class DocumentClassements : public Document {
 public:
  DocumentClassements(Classements& classements, TailleCadre cadre) : classements(classements), cadre(cadre) {}

  std::string Titre() const override { return TitreImpressionClassements(classements); }
  std::string NomFichier() const override;
  // The page in the units of the window's 8-point font on the printer, the ranking marked as
  // printed while it is drawn.
  void DessinerPages(SortieImpression& sortie) override;

 private:
  Classements& classements;
  TailleCadre cadre;
};

// The units of a printed page: the rankings window's font size in canvas units, rounded.
int UniteImpressionClassements(int pixelsParPouce);
constexpr int TAILLE_POLICE_CLASSEMENTS = 8;

// Prints the page and tells that it was sent; a failed job is abandoned, logged and reported.
bool ImprimerClassements(Classements& classements, TailleCadre cadre, SortieImpression& sortie,
                         BoitesDialogue& dialogues);

}  // namespace tn
