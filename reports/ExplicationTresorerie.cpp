/*
 * Turns ten stored figures of one firm and year into display texts, through one helper for money
 * and one for scores. The report serves only to convert the amounts.
 */
#include "reports/ExplicationTresorerie.h"

#include "model/GameData.h"
#include "reports/Rapport.h"
#include "services/Messages.h"

namespace tn {

TextesTresorerie LireTresorerie(int entreprise, const Rapport& rapport) {
  const int f = entreprise;
  const int a = AnneeCourante;
  // Converts first and formats after, so that the whole number is one of the display currency.
  const auto montant = [&](const TableauEntrepriseAnnee& t) {
    return Rapport::TexteEntier(rapport.VersMonnaie(t[f][a]));
  };
  // A score is a percentage, not money: converting it would change it with the display currency.
  const auto score = [&](const TableauEntrepriseAnnee& t) {
    return Pourcentage(Rapport::TexteEntier(t[f][a]));
  };
  TextesTresorerie t;
  t.treso11 = montant(TresorerieAu0101);
  t.treso3112 = montant(TresorerieAu3112);
  t.decouvertMoyen = montant(DecouvertMoyen);
  t.interetsBancaires = montant(InteretsSurDecouvert);
  t.caPrevu = montant(CAPREV);
  t.caRealise = montant(CA);
  t.caScore = score(ValiditeCAPrevisionnel);
  t.resultatPrevu = montant(RESPREV);
  t.resultatRealise = montant(RESULTAT);
  t.resultatScore = score(ValiditeResultatPrevisionnel);
  return t;
}

}  // namespace tn
