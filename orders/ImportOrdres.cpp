#include "orders/ImportOrdres.h"

#include <utility>

#include "files/ConfirmationImport.h"
#include "files/NomFichierBrut.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "orders/FeuilleOrdre.h"
#include "orders/FinDeSaisie.h"
#include "orders/LigneSousTraitance.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// What each file of a choice of several brought in: its firms and years, or nothing.
std::string BilanImport(const std::vector<std::string>& fichiers,
                        const std::vector<std::vector<std::pair<int, int>>>& venus, int blocs) {
  std::string texte = Composer(Msg("Ordre_Import_Bilan"), {blocs, static_cast<int>(fichiers.size())});
  for (std::size_t f = 0; f < fichiers.size(); ++f) {
    std::string quoi;
    for (const auto& [e, a] : venus[f]) {
      if (!quoi.empty()) quoi += ", ";
      quoi += Composer(Msg("Ordre_Import_BilanBloc"), {NomEntreprise[e], AnneeCalendaire(a)});
    }
    if (quoi.empty()) quoi = Msg("Ordre_Import_BilanRien");
    texte += "\n" + Composer(Msg("Ordre_Import_BilanFichier"), {NomLisible(fichiers[f]), quoi});
  }
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

int ImporterOrdres(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                   const std::vector<std::string>& fichiers, ConfirmationImport& confirmation) {
  // Through the checks, as any road that stores a sheet: the lines of the tab are then in the
  // tables, where the import sees the contracts it would replace.
  EnregistrementProvisoire provisoire(feuille);
  if (!provisoire.Enregistrer(lignes)) return 0;
  int blocs = 0;
  std::vector<std::vector<std::pair<int, int>>> venus(fichiers.size());
  for (std::size_t f = 0; f < fichiers.size(); ++f)
    blocs += Persistence::Instance().ImporterFichier(fichiers[f], confirmation, feuille.entrepriseCourante,
                                                     &venus[f]);
  // A team's loan, placement or dividend past what its sheet allows is brought to the limit, as the
  // form brings a value typed, and said with what the files brought.
  std::vector<PlafondApplique> plafonds;
  for (const std::vector<std::pair<int, int>>& venusFichier : venus)
    for (const auto& [e, a] : venusFichier)
      for (const PlafondApplique& p : PlafonnerFeuille(e, a)) plafonds.push_back(p);
  if (blocs > 0) {
    provisoire.Garder();
    feuille.OrdresModifies = true;
    feuille.AfficherOrdres();
  }
  std::string bilan = fichiers.size() > 1 ? TN_FICHIER::BilanImport(fichiers, venus, blocs) : std::string();
  if (!plafonds.empty()) bilan += (bilan.empty() ? "" : "\n\n") + feuille.TextePlafonds(plafonds);
  if (!bilan.empty()) confirmation.SignalerBilan(bilan);
  return blocs;
}

}  // namespace tn
