#pragma once
// A number field with arrows beside it is an edit and an up-down of ours, not a spin box: a screen
// reader would hear it as plain text and never learn that it holds a number that steps. Given to
// the accessibility layer as one spin box, it tells its role and its value, and keeps the text a
// reader follows while the user types (caret, selection, characters).

#include <QLineEdit>
#include <functional>
#include <optional>

namespace tn {

struct BornesBoiteANombre {
  double minimum = 0;
  double maximum = 0;
  double pas = 1;
};

// `champ` is read as a spin box within `bornes`, its value being what `valeur` reads from what the
// field shows (none while that is not a number). A value a reader sets is typed into the field as the user
// would type it, so the window hears it as any other keystroke, past `bornes` too (the arrows' range):
// the field keeps what it takes and refuses the rest as it refuses a key. Call it before the field
// is shown.
void LireCommeBoiteANombre(QLineEdit& champ, BornesBoiteANombre bornes,
                           std::function<std::optional<double>()> valeur);

// `champ` shows a placeholder that is its value before anything is typed (a number box's untouched
// zero), not a hint. Qt reads a line edit's placeholder as its description, which a reader hears as
// if it described the field; `champ` is read with its own description or tooltip instead, or else,
// while the placeholder shows, with `sens()`, which says what it means. With or without arrows
// (LireCommeBoiteANombre, before or after).
void LireIndication(QLineEdit& champ, std::function<QString()> sens);

}  // namespace tn
