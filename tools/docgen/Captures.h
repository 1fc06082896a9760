#pragma once
// The pictures of the user manual: the program's own windows, drawn offscreen on the sample game,
// so that a changed window changes the manual at the next build.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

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
// sees what another one changed. The rankings are drawn after a second year played by teams that
// decided apart, with criteria in four slots; the web orders window once it has read those
// teams' sheets from a site held in memory (no network). The windows print to a stand-in that
// reaches no print system. Returns the files it could not write, a window that does not show what
// its picture is for included.
std::vector<std::string> CapturerFenetres(const std::string& dossier, const std::function<bool()>& preparer);

// Draws the window of the picture named `fichier` as CapturerFenetres does and hands it, still on
// screen, to `voir`. False when no picture has that name or its window could not be drawn.
bool DessinerFenetre(const std::string& fichier, const std::function<bool()>& preparer,
                     const std::function<void(QWidget&)>& voir);

}  // namespace tn::docgen
