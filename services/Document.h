#pragma once
// A printout: its title, its orientation and the drawing of its pages. The same Document is
// printed by ImprimerDocument, shown by the base preview window and checked in tests through a
// recording printer, so paper, screen and tests get the same pages, broken at the same lines.
//
// Pages break by one rule, the Paginateur's: every block of a page is drawn by a routine that
// starts at a height and returns the height it used, and a block that does not fit under the
// previous one starts a new page.

#include <functional>
#include <limits>
#include <string>

#include "platform/Canvas.h"
#include "platform/SortieImpression.h"

namespace tn {

class Document {
 public:
  virtual ~Document() = default;

  // The name of the job in the print queue; the preview's caption.
  virtual std::string Titre() const = 0;
  // The name proposed for its PDF file: what is printed and its year, in the interface's language.
  virtual std::string NomFichier() const { return Titre(); }
  virtual OrientationPage Orientation() const { return OrientationPage::Portrait; }
  // The number of pages when the document knows it without laying them out (a page a sheet), so
  // that a preview sizes itself without drawing every page once for nothing; 0 when only a layout
  // tells.
  virtual int PagesSansMiseEnPage() const { return 0; }

  // Draws every page on the output's canvas, its first page being already begun: sizes the layout
  // from the output's page size and calls its NouvellePage between two pages (through a
  // Paginateur). Never begins, ends nor aborts the output.
  virtual void DessinerPages(SortieImpression& sortie) = 0;
};

// Gives the output an orientation, as every window and command that prints does first. The device
// reports a refusal by its answer, never by throwing: a refusal is written to the log ("Impossible
// d'initialiser l'imprimante") and otherwise ignored, so that what follows goes on (a job that
// then fails reports its own failure). False on a refusal.
bool OrienterImprimante(SortieImpression& sortie, OrientationPage orientation);

// Prints the document: gives the output its title, file name and orientation (a refusal that leaves
// the pages the other way round is logged, and the document printed all the same), begins, draws the
// pages and
// ends. A declined PDF file or a refused job draws nothing and answers false. A drawing that fails
// (throws) aborts the job, is written to the log and answers false, so that a failed printout
// never passes for a printed one nor ends the program.
bool ImprimerDocument(Document& document, SortieImpression& sortie);

// Places the blocks of a printout down its pages.
class Paginateur {
 public:
  // Draws a block from the ordinate y and returns the height it used. Run once drawing nothing, to
  // learn its height, then once for good where it fits: it must draw the same either time.
  using Bloc = std::function<int(Canvas& canvas, int y)>;
  // Draws the top of a page (its number from 1) and returns the first ordinate free under it.
  using Entete = std::function<int(Canvas& canvas, int page)>;
  // Draws the bottom of a finished page.
  using Pied = std::function<void(Canvas& canvas, int page)>;

  // The blocks stand from `haut` (or under the header) down to `bas` on every page. The header of
  // the first page is drawn at once.
  Paginateur(SortieImpression& sortie, int haut, int bas, Entete entete = {}, Pied pied = {});

  // Reserves `hauteur` for the next block and returns the ordinate it starts at: on a new page when
  // it does not fit under the previous block. A block taller than a whole page gets a page of its
  // own and runs over its bottom.
  int Placer(int hauteur);

  // Measures the block without drawing it, places it, draws it there and returns its height.
  int Dessiner(const Bloc& bloc);

  // The height the block uses, measured on the output's canvas without drawing anything; the
  // canvas's font, pen and brush are left as they were.
  int Mesurer(const Bloc& bloc);

  // Ends the current page (its footer) and begins the next one (its header).
  void SautPage();

  // Draws the footer of the last page. Run once, after the last block.
  void Terminer();

  int Y() const { return y; }
  int Page() const { return page; }
  // The room left under the last block on the current page.
  int Reste() const { return bas - y; }
  Canvas& CanvasPage() { return sortie.CanvasImprimante(); }

 private:
  void DebutPage();

  SortieImpression& sortie;
  int haut;
  int bas;
  Entete entete;
  Pied pied;
  int page = 1;
  int y = 0;
  int debutBlocs = 0;  // the first free ordinate of the current page
};

// Draws every page of the document on one canvas, one page under the other with `intervalle`
// units between two pages (filled grey), pages of the given size in the canvas's units. The
// preview's drawing: the pages break as the printer's. Returns the number of pages. A page that
// lies wholly outside the band from `hautVisible` to `basVisible` is laid out without being drawn
// (a screen shows a page or two of a long document at a time).
int DessinerApercuDocument(Document& document, Canvas& canvas, int largeurPage, int hauteurPage,
                           int intervalle, int hautVisible = std::numeric_limits<int>::min(),
                           int basVisible = std::numeric_limits<int>::max());

// The same drawing of the band from `hautVisible` to `basVisible`, for a screen that knows the
// pages already: the pages down to the band are laid out and those in it drawn, alike, but the
// drawing stops at the first page under the band, which nothing after needs laying out for. A line
// of text wholly off the band, which the screen would not show, is not drawn.
void DessinerApercuEnVue(Document& document, Canvas& canvas, int largeurPage, int hauteurPage, int intervalle,
                         int hautVisible, int basVisible);

}  // namespace tn
