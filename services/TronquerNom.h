#pragma once
// The one rule by which a firm's name too long for its room is cut on every page.

#include <functional>
#include <string>

#include "platform/Canvas.h"

namespace tn {

// A firm's name within `largeur`: cut in its middle with "…" where it runs longer, its end kept,
// so that names that differ only at their end ("… ville 1", "… ville 2") still read apart.
std::string TronquerNom(Canvas& canvas, const std::string& texte, int largeur);
// The same, the widths measured by `mesure` (a window's grid in its own font).
std::string TronquerNom(const std::function<int(const std::string&)>& mesure, const std::string& texte,
                        int largeur);

}  // namespace tn
