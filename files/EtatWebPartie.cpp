/*
 * Ties a turn number to the exact bytes of a game file through a small companion file. The writer
 * stores the length and checksum of the bytes its caller hands it; the reader parses the record
 * first, then reads the game file from disk and works out both again. Writer and reader share the
 * tags, the line order and the text form of the checksum, so a change on one side needs the same
 * on the other.
 */
#include "files/EtatWebPartie.h"

#include <array>
#include <iterator>
#include <ostream>
#include <sstream>
#include <system_error>

#include "files/LignesFichier.h"
#include "model/GameTypes.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The whole content of a regular file; nothing when it cannot be read to its end.
std::optional<std::string> LireOctets(const std::filesystem::path& chemin) {
  FichierLu fichier(chemin);
  if (!fichier) return std::nullopt;
  std::ostringstream octets;
  // An empty file sets failbit on `octets`, not on the source stream tested below, so it comes
  // back as an empty string and not as nothing.
  octets << fichier.Flux().rdbuf();
  if (fichier.Flux().bad()) return std::nullopt;
  return octets.str();
}

}  // namespace TN_FICHIER
}  // namespace

std::filesystem::path CheminEtatWeb(const std::filesystem::path& fichierPartie) {
  std::filesystem::path chemin = fichierPartie;
  chemin += std::string(etatweb::SUFFIXE);
  return chemin;
}

std::string EmpreinteOctets(std::string_view octets) {
  // FNV-1a: enough to tell one version of a game file from another, which is all it is for.
  std::uint64_t empreinte = 0xcbf29ce484222325ULL;
  for (const char c : octets) {
    empreinte ^= static_cast<unsigned char>(c);
    empreinte *= 0x100000001b3ULL;
  }
  constexpr std::array<char, 16> chiffres = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string texte(16, '0');
  // Filled from the right, low four bits first: a sum ending in 2F puts 'f' at index 15 and '2' at
  // 14. Leading zeros stay, which the text comparison in LireEtatWeb relies on.
  for (int k = 15; k >= 0; --k, empreinte >>= 4)
    texte[static_cast<std::size_t>(k)] = chiffres[empreinte & 0xF];
  return texte;
}

bool EcrireEtatWeb(const std::filesystem::path& fichierPartie, std::string_view contenuPartie, int tour,
                   CauseEchecEcriture* cause) {
  return EcrireEnRemplacant(
      CheminEtatWeb(fichierPartie),
      [&](std::ostream& flux) {
        EcrireLigne(flux, etatweb::PREMIERE_LIGNE);
        EcrireLigne(flux, etatweb::TAG_TOUR_RESULTATS);
        EcrireEntier(flux, tour);
        EcrireLigne(flux, etatweb::TAG_TAILLE);
        EcrireLigne(flux, std::to_string(contenuPartie.size()));
        EcrireLigne(flux, etatweb::TAG_EMPREINTE);
        EcrireLigne(flux, EmpreinteOctets(contenuPartie));
      },
      cause);
}

bool EffacerEtatWeb(const std::filesystem::path& fichierPartie) {
  std::error_code erreur;
  // Removing a file that is not there sets no error, so the error code is tested and not the
  // returned bool.
  std::filesystem::remove(CheminEtatWeb(fichierPartie), erreur);
  return !erreur;
}

std::optional<int> LireEtatWeb(const std::filesystem::path& fichierPartie) {
  const std::optional<std::string> record = TN_FICHIER::LireOctets(CheminEtatWeb(fichierPartie));
  if (!record) return std::nullopt;
  std::istringstream flux(*record);
  if (LireLigne(flux) != etatweb::PREMIERE_LIGNE || LireLigne(flux) != etatweb::TAG_TOUR_RESULTATS)
    return std::nullopt;
  const std::int32_t tour = LireEntier(flux);
  if (flux.fail() || tour < 1 || tour > NB_ANNEES_MAX || LireLigne(flux) != etatweb::TAG_TAILLE)
    return std::nullopt;
  const std::string taille = LireLigne(flux);
  if (LireLigne(flux) != etatweb::TAG_EMPREINTE) return std::nullopt;
  const std::string empreinte = LireLigne(flux);
  if (flux.fail()) return std::nullopt;

  // The record speaks only for the bytes it was written with.
  const std::optional<std::string> partie = TN_FICHIER::LireOctets(fichierPartie);
  // Compared as text: a length line of "0120" does not match a file of 120 bytes.
  if (!partie || taille != std::to_string(partie->size()) || empreinte != EmpreinteOctets(*partie))
    return std::nullopt;
  return tour;
}

}  // namespace tn
