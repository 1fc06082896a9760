#include "setup/InitialiserPartie.h"

#include <algorithm>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "setup/CopieFeuillesOrdre.h"
#include "setup/NouvellePartie.h"

namespace tn {

bool InitialiserPartie(const std::string& chemin, int anneesHistorique, BoitesDialogue& dialogues) {
  const std::string nom = CheminUtf8(chemin).filename().string();
  if (nom.empty() || !ContientExtensionPartie(nom)) {
    dialogues.Message(Msg("NouvellePartie_NomInvalide"), Msg("NouvellePartie_NomInvalide_Title"),
                      Icone::Avertissement);
    return false;
  }
  if (!FichierLu(CheminUtf8(chemin))) {
    const std::string texte = Msg("NouvellePartie_NomImporterInvalide_Title");
    dialogues.Message(texte, texte, Icone::Avertissement);
    return false;
  }

  const int n = NombreEntreprises;
  const int h = std::clamp(anneesHistorique, 0, ANNEES_HISTORIQUE_MAX);

  // From the defaults every time, so that a second try never loads over a half-made game, and with
  // no header of a scenario looked at in the dialog: this game is made without one.
  InitialiserParametresPartie();
  Persistence& persistence = Persistence::Instance();
  persistence.RestaurerEntete({});
  persistence.AnneeMaxChargee = h;
  const int charge = persistence.ChargerPartie(chemin, false);
  persistence.AnneeMaxChargee = -1;
  if (charge == 0) {
    if (persistence.echecOuverture != CauseEchecLecture::Aucune)
      dialogues.Message(TexteNonOuvert(chemin, persistence.echecOuverture), Msg("Fichier_TitreErreur"),
                        Icone::Avertissement);
    return false;
  }

  const int nombreAutrePartie = NombreEntreprises;
  // The other game's own header describes that game, not this one.
  persistence.RestaurerEntete({});
  webIdPartie = -1;  // a local game, whatever the other one was
  NombreEntreprises = n;
  NouvellePartieAvecHistorique = 1;

  // The history stops at the first year whose orders the other game did not store.
  int copiees = 0;
  for (int a = 0; h != 0 && a <= h && a <= NombreAnnees && OrdresEnregistres[a] == 1; ++a) {
    AnneeSauvegardee[a] = 1;
    for (int e = 1; e < n; ++e) CopierFeuilleOrdre(0, e, a);
    if (nombreAutrePartie != n) RenumeroterSousTraitance(nombreAutrePartie, n, a);
    ++copiees;
  }
  for (int a = copiees; a <= NB_ANNEES_MAX; ++a) {
    ViderSousTraitance(a);
    if (a > NombreAnnees) continue;
    OrdresEnregistres[a] = 0;
    AnneeSauvegardee[a] = 0;
    for (int e = 0; e < n; ++e) ViderFeuilleOrdre(e, a);
  }

  // The game goes on from the last year it holds, never from a year after an empty one nor beyond
  // its end.
  AnneeCourante = std::max(0, std::min({h, copiees - 1, NombreAnnees}));
  return true;
}

}  // namespace tn
