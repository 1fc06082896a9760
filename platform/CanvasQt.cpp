#include "platform/CanvasQt.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CanvasRelais.h"
#include "platform/ImageJpeg.h"

namespace tn {

namespace {
namespace TN_FICHIER {

Qt::BrushStyle StyleBrosseQt(std::uint8_t style) {
  switch (style) {
    case BROSSE_PLEINE:
      return Qt::SolidPattern;
    case BROSSE_VIDE:
      return Qt::NoBrush;
    case BROSSE_HORIZONTALE:
      return Qt::HorPattern;
    case BROSSE_VERTICALE:
      return Qt::VerPattern;
    case BROSSE_DIAGONALE_DESCENDANTE:
      return Qt::FDiagPattern;
    case BROSSE_DIAGONALE_MONTANTE:
      return Qt::BDiagPattern;
    case BROSSE_CROIX:
      return Qt::CrossPattern;
    case BROSSE_CROIX_DIAGONALE:
      return Qt::DiagCrossPattern;
    default:
      return Qt::SolidPattern;
  }
}

Qt::PenStyle StyleTraitQt(StyleTrait style) {
  switch (style) {
    case StyleTrait::Continu:
      return Qt::SolidLine;
    case StyleTrait::Tirets:
      return Qt::DashLine;
    case StyleTrait::Pointille:
      return Qt::DotLine;
    case StyleTrait::TiretPoint:
      return Qt::DashDotLine;
    case StyleTrait::TiretPointPoint:
      return Qt::DashDotDotLine;
    case StyleTrait::Aucun:
      return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// Texts are measured on a picture of the canvas's resolution, so that the same font gives the
// same widths whatever device the page is finally drawn on.
const QPaintDevice* DeviceMesure(int resolution) {
  static std::map<int, std::unique_ptr<QImage>> devices;
  auto& device = devices[resolution];
  if (!device) {
    device = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    const int pointsParMetre = qRound(resolution / 0.0254);
    device->setDotsPerMeterX(pointsParMetre);
    device->setDotsPerMeterY(pointsParMetre);
  }
  return device.get();
}

QFont PoliceQt(const Police& police, double taillePoints) {
  QFont font(FamillePolice(police.nom));
  font.setPointSizeF(taillePoints > 0 ? taillePoints : 1.0);
  font.setBold((police.style & STYLE_GRAS) != 0);
  font.setItalic((police.style & STYLE_ITALIQUE) != 0);
  font.setUnderline((police.style & STYLE_SOULIGNE) != 0);
  font.setStrikeOut((police.style & STYLE_BARRE) != 0);
  // Unhinted outlines scale exactly, so a width does not depend on the size in device pixels.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

}  // namespace TN_FICHIER
}  // namespace

QString FamillePolice(const std::string& nom) {
  if (nom.empty() || nom == "Arial" || nom == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(nom);
}

namespace {
namespace TN_FICHIER {

QHash<QString, QImage>& ImagesProgramme() {
  static QHash<QString, QImage> images;
  return images;
}

}  // namespace TN_FICHIER
}  // namespace

void DefinirImageProgramme(const std::string& nomImage, const QImage& image) {
  const QString nom = QString::fromStdString(nomImage);
  if (image.isNull())
    TN_FICHIER::ImagesProgramme().remove(nom);
  else
    TN_FICHIER::ImagesProgramme().insert(nom, image);
}

QImage ImageProgramme(const std::string& nomImage) {
  QHash<QString, QImage>& images = TN_FICHIER::ImagesProgramme();
  const QString nom = QString::fromStdString(nomImage);
  auto it = images.find(nom);
  if (it == images.end()) {
    // A picture decoded when the program was built is taken as it is; decoding another (finding
    // the reader for its format first) costs a report's first print more than all its pictures.
    QImage image = ImagePrepareeProgramme(nomImage);
    if (image.isNull() && !nom.isEmpty())
      image.load(QStringLiteral(":/images/") + nom + QStringLiteral(".png"));
    it = images.insert(nom, image);
  }
  return it.value();
}

CanvasQt::CanvasQt(QPainter& peintre_, int unitesParPouce) : peintre(peintre_) {
  const QPaintDevice* device = peintre.device();
  resolutionPeripherique = device != nullptr ? device->logicalDpiY() : 96;
  if (resolutionPeripherique <= 0) resolutionPeripherique = 96;
  resolution = unitesParPouce > 0 ? unitesParPouce : resolutionPeripherique;
  peintre.save();
  if (resolution != resolutionPeripherique) {
    const double echelle = static_cast<double>(resolutionPeripherique) / resolution;
    peintre.scale(echelle, echelle);
  }
  peintre.setBackgroundMode(Qt::TransparentMode);
  peintre.setRenderHint(QPainter::NonCosmeticBrushPatterns);
}

CanvasQt::~CanvasQt() {
  PoserTextes();
  peintre.restore();
}

CanvasQt::PolicesQt& CanvasQt::Polices() {
  // Only the face, the size and the style make the font; the colour and the angle are the painter's.
  if (dernieresPolices != nullptr && derniereCle.nom == police.nom && derniereCle.taille == police.taille &&
      derniereCle.style == police.style)
    return *dernieresPolices;
  auto cle = std::make_tuple(police.nom, police.taille, police.style);
  auto it = polices.find(cle);
  if (it == polices.end()) {
    // Never freed: fonts must not outlive the application object, which static objects would.
    static auto& toutes = *new std::map<std::tuple<std::string, int, unsigned, int>, MesuresPolice>();
    auto cleMesures = std::make_tuple(police.nom, police.taille, police.style, resolution);
    auto mesures = toutes.find(cleMesures);
    if (mesures == toutes.end())
      mesures = toutes
                    .emplace(std::move(cleMesures),
                             MesuresPolice(QFontMetricsF(TN_FICHIER::PoliceQt(police, police.taille),
                                                         TN_FICHIER::DeviceMesure(resolution)),
                                           FamillePolice(police.nom) == QLatin1String("Liberation Sans")))
                    .first;
    PolicesQt nouvelles{TN_FICHIER::PoliceQt(
                            police, police.taille * static_cast<double>(resolution) / resolutionPeripherique),
                        &mesures->second, std::nullopt};
    it = polices.emplace(std::move(cle), std::move(nouvelles)).first;
  }
  derniereCle = police;
  dernieresPolices = &it->second;
  return it->second;
}

namespace {
namespace TN_FICHIER {

// Characters whose advance shaping never changes in the pages' face, whatever stands beside them:
// with kerning off, its substitutions and placements touch only combining marks and the forms a
// text asks for by name. A soft hyphen vanishes inside a text; control characters break it.
bool CaractereSimple(char16_t c) {
  if (c >= 0x20 && c < 0x7F) return true;
  if (c >= 0xA0 && c <= 0xFF) return c != 0xAD;
  switch (c) {
    case 0x0152:  // Œ œ
    case 0x0153:
    case 0x2009:  // thin and narrow no-break spaces
    case 0x202F:
    case 0x2013:  // dashes
    case 0x2014:
    case 0x2018:  // quotes
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2026:  // …
    case 0x20AC:  // €
      return true;
    default:
      return false;
  }
}

}  // namespace TN_FICHIER
}  // namespace

std::optional<qreal> CanvasQt::SommeAvances(MesuresPolice& m, const QString& texte) {
  if (!m.parSommes) return std::nullopt;
  qreal somme = 0;
  for (const QChar c : texte) {
    const char16_t code = c.unicode();
    if (!TN_FICHIER::CaractereSimple(code)) return std::nullopt;
    auto avance = m.avances.find(code);
    if (avance == m.avances.end()) {
      // A character no face draws is left to the shaping of the whole text.
      const qreal a =
          m.mesure.inFont(c) ? m.mesure.horizontalAdvance(c) : std::numeric_limits<qreal>::quiet_NaN();
      avance = m.avances.emplace(code, a).first;
    }
    if (std::isnan(avance->second)) return std::nullopt;
    somme += avance->second;
  }
  return somme;
}

qreal CanvasQt::Largeur(MesuresPolice& m, const std::string& texte) {
  const auto trouvee = m.largeurs.find(texte);
  if (trouvee != m.largeurs.end()) return trouvee->second;
  // A text is as wide as its glyphs' advances laid end to end: summed from the characters' own
  // advances (exact sixty-fourths of a unit, as shaping adds them), a text of plain characters
  // needs no shaping of its own, which costs far more than the sum.
  const QString qtexte = QString::fromStdString(texte);
  const std::optional<qreal> somme = SommeAvances(m, qtexte);
  const qreal largeur = somme ? *somme : m.mesure.horizontalAdvance(qtexte);
  // A long run meets ever new figures: what a page or two measure stays, not every text of the run.
  if (m.largeurs.size() >= 20000) m.largeurs.clear();
  m.largeurs.emplace(texte, largeur);
  return largeur;
}

// The glyphs of the level texts a font has drawn, each text laid out once: laying a text out
// (finding its font's runs, shaping them) costs more than writing it into a PDF page, and a report
// draws the same labels and figures on page after page. The runs are those the painter lays the
// text out into itself, their glyphs placed from the text's origin on its baseline.
struct CanvasQt::GlyphesPolice {
  Qt::LayoutDirection sens = Qt::LayoutDirectionAuto;  // the painter's, as it lays its texts out
  std::unordered_map<std::string, std::vector<QGlyphRun>> textes;
  std::optional<QRawFont> face;  // the font's own face, once a text of plain characters needs it

  // `parCaracteres`: the font is the pages' face, whose texts of plain characters shaping lays out a
  // glyph a character (see CaractereSimple).
  const std::vector<QGlyphRun>& Passes(const std::string& texte, const QFont& police, bool parCaracteres) {
    const auto trouvees = textes.find(texte);
    if (trouvees != textes.end()) return trouvees->second;
    const QString chaine = QString::fromStdString(texte);
    std::vector<QGlyphRun> passes;
    if (!parCaracteres || sens == Qt::RightToLeft || !PasseDesCaracteres(chaine, police, passes)) {
      QTextLayout mise(chaine, police);
      QTextOption option;
      option.setWrapMode(QTextOption::NoWrap);
      option.setTextDirection(sens);
      mise.setTextOption(option);
      mise.beginLayout();
      const QTextLine ligne = mise.createLine();
      mise.endLayout();
      if (ligne.isValid()) {
        const qreal base = ligne.y() + ligne.ascent();
        for (QGlyphRun passe : ligne.glyphRuns()) {
          if (SansFace(passe)) SansBoites(chaine, ligne, police, passe);
          QList<QPointF> positions = passe.positions();
          for (QPointF& position : positions) position.ry() -= base;
          passe.setPositions(positions);
          passes.push_back(std::move(passe));
        }
      }
    }
    if (textes.size() >= 20000) textes.clear();
    return textes.emplace(texte, std::move(passes)).first->second;
  }

  // A run of characters that no face of the system draws (a script without a font): Qt lays them out
  // as boxes a font's size wide, with the figures, signs and blanks that stand among them or before
  // them, and the writer would fill a box for each of them, the spaces' included, up against the
  // next word. The preview draws nothing there. Such a run keeps its place and its advances, which
  // the texts are measured with, and is drawn in the font's own face: the characters it has as
  // themselves, the blanks as blanks, the others as its missing-glyph box, which stays within the
  // advance it stands on.
  static bool SansFace(const QGlyphRun& passe) { return passe.rawFont().pixelSize() <= 0; }

  void SansBoites(const QString& chaine, const QTextLine& ligne, const QFont& police, QGlyphRun& passe) {
    QString caracteres;
    for (int i = 0; i < chaine.size(); ++i)
      for (const QGlyphRun& partie : ligne.glyphRuns(i, 1))
        if (SansFace(partie)) {
          caracteres.append(chaine.at(i));
          break;
        }
    if (caracteres.size() != passe.glyphIndexes().size()) return;
    if (!face) face = QRawFont::fromFont(police);
    if (!face->isValid()) return;
    QList<quint32> glyphes;
    glyphes.reserve(caracteres.size());
    for (const QChar c : caracteres) {
      const QList<quint32> glyphe = face->glyphIndexesForString(QString(c));
      glyphes.append(glyphe.size() == 1 ? glyphe[0] : 0);
    }
    passe.setRawFont(*face);
    passe.setGlyphIndexes(glyphes);
  }

  // A text of plain characters laid out as shaping lays it out in the pages' face: a glyph a
  // character, each at the end of the one before; laying a text out costs a report's first print
  // more than writing its glyphs. False, laying nothing out, for any other text.
  bool PasseDesCaracteres(const QString& chaine, const QFont& police, std::vector<QGlyphRun>& passes) {
    if (chaine.isEmpty()) return false;
    for (const QChar c : chaine)
      if (!TN_FICHIER::CaractereSimple(c.unicode())) return false;
    if (!face) face = QRawFont::fromFont(police);
    const QList<quint32> glyphes = face->glyphIndexesForString(chaine);
    if (glyphes.size() != chaine.size() || glyphes.contains(0)) return false;
    const QList<QPointF> avances = face->advancesForGlyphIndexes(glyphes);
    QList<QPointF> positions;
    positions.reserve(glyphes.size());
    qreal x = 0;
    for (const QPointF& avance : avances) {
      positions.append(QPointF(x, 0));
      x += avance.x();
    }
    QGlyphRun passe;
    passe.setRawFont(*face);
    passe.setGlyphIndexes(glyphes);
    passe.setPositions(positions);
    passe.setOverline(police.overline());
    passe.setUnderline(police.underline());
    passe.setStrikeOut(police.strikeOut());
    passes.push_back(std::move(passe));
    return true;
  }
};

CanvasQt::MesuresPolice::MesuresPolice(const QFontMetricsF& m, bool parSommes_)
    : mesure(m), ascendante(m.ascent()), hauteur(m.height()), parSommes(parSommes_) {}

void CanvasQt::AppliquerStylo() {
  // Black laid at the opacity that turns white into the pen's grey darkens any ground as that grey
  // multiplies it, on paper and on screen alike.
  QPen pen(stylo.assombrit ? QColor(0, 0, 0, 255 - RougeDe(stylo.couleur)) : CouleurQt(stylo.couleur));
  const double point = static_cast<double>(resolution) / POINTS_ECRAN_PAR_POUCE;
  pen.setWidthF((stylo.epaisseur > 0 ? stylo.epaisseur : 1) * point);
  pen.setStyle(TN_FICHIER::StyleTraitQt(stylo.style));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  peintre.setPen(pen);
}

QBrush CanvasQt::BrosseQt() const {
  QBrush b(CouleurQt(brosse.couleur), TN_FICHIER::StyleBrosseQt(brosse.style));
  if (resolution != POINTS_ECRAN_PAR_POUCE) {
    const double point = static_cast<double>(resolution) / POINTS_ECRAN_PAR_POUCE;
    b.setTransform(QTransform::fromScale(point, point));
  }
  return b;
}

void CanvasQt::AppliquerBrosse() {
  const QBrush b = BrosseQt();
  // A painter takes a brush it is given for a new one unless it is the very same object.
  if (!(peintre.brush() == b)) peintre.setBrush(b);
}

void CanvasQt::AppliquerPolice(PolicesQt& p) {
  if (p.donnee && peintre.font() == *p.donnee) return;
  // The painter resolves point sizes with the device's resolution and then applies its own
  // scale: the font handed to it is sized so that both together give the asked size.
  peintre.setFont(p.peinture);
  p.donnee = peintre.font();
  // A PDF file or a printer takes a text's glyphs as they are; a picture or a window draws its
  // texts as it always has.
  const QPaintEngine* moteur = peintre.paintEngine();
  if (p.glyphes == nullptr && moteur != nullptr && !moteur->isExtended()) {
    // Never freed, as the fonts' measures. The painter's font, with what it took from the
    // device, the device's resolution and the painter's direction make the glyphs; kerning and
    // hinting are the same in every font of the canvas.
    static auto& toutes = *new std::map<std::tuple<int, int, QString>, GlyphesPolice>();
    const Qt::LayoutDirection sens = peintre.layoutDirection();
    p.glyphes = &toutes[{resolutionPeripherique, static_cast<int>(sens), p.donnee->key()}];
    p.glyphes->sens = sens;
  }
}

template <typename R>
void CanvasQt::Remplir(const R* rectangles, int nombre) {
  PoserTextes();
  const QPaintEngine* moteur = peintre.paintEngine();
  if (moteur == nullptr || moteur->isExtended()) {
    // A picture or a window's surface fills a rectangle at once, its state untouched.
    const QBrush b = BrosseQt();
    for (int i = 0; i < nombre; ++i) peintre.fillRect(rectangles[i], b);
    return;
  }
  // Elsewhere (a PDF file, a printer) a fill sets the pen and the brush and then puts them back,
  // each change written into the page: they are set here once, and the next primitive sets what
  // it needs. Each rectangle stays a fill of its own, as a viewer lays a lone rectangle on whole
  // pixels, which keeps a thin rule solid at any zoom.
  if (peintre.pen().style() != Qt::NoPen) peintre.setPen(Qt::NoPen);
  AppliquerBrosse();
  for (int i = 0; i < nombre; ++i) peintre.drawRects(&rectangles[i], 1);
}

void CanvasQt::DessinerTexte(int x, int y, const std::string& texte) {
  PolicesQt& p = Polices();
  MesuresPolice& m = *p.mesures;
  // A level text is drawn where it stands; only a turned one turns the painter around its corner.
  const bool tourne = police.orientation != 0;
  QPointF coin(x, y);
  // A turned text with no ground of its own is held with the others of its angle, in the frame the
  // painter takes once for them all: its corner turned back by the angle. A page writes each turn
  // of the painter and each run of text, which would cost a chart's values written upright several
  // times what the values cost level.
  if (tourne && brosse.style == BROSSE_VIDE && p.glyphes != nullptr && !p.donnee->underline() &&
      !p.donnee->strikeOut()) {
    AppliquerPolice(p);
    const QPointF dansCadre = QTransform().rotate(police.orientation / 10.0).map(QPointF(x, y));
    const QPointF origine(dansCadre.x(), dansCadre.y() + m.ascendante);
    for (const QGlyphRun& passe : p.glyphes->Passes(texte, *p.donnee, p.mesures->parSommes))
      TenirTexte(origine, passe, police.orientation);
    return;
  }
  if (tourne) {
    PoserTextes();
    peintre.save();
    peintre.translate(x, y);
    peintre.rotate(-police.orientation / 10.0);
    coin = QPointF(0, 0);
  }
  if (brosse.style != BROSSE_VIDE) {
    const QRectF cellule(coin, QSizeF(Largeur(m, texte), m.hauteur));
    Remplir(&cellule, 1);
  }
  AppliquerPolice(p);
  const QPointF origine(coin.x(), coin.y() + m.ascendante);
  // A line under or through a text spans its own run, which the painter draws with the text.
  if (p.glyphes != nullptr && !tourne && !p.donnee->underline() && !p.donnee->strikeOut()) {
    for (const QGlyphRun& passe : p.glyphes->Passes(texte, *p.donnee, p.mesures->parSommes))
      TenirTexte(origine, passe);
    return;
  }
  PoserTextes();
  peintre.setPen(CouleurQt(police.couleur));
  if (p.glyphes != nullptr) {
    // An underlined or struck text keeps its run, whose line the painter draws with it, its glyphs
    // on whole units of the page as a held text's are.
    // The painter draws the line from the point it is given, along the run.
    const QPointF depart(qRound(origine.x()), qRound(origine.y()));
    for (const QGlyphRun& passe : p.glyphes->Passes(texte, *p.donnee, p.mesures->parSommes)) {
      QGlyphRun posee = passe;
      QList<QPointF> positions = passe.positions();
      for (QPointF& position : positions)
        position = QPointF(qRound(origine.x() + position.x()), qRound(origine.y() + position.y())) - depart;
      posee.setPositions(positions);
      peintre.drawGlyphRun(depart, posee);
    }
  } else {
    peintre.drawText(origine, QString::fromStdString(texte));
  }
  if (tourne) peintre.restore();
}

void CanvasQt::TenirTexte(const QPointF& origine, const QGlyphRun& passe, int orientation) {
  const QColor couleur = CouleurQt(police.couleur);
  const QRawFont face = passe.rawFont();
  if (!tenus.glyphes.isEmpty() &&
      (tenus.couleur != couleur || !(tenus.face == face) || tenus.orientation != orientation))
    PoserTextes();
  if (tenus.glyphes.isEmpty()) {
    tenus.face = face;
    tenus.couleur = couleur;
    tenus.orientation = orientation;
  }
  const QList<quint32> glyphes = passe.glyphIndexes();
  const QList<QPointF> positions = passe.positions();
  // The spaces stay among the glyphs, though they draw nothing: a reader of the file (copying,
  // searching) takes a word's gap from them, which it cannot always tell from the distance between
  // two glyphs.
  for (qsizetype i = 0; i < glyphes.size() && i < positions.size(); ++i) {
    tenus.glyphes.append(glyphes[i]);
    tenus.positions.append(
        QPointF(qRound(origine.x() + positions[i].x()), qRound(origine.y() + positions[i].y())));
  }
}

void CanvasQt::PoserTextes() {
  if (tenus.glyphes.isEmpty()) return;
  QGlyphRun passe;
  passe.setRawFont(tenus.face);
  passe.setGlyphIndexes(tenus.glyphes);
  passe.setPositions(tenus.positions);
  // The writer fills a text with its pen's colour, whatever the pen's width or style: a line's pen
  // of that colour serves, and is still the painter's for the next line.
  const QPen& stylo = peintre.pen();
  if (stylo.style() == Qt::NoPen || stylo.brush().style() != Qt::SolidPattern ||
      stylo.color() != tenus.couleur)
    peintre.setPen(tenus.couleur);
  if (tenus.orientation != 0) {
    peintre.save();
    peintre.rotate(-tenus.orientation / 10.0);
    peintre.drawGlyphRun(QPointF(0, 0), passe);
    peintre.restore();
  } else {
    peintre.drawGlyphRun(QPointF(0, 0), passe);
  }
  tenus.glyphes.clear();
  tenus.positions.clear();
}

int CanvasQt::MesurerLargeur(const std::string& texte) {
  return qRound(Largeur(*Polices().mesures, texte));
}

int CanvasQt::MesurerHauteur(const std::string&) {
  return qRound(Polices().mesures->hauteur);
}

int CanvasQt::AscendanteTexte() {
  return qRound(Polices().mesures->ascendante);
}

bool CanvasQt::LigneEnBande(Point de, Point a) const {
  if ((de.x == a.x) == (de.y == a.y) || stylo.style != StyleTrait::Continu) return false;
  const QPaintEngine* moteur = peintre.paintEngine();
  if (moteur == nullptr || moteur->type() != QPaintEngine::Raster) return false;
  if (peintre.testRenderHint(QPainter::Antialiasing) || peintre.opacity() != 1.0 ||
      peintre.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QTransform transformation = peintre.deviceTransform();
  return transformation.type() <= QTransform::TxTranslate &&
         transformation.dx() == std::floor(transformation.dx()) &&
         transformation.dy() == std::floor(transformation.dy()) && peintre.pen().widthF() <= 1.0;
}

void CanvasQt::Ligne(Point de, Point a) {
  PoserTextes();
  AppliquerStylo();
  if (LigneEnBande(de, a)) {
    // The rasterizer draws such a line pixel by pixel and hands long runs of single pixels to
    // worker threads: a page of rules then costs thousands of thread wake-ups. The same pixels,
    // from the first end up to the last one left out, filled as a rectangle are one run a row.
    const QPoint debut(std::min(de.x, a.x), std::min(de.y, a.y));
    const QPoint fin(std::max(de.x, a.x), std::max(de.y, a.y));
    const QSize taille(de.x == a.x ? 1 : fin.x() - debut.x(), de.y == a.y ? 1 : fin.y() - debut.y());
    peintre.fillRect(QRect(debut, taille), peintre.pen().color());
    return;
  }
  peintre.drawLine(QPoint(de.x, de.y), QPoint(a.x, a.y));
}

namespace {
namespace TN_FICHIER {

// One picture a pixel wide, a row per unit, each row black at the opacity that turns white into
// its grey. The same band is the same picture object, which a PDF file then holds once however
// many section titles lay it (a report lays the same few bands on every page).
const QImage& ImageBande(int sens, const std::vector<Couleur>& gris) {
  static std::map<std::pair<bool, std::vector<Couleur>>, QImage> bandes;
  auto cle = std::make_pair(sens >= 0, gris);
  auto it = bandes.find(cle);
  if (it != bandes.end()) return it->second;
  if (bandes.size() >= 64) bandes.clear();
  const int n = static_cast<int>(gris.size());
  QImage bande(1, n, QImage::Format_ARGB32);
  for (int i = 0; i < n; ++i) {
    const int ligne = sens >= 0 ? i : n - 1 - i;
    bande.setPixel(0, ligne, qRgba(0, 0, 0, 255 - RougeDe(gris[static_cast<std::size_t>(i)])));
  }
  return bandes.emplace(std::move(cle), std::move(bande)).first->second;
}

// On a picture or a window's surface, the band stretched as the painter stretches its picture,
// laid row of pixels by row of pixels: the painter samples a stretched picture without smoothing,
// each pixel taking the picture's row its centre falls on, and covers the pixels whose centres lie
// in the rectangle. A row of pixels is then one grey, filled at once, where stretching the picture
// fetches and converts every pixel, and hands a tall band's rows to worker threads. False, drawing
// nothing, where the painter would not lay the picture so (smoothing, a turned or mirrored
// surface, another blending).
bool BandeEnRangees(QPainter& peintre, const QRect& rectangle, int sens, const std::vector<Couleur>& gris) {
  const int n = static_cast<int>(gris.size());
  const QPaintEngine* moteur = peintre.paintEngine();
  if (moteur == nullptr || moteur->type() != QPaintEngine::Raster || rectangle.width() < 2) return false;
  if (peintre.testRenderHint(QPainter::Antialiasing) ||
      peintre.testRenderHint(QPainter::SmoothPixmapTransform) || peintre.opacity() != 1.0 ||
      peintre.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QTransform transformation = peintre.deviceTransform();
  if (transformation.type() > QTransform::TxScale || transformation.m11() <= 0 || transformation.m22() <= 0)
    return false;
  const QRectF cible = transformation.mapRect(QRectF(rectangle));
  constexpr qreal limite = 0x7fff;
  if (std::abs(cible.left()) > limite || std::abs(cible.right()) > limite || std::abs(cible.top()) > limite ||
      std::abs(cible.bottom()) > limite)
    return false;
  const int gauche = qRound(cible.left());
  const int droite = qRound(cible.right());
  const int haut = qRound(cible.top());
  const int bas = qRound(cible.bottom());
  // The picture's row under a pixel's centre, from the inverse of the stretch, as the painter finds
  // it: in 16.16 fixed point, the mapping nudged by a sixty-five-thousandth of a pixel.
  QTransform etirement = transformation;
  etirement.translate(rectangle.x(), rectangle.y());
  etirement.scale(rectangle.width(), static_cast<qreal>(rectangle.height()) / n);
  const QTransform inverse = (QTransform::fromTranslate(1.0 / 65536, 1.0 / 65536) * etirement).inverted();
  const auto rangee = [&](int ligne) {
    const int fixe = static_cast<int>((inverse.m22() * (ligne + qreal(0.5)) + inverse.dy()) * 65536);
    return std::clamp(fixe >> 16, 0, n - 1);
  };
  peintre.save();
  // Rows of device pixels, through what the surface adds to the painter's own transformation (a
  // window's place in its window's surface, a screen's density), undone on each row: the row then
  // covers whole device pixels again.
  peintre.resetTransform();
  const QTransform surface = peintre.deviceTransform();
  if (surface.type() > QTransform::TxScale || surface.m11() <= 0 || surface.m22() <= 0) {
    peintre.restore();
    return false;
  }
  const QTransform versPeintre = surface.inverted();
  for (int ligne = haut; ligne < bas;) {
    const int r = rangee(ligne);
    int fin = ligne + 1;
    while (fin < bas && rangee(fin) == r) ++fin;
    const int i = sens >= 0 ? r : n - 1 - r;
    peintre.fillRect(versPeintre.mapRect(QRectF(gauche, ligne, droite - gauche, fin - ligne)),
                     QColor(0, 0, 0, 255 - RougeDe(gris[static_cast<std::size_t>(i)])));
    ligne = fin;
  }
  peintre.restore();
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

void CanvasQt::BandeAssombrissante(int x, int y, int largeur, int sens, const std::vector<Couleur>& gris) {
  PoserTextes();
  const int n = static_cast<int>(gris.size());
  if (n == 0 || largeur <= 0) return;
  // The band's picture stretched across it: laid once, it darkens the ground exactly once on the
  // screen, in a PDF file whatever the viewer's zoom, and on a printer.
  const int haut = sens >= 0 ? y : y - (n - 1);
  const QRect rectangle(x, haut, largeur, n);
  if (TN_FICHIER::BandeEnRangees(peintre, rectangle, sens, gris)) return;
  peintre.drawImage(rectangle, TN_FICHIER::ImageBande(sens, gris));
}

void CanvasQt::Cadre(const Rect& r) {
  if (brosse.style == BROSSE_VIDE || r.droite <= r.gauche || r.bas <= r.haut) return;
  const int l = r.droite - r.gauche;
  const int h = r.bas - r.haut;
  const int e = std::max(1, Points(1));
  const QRect cotes[] = {QRect(r.gauche, r.haut, l, e), QRect(r.gauche, r.bas - e, l, e),
                         QRect(r.gauche, r.haut, e, h), QRect(r.droite - e, r.haut, e, h)};
  Remplir(cotes, 4);
}

void CanvasQt::Rectangle(const Rect& r) {
  PoserTextes();
  AppliquerStylo();
  AppliquerBrosse();
  peintre.drawRect(QRect(QPoint(r.gauche, r.haut), QPoint(r.droite - 1, r.bas - 1)));
}

void CanvasQt::RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) {
  PoserTextes();
  AppliquerStylo();
  AppliquerBrosse();
  peintre.drawRoundedRect(QRectF(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut), largeurCoin / 2.0,
                          hauteurCoin / 2.0);
}

void CanvasQt::Ellipse(const Rect& r) {
  PoserTextes();
  AppliquerStylo();
  AppliquerBrosse();
  peintre.drawEllipse(QRectF(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut));
}

void CanvasQt::Polygone(const std::vector<Point>& sommets) {
  PoserTextes();
  AppliquerStylo();
  AppliquerBrosse();
  QPolygon polygone;
  for (const Point& p : sommets) polygone << QPoint(p.x, p.y);
  peintre.drawPolygon(polygone);
}

void CanvasQt::RemplirRectangle(const Rect& r) {
  const QRect rectangle(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut);
  Remplir(&rectangle, 1);
}

bool CanvasQt::DessinerImage(const Rect& cible, const std::string& nomImage) {
  PoserTextes();
  const QImage image = ImageProgramme(nomImage);
  if (image.isNull()) return false;
  peintre.drawImage(QRectF(cible.gauche, cible.haut, cible.droite - cible.gauche, cible.bas - cible.haut),
                    image);
  return true;
}

QPainter* PeintreQt(Canvas& canvas) {
  if (auto* relais = dynamic_cast<CanvasRelais*>(&canvas)) {
    if (!relais->dessiner || relais->decalageX != 0 || relais->decalageY != 0 || relais->cible == nullptr)
      return nullptr;
    return PeintreQt(*relais->cible);
  }
  if (auto* qt = dynamic_cast<CanvasQt*>(&canvas)) {
    qt->PoserTextes();
    return &qt->peintre;
  }
  return nullptr;
}

QColor CouleurQt(Couleur c) {
  return QColor(RougeDe(c), VertDe(c), BleuDe(c));
}

}  // namespace tn
