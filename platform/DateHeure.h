#pragma once
// The date-time text of the application log, in the user's regional settings.

#include <chrono>
#include <string>

namespace tn {

// The short date of the user's locale, a blank and the time as hh:mm:ss; at exactly midnight
// (to the millisecond) the time is left out and the text is the date alone. Local time. UTF-8.
std::string TexteDateHeure(std::chrono::system_clock::time_point moment);

// TexteDateHeure of the current moment.
std::string TexteDateHeureCourante();

}  // namespace tn
