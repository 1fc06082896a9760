#include "orders/PCExceptionnels.h"

#include <cmath>
#include <optional>

#include "model/Arithmetic.h"
#include "model/Bornes.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "platform/Dialogues.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/MontantEntierAffiche.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool Confirmer(const std::string& cle, int f, const std::string& montant, BoitesDialogue& dialogues) {
  std::string_view lu = montant;
  while (!lu.empty() && lu.front() == ' ') lu.remove_prefix(1);
  const std::string texte = Composer(Msg(cle + "1") + "\n" + Msg(cle + "2"), {f + 1, lu});
  return dialogues.Question(texte, Msg(cle + "_Title"), Boutons::OuiNon, Reponse::Oui, Reponse::Non,
                            Icone::Aucune) == Reponse::Oui;
}

// The amounts are whole in the reference currency: in another one, each shows to the cent
// (services/MontantEntierAffiche.h), so that the box shows what the tables keep.
MontantsEntiersAffiches Entiers(const GestionnaireMonnaie& monnaie) {
  return MontantsEntiersAffiches(monnaie, 0, PLUS_GRAND_NOMBRE);
}

std::string TexteMontant(float montant, const GestionnaireMonnaie& monnaie) {
  if (!monnaie.AutreMonnaieAffichee()) return FormaterGeneral(monnaie.VersMonnaieCourante(montant));
  return FormaterPrixConverti(Entiers(monnaie).Centimes(X(montant)) / 100, SeparateurDecimal(), false);
}

// An amount as typed: its value as shown and what the tables keep of it; in a display currency,
// nothing for a text that reads as no amount or one past the largest kept.
struct Montant {
  long double montre = 0;
  float garde = 0;
};
std::optional<Montant> LireMontant(const std::string& texte, const GestionnaireMonnaie& monnaie) {
  if (!monnaie.AutreMonnaieAffichee()) {
    const int n = LireEntierChamp(texte);
    return Montant{static_cast<long double>(n), monnaie.VersMonnaieReference(static_cast<float>(n))};
  }
  std::string_view lu = texte;
  while (!lu.empty() && lu.front() == ' ') lu.remove_prefix(1);
  if (lu.empty()) return Montant{};
  const std::optional<long double> centimes = MontantsEntiersAffiches::CentimesTexte(lu);
  if (!centimes) return std::nullopt;
  const std::optional<float> garde = Entiers(monnaie).Entier(std::fabs(*centimes));
  if (!garde) return std::nullopt;
  const float entier = garde.value_or(0.0f);
  return Montant{*centimes / 100, *centimes < 0 ? -entier : entier};
}

// The refusal of a text that reads as no amount the tables can keep.
std::string MessageIllisible(const std::string& texte, const GestionnaireMonnaie& monnaie) {
  return Composer(Msg("PCExceptionels_MontantIllisible"),
                  {texte, GrouperChiffres(FormaterPrixConverti(Entiers(monnaie).CentimesMaximum() / 100,
                                                               SeparateurDecimal(), true))});
}

}  // namespace TN_FICHIER
}  // namespace

std::string TexteChargeAnimateur(int f, const GestionnaireMonnaie& monnaie) {
  return TN_FICHIER::TexteMontant(ChargeExceptionnelleAnimateur[f][AnneeCourante], monnaie);
}

std::string TexteProduitAnimateur(int f, const GestionnaireMonnaie& monnaie) {
  return TN_FICHIER::TexteMontant(ProduitExceptionnelAnimateur[f][AnneeCourante], monnaie);
}

bool EnregistrerExceptionnels(int f, const std::string& texteCharge, const std::string& texteProduit,
                              const GestionnaireMonnaie& monnaie, BoitesDialogue& dialogues) {
  const std::optional<TN_FICHIER::Montant> charge = TN_FICHIER::LireMontant(texteCharge, monnaie);
  const std::optional<TN_FICHIER::Montant> produit = TN_FICHIER::LireMontant(texteProduit, monnaie);
  for (const auto& [lu, texte] : {std::pair{charge, &texteCharge}, std::pair{produit, &texteProduit}}) {
    if (lu) continue;
    dialogues.Message(TN_FICHIER::MessageIllisible(*texte, monnaie), Msg("PCExceptionels_Titre"),
                      Icone::Aucune);
    return false;
  }
  const long double c = charge->montre;
  const long double p = produit->montre;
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
  if (c > 0 && !TN_FICHIER::Confirmer("PCExceptionels_ConfirmePenaliseEntreprise", f, texteCharge, dialogues))
    return false;
  if (c <= 0 && p > 0 &&
      !TN_FICHIER::Confirmer("PCExceptionels_ConfirmeRecompenseEntreprise", f, texteProduit, dialogues))
    return false;
  ChargeExceptionnelleAnimateur[f][AnneeCourante] = charge->garde;
  ProduitExceptionnelAnimateur[f][AnneeCourante] = produit->garde;
  return true;
}

}  // namespace tn
