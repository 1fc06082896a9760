#include "platform/DateCourte.h"

#include <QDate>
#include <QLocale>

namespace tn {

namespace {

std::string& LangueDates() {
  static std::string langue;
  return langue;
}

std::string Formater(const QDate& date) {
  const QLocale locale =
      LangueDates().empty() ? QLocale::system() : QLocale(QString::fromStdString(LangueDates()));
  return locale.toString(date, QLocale::ShortFormat).toStdString();
}

}  // namespace

std::string DateCourteDuJour() {
  return Formater(QDate::currentDate());
}

std::string DateCourte(int annee, int mois, int jour) {
  return Formater(QDate(annee, mois, jour));
}

void DefinirLangueDates(const std::string& codeQt) {
  LangueDates() = codeQt;
}

}  // namespace tn
