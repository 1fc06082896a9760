#pragma once
// Gives the message boxes the captions of their buttons (OK, Cancel, Yes, No) in the current
// language. Run after the language is loaded and after every change.

namespace tn {

void TraduireDialogues();

}  // namespace tn
