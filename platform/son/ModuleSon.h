#pragma once
// What the program's sound module (platform/son/ModuleSon.cpp) gives the program, which finds it by
// name once it has opened the module's file.

#include <QtGlobal>

namespace tn {

// The module's file, beside the program in a build folder, in the library folder once installed.
inline constexpr const char* MODULE_SON_FICHIER = "libtarnelio_son.so";
inline constexpr const char* MODULE_SON_FONCTION = "tn_jouer_son";

}  // namespace tn

// Plays the WAV file at `chemin` (UTF-8) in the calling thread, a QThread, and returns once it has
// stopped, could not be played (no audio output, a file it cannot decode), or the thread was told
// to quit; at the latest after 30 seconds.
extern "C" Q_DECL_EXPORT void tn_jouer_son(const char* chemin);
