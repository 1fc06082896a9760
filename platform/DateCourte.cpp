#include "platform/DateCourte.h"

#include <QDate>
#include <QLocale>

namespace tn {

std::string DateCourteDuJour() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace tn
