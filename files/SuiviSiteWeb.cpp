/*
 * Keeps, beside a game file, a small record of what the web site is still owed: a creation left
 * without answer and orders to send. Reading and writing go through one path rule, and an empty
 * record is stored as no file at all. When a game changes name, the record is copied before the
 * game is written, then moved once that succeeds or put back if it fails.
 */
#include "files/SuiviSiteWeb.h"

#include <cstdint>
#include <ostream>
#include <system_error>

#include "files/FichierTexte.h"
#include "files/LignesFichier.h"
#include "model/GameTypes.h"

namespace tn {

// The suffix goes after the whole file name, extension kept, so the record's path follows from the
// game's path alone.
std::filesystem::path CheminSuiviSite(const std::filesystem::path& fichierPartie) {
  std::filesystem::path chemin = fichierPartie;
  chemin += std::string(suivisite::SUFFIXE);
  return chemin;
}

// A missing file, an unexpected tag or a creation flag other than 0 or 1 gives the empty record,
// so callers cannot tell these cases apart.
SuiviSiteWeb LireSuiviSite(const std::filesystem::path& fichierPartie) {
  FichierLu fichier(CheminSuiviSite(fichierPartie));
  if (!fichier) return {};
  std::istream& flux = fichier.Flux();
  if (LireLigne(flux) != suivisite::PREMIERE_LIGNE || LireLigne(flux) != suivisite::TAG_CREATION) return {};
  const std::int32_t creation = LireEntier(flux);
  if (flux.fail() || (creation != 0 && creation != 1) || LireLigne(flux) != suivisite::TAG_ORDRES) return {};
  const std::int32_t id = LireEntier(flux);
  const std::int32_t annees = LireEntier(flux);
  if (flux.fail()) return {};
  // The two debts are judged apart: with creation 1, id 12 and 0 years, the creation is kept and
  // the orders are dropped.
  SuiviSiteWeb suivi;
  suivi.creationSansReponse = creation == 1;
  // Orders owed for a game without identifier or for no year of a game owe nothing.
  if (id > 0 && annees >= 1 && annees <= NB_ANNEES_MAX) {
    suivi.idOrdresAEnvoyer = id;
    suivi.anneesOrdresAEnvoyer = annees;
  }
  return suivi;
}

bool EcrireSuiviSite(const std::filesystem::path& fichierPartie, const SuiviSiteWeb& suivi) {
  const std::filesystem::path chemin = CheminSuiviSite(fichierPartie);
  if (suivi.Vide()) {
    std::error_code erreur;
    // Removing a file that does not exist sets no error, so clearing an absent record succeeds.
    std::filesystem::remove(chemin, erreur);
    return !erreur;
  }
  return EcrireEnRemplacant(chemin, [&](std::ostream& flux) {
    EcrireLigne(flux, suivisite::PREMIERE_LIGNE);
    EcrireLigne(flux, suivisite::TAG_CREATION);
    EcrireEntier(flux, suivi.creationSansReponse ? 1 : 0);
    EcrireLigne(flux, suivisite::TAG_ORDRES);
    EcrireEntier(flux, suivi.idOrdresAEnvoyer);
    EcrireEntier(flux, suivi.anneesOrdresAEnvoyer);
  });
}

namespace {
namespace TN_FICHIER {

// Equal paths match even when nothing exists there; two spellings of one file match only if both
// exist.
bool MemeFichierSuivi(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code erreur;
  return a == b || (std::filesystem::exists(a, erreur) && std::filesystem::exists(b, erreur) &&
                    std::filesystem::equivalent(a, b, erreur));
}

}  // namespace TN_FICHIER
}  // namespace

bool DeplacerSuiviSite(const std::filesystem::path& ancien, const std::filesystem::path& nouveau) {
  if (TN_FICHIER::MemeFichierSuivi(ancien, nouveau)) return true;
  const std::filesystem::path source = CheminSuiviSite(ancien);
  const std::filesystem::path cible = CheminSuiviSite(nouveau);
  std::error_code erreur;
  if (TN_FICHIER::MemeFichierSuivi(source, cible)) return true;
  erreur.clear();
  if (!std::filesystem::exists(source, erreur)) {
    // A failed check is not an absence: the record beside `nouveau` must not be deleted on it.
    if (erreur) return false;
    // The game replaced the file beside which this record stood: what it said is no longer true.
    std::filesystem::remove(cible, erreur);
    return !erreur;
  }
  // The rename replaces the copy that CopierSuiviSite may have left there.
  std::filesystem::rename(source, cible, erreur);
  return !erreur;
}

std::optional<SuiviSiteRemplace> CopierSuiviSite(const std::filesystem::path& ancien,
                                                 const std::filesystem::path& nouveau) {
  if (TN_FICHIER::MemeFichierSuivi(ancien, nouveau) ||
      TN_FICHIER::MemeFichierSuivi(CheminSuiviSite(ancien), CheminSuiviSite(nouveau)))
    return std::nullopt;
  // Read before the write below, which overwrites it; RetablirSuiviSite needs this earlier state.
  SuiviSiteRemplace remplace{nouveau, LireSuiviSite(nouveau)};
  const SuiviSiteWeb suivi = LireSuiviSite(ancien);
  if (suivi == remplace.suivi) {
    // Equal records, or none on either side: the disk may stay as it is, unless a record beside
    // `nouveau` cannot be read, which is no record of this game either.
    std::error_code erreur;
    if (!suivi.Vide() || !std::filesystem::exists(CheminSuiviSite(nouveau), erreur)) return std::nullopt;
  }
  if (!EcrireSuiviSite(nouveau, suivi)) return std::nullopt;
  return remplace;
}

// If there was no readable record before, the saved one is empty and writing it removes the copy.
bool RetablirSuiviSite(const SuiviSiteRemplace& remplace) {
  return EcrireSuiviSite(remplace.fichierPartie, remplace.suivi);
}

}  // namespace tn
