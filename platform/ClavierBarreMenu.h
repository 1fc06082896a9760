#pragma once
// Where the keyboard goes is always shown: a field with its focus frame, an open menu with its
// highlighted entry, or a title of the bar highlighted after the arrows walked onto it. A menu bar
// holds the keyboard only while it shows so:
// - a menu closed by Escape, by Alt or by a click beside it, or Alt pressed alone, gives the
//   keyboard back to the field that had it exactly as it was: same text, same caret, same
//   selection, so that a slip in the middle of a number loses none of its digits; a key that
//   reaches the bar with nothing highlighted goes on to that field;
// - F10 opens the first menu of the bar, its first entry highlighted, as Alt and a menu's letter
//   do;
// - Left and Right walk the bar across every title, those without a menu included, and wrap
//   round; on a title without a menu, Enter runs it and Escape gives the keyboard back.
// Qt's own menu bar keeps the keyboard after Escape with nothing highlighted, and drops it into the
// field behind a title without a menu, where the next arrow moved the caret.

class QMenuBar;

namespace tn {

// Puts `barre` under that rule; once per bar, whatever the number of calls.
void RendreClavierAuChamp(QMenuBar* barre);

}  // namespace tn
