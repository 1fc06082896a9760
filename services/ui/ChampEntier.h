#pragma once
// A whole-number field that refuses a key says so: the key beeps, and the first refusal shows
// under the field, in the interface's language, that it takes whole numbers only. Without it a
// price typed "11.5" silently became 115.

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace tn {

// The alert sound of a key or an entry a field refuses.
void Bip();
// Test seam: `son` is called in place of the sound; an empty function restores it.
void DefinirBip(std::function<void()> son);

// Called by a field's own key filter for each key it refuses. A field that takes no minus sign says
// that it takes whole numbers of zero or more: -5 is a whole number too.
void RefuserToucheChampEntier(QWidget* champ, bool negatifsAdmis = false);

// A field that takes a price with up to two decimals (a price in a display currency) says so when
// it refuses a key or a paste, instead of saying that it takes whole numbers.
void ChampAvecDecimales(QWidget* champ, bool decimales);

// A field that takes a number with the decimals typed says so when it refuses a key or a paste.
void ChampAvecDecimalesLibres(QWidget* champ, bool libres);

// A field whose numbers stop at `plafond` (as the interface shows it) says so when a digit typed or
// a paste of digits would go past it, at every refusal, naming what was refused, rather than saying
// that it takes whole numbers.
void ChampAvecPlafond(QWidget* champ, const std::string& plafond);

// For a field whose validator refuses what is typed or pasted, minus signs included: every refused
// input is answered as above.
void SignalerRefusChampEntier(QLineEdit* champ);

// A number field holds one decimal separator. A second one typed is refused with the bell and a
// tooltip saying so, and so is every digit typed right after it, which would otherwise join the
// first separator's decimals ("1.500,5" kept as 1.5005), until the caret moves, the text changes
// or a selection is made. A paste or a drop that would bring a second separator is refused whole,
// with the bell and a tooltip naming it, by the fields below (LimiterChampNombre).
void RefuserSecondSeparateur(QLineEdit* champ);
// True while a digit typed into `champ` would follow a second separator refused.
bool ChiffreApresSeparateurRefuse(const QLineEdit* champ);

// A number field takes at most `longueur` characters, typed or pasted. A longer paste is refused
// whole and answered as above: cut to the field's length it would keep another number than the
// one pasted.
void LimiterChampNombre(QLineEdit* champ, int longueur);

// A number field takes, typed or pasted, only a text for which `saisiePossible` holds: the text
// its end-of-entry check could still accept, so that a field never holds what that check refuses
// for its length or its decimals. Every refused input is answered as above.
void LimiterChampNombre(QLineEdit* champ, std::function<bool(std::string_view)> saisiePossible);

}  // namespace tn
