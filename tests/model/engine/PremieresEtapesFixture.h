#pragma once
// A small game for the first stages of the year: three firms, round parameters and the initial
// state of year 0, set by hand so that the expected values can be worked out on paper.

#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn::test {

inline void PoserPetitePartie() {
  NombreEntreprises = 3;
  NombreAnnees = 10;
  AnneeCourante = 1;

  PRIXSIM = 1000;
  PRIXSOP = 2000;
  RATIODEREVENTE = 0.75f;
  RENDSIM = 500;
  RENDSOP = 800;
  QMAXSIM = 1000;
  QMAXSOP = 1500;
  MULTIPLICATEURDEMANDE = 1;
  autorisePrimeAnnuelle = 1;
  const float contrendParAge[5] = {0.8f, 1, 1, 0.97f, 0.95f};
  for (int k = 0; k < 5; ++k) contrend[k] = contrendParAge[k];
  for (float& coefficient : experienceOuvrier) coefficient = 1;

  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    DureeTravailAnnuel[a] = 1600;
    HausseSalaireEsperee[a] = 0;
    PONDCLIMATSAL[a] = 0.2f;
    PONDCLIMATPOUVOIRDACHAT[a] = 0.18f;
    PONDCLIMATBAISSESAL[a] = 0.15f;
    PONDCLIMATEMBAUCHE[a] = 0.14f;
    PONDCLIMATANCIEN[a] = 0.12f;
    PONDCLIMATSOUSACT[a] = 0.11f;
    PONDCLIMATPARTAGEVA[a] = 0.1f;
  }
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    RigiditeA[i][0] = RigiditeB[i][0] = RigiditeC[i][0] = 0.5f;
    CoherencePositionnementA[i][0] = CoherencePositionnementB[i][0] = CoherencePositionnementC[i][0] = 0.75f;
  }
}

// Runs the human side of year a and the machine ceiling, as the year computation does.
inline void CalculerPremieresEtapes(int a) {
  AnneeCourante = a;
  moteur::DemandeMarche();
  moteur::ParcMachines();
  moteur::MainOeuvre();
  moteur::ClimatSocial();
  moteur::RendementCapacite();
}

class PremieresEtapesFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    PoserPetitePartie();
  }
};

}  // namespace tn::test
