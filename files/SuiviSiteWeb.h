#pragma once
// What the program sent to the web site that the game file cannot say, kept in a small file beside
// the game's file (the game file's name followed by ".site") so that it outlives the run: a creation
// of the game that reached the site without a readable reply (the site may hold a game that no file
// links to), and the orders of the years played before the game became a web game, which the site
// has not acknowledged. The saved-game format stays as it is: its loader refuses any header pair it
// does not know, and every reader of that format must read each file the program writes.
//
// Unlike the record of the results sent, this one is not tied to the game file's bytes: what the
// site received stays true whatever the game file becomes, until the program (or the animator)
// settles it. The orders owed name the web game they belong to, and count only for it.
//
// Windows-1252 lines ended by CR LF, as every game file, in this order:
//   TNSITE
//   [creationSansReponse]   1 when a creation may have reached the site, else 0
//   [ordresAEnvoyer]
//   web identifier          the web game whose orders are owed, -1 for none
//   last year               the orders of years 1 to this one are owed

#include <filesystem>
#include <optional>
#include <string_view>

namespace tn {

namespace suivisite {
inline constexpr std::string_view SUFFIXE = ".site";
inline constexpr std::string_view PREMIERE_LIGNE = "TNSITE";
inline constexpr std::string_view TAG_CREATION = "[creationSansReponse]";
inline constexpr std::string_view TAG_ORDRES = "[ordresAEnvoyer]";
}  // namespace suivisite

struct SuiviSiteWeb {
  bool creationSansReponse = false;
  int idOrdresAEnvoyer = -1;
  int anneesOrdresAEnvoyer = 0;

  bool Vide() const { return !creationSansReponse && idOrdresAEnvoyer == -1; }
  bool operator==(const SuiviSiteWeb&) const = default;
};

// The record's file beside the game file `fichierPartie`.
std::filesystem::path CheminSuiviSite(const std::filesystem::path& fichierPartie);

// The record beside `fichierPartie`; an empty one when there is none or it cannot be read whole.
SuiviSiteWeb LireSuiviSite(const std::filesystem::path& fichierPartie);

// Writes the record by the safe write of every game file, or removes the file when the record is
// empty. True once the disk holds it.
bool EcrireSuiviSite(const std::filesystem::path& fichierPartie, const SuiviSiteWeb& suivi);

// The game, written under another name, takes its record along: once the write is done, the record
// beside the game file `ancien` goes beside `nouveau` in one rename, over whatever record stood there
// (it spoke of the file the game just replaced); when `ancien` has none, the one beside `nouveau` is
// removed for the same reason. The file left under the old name is the game as it was: it owes
// nothing more, since the game that goes on under the new name sends it. Nothing is done when both
// name one file. False when a record stays beside `ancien`, or one that is not the game's beside
// `nouveau`.
bool DeplacerSuiviSite(const std::filesystem::path& ancien, const std::filesystem::path& nouveau);

// What stood beside a game file before CopierSuiviSite wrote over it.
struct SuiviSiteRemplace {
  std::filesystem::path fichierPartie;
  SuiviSiteWeb suivi;
};

// The first half of the move, before the game is written under `nouveau`: the record beside `ancien`
// is written beside `nouveau` as well (none there when `ancien` has none), so that whatever stops the
// program between the write and DeplacerSuiviSite, what the game owes stands beside one of its names
// and never beside a file it replaced. Gives what stood beside `nouveau`, for RetablirSuiviSite when
// the write does not happen; nothing when both name one file or the disk was left as it was.
std::optional<SuiviSiteRemplace> CopierSuiviSite(const std::filesystem::path& ancien,
                                                 const std::filesystem::path& nouveau);
// Puts back the record CopierSuiviSite wrote over. True once the disk holds it.
bool RetablirSuiviSite(const SuiviSiteRemplace& remplace);

}  // namespace tn
