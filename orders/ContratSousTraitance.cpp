#include "orders/ContratSousTraitance.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/Arithmetic.h"
#include "orders/DessinFeuilleOrdre.h"
#include "platform/CanvasRelais.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// One box of a row: its left and right columns and its label key (empty: a box to write in).
struct CaseContrat {
  int gauche;
  int droite;
  const char* cle;
};

struct RangeeContrat {
  CaseContrat cases[6];
  int nombre;
};

// clang-format off
const RangeeContrat kRangees[] = {
    {{{5, 17, "Ordre_ST_Acheteur"}, {17, 22, ""}, {22, 32, "Ordre_ST_Nom"}, {32, 50, ""}}, 4},
    {{{5, 17, "Ordre_ST_Vendeur"},  {17, 22, ""}, {22, 32, "Ordre_ST_Nom"}, {32, 50, ""}}, 4},
    {{{5, 17, "Ordre_ST_Produit"},  {17, 22, ""}, {22, 32, "Ordre_ST_Quantite"}, {32, 40, ""},
      {40, 45, "Ordre_ST_Prix"}, {45, 50, ""}}, 6},
    {{{5, 32, "Ordre_ST_Date"},      {32, 50, ""}}, 2},
    {{{5, 32, "Ordre_ST_Tour"},      {32, 50, ""}}, 2},
    {{{5, 32, "Ordre_ST_Annee"},     {32, 50, ""}}, 2},
    {{{5, 32, "Ordre_ST_Signature"}, {32, 50, ""}}, 2},
};
// clang-format on

}  // namespace TN_FICHIER
}  // namespace

int DessinerContratSousTraitance(Canvas& cible, int unite, int haut) {
  // Drawn from the top of a page; a relay moves it down to `haut` without changing a coordinate.
  CanvasRelais canvas(&cible);
  canvas.decalageY = haut;
  canvas.police = cible.police;
  canvas.stylo = cible.stylo;
  canvas.brosse = cible.brosse;

  const Etendu u = unite;
  const auto Y = [&](Etendu ligne) { return TronquerEntier(ligne * u); };

  const int premiere = ImprimerEntetePage(canvas, unite, unite, "", "", 0);
  int L = premiere + 3;

  canvas.police.style |= STYLE_GRAS | STYLE_ITALIQUE;
  canvas.police.taille += 4;
  EcrireTexte(canvas, 5 * unite, 22 * unite, Y(L) - 10, Msg("Ordre_ContratSousTraitance"), ALIGNEMENT_CENTRE);
  canvas.police.taille -= 4;
  canvas.police.style = STYLE_AUCUN;

  L += 2;
  canvas.police.taille += 2;
  int bas = Y(L);
  for (const TN_FICHIER::RangeeContrat& rangee : TN_FICHIER::kRangees) {
    // Each box framed before its label, which stands in the middle of its height, clear of both
    // rules; a box without one is left to write in.
    for (int i = 0; i < rangee.nombre; ++i) {
      const TN_FICHIER::CaseContrat& c = rangee.cases[i];
      DessinerCadre(canvas, c.gauche * unite, Y(L), c.droite * unite, Y(L + 1.5L));
      if (*c.cle == '\0') continue;
      const std::string libelle = Msg(c.cle);
      const int y = Y(L) + (Y(L + 1.5L) - Y(L) - canvas.HauteurTexte(libelle)) / 2;
      EcrireTexte(canvas, c.gauche * unite, c.droite * unite, y, libelle, ALIGNEMENT_DROITE);
    }
    bas = Y(L + 1.5L);
    L += 2;
  }
  canvas.police.taille -= 2;

  cible.police = canvas.police;
  cible.stylo = canvas.stylo;
  cible.brosse = canvas.brosse;
  return bas;
}

DocumentContratsSousTraitance::DocumentContratsSousTraitance(int nombre, std::string titre,
                                                             OrientationPage orientation)
    : nombre(nombre), titre(std::move(titre)), orientation(orientation) {}

void DocumentContratsSousTraitance::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  // The sheet spans 50 units across and about 23 down: one unit is a 52nd of the page's width,
  // or less when the page is too short for it (landscape). The unit is the line height of the
  // font, 1.4 times its size, so that the labels fit their boxes.
  const int unite = std::max(1, std::min(sortie.LargeurPage() / 52, sortie.HauteurPage() / 26));
  canvas.police = Police{};
  canvas.police.taille = TaillePolicePourLigne(unite, canvas.PixelsParPouceY());
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  for (int i = 0; i < nombre; ++i) {
    if (i > 0) sortie.NouvellePage();
    DessinerContratSousTraitance(canvas, unite);
  }
}

}  // namespace tn
