/*
 * Draws the strip of a game's years on a canvas and puts the same state into words. Both paths
 * walk the years from 1, read AnneeSauvegardee for the saved ones, and add the web turn under one
 * shared test. The drawing takes its column width from LargeurAnneeProgression and gives up when
 * that is 0. The caller passes the year count, current year and first calendar year, while the
 * saved flags and web turn are globals read at each call.
 */
#include "shell/ProgressPanel.h"

#include <string>

#include "model/GameData.h"
#include "platform/TexteGris.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {
constexpr Couleur kArgent = RVB(192, 192, 192);
constexpr Couleur kBleu = RVB(0, 0, 255);
constexpr Couleur kVert = RVB(0, 128, 0);
constexpr Couleur kGris = RVB(128, 128, 128);

bool TourWebAffiche() {
  return ModuleWeb != 0 && webIdPartie != -1;
}

void LigneBrisee(Canvas& canvas, std::initializer_list<Point> points) {
  auto p = points.begin();
  canvas.DeplacerVers(p->x, p->y);
  for (++p; p != points.end(); ++p) canvas.LigneVers(p->x, p->y);
}
}  // namespace TN_FICHIER
}  // namespace

// The 50 pixels are the margin left of the first separator: 650 wide with 10 years gives 60 per
// year. Integer division gives 0 once fewer pixels than years remain, and DessinerProgression then
// draws nothing.
int LargeurAnneeProgression(int largeur, int nombreAnnees) {
  if (nombreAnnees <= 0) return 0;
  if (largeur <= 50) return 1;
  return (largeur - 50) / nombreAnnees;
}

void DessinerProgression(Canvas& canvas, int largeur, int hauteur, const DonneesProgression& d) {
  const int n = d.nombreAnnees;
  const int w = LargeurAnneeProgression(largeur, n);
  if (w == 0) return;
  const int a0 = d.anneeCourante;

  canvas.brosse.style = BROSSE_VIDE;
  canvas.stylo = Stylo{TN_FICHIER::kArgent, 1, StyleTrait::Continu};
  const unsigned styleDeBase = canvas.police.style;

  for (int a = 1; a <= n && a < NB_ANNEES_SLOTS; ++a) {
    if (a > 1) canvas.Ligne({50 + w * (a - 1), 25}, {50 + w * (a - 1), 45});
    // The current year is tested first, so it stays blue and bold even when it is also saved.
    if (a == a0) {
      canvas.police.couleur = TN_FICHIER::kBleu;
      canvas.police.style = styleDeBase | STYLE_GRAS;
    } else if (AnneeSauvegardee[a] == 1) {
      canvas.police.couleur = TN_FICHIER::kVert;
      canvas.police.style = styleDeBase | STYLE_SOULIGNE;
    } else {
      // The years neither current nor saved, on the window's white.
      canvas.police.couleur = CouleurTexteGrise();
    }
    canvas.SortieTexte(2 + w * a, 28, std::to_string(d.anneeInitiale + a - 1));
    canvas.police.style = styleDeBase;
  }

  canvas.stylo.couleur = TN_FICHIER::kGris;
  // The peak rises under the current year's label: with w = 60 and year 3 it climbs from x = 150
  // to 190 and returns at 230.
  TN_FICHIER::LigneBrisee(canvas, {{0, hauteur - 5},
                                   {w * a0 - 30, hauteur - 5},
                                   {w * a0 + 10, hauteur - 25},
                                   {w * a0 + 50, hauteur - 5},
                                   {largeur, hauteur - 5}});

  if (TN_FICHIER::TourWebAffiche()) {
    const int t = TourWeb;
    canvas.stylo.couleur = TN_FICHIER::kVert;
    // Same columns as the grey line but pointing down, its tip at y = 25 just above the labels at
    // 28.
    TN_FICHIER::LigneBrisee(
        canvas, {{w * t - 30, 1}, {w * t - 30, 5}, {w * t + 10, 25}, {w * t + 50, 5}, {w * t + 50, 1}});
    canvas.police.couleur = TN_FICHIER::kVert;
    canvas.police.style = styleDeBase;
    canvas.SortieTexte(w * t, 5, "Web");
  }
}

std::string DescriptionProgression(const DonneesProgression& d) {
  std::string description;
  const auto ajouter = [&description](const std::string& morceau) {
    // The first piece stands alone; each later one goes through the list text, which supplies the
    // joining.
    description +=
        description.empty() ? morceau : Composer(Msg("EcranPrincipal_AnneeSuivanteDansListe"), {morceau});
  };
  for (int a = 1; a <= d.nombreAnnees && a < NB_ANNEES_SLOTS; ++a) {
    // Order matters: a saved year after the current one is described as saved, not as still to
    // come.
    const char* cle = a == d.anneeCourante       ? "EcranPrincipal_AnneeCourante"
                      : AnneeSauvegardee[a] == 1 ? "EcranPrincipal_AnneeEnregistree"
                      : a > d.anneeCourante      ? "EcranPrincipal_AnneeAVenir"
                                                 : "EcranPrincipal_AnneeNonEnregistree";
    ajouter(Composer(Msg(cle), {d.anneeInitiale + a - 1}));
  }
  if (!description.empty() && TN_FICHIER::TourWebAffiche())
    ajouter(Composer(Msg("EcranPrincipal_AnneeTourWeb"), {d.anneeInitiale + TourWeb - 1}));
  return description;
}

}  // namespace tn
