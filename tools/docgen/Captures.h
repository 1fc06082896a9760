#pragma once
// The pictures of the user manual: the program's own windows, drawn offscreen on the sample game,
// so that a changed window changes the manual at the next build.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tn {
class TNMessages;
}

namespace tn::docgen {

// The program's catalogue of the program folder `programme` in the language `codeLangue`, its
// complaints written to the error stream (a build has nobody to read a message box); nothing, with
// the reason in `erreur`, when the language files cannot be read.
std::unique_ptr<TNMessages> ChargerCatalogue(const std::string& programme, const std::string& codeLangue,
                                             std::string& erreur);

// Empties `dossier`, then writes one PNG per window into it ("ecran-titre.png",
// "ecran-principal.png", "nouvelle-partie.png", "parametres.png", "courbes.png",
// "feuille-ordres.png", "rapport-annuel.png", "classements.png", "graphiques.png",
// "ordres-web.png"), in the language of the catalogue in use, each from the game that `preparer`
// puts in memory (the sample game on its first year; false when it cannot), so that no window
// sees what another one changed. The windows print to a stand-in that reaches no print system.
// Returns the files it could not write.
std::vector<std::string> CapturerFenetres(const std::string& dossier, const std::function<bool()>& preparer);

}  // namespace tn::docgen
