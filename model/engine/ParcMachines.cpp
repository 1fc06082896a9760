#include "model/engine/Etapes.h"
#include "model/engine/PremieresEtapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

// The tables of one kind of machine, classical or modern.
struct Gamme {
  TableauEntrepriseAnnee& parc;
  MachinesParAge& parAge;
  MachinesParAge& venduesParAge;
  TableauEntrepriseAnnee& achat;
  TableauEntrepriseAnnee& vente;
  const float& prix;
};

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr Gamme kGammesMachines[] = {
    {PARCMACHINECLASSIQUE, MACHINESCLASSIQUESDAGENU, MACHINESCLASSIQUESVENDUESDAGENU, ACHAT_CLA, VENTE_CLA,
     PRIXSIM},
    {PARCMACHINEMODERNE, MACHINESMODERNESDAGENU, MACHINESMODERNESVENDUESDAGENU, ACHAT_MOD, VENTE_MOD,
     PRIXSOP},
};

// The park of the year before ages by one year, takes in the purchases and loses the machines
// that reach age 5; a sale larger than what remains is cut to it, in the firm's decision too.
void VieillirEtAcheter(const Gamme& g, int i, int a) {
  g.parc[i][a] = Stocker(X(g.parc[i][a - 1]) + X(g.achat[i][a]));
  for (int k = 5; k >= 1; --k) g.parAge[i][a][k] = g.parAge[i][a - 1][k - 1];
  g.parAge[i][a][0] = g.achat[i][a];
  g.parc[i][a] = Stocker(X(g.parc[i][a]) - X(g.parAge[i][a][5]));
  if (g.vente[i][a] > g.parc[i][a]) g.vente[i][a] = g.parc[i][a];
  g.parc[i][a] = Stocker(X(g.parc[i][a]) - X(g.vente[i][a]));
}

// The oldest machines go first. Each is valued on a straight line over five years from its
// price, each age's amount cut to a whole amount.
void VendreLesPlusAnciennes(const Gamme& g, int i, int a) {
  if (!(g.vente[i][a] > 0)) return;
  float reste = g.vente[i][a];
  for (int k = 4; k >= 0; --k) {
    float& machines = g.parAge[i][a][k];
    float vendues;
    if (machines <= reste) {
      vendues = machines;
      reste = Stocker(X(reste) - X(machines));
      machines = 0;
    } else {
      machines = Stocker(X(machines) - X(reste));
      vendues = reste;
      reste = 0;
    }
    g.venduesParAge[i][a][k] = vendues;
    // No machine sold of an age is worth 0 whatever the price (zero times an infinite or NaN price
    // is NaN, which the truncation turns into 0 as well): the truncation is skipped, not the sum.
    const float valeur = vendues == 0 ? 0.0f : Tronquer(X(vendues) * X(g.prix) * X(5 - k) * 0.2);
    ValeurDesMachinesVendues[i][a] = Stocker(X(ValeurDesMachinesVendues[i][a]) + X(valeur));
  }
}

}  // namespace TN_FICHIER
}  // namespace

void ParcMachines() {
  const int a = AnneeCourante;
  if (!AnneeCalculable(a)) return;
  const auto& gammes = TN_FICHIER::kGammesMachines;
  const int n = EntreprisesEnJeu();
  for (int i = 0; i < n; ++i) {
    for (const auto& g : gammes) TN_FICHIER::VieillirEtAcheter(g, i, a);

    ValeurDesMachinesVendues[i][a] = 0;
    for (const auto& g : gammes)
      for (int k = 0; k <= 4; ++k) g.venduesParAge[i][a][k] = 0;

    for (const auto& g : gammes) TN_FICHIER::VendreLesPlusAnciennes(g, i, a);
    VenteDeMachines[i][a] = Stocker(X(ValeurDesMachinesVendues[i][a]) * X(RATIODEREVENTE));
  }
}

}  // namespace tn::moteur
