#include <array>
#include <cstdint>

#include "model/Engine.h"
#include "model/engine/Etapes.h"
#include "model/engine/PremieresEtapes.h"

namespace tn {

float LicenciementsRetenus(float licenciements, float ouvriersAnneePrecedente, float embauches) {
  const Etendu plafond = X(ouvriersAnneePrecedente) + X(embauches);
  return X(licenciements) > plafond ? Stocker(plafond) : licenciements;
}

}  // namespace tn

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

void PlafonnerLicenciements(int i, int a) {
  LIC[i][a] = LicenciementsRetenus(LIC[i][a], NOMBREDOUVRIER[i][a - 1], EMB[i][a]);
}

// Moves last year's seniority classes up by one, lays off the most recently hired first (never
// this year's hires) and puts this year's hires in class 0.
void Anciennetes(int i, int a) {
  std::int32_t* classes = OuvriersAnciennete[i][a];
  for (int k = 1; k <= a; ++k) classes[k] = OuvriersAnciennete[i][a - 1][k - 1];
  if (LIC[i][a] > 0) {
    // Counted wider than a class: a class may hold a saturated count below zero (hires of -2^31 or
    // less), and taking it away from the lay-offs left goes above the 32-bit range.
    std::int64_t restants = TronquerEntierStocke(LIC[i][a]);
    for (int k = 1; k <= a; ++k) {
      if (classes[k] <= restants) {
        restants -= classes[k];
        classes[k] = 0;
      } else {
        classes[k] = static_cast<std::int32_t>(classes[k] - restants);  // between 0 and the class
        restants = 0;
      }
    }
  }
  classes[0] = TronquerEntierStocke(EMB[i][a]);
}

// The seniority classes 0..a whose experience coefficient is below 1 (learners) and above 1
// (experienced workers), in increasing order: the coefficients are the same for every firm, so
// the classes are sorted once a year.
struct ClassesExperience {
  std::array<int, NB_ANCIENNETES> apprentis{}, experimentes{};
  int nombreApprentis = 0, nombreExperimentes = 0;
};

ClassesExperience TrierClasses(int a) {
  ClassesExperience c;
  for (int k = 0; k <= a; ++k) {
    if (experienceOuvrier[k] < 1) c.apprentis[static_cast<std::size_t>(c.nombreApprentis++)] = k;
    if (experienceOuvrier[k] > 1) c.experimentes[static_cast<std::size_t>(c.nombreExperimentes++)] = k;
  }
  return c;
}

// Mean seniority, mean experience coefficient, and the working time lost per learner and gained
// per experienced worker.
void EffetsExperience(int i, int a, const ClassesExperience& experience) {
  const std::int32_t* classes = OuvriersAnciennete[i][a];
  const float n = NOMBREDOUVRIER[i][a];
  const float duree = DureeTravailAnnuel[a];
  // Each sum is kept in a local of the table's own type and stored at each addition as the table
  // would be, then written to the table once.

  float anciennete = 0;
  if (n > 0)
    for (int k = 0; k <= a - 1; ++k) anciennete = Stocker(X(anciennete) + X(k) * X(classes[k]) / X(n));
  AncienneteMoyenne[i][a] = anciennete;

  double effet = 0;
  if (n != 0)
    for (int k = 0; k <= a; ++k)
      effet = StockerDouble(X(effet) + X(classes[k]) * X(experienceOuvrier[k]) / X(n));
  EffetAnciennete[i][a] = effet;

  double nouveaux = 0;
  std::int64_t apprentis = 0;
  for (int c = 0; c < experience.nombreApprentis; ++c) {
    const int k = experience.apprentis[static_cast<std::size_t>(c)];
    nouveaux = StockerDouble(X(nouveaux) + (1 - X(experienceOuvrier[k])) * X(classes[k]) * X(duree));
    apprentis += classes[k];
  }
  if (apprentis > 0) nouveaux = StockerDouble(X(nouveaux) / static_cast<Etendu>(apprentis));
  EffetNouveauxEnJours[i][a] = nouveaux;

  double anciens = 0;
  std::int64_t experimentes = 0;
  for (int c = 0; c < experience.nombreExperimentes; ++c) {
    const int k = experience.experimentes[static_cast<std::size_t>(c)];
    anciens = StockerDouble(X(anciens) + X(classes[k]) * X(duree) * (X(experienceOuvrier[k]) - 1));
    experimentes += classes[k];
  }
  if (experimentes > 0) anciens = StockerDouble(X(anciens) / static_cast<Etendu>(experimentes));
  EffetAnciensEnJours[i][a] = anciens;
}

}  // namespace TN_FICHIER
}  // namespace

void MainOeuvre() {
  const int a = AnneeCourante;
  if (!AnneeCalculable(a)) return;
  const int n = EntreprisesEnJeu();

  NOMBREDOUVRIERTOTAL[a] = 0;
  const TN_FICHIER::ClassesExperience experience = TN_FICHIER::TrierClasses(a);
  for (int i = 0; i < n; ++i) {
    TN_FICHIER::PlafonnerLicenciements(i, a);
    NOMBREDOUVRIER[i][a] = Stocker(X(NOMBREDOUVRIER[i][a - 1]) + X(EMB[i][a]) - X(LIC[i][a]));
    NOMBREDOUVRIERTOTAL[a] = Stocker(X(NOMBREDOUVRIERTOTAL[a]) + X(NOMBREDOUVRIER[i][a]));
    TN_FICHIER::Anciennetes(i, a);
    TN_FICHIER::EffetsExperience(i, a, experience);
  }

  SALMOY[a] = 0;
  if (NOMBREDOUVRIERTOTAL[a] > 0) {
    Etendu salaires = 0;
    for (int i = 0; i < n; ++i) salaires += X(SAL[i][a]) * X(NOMBREDOUVRIER[i][a]);
    SALMOY[a] = Stocker(salaires / X(NOMBREDOUVRIERTOTAL[a]));
  }

  PrimeAnnuelleMoyenne[a] = 0;
  for (int i = 0; i < n; ++i) {
    MasseSalarialeOuvriers[i][a] = Stocker(X(NOMBREDOUVRIER[i][a]) * X(SAL[i][a]) * 12);
    PrimeAnnuelleTotale[i][a] =
        autorisePrimeAnnuelle ? Stocker(X(NOMBREDOUVRIER[i][a]) * X(PrimeAnnuelleSaisie[i][a])) : 0.0f;
    PrimeAnnuelleMoyenne[a] = Stocker(X(PrimeAnnuelleMoyenne[a]) + X(PrimeAnnuelleTotale[i][a]));
  }
  if (n > 0) PrimeAnnuelleMoyenne[a] = Stocker(X(PrimeAnnuelleMoyenne[a]) / X(n));
}

}  // namespace tn::moteur
