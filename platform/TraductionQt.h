#pragma once
// The texts of Qt's own windows (file dialogs, standard buttons, context menus) in the interface's
// language, from Qt's translation files, with the program's own texts where Qt has none or a
// faulty one.

#include <string>
#include <vector>

namespace tn {

// One of Qt's own texts given by the program: Qt's context and source text, and what to show.
struct TexteQt {
  std::string contexte;
  std::string source;
  std::string texte;
};

// Puts Qt's own texts into the language `codeQt` names ("fr", "en"); an empty or unknown code, or
// a missing translation file, leaves Qt's built-in English. The texts of `propres` stand before
// Qt's translation, in any language. Answers whether Qt's translation is in place.
bool InstallerTraductionQt(const std::string& codeQt, const std::vector<TexteQt>& propres = {});

}  // namespace tn
