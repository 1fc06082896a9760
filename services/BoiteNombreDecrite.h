#pragma once
// One number box of the program as a row of the table of every box (shell/BoitesNombre.h): the
// window and the field, what the field holds and the type it keeps it in, its bounds. Each window
// area gives the rows of its boxes from its own tables (the order form's, the parameters'), and its
// windows describe each box by its row (TBoiteNombre::Decrire), so that a box's kind and storage
// are said once, where the tests of every box read them too.

#include <string>
#include <string_view>
#include <vector>

#include "files/LectureNombre.h"

namespace tn {

// How the animator gives the box its number.
enum class EntreeBoite {
  Saisie,   // typed, pasted, dropped or emptied: a number box (services/ui/BoiteNombre.h)
  Touches,  // read-only, set by a digit key or the arrows alone (a ranking's weight)
};

struct BoiteNombreDecrite {
  std::string fenetre;  // the window's class ("TFFOrdre")
  std::string champ;    // the box's object name, or the start of it for a box repeated on lines
  GenreNombre genre = GenreNombre::Compte;
  LargeurNombre stockage = LargeurNombre::Reel;
  // What the box takes, as it shows it in the reference currency (a percentage as a percentage).
  double min = 0.0;
  double max = 0.0;
  // The decimals typed at most; DECIMALES_STOCKAGE: as many as the storage keeps exactly.
  int decimales = 0;
  // An amount kept in the reference currency: in a display currency, a sum of money is typed and
  // shown in it to the cent.
  bool monnaie = false;
  bool lignes = false;  // `champ` begins the names of one box per line
  EntreeBoite entree = EntreeBoite::Saisie;

  bool Negatifs() const { return min < 0.0; }
  bool Nomme(std::string_view fenetre_, std::string_view nom) const {
    return fenetre_ == fenetre && (lignes ? nom.starts_with(champ) : nom == champ);
  }
};
inline constexpr int DECIMALES_STOCKAGE = -1;

}  // namespace tn

namespace tn {

// The boxes of the services' own windows: the exchange rate of the currencies' dialog.
const std::vector<BoiteNombreDecrite>& BoitesNombreServices();

}  // namespace tn
