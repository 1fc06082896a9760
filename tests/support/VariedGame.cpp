#include "tests/support/VariedGame.h"

#include "model/Defaults.h"
#include "model/GameData.h"

namespace tn::test {

namespace {

// A small generator of our own: the standard distributions may differ between libraries, and the
// game must be the same everywhere.
class Tirage {
 public:
  explicit Tirage(std::uint64_t graine) : etat_(graine) {}

  // A whole number from bas to haut, both included.
  int Entier(int bas, int haut) {
    return bas + static_cast<int>(Suivant() % static_cast<std::uint64_t>(haut - bas + 1));
  }
  bool Chance(int pourcent) { return Entier(1, 100) <= pourcent; }

 private:
  std::uint64_t Suivant() {
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t etat_;
};

float F(int v) {
  return static_cast<float>(v);
}

}  // namespace

void PoserParametresPartieVariee(bool dividendesDecides) {
  NombreEntreprises = kFirmesPartieVariee;
  InitialiserParametresPartie();
  NombreAnnees = kAnneesPartieVariee;
  CAPITAL_INITIAL = 20000;
  MULTIPLICATEURDEMANDE = 300;
  autorisePrimeAnnuelle = 1;
  determinationDividendesParDirigeants = dividendesDecides ? 1 : 0;
  PONDSUBSTITUTAB = 1;
  PONDSUBSTITUTBC = 1;
  for (int a = 1; a <= kAnneesPartieVariee; ++a) {
    DelaiPaiementClients[a] = static_cast<float>(a % 3);
    DelaiPaiementFournisseurs[a] = static_cast<float>((a + 1) % 3);
  }
}

void PoserDecisionsPartieVariee(std::uint32_t graine, int a) {
  const int n = kFirmesPartieVariee;
  for (int i = 0; i < n; ++i) {
    Tirage t((static_cast<std::uint64_t>(graine) << 16) ^ static_cast<std::uint64_t>(i * 37 + a * 1009));
    // A firm starts with its hires of year 1; at most 4 lay-offs every other year never empty it.
    EMB[i][a] = F(a == 1 ? t.Entier(12, 30) : t.Entier(0, 5));
    LIC[i][a] = F(a % 2 == 0 ? t.Entier(0, 4) : 0);
    SAL[i][a] = F(t.Entier(8, 16));
    PrimeAnnuelleSaisie[i][a] = F(t.Chance(30) ? t.Entier(10, 60) : 0);

    ACHAT_CLA[i][a] = F(a == 1 ? t.Entier(1, 3) : (t.Chance(25) ? t.Entier(1, 2) : 0));
    ACHAT_MOD[i][a] = F(t.Chance(a == 1 ? 50 : 15) ? 1 : 0);
    VENTE_CLA[i][a] = F(a > 1 && t.Chance(15) ? t.Entier(1, 4) : 0);  // sometimes more than owned
    VENTE_MOD[i][a] = F(a > 1 && t.Chance(5) ? 1 : 0);
    RD[i][a] = F(t.Chance(50) ? t.Entier(100, 900) : 0);

    // Product A always; B and C once the research of the years before may have opened them.
    QPA[i][a] = F(t.Entier(50, 400));
    PVA[i][a] = F(t.Chance(5) ? 0 : t.Entier(12, 40));
    PBA[i][a] = F(t.Entier(0, 300));
    QLA[i][a] = F(t.Entier(0, 200));
    const bool b = a >= 3 && t.Chance(60);
    const bool c = a >= 5 && t.Chance(40);
    QPB[i][a] = F(b ? t.Entier(20, 200) : 0);
    PVB[i][a] = F(b ? t.Entier(20, 50) : 0);
    PBB[i][a] = F(b ? t.Entier(0, 200) : t.Entier(0, 20));  // a budget on a product not offered
    QLB[i][a] = F(b ? t.Entier(0, 150) : 0);
    QPC[i][a] = F(c ? t.Entier(10, 100) : 0);
    PVC[i][a] = F(c ? t.Entier(25, 60) : 0);
    PBC[i][a] = F(c ? t.Entier(0, 150) : 0);
    QLC[i][a] = F(c ? t.Entier(0, 100) : 0);
    LIQUIDER_A[i][a] = F(t.Chance(8) ? 1 : 0);
    LIQUIDER_B[i][a] = F(t.Chance(5) ? 1 : 0);

    EmpruntAnnuel[i][a] = F(t.Chance(20) ? t.Entier(1000, 8000) : 0);
    PlacementTresorerie[i][a] = F(t.Chance(15) ? t.Entier(500, 5000) : 0);
    DividendeSaisi[i][a] = F(t.Chance(40) ? t.Entier(50, 800) : 0);
    ETUDE_VENTE[i][a] = F(t.Chance(30) ? 1 : 0);
    ETUDE_MOTIVATION[i][a] = F(t.Chance(20) ? 1 : 0);
    CAPREV[i][a] = F(t.Chance(10) ? 0 : t.Entier(500, 8000));
    RESPREV[i][a] = F(t.Entier(-3000, 3000));
    NombreDeJoursDeGreveSaisi[i][a] = F(t.Chance(10) ? t.Entier(1, 20) : 0);

    for (int k = 0; k < 3; ++k) {
      CHARGEEXCEPTIONNELLEMONTANT[i][a][k] = F(t.Chance(5) ? t.Entier(100, 2000) : 0);
      PRODUITEXCEPTIONNELMONTANT[i][a][k] = F(t.Chance(5) ? t.Entier(100, 2000) : 0);
    }
    RessourceExceptionnellePropreMontant[i][a] = a > 1 && RessourceExceptionnellePropreMontant[i][a - 1] > 0
                                                     ? RessourceExceptionnellePropreMontant[i][a - 1]
                                                     : F(t.Chance(5) ? 3000 : 0);
    RessourceExceptionnelleDetteMontant[i][a] = F(t.Chance(5) ? t.Entier(1000, 4000) : 0);

    // Sub-contracting purchases of A from another firm and, now and then, from the animator (the
    // last party); the settlement cuts what a seller cannot deliver.
    for (int s = 0; s <= n; ++s) {
      AchatSsTraitA[i][s][a] = 0;
      PrixSsTraitA[i][s][a] = 0;
      AchatSsTraitB[i][s][a] = 0;
      PrixSsTraitB[i][s][a] = 0;
    }
    if (t.Chance(30)) {
      const int s = (i + t.Entier(1, n - 1)) % n;
      AchatSsTraitA[i][s][a] = F(t.Entier(10, 150));
      PrixSsTraitA[i][s][a] = F(t.Entier(5, 12));
    }
    if (t.Chance(10)) {
      AchatSsTraitA[i][n][a] = F(t.Entier(10, 80));
      PrixSsTraitA[i][n][a] = F(t.Entier(8, 15));
    }
    if (b && t.Chance(15)) {
      const int s = (i + t.Entier(1, n - 1)) % n;
      AchatSsTraitB[i][s][a] = F(t.Entier(10, 80));
      PrixSsTraitB[i][s][a] = F(t.Entier(8, 20));
    }
  }
}

}  // namespace tn::test
