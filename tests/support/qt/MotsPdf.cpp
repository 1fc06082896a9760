#include "tests/support/qt/MotsPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace tn::test {

std::vector<MotPdf> MotsDuPdf(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  static const QRegularExpression mot(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<MotPdf> mots;
  for (auto it = mot.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString texte = m.captured(4);
    texte.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    texte.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    texte.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texte.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texte.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    mots.push_back({texte, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
  }
  return mots;
}

QString TexteDuPdf(const QString& fichier) {
  QStringList textes;
  for (const MotPdf& m : MotsDuPdf(fichier)) textes << m.texte;
  return textes.join(' ');
}

}  // namespace tn::test
