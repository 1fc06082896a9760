#pragma once
// Where the keyboard goes is always shown: a field with its focus frame, or an open menu with its
// highlighted entry. A menu bar holds the keyboard only while one of its menus is open: a menu
// closed by Escape, by Alt or by a click beside it, or Alt pressed alone, gives the keyboard back
// to the field that had it, its text selected; a key that reaches the bar with no menu open goes
// on to that field. Qt's own menu
// bar keeps the keyboard after Escape with nothing highlighted, and what the animator typed next,
// reading a paper sheet, was lost.

class QMenuBar;

namespace tn {

// Puts `barre` under that rule; once per bar, whatever the number of calls.
void RendreClavierAuChamp(QMenuBar* barre);

}  // namespace tn
