// The accounts steps that score the firms' forecasts and prepare next year's demand.

#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/GameTypes.h"
#include "model/engine/EtapesComptes.h"

namespace tn::moteur::comptes {

namespace {
namespace TN_FICHIER {

// 100 for an exact forecast, less by the error measured against the market's largest value,
// never below 0.
float Validite(Etendu prevision, Etendu reel, Etendu maximum) {
  const float v = Stocker((1 - std::fabs((prevision - reel) / maximum)) * 100);
  return v < 0.f ? 0.f : v;
}

}  // namespace TN_FICHIER
}  // namespace

// Forecasts are scored against the largest turnover and the largest absolute result of the
// market, so that a firm's error weighs the same whatever its size.
void ValiditePrevisions(int a) {
  CA_MAX[a] = CA[0][a];
  for (int i = 0; i < NombreEntreprises; ++i)
    if (CA[i][a] > CA_MAX[a]) CA_MAX[a] = CA[i][a];
  RES_ABS_MAX[a] = std::fabs(RESULTAT[0][a]);
  for (int i = 0; i < NombreEntreprises; ++i)
    if (std::fabs(RESULTAT[i][a]) > RES_ABS_MAX[a]) RES_ABS_MAX[a] = std::fabs(RESULTAT[i][a]);

  for (int i = 0; i < NombreEntreprises; ++i) {
    if (CA_MAX[a] <= 0.f)
      ValiditeCAPrevisionnel[i][a] = 100.f;
    else if (CAPREV[i][a] <= 0.f)
      ValiditeCAPrevisionnel[i][a] = 0.f;
    else
      ValiditeCAPrevisionnel[i][a] = TN_FICHIER::Validite(X(CAPREV[i][a]), X(CA[i][a]), X(CA_MAX[a]));

    // A result forecast may be negative and is scored like any other.
    ValiditeResultatPrevisionnel[i][a] =
        RES_ABS_MAX[a] <= 0.f ? 100.f
                              : TN_FICHIER::Validite(X(RESPREV[i][a]), X(RESULTAT[i][a]), X(RES_ABS_MAX[a]));
  }
}

// What the sales-forecast study tells: next year's base demand, before any substitution between
// products, and 90 % and 110 % of the change from this year's units sold to it. The game's last
// year has no next year; nor has year 10, whose next slot the curves do not hold.
void DemandeAnneeSuivante(int a) {
  struct Produit {
    int ligne;
    SerieAnnuelle& demandeSuivante;
    const SerieAnnuelle& ventesTotales;
    SerieAnnuelle& prevision1;
    SerieAnnuelle& prevision2;
  };
  static constexpr Produit produits[] = {
      {0, DTAPrevAnneeSuivante, VentesTotalesReellesA, PrevisionVenteA1, PrevisionVenteA2},
      {1, DTBPrevAnneeSuivante, VentesTotalesReellesB, PrevisionVenteB1, PrevisionVenteB2},
      {2, DTCPrevAnneeSuivante, VentesTotalesReellesC, PrevisionVenteC1, PrevisionVenteC2},
  };
  for (const Produit& p : produits) {
    if (a == NombreAnnees) {
      p.demandeSuivante[a] = 0.f;
    } else {
      const float courbe = a + 1 <= NB_ANNEES_MAX ? Demande[p.ligne][a + 1] : 0.f;
      p.demandeSuivante[a] = Stocker(X(courbe) * X(MULTIPLICATEURDEMANDE) * X(NombreEntreprises));
    }

    if (p.ventesTotales[a] == 0.f) {
      p.prevision1[a] = 0.f;
      p.prevision2[a] = 0.f;
    } else {
      const Etendu suivante = X(p.demandeSuivante[a]);
      const Etendu vendues = X(p.ventesTotales[a]);
      p.prevision1[a] = Stocker((suivante - vendues) * 90 / vendues);
      p.prevision2[a] = Stocker((suivante - vendues) * 110 / vendues);
    }
  }
}

}  // namespace tn::moteur::comptes
