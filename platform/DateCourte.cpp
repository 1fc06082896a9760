/*
 * Formats dates through one routine that reads two process-wide settings at each call.
 */
#include "platform/DateCourte.h"

#include <QDate>
#include <QLocale>

namespace tn {

namespace {
namespace TN_FICHIER {

std::string& LangueDates() {
  static std::string langue;
  return langue;
}

std::string& FormeDates() {
  static std::string forme;
  return forme;
}

std::string Formater(const QDate& date) {
  const QLocale locale =
      LangueDates().empty() ? QLocale::system() : QLocale(QString::fromStdString(LangueDates()));
  // The form counts only with a language code: "fr" and "dd/MM/yyyy" write 5 March 2026 as
  // "05/03/2026", while an empty code ignores the form.
  if (!LangueDates().empty() && !FormeDates().empty())
    return locale.toString(date, QString::fromStdString(FormeDates())).toStdString();
  return locale.toString(date, QLocale::ShortFormat).toStdString();
}

}  // namespace TN_FICHIER
}  // namespace

std::string DateCourteDuJour() {
  return TN_FICHIER::Formater(QDate::currentDate());
}

// A date that does not exist, such as 31 February, gives an empty text.
std::string DateCourte(int annee, int mois, int jour) {
  return TN_FICHIER::Formater(QDate(annee, mois, jour));
}

void DefinirLangueDates(const std::string& codeQt, const std::string& forme) {
  TN_FICHIER::LangueDates() = codeQt;
  TN_FICHIER::FormeDates() = forme;
}

}  // namespace tn
