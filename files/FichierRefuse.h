#pragma once
// Why a reader gives up a game file. The readers of files/ throw it where they find the fault and
// catch it where they give the file up; the file is then reported once, through
// Persistence::Signaler (its message box and the same text in the log), and nothing it held is
// kept. Internal to the game-file code.

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/Citation.h"
#include "files/FichierTexte.h"
#include "model/Bornes.h"

namespace tn {

// A text of the catalogue, in the interface's language, with `valeurs` in place of its "%s" in
// order. The file code reaches the catalogue through the model's text source (TexteDuCatalogue),
// which the start-up binds to it: a refusal reads in the language of the session.
std::string TexteFichier(const std::string& cle, std::initializer_list<std::string> valeurs = {});

class FichierRefuse : public std::runtime_error {
 public:
  // `titre`: the message box's, a saved-game error unless the reader names another.
  explicit FichierRefuse(const std::string& texte, std::string titre = TexteFichier("Fichier_TitreErreur"))
      : std::runtime_error(texte), titre_(std::move(titre)) {}

  std::string Texte() const { return what(); }
  const std::string& Titre() const { return titre_; }

 private:
  std::string titre_;
};

// Why the system would not open a file the user chose, as a message says it (FichierLu::Cause).
std::string TexteCauseLecture(CauseEchecLecture cause);

// What stands at the path when FichierLu will not read it: a folder, a named pipe, a device, or a
// file above TAILLE_MAX_FICHIER_LU, as the refusal says it (its size and the limit for a file, since
// nothing of it was read to say more). Nothing for a regular file of a size the readers take, and
// for a path the system will not describe (FichierLu::Cause then says why). Never opens the path:
// a pipe would wait for a writer. The one rule of every reader of a chosen file.
std::optional<std::string> TextePasUnFichierLu(const std::string& chemin);

// A number or a bound as a refusal writes it: as the order form writes it in the session's
// language (its decimal separator, a blank between thousands; model/NombreEcrit.h). The text of a
// number as a file holds it is quoted as it stands instead (CitationValeur).
std::string NombreDansMessage(double valeur);
// The separator of the session's language, which the catalogue names ("." without a catalogue).
char SeparateurDansMessage();

// The line a reading stopped in, found from the stream's position: its number from 1, its bytes as
// the file holds them (Windows-1252, without its line end) and whether the file ends on it. The
// last byte taken is on that line: after a whole line, its own line end. Nothing when the stream
// cannot say where it stands (a file the system could not read, nothing taken yet). Moves the
// stream's position: for a reader that gives the file up.
struct LigneArret {
  long long numero = 0;
  std::string octets;
  bool finDuFichier = false;
};
std::optional<LigneArret> LigneDeLArret(std::istream& flux);

// The refusal of the line the reading stopped in when that line is longer than a reader takes
// (LONGUEUR_LIGNE_MAX): `cle`'s text with the line's number, its length, the limit, its start
// quoted, then `valeurs`. Nothing when the stream stopped elsewhere or cannot say where.
std::optional<std::string> TexteLigneTropLongue(std::istream& flux, const std::string& cle,
                                                std::initializer_list<std::string> valeurs = {});

// Refuses the file when the stream has failed: it broke off, could not be read, or a line did
// not hold what its place needs. `ou` names the place in the message, in the session's language
// (TexteFichier) or as the file writes it (a tag). A line longer than any line of a saved game is
// named by its number, its length and its start, as the import of an order file names it.
void Verifier(std::istream& flux, const std::string& ou);

// Refuses the file when `valeur`, named `quoi` in the message (TexteFichier), lies outside min..max;
// the numbers written as the form writes them, but a calendar year (`annee`) in its plain digits.
void Borner(int valeur, int min, int max, const std::string& quoi, bool annee = false);

// Refuses the file when `valeur`, the field `champ` (its tag, or a place named by TexteFichier),
// lies outside `bornes` (DansBornes): the message names the field, the value as the file gave it
// (`texte`, the number's text on its line, CitationValeur) and the bounds.
void BornerValeur(double valeur, const Bornes& bornes, const std::string& champ, std::string_view texte);

// The bounds as a message names them: "0 to 1", or "0 or 0.01 to 2147483647" for a value that is
// 0 or at least its smallest size (of either sign where the bounds take both).
std::string TexteBornes(const Bornes& bornes);

}  // namespace tn
