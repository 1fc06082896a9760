#pragma once
// Whether a screen reader reads the program. Qt asks each widget's accessibility interface on many
// changes whatever the answer, but the names a window gives its fields for a screen reader alone
// can wait for one: a window that skips them while none reads asks to be told when one starts.

#include <QObject>
#include <functional>

namespace tn {

// The first call of any of these also mends what Qt tells a reader of the keyboard: a widget whose
// focus proxy holds it (a scroll area's viewport, a tab widget) no longer says it has it too.

// True once the accessibility layer has been made active (by the platform's bridge starting, or by
// QAccessible::setActive), false again once made inactive.
bool LecteurEcranActif();

// Calls `f` each time the accessibility layer becomes active, for as long as `garde` lives.
void QuandLecteurEcranActif(QObject* garde, std::function<void()> f);

// While it lives, and while no screen reader reads, a widget Qt asks the accessibility interface of
// gets a stand-in that answers nothing. Qt asks it at each widget's first show and at each change
// of its text or state, whether a reader reads or not: without the stand-ins, a window of a hundred
// controls makes a hundred interfaces at its first opening for no one. When a reader starts, the
// stand-ins are dropped before it can ask anything, and each widget gets its own interface as it
// is asked, as when the reader was there from the start; likewise when this ends.
class InterfacesEnAttenteDuLecteur {
 public:
  InterfacesEnAttenteDuLecteur();
  ~InterfacesEnAttenteDuLecteur();
  InterfacesEnAttenteDuLecteur(const InterfacesEnAttenteDuLecteur&) = delete;
  InterfacesEnAttenteDuLecteur& operator=(const InterfacesEnAttenteDuLecteur&) = delete;
};

}  // namespace tn
