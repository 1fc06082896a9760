#include "tests/support/CanvasEnregistreur.h"

#include <algorithm>

#include "model/Utf8.h"
#include "platform/Segment.h"

namespace tn::test {

Trace CanvasEnregistreur::Nouvelle(Trace::Type type) const {
  Trace t;
  t.type = type;
  t.police = police;
  t.stylo = stylo;
  t.brosse = brosse;
  return t;
}

void CanvasEnregistreur::DessinerTexte(int x, int y, const std::string& texte) {
  Trace t = Nouvelle(Trace::Type::Texte);
  t.points = {{x, y}};
  t.texte = texte;
  // A text turned upright reads upwards from its corner: its cell stands above and right of it.
  if (police.orientation == 900)
    t.rect = {x, y - LargeurTexte(texte), x + HauteurTexte(texte), y};
  else
    t.rect = {x, y, x + LargeurTexte(texte), y + HauteurTexte(texte)};
  traces.push_back(t);
}

int CanvasEnregistreur::MesurerLargeur(const std::string& texte) {
  if (mesure != nullptr) {
    mesure->police = police;
    return mesure->LargeurTexte(texte);
  }
  return largeurCaractere * static_cast<int>(utf8::NombreCaracteres(texte));
}
int CanvasEnregistreur::MesurerHauteur(const std::string& texte) {
  if (mesure != nullptr) {
    mesure->police = police;
    return mesure->HauteurTexte(texte);
  }
  return hauteurTexte;
}
int CanvasEnregistreur::AscendanteTexte() {
  if (mesure != nullptr) {
    mesure->police = police;
    return mesure->AscendanteTexte();
  }
  return ascendanteTexte;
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
  const Rect boite = texte.rect;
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
        // A darkening pen lets what lies under it be seen.
        if (t.stylo.assombrit) break;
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

namespace {

bool Chevauchent(const Rect& a, const Rect& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

std::string Decrire(const Rect& r) {
  return "(" + std::to_string(r.gauche) + ", " + std::to_string(r.haut) + ", " + std::to_string(r.droite) +
         ", " + std::to_string(r.bas) + ")";
}

// Whether the segment from a to b passes through the inside of r (its edges excluded): the part of
// the segment within the closed rectangle, clipped on each side in turn, has a length and its
// middle lies strictly inside.
bool SegmentDans(Point a, Point b, const Rect& r) {
  const auto partie = PartieDansRectangle(a, b, r);
  if (!partie) return false;
  const auto [t0, t1] = *partie;
  const double t = (t0 + t1) / 2;
  const double x = a.x + t * (b.x - a.x);
  const double y = a.y + t * (b.y - a.y);
  return (t0 < t1 || (a.x == b.x && a.y == b.y)) && r.gauche < x && x < r.droite && r.haut < y && y < r.bas;
}

}  // namespace

std::vector<std::string> CanvasEnregistreur::TextesSurTraits(bool avecTraits, bool avecCourbes) const {
  // The rules as the strips of the page they ink: a line spreads its pen's width about its axis, a
  // frame's border and an outline lie along the rectangle's edges.
  struct Trait {
    Rect bande;
    std::string nature;
  };
  std::vector<Trait> traits;
  const auto ajouterSegment = [&](Point de, Point a, int epaisseur, const std::string& nature) {
    if (de.x != a.x && de.y != a.y) return;
    const int moins = epaisseur / 2;
    const int plus = epaisseur - moins;
    traits.push_back({{std::min(de.x, a.x) - moins, std::min(de.y, a.y) - moins, std::max(de.x, a.x) + plus,
                       std::max(de.y, a.y) + plus},
                      nature + " " + Decrire({de.x, de.y, a.x, a.y})});
  };
  const auto ajouterBords = [&](const Rect& r, int epaisseur, const std::string& nature) {
    const Point hg{r.gauche, r.haut};
    const Point hd{r.droite, r.haut};
    const Point bg{r.gauche, r.bas};
    const Point bd{r.droite, r.bas};
    for (const auto& [de, a] : {std::pair{hg, hd}, std::pair{hd, bd}, std::pair{bd, bg}, std::pair{bg, hg}})
      ajouterSegment(de, a, epaisseur, nature + " " + Decrire(r));
  };
  // The strokes of the curves: each segment with its pen's width.
  struct Segment {
    Point de;
    Point a;
    int epaisseur;
  };
  std::vector<Segment> courbes;
  std::vector<const Trace*> textes;
  std::vector<const Trace*> cercles;
  for (const Trace& t : traces) {
    const int pinceau = std::max(1, Points(std::max(1, t.stylo.epaisseur)));
    switch (t.type) {
      case Trace::Type::Texte:
        // A watermark written across the page lies under everything by design; a text turned
        // upright is read as a level one.
        if (!t.texte.empty() && (t.police.orientation == 0 || t.police.orientation == 900))
          textes.push_back(&t);
        break;
      case Trace::Type::Ligne: {
        // A rule is drawn in black or a dark grey: a line in a firm's colour is a chart's curve and a
        // light one a stripe of a shaded ground.
        if (t.stylo.style == StyleTrait::Aucun) break;
        const bool gris = RougeDe(t.stylo.couleur) == VertDe(t.stylo.couleur) &&
                          VertDe(t.stylo.couleur) == BleuDe(t.stylo.couleur);
        const bool droit = t.points[0].x == t.points[1].x || t.points[0].y == t.points[1].y;
        if (gris && RougeDe(t.stylo.couleur) < 160) ajouterSegment(t.points[0], t.points[1], pinceau, "line");
        if (avecCourbes && !(gris && (droit || RougeDe(t.stylo.couleur) >= 160)) && !t.stylo.assombrit)
          courbes.push_back({t.points[0], t.points[1], pinceau});
        break;
      }
      case Trace::Type::Cadre:
        ajouterBords(t.rect, std::max(1, Points(1)), "frame");
        break;
      case Trace::Type::Rectangle:
      case Trace::Type::RectangleArrondi:
        if (t.stylo.style != StyleTrait::Aucun) ajouterBords(t.rect, pinceau, "outline");
        break;
      case Trace::Type::Polygone:
        if (t.stylo.style == StyleTrait::Aucun) break;
        for (std::size_t k = 0; k < t.points.size(); ++k)
          ajouterSegment(t.points[k], t.points[(k + 1) % t.points.size()], pinceau, "outline");
        break;
      case Trace::Type::Ellipse:
        cercles.push_back(&t);
        break;
      default:
        break;
    }
  }
  // A text's ink: its cell less the room over the accents (a tenth of its height) and the
  // descenders' part of the room under the baseline (a sixth), a unit less on either side.
  const auto encre = [](const Trace& t) {
    const Rect& r = t.rect;
    if (t.police.orientation == 900) {
      const int h = r.droite - r.gauche;
      return Rect{r.gauche + h / 10, r.haut + 1, r.droite - h / 6, r.bas - 1};
    }
    const int h = r.bas - r.haut;
    return Rect{r.gauche + 1, r.haut + h / 10, r.droite - 1, r.bas - h / 6};
  };
  std::vector<std::string> fautes;
  for (std::size_t i = 0; i < textes.size(); ++i) {
    const Trace& t = *textes[i];
    const Rect boite = encre(t);
    const std::string nom = "\"" + t.texte + "\" " + Decrire(t.rect);
    for (const Trait& trait : traits)
      if (avecTraits && Chevauchent(boite, trait.bande))
        fautes.push_back(nom + " crosses the " + trait.nature);
    for (const Segment& c : courbes) {
      const int moins = c.epaisseur / 2;
      const int plus = c.epaisseur - moins;
      if (SegmentDans(c.de, c.a,
                      {boite.gauche - plus, boite.haut - plus, boite.droite + moins, boite.bas + moins}))
        fautes.push_back(nom + " crosses the curve " + Decrire({c.de.x, c.de.y, c.a.x, c.a.y}));
    }
    for (const Trace* c : cercles)
      if (avecTraits && Chevauchent(boite, c->rect))
        fautes.push_back(nom + " covers the circle " + Decrire(c->rect));
    for (std::size_t j = i + 1; j < textes.size(); ++j)
      if (Chevauchent(boite, encre(*textes[j])))
        fautes.push_back(nom + " overlaps \"" + textes[j]->texte + "\" " + Decrire(textes[j]->rect));
  }
  return fautes;
}

}  // namespace tn::test
