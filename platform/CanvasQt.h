#pragma once
// The canvas on a QPainter: the printer's pages, the PDF output, the preview's paint box and
// pictures in memory.
//
// Pen widths and hatches are drawn in screen dots (platform/Canvas.h) on every device: a pattern
// brush is scaled with the page, not laid in device pixels.
//
// Page units: the canvas may be given its own number of units per inch. The painter is then
// scaled so that one unit covers the same length on any device, and texts are measured for that
// resolution, not for the device's: a page laid out on a 600 dpi printer and on a 96 dpi PDF
// writer puts every text at the same place and breaks at the same line.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/Canvas.h"

namespace tn {

class CanvasQt : public Canvas {
 public:
  // unitesParPouce 0: the device's own resolution, one unit per device pixel (a widget).
  explicit CanvasQt(QPainter& peintre, int unitesParPouce = 0);
  ~CanvasQt() override;

  int AscendanteTexte() override;
  void Ligne(Point de, Point a) override;
  void Cadre(const Rect& r) override;
  void Rectangle(const Rect& r) override;
  void RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) override;
  void Ellipse(const Rect& r) override;
  void Polygone(const std::vector<Point>& sommets) override;
  void RemplirRectangle(const Rect& r) override;
  void BandeAssombrissante(int x, int y, int largeur, int sens, const std::vector<Couleur>& gris) override;
  bool DessinerImage(const Rect& cible, const std::string& nomImage) override;
  int PixelsParPouceX() const override { return resolution; }
  int PixelsParPouceY() const override { return resolution; }

  // Hands the painter the level texts the canvas still holds (see below): before the device turns
  // the page, or before anything draws on the painter apart from the canvas.
  void PoserTextes();

 protected:
  void DessinerTexte(int x, int y, const std::string& texte) override;
  int MesurerLargeur(const std::string& texte) override;
  int MesurerHauteur(const std::string& texte) override;

 private:
  friend QPainter* PeintreQt(Canvas& canvas);
  // The painter's state is changed only where it differs: a PDF page writes every change of pen,
  // brush or transformation into its content, which it then compresses.
  void AppliquerStylo();
  void AppliquerBrosse();
  // Rectangles (QRect or QRectF) filled with the canvas's brush, no outline.
  template <typename R>
  void Remplir(const R* rectangles, int nombre);
  // The canvas's brush; its hatches drawn in screen dots.
  QBrush BrosseQt() const;
  // A font's measures at a resolution, shared by every canvas of the run: a width depends only on
  // the font, the resolution and the text, and a preview measures the texts its pages count with
  // again when it paints them.
  struct MesuresPolice {
    MesuresPolice(const QFontMetricsF& m, bool parSommes);
    QFontMetricsF mesure;
    qreal ascendante;  // kept: asking the metrics looks the font's face up each time
    qreal hauteur;
    std::unordered_map<std::string, qreal> largeurs;  // the texts already measured
    // The pages' own face, whose texts of plain characters are measured by the sum of their
    // characters' advances, measured one by one (NaN: drawn by no face).
    bool parSommes;
    // The advances of the characters measured one by one; NaN: not in the font.
    std::unordered_map<char16_t, qreal> avances;
  };
  struct GlyphesPolice;
  // The Qt fonts of the canvas's font, made once per font in the canvas's life: a report draws
  // thousands of texts in a few fonts, and making a font and finding its face each time cost more
  // than drawing the texts.
  struct PolicesQt {
    QFont peinture;  // sized for the painter, which applies its own scale
    MesuresPolice* mesures;
    // The painter's font once `peinture` was handed to it: the painter makes a font of its own from
    // the one it is given, whose face it then looks up again.
    std::optional<QFont> donnee;
    // The glyphs of the texts drawn in that font on this kind of device (a PDF file, a printer).
    GlyphesPolice* glyphes = nullptr;
  };
  PolicesQt& Polices();
  void AppliquerPolice(PolicesQt& polices);
  static qreal Largeur(MesuresPolice& mesures, const std::string& texte);
  // The width of a text of plain letters, signs and spaces as the sum of its characters' advances;
  // nothing for any other text, which is shaped whole.
  static std::optional<qreal> SommeAvances(MesuresPolice& mesures, const QString& texte);
  // On a PDF file or a printer, the texts drawn one after another in one face, colour and angle are
  // held and handed to the painter as one run of glyphs when anything else is drawn, the page turns
  // or the canvas goes: the device writes a text's state (colour, graphics state, font, matrix) for
  // every run it is given, and a table draws cell after cell in one font. Each glyph stands on a
  // whole page unit, a six-hundredth of an inch, so that the device writes each glyph's step as a
  // whole number instead of nine digits.
  // A turned text is held in the frame of its angle (`orientation`, as the font's), `origine` its
  // place there, and written with the texts of that angle by one turn of the painter.
  void TenirTexte(const QPointF& origine, const QGlyphRun& passe, int orientation = 0);
  struct TextesTenus {
    QRawFont face;
    QColor couleur;
    int orientation = 0;
    QList<quint32> glyphes;
    QList<QPointF> positions;
  };
  TextesTenus tenus;
  // A level or upright solid line one device pixel wide or less, on a picture or a window's
  // surface drawn without scaling: the rasterizer covers exactly the rectangle between its ends,
  // the last point left out.
  bool LigneEnBande(Point de, Point a) const;

  QPainter& peintre;
  int resolution;
  int resolutionPeripherique;
  std::map<std::tuple<std::string, int, unsigned>, PolicesQt> polices;
  PolicesQt* dernieresPolices = nullptr;
  Police derniereCle;
};

// The painter under a canvas that draws on one, directly or through a relay that neither shifts
// nor holds back what it draws, so that a drawing of Qt's own (a chart) can join a printed page in
// the page's units; null for any other canvas.
QPainter* PeintreQt(Canvas& canvas);

// The colour of the game (firms' colours, the edition's interface colour) as Qt draws it.
QColor CouleurQt(Couleur c);

// The face that stands for a face asked by name: Liberation Sans for Arial and MS Sans Serif,
// whose widths it matches.
QString FamillePolice(const std::string& nom);

// The program's picture of that name (empty when it has none).
QImage ImageProgramme(const std::string& nomImage);

// Makes `image` a picture of the program under that name (a screen copy to print), in place of
// any picture of that name; an empty image forgets it.
void DefinirImageProgramme(const std::string& nomImage, const QImage& image);

}  // namespace tn
