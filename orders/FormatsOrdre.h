#pragma once
// How the order form and the printed sheet write a number held in the tables.

#include <string>

namespace tn {

class GestionnaireMonnaie;

// A whole amount: rounded to the nearest whole number (halves away from zero), no thousands
// separator; from 10^10 on, scientific notation with at most ten significant digits.
std::string FormaterMontant(float montant);
// A price held in the reference currency as the form and the printed sheet both show it (a
// machine's value, a price reminder): whole with a blank between thousands in the reference
// currency, two decimals in another one, with the interface's decimal separator.
std::string TextePrixFeuille(const GestionnaireMonnaie& monnaie, float prix);
// The shortest text that reads back as the same float, with the interface's decimal separator.
std::string FormaterGeneral(float valeur);

}  // namespace tn
