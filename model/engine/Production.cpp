#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

// Machines of one kind and one age: every one of them has the same yield and capacity, so the
// machine list is kept as runs of identical entries, whatever the number of machines.
struct GroupeMachines {
  std::int32_t rendement;  // output of one worker on one machine, before the workers' yield
  std::int32_t capacite;   // output of one machine at full staffing
  std::int64_t nombre;     // whole machines in the run
};

// The yield and capacity of a machine of each kind and age, as whole numbers: game parameters,
// the same for every firm, so truncated once a year.
struct CaracteristiquesMachines {
  std::array<std::int32_t, 5> rendementModerne, rendementClassique;
  std::int32_t capaciteModerne, capaciteClassique;
};

CaracteristiquesMachines Caracteristiques() {
  CaracteristiquesMachines c;
  for (std::size_t k = 0; k < 5; ++k) {
    c.rendementModerne[k] = TronquerEntierStocke(RendementMachinesModernesParAge[k]);
    c.rendementClassique[k] = TronquerEntierStocke(RendementMachinesClassiquesParAge[k]);
  }
  c.capaciteModerne = TronquerEntierStocke(QMAXSOP);
  c.capaciteClassique = TronquerEntierStocke(QMAXSIM);
  return c;
}

// Modern machines of ages 0..4, then classical machines of ages 0..4; machines of age 5 are out of
// service. The list stops at the machines counted in the park.
int ConstruireListe(int i, int a, const CaracteristiquesMachines& machines,
                    std::array<GroupeMachines, 10>& groupes) {
  std::int64_t reste = TronquerEntier(X(PARCMACHINEMODERNE[i][a]) + X(PARCMACHINECLASSIQUE[i][a]));
  int nombreGroupes = 0;
  const auto ajouter = [&](const MachinesParAge& parAge, const std::array<std::int32_t, 5>& rendements,
                           std::int32_t capacite) {
    for (std::size_t k = 0; k < 5; ++k) {
      if (reste <= 0) return;
      // Below one machine (NaN included) the truncation gives no whole machine: most ages hold
      // none, so the count is cut only when there is one.
      const float compte = parAge[i][a][k];
      if (!(compte >= 1.0f)) continue;
      std::int64_t entieres = TronquerEntierStocke(compte);
      if (entieres > reste) entieres = reste;
      reste -= entieres;
      groupes[nombreGroupes++] = {rendements[k], capacite, entieres};
    }
  };
  ajouter(MACHINESMODERNESDAGENU, machines.rendementModerne, machines.capaciteModerne);
  ajouter(MACHINESCLASSIQUESDAGENU, machines.rendementClassique, machines.capaciteClassique);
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

// The floats around v that lie on one evenly spaced grid (one binade, or every float below
// 2^-125), kept one step away from its edges. Inside it, adding a term and rounding to the nearest
// float moves a total by the term rounded to a whole number of steps, the same for every total;
// only a term exactly halfway between two numbers of steps rounds to an even step, and so may move
// a total on an odd step differently from one on an even step.
struct Bande {
  Etendu bas, haut;
  bool Contient(Etendu v) const { return bas <= v && v <= haut; }
};

Bande BandeReguliere(float v) {
  // The grid is read from the float's exponent field: its first float after the power of two
  // (fraction 1) and its last (fraction all ones). Below 2^-125 (exponent fields 0 and 1) the floats,
  // subnormals and the first binade, are all multiples of 2^-149, up to 2^-125 - 2^-149.
  constexpr std::uint32_t FRACTION = (std::uint32_t{1} << (std::numeric_limits<float>::digits - 1)) - 1;
  constexpr int DECALAGE = std::numeric_limits<float>::digits - 1;
  const std::uint32_t exposant = (std::bit_cast<std::uint32_t>(v) >> DECALAGE) & 0xFFu;
  if (exposant < 2) {
    const Etendu borne = X(std::bit_cast<float>((std::uint32_t{1} << DECALAGE) | FRACTION));
    return {-borne, borne};
  }
  const Etendu bas = X(std::bit_cast<float>((exposant << DECALAGE) | 1u));
  const Etendu haut = X(std::bit_cast<float>((exposant << DECALAGE) | FRACTION));
  return v > 0 ? Bande{bas, haut} : Bande{-haut, -bas};
}

// How many of the next `limite` additions of `terme` to `total` each add the same `increment`,
// found without making them. A total that the addition leaves unchanged stays so for ever.
// Otherwise two additions that move it by the same amount inside one grid show the amount every
// later addition inside that grid moves it by: with a term halfway between two numbers of steps,
// a move from an odd step lands on an even one, from which the next move differs. 0 when neither
// holds (near a power of two, where the next additions are made one by one).
struct Regime {
  std::int64_t pas = 0;
  Etendu increment = 0;
};

Regime RegimeRegulier(float total, Etendu terme, std::int64_t limite) {
  // A float total that takes the same term at every machine and is rounded to float at each.
  float suivant = total;
  Cumuler(suivant, terme);
  if (std::bit_cast<std::uint32_t>(suivant) == std::bit_cast<std::uint32_t>(total)) return {limite, 0};
  if (!std::isfinite(total) || !std::isfinite(suivant)) return {};
  float apres = suivant;
  Cumuler(apres, terme);
  const Etendu increment = X(suivant) - X(total);
  const Bande bande = BandeReguliere(total);
  if (X(apres) - X(suivant) != increment || !bande.Contient(X(total)) || !bande.Contient(X(suivant)) ||
      !bande.Contient(X(apres)))
    return {};
  // The last multiple of the increment that stays inside the grid's band. The total lies in the
  // band, so the quotient is not negative and its truncation is its floor.
  const Etendu borne = increment > 0 ? bande.haut : bande.bas;
  const Etendu approche = (borne - X(total)) / increment;
  std::int64_t pas = approche >= static_cast<Etendu>(limite) ? limite : static_cast<std::int64_t>(approche);
  while (pas > 0 && !bande.Contient(X(total) + static_cast<Etendu>(pas) * increment)) --pas;
  while (pas < limite && bande.Contient(X(total) + static_cast<Etendu>(pas + 1) * increment)) ++pas;
  return {pas, increment};
}

// The totals of the staffing after the fully staffed machines before the one on which the workers
// run out.
struct Affectation {
  float production;  // QPMAXOUVRIERS
  float affectes;    // OuvriersAffectes
};

// A total after k more additions of a regular run.
float Avancer(float total, const Regime& regime, std::int64_t k) {
  if (regime.increment == 0) return total;  // a total the addition leaves as it is, sign of zero included
  return Stocker(X(total) + static_cast<Etendu>(k) * regime.increment);
}

static_assert(MACHINES_UNE_A_UNE >= 1, "the stretches would be looked for in a run of no machine");

// Staffs `nombre` equal machines one after the other, each needing w workers and giving its
// capacity: true once the workers have run out on one of them (the machines after it stand still).
// The totals come out as adding machine by machine gives them, bit for bit, at a cost that does
// not grow with the number of machines: in a run of MACHINES_UNE_A_UNE machines or more,
// stretches of machines that add the same amounts are added at once.
bool AffecterGroupe(Affectation& t, std::int64_t nombre, std::int32_t capacite, float w, Etendu p,
                    float ouvriers) {
  const auto assez = [&](float affectes) { return X(affectes) + X(w) < X(ouvriers); };
  while (nombre >= MACHINES_UNE_A_UNE) {
    if (!assez(t.affectes)) {
      t.production = Stocker(X(t.production) + p * (X(ouvriers) - X(t.affectes)));
      return true;
    }
    Cumuler(t.production, X(capacite));
    Cumuler(t.affectes, X(w));
    --nombre;

    const Regime production = RegimeRegulier(t.production, X(capacite), nombre);
    const Regime affectes = RegimeRegulier(t.affectes, X(w), nombre);
    std::int64_t pas = std::min(production.pas, affectes.pas);
    if (pas == 0) continue;
    // The stretch stops before the first machine the workers left cannot staff in full. The test
    // turns false at most once, and only while the workers assigned grow: halving finds where.
    const auto assezApres = [&](std::int64_t k) { return assez(Avancer(t.affectes, affectes, k)); };
    if (!assezApres(0)) {
      pas = 0;
    } else if (affectes.increment > 0 && !assezApres(pas - 1)) {
      std::int64_t oui = 0, non = pas - 1;
      while (non - oui > 1) {
        const std::int64_t milieu = oui + (non - oui) / 2;
        (assezApres(milieu) ? oui : non) = milieu;
      }
      pas = non;
    }
    t.production = Avancer(t.production, production, pas);
    t.affectes = Avancer(t.affectes, affectes, pas);
    nombre -= pas;
  }
  // The rule itself, on totals kept out of the game tables.
  float production = t.production, affectes = t.affectes;
  bool epuises = false;
  for (; nombre > 0; --nombre) {
    if (!assez(affectes)) {
      production = Stocker(X(production) + p * (X(ouvriers) - X(affectes)));
      epuises = true;
      break;
    }
    Cumuler(production, X(capacite));
    Cumuler(affectes, X(w));
  }
  t = {production, affectes};
  return epuises;
}

// The output that the workforce reaches when it staffs the best machines first; the machine on
// which the workers run out is run partly and the machines after it stand still.
void AffecterOuvriers(int i, int a, const CaracteristiquesMachines& machines) {
  std::array<GroupeMachines, 10> groupes;  // the list fills the first `nombre`, the only ones read
  const int nombre = ConstruireListe(i, a, machines, groupes);
  TrierParRendement(groupes, nombre);

  Affectation t{0.0f, 0.0f};
  for (int g = 0; g < nombre; ++g) {
    const Etendu p = X(groupes[g].rendement) * X(RendementDesOuvriers[i][a]);
    // A machine on which a worker produces almost nothing is taken to need no workers.
    const float w = p < 0.01 ? 0.0f : Stocker(X(groupes[g].capacite) / p);
    if (AffecterGroupe(t, groupes[g].nombre, groupes[g].capacite, w, p, NOMBREDOUVRIER[i][a])) break;
  }
  QPMAXOUVRIERS[i][a] = t.production;
  OuvriersAffectes[i][a] = t.affectes;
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
  // A product not made is cut to 0 already (its quantity may be a negative zero, which the
  // truncation would make 0 too).
  for (float* quantite : {&QuantiteProduiteA[i][a], &QuantiteProduiteB[i][a], &QuantiteProduiteC[i][a]})
    *quantite = *quantite == 0 ? 0.0f : TronquerStocke(*quantite);
}

void Produire(int a) {
  const CaracteristiquesMachines machines = Caracteristiques();
  for (int i = 0; i < NombreEntreprises; ++i) {
    AffecterOuvriers(i, a, machines);
    const float qpmaxup = QPMAXUP[i][a];
    const float qpmaxOuvriers = QPMAXOUVRIERS[i][a];
    QPMAX[i][a] = TronquerStocke(qpmaxup < qpmaxOuvriers ? qpmaxup : qpmaxOuvriers);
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
  if (r < p) {
    // A share below a theoretical share of 0 has no line from (0, 0.2) to (P, 1) to follow, and one
    // far below 0 leaves the floats along it: both come only of a negative budget, and take the
    // effect of no communication at all.
    if (!(p > 0)) return 0.2f;
    const float effet = Stocker(0.2 + 0.8 * r / p);
    return std::isfinite(effet) ? effet : 0.2f;
  }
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

}  // namespace TN_FICHIER
}  // namespace

void Production() {
  const int a = AnneeCourante;
  TN_FICHIER::Produire(a);
  TN_FICHIER::Rechercher(a);
  TN_FICHIER::AppliquerCommunication(a, DTA, PVMOYA, PrixMoyensTheoriquesA, COTOTA,
                                     EffetCommunicationDemandeA);
  TN_FICHIER::AppliquerCommunication(a, DTB, PVMOYB, PrixMoyensTheoriquesB, COTOTB,
                                     EffetCommunicationDemandeB);
  TN_FICHIER::AppliquerCommunication(a, DTC, PVMOYC, PrixMoyensTheoriquesC, COTOTC,
                                     EffetCommunicationDemandeC);
}

}  // namespace tn::moteur
