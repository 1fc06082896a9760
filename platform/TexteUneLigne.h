#pragma once
// The one rule by which a text of one line (a name, a description, a comment, a currency's name)
// becomes what a surface measures and draws: every canvas applies it before it measures a text and
// before it draws one, so that the room measured for a text is the room it takes on the screen, in
// the preview, in a PDF file and on a printer alike.
//
// A saved game or a pasted text can bring characters that each surface would treat its own way: a
// tab jumps to a tab stop in a PDF file and is a narrow gap on the screen; a line break starts a
// second line over the next row. Such a control character is shown as a blank. A soft hyphen only
// shows where a line is broken, which a one-line text never is: it is left out. Bidirectional
// controls and the byte-order mark draw nothing and could carry a cut text's "…" away from its end:
// left out. A letter written as its base and a combining mark is composed into the one character
// the font draws it with where there is one, so that it measures and cuts as the same letter
// typed whole.

#include <string>

namespace tn {

// The text as it is measured and drawn: `texte` itself when nothing in it changes (the common case,
// which allocates nothing), else the text rewritten into `tampon`, which is returned.
const std::string& TexteUneLigne(const std::string& texte, std::string& tampon);

// The same as a copy, for a drawing that does not go through a canvas (a window's own painting).
std::string TexteUneLigne(const std::string& texte);

}  // namespace tn
