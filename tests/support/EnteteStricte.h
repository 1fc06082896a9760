#pragma once
// The header of a saved game read the way every reader of the format reads it, apart from the
// program's own loader: the first line "TN9" or "TNB2B", a second line skipped, then, unless the
// third line is "!", the edition line and tag-value pairs up to "!", each tag one the format
// defines. Such a reader refuses any other tag ("Champs <tag> inconnu") and reads nothing of the
// game: a file the program writes must never hold one.

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/LireOctets.h"

namespace tn::test {

// What a strict reader stops at: "version <first line>" or "Champs <line> inconnu"; empty when it
// reads the header through.
inline std::string RefusEnteteStricte(const std::filesystem::path& fichier) {
  const std::string octets = LireOctets(fichier);
  std::size_t position = 0;
  const auto ligne = [&]() -> std::string {
    if (position >= octets.size()) return {};
    std::size_t fin = octets.find('\n', position);
    if (fin == std::string::npos) fin = octets.size();
    std::string texte = octets.substr(position, fin - position);
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    position = fin + 1;
    return texte;
  };
  // The header pairs the format defines; a description may also be named without its number.
  constexpr std::array<std::string_view, 13> tags = {"[webIdPartie]",
                                                     "[description]",
                                                     "[description1]",
                                                     "[description2]",
                                                     "[description3]",
                                                     "[description4]",
                                                     "[description5]",
                                                     "[description6]",
                                                     "[description7]",
                                                     "[description8]",
                                                     "[description9]",
                                                     "[scenario]",
                                                     "[scenarioAvecToutesLesEntreprises]"};
  const std::string premiere = ligne();
  if (premiere != "TN9" && premiere != "TNB2B") return "version " + premiere;
  ligne();
  if (ligne() == "!") return {};
  for (std::string tag = ligne(); tag != "!"; tag = ligne()) {
    bool connu = false;
    for (const std::string_view t : tags) connu = connu || tag == t;
    if (!connu) return "Champs " + tag + " inconnu";
    ligne();
  }
  return {};
}

}  // namespace tn::test
