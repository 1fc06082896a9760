#pragma once
// Every box whose text goes into the game takes what is typed, pasted, dropped or composed by an
// input method through one rule (services/SaisieTexte.h): the box keeps the composed text, shows a
// line break or tab as the blank it becomes, and refuses a character the game cannot keep with a
// bell and a tooltip naming it.
//
// A box's maximum length is the rule's, not the widget's: QLineEdit cuts what is typed or pasted to
// its maximum length before any validator sees it, so a refused character of a paste would take
// the place of one kept. The rule filters first, then cuts what is still too long from the end of
// what was typed or pasted, and says what it left out, with the same bell and tooltip.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace tn {

// A maximum length the box already has becomes the rule's. `interdits` are characters the box's own
// use refuses besides those the game cannot keep (a double quote, which cannot separate the columns
// of a CSV file): refused the same way, the tooltip saying that the box does not take them.
void ChampTexteJeu(QLineEdit* champ, const QString& interdits = {});
void ChampTexteJeu(QPlainTextEdit* memo, int longueurMax = -1);

// The most characters a box of the rule keeps from now on (a window lengthens it for a longer text
// read from a file); a box without the rule takes it as its own maximum length.
void LongueurMaxTexteJeu(QLineEdit* champ, int longueur);

}  // namespace tn
