#pragma once
// The surface every printed page and every preview is drawn on. The page routines know only this
// interface: the printer, the preview's paint box and the tests' recording canvas implement it, so
// one routine gives the same page on paper, on screen and in a test.
//
// Coordinates are whole canvas units with y growing downwards; a text is placed by the top-left
// corner of its cell. Pen widths, the frame's border, the hatches of a brush and the radius of a
// point's circle are counted in dots of a screen at POINTS_ECRAN_PAR_POUCE, whatever the canvas's
// units: a canvas draws them that long on its surface, so that a page keeps on paper the look it
// has on the screen at any resolution, and a circle stays round where a page scales its two
// directions apart. The drawing state (font, pen, brush) is held by the canvas, as the page
// routines set it up once and draw several primitives with it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GameTypes.h"
#include "platform/TexteUneLigne.h"

namespace tn {

constexpr int POINTS_ECRAN_PAR_POUCE = 96;

constexpr Couleur COULEUR_NOIR = RVB(0, 0, 0);
constexpr Couleur COULEUR_BLANC = RVB(255, 255, 255);

// A colour's relative luminance, its sRGB channels made linear: 0 for black, 1 for white.
inline double LuminanceRelative(Couleur c) {
  const auto lineaire = [](int canal) {
    const double v = canal / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineaire(RougeDe(c)) + 0.7152 * lineaire(VertDe(c)) + 0.0722 * lineaire(BleuDe(c));
}

// The contrast of two colours, from 1 (the same) to 21 (black on white).
inline double Contraste(Couleur a, Couleur b) {
  const double la = LuminanceRelative(a);
  const double lb = LuminanceRelative(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a small text needs to be read comfortably.
constexpr double CONTRASTE_TEXTE = 4.5;
// The contrast of a button's caption of a digit or two in a firm's colour: the thin strokes of
// the window's small font, smoothed on the button's shaded face, read paler than their colour, so
// they take the stricter contrast of small text.
constexpr double CONTRASTE_LEGENDE_BOUTON = 7.0;

// Black or white, whichever contrasts more with `fond`: text on a firm's colour stays readable on
// dark red or blue as on yellow. Every text on a firm's colour takes this one rule.
inline Couleur CouleurTexteSur(Couleur fond) {
  // Equal contrast with black and with white: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
  return LuminanceRelative(fond) >= 0.179 ? COULEUR_NOIR : COULEUR_BLANC;
}

// `couleur` on the light ground `fond` with at least the contrast `seuil`: the colour itself when
// it has it, otherwise the same hue darkened, its three channels scaled down together, until it
// does. On a dark ground darkening would not help: there the colour stands as it is.
inline Couleur CouleurAssombrie(Couleur couleur, Couleur fond, double seuil) {
  if (Contraste(couleur, fond) >= seuil) return couleur;
  if (CouleurTexteSur(fond) == COULEUR_BLANC) return couleur;
  Couleur sombre = couleur;
  for (int pourcent = 98; pourcent >= 0 && Contraste(sombre, fond) < seuil; pourcent -= 2)
    sombre = RVB(RougeDe(couleur) * pourcent / 100, VertDe(couleur) * pourcent / 100,
                 BleuDe(couleur) * pourcent / 100);
  return sombre;
}

// A firm's colour for a text written in it on the light ground `fond`: a yellow or cyan name keeps
// its hue, only deep enough to read.
inline Couleur CouleurTexteLisible(Couleur couleur, Couleur fond = COULEUR_BLANC) {
  return CouleurAssombrie(couleur, fond, CONTRASTE_TEXTE);
}

// The contrast a line, a circle or an outline needs to be seen against its ground.
constexpr double CONTRASTE_TRAIT = 3.0;

// A firm's colour for a line, a circle or an outline drawn in it on the light ground `fond`, by the
// rule of the texts to the floor of the marks: a near-white firm keeps a visible line, its hue kept.
inline Couleur CouleurTraitLisible(Couleur couleur, Couleur fond = COULEUR_BLANC) {
  return CouleurAssombrie(couleur, fond, CONTRASTE_TRAIT);
}

// Font style, a set of flags.
enum StylePolice : unsigned {
  STYLE_AUCUN = 0,
  STYLE_GRAS = 1,
  STYLE_ITALIQUE = 2,
  STYLE_SOULIGNE = 4,
  STYLE_BARRE = 8,
};

struct Police {
  std::string nom = "Arial";
  int taille = 8;  // points
  unsigned style = STYLE_AUCUN;
  Couleur couleur = COULEUR_NOIR;
  int orientation = 0;  // tenths of a degree counter-clockwise; -450 runs down to the right
  bool operator==(const Police&) const = default;
};

enum class StyleTrait { Continu, Tirets, Pointille, TiretPoint, TiretPointPoint, Aucun };

struct Stylo {
  Couleur couleur = COULEUR_NOIR;
  int epaisseur = 1;  // screen dots (POINTS_ECRAN_PAR_POUCE)
  StyleTrait style = StyleTrait::Continu;
  // A grey pen that darkens what it crosses as a grey filter would, in place of covering it: white
  // turns the pen's grey, black stays black, and a light watermark under a shaded band stays seen.
  bool assombrit = false;
  bool operator==(const Stylo&) const = default;
};

// Brush styles, numbered as the firms' saved styles and the page routines number them.
enum StyleBrosse : std::uint8_t {
  BROSSE_PLEINE = 0,
  BROSSE_VIDE = 1,
  BROSSE_HORIZONTALE = 2,
  BROSSE_VERTICALE = 3,
  BROSSE_DIAGONALE_DESCENDANTE = 4,  // "\\\\"
  BROSSE_DIAGONALE_MONTANTE = 5,     // "////"
  BROSSE_CROIX = 6,
  BROSSE_CROIX_DIAGONALE = 7,
};

struct Brosse {
  Couleur couleur = COULEUR_BLANC;
  std::uint8_t style = BROSSE_PLEINE;
  bool operator==(const Brosse&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Left, top, right, bottom; the right and bottom edges lie outside the area, as for a filled rectangle.
struct Rect {
  int gauche = 0;
  int haut = 0;
  int droite = 0;
  int bas = 0;
  bool operator==(const Rect&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  Police police;
  Stylo stylo;
  Brosse brosse;

  // Text with the top-left corner of its cell at (x, y). Unless the brush is clear the cell is
  // first filled with the brush colour. A text is measured and drawn as one line, by the rule of
  // platform/TexteUneLigne.h on every surface: what was measured for a room is what is drawn in it.
  void SortieTexte(int x, int y, const std::string& texte) {
    std::string tampon;
    DessinerTexte(x, y, TexteUneLigne(texte, tampon));
  }
  int LargeurTexte(const std::string& texte) {
    std::string tampon;
    return MesurerLargeur(TexteUneLigne(texte, tampon));
  }
  int HauteurTexte(const std::string& texte) {
    std::string tampon;
    return MesurerHauteur(TexteUneLigne(texte, tampon));
  }
  // The same for a canvas that hands on a text it was given (a relay, a page kept until it ends):
  // the text has been through the one-line rule already, which would give it back unchanged.
  void SortieTexteUneLigne(int x, int y, const std::string& texte) { DessinerTexte(x, y, texte); }
  int LargeurTexteUneLigne(const std::string& texte) { return MesurerLargeur(texte); }
  int HauteurTexteUneLigne(const std::string& texte) { return MesurerHauteur(texte); }
  // The height of the font's base line over the top of a text's cell: a text set in a smaller size
  // keeps its row's base line when it is drawn that much lower.
  virtual int AscendanteTexte() = 0;

  // A line with the pen from the current position to (x, y), which becomes the current position.
  void DeplacerVers(int x, int y) { position = {x, y}; }
  void LigneVers(int x, int y) {
    Ligne(position, {x, y});
    position = {x, y};
  }
  virtual void Ligne(Point de, Point a) = 0;

  // A border one screen dot wide inside the rectangle, drawn with the brush colour, whatever the pen.
  virtual void Cadre(const Rect& r) = 0;
  // Outlined with the pen and filled with the brush.
  virtual void Rectangle(const Rect& r) = 0;
  virtual void RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) = 0;
  virtual void Ellipse(const Rect& r) = 0;
  // A circle of `rayon` screen dots around the centre, outlined with the pen, filled with the brush.
  void Cercle(Point centre, int rayon) {
    const int r = Points(rayon);
    Ellipse({centre.x - r, centre.y - r, centre.x + r, centre.y + r});
  }
  virtual void Polygone(const std::vector<Point>& sommets) = 0;
  // Filled with the brush, no outline.
  virtual void RemplirRectangle(const Rect& r) = 0;

  // A shaded band `largeur` wide, one row a unit high for each grey of `gris`, from row `y` down
  // (`sens` 1) or up (-1). Each row darkens what lies under it as its grey would darken white: a
  // watermark or a rule under the band stays seen. Here each row is a line of the darkening pen; a
  // surface whose pen is wider than a unit lays the band at once, since overlapping rows would
  // darken it twice. The pen keeps its state.
  virtual void BandeAssombrissante(int x, int y, int largeur, int sens, const std::vector<Couleur>& gris) {
    const Stylo avant = stylo;
    stylo.assombrit = true;
    stylo.epaisseur = 1;
    for (std::size_t i = 0; i < gris.size(); ++i) {
      stylo.couleur = gris[i];
      const int yi = y + sens * static_cast<int>(i);
      Ligne({x, yi}, {x + largeur, yi});
    }
    stylo = avant;
  }

  // The program's picture of that name stretched into the rectangle; false when the picture cannot
  // be found or read, nothing being drawn then.
  virtual bool DessinerImage(const Rect& cible, const std::string& nomImage) = 0;

  // Canvas units per inch: fonts given in points are sized from it.
  virtual int PixelsParPouceX() const = 0;
  virtual int PixelsParPouceY() const = 0;

  // A length of `points` screen dots in canvas units across, rounded.
  int Points(int points) const {
    return static_cast<int>(
        (static_cast<long long>(points) * PixelsParPouceX() * 2 + POINTS_ECRAN_PAR_POUCE) /
        (2 * POINTS_ECRAN_PAR_POUCE));
  }

 protected:
  // The surface's own text drawing and measures, given the text as it is shown.
  virtual void DessinerTexte(int x, int y, const std::string& texte) = 0;
  virtual int MesurerLargeur(const std::string& texte) = 0;
  virtual int MesurerHauteur(const std::string& texte) = 0;

  Point position;
};

}  // namespace tn
