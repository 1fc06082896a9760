#pragma once
// The game file another running copy of the program has open: every road that would open it or
// write over it says so in the same words.

#include <string>

#include "platform/Dialogues.h"

namespace tn {

// The one message that names the file `fichier` and says what to do, with its line in the log.
void SignalerPartieOuverteAilleurs(const std::string& fichier, BoitesDialogue& dialogues = Dialogues());

}  // namespace tn
