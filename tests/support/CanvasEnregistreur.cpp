#include "tests/support/CanvasEnregistreur.h"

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

}  // namespace tn::test
