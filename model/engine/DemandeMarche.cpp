#include <array>
#include <cmath>
#include <cstdint>

#include "model/engine/Etapes.h"
#include "model/engine/PremieresEtapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

// The tables of one product's market, so that A, B and C run through the same code.
struct MarcheProduit {
  int ligneDemande;
  SerieAnnuelle& DT;
  TableauEntrepriseAnnee& PV;
  TableauEntrepriseAnnee& PB;
  TableauEntrepriseAnnee& QL;
  SerieAnnuelleEntier& N;
  SerieAnnuelle& PVMOY;
  SerieAnnuelle& COTOT;
  SerieAnnuelle& COMOY;
  TableauEntrepriseAnnee& Rigidite;
  TableauEntrepriseAnnee& VavantRealoc;
  SerieAnnuelle& VTavantRealoc;
};

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr std::array<MarcheProduit, 3> kMarchesProduits{{
    {0, DTA, PVA, PBA, QLA, NA, PVMOYA, COTOTA, COMOYA, RigiditeA, VAavantRealoc, VTAavantRealoc},
    {1, DTB, PVB, PBB, QLB, NB, PVMOYB, COTOTB, COMOYB, RigiditeB, VBavantRealoc, VTBavantRealoc},
    {2, DTC, PVC, PBC, QLC, NC, PVMOYC, COTOTC, COMOYC, RigiditeC, VCavantRealoc, VTCavantRealoc},
}};

// The mean seller's sales before reallocation of a product in year y; none when year y has no
// seller's mean to compare with.
// Left without initializers: the table of the means is filled whole before it is read, and a year
// should not pay for clearing it first. None is {}.
struct VentesMoyennes {
  bool connues;
  Etendu parVendeur;
};

VentesMoyennes MoyenneVendeurs(const MarcheProduit& p, int y) {
  if (y < 0 || p.N[y] <= 0 || !(p.VTavantRealoc[y] > 0)) return {};
  return {true, X(p.VTavantRealoc[y]) / X(p.N[y])};
}

// The firm's sales before reallocation in year y as a whole multiple of the mean seller's, once the
// quotient reaches `seuil` (its size or more, of either sign). Below, the multiple, from
// 1 - seuil to seuil - 1, is one that the rigidity's division by 6 turns into 0 at the year's
// weight, as it does the 1 that stands for a year without a mean: 0 is given for all of them, and
// most firms' years, near the mean seller's, skip the truncation.
std::int64_t IndiceVentes(const MarcheProduit& p, int i, int y, const VentesMoyennes& moyenne, int seuil) {
  if (!moyenne.connues) return 0;
  const float ventes = p.VavantRealoc[i][y];
  if (ventes == 0) return 0;
  // NaN is not below the threshold, and its truncation gives 0 as before.
  const Etendu quotient = X(ventes) / moyenne.parVendeur;
  if (std::fabs(quotient) < seuil) return 0;
  return TronquerEntier(quotient);
}

}  // namespace TN_FICHIER
}  // namespace

void DemandeMarche() {
  const int a = AnneeCourante;
  if (!AnneeCalculable(a)) return;
  const int n = EntreprisesEnJeu();
  const auto& produits = TN_FICHIER::kMarchesProduits;

  // Each product's market in one pass over the firms; the sums add the firms in increasing order,
  // held in locals that are stored as the tables would hold them after each addition.
  for (auto& p : produits) {
    p.DT[a] = Stocker(X(Demande[p.ligneDemande][a]) * X(MULTIPLICATEURDEMANDE) * X(static_cast<float>(n)));
    std::int32_t vendeurs = 0;
    float prix = 0;
    float communication = 0;
    for (int i = 0; i < n; ++i) {
      const float pv = p.PV[i][a];
      // A product offered at no price has no communication or quality budget; the correction
      // stays in the firm's decisions.
      if (pv == 0) {
        p.PB[i][a] = 0;
        p.QL[i][a] = 0;
      }
      if (pv > 0) ++vendeurs;
      prix = Stocker(X(prix) + X(pv));
      communication = Stocker(X(communication) + X(p.PB[i][a]));
    }
    p.N[a] = vendeurs;
    p.PVMOY[a] = vendeurs > 0 ? Stocker(X(prix) / X(vendeurs)) : prix;
    p.COTOT[a] = communication;
    p.COMOY[a] = vendeurs > 0 ? Stocker(X(communication) / X(vendeurs)) : 0.0f;
  }

  // Rigidity: a clientele earned by having sold at least twice the mean last year, three times
  // two years ago or six times three years ago. Each quotient is an integer division of its own.
  std::array<std::array<TN_FICHIER::VentesMoyennes, 3>, 3> moyennes;  // by product, then year a - 1 - k
  for (std::size_t q = 0; q < produits.size(); ++q)
    for (int k = 0; k < 3; ++k)
      moyennes[q][static_cast<std::size_t>(k)] = TN_FICHIER::MoyenneVendeurs(produits[q], a - 1 - k);
  for (int i = 0; i < n; ++i)
    for (std::size_t q = 0; q < produits.size(); ++q) {
      auto& p = produits[q];
      // A year counts from the multiple whose weighted sixth is 1: 2 (x 3), 3 (x 2) and 6 (x 1).
      const std::int64_t e1 = TN_FICHIER::IndiceVentes(p, i, a - 1, moyennes[q][0], 2);
      const std::int64_t e2 = IndiceVentes(p, i, a - 2, moyennes[q][1], 3);
      const std::int64_t e3 = IndiceVentes(p, i, a - 3, moyennes[q][2], 6);
      p.Rigidite[i][a] = static_cast<float>((3 * e1) / 6 + (2 * e2) / 6 + e3 / 6);
    }
}

}  // namespace tn::moteur
