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

// Before the application object: with no session bus to reach (none named in the environment, none
// at its usual place in the user's runtime folder), the bus library would fork a launcher at
// start-up to start an empty one, which offers none of the desktop's services; the bus is then
// marked as disabled instead. A session bus that exists is left as it is.
void PreparerBusSession();

// Test seam: while set, both go to `ouvreur` (the path or the address, and true for an address)
// instead of the desktop; an empty function restores the desktop.
void DefinirOuvreurBureau(std::function<bool(const std::string& cible, bool adresse)> ouvreur);

}  // namespace tn
