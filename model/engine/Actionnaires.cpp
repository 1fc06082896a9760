// The accounts steps of the dividends and of the shareholders' satisfaction.

#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/EtapesComptes.h"

namespace tn::moteur::comptes {

namespace {
namespace TN_FICHIER {

float Critere(bool rempli) {
  return rempli ? 1.f : 0.f;
}

}  // namespace TN_FICHIER
}  // namespace

// A dividend decided by the firm is paid in full whatever its result or its cash; otherwise the
// shareholders receive what they expected from last year's result.
void VerserDividende(int i, int a) {
  DividendeVerse[i][a] =
      determinationDividendesParDirigeants ? DividendeSaisi[i][a] : DividendeEspere[i][a - 1];
}

// Losses brought forward are absorbed before anything is distributed.
void DividendeAttendu(int i, int a) {
  const Etendu resultat = X(RESULTAT[i][a]);
  const Etendu report = X(REPORT[i][a]);
  if (resultat <= 0.L)
    DividendeEspere[i][a] = 0.f;
  else if (report > 0.L)
    DividendeEspere[i][a] = Stocker(resultat * X(RATIODIVIDENDES));
  else if (std::fabs(report) < resultat)
    DividendeEspere[i][a] = Stocker((resultat + report) * X(RATIODIVIDENDES));
  else
    DividendeEspere[i][a] = 0.f;
}

void ResultatMoyenMarche(int a) {
  ResultatMoyen[a] = 0.f;
  for (int i = 0; i < NombreEntreprises; ++i)
    ResultatMoyen[a] = Stocker(X(ResultatMoyen[a]) + X(RESULTAT[i][a]));
  ResultatMoyen[a] = Stocker(X(ResultatMoyen[a]) / X(NombreEntreprises));
}

// Six yes-or-no criteria weighted into one score. In the first year the three comparisons with
// the year before count as met; every comparison is strict except the one with the mean result.
void SatisfactionActionnaires(int i, int a) {
  const bool premiere = a == 1;
  SatisfActionnairesBenef[i][a] = TN_FICHIER::Critere(RESULTAT[i][a] > 0.f);
  SatisfActionnairesResMoyen[i][a] = TN_FICHIER::Critere(RESULTAT[i][a] >= ResultatMoyen[a]);
  SatisfActionnairesVariationResultat[i][a] =
      TN_FICHIER::Critere(premiere || RESULTAT[i][a] > RESULTAT[i][a - 1]);
  SatisfActionnairesDividende[i][a] = TN_FICHIER::Critere(DividendeVerse[i][a] > 0.f);
  // The dividend must beat what last year's equity would have earned at the loan rate.
  SatisfActionnairesDividEspere[i][a] =
      TN_FICHIER::Critere(premiere || X(DividendeVerse[i][a]) > X(TAUXDINTERET) * X(CAPITPRO[i][a - 1]));
  SatisfActionnairesVariationDivid[i][a] =
      TN_FICHIER::Critere(premiere || DividendeVerse[i][a] > DividendeVerse[i][a - 1]);

  SatisfActionnaires[i][a] =
      Stocker(X(SatisfActionnairesBenef[i][a]) * X(PondSatisfActionnairesBenef) +
              X(SatisfActionnairesResMoyen[i][a]) * X(PondSatisfActionnairesResMoyen) +
              X(SatisfActionnairesVariationResultat[i][a]) * X(PondSatisfActionnairesVariationResultat) +
              X(SatisfActionnairesDividende[i][a]) * X(PondSatisfActionnairesDividende) +
              X(SatisfActionnairesDividEspere[i][a]) * X(PondSatisfActionnairesDividEspere) +
              X(SatisfActionnairesVariationDivid[i][a]) * X(PondSatisfActionnairesVariationDivid));
}

}  // namespace tn::moteur::comptes
