#include <array>
#include <cstdint>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {

// Machines of one kind and one age: every one of them has the same yield and capacity, so the
// machine list is kept as runs of identical entries. Staffing still takes them one machine at a
// time, so a firm may own any number of machines without a fixed-size list.
struct GroupeMachines {
  std::int32_t rendement = 0;  // output of one worker on one machine, before the workers' yield
  std::int32_t capacite = 0;   // output of one machine at full staffing
  std::int64_t nombre = 0;     // whole machines in the run
};

// Modern machines of ages 0..4, then classical machines of ages 0..4; machines of age 5 are out of
// service. The list stops at the machines counted in the park.
int ConstruireListe(int i, int a, std::array<GroupeMachines, 10>& groupes) {
  std::int64_t reste = TronquerEntier(X(PARCMACHINEMODERNE[i][a]) + X(PARCMACHINECLASSIQUE[i][a]));
  int nombreGroupes = 0;
  const auto ajouter = [&](const MachinesParAge& parAge, const ParAgeMachine& rendements, float qmax) {
    for (int k = 0; k < 5; ++k) {
      if (reste <= 0) return;
      std::int64_t entieres = TronquerEntier(X(parAge[i][a][k]));
      if (entieres <= 0) continue;
      if (entieres > reste) entieres = reste;
      reste -= entieres;
      groupes[nombreGroupes++] = {TronquerEntier(X(rendements[k])), TronquerEntier(X(qmax)), entieres};
    }
  };
  ajouter(MACHINESMODERNESDAGENU, RendementMachinesModernesParAge, QMAXSOP);
  ajouter(MACHINESCLASSIQUESDAGENU, RendementMachinesClassiquesParAge, QMAXSIM);
  return nombreGroupes;
}

// Highest yield first; equal yields keep their order (modern before classical, younger first).
void TrierParRendement(std::array<GroupeMachines, 10>& groupes, int nombre) {
  for (int g = 1; g < nombre; ++g) {
    const GroupeMachines courant = groupes[g];
    int h = g;
    while (h > 0 && groupes[h - 1].rendement < courant.rendement) {
      groupes[h] = groupes[h - 1];
      --h;
    }
    groupes[h] = courant;
  }
}

// The output that the workforce reaches when it staffs the best machines first; the machine on
// which the workers run out is run partly and the machines after it stand still.
void AffecterOuvriers(int i, int a) {
  std::array<GroupeMachines, 10> groupes{};
  const int nombre = ConstruireListe(i, a, groupes);
  TrierParRendement(groupes, nombre);

  QPMAXOUVRIERS[i][a] = 0.0f;
  OuvriersAffectes[i][a] = 0.0f;
  for (int g = 0; g < nombre; ++g) {
    const Etendu p = X(groupes[g].rendement) * X(RendementDesOuvriers[i][a]);
    // A machine on which a worker produces almost nothing is taken to need no workers.
    const float w = p < 0.01 ? 0.0f : Stocker(X(groupes[g].capacite) / p);
    for (std::int64_t e = 0; e < groupes[g].nombre; ++e) {
      if (X(OuvriersAffectes[i][a]) + X(w) < X(NOMBREDOUVRIER[i][a])) {
        QPMAXOUVRIERS[i][a] = Stocker(X(QPMAXOUVRIERS[i][a]) + X(groupes[g].capacite));
        OuvriersAffectes[i][a] = Stocker(X(OuvriersAffectes[i][a]) + X(w));
      } else {
        QPMAXOUVRIERS[i][a] =
            Stocker(X(QPMAXOUVRIERS[i][a]) + p * (X(NOMBREDOUVRIER[i][a]) - X(OuvriersAffectes[i][a])));
        return;
      }
    }
  }
}

// The capacity goes to the most advanced product first: C, then B, then A.
void RepartirCapacite(int i, int a) {
  const Etendu qpmax = X(QPMAX[i][a]);
  const Etendu qpa = X(QPA[i][a]), qpb = X(QPB[i][a]), qpc = X(QPC[i][a]);
  QPTOT[i][a] = Stocker(qpa + qpb + qpc);
  if (X(QPTOT[i][a]) <= qpmax) {
    QuantiteProduiteC[i][a] = QPC[i][a];
    QuantiteProduiteB[i][a] = QPB[i][a];
    QuantiteProduiteA[i][a] = QPA[i][a];
  } else if (qpc + qpb <= qpmax) {
    QuantiteProduiteC[i][a] = QPC[i][a];
    QuantiteProduiteB[i][a] = QPB[i][a];
    QuantiteProduiteA[i][a] = Stocker(qpmax - qpb - qpc);
  } else if (qpc <= qpmax) {
    QuantiteProduiteC[i][a] = QPC[i][a];
    QuantiteProduiteB[i][a] = Stocker(qpmax - qpc);
    QuantiteProduiteA[i][a] = 0.0f;
  } else {
    QuantiteProduiteC[i][a] = QPMAX[i][a];
    QuantiteProduiteB[i][a] = 0.0f;
    QuantiteProduiteA[i][a] = 0.0f;
  }
  QuantiteProduiteA[i][a] = Tronquer(X(QuantiteProduiteA[i][a]));
  QuantiteProduiteB[i][a] = Tronquer(X(QuantiteProduiteB[i][a]));
  QuantiteProduiteC[i][a] = Tronquer(X(QuantiteProduiteC[i][a]));
}

void Produire(int a) {
  for (int i = 0; i < NombreEntreprises; ++i) {
    AffecterOuvriers(i, a);
    const Etendu qpmaxup = X(QPMAXUP[i][a]);
    const Etendu qpmaxOuvriers = X(QPMAXOUVRIERS[i][a]);
    QPMAX[i][a] = Tronquer(qpmaxup < qpmaxOuvriers ? qpmaxup : qpmaxOuvriers);
    RepartirCapacite(i, a);
  }
}

// Product B opens once the cumulated budget reaches RECHPRODB, product C once it reaches
// RECHPRODB + RECHPRODC; the progress is the share of the way to each threshold.
void Rechercher(int a) {
  for (int i = 0; i < NombreEntreprises; ++i) {
    BUDGETRECHERCHECUMULE[i][a] = Stocker(X(BUDGETRECHERCHECUMULE[i][a - 1]) + X(RD[i][a]));
    const Etendu s = X(BUDGETRECHERCHECUMULE[i][a]);
    const Etendu seuilB = X(RECHPRODB);
    const Etendu seuilC = seuilB + X(RECHPRODC);
    if (s < seuilB) {
      // With no threshold only a negative budget lands here: it has made no progress.
      AvancementRechercheB[i] = seuilB == 0 ? 0.0f : Stocker(s / seuilB * 100.0);
      AvancementRechercheC[i] = 0.0f;
    } else if (s < seuilC) {
      AvancementRechercheB[i] = 100.0f;
      AvancementRechercheC[i] = Stocker((s - seuilB) / X(RECHPRODC) * 100.0);
    } else {
      AvancementRechercheB[i] = 100.0f;
      AvancementRechercheC[i] = 100.0f;
    }
  }
}

// The demand multiplier that the sector's communication earns: 0.2 when nobody communicates, 1 at
// the theoretical share P of the market's value, 2 from the whole market's value on.
float EffetCommunication(Etendu r, Etendu p) {
  if (r < p) return Stocker(0.2 + 0.8 * r / p);
  if (r <= 1.0) {
    // At P = 1 the line from (P, 1) to (1, 2) has no length: the top of the range applies.
    if (p >= 1.0) return 2.0f;
    return Stocker(1.0 + (r - p) / (1.0 - p));
  }
  return 2.0f;
}

void AppliquerCommunication(int a, SerieAnnuelle& dt, const SerieAnnuelle& pvmoy,
                            const SerieAnnuelle& prixTheorique, const SerieAnnuelle& cotot, float& effet) {
  const Etendu demande = X(dt[a]);
  const Etendu moyen = X(pvmoy[a]);
  const Etendu theorique = X(prixTheorique[a]);
  float r = 0.0f;
  if (moyen * demande != 0 && demande * theorique != 0) {
    const Etendu prix = moyen < theorique ? moyen : theorique;
    r = Stocker(X(cotot[a]) / (demande * prix));
  }
  effet = EffetCommunication(X(r), X(PARTDEPUBTHEORIQUEDANSLEPV));
  dt[a] = Tronquer(X(effet) * demande);
}

}  // namespace

void Production() {
  const int a = AnneeCourante;
  Produire(a);
  Rechercher(a);
  AppliquerCommunication(a, DTA, PVMOYA, PrixMoyensTheoriquesA, COTOTA, EffetCommunicationDemandeA);
  AppliquerCommunication(a, DTB, PVMOYB, PrixMoyensTheoriquesB, COTOTB, EffetCommunicationDemandeB);
  AppliquerCommunication(a, DTC, PVMOYC, PrixMoyensTheoriquesC, COTOTC, EffetCommunicationDemandeC);
}

}  // namespace tn::moteur
