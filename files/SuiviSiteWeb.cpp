#include "files/SuiviSiteWeb.h"

#include <cstdint>
#include <ostream>
#include <system_error>

#include "files/FichierTexte.h"
#include "files/LignesFichier.h"
#include "model/GameTypes.h"

namespace tn {

std::filesystem::path CheminSuiviSite(const std::filesystem::path& fichierPartie) {
  std::filesystem::path chemin = fichierPartie;
  chemin += std::string(suivisite::SUFFIXE);
  return chemin;
}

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

bool DeplacerSuiviSite(const std::filesystem::path& ancien, const std::filesystem::path& nouveau) {
  const std::filesystem::path source = CheminSuiviSite(ancien);
  std::error_code erreur;
  if (!std::filesystem::exists(source, erreur)) return !erreur;
  const std::filesystem::path cible = CheminSuiviSite(nouveau);
  if (std::filesystem::exists(cible, erreur) && std::filesystem::equivalent(source, cible, erreur))
    return true;
  erreur.clear();
  std::filesystem::rename(source, cible, erreur);
  return !erreur;
}

}  // namespace tn
