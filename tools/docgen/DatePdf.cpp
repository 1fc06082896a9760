/*
 * Makes a finished PDF's creation stamp reproducible by overwriting its digits in place, with the
 * date taken from the environment or a fixed day.
 */
#include "tools/docgen/DatePdf.h"

namespace tn::docgen {

bool FixerDateCreation(QByteArray& pdf, const QDateTime& date) {
  const QByteArray cle("/CreationDate (D:");
  const qsizetype debut = pdf.indexOf(cle);
  if (debut < 0) return false;
  const qsizetype valeur = debut + cle.size();
  const qsizetype fin = pdf.indexOf(')', valeur);
  if (fin < 0) return false;
  const QByteArray ancienne = pdf.mid(valeur, fin - valeur);
  // "YYYYMMDDHHmmSS" then "Z", or an offset from UTC "+HH'mm'".
  QByteArray nouvelle = date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
  nouvelle += ancienne.size() == 15 ? QByteArray("Z") : QByteArray("+00'00'");
  // A stamp of 15 bytes takes the "Z" form and one of 21 the offset form; another length is
  // refused here, before the bytes are touched.
  if (nouvelle.size() != ancienne.size()) return false;
  pdf.replace(valeur, nouvelle.size(), nouvelle);
  return true;
}

QDateTime DateDesDocuments() {
  bool lue = false;
  const qint64 secondes = qgetenv("SOURCE_DATE_EPOCH").toLongLong(&lue);
  constexpr qint64 PREMIER_JANVIER_2026 = 1767225600;
  return QDateTime::fromSecsSinceEpoch(lue ? secondes : PREMIER_JANVIER_2026, Qt::UTC);
}

}  // namespace tn::docgen
