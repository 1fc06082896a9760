/*
 * Prints order sheets one to a page, all at one common line height. DessinerPages resets the
 * canvas, takes the unit from HauteurLigne, then draws each sheet from the top of its page.
 * HauteurLigne runs the same drawing routine without output, so it measures the very zones and
 * decisions that get printed.
 */
#include "orders/DocumentFeuillesOrdre.h"

#include <algorithm>
#include <utility>

#include "platform/CanvasRelais.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int TAILLE_POLICE_FEUILLE = 8;
constexpr int LARGEUR_FEUILLE = 52;  // units, the two-column area included
// The unit the sheets are measured with before they are sized to the page.
constexpr int UNITE_MESURE = 100;

}  // namespace TN_FICHIER
}  // namespace

DocumentFeuillesOrdre::DocumentFeuillesOrdre(std::vector<FeuilleImprimee> feuilles, ZonesFeuilleOrdre zones,
                                             std::string titre, const GestionnaireMonnaie& monnaie,
                                             OrientationPage orientation)
    : feuilles(std::move(feuilles)),
      zones(zones),
      titre(std::move(titre)),
      monnaie(monnaie),
      orientation(orientation) {}

int DocumentFeuillesOrdre::HauteurLigne(SortieImpression& sortie) const {
  Canvas& page = sortie.CanvasImprimante();
  const int ppp = page.PixelsParPouceY();
  int lh = std::min(HauteurLigneFeuille(TN_FICHIER::TAILLE_POLICE_FEUILLE, ppp),
                    sortie.LargeurPage() / TN_FICHIER::LARGEUR_FEUILLE);
  // The height of each sheet, drawn nowhere at a known unit; heights grow with the unit.
  CanvasRelais mesure(&page);
  mesure.dessiner = false;
  for (const FeuilleImprimee& f : feuilles) {
    // Drawing leaves the font italic, so each measure starts again from the page's font.
    mesure.police = page.police;
    mesure.police.taille = TaillePolicePourLigne(TN_FICHIER::UNITE_MESURE, ppp);
    const int hauteur =
        DessinerFeuilleOrdre(mesure, TN_FICHIER::UNITE_MESURE, 0, zones, f.entreprise, f.annee, monnaie);
    // Scales to the page, rounding down: a sheet 7000 high at unit 100 on a page 6600 high gives
    // 94. The product is 64-bit against overflow, and a height of 0 cannot divide.
    if (hauteur > 0)
      lh = std::min<int>(lh,
                         static_cast<long long>(sortie.HauteurPage()) * TN_FICHIER::UNITE_MESURE / hauteur);
  }
  return std::max(lh, 1);
}

void DocumentFeuillesOrdre::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  // HauteurLigne copies this font for its measures, so the reset comes first.
  canvas.police = Police{};
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  const int lh = HauteurLigne(sortie);
  bool premiere = true;
  for (const FeuilleImprimee& f : feuilles) {
    // Breaks fall between sheets only, so no blank page leads or ends the printout.
    if (!premiere) sortie.NouvellePage();
    premiere = false;
    canvas.police = Police{};
    canvas.police.taille = TaillePolicePourLigne(lh, canvas.PixelsParPouceY());
    canvas.stylo = Stylo{};
    canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    DessinerFeuilleOrdre(canvas, lh, 0, zones, f.entreprise, f.annee, monnaie);
  }
}

}  // namespace tn
