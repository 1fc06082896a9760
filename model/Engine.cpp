#include "model/Engine.h"

#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn {

void CalculerAnnee() {
  // Year 0 is the initial state and no table has a slot 11: outside 1..10 there is nothing to
  // compute, and the stages would read or write outside their tables.
  if (AnneeCourante < 1 || AnneeCourante > NB_ANNEES_MAX) return;
  if (NombreEntreprises < 0 || NombreEntreprises > NB_ENTREPRISES_MAX) return;
  moteur::DemandeMarche();
  moteur::ParcMachines();
  moteur::MainOeuvre();
  moteur::ClimatSocial();
  moteur::RendementCapacite();
  moteur::Production();
  moteur::SousTraitance();
  moteur::QualitePositionnement();
  moteur::RepartitionDemande();
  moteur::VentesStocks();
  moteur::ImageChiffreAffaires();
  moteur::Comptes();
}

}  // namespace tn
