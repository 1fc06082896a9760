#pragma once
// The application's help file: one per interface language, in the folder "Aide" of the program's
// folder. Chosen at start-up and again whenever the animator picks another language.

#include <string>

namespace tn {

// The program's folder + "Aide/TARNELIO.hlp" for the base language "00", else
// "Aide/TARNELIO" + code + ".hlp".
std::string CheminFichierAide(const std::string& codeLangue);

// The help file of the run; empty until a language is chosen.
const std::string& FichierAide();
void DefinirFichierAide(const std::string& chemin);

}  // namespace tn
