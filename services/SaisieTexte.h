#pragma once
// The one rule by which a text typed or pasted into a box becomes a text of the game (a firm's
// name, a description, an exceptional item's text, a parameter's wording...). A game keeps its texts
// in Windows-1252 and shows them on one line: what a box lets in is what the saved game keeps and
// what every page shows, so that nothing is changed at the save.
//
// - The text is composed (NFC): a letter whose accent was typed or pasted apart becomes the one
//   letter the code page holds.
// - A line break or a tab (which a paste brings, and which a line of the saved game cannot hold)
//   becomes a blank, as a one-line text shows it.
// - Every other character the game cannot keep or would not show is refused: other control
//   characters, the soft hyphen, bidirectional controls, the byte-order mark, and whatever the
//   code page does not hold (a mark left alone, emoji, other scripts). The box leaves it out and
//   says which.

#include <QList>
#include <QString>

namespace tn {

struct SaisieTexte {
  QString texte;            // what the box keeps
  int curseur = 0;          // where the cursor stands in it
  QList<char32_t> refuses;  // the characters left out, each once, in the order met
};

// `curseur` is the cursor's place in `texte` (the box's), given back in the kept text.
SaisieTexte FiltrerSaisieTexte(const QString& texte, int curseur);

// Cuts `saisie` to `longueurMax` characters, taking back first what stands just before the cursor
// (the end of what was typed or pasted, where the cursor stands after it), then the text's end.
// Returns what was cut, empty when the text fits.
QString CouperSaisieTexte(SaisieTexte& saisie, int longueurMax);

// The refused characters as the box names them: "✗ (U+2717)" for one that shows, "U+202E" alone
// for one that draws nothing.
QString NommerCaracteresRefuses(const QList<char32_t>& refuses);

}  // namespace tn
