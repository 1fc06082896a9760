#pragma once
// Gives the printer the texts it shows (the title of the PDF file chooser used when no printer is
// installed) in the current language. Run after the language is loaded and after every change.

#include <string>

namespace tn {

class SortieImpression;

void TraduireImprimante();

// The end message of a print command: the window's own text under `cle` ("sent to the printer"),
// or, when the printout went to a PDF file, the text that names the file.
std::string TexteImprime(const SortieImpression& sortie, const std::string& cle);

}  // namespace tn
