#pragma once
// The synthesis printout: the current year's figures of every firm in five framed tables, one per
// product A, B and C, then the other information in two tables, laid out in lines of the printer
// font; and the screen copies of the synthesis window, one job per page. Both read only the game
// data, the catalogue and the currency manager, so the main window prints the synthesis without
// showing its window.

#include <functional>
#include <string>

#include "services/Document.h"

namespace tn {

class GestionnaireMonnaie;

// The measures of the printout, from the printer's font size S and resolution.
struct GeometrieSynthese {
  int taille = 8;        // S, points
  int uniteX = 0;        // w: the font size in device units across
  int hauteurLigne = 0;  // L: 1.6 times the font size in device units down
  int lignesMax = 0;     // the lines a page holds, less two kept in hand
};

// S is 8 points, lowered while a table of other information (70 units w) is wider than the page.
GeometrieSynthese MesurerSynthese(SortieImpression& sortie);

// The title of every page: the printout's title and the calendar year of the current year.
std::string TitreImpressionSynthese();
// The title at the head of each printed page, naming the unit of its amounts as the window's
// title does.
std::string TitrePageSynthese(const GestionnaireMonnaie& monnaies);

class DocumentSynthese : public Document {
 public:
  explicit DocumentSynthese(const GestionnaireMonnaie& monnaies) : monnaies(monnaies) {}

  // The edition's title, as the job's name.
  std::string Titre() const override;
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

 private:
  const GestionnaireMonnaie& monnaies;
};

// Prints the synthesis as one job, then says it was sent. A failure is shown and logged; a PDF
// file the user declines says nothing. True when the printout went out.
bool ImprimerSynthese(const GestionnaireMonnaie& monnaies, SortieImpression& sortie);

// One screen copy: the program picture that holds it and its size in pixels.
struct CopieEcran {
  std::string image;
  int largeur = 0;
  int hauteur = 0;
};

// One page holding the picture, scaled to the page's width (or height) without distortion.
class DocumentCopieEcran : public Document {
 public:
  explicit DocumentCopieEcran(CopieEcran copie) : copie(std::move(copie)) {}
  std::string Titre() const override;
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

 private:
  CopieEcran copie;
};

// The name proposed for the synthesis' PDF file, printed or copied from the screen.
std::string NomFichierSynthese();

// Prints `nombrePages` screen copies, each a job of its own on a printer and all in one PDF file:
// montrer(page) shows page `page` (from 0) and answers its copy. Then the end message. A job that
// fails stops there, shown and logged.
bool ImprimerCopiesEcran(int nombrePages, const std::function<CopieEcran(int page)>& montrer,
                         SortieImpression& sortie);

}  // namespace tn
