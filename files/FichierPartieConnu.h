#pragma once
// The game file this run last read whole or wrote, and what its bytes were then: a save under the
// game's name writes only over that very file, never over one another copy of the program (or
// anybody else) has written since.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

// What tells one version of a file from another: its length and a checksum of its bytes, kept in
// memory only.
struct EmpreinteFichier {
  std::uint64_t taille = 0;
  std::uint64_t somme = 0;
  bool operator==(const EmpreinteFichier&) const = default;
};

EmpreinteFichier EmpreinteDe(std::string_view octets);

// What lies at `chemin` now.
struct FichierSurDisque {
  enum class Etat { Absent, Illisible, Lu } etat = Etat::Absent;
  EmpreinteFichier empreinte;  // when Lu
};
FichierSurDisque LireFichierSurDisque(const std::filesystem::path& chemin);

struct FichierPartieConnu {
  std::filesystem::path chemin;
  EmpreinteFichier empreinte;
};

// The game file at `chemin` holds `empreinte`, as this run has just read or written it. Every
// whole load and every write of a game file notes it.
void NoterFichierPartie(const std::filesystem::path& chemin, const EmpreinteFichier& empreinte);
// No game file is known to this run any more (tests start from there).
void OublierFichierPartie();
const std::optional<FichierPartieConnu>& FichierPartieNote();

// What a write of the game file `cible` would write over, against what this run knows of it.
enum class EcartFichierPartie {
  Aucun,    // the file this run last read or wrote, unchanged; or a file this run never knew
            // (another name, whose replacement was asked when the name was chosen)
  Modifie,  // another version of the file than the one this run last read or wrote, or one that
            // cannot be read: writing would wipe what is in it now
};
EcartFichierPartie EcartAvecFichierNote(const std::filesystem::path& cible);

// True when `a` and `b` name the same file, however each is written.
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tn
