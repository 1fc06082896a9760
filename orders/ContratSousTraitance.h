#pragma once
// The blank sub-contracting contract: a printed form with boxes that two firms fill in by hand for
// one agreement (buyer, seller, product, quantity, price, date, round, year and signatures), the
// same items as a line of the order form's sub-contracting tab. It reads no game data: every
// contract sheet is the same.

#include <string>

#include "platform/Canvas.h"
#include "services/Document.h"

namespace tn {

// Draws one contract sheet from the ordinate `haut` down, under the standard page header. `unite`
// is one length in canvas units used across and down the page (the sheet is 50 units wide and
// about 23 units high). The font's size comes back as it was and its style plain. Returns the
// height used.
int DessinerContratSousTraitance(Canvas& canvas, int unite, int haut = 0);

// `nombre` blank contract sheets, one a page, sized to fill the page's width.
class DocumentContratsSousTraitance : public Document {
 public:
  DocumentContratsSousTraitance(int nombre, std::string titre,
                                OrientationPage orientation = OrientationPage::Portrait);

  std::string Titre() const override { return titre; }
  OrientationPage Orientation() const override { return orientation; }
  void DessinerPages(SortieImpression& sortie) override;

 private:
  int nombre;
  std::string titre;
  OrientationPage orientation;
};

}  // namespace tn
