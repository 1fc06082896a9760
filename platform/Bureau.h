#pragma once
// The desktop's "open": a document handed to the application registered for its type, a web
// page to the browser. The program never reads the documents itself.

#include <functional>
#include <string>

namespace tn {

// Opens the file `chemin` (UTF-8) with its registered application. False when the desktop
// refused it (no application for the type, no desktop at all).
bool OuvrirDocument(const std::string& chemin);

// Opens the web address `adresse` in the browser. False when the desktop refused it.
bool OuvrirAdresseWeb(const std::string& adresse);

// Test seam: while set, both go to `ouvreur` (the path or the address, and true for an address)
// instead of the desktop; an empty function restores the desktop.
void DefinirOuvreurBureau(std::function<bool(const std::string& cible, bool adresse)> ouvreur);

}  // namespace tn
