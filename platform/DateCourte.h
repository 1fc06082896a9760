#pragma once
// Today's date in the system's short date format, as the page headers print it.

#include <string>

namespace tn {

std::string DateCourteDuJour();

}  // namespace tn
