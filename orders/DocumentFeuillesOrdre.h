#pragma once
// Order sheets printed: one sheet a page, each of one firm for one year (or a blank form), with
// the same zones for every sheet. The print jobs and the order-sheet preview hand it to the one
// print path (services/Document.h).

#include <algorithm>
#include <string>
#include <vector>

#include "orders/DessinFeuilleOrdre.h"
#include "services/Document.h"

namespace tn {

class GestionnaireMonnaie;

// One sheet of a printout: a firm from 0 and a year index, or ENTREPRISE_AUCUNE and ANNEE_AUCUNE
// for a blank form.
struct FeuilleImprimee {
  int entreprise = ENTREPRISE_AUCUNE;
  int annee = ANNEE_AUCUNE;
};

class DocumentFeuillesOrdre : public Document {
 public:
  DocumentFeuillesOrdre(std::vector<FeuilleImprimee> feuilles, ZonesFeuilleOrdre zones, std::string titre,
                        const GestionnaireMonnaie& monnaie,
                        OrientationPage orientation = OrientationPage::Portrait);

  std::string Titre() const override { return titre; }
  OrientationPage Orientation() const override { return orientation; }
  void DessinerPages(SortieImpression& sortie) override;
  // A sheet a page, whatever the page: a sheet is sized to fit its page. No sheet still begins one.
  int PagesSansMiseEnPage() const override { return std::max<int>(1, static_cast<int>(feuilles.size())); }

  // The sheets' unit on the output's pages: the line height of an 8-point font, or less when the
  // tallest sheet of the printout or its 52 units across would not fit the page. The font is sized
  // to the unit.
  int HauteurLigne(SortieImpression& sortie) const;

 private:
  std::vector<FeuilleImprimee> feuilles;
  ZonesFeuilleOrdre zones;
  std::string titre;
  const GestionnaireMonnaie& monnaie;
  OrientationPage orientation;
};

}  // namespace tn
