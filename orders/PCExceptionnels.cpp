#include "orders/PCExceptionnels.h"

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "platform/Dialogues.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool Confirmer(const std::string& cle, int f, int montant, BoitesDialogue& dialogues) {
  const std::string texte = Composer(Msg(cle + "1") + "\n" + Msg(cle + "2"), {f + 1, montant});
  return dialogues.Question(texte, Msg(cle + "_Title"), Boutons::OuiNon, Reponse::Oui, Reponse::Non,
                            Icone::Aucune) == Reponse::Oui;
}

}  // namespace TN_FICHIER
}  // namespace

std::string TexteChargeAnimateur(int f, const GestionnaireMonnaie& monnaie) {
  return FormaterGeneral(monnaie.VersMonnaieCourante(ChargeExceptionnelleAnimateur[f][AnneeCourante]));
}

std::string TexteProduitAnimateur(int f, const GestionnaireMonnaie& monnaie) {
  return FormaterGeneral(monnaie.VersMonnaieCourante(ProduitExceptionnelAnimateur[f][AnneeCourante]));
}

bool EnregistrerExceptionnels(int f, const std::string& texteCharge, const std::string& texteProduit,
                              const GestionnaireMonnaie& monnaie, BoitesDialogue& dialogues) {
  const int c = LireEntierChamp(texteCharge);
  const int p = LireEntierChamp(texteProduit);
  if (c > 0 && p > 0) {
    dialogues.Message(
        Msg("PCExceptionels_SaisieSimultanee1") + "\n" + Msg("PCExceptionels_SaisieSimultanee2"),
        Msg("PCExceptionels_SaisieSimultanee_Title"), Icone::Aucune);
    return false;
  }
  // A charge or an income is granted, never taken back through a negative amount.
  if (c < 0 || p < 0) {
    dialogues.Message(Msg("PCExceptionels_MontantNegatif"), Msg("PCExceptionels_MontantNegatif_Title"),
                      Icone::Aucune);
    return false;
  }
  if (c > 0 && !TN_FICHIER::Confirmer("PCExceptionels_ConfirmePenaliseEntreprise", f, c, dialogues))
    return false;
  if (c <= 0 && p > 0 &&
      !TN_FICHIER::Confirmer("PCExceptionels_ConfirmeRecompenseEntreprise", f, p, dialogues))
    return false;
  ChargeExceptionnelleAnimateur[f][AnneeCourante] = monnaie.VersMonnaieReference(static_cast<float>(c));
  ProduitExceptionnelAnimateur[f][AnneeCourante] = monnaie.VersMonnaieReference(static_cast<float>(p));
  return true;
}

}  // namespace tn
