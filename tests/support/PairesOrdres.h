#pragma once
// The order-sheet pairs of a block as a file must hold them: every row of every edition's sheet
// (a row the edition in play does not have is passed over), each label as the files write it and
// 0 as its value, but for the values a test gives. A label given that is no row is added after
// the rows.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "files/VariablesFeuilleOrdre.h"

namespace tn::test {

inline std::vector<std::string> PairesOrdres(
    std::initializer_list<std::pair<std::string, std::string>> valeurs = {}) {
  std::vector<std::string> lignes;
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    lignes.insert(lignes.end(), {std::string(v.libelle), "0"});
  for (const auto& [libelle, valeur] : valeurs) {
    bool place = false;
    for (std::size_t i = 0; i + 1 < lignes.size(); i += 2)
      if (lignes[i] == libelle) lignes[i + 1] = valeur, place = true;
    if (!place) lignes.insert(lignes.end(), {libelle, valeur});
  }
  return lignes;
}

}  // namespace tn::test
