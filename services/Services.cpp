#include "services/Services.h"

#include <memory>

#include "model/Profil.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/EcriturePartie.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"

namespace tn {

void AjouterMonnaieDemarrage(GestionnaireMonnaie& gestionnaire) {
  gestionnaire.AjouteMonnaie(Msg("GestionnaireMonnaie_UnitéMonnetaire"),
                             Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"), 0);
  gestionnaire.SetMonnaieReference(0);
  gestionnaire.SetMonnaieCourante(0);
}

ServicesPersistence ServicesDuProgramme() {
  ServicesPersistence services;
  services.GetMonnaieCourante = [] { return Monnaies().GetMonnaieCourante(); };
  services.GetMonnaieReference = [] { return Monnaies().GetMonnaieReference(); };
  services.NombreMonnaies = [] { return Monnaies().NombreMonnaies(); };
  services.SetMonnaieCourante = [](int index) { Monnaies().SetMonnaieCourante(index); };
  services.SetMonnaieReference = [](int index) { Monnaies().SetMonnaieReference(index); };
  services.Erreur = [](const std::string& texte) { LogErreur(texte); };
  services.Message = [](const std::string& texte, const std::string& titre) {
    Dialogues().Message(texte, titre, Icone::Aucune);
  };
  services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
  return services;
}

}  // namespace tn
