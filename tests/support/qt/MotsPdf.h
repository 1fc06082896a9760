#pragma once
// The words of a PDF file as pdftotext finds them, for the tests that print through the real path.

#include <QString>
#include <vector>

namespace tn::test {

struct MotPdf {
  QString texte;  // the word as printed (pdftotext's entities decoded)
  double x;       // its top-left corner, in points
  double y;
  double droite = 0;  // its right edge, in points
};

std::vector<MotPdf> MotsDuPdf(const QString& fichier);

// Every word of the file, in pdftotext's order, joined by blanks.
QString TexteDuPdf(const QString& fichier);

}  // namespace tn::test
