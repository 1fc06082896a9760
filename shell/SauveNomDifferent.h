#pragma once
// The decisions of the save-under-another-name dialog: which names are accepted, which file a name
// stands for, and the question before an existing file is replaced. The window
// (shell/ui/SauveNomDifferent.h) only passes the typed name on.

#include <optional>
#include <string>

namespace tn {

// What a typed name gives: the file that is checked, asked about and written (always ending in
// ".STN"), and the game's new NomFichierPartie (that file without its extension).
struct NomSauvegarde {
  std::string fichier;
  std::string nomFichierPartie;
};

// The rule of the game files: the name up to its first ".STN", else up to its first ".stn", else
// the whole name, followed by ".STN". Empty, or nothing before the extension: refused. Any other
// case of the extension (".Stn") is not one: "game.Stn" gives "game.Stn.STN".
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
