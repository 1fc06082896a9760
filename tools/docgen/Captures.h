#pragma once
// The pictures of the user manual: the program's own windows, drawn offscreen on the sample game,
// so that a changed window changes the manual at the next build.

#include <string>
#include <vector>

namespace tn::docgen {

// Writes one PNG per window into `dossier` ("ecran-titre.png", "ecran-principal.png",
// "feuille-ordres.png", "rapport-annuel.png"), in the language `codeLangue` of the program's
// catalogue, from the game in memory (the sample game on its first year). The windows read the
// catalogue of the program folder `programme`. Returns the files it could not write, or the
// language list it could not read.
std::vector<std::string> CapturerFenetres(const std::string& programme, const std::string& codeLangue,
                                          const std::string& dossier);

}  // namespace tn::docgen
