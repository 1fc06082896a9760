#pragma once
// A canvas that stays the same object while the surface under it changes: it hands its drawing
// state (font, pen, brush) to its target at each call. It can shift what it draws (pages stacked
// one under the other on a screen) or draw nothing while still measuring texts on its target (a
// block measured before it is placed).

#include <algorithm>
#include <limits>

#include "platform/Canvas.h"

namespace tn {

class CanvasRelais : public Canvas {
 public:
  explicit CanvasRelais(Canvas* cible_ = nullptr) : cible(cible_) {}

  Canvas* cible;  // must be set before the first call
  bool dessiner = true;
  int decalageX = 0;  // added to every position drawn
  int decalageY = 0;
  // The band of the target (shift included) that shows: a line of text wholly above or under it is
  // not drawn, as a screen that paints only that band would show nothing of it; it still measures.
  int hautVisible = std::numeric_limits<int>::min();
  int basVisible = std::numeric_limits<int>::max();

  int AscendanteTexte() override { return Cible().AscendanteTexte(); }
  void Ligne(Point de, Point a) override {
    if (dessiner) Cible().Ligne(Decale(de), Decale(a));
  }
  void Cadre(const Rect& r) override {
    if (dessiner) Cible().Cadre(Decale(r));
  }
  void Rectangle(const Rect& r) override {
    if (dessiner) Cible().Rectangle(Decale(r));
  }
  void RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) override {
    if (dessiner) Cible().RectangleArrondi(Decale(r), largeurCoin, hauteurCoin);
  }
  void Ellipse(const Rect& r) override {
    if (dessiner) Cible().Ellipse(Decale(r));
  }
  void Polygone(const std::vector<Point>& sommets) override {
    if (!dessiner) return;
    std::vector<Point> decales;
    decales.reserve(sommets.size());
    for (const Point& p : sommets) decales.push_back(Decale(p));
    Cible().Polygone(decales);
  }
  void RemplirRectangle(const Rect& r) override {
    if (dessiner) Cible().RemplirRectangle(Decale(r));
  }
  void BandeAssombrissante(int x, int y, int largeur, int sens, const std::vector<Couleur>& gris) override {
    if (dessiner) Cible().BandeAssombrissante(x + decalageX, y + decalageY, largeur, sens, gris);
  }
  // Drawing nothing, the picture is taken as found: a block measures as it will draw.
  bool DessinerImage(const Rect& r, const std::string& nom) override {
    return !dessiner || Cible().DessinerImage(Decale(r), nom);
  }
  int PixelsParPouceX() const override { return cible->PixelsParPouceX(); }
  int PixelsParPouceY() const override { return cible->PixelsParPouceY(); }

 protected:
  void DessinerTexte(int x, int y, const std::string& texte) override {
    if (!dessiner || HorsBande(y + decalageY)) return;
    Cible().SortieTexteUneLigne(x + decalageX, y + decalageY, texte);
  }
  int MesurerLargeur(const std::string& texte) override { return Cible().LargeurTexteUneLigne(texte); }
  int MesurerHauteur(const std::string& texte) override { return Cible().HauteurTexteUneLigne(texte); }

 private:
  Canvas& Cible() {
    cible->police = police;
    cible->stylo = stylo;
    cible->brosse = brosse;
    return *cible;
  }
  // A level line's ink stays within twice its font's size of where it is drawn; a turned line may
  // run anywhere.
  bool HorsBande(int y) const {
    if (police.orientation != 0 ||
        (hautVisible == std::numeric_limits<int>::min() && basVisible == std::numeric_limits<int>::max()))
      return false;
    const long long marge = 2LL * std::max(1, police.taille) * std::max(1, cible->PixelsParPouceY()) / 72 + 1;
    return y + marge < hautVisible || y - marge > basVisible;
  }
  Point Decale(Point p) const { return {p.x + decalageX, p.y + decalageY}; }
  Rect Decale(const Rect& r) const {
    return {r.gauche + decalageX, r.haut + decalageY, r.droite + decalageX, r.bas + decalageY};
  }
};

}  // namespace tn
