#pragma once
// Whether a screen reader reads the program. Qt asks each widget's accessibility interface on many
// changes whatever the answer, but the names a window gives its fields for a screen reader alone
// can wait for one: a window that skips them while none reads asks to be told when one starts.

#include <QObject>
#include <functional>

namespace tn {

// True once the accessibility layer has been made active (by the platform's bridge starting, or by
// QAccessible::setActive), false again once made inactive.
bool LecteurEcranActif();

// Calls `f` each time the accessibility layer becomes active, for as long as `garde` lives.
void QuandLecteurEcranActif(QObject* garde, std::function<void()> f);

}  // namespace tn
