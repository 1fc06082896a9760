#include "shell/Demarrage.h"

#include <QLocale>
#include <memory>
#include <optional>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "platform/Son.h"
#include "services/ChangementLangue.h"
#include "services/Document.h"
#include "services/DossierTravail.h"
#include "services/EchecEcriture.h"
#include "services/FichierAide.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "services/TexteCompose.h"
#include "services/TextesDialogues.h"
#include "services/TnRegistry.h"
#include "shell/MenuPrinc.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The services of the run, owned here from start-up to the end and reached through their
// accessors (services/Services.h).
struct ServicesDuRun {
  std::unique_ptr<TNMessages> catalogue;
  std::unique_ptr<Logger> journal;
  std::unique_ptr<GestionnaireMonnaie> monnaies;
  // The name the run's own currency was given in the language of its time.
  std::string nomMonnaieDuRun;
};

ServicesDuRun& Run() {
  static ServicesDuRun run;
  return run;
}

std::string LireReglage(const std::string& cle) {
  TNRegistry registre;
  return registre.lire(cle);
}

}  // namespace TN_FICHIER
}  // namespace

bool ChoisirLangueDemarrage(const std::function<bool()>& choisirLangue) {
  TNMessages& catalogue = Catalogue();
  ChargerLangueEnregistree();
  if (!catalogue.LangueConnue(catalogue.LangueCourante())) catalogue.ChangerLangue("");
  while (catalogue.LangueCourante().empty()) {
    if (!choisirLangue) break;
    // The choice cancelled (its button, Escape, its close box) is the way out of the program.
    if (!choisirLangue()) return false;
  }
  DefinirFichierAide(CheminFichierAide(catalogue.LangueCourante()));
  return true;
}

void InitialiserGestionnaireMonnaie() {
  auto& monnaies = TN_FICHIER::Run().monnaies;
  DefinirMonnaies(nullptr);
  monnaies = std::make_unique<GestionnaireMonnaie>();
  AjouterMonnaieDemarrage(*monnaies);
  TN_FICHIER::Run().nomMonnaieDuRun = monnaies->GetNom(0);
  DefinirMonnaies(monnaies.get());
}

void TraduireGestionnaireMonnaie() {
  TN_FICHIER::ServicesDuRun& run = TN_FICHIER::Run();
  if (!run.monnaies) {
    InitialiserGestionnaireMonnaie();
    return;
  }
  GestionnaireMonnaie& monnaies = *run.monnaies;
  const std::string nom = Msg("GestionnaireMonnaie_UnitéMonnetaire");
  int k = monnaies.ChercheMonnaie(run.nomMonnaieDuRun);
  if (k == -1) {
    // The animator deleted or renamed it: the run's currency comes back in front of theirs.
    monnaies.AjouteMonnaie(nom, Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"), 0);
    k = monnaies.ChercheMonnaie(nom);
  } else {
    monnaies.SetNom(run.nomMonnaieDuRun, nom);
    monnaies.SetSymbole(nom, Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"));
  }
  run.nomMonnaieDuRun = nom;
  monnaies.SetMonnaieReference(k);
  monnaies.SetMonnaieCourante(k);
}

void SignalerDossierTravailInutilisable(CauseEchecEcriture cause) {
  // The language is not chosen yet: the box speaks the system's, its buttons included, and the
  // catalogue is left without a language as it was.
  TNMessages& catalogue = Catalogue();
  const std::string avant = catalogue.LangueCourante();
  catalogue.ChangerLangue(LangueSysteme());
  TraduireDialogues();
  const std::string texte = Composer(Msg("Demarrage_DossierTravailInutilisable"),
                                     {TexteDossierTravail(), TexteCauseEcriture(cause)});
  LogErreur(texte);
  Dialogues().Message(texte, Msg("Demarrage_DossierTravailInutilisable_Title"), Icone::Avertissement);
  DefinirTextesBoutons({});
  catalogue.ChangerLangue(avant);
}

std::string LangueSysteme() {
  return QLocale::system().language() == QLocale::French ? "00" : "01";
}

std::string CheminSonDemarrage() {
  return DossierProgramme() + "MediaData/jeuentr.wav";
}

std::optional<std::string> Demarrer(const ActionsDemarrage& actions) {
  const DescriptionEdition edition = AppliquerEdition(EditionCode, VarianteScenario);

  // The program's files are found from its folder: the working folder of the process is left
  // as it was.
  CauseEchecEcriture causeDossier = CreerDossierTravail();

  TN_FICHIER::ServicesDuRun& run = TN_FICHIER::Run();
  Profils().clear();
  run.catalogue = std::make_unique<TNMessages>(DossierProgramme());
  DefinirCatalogue(run.catalogue.get());
  run.catalogue->ChargerReferenceLangues();
  // The default names of a new game (firms, products) come in the interface language.
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });

  // The log lives in the working folder: a folder that cannot take it is told once, below, and
  // keeps no log.
  DefinirDossierTravailInutilisable(causeDossier != CauseEchecEcriture::Aucune);
  run.journal = std::make_unique<Logger>(false);
  DefinirJournal(run.journal.get());
  DefinirJournalEcriture([](const std::string& texte) { LogErreur(texte); });
  if (causeDossier == CauseEchecEcriture::Aucune && !run.journal->Ouvert())
    causeDossier = CauseEchecEcriture::Autre;
  DefinirDossierTravailInutilisable(causeDossier != CauseEchecEcriture::Aucune);
  if (causeDossier != CauseEchecEcriture::Aucune) SignalerDossierTravailInutilisable(causeDossier);

  if (ModuleWeb != 0) {
    TourWeb = -1;
    if (actions.creerModuleWeb) actions.creerModuleWeb();
  }

  if (!ChoisirLangueDemarrage(actions.choisirLangue)) return std::nullopt;

  if (actions.tailleEcran) {
    int largeur = 0, hauteur = 0;
    double echelle = 1;
    actions.tailleEcran(largeur, hauteur, echelle);
    VerifierResolution(largeur, hauteur, echelle);
  }

  if (!edition.cleTitreScenario.empty()) TitreScenario = Msg(edition.cleTitreScenario);

  OrienterImprimante(actions.imprimante != nullptr ? *actions.imprimante : Printer(),
                     OrientationPage::Portrait);

  InitialiserGestionnaireMonnaie();
  // The game files report to the run's log and boxes and follow its currencies, also once the
  // game-file object is built anew.
  Persistence::DefinirServicesParDefaut(ServicesDuProgramme());
  Persistence::Instance().services = ServicesDuProgramme();
  JouerSon(CheminSonDemarrage());
  return TN_FICHIER::LireReglage("Monnaie");
}

void FermerLog() {
  DefinirJournalEcriture({});
  DefinirJournal(nullptr);
  TN_FICHIER::Run().journal.reset();
}

void Arreter() {
  FermerLog();
  DefinirDossierTravailInutilisable(false);
  DefinirTextesBoutons({});
  DefinirMonnaies(nullptr);
  TN_FICHIER::Run().monnaies.reset();
  DefinirSourceTextes({});
  DefinirCatalogue(nullptr);
  TN_FICHIER::Run().catalogue.reset();
  Persistence::Liberer();
  Persistence::DefinirServicesParDefaut(std::nullopt);
}

}  // namespace tn
