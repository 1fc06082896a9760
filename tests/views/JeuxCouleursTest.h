#pragma once
// Sets of colours a teacher may give ten firms, for the tests that check every chart tells its
// firms apart: greys, near-whites, close yellows, all black, and the mixture met in class.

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
  return jeux;
}

// A firm's look as a chart drew one of its points: the pen's colour and the mark's shape (a circle,
// or a polygon of so many corners, filled or not).
struct LookDessine {
  Couleur couleur = COULEUR_NOIR;
  int forme = 0;
};

inline LookDessine LookDe(const Trace& marque) {
  const int forme = marque.type == Trace::Type::Ellipse ? 0 : static_cast<int>(marque.points.size());
  return {marque.stylo.couleur, forme * 2 + (marque.brosse.style == BROSSE_PLEINE ? 1 : 0)};
}

// Every two looks differ by their marks or stand the least CIEDE2000 distance apart.
inline std::vector<std::string> PairesConfondues(const std::vector<LookDessine>& looks) {
  std::vector<std::string> confondues;
  for (std::size_t i = 0; i < looks.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (looks[i].forme == looks[j].forme &&
          DistanceCouleurs(looks[i].couleur, looks[j].couleur) < DISTANCE_COULEURS_MIN)
        confondues.push_back(std::to_string(j) + "/" + std::to_string(i));
  return confondues;
}

}  // namespace tn::test
