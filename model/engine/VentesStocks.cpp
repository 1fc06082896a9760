// Real sales: each firm sells what it can of its expected sales; the demand left unserved is
// offered once to the firms that still have stock, in proportion to their share.

#include <array>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

struct Produit {
  const TableauEntrepriseAnnee& VE;
  const TableauEntrepriseAnnee& PartVE;
  const SerieAnnuelle& TotalVE;
  const TableauEntrepriseAnnee& QuantiteDisponible;
  const TableauEntrepriseAnnee& PV;
  TableauEntrepriseAnnee& VavantRealoc;
  SerieAnnuelle& VTavantRealoc;
  SerieAnnuelle& DemandeNonServie;
  TableauEntrepriseAnnee& VentesReelles;
  SerieAnnuelle& VentesTotalesReelles;
  TableauEntrepriseAnnee& ST;
};

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr std::array<Produit, NB_PRODUITS_MAX> kProduitsVentes{{
    {VEA, PartVEA, TotalVEA, QuantiteDisponibleA, PVA, VAavantRealoc, VTAavantRealoc, DemandeNonServieA,
     VentesReellesA, VentesTotalesReellesA, STA},
    {VEB, PartVEB, TotalVEB, QuantiteDisponibleB, PVB, VBavantRealoc, VTBavantRealoc, DemandeNonServieB,
     VentesReellesB, VentesTotalesReellesB, STB},
    {VEC, PartVEC, TotalVEC, QuantiteDisponibleC, PVC, VCavantRealoc, VTCavantRealoc, DemandeNonServieC,
     VentesReellesC, VentesTotalesReellesC, STC},
}};

Etendu Somme(const TableauEntrepriseAnnee& table, int a) {
  Etendu total = 0.0L;
  for (int i = 0; i < NombreEntreprises; ++i) total += X(table[i][a]);
  return total;
}

}  // namespace TN_FICHIER
}  // namespace

void VentesStocks() {
  const int a = AnneeCourante;
  const auto& produits = TN_FICHIER::kProduitsVentes;

  for (int i = 0; i < NombreEntreprises; ++i)
    for (const TN_FICHIER::Produit& P : produits) {
      const float attendues = P.VE[i][a];
      const float disponible = P.QuantiteDisponible[i][a];
      const float vendues = attendues > disponible ? disponible : attendues;
      // Truncation gives 0 for either zero: the many firms that do not sell the product skip it.
      P.VavantRealoc[i][a] = vendues == 0 ? 0.0f : TronquerStocke(vendues);
      P.ST[i][a] = Stocker(X(disponible) - X(P.VavantRealoc[i][a]));
    }

  // What the firms could not serve is measured against their expected sales, not the market.
  for (const TN_FICHIER::Produit& P : produits) {
    P.VTavantRealoc[a] = Stocker(TN_FICHIER::Somme(P.VavantRealoc, a));
    P.DemandeNonServie[a] =
        P.VTavantRealoc[a] < P.TotalVE[a] ? Stocker(X(P.TotalVE[a]) - X(P.VTavantRealoc[a])) : 0.0f;
  }

  // Handed out once: each firm's part depends only on its own share and stock, so the order of
  // the firms changes nothing, and what falls to firms without stock stays unserved.
  // The real sales and the stocks are then cut to whole units. Sales that got no share of the
  // unserved demand are the sales before reallocation, already cut: cutting a value that the
  // truncation gave gives it back, so only the sales that got a share are cut again.
  for (int i = 0; i < NombreEntreprises; ++i)
    for (const TN_FICHIER::Produit& P : produits) {
      P.VentesReelles[i][a] = P.VavantRealoc[i][a];
      if (P.DemandeNonServie[a] > 0.0f && P.ST[i][a] > 0.0f && P.PV[i][a] > 0.0f) {
        const float part = Tronquer(X(P.PartVE[i][a]) * X(P.DemandeNonServie[a]));
        if (part > P.ST[i][a]) {
          P.VentesReelles[i][a] = Stocker(X(P.VentesReelles[i][a]) + X(P.ST[i][a]));
          P.ST[i][a] = 0.0f;
        } else {
          P.VentesReelles[i][a] = Stocker(X(P.VentesReelles[i][a]) + X(part));
          P.ST[i][a] = Stocker(X(P.ST[i][a]) - X(part));
        }
        P.VentesReelles[i][a] = TronquerStocke(P.VentesReelles[i][a]);
      }
      if (P.ST[i][a] != 0) P.ST[i][a] = TronquerStocke(P.ST[i][a]);  // a zero stock is cut to 0 already
    }

  for (const TN_FICHIER::Produit& P : produits)
    P.VentesTotalesReelles[a] = Stocker(TN_FICHIER::Somme(P.VentesReelles, a));
}

}  // namespace tn::moteur
