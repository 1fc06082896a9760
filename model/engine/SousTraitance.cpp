#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "model/engine/Parties.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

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

// The parties with an order above zero in a row (bit s of ligne[b]: b buys from s) or a column
// (bit b of colonne[s]) of the ordered matrix. A cut never makes an entry positive, so the settled
// entries above zero always lie among these.
using Parties = std::uint32_t;
static_assert(NB_PARTIES_MAX <= 32);
struct Commandees {
  std::array<Parties, NB_PARTIES_MAX> ligne{};
  std::array<Parties, NB_PARTIES_MAX> colonne{};
};

// Firm i's purchases and sales in the settled matrix, from zero. Only the entries above zero
// count, added in increasing order of the other party: the entries left out of the masks would
// add nothing.
void TotaliserEntreprise(const TablesProduit& t, const Commandees& commandees, int i, int a) {
  float achats = 0.0f;
  for (Parties m = commandees.ligne[static_cast<std::size_t>(i)]; m != 0; m &= m - 1) {
    const float q = t.reglees[i][std::countr_zero(m)][a];
    if (q > 0) achats = Stocker(X(achats) + X(q));
  }
  t.achats[i][a] = achats;
  float ventes = 0.0f;
  for (Parties m = commandees.colonne[static_cast<std::size_t>(i)]; m != 0; m &= m - 1) {
    const float q = t.reglees[std::countr_zero(m)][i][a];
    if (q > 0) ventes = Stocker(X(ventes) + X(q));
  }
  t.ventes[i][a] = ventes;
}

// Cuts every buyer of firm i, other firms and the animator alike, in the same proportion.
void CouperVentes(const TablesProduit& t, int i, int n, int a) {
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
void Regler(const TablesProduit& t, int n, int a) {
  Commandees commandees;
  AvecDernierePartie(n, [&](auto dernier) {
    for (int b = 0; b <= dernier; ++b)
      for (int s = 0; s <= dernier; ++s) {
        const float q = t.commandes[b][s][a];
        t.reglees[b][s][a] = q;
        if (q > 0) {
          commandees.ligne[static_cast<std::size_t>(b)] |= Parties{1} << s;
          commandees.colonne[static_cast<std::size_t>(s)] |= Parties{1} << b;
        }
      }
  });

  // Counted only once a firm sells more than it holds, which most years never see.
  Etendu limite = -1;
  for (Etendu passage = 1;; ++passage) {
    // Each pass totals the firms anew up to the first it cuts; the last pass, which cuts none,
    // totals every firm.
    bool coupe = false;
    for (int i = 0; i < n && !coupe; ++i) {
      TotaliserEntreprise(t, commandees, i, a);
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

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr TablesProduit kProduitsSousTraitance[] = {
    {AchatSsTraitA, AchatSsTraitACalcule, TotalAchatSsTraitA, TotalVenteSsTraitA, QuantiteDisponibleA, STA,
     QuantiteProduiteA},
    {AchatSsTraitB, AchatSsTraitBCalcule, TotalAchatSsTraitB, TotalVenteSsTraitB, QuantiteDisponibleB, STB,
     QuantiteProduiteB},
    {AchatSsTraitC, AchatSsTraitCCalcule, TotalAchatSsTraitC, TotalVenteSsTraitC, QuantiteDisponibleC, STC,
     QuantiteProduiteC},
};

}  // namespace TN_FICHIER
}  // namespace

void SousTraitance() {
  const int a = AnneeCourante;
  const int n = NombreEntreprises;
  const auto& produits = TN_FICHIER::kProduitsSousTraitance;

  for (int i = 0; i < n; ++i)
    for (const TN_FICHIER::TablesProduit& t : produits)
      t.disponible[i][a] = Stocker(X(t.stock[i][a - 1]) + X(t.production[i][a]));

  for (const TN_FICHIER::TablesProduit& t : produits) Regler(t, n, a);

  for (int i = 0; i < n; ++i)
    for (const TN_FICHIER::TablesProduit& t : produits)
      t.disponible[i][a] = Stocker(X(t.disponible[i][a]) + X(t.achats[i][a]) - X(t.ventes[i][a]));
}

}  // namespace tn::moteur
