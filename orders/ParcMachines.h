#pragma once
// The rows of the machine-park view: the machines a firm takes into the year being entered, by
// type and age, with the yield expected from them, one machine's capacity and its value.

#include <string>
#include <vector>

namespace tn {

class GestionnaireMonnaie;

struct LigneParc {
  bool moderne = false;
  int age = 0;  // the age during the year being entered, 1 to 4
  std::string nombre, rendement, capacite, valeur;
};

// Classical machines of ages 1 to 4, then modern ones, from the previous year-end's slots 0 to 3;
// an age holding no machine (or a count that is not a number) gives no row.
std::vector<LigneParc> LignesParcMachines(int entreprise, const GestionnaireMonnaie& monnaie);

// The heading of the value column, with the unit and symbol of the display currency it is shown in.
std::string TitreValeurParc(const GestionnaireMonnaie& monnaie);

}  // namespace tn
