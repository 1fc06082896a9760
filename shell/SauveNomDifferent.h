#pragma once
// The decisions of the save-under-another-name dialog: which names are accepted, which file a name
// stands for, and the question before an existing file is replaced. The window
// (shell/ui/SauveNomDifferent.h) only passes the typed name on.

#include <optional>
#include <string>

namespace tn {

// What a typed name gives: the game's file with its extension written ".STN", and the game's new
// NomFichierPartie (that file without its extension). The save writes into an existing file of
// that name whatever the case of its extension (CibleSauvegarde).
struct NomSauvegarde {
  std::string fichier;
  std::string nomFichierPartie;
};

// The game files' one rule (SeparerNomFichier): the name up to the last ".STN" of its file name, in
// any letter case ("game.Stn" and "game.STN.bak" give "game"), else the whole name, followed by
// ".STN". Empty, or nothing before the extension: refused.
std::optional<NomSauvegarde> NormaliserNomSauvegarde(const std::string& nom);

class SauveNomDifferent {
 public:
  // The name typed, taken in `dossier` when it names no folder. A refused name gets its message;
  // an existing file is replaced only when the animator answers Yes. True when the name is
  // accepted: NomFichierPartie then holds it and nomNonAccepte is 0.
  bool Accepter(const std::string& saisie, const std::string& dossier);

  // 1 as long as no name was accepted; the callers read it after the dialog closed.
  int nomNonAccepte = 1;
};

}  // namespace tn
