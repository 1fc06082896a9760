#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Availability.h"
#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Machines of one kind and age, with the yield of one worker on them as the yield stage leaves it.
struct Machines {
  bool moderne;
  int age;
  float nombre;
};

class Production : public test::GameFixture {
 protected:
  static constexpr int a = 2;

  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    AnneeCourante = a;
    QMAXSOP = 1000.0f;
    QMAXSIM = 600.0f;
    RendementDesOuvriers[0][a] = 1.0f;
    QPMAXUP[0][a] = 1.0e9f;  // the machine ceiling is tested on its own
  }

  // Puts the machines in the park: by age, and those in service (ages 0 to 4) in the park totals.
  static void Installer(const std::vector<Machines>& machines) {
    for (const Machines& m : machines) {
      (m.moderne ? MACHINESMODERNESDAGENU : MACHINESCLASSIQUESDAGENU)[0][a][m.age] += m.nombre;
      if (m.age < 5) (m.moderne ? PARCMACHINEMODERNE : PARCMACHINECLASSIQUE)[0][a] += m.nombre;
    }
  }
};

TEST_F(Production, StaffsTheMachinesWithTheHighestYieldFirstUntilTheWorkersRunOut) {
  struct Cas {
    const char* nom;
    std::vector<Machines> machines;
    float moderne[5];
    float classique[5];
    float ouvriers;
    float rendementOuvriers;
    float qpmaxOuvriers;
    float affectes;
    float horsParc = 0;  // classical machines by age that the park total does not count
  };
  // clang-format off
  const Cas cas[] = {
      // 1000 / 30 workers needed, 25 there: the machine runs partly, the next one stands still.
      {"25 workers at 30 units", {{true, 0, 1}, {false, 0, 1}}, {30, 0, 0, 0, 0}, {20, 0, 0, 0, 0}, 25, 1, 750,
       0},
      // 20 + 20 workers staff two modern machines; the 10 left run a classical one partly.
      {"full then partial", {{true, 0, 2}, {false, 0, 1}}, {50, 0, 0, 0, 0}, {40, 0, 0, 0, 0}, 50, 1, 2400, 40},
      // The second machine needs exactly the 20 workers left: it is run on what they produce, and
      // the workers assigned to fully staffed machines stay at 20.
      {"workers exactly enough", {{true, 0, 2}}, {50, 0, 0, 0, 0}, {}, 40, 1, 2000, 20},
      // Truncated yields 30 and 30: the modern machine (1000 / 30 workers) is staffed before the
      // classical one (20 workers), which the 35 workers can then run only partly.
      {"modern before classical at equal yield", {{false, 0, 1}, {true, 0, 1}}, {30.9f, 0, 0, 0, 0},
       {30.2f, 0, 0, 0, 0}, 35, 1, 1050, 33.333332f},
      // The classical machine's workers produce more: it is staffed first.
      {"higher yield first", {{true, 0, 1}, {false, 0, 1}}, {20, 0, 0, 0, 0}, {40, 0, 0, 0, 0}, 25, 1, 800, 15},
      {"higher yield first whatever the age", {{true, 0, 1}, {true, 3, 1}}, {40, 0, 0, 50, 0}, {}, 30, 1, 1400,
       20},
      {"workers' own yield", {{true, 0, 1}}, {50, 0, 0, 0, 0}, {}, 10, 0.5f, 250, 0},
      {"no workers", {{true, 0, 2}}, {50, 0, 0, 0, 0}, {}, 0, 1, 0, 0},
      {"no machines", {}, {50, 0, 0, 0, 0}, {}, 100, 1, 0, 0},
      // Workers who produce nothing are taken to need no machine time: every machine counts.
      {"workers' yield 0", {{true, 0, 2}, {false, 1, 1}}, {50, 50, 0, 0, 0}, {50, 50, 0, 0, 0}, 1, 0, 2600, 0},
      {"workers' yield 0 and no workers", {{true, 0, 2}}, {50, 0, 0, 0, 0}, {}, 0, 0, 0, 0},
      // Only whole machines, only ages 0 to 4, and no more than the park counts.
      {"machines out of service or uncounted", {{true, 0, 1.5f}, {true, 5, 2}, {false, 0, 3}}, {50, 0, 0, 0, 0},
       {50, 0, 0, 0, 0}, 1, 0, 2200, 0, 1},
      // A park of 250 machines is staffed in full: the list has no fixed size.
      {"250 machines", {{true, 0, 250}}, {50, 0, 0, 0, 0}, {}, 6000, 1, 250000, 5000},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    Installer(c.machines);
    PARCMACHINECLASSIQUE[0][a] -= c.horsParc;
    for (int k = 0; k < 5; ++k) {
      RendementMachinesModernesParAge[k] = c.moderne[k];
      RendementMachinesClassiquesParAge[k] = c.classique[k];
    }
    NOMBREDOUVRIER[0][a] = c.ouvriers;
    RendementDesOuvriers[0][a] = c.rendementOuvriers;

    moteur::Production();

    EXPECT_FLOAT_EQ(QPMAXOUVRIERS[0][a], c.qpmaxOuvriers);
    EXPECT_FLOAT_EQ(OuvriersAffectes[0][a], c.affectes);
  }
}

// The staffing rule taken literally: one entry per whole machine, stably sorted by yield, staffed
// one after the other with both totals stored as floats at every machine.
struct Totaux {
  float production, affectes;
};

Totaux StaffingMachineParMachine(int i, int a) {
  struct Entree {
    std::int32_t rendement, capacite;
  };
  std::vector<Entree> liste;
  const std::int64_t n = TronquerEntier(X(PARCMACHINEMODERNE[i][a]) + X(PARCMACHINECLASSIQUE[i][a]));
  const auto lister = [&](const MachinesParAge& parAge, const ParAgeMachine& rendements, float qmax) {
    for (int k = 0; k < 5; ++k)
      for (std::int64_t e = 1; e <= TronquerEntier(X(parAge[i][a][k])) && std::ssize(liste) < n; ++e)
        liste.push_back({TronquerEntier(X(rendements[k])), TronquerEntier(X(qmax))});
  };
  lister(MACHINESMODERNESDAGENU, RendementMachinesModernesParAge, QMAXSOP);
  lister(MACHINESCLASSIQUESDAGENU, RendementMachinesClassiquesParAge, QMAXSIM);
  std::stable_sort(liste.begin(), liste.end(),
                   [](const Entree& x, const Entree& y) { return x.rendement > y.rendement; });

  Totaux t{0.0f, 0.0f};
  for (const Entree& m : liste) {
    const Etendu p = X(m.rendement) * X(RendementDesOuvriers[i][a]);
    const float w = p < 0.01 ? 0.0f : Stocker(X(m.capacite) / p);
    if (X(t.affectes) + X(w) < X(NOMBREDOUVRIER[i][a])) {
      t.production = Stocker(X(t.production) + X(m.capacite));
      t.affectes = Stocker(X(t.affectes) + X(w));
    } else {
      t.production = Stocker(X(t.production) + p * (X(NOMBREDOUVRIER[i][a]) - X(t.affectes)));
      break;
    }
  }
  return t;
}

TEST_F(Production, EqualMachinesAreStaffedAsMachineByMachineWhateverTheirNumber) {
  struct Cas {
    std::string nom;
    float moderne[5], classique[5];                    // machines by age
    float rendementModerne[5], rendementClassique[5];  // a worker's yield on them
    float qmaxsop, qmaxsim, ouvriers, rendementOuvriers;
  };
  constexpr float beaucoup = 1.0e30f;
  // clang-format off
  std::vector<Cas> cas = {
      // One machine brings both totals to 2^24 - 1; above 2^24 a float steps by 2, so that a term of 3
      // falls halfway between two steps at every machine (rounded to the even step, it adds 2 once,
      // then 4), and a term of 1 leaves the totals as they are.
      {"terms halfway between two steps", {1}, {1000, 999, 7, 0, 2500}, {1}, {1, 1, 1, 1, 1}, 16777215, 3,
       beaucoup, 1},
      {"terms that leave the totals as they are", {1}, {1000, 999, 7, 0, 2500}, {1}, {1, 1, 1, 1, 1}, 16777216, 1,
       beaucoup, 1},
      {"fractional workers across powers of two", {2500, 3}, {1700, 0, 40}, {7, 5}, {3, 0, 2}, 1000, 600,
       beaucoup, 0.3f},
      {"workers running out inside a run", {2500, 3}, {1700, 0, 40}, {7, 5}, {3, 0, 2}, 1000, 600, 1234.5f, 0.3f},
      // 10 workers per machine: the total reaches 1000 exactly before the 101st, which needs 1010.
      {"workers exactly enough for 100 machines", {3000}, {}, {10}, {}, 100, 0, 1000, 1},
      {"workers exactly enough for 100 machines and one worker more", {3000}, {}, {10}, {}, 100, 0, 1001, 1},
      // 30 machines bring the workers assigned to 3000; each machine after them takes 1.4 back, down
      // through every power of two to below zero.
      {"workers assigned falling through powers of two", {30}, {3000}, {10}, {5}, 1000, -7, beaucoup, 1},
      {"capacities below zero", {2000, 5}, {900}, {3, 3}, {2}, -700, 45, beaucoup, 0.7f},
      {"workers needed far below one", {3000}, {3000}, {7}, {1}, 1000, 600, beaucoup, 1.0e30f},
      {"workers needed below the smallest normal float", {3000}, {3000}, {1000}, {20}, 1000, 600, beaucoup,
       3.0e38f},
      {"largest capacity", {3000}, {3000}, {1}, {1}, 2147483648.0f, 16777218, beaucoup, 1},
      {"no workers needed", {3000, 2000}, {}, {1, 0}, {}, 1000, 0, 5, 0.001f},
  };
  // clang-format on
  // Runs just shorter and just longer than the length from which the staffing adds stretches of
  // machines at once, with workers for all of them or running out on one of the last ones.
  for (const std::int64_t n : {moteur::MACHINES_UNE_A_UNE - 1, moteur::MACHINES_UNE_A_UNE,
                               moteur::MACHINES_UNE_A_UNE + 1, 3 * moteur::MACHINES_UNE_A_UNE}) {
    const float machines = static_cast<float>(n);
    cas.push_back({"run of " + std::to_string(n) + " machines, workers for all",
                   {machines},
                   {},
                   {7},
                   {},
                   1000,
                   0,
                   beaucoup,
                   1});
    cas.push_back({"run of " + std::to_string(n) + " machines, workers running out",
                   {machines},
                   {},
                   {7},
                   {},
                   1000,
                   0,
                   (machines - 1.5f) * 1000 / 7,
                   1});
    cas.push_back({"run of " + std::to_string(n) + " machines, fractional workers",
                   {machines - 2, 2},
                   {machines},
                   {7, 5},
                   {3},
                   1000,
                   600,
                   (machines - 0.5f) * 1000 / 2.1f,
                   0.3f});
  }
  // And a run of drawn parks, yields, capacities and workforces, with the values where floats turn.
  std::mt19937 hasard(75);
  const auto parmi = [&](std::initializer_list<float> valeurs) {
    return valeurs.begin()[std::uniform_int_distribution<std::size_t>(0, valeurs.size() - 1)(hasard)];
  };
  const auto entre = [&](float bas, float haut) {
    return std::uniform_real_distribution<float>(bas, haut)(hasard);
  };
  for (int k = 0; k < 300; ++k) {
    Cas c{"drawn case " + std::to_string(k), {}, {}, {}, {}, 0, 0, 0, 0};
    for (int age = 0; age < 5; ++age) {
      c.moderne[age] = parmi({0, 1, 2, std::floor(entre(0, 40)), std::floor(entre(0, 3000)), entre(0, 3000)});
      c.classique[age] =
          parmi({0, 1, 2, std::floor(entre(0, 40)), std::floor(entre(0, 3000)), entre(0, 3000)});
      c.rendementModerne[age] = parmi({0, 1, 2, 3, 7, 30, entre(0, 60)});
      c.rendementClassique[age] = parmi({0, 1, 2, 3, 7, 30, entre(0, 60)});
    }
    for (float* qmax : {&c.qmaxsop, &c.qmaxsim})
      *qmax = parmi(
          {0, 1, 3, 1000, 16777216, 16777218, 33554430, 2147483648.0f, -5, std::floor(entre(0, 1.0e6f))});
    c.rendementOuvriers = parmi({1, 0.3f, 0.5f, 1.0f / 3, 0, 0.001f, 7.1f, 1.0e30f, 3.0e38f, entre(0, 2)});
    c.ouvriers =
        parmi({0, beaucoup, entre(0, 1.0e4f), entre(0, 1.0e7f), entre(0, 1.0e9f), entre(0, 1.0e11f)});
    cas.push_back(c);
  }

  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    for (int k = 0; k < 5; ++k) {
      Installer({{true, k, c.moderne[k]}, {false, k, c.classique[k]}});
      RendementMachinesModernesParAge[k] = c.rendementModerne[k];
      RendementMachinesClassiquesParAge[k] = c.rendementClassique[k];
    }
    QMAXSOP = c.qmaxsop;
    QMAXSIM = c.qmaxsim;
    NOMBREDOUVRIER[0][a] = c.ouvriers;
    RendementDesOuvriers[0][a] = c.rendementOuvriers;
    const Totaux attendus = StaffingMachineParMachine(0, a);

    moteur::Production();

    EXPECT_EQ(std::bit_cast<std::uint32_t>(QPMAXOUVRIERS[0][a]),
              std::bit_cast<std::uint32_t>(attendus.production))
        << QPMAXOUVRIERS[0][a] << " instead of " << attendus.production;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(OuvriersAffectes[0][a]),
              std::bit_cast<std::uint32_t>(attendus.affectes))
        << OuvriersAffectes[0][a] << " instead of " << attendus.affectes;
  }
}

TEST_F(Production, SplitsTheCapacityBetweenCThenBThenA) {
  struct Cas {
    float qpmaxup, qpa, qpb, qpc;
    float produitA, produitB, produitC;
  };
  // clang-format off
  const Cas cas[] = {
      {1000, 500, 400, 300, 300, 400, 300},
      {1000, 0, 900, 300, 0, 700, 300},
      {1000, 0, 0, 1200, 0, 0, 1000},
      {1000, 100, 200, 300, 100, 200, 300},
      {1000.9f, 10.7f, 0, 0, 10, 0, 0},  // fractions are cut, the capacity is a whole number
      {1000.9f, 0, 0, 2000, 0, 0, 1000},
      {0, 100, 100, 100, 0, 0, 0},  // without machines nothing is produced
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.qpmaxup << ": " << c.qpa << " " << c.qpb << " " << c.qpc);
    SetUp();
    // Far more capacity from the workers than from the machines.
    Installer({{true, 0, 5}});
    RendementMachinesModernesParAge[0] = 50;
    NOMBREDOUVRIER[0][a] = 1000;
    QPMAXUP[0][a] = c.qpmaxup;
    QPA[0][a] = c.qpa;
    QPB[0][a] = c.qpb;
    QPC[0][a] = c.qpc;

    moteur::Production();

    EXPECT_FLOAT_EQ(QPMAX[0][a], c.qpmaxup >= 1000 ? 1000 : 0);
    EXPECT_FLOAT_EQ(QuantiteProduiteA[0][a], c.produitA);
    EXPECT_FLOAT_EQ(QuantiteProduiteB[0][a], c.produitB);
    EXPECT_FLOAT_EQ(QuantiteProduiteC[0][a], c.produitC);
  }
}

TEST_F(Production, CapacityIsTheLowerOfMachinesAndWorkers) {
  Installer({{true, 0, 1}});
  RendementMachinesModernesParAge[0] = 30;
  NOMBREDOUVRIER[0][a] = 25.5f;  // 765 units from the workers
  QPMAXUP[0][a] = 1000;
  QPA[0][a] = 2000;
  moteur::Production();
  EXPECT_FLOAT_EQ(QPMAX[0][a], 765);
  EXPECT_FLOAT_EQ(QuantiteProduiteA[0][a], 765);
  EXPECT_FLOAT_EQ(QPTOT[0][a], 2000);

  SetUp();
  Installer({{true, 0, 1}});
  RendementMachinesModernesParAge[0] = 30;
  NOMBREDOUVRIER[0][a] = 100;
  QPMAXUP[0][a] = 400.5f;
  moteur::Production();
  EXPECT_FLOAT_EQ(QPMAX[0][a], 400);
}

TEST_F(Production, ResearchProgressAtTheThresholds) {
  struct Cas {
    float rechB, rechC, avant, rd;
    float cumule, avancementB, avancementC;
  };
  // clang-format off
  const Cas cas[] = {
      {1000, 2000, 0, 500, 500, 50, 0},
      {1000, 2000, 600, 400, 1000, 100, 0},  // exactly at B's threshold
      {1000, 2000, 1000, 1000, 2000, 100, 50},
      {1000, 2000, 2999, 0, 2999, 100, 99.95f},
      {1000, 2000, 2500, 500, 3000, 100, 100},  // exactly at C's threshold
      {1000, 2000, 5000, 0, 5000, 100, 100},
      {0, 0, 0, 0, 0, 100, 100},
      {0, 0, 0, -10, -10, 0, 0},  // a negative budget with no threshold has made no progress
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.avant << " + " << c.rd);
    SetUp();
    RECHPRODB = c.rechB;
    RECHPRODC = c.rechC;
    BUDGETRECHERCHECUMULE[1][a - 1] = c.avant;
    RD[1][a] = c.rd;
    moteur::Production();
    EXPECT_FLOAT_EQ(BUDGETRECHERCHECUMULE[1][a], c.cumule);
    EXPECT_FLOAT_EQ(AvancementRechercheB[1], c.avancementB);
    EXPECT_FLOAT_EQ(AvancementRechercheC[1], c.avancementC);
  }
}

TEST_F(Production, CommunicationOfTheSectorScalesTheDemand) {
  struct Cas {
    const char* nom;
    float part, pvmoy, prixTheorique, cotot;
    float effet, demande;
  };
  // Demand 1000 at a price of 100: the market's value is 100000.
  // clang-format off
  const Cas cas[] = {
      {"r = P", 0.25f, 100, 100, 25000, 1, 1000},
      {"r = 1", 0.25f, 100, 100, 100000, 2, 2000},
      {"r above 1", 0.25f, 100, 100, 300000, 2, 2000},
      {"between P and 1", 0.25f, 100, 100, 62500, 1.5f, 1500},
      {"below P", 0.25f, 100, 100, 12500, 0.6f, 600},
      {"no communication", 0.25f, 100, 100, 0, 0.2f, 200},
      {"nobody sells", 0.25f, 0, 100, 25000, 0.2f, 200},
      {"no theoretical price", 0.25f, 100, 0, 25000, 0.2f, 200},
      // The lower of the mean and the theoretical price measures the market.
      {"mean price above the theoretical one", 0.25f, 150, 100, 25000, 1, 1000},
      {"mean price below the theoretical one", 0.25f, 50, 100, 12500, 1, 1000},
      {"P = 1 and r = 1", 1, 100, 100, 100000, 2, 2000},
      {"P = 1 and r below", 1, 100, 100, 50000, 0.6f, 600},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    PARTDEPUBTHEORIQUEDANSLEPV = c.part;
    for (auto* dt : {&DTA, &DTB, &DTC}) (*dt)[a] = 1000;
    for (auto* pv : {&PVMOYA, &PVMOYB, &PVMOYC}) (*pv)[a] = c.pvmoy;
    for (auto* pt : {&PrixMoyensTheoriquesA, &PrixMoyensTheoriquesB, &PrixMoyensTheoriquesC})
      (*pt)[a] = c.prixTheorique;
    for (auto* co : {&COTOTA, &COTOTB, &COTOTC}) (*co)[a] = c.cotot;
    // Each product has its own sector: B and C spend nothing.
    COTOTB[a] = 0;
    COTOTC[a] = 0;

    moteur::Production();

    EXPECT_FLOAT_EQ(EffetCommunicationDemandeA, c.effet);
    EXPECT_FLOAT_EQ(DTA[a], c.demande);
    EXPECT_FLOAT_EQ(EffetCommunicationDemandeB, 0.2f);
    EXPECT_FLOAT_EQ(DTB[a], 200);
    EXPECT_FLOAT_EQ(EffetCommunicationDemandeC, 0.2f);
    EXPECT_FLOAT_EQ(DTC[a], 200);
  }
}

// A negative total of budgets, which no road lets into a game, with a theoretical share of 0 or a
// market too small for a float to measure its share: the effect of no communication, never an
// infinite one (the market's demand for the product once fell to 0).
TEST_F(Production, ANegativeTotalOfBudgetsNeverGivesAnInfiniteEffect) {
  struct Cas {
    const char* nom;
    float part, demande;
  };
  const Cas cas[] = {{"P = 0", 0.0f, 4060}, {"a demand of 1e-30", 0.05f, 1e-30f}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    PARTDEPUBTHEORIQUEDANSLEPV = c.part;
    DTC[a] = c.demande;
    PVMOYC[a] = 100;
    PrixMoyensTheoriquesC[a] = 100;
    COTOTC[a] = -2147480064.0f;
    moteur::Production();
    EXPECT_EQ(EffetCommunicationDemandeC, 0.2f);
    EXPECT_TRUE(std::isfinite(DTC[a]));
  }
  // With no communication at all, a share of 0 is reached: the effect is P's.
  SetUp();
  PARTDEPUBTHEORIQUEDANSLEPV = 0.0f;
  DTC[a] = 4060, PVMOYC[a] = 100, PrixMoyensTheoriquesC[a] = 100, COTOTC[a] = 0;
  moteur::Production();
  EXPECT_EQ(EffetCommunicationDemandeC, 1.0f);
  EXPECT_EQ(DTC[a], 4060.0f);
}

TEST_F(Production, EachProductHasItsOwnCommunicationEffect) {
  PARTDEPUBTHEORIQUEDANSLEPV = 0.25f;
  DTA[a] = 1000, DTB[a] = 400, DTC[a] = 10;
  PVMOYA[a] = 100, PVMOYB[a] = 200, PVMOYC[a] = 1000;
  PrixMoyensTheoriquesA[a] = 100, PrixMoyensTheoriquesB[a] = 200, PrixMoyensTheoriquesC[a] = 1000;
  COTOTA[a] = 25000;  // r = P
  COTOTB[a] = 80000;  // r = 1
  COTOTC[a] = 0;
  moteur::Production();
  EXPECT_FLOAT_EQ(DTA[a], 1000);
  EXPECT_FLOAT_EQ(DTB[a], 800);
  EXPECT_FLOAT_EQ(DTC[a], 2);
  EXPECT_FLOAT_EQ(EffetCommunicationDemandeB, 2);
}

TEST_F(Production, ProductsOpenTheYearAfterResearchReachesTheirThreshold) {
  struct Cas {
    int anneeCourante;
    float budgetAnneePrecedente;
    bool b, c;
  };
  // clang-format off
  const Cas cas[] = {
      {2, 999, false, false}, {2, 1000, true, false}, {2, 2999, true, false},
      {2, 3000, true, true},  {1, 3000, true, true},  {0, 3000, false, false},  // no game year yet
  };
  // clang-format on
  RECHPRODB = 1000;
  RECHPRODC = 2000;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "year " << c.anneeCourante << ", budget " << c.budgetAnneePrecedente);
    AnneeCourante = c.anneeCourante;
    for (int y = 0; y <= NB_ANNEES_MAX; ++y) BUDGETRECHERCHECUMULE[3][y] = 0;
    if (c.anneeCourante >= 1) BUDGETRECHERCHECUMULE[3][c.anneeCourante - 1] = c.budgetAnneePrecedente;
    // This year's research only opens products next year.
    BUDGETRECHERCHECUMULE[3][c.anneeCourante] = 1.0e9f;
    EXPECT_EQ(ProduitBDisponible(3), c.b);
    EXPECT_EQ(ProduitCDisponible(3), c.c);
  }
  EXPECT_FALSE(ProduitBDisponible(-1));
  EXPECT_FALSE(ProduitCDisponible(NB_ENTREPRISES_MAX));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
