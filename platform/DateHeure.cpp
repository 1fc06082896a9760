/*
 * Turns a system clock moment into local date and time text, by way of whole milliseconds.
 */
#include "platform/DateHeure.h"

#include <QDateTime>
#include <QLocale>

namespace tn {

std::string TexteDateHeure(std::chrono::system_clock::time_point moment) {
  const auto millisecondes =
      std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(millisecondes);
  QString texte = QLocale::system().toString(local.date(), QLocale::ShortFormat);
  // The test sees milliseconds that the text does not show: half a second past midnight still
  // writes "00:00:00".
  if (local.time() != QTime(0, 0))
    texte += QLatin1Char(' ') + local.time().toString(QStringLiteral("hh:mm:ss"));
  return texte.toStdString();
}

std::string TexteDateHeureCourante() {
  return TexteDateHeure(std::chrono::system_clock::now());
}

}  // namespace tn
