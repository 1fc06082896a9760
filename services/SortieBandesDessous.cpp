#include "services/SortieBandesDessous.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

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

void SortieBandesDessous::CanvasDiffere::Garder(Genre genre, const Rect& r, int a, int b,
                                                std::size_t indice) {
  if (etats.empty() || !(etats.back().police == police) || !(etats.back().stylo == stylo) ||
      !(etats.back().brosse == brosse))
    etats.push_back({police, stylo, brosse});
  dessins.push_back({genre, r, a, b, etats.size() - 1, indice});
}

void SortieBandesDessous::CanvasDiffere::Polygone(const std::vector<Point>& sommets) {
  polygones.push_back(sommets);
  Garder(Genre::Polygone, {}, 0, 0, polygones.size() - 1);
}

bool SortieBandesDessous::CanvasDiffere::DessinerImage(const Rect& r, const std::string& nom) {
  textes.push_back(nom);
  Garder(Genre::Image, r, 0, 0, textes.size() - 1);
  return true;
}

void SortieBandesDessous::CanvasDiffere::DessinerTexte(int x, int y, const std::string& texte) {
  textes.push_back(texte);
  Garder(Genre::Texte, {x, y, x, y}, 0, 0, textes.size() - 1);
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

namespace {
namespace TN_FICHIER {

// The order the page's bands are laid in: grey after grey, in the order each grey first came, each
// grey's rectangles in the order drawn, so that the output sets each grey once (a PDF page writes
// every change of colour out); or the order drawn, where that could change what shows. Rectangles
// of two greys that overlap or lie close enough to share a pixel of a coarse rendering (a quarter
// of a pixel at 72 dpi blends the later over the earlier) keep their order: the page looks the same.
std::vector<std::size_t> OrdreAplats(const std::vector<Rect>& rectangles, const std::vector<Couleur>& gris) {
  const std::size_t n = rectangles.size();
  std::vector<std::size_t> ordre(n);
  for (std::size_t i = 0; i < n; ++i) ordre[i] = i;
  // The rank of each rectangle's grey: the order in which the greys first came.
  std::vector<std::size_t> rang(n);
  std::vector<Couleur> vus;
  for (std::size_t i = 0; i < n; ++i) {
    const auto it = std::find(vus.begin(), vus.end(), gris[i]);
    rang[i] = static_cast<std::size_t>(it - vus.begin());
    if (it == vus.end()) vus.push_back(gris[i]);
  }
  if (vus.size() < 2 || vus.size() == n) return ordre;
  // Neighbours found from the rectangles sorted by their top: each with those that start before it
  // ends (and the margin).
  constexpr int MARGE = 24;  // page units: 600 an inch
  std::vector<std::size_t> parHaut = ordre;
  std::sort(parHaut.begin(), parHaut.end(),
            [&](std::size_t a, std::size_t b) { return rectangles[a].haut < rectangles[b].haut; });
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = parHaut[k];
    const Rect& a = rectangles[i];
    for (std::size_t l = k + 1; l < n && rectangles[parHaut[l]].haut < a.bas + MARGE; ++l) {
      const std::size_t j = parHaut[l];
      const Rect& b = rectangles[j];
      if (rang[i] == rang[j] || b.gauche >= a.droite + MARGE || a.gauche >= b.droite + MARGE) continue;
      // Drawn first, it must stay first.
      if ((i < j) != (rang[i] < rang[j])) return ordre;
    }
  }
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return rang[a] < rang[b]; });
  return ordre;
}

}  // namespace TN_FICHIER
}  // namespace

void SortieBandesDessous::CanvasDiffere::Poser() {
  if (aplats.empty() && dessins.empty()) return;
  Canvas& c = sortie.CanvasImprimante();
  std::vector<Rect> rectangles;
  std::vector<Couleur> gris;
  rectangles.reserve(aplats.size());
  gris.reserve(aplats.size());
  for (const Aplat& a : aplats) {
    rectangles.push_back(a.rectangle);
    gris.push_back(a.gris);
  }
  for (const std::size_t i : TN_FICHIER::OrdreAplats(rectangles, gris)) {
    c.brosse = {gris[i], BROSSE_PLEINE};
    c.RemplirRectangle(rectangles[i]);
  }
  // Each drawing in its state, set only where it changes.
  std::size_t etat = etats.size();
  for (const Dessin& d : dessins) {
    if (d.etat != etat) {
      etat = d.etat;
      c.police = etats[etat].police;
      c.stylo = etats[etat].stylo;
      c.brosse = etats[etat].brosse;
    }
    switch (d.genre) {
      case Genre::Ligne:
        c.Ligne({d.r.gauche, d.r.haut}, {d.r.droite, d.r.bas});
        break;
      case Genre::Cadre:
        c.Cadre(d.r);
        break;
      case Genre::Rectangle:
        c.Rectangle(d.r);
        break;
      case Genre::RectangleArrondi:
        c.RectangleArrondi(d.r, d.a, d.b);
        break;
      case Genre::Ellipse:
        c.Ellipse(d.r);
        break;
      case Genre::Polygone:
        c.Polygone(polygones[d.indice]);
        break;
      case Genre::Remplir:
        c.RemplirRectangle(d.r);
        break;
      case Genre::Texte:
        c.SortieTexteUneLigne(d.r.gauche, d.r.haut, textes[d.indice]);
        break;
      case Genre::Image:
        c.DessinerImage(d.r, textes[d.indice]);
        break;
    }
  }
  Oublier();
  Cible();
}

void SortieBandesDessous::CanvasDiffere::Oublier() {
  aplats.clear();
  dessins.clear();
  etats.clear();
  textes.clear();
  polygones.clear();
}

}  // namespace tn
