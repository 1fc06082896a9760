#include "shell/Demarrage.h"

#include <exception>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "platform/Son.h"
#include "services/DossierTravail.h"
#include "services/FichierAide.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TextesImprimante.h"
#include "services/TnRegistry.h"
#include "shell/MenuPrinc.h"

namespace tn {

namespace {

std::string LireReglage(const std::string& cle) {
  TNRegistry registre;
  return registre.lire(cle);
}

}  // namespace

void ChoisirLangueDemarrage(const std::function<bool()>& choisirLangue) {
  catalogueMessages->ChangerLangue(LireReglage("Langue"));
  if (!catalogueMessages->LangueConnue(catalogueMessages->LangueCourante()))
    catalogueMessages->ChangerLangue("");
  while (catalogueMessages->LangueCourante().empty()) {
    if (!choisirLangue) break;
    choisirLangue();
  }
  DefinirFichierAide(CheminFichierAide(catalogueMessages->LangueCourante()));
}

void InitialiserGestionnaireMonnaie() {
  delete gestionnaireMonnaie;
  gestionnaireMonnaie = new GestionnaireMonnaie();
  if (gestionnaireMonnaie->NombreMonnaies() == 0) {
    gestionnaireMonnaie->AjouteMonnaie(Msg("GestionnaireMonnaie_UnitéMonnetaire"),
                                       Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"), 0);
    gestionnaireMonnaie->SetMonnaieReference(0);
    gestionnaireMonnaie->SetMonnaieCourante(0);
  }
}

std::string CheminSonDemarrage() {
  return DossierProgramme() + "MediaData/jeuentr.wav";
}

std::string Demarrer(const ActionsDemarrage& actions) {
  const DescriptionEdition edition = AppliquerEdition(EditionCode, VarianteScenario);

  // The program's files are found from its folder: the working folder of the process is left
  // as it was.
  CreerDossierTravail();

  catalogueMessages = new TNMessages(DossierProgramme());
  catalogueMessages->ChargerReferenceLangues();
  // The default names of a new game (firms, products) come in the interface language.
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });

  logger = new Logger();

  if (ModuleWeb != 0) {
    TourWeb = -1;
    if (actions.creerModuleWeb) actions.creerModuleWeb();
  }

  ChoisirLangueDemarrage(actions.choisirLangue);
  TraduireImprimante();

  if (actions.tailleEcran) {
    int largeur = 0, hauteur = 0;
    actions.tailleEcran(largeur, hauteur);
    VerifierResolution(largeur, hauteur);
  }

  if (!edition.cleTitreScenario.empty()) TitreScenario = Msg(edition.cleTitreScenario);

  try {
    Printer().SetOrientation(OrientationPage::Portrait);
  } catch (const std::exception&) {
    LogErreur("Impossible d'initialiser l'imprimante");
  }

  InitialiserGestionnaireMonnaie();
  JouerSon(CheminSonDemarrage());
  return LireReglage("Monnaie");
}

void FermerLog() {
  delete logger;
  logger = nullptr;
}

void Arreter() {
  FermerLog();
  delete gestionnaireMonnaie;
  gestionnaireMonnaie = nullptr;
  DefinirSourceTextes({});
  delete catalogueMessages;
  catalogueMessages = nullptr;
  Persistence::Liberer();
}

}  // namespace tn
