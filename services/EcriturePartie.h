#pragma once
// The one write of the game in memory under its name (NomFichierPartie), whatever asks for it: a
// save, a save under the same name, the conversion into a web or a local game, the creation of a
// web game. It writes only over the file this run last read or wrote (files/FichierPartieConnu.h)
// and only while the file's lock is still the run's (platform/VerrouFichier.h). Otherwise one
// question says what happened, naming the other computer when it is known, and offers to save
// under another name; nothing is written without the animator's answer.

#include <functional>
#include <string>

#include "platform/Dialogues.h"
#include "platform/VerrouFichier.h"

namespace tn {

// What stands between this run and a write of NomFichierPartie.
enum class ObstacleEcriture {
  Aucun,
  Reprise,          // another copy took the game over from this run (its lock)
  OuverteAilleurs,  // another program holds the file's lock
  Modifiee,         // the file is not the one this run last read or wrote
};

struct ExamenFichierPartie {
  ObstacleEcriture obstacle = ObstacleEcriture::Aucun;
  bool modifiee = false;      // the file changed since this run read or wrote it
  DetenteurVerrou detenteur;  // who took the game over or holds it, as far as is known
};

// What stands in the way of a write of NomFichierPartie now. Changes nothing.
ExamenFichierPartie ExaminerFichierPartie();

// The choice of another name: the save-under-another-name dialog, which the main window binds.
// True when the animator accepted a name, NomFichierPartie then holding it. Unbound, the answer
// « Enregistrer sous » writes nothing.
void DefinirChoixAutreNom(std::function<bool()> choisir);

// Before the game is written under its name (the game-file object asks it before every write,
// services/Services.h binding it), or before a command that ends with that write sends anything:
// nothing when nothing stands in the way; otherwise the question, « Enregistrer sous » by default.
// On « Enregistrer sous » another name is chosen, then examined in its turn. True when the write
// may go to NomFichierPartie (another name by then, when one was chosen), whose lock the run then
// holds; false when the animator declined: nothing may be written, and EcritureDeclinee says so.
bool AutoriserEcriturePartie(BoitesDialogue& dialogues = Dialogues());

// The last write was stopped by the animator's answer: there is no failure to report.
bool EcritureDeclinee();

}  // namespace tn
