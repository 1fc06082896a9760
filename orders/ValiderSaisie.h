#pragma once
// The checks a firm's order sheet goes through before it is stored: twelve checks in a fixed order,
// each either refusing the sheet (a message, the animator is taken to the field to correct) or
// asking (one answer goes back to the field, the other lets the value stand). Some write a
// correction into the field. The first refusal ends the sequence.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Dialogues.h"

namespace tn {

class FeuilleOrdre;
class GestionnaireMonnaie;

// The answer to a warning the animator may silence (the alert dialog with its do-not-remind box).
struct ReponseAlerte {
  Reponse reponse = Reponse::Non;  // Oui, Non, or Annuler when the window was closed (as Non)
  bool nePlusRappeler = false;
};
using DemandeAlerte = std::function<ReponseAlerte(const std::string& message, const std::string& titre)>;

// Whom the checks talk to: the message boxes, the alert dialog, and the form, which shows a tab
// and puts the focus in a field.
struct InterlocuteurSaisie {
  BoitesDialogue& dialogues;
  DemandeAlerte alerte;
  std::function<void(std::string_view onglet, std::string_view champ)> montrer;
};

// True when the sheet shown may be stored; false when a check refused it. Reads the fields of the
// sheet (never the decision tables) for `entrepriseCourante` and `AnneeCourante`.
bool ValiderSaisie(FeuilleOrdre& feuille, const GestionnaireMonnaie& monnaie,
                   const InterlocuteurSaisie& avec);

// The legal minimum monthly wage as the salary field holds it and the checks offer it: rounded to a
// whole number in the reference currency; in another display currency, where the field takes
// cents, the least amount in cents whose stored value is not below the legal minimum (9 at a rate
// of 1.25 gives 7.20, stored as 9; 7.19 would store 8.99).
long double SalaireMinimumAffiche(const GestionnaireMonnaie& monnaie);
// That minimum as the salary field and the messages write it.
std::string TexteSalaireMinimum(const GestionnaireMonnaie& monnaie);

}  // namespace tn
