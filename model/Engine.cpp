#include "model/Engine.h"

#include "model/engine/Stages.h"

namespace tn {

void CalculerAnnee() {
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
