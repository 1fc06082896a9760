#pragma once
// A canvas that draws nothing and records every primitive with its position and the drawing state
// it was drawn with, a text as every canvas shows it (platform/TexteUneLigne.h). Texts measure with
// fixed metrics (a fixed width per character, one height, one base line), so that a test can
// compute every expected position by hand.

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tn::test {

struct Trace {
  enum class Type { Texte, Ligne, Cadre, Rectangle, RectangleArrondi, Ellipse, Polygone, Remplissage, Image };
  Type type = Type::Texte;
  std::vector<Point> points;  // a text's corner, a line's two ends, a polygon's vertices
  Rect rect;                  // the rectangle of the rectangle kinds and of a picture; a text's box,
                              // above and right of its corner for a text turned upright
  int coinX = 0;
  int coinY = 0;
  std::string texte;  // a text, or a picture's name
  Police police;
  Stylo stylo;
  Brosse brosse;
};

class CanvasEnregistreur : public Canvas {
 public:
  int largeurCaractere = 6;
  int hauteurTexte = 12;
  int ascendanteTexte = 10;
  // When set, texts are measured on it in the recorded font (a real font's metrics) in place of
  // the fixed ones.
  Canvas* mesure = nullptr;
  int resolution = 96;
  bool imagesDisponibles = true;
  std::vector<Trace> traces;

  int AscendanteTexte() override;
  void Ligne(Point de, Point a) override;
  void Cadre(const Rect& r) override;
  void Rectangle(const Rect& r) override;
  void RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) override;
  void Ellipse(const Rect& r) override;
  void Polygone(const std::vector<Point>& sommets) override;
  void RemplirRectangle(const Rect& r) override;
  bool DessinerImage(const Rect& cible, const std::string& nomImage) override;
  int PixelsParPouceX() const override { return resolution; }
  int PixelsParPouceY() const override { return resolution; }

  // The traces of one kind, in drawing order.
  std::vector<Trace> DeType(Trace::Type type) const;
  // The first text drawn that is exactly `texte`; null when there is none.
  const Trace* Texte(const std::string& texte) const;
  // Whether something drawn after that text paints inside its box (its measured width and height):
  // a line, a filled shape, a fill or a picture. A text that is painted over is not seen.
  bool Recouvert(const Trace& texte) const;
  // The texts whose ink a rule crosses (a line, a frame's or an outline's edge, at its pen's width),
  // or that stand over a circle or over another text: each described with what it meets, in drawing
  // order. A text's ink is its box less the room over its accents and under its baseline. A rule is
  // black or dark grey and runs level or upright: a coloured or slanting line is a chart's curve, a
  // light one a stripe of a shaded ground, a filled cell the text's ground, and a text turned across
  // the page a watermark. A text turned upright (orientation 900) is checked as a level one.
  // With `traits` false, only the texts over other texts. With `courbes`, a chart's curves count
  // too: every other line (coloured, or slanting as a curve's segments and an arrow's head are) is
  // a stroke of a polyline that no text's ink may touch, at its pen's width.
  std::vector<std::string> TextesSurTraits(bool traits = true, bool courbes = false) const;

 protected:
  void DessinerTexte(int x, int y, const std::string& texte) override;
  int MesurerLargeur(const std::string& texte) override;
  int MesurerHauteur(const std::string& texte) override;

 private:
  Trace Nouvelle(Trace::Type type) const;
};

}  // namespace tn::test
