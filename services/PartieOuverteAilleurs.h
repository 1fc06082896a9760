#pragma once
// The game file another copy of the program has open: every road that would open it or write over
// it says so in the same words, naming the computer and the time the copy opened it.

#include <string>

#include "platform/Dialogues.h"
#include "platform/VerrouFichier.h"

namespace tn {

// The one message that names the file `fichier`, where and since when it is open, and says what
// to do, with its line in the log. `pourEnregistrer`: the file was chosen to save the game into,
// and the way out is another name, which keeps this copy's work.
void SignalerPartieOuverteAilleurs(const std::string& fichier, const DetenteurVerrou& detenteur = {},
                                   BoitesDialogue& dialogues = Dialogues(), bool pourEnregistrer = false);

// Where another copy has the game open: "on this computer", or the other computer's name.
std::string OuPartieOuverte(const DetenteurVerrou& detenteur);
// The line that says since when, from the copy's mark; empty when unknown. Starts with a line break.
std::string DepuisPartieOuverte(const DetenteurVerrou& detenteur);

// A game a copy on another computer holds: the question that names it and the risk, then, on Yes,
// the mark taken over. True when the game may be opened here.
bool OuvrirMalgreAutreOrdinateur(const std::string& fichier, const DetenteurVerrou& detenteur,
                                 BoitesDialogue& dialogues = Dialogues());

// The one line said when the run's game file has no mark: that it is not protected against a
// second copy, and why. Nothing for Aucune.
void SignalerPartieSansVerrou(CauseSansVerrou cause, BoitesDialogue& dialogues = Dialogues());

}  // namespace tn
