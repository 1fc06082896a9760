#pragma once
// The game-file object and the line primitives that every game file goes through.
//
// Every file of the game files (saved games and scenario files, team order files, ranking
// profiles) is Windows-1252 text with one item per line and CR LF after every line, the last one
// included. The primitives below are the only code that turns a value into a line or a line back
// into a value, so they alone decide how a number looks in a file and whether a file round-trips:
// floats in the general notation with six significant digits, "." whatever the locale, texts
// converted between the UTF-8 of memory and the file's code page.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "files/VariablesFeuilleOrdre.h"

namespace tn {

// ---- Writing: each call writes exactly one line, ended by CR LF. A stream that failed (a file
// that could not be opened) takes nothing.

// A UTF-8 text as Windows-1252 bytes; a character the code page lacks is written "?". A line
// break inside the text would shift every later item of the file, so CR and LF become blanks.
void EcrireLigne(std::ostream& flux, std::string_view texte);

// A 32-bit float, widened, in the general notation of six significant digits: 100, 0.25, 0.1,
// 1.5e+06, 1.23457e+06, 1e-05, -3, 0. An infinite or not-a-number value is written 0 and the
// result is false, so that the caller can report it.
bool EcrireReel(std::ostream& flux, float valeur);
bool EcrireDouble(std::ostream& flux, double valeur);

// Decimal digits, "-" when negative.
void EcrireEntier(std::ostream& flux, std::int32_t valeur);

// The text EcrireReel and EcrireDouble put on their line (no line end).
std::string FormaterReel(double valeur);

// ---- Reading: CR LF and a lone LF both end a line. A stream stays failed once it failed; a
// number or line that ends the file without a line end is delivered and the next read fails.

// The rest of the current line, converted to UTF-8. At most 999 bytes: a longer line gives its
// first 999 and fails the stream. At the end of the file: an empty text, and the stream fails.
std::string LireLigne(std::istream& flux);

// A number after any white space (empty lines included), then the rest of its line is dropped:
// at most nine characters may follow the number ("12abc" reads 12; a tenth character fails the
// stream). Only "." is a decimal point ("1,5" reads 1). No digit, or a value out of the type's
// range, fails the stream; the value returned then is 0 and means nothing.
std::int32_t LireEntier(std::istream& flux);
float LireReel(std::istream& flux);
double LireDouble(std::istream& flux);

// ---- The game-file object.

// What the game files need of the services outside the model; the shell binds them to the
// currency manager and the log. Unbound, the indices are 0 and errors go nowhere.
struct ServicesPersistence {
  std::function<int()> GetMonnaieCourante;
  std::function<int()> GetMonnaieReference;
  std::function<void(const std::string&)> Erreur;  // one error line of the application log
};

// The temporary file a save writes beside its target before renaming it into place.
inline constexpr std::string_view SUFFIXE_FICHIER_TEMPORAIRE = ".tmp";

class Persistence {
 public:
  // The one object, built on first use; Liberer destroys it so that the next Instance builds a
  // fresh one (the order-sheet table follows the module switches of that moment).
  static Persistence& Instance();
  static void Liberer();

  Persistence(const Persistence&) = delete;
  Persistence& operator=(const Persistence&) = delete;

  // Set by the initialisation of a new game from another game before it loads that game.
  bool ImporterParametres = false;
  bool ImporterPersonnalisation = false;
  bool ImporterMonnaies = false;

  // Header of the last game file read, written back by the next save: description[0] is the
  // text of "[description1]", and so on.
  std::array<std::string, 9> description;
  bool scenarioAvecToutesLesEntreprises = false;

  // The block reader keeps no decisions of a year index above it; -1 for no limit.
  std::int32_t AnneeMaxChargee = -1;

  TableVariablesFeuilleOrdre VariablesFeuilleOrdre;

  // The file being read, or last read, began with TNB2B.
  bool FichierB2B = false;

  ServicesPersistence services;

  // Index of the order-sheet row whose label matches `nom`, -1 when none.
  int IndexVariable(std::string_view nom) const { return VariablesFeuilleOrdre.Index(nom); }

  // Writes the game in memory to NomFichierPartie + ".STN". Returns 1 once every byte is on
  // disk under that name, else 0; on 0 an earlier file of that name is left untouched.
  int SauvegarderPartie();

  // The whole saved game onto a stream.
  void EcrirePartie(std::ostream& flux);

  // One firm-year block, and one sub-contracting block (buyer NombreEntreprises is the animator).
  void EcrireDonneesEntrepriseAnnee(std::ostream& flux, int e, int a);
  void EcrireSousTraitance(std::ostream& flux, int b, int a);

 private:
  Persistence();
  friend struct std::default_delete<Persistence>;
  ~Persistence() = default;

  // A label or tag line, remembered so that a bad value after it can be reported with it.
  void Libelle(std::ostream& flux, std::string_view libelle);
  void Reel(std::ostream& flux, float valeur);
  void Double(std::ostream& flux, double valeur);
  // A float holding a whole number, truncated toward zero.
  void EntierTronque(std::ostream& flux, float valeur);

  std::string dernierLibelle_;
};

}  // namespace tn
