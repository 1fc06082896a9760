// The pie chart: each chosen firm's share of the total of all firms in play, for one year.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/Echelles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

void Graphique::DessineCamembert(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  // 2π as the pie has always taken it.
  constexpr double kDeuxPi = 6.2831854;
  const double r = static_cast<double>(std::max(0, std::min(largeur, hauteur) / 2));
  hautGraphe = haut;
  gaucheGraphe = gauche;
  hauteurGraphe = hauteur;
  largeurGraphe = largeur;
  if (tableCourante == nullptr) return;
  const int N = NombreEntreprises;
  const int y = std::clamp((anneeListe < 0 ? 0 : anneeListe) + 1, 0, NB_ANNEES_MAX);
  std::array<float, NB_ENTREPRISES_MAX + 1> cumul{};
  for (int f = 0; f < N; ++f) {
    const float v = Valeur(f, y);
    cumul[I(f + 1)] = v >= 0 ? cumul[I(f)] + v : cumul[I(f)];
  }
  const float T = cumul[I(N)];
  canvas.brosse.style = BROSSE_VIDE;
  if (T == 0) {
    canvas.police.taille += 4;
    canvas.SortieTexte(150, 200, Msg("Graphique_Pasdecamembertaffichable"));
    canvas.police.taille -= 4;
  }
  const double cx = 150 + r;
  const double cy = haut + r;
  for (int f = 0; f < N && T != 0 && std::isfinite(T); ++f) {
    if (!entrepriseSelectionnee[I(f + 1)] || !(cumul[I(f + 1)] != cumul[I(f)])) continue;
    const double a = cumul[I(f)];
    const double b = cumul[I(f + 1)];
    // A slice too light for the ground keeps its fill, outlined (and hatched) deeper.
    canvas.brosse = {StyleEntreprise[f] == BROSSE_PLEINE ? CouleurEntreprise[f] : CouleurTraitEntreprise(f),
                     StyleEntreprise[f]};
    canvas.stylo = {CouleurTraitEntreprise(f), 1, StyleTrait::Continu};
    if (b == T && a == 0) {
      canvas.Ellipse({DX(150), DY(haut), DX(2 * r + 150), DY(haut + 2 * r)});
    } else {
      // The wedge from angle 2πa/T to 2πb/T, clockwise on the screen from 3 o'clock: y grows
      // downwards, so a growing angle turns clockwise.
      const double debut = kDeuxPi * a / T;
      const double fin = kDeuxPi * b / T;
      const double rayonEcran = r * std::max(facteurX, facteurY);
      const int pas = std::max(2, static_cast<int>(std::ceil((fin - debut) * rayonEcran / 3)));
      std::vector<Point> sommets;
      sommets.reserve(static_cast<std::size_t>(pas) + 2);
      sommets.push_back({DX(cx), DY(cy)});
      for (int i = 0; i <= pas; ++i) {
        const double t = debut + (fin - debut) * i / pas;
        sommets.push_back({DX(std::cos(t) * r + cx), DY(std::sin(t) * r + cy)});
      }
      canvas.Polygone(sommets);
    }
    canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    const double m = kDeuxPi * (a + (b - a) * 0.5) / T;
    canvas.DeplacerVers(DX(cx + r * std::cos(m)), DY(cy + r * std::sin(m)));
    const int labelX = std::cos(m) > 0 ? TronquerEntier(2 * r + 150 + 50) : 50;
    const int labelY = TronquerEntier(cy + r * std::sin(m));
    canvas.LigneVers(labelX * facteurX, labelY * facteurY);
    const int pourcent = TronquerEntier((b - a) / T * 100);
    canvas.SortieTexte((labelX - 30) * facteurX, labelY * facteurY,
                       LibelleDeuxPoints(Msg("Graphique_entreprise") + " " + std::to_string(f + 1)) + " " +
                           Pourcentage(std::to_string(pourcent)));
  }
  listeVisible = true;
}

}  // namespace tn
