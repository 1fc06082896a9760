#pragma once
// Sets of colours a teacher may give ten firms, for the tests that check every chart tells its
// firms apart on the screen and on greyscale paper: greys, near-whites, close yellows, all black,
// the mixture met in class, a new game's colours, and the personalisation palette's colours that
// print as middle greys.

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "tests/support/CanvasEnregistreur.h"
#include "views/CouleursDistinctes.h"

namespace tn::test {

struct JeuCouleurs {
  std::string nom;
  std::vector<Couleur> couleurs;
};

inline void PrintTo(const JeuCouleurs& jeu, std::ostream* os) {
  *os << jeu.nom;
}

inline std::vector<JeuCouleurs> JeuxCouleursEnseignant() {
  std::vector<JeuCouleurs> jeux = {{"Greys", {}}, {"NearWhites", {}}, {"CloseYellows", {}}};
  for (int i = 0; i < 10; ++i) {
    jeux[0].couleurs.push_back(RVB(100 + 15 * i, 100 + 15 * i, 100 + 15 * i));
    jeux[1].couleurs.push_back(RVB(255 - i, 255 - 2 * i, 250 - i));
    jeux[2].couleurs.push_back(RVB(255, 255 - 4 * i, 10 * i));
  }
  jeux.push_back({"AllBlack", std::vector<Couleur>(10, COULEUR_NOIR)});
  jeux.push_back(
      {"TheClass",
       {RVB(255, 0, 0), COULEUR_NOIR, RVB(250, 250, 245), RVB(0, 0, 255), RVB(255, 255, 224),
        RVB(255, 255, 0), RVB(0, 128, 0), RVB(128, 128, 128), RVB(211, 211, 211), RVB(255, 128, 0)}});
  jeux.push_back(
      {"NewGame",
       {RVB(255, 0, 0), RVB(0, 128, 0), RVB(0, 0, 255), RVB(128, 0, 0), RVB(128, 128, 0), RVB(128, 0, 128),
        RVB(128, 160, 255), RVB(0, 128, 128), RVB(255, 0, 255), RVB(0, 255, 0)}});
  jeux.push_back(
      {"PaletteMiddleGreys",
       {RVB(255, 0, 0), RVB(0, 128, 0), RVB(128, 128, 0), RVB(0, 128, 128), RVB(255, 0, 255),
        RVB(128, 128, 128), RVB(255, 0, 144), RVB(255, 128, 0), RVB(255, 128, 128), RVB(128, 160, 255)}});
  return jeux;
}

// The lightness L* of the grey a colour prints as on a greyscale printer, by its luminance and by
// the weighted sum of its coded channels (the two ways printers and PDF rasterisers make greys).
inline std::array<double, 2> ClartesPapier(Couleur c) {
  const auto lineaire = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const auto clarte = [](double y) { return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389 / 27; };
  const double y =
      0.2126 * lineaire(RougeDe(c)) + 0.7152 * lineaire(VertDe(c)) + 0.0722 * lineaire(BleuDe(c));
  const double canaux = 0.299 * RougeDe(c) + 0.587 * VertDe(c) + 0.114 * BleuDe(c);
  return {clarte(y), clarte(lineaire(canaux))};
}

// Whether two colours drawn alike print as greys a reader tells apart: a step of lightness of at
// least 10 whichever way the printer made them.
inline bool GrisDistincts(Couleur x, Couleur y) {
  const std::array<double, 2> a = ClartesPapier(x);
  const std::array<double, 2> b = ClartesPapier(y);
  return std::abs(a[0] - b[0]) >= 10 && std::abs(a[1] - b[1]) >= 10;
}

// Whether two colours drawn alike are told apart on the screen and on greyscale paper.
inline bool LooksDistincts(Couleur x, Couleur y) {
  return DistanceCouleurs(x, y) >= DISTANCE_COULEURS_MIN && GrisDistincts(x, y);
}

// A firm's look as a chart drew one of its points: the pen's colour and the mark's shape (a circle,
// or a polygon of so many corners, its first side flat or not, filled or not: a square and a
// diamond, a triangle and one pointing down, tell apart).
struct LookDessine {
  Couleur couleur = COULEUR_NOIR;
  int forme = 0;
};

inline LookDessine LookDe(const Trace& marque) {
  const bool polygone = marque.type != Trace::Type::Ellipse && marque.points.size() >= 2;
  const int coins = polygone ? static_cast<int>(marque.points.size()) : 0;
  const int plat = polygone && marque.points[0].y == marque.points[1].y ? 1 : 0;
  const bool plein = marque.brosse.style == BROSSE_PLEINE && marque.brosse.couleur == marque.stylo.couleur;
  return {marque.stylo.couleur, (coins * 2 + plat) * 2 + (plein ? 1 : 0)};
}

// The marks a chart drew, circles and outlined polygons (a gradient's bands have no outline), in
// the order it drew them.
inline std::vector<Trace> Marques(const CanvasEnregistreur& c) {
  std::vector<Trace> marques;
  for (const Trace& t : c.traces)
    if (t.type == Trace::Type::Ellipse ||
        (t.type == Trace::Type::Polygone && t.stylo.style != StyleTrait::Aucun))
      marques.push_back(t);
  return marques;
}

// The box a mark fills: a circle's own, a polygon's corners' bounds. Every mark's box is centred
// on its point.
inline Rect BoiteMarque(const Trace& marque) {
  if (marque.type == Trace::Type::Ellipse || marque.points.empty()) return marque.rect;
  Rect r{marque.points[0].x, marque.points[0].y, marque.points[0].x, marque.points[0].y};
  for (const Point& p : marque.points) {
    r.gauche = std::min(r.gauche, p.x);
    r.haut = std::min(r.haut, p.y);
    r.droite = std::max(r.droite, p.x);
    r.bas = std::max(r.bas, p.y);
  }
  return r;
}

// The pairs of looks drawn in the same mark whose colours are not told apart on the screen or on
// greyscale paper.
inline std::vector<std::string> PairesConfondues(const std::vector<LookDessine>& looks) {
  std::vector<std::string> confondues;
  for (std::size_t i = 0; i < looks.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (looks[i].forme == looks[j].forme && !LooksDistincts(looks[i].couleur, looks[j].couleur))
        confondues.push_back(std::to_string(j) + "/" + std::to_string(i));
  return confondues;
}

}  // namespace tn::test
