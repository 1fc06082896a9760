#include "services/SortieBandesDessous.h"

#include <algorithm>
#include <utility>

namespace tn {

SortieBandesDessous::SortieBandesDessous(SortieImpression& cible_) : cible(cible_), canvas(cible_) {
  const Canvas& sien = cible.CanvasImprimante();
  canvas.police = sien.police;
  canvas.stylo = sien.stylo;
  canvas.brosse = sien.brosse;
}

Canvas& SortieBandesDessous::CanvasDiffere::Cible() {
  Canvas& c = sortie.CanvasImprimante();
  c.police = police;
  c.stylo = stylo;
  c.brosse = brosse;
  return c;
}

void SortieBandesDessous::CanvasDiffere::Garder(std::function<void(Canvas&)> dessin) {
  reste.push_back([police = police, stylo = stylo, brosse = brosse, dessin = std::move(dessin)](Canvas& c) {
    c.police = police;
    c.stylo = stylo;
    c.brosse = brosse;
    dessin(c);
  });
}

void SortieBandesDessous::CanvasDiffere::BandeAssombrissante(int x, int y, int largeur, int sens,
                                                             const std::vector<Couleur>& gris) {
  if (largeur <= 0) return;
  // Row i of the band stands at y + sens * i, as the darkening band lays it. A band's greys step
  // by one between neighbouring rows as its whole-number gradient rounds them: the rows whose greys
  // lie within one of each other make one rectangle of their mean grey, none of its rows then a grey
  // off, where a rectangle a row would fill a page with thousands of them.
  // A band is grey: its red gives its level, as the darkening band takes it.
  const auto niveau = [](Couleur c) { return RougeDe(c); };
  const int pas = sens >= 0 ? 1 : -1;
  for (std::size_t debut = 0; debut < gris.size();) {
    int bas = niveau(gris[debut]);
    int haut = bas;
    long long somme = bas;
    std::size_t fin = debut + 1;
    for (; fin < gris.size(); ++fin) {
      const int g = niveau(gris[fin]);
      if (std::max(haut, g) - std::min(bas, g) > 1) break;
      bas = std::min(bas, g);
      haut = std::max(haut, g);
      somme += g;
    }
    const long long n = static_cast<long long>(fin - debut);
    const int moyen = static_cast<int>((2 * somme + n) / (2 * n));
    const int y1 = y + pas * static_cast<int>(debut);
    const int y2 = y + pas * static_cast<int>(fin - 1);
    aplats.push_back({{x, std::min(y1, y2), x + largeur, std::max(y1, y2) + 1}, RVB(moyen, moyen, moyen)});
    debut = fin;
  }
}

void SortieBandesDessous::CanvasDiffere::Poser() {
  if (aplats.empty() && reste.empty()) return;
  Canvas& c = sortie.CanvasImprimante();
  for (const Aplat& a : aplats) {
    c.brosse = {a.gris, BROSSE_PLEINE};
    c.RemplirRectangle(a.rectangle);
  }
  for (const auto& dessin : reste) dessin(c);
  Oublier();
  Cible();
}

void SortieBandesDessous::CanvasDiffere::Oublier() {
  aplats.clear();
  reste.clear();
}

}  // namespace tn
