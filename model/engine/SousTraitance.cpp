#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {

// The tables of one product in the settlement.
struct TablesProduit {
  const MatriceSousTraitance& commandes;
  MatriceSousTraitance& reglees;
  TotauxParPartie& achats;
  TotauxParPartie& ventes;
  TableauEntrepriseAnnee& disponible;
  const TableauEntrepriseAnnee& stock;
  const TableauEntrepriseAnnee& production;
};

// What a firm holds counts for its deliveries only when it is positive: a negative quantity
// would leave nothing to cut and the settlement would never end.
Etendu QuantiteLivrable(float disponible) {
  return disponible > 0 ? X(disponible) : 0.0L;
}

// Every cut lowers the sum of the ceilings of the positive entries by at least one, so this many
// passes always suffice; the bound guards the end of the settlement whatever the inputs.
Etendu LimitePassages(const MatriceSousTraitance& commandes, int n, int a) {
  Etendu limite = 1;
  for (int b = 0; b <= n; ++b)
    for (int s = 0; s <= n; ++s)
      if (commandes[b][s][a] > 0) limite += std::ceil(X(commandes[b][s][a]));
  return limite;
}

void TotaliserEntreprise(TablesProduit& t, int i, int n, int a) {
  for (int j = 0; j <= n; ++j) {
    if (t.reglees[i][j][a] > 0) t.achats[i][a] = Stocker(X(t.achats[i][a]) + X(t.reglees[i][j][a]));
    if (t.reglees[j][i][a] > 0) t.ventes[i][a] = Stocker(X(t.ventes[i][a]) + X(t.reglees[j][i][a]));
  }
}

// Cuts every buyer of firm i, other firms and the animator alike, in the same proportion.
void CouperVentes(TablesProduit& t, int i, int n, int a) {
  const Etendu livrable = X(t.achats[i][a]) + QuantiteLivrable(t.disponible[i][a]);
  // A deficit too small for a float to show would round the coefficient up to 1 and cut nothing;
  // the float just below 1 still cuts every entry by at least one unit.
  float coef = Stocker(livrable / X(t.ventes[i][a]));
  if (coef >= 1.0f) coef = std::nextafter(1.0f, 0.0f);
  for (int j = 0; j <= n; ++j) {
    float& quantite = t.reglees[j][i][a];
    if (quantite > 0) quantite = Tronquer(X(quantite) * X(coef));
  }
}

// Cuts the sales of every firm that sells more than it holds plus what it buys, and starts the
// totals over after each cut: a firm whose purchases were cut may no longer cover its own sales.
// The animator (index n) has an unlimited supply and is neither totalled nor cut as a seller.
void Regler(TablesProduit& t, int n, int a) {
  for (int b = 0; b <= n; ++b)
    for (int s = 0; s <= n; ++s) t.reglees[b][s][a] = t.commandes[b][s][a];

  // Counted only once a firm sells more than it holds, which most years never see.
  Etendu limite = -1;
  for (Etendu passage = 1;; ++passage) {
    bool coupe = false;
    for (int k = 0; k < n; ++k) {
      t.achats[k][a] = 0.0f;
      t.ventes[k][a] = 0.0f;
    }
    for (int i = 0; i < n && !coupe; ++i) {
      TotaliserEntreprise(t, i, n, a);
      const Etendu ventes = X(t.ventes[i][a]);
      if (ventes <= 0 || X(t.achats[i][a]) + QuantiteLivrable(t.disponible[i][a]) >= ventes) continue;
      if (limite < 0) limite = LimitePassages(t.commandes, n, a);
      // The last pass allowed only totals the settled matrix, so the totals always match it.
      if (!(passage < limite)) continue;
      CouperVentes(t, i, n, a);
      coupe = true;
    }
    if (!coupe) return;
  }
}

}  // namespace

void SousTraitance() {
  const int a = AnneeCourante;
  const int n = NombreEntreprises;
  TablesProduit produits[] = {
      {AchatSsTraitA, AchatSsTraitACalcule, TotalAchatSsTraitA, TotalVenteSsTraitA, QuantiteDisponibleA, STA,
       QuantiteProduiteA},
      {AchatSsTraitB, AchatSsTraitBCalcule, TotalAchatSsTraitB, TotalVenteSsTraitB, QuantiteDisponibleB, STB,
       QuantiteProduiteB},
      {AchatSsTraitC, AchatSsTraitCCalcule, TotalAchatSsTraitC, TotalVenteSsTraitC, QuantiteDisponibleC, STC,
       QuantiteProduiteC},
  };

  for (int i = 0; i < n; ++i)
    for (TablesProduit& t : produits)
      t.disponible[i][a] = Stocker(X(t.stock[i][a - 1]) + X(t.production[i][a]));

  for (TablesProduit& t : produits) Regler(t, n, a);

  for (int i = 0; i < n; ++i)
    for (TablesProduit& t : produits)
      t.disponible[i][a] = Stocker(X(t.disponible[i][a]) + X(t.achats[i][a]) - X(t.ventes[i][a]));
}

}  // namespace tn::moteur
