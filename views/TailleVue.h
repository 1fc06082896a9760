#pragma once
// The outer size of a result view, counted the same way on every machine: its client area plus a
// fixed frame for the title bar, the menu bar and the borders. The views lay out their controls
// and scale their printouts from this size, so that neither depends on the window manager.

namespace tn {

constexpr int CADRE_VUE_LARGEUR = 6;
constexpr int CADRE_VUE_HAUTEUR = 50;

struct TailleVue {
  int largeur = 0;
  int hauteur = 0;

  bool operator==(const TailleVue&) const = default;
};

// The outer size of a view whose client area is largeurClient × hauteurClient pixels.
constexpr TailleVue TailleExterieureVue(int largeurClient, int hauteurClient) {
  return {largeurClient + CADRE_VUE_LARGEUR, hauteurClient + CADRE_VUE_HAUTEUR};
}

// The client area of a view of the given outer size.
constexpr TailleVue TailleClientVue(int largeur, int hauteur) {
  return {largeur - CADRE_VUE_LARGEUR, hauteur - CADRE_VUE_HAUTEUR};
}

}  // namespace tn
