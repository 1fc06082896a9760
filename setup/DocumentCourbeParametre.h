#pragma once
// The printed page of the curve editor: one landscape page with the edition's title, the game's
// name and date, the logo in a frame, the window's caption and title line, and the chart with the
// window's margins, everything scaled from the window's size to the page's.

#include <string>

#include "services/Document.h"

namespace tn {

class BoitesDialogue;
class EditionCourbe;

class DocumentCourbeParametre : public Document {
 public:
  // The size of the window the page reproduces, counted as the window's layout counts it.
  DocumentCourbeParametre(EditionCourbe& edition, int largeurFenetre, int hauteurFenetre);

  std::string Titre() const override;
  std::string NomFichier() const override;
  OrientationPage Orientation() const override { return OrientationPage::Paysage; }
  void DessinerPages(SortieImpression& sortie) override;

 private:
  EditionCourbe& edition;
  int largeurFenetre;
  int hauteurFenetre;
};

// Prints the page on `sortie` and tells the animator: sent to the printer, or not printed. A
// failed job is never left open and puts the printer back in the orientation it had; the failure
// is logged. True when the page was printed.
bool ImprimerCourbe(EditionCourbe& edition, int largeurFenetre, int hauteurFenetre, SortieImpression& sortie,
                    BoitesDialogue& dialogues);

}  // namespace tn
