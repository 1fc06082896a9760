#pragma once
// Short sounds of the program (the start-up chime). Sound is a nicety: a missing file, a file
// that cannot be decoded or a machine without an audio device are ignored silently.

#include <functional>
#include <string>

namespace tn {

// Starts playing the WAV file at `chemin` (UTF-8) and returns at once.
void JouerSon(const std::string& chemin);

// Whether a sound is still being played (its thread not yet ended). The program does not wait for
// one at its end; a run that must end with nothing of the audio back-end left half torn down (the
// tests, under the leak checker) waits until this is false.
bool SonEnCours();

// The program's sound module, which plays the sounds (and alone links Qt Multimedia): the file in
// `dossierProgramme` (a build folder, where it lies beside the program), else where the install puts
// it relative to `dossierExecutable`; empty when neither holds it. CheminModuleSon gives it for this
// run's folders.
std::string CheminModuleSonDepuis(const std::string& dossierProgramme, const std::string& dossierExecutable);
std::string CheminModuleSon();

// Test seam: `lecteur` receives the paths in place of the audio device; an empty function
// restores the real playback.
void DefinirLecteurSon(std::function<void(const std::string&)> lecteur);

}  // namespace tn
