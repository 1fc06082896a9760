#include "tests/support/CanvasEnregistreur.h"

#include <algorithm>

namespace tn::test {

namespace {

int NombreCaracteres(const std::string& texte) {
  int n = 0;
  for (unsigned char c : texte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Trace CanvasEnregistreur::Nouvelle(Trace::Type type) const {
  Trace t;
  t.type = type;
  t.police = police;
  t.stylo = stylo;
  t.brosse = brosse;
  return t;
}

void CanvasEnregistreur::SortieTexte(int x, int y, const std::string& texte) {
  Trace t = Nouvelle(Trace::Type::Texte);
  t.points = {{x, y}};
  t.texte = texte;
  traces.push_back(t);
}

int CanvasEnregistreur::LargeurTexte(const std::string& texte) {
  return largeurCaractere * NombreCaracteres(texte);
}
int CanvasEnregistreur::HauteurTexte(const std::string&) {
  return hauteurTexte;
}

void CanvasEnregistreur::Ligne(Point de, Point a) {
  Trace t = Nouvelle(Trace::Type::Ligne);
  t.points = {de, a};
  traces.push_back(t);
}

void CanvasEnregistreur::Cadre(const Rect& r) {
  Trace t = Nouvelle(Trace::Type::Cadre);
  t.rect = r;
  traces.push_back(t);
}

void CanvasEnregistreur::Rectangle(const Rect& r) {
  Trace t = Nouvelle(Trace::Type::Rectangle);
  t.rect = r;
  traces.push_back(t);
}

void CanvasEnregistreur::RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) {
  Trace t = Nouvelle(Trace::Type::RectangleArrondi);
  t.rect = r;
  t.coinX = largeurCoin;
  t.coinY = hauteurCoin;
  traces.push_back(t);
}

void CanvasEnregistreur::Ellipse(const Rect& r) {
  Trace t = Nouvelle(Trace::Type::Ellipse);
  t.rect = r;
  traces.push_back(t);
}

void CanvasEnregistreur::Polygone(const std::vector<Point>& sommets) {
  Trace t = Nouvelle(Trace::Type::Polygone);
  t.points = sommets;
  traces.push_back(t);
}

void CanvasEnregistreur::RemplirRectangle(const Rect& r) {
  Trace t = Nouvelle(Trace::Type::Remplissage);
  t.rect = r;
  traces.push_back(t);
}

bool CanvasEnregistreur::DessinerImage(const Rect& cible, const std::string& nomImage) {
  if (!imagesDisponibles) return false;
  Trace t = Nouvelle(Trace::Type::Image);
  t.rect = cible;
  t.texte = nomImage;
  traces.push_back(t);
  return true;
}

std::vector<Trace> CanvasEnregistreur::DeType(Trace::Type type) const {
  std::vector<Trace> resultat;
  for (const Trace& t : traces)
    if (t.type == type) resultat.push_back(t);
  return resultat;
}

const Trace* CanvasEnregistreur::Texte(const std::string& texte) const {
  for (const Trace& t : traces)
    if (t.type == Trace::Type::Texte && t.texte == texte) return &t;
  return nullptr;
}

bool CanvasEnregistreur::Recouvert(const Trace& texte) const {
  const Rect boite{texte.points[0].x, texte.points[0].y,
                   texte.points[0].x + largeurCaractere * NombreCaracteres(texte.texte),
                   texte.points[0].y + hauteurTexte};
  const auto touche = [&](Rect r) {
    return r.gauche < boite.droite && boite.gauche < r.droite && r.haut < boite.bas && boite.haut < r.bas;
  };
  bool apres = false;
  for (const Trace& t : traces) {
    if (&t == &texte) {
      apres = true;
      continue;
    }
    if (!apres) continue;
    switch (t.type) {
      case Trace::Type::Ligne: {
        // The pen's width spreads around the line; a line of width 1 covers one pixel row or column.
        const int demi = std::max(1, t.stylo.epaisseur) / 2;
        const Point& de = t.points[0];
        const Point& a = t.points[1];
        if (touche({std::min(de.x, a.x) - demi, std::min(de.y, a.y) - demi, std::max(de.x, a.x) + demi + 1,
                    std::max(de.y, a.y) + demi + 1}))
          return true;
        break;
      }
      case Trace::Type::Rectangle:
      case Trace::Type::RectangleArrondi:
      case Trace::Type::Ellipse:
        if (t.brosse.style != BROSSE_VIDE && touche(t.rect)) return true;
        break;
      case Trace::Type::Polygone: {
        if (t.brosse.style == BROSSE_VIDE || t.points.empty()) break;
        Rect r{t.points[0].x, t.points[0].y, t.points[0].x, t.points[0].y};
        for (const Point& p : t.points) {
          r.gauche = std::min(r.gauche, p.x);
          r.haut = std::min(r.haut, p.y);
          r.droite = std::max(r.droite, p.x);
          r.bas = std::max(r.bas, p.y);
        }
        if (touche(r)) return true;
        break;
      }
      case Trace::Type::Remplissage:
      case Trace::Type::Image:
        if (touche(t.rect)) return true;
        break;
      case Trace::Type::Texte:
      case Trace::Type::Cadre:
        break;
    }
  }
  return false;
}

}  // namespace tn::test
