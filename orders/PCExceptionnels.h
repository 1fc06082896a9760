#pragma once
// The exceptional charge or income the animator grants a firm for the year being entered, kept in
// the animator's own two tables, in the reference currency.

#include <string>

namespace tn {

class BoitesDialogue;
class GestionnaireMonnaie;

// The amount granted to firm `f` for the current year, as its field shows it (display currency).
std::string TexteChargeAnimateur(int f, const GestionnaireMonnaie& monnaie);
std::string TexteProduitAnimateur(int f, const GestionnaireMonnaie& monnaie);

// The OK press: both amounts at once are refused, a negative amount (only pasted text can hold
// one) is refused, a charge or an income is confirmed first. True when both cells were written and
// the dialog closes; false leaves the tables and the fields as they were.
bool EnregistrerExceptionnels(int f, const std::string& texteCharge, const std::string& texteProduit,
                              const GestionnaireMonnaie& monnaie, BoitesDialogue& dialogues);

}  // namespace tn
