#pragma once
// A label's picture drawn pixel for pixel on a screen of a density other than 1.

class QLabel;
class QPainter;
class QPixmap;

namespace tn {

// `etiquette`, a label that stretches its picture (QLabel::setScaledContents), draws a picture that
// already has its pixels at the screen's density (ImageProgrammeEtiree) as they stand, each pixel
// copied to the screen's: the label's own drawing maps every pixel through a scaling at a density
// other than 1 or 2, most of a window's first paint for the same pixels. Any other picture the label
// draws as it would.
void ImageAuPixel(QLabel* etiquette);

// Draws `image`, whose pixels are at the density `peintre` draws at (its devicePixelRatio), from
// `peintre`'s origin over the picture's size in points: the pixels that QPainter::drawPixmap over that
// size gives, copied instead of mapped through a scaling.
void DessinerAuPixel(QPainter& peintre, const QPixmap& image);

}  // namespace tn
