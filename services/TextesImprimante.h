#pragma once
// Gives the printer the texts it shows (the title of the PDF file chooser used when no printer is
// installed) in the current language. Run after the language is loaded and after every change.

namespace tn {

void TraduireImprimante();

}  // namespace tn
