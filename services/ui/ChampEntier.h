#pragma once
// A whole-number field that refuses a key says so: the key beeps, and the first refusal shows
// under the field, in the interface's language, that it takes whole numbers only. Without it a
// price typed "11.5" silently became 115.

class QLineEdit;
class QWidget;

namespace tn {

// Called by a field's own key filter for each key it refuses.
void RefuserToucheChampEntier(QWidget* champ);

// For a field whose validator refuses the keys: every refused input is answered as above.
void SignalerRefusChampEntier(QLineEdit* champ);

}  // namespace tn
