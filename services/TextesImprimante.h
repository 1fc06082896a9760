#pragma once
// Gives the printer the texts it shows (the title of the PDF file chooser used when no printer is
// installed) in the current language. Run after the language is loaded and after every change.

#include <string>

#include "platform/Dialogues.h"

namespace tn {

class SortieImpression;

void TraduireImprimante();

// The end message of a print command: the window's own text under `cle` ("sent to the printer"),
// or, when the printout went to a PDF file, the text that names the file.
std::string TexteImprime(const SortieImpression& sortie, const std::string& cle);

// The end of a print command that went out, in one box that looks the same on every road: the
// window's own words under `cle`, or the name of the file, which is complete and closed by then.
void AnnoncerImpression(const SortieImpression& sortie, const std::string& cle, const std::string& cleTitre,
                        BoitesDialogue& dialogues = Dialogues());

// A print command that did not go out: the line `ligneJournal` in the log and the window's failure
// message under `cle`, unless the user declined the file himself, which is his choice and no
// failure. A printout into a PDF file names the file and the cause the system gives for it instead.
void SignalerEchecImpression(const SortieImpression& sortie, const std::string& ligneJournal,
                             const std::string& cle, const std::string& cleTitre,
                             BoitesDialogue& dialogues = Dialogues());

}  // namespace tn
