#pragma once
// Every box whose text goes into the game takes what is typed, pasted, dropped or composed by an
// input method through one rule (services/SaisieTexte.h): the box keeps the composed text, shows a
// line break or tab as the blank it becomes, and refuses a character the game cannot keep with a
// bell and a tooltip naming it.

class QLineEdit;
class QPlainTextEdit;

namespace tn {

void ChampTexteJeu(QLineEdit* champ);
void ChampTexteJeu(QPlainTextEdit* memo);

}  // namespace tn
