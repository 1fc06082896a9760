#pragma once
// The mark that a running copy of the program has a file open: a lock file beside it (the file's
// name followed by ".lock") naming the copy's process and computer. Another copy finds the mark and
// leaves the file alone; a mark whose copy is no longer running on this computer (ended without
// removing it) is taken over. A mark of another computer (a game in a shared folder) cannot be
// checked from here: it holds until the user takes it over. A copy whose mark was taken over finds
// the other copy's record in the lock file: it no longer holds the file, and never removes that
// mark.

#include <cstdint>
#include <string>

namespace tn {

// What a file's mark says of the copy that holds it, from the mark's own record.
struct DetenteurVerrou {
  bool autreOrdinateur = false;
  std::string ordinateur;   // the computer's name as the mark records it; empty when unknown
  std::int64_t depuis = 0;  // when the mark was written, in seconds since 1970 (UTC); 0 unknown
};

// Why no mark can be written beside a file: the file is then open without one.
enum class CauseSansVerrou {
  Aucune,
  NomTropLong,          // the mark's name would exceed what a folder accepts for one name
  DossierSansEcriture,  // the folder refuses a new file
  Autre,
};

// The longest name in bytes that one component of a path may have.
inline constexpr std::size_t LONGUEUR_MAX_NOM_FICHIER = 255;

// True when `fichier`'s last component, followed by ".lock", fits in one name of a folder.
bool NomVerrouPossible(const std::string& fichier);

class VerrouFichier {
 public:
  // `fichier` is the path (UTF-8) of the file to mark; nothing is taken yet.
  explicit VerrouFichier(std::string fichier);
  ~VerrouFichier();
  VerrouFichier(const VerrouFichier&) = delete;
  VerrouFichier& operator=(const VerrouFichier&) = delete;

  // Takes the mark without waiting. False only when another program holds it (running on this
  // computer, or on another one: Detenteur says which). Where no mark can be written, no copy can
  // mark the file and none is refused it: true, with Pris() false and SansVerrou() saying why.
  bool Prendre();
  // Removes the mark of a copy on another computer, then takes it. False when the mark is not
  // another computer's, or cannot be removed or taken.
  bool Reprendre();
  // Removes the mark when it is still this copy's; one another copy has written since stays.
  void Liberer();
  // This copy wrote the mark, and the lock file still holds its record.
  bool Pris() const;
  // This copy wrote the mark, and the lock file no longer holds its record: another copy took the
  // file over, whether it still holds it or has let it go since.
  bool Perdu() const;
  // After Perdu: the copy that took the file over, as far as its mark was ever seen (read again
  // while the mark is there, kept once it is gone).
  const DetenteurVerrou& Repreneur();
  const std::string& Fichier() const { return fichier; }
  // After a refused Prendre: who holds the mark.
  const DetenteurVerrou& Detenteur() const { return detenteur; }
  // After Prendre: why the file is open without a mark (Aucune when it has one or is refused).
  CauseSansVerrou SansVerrou() const { return sansVerrou; }

 private:
  void LireDetenteur();
  std::string CheminMarque() const;

  std::string fichier;
  // The record this copy wrote into the lock file; empty while it holds no mark.
  std::string marque;
  DetenteurVerrou detenteur;
  CauseSansVerrou sansVerrou = CauseSansVerrou::Aucune;
};

// The run's game file: `fichier` marked for this run and the previous one released; true. False
// when another program holds `fichier`, or when another copy took its mark over from this run
// (FichierPartieRepris): the run keeps what it had, and never marks again a file it lost, whatever
// the other copy does next, unless `relu` says the run has just read the file again. An empty name
// releases the run's file.
bool GarderFichierPartie(const std::string& fichier, bool relu = false);

// True when another copy took the mark of `fichier` over from this run (see VerrouFichier::Perdu),
// and the run has not read the file again since. `repreneur`, when given, receives that copy as
// far as it was seen.
bool FichierPartieRepris(const std::string& fichier, DetenteurVerrou* repreneur = nullptr);

// Why the run's game file has no mark (Aucune when it has one, or when the run has none).
CauseSansVerrou SansVerrouFichierPartie();

// True when another program holds `fichier`; the run's own game file is not, while its mark is
// still the run's. `detenteur`, when given, receives who holds it.
bool FichierPartieOuvertAilleurs(const std::string& fichier, DetenteurVerrou* detenteur = nullptr);

// Removes the mark that a copy on another computer left on `fichier`, so that this run may take
// it. False when the mark is not another computer's or cannot be removed.
bool ReprendreFichierPartie(const std::string& fichier);

}  // namespace tn
