#pragma once
// The texts of Qt's own windows (file dialogs, standard buttons, context menus) in the interface's
// language, from Qt's translation files.

#include <string>

namespace tn {

// Puts Qt's own texts into the language `codeQt` names ("fr", "en"); an empty or unknown code, or
// a missing translation file, leaves Qt's built-in English. Answers whether a translation is in
// place.
bool InstallerTraductionQt(const std::string& codeQt);

}  // namespace tn
