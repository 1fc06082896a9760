#pragma once
// The items of a team's entered sheet as the web site sends them: every decision of the web sheet
// (VARIABLES_ORDRE_WEB), in that table's order, named as the site names it and 0 as its value, but
// for the values a test gives. A name given that is no decision is added after the decisions.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "web/VariablesOrdreWeb.h"

namespace tn::test {

using ItemsFeuilleWeb = std::vector<std::pair<std::string, std::string>>;

inline ItemsFeuilleWeb OrdresFeuilleWeb(
    std::initializer_list<std::pair<std::string, std::string>> valeurs = {}) {
  ItemsFeuilleWeb items;
  for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) items.emplace_back(std::string(v.nom), "0");
  for (const auto& [nom, valeur] : valeurs) {
    bool place = false;
    for (auto& [n, v] : items)
      if (n == nom) v = valeur, place = true;
    if (!place) items.emplace_back(nom, valeur);
  }
  return items;
}

// The same items without the decision named `nom`.
inline ItemsFeuilleWeb SansOrdre(ItemsFeuilleWeb items, const std::string& nom) {
  std::erase_if(items, [&](const auto& item) { return item.first == nom; });
  return items;
}

}  // namespace tn::test
