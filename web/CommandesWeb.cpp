#include "web/CommandesWeb.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/EchecEcriture.h"
#include "services/EcriturePartie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The turn and its lock as the service holds them; a turn that cannot be read leaves both as
// they were (the web module has told the user).
void RelireTourWeb(WebModule& module, QWidget* parent) {
  int tour = TourWeb;
  if (module.lireTourCourant(parent, tour)) TourWeb = tour;
}

// The lock or unlock of turn TourWeb sent by `envoyer` (true when the service answered).
bool Verrou(WebModule& module, QWidget* parent, bool verrouiller, const std::function<bool()>& envoyer) {
  if (envoyer()) {
    TourWebVerrouille = verrouiller ? 1 : 0;
    return true;
  }
  // The service may have done it and lost its reply: what it holds now is what the game shows.
  const int tourDemande = TourWeb;
  int tour = TourWeb;
  if (!module.lireTourCourant(parent, tour)) return false;
  TourWeb = tour;
  if (tour == tourDemande && (TourWebVerrouille != 0) == verrouiller) {
    LogErreur(std::string(verrouiller ? "Verrouillage" : "Déverrouillage") + " du tour " +
              std::to_string(tour) + " fait sur le service malgré l'échec de la demande");
    return true;
  }
  return false;
}

bool Verrou(WebModule& module, QWidget* parent, bool verrouiller) {
  // A turn never read stays unread: the module refuses it, and nothing is asked of the service.
  if (!TourWebValide(TourWeb)) return module.lockTour(parent, verrouiller, TourWeb);
  return Verrou(module, parent, verrouiller,
                [&module, parent, verrouiller] { return module.lockTour(parent, verrouiller, TourWeb); });
}

std::string AnneeDuTour(int tour) {
  return std::to_string(AnneeInitiale + tour - 1);
}

std::string EtatVerrou(bool verrouille) {
  return Msg(verrouille ? "TourWeb_EtatVerrouille" : "TourWeb_EtatOuvert");
}

// The server's turn of a game just converted is the game's current year: open while that year's
// decisions are not stored, so that the teams enter them; closed to the teams once they are, the
// next year then opening the next turn. True when the service took it.
bool PlacerTourConversion(WebModule& module, QWidget* parent) {
  const int annee = AnneeCourante;
  if (!TourWebValide(annee)) {
    LogErreur("ConvertirEnPartieWeb : année courante " + std::to_string(annee) + " hors de la partie");
    return false;
  }
  return PlacerTourPartieCreee(module, parent, annee);
}

// The number of years whose orders the game holds without a gap from year 1.
int AnneesOrdresStockees() {
  const int annees = std::clamp<int>(NombreAnnees, 0, NB_ANNEES_SLOTS - 1);
  int a = 0;
  while (a < annees && OrdresEnregistres[a + 1] == 1) ++a;
  return a;
}

}  // namespace TN_FICHIER
}  // namespace

void SignalerSauvegardeImpossible() {
  // Declined by the animator at the question before the write: nothing failed.
  if (EcritureDeclinee()) return;
  // The file as it is on disk ("Alpha.Stn" stays so) and the cause the system gave.
  const std::string fichier = TexteChemin(CibleSauvegarde(NomFichierPartie));
  const std::string cause =
      TexteCauseEcriture(Persistence::Instance().echecSauvegarde, CibleSauvegarde(NomFichierPartie));
  LogErreur("Sauvegarde impossible : " + fichier + " (" + cause + ")");
  Erreur(Composer(Msg("Persistence_SauvegardeImpossible"), {fichier, cause}),
         Msg("Persistence_SauvegardeImpossible_Title"));
}

bool EcriturePartieAvantCreation() {
  const std::function<bool()>& autoriser = Persistence::Instance().services.AutoriserEcriturePartie;
  if (autoriser && !autoriser()) return false;
  const std::filesystem::path cible = CibleSauvegarde(NomFichierPartie);
  const CauseEchecEcriture cause = SonderEcritureEnRemplacant(cible);
  if (cause == CauseEchecEcriture::Aucune) return true;
  const std::string fichier = TexteChemin(cible);
  const std::string raison = TexteCauseEcriture(cause, cible);
  LogErreur("Partie web non créée, fichier impossible à enregistrer : " + fichier + " (" + raison + ")");
  Erreur(Composer(Msg("PartieWeb_CreationSansFichier"), {fichier, raison}),
         Msg("PartieWeb_CreationSansFichier_Title"));
  return false;
}

bool EcrirePartieCreeeSurSite(const std::function<int()>& sauvegarder) {
  if (sauvegarder && sauvegarder() != 0) return true;
  const std::filesystem::path cible = CibleSauvegarde(NomFichierPartie);
  const std::string fichier = TexteChemin(cible);
  const std::string raison = EcritureDeclinee()
                                 ? Msg("PartieWeb_SansFichier_Annule")
                                 : TexteCauseEcriture(Persistence::Instance().echecSauvegarde, cible);
  LogErreur("Partie web " + std::to_string(webIdPartie) +
            " créée sur le site, fichier non enregistré : " + fichier + " (" + raison + ")");
  Erreur(Composer(Msg("PartieWeb_SansFichier"), {std::to_string(webIdPartie), fichier, raison}),
         Msg("PartieWeb_SansFichier_Title"));
  return false;
}

PositionTourWeb VerifierTourWeb(WebModule& module, QWidget* parent, bool resultatsEnvoyes) {
  if (!TourWebValide(TourWeb)) return PositionTourWeb::Illisible;
  const int tourCru = TourWeb;
  const bool verrouCru = TourWebVerrouille != 0;
  int tour = TourWeb;
  if (!module.lireTourCourant(parent, tour)) {
    TourWebVerrouille = verrouCru ? 1 : 0;
    return PositionTourWeb::Illisible;
  }
  const bool verrou = TourWebVerrouille != 0;
  if (tour == tourCru && verrou == verrouCru) return PositionTourWeb::Attendue;
  TourWeb = tour;
  LogErreur("Le service est sur le tour " + std::to_string(tour) + (verrou ? " verrouillé" : " ouvert") +
            ", la partie le croyait sur le tour " + std::to_string(tourCru) +
            (verrouCru ? " verrouillé" : " ouvert") +
            (resultatsEnvoyes ? " : le tour n'est pas verrouillé" : " : rien n'est envoyé"));
  // The title says what differs: the year, or only its lock.
  const bool memeAnnee = tour == tourCru;
  const std::string cle = std::string(memeAnnee ? "TourWeb_VerrouAilleurs" : "TourWeb_ServiceAilleurs") +
                          (resultatsEnvoyes ? "_ApresEnvoi" : "");
  Avertissement(Composer(Msg(cle), {TN_FICHIER::AnneeDuTour(tour), TN_FICHIER::EtatVerrou(verrou),
                                    TN_FICHIER::AnneeDuTour(tourCru), TN_FICHIER::EtatVerrou(verrouCru)}),
                Msg(memeAnnee ? "TourWeb_VerrouAilleurs_Title" : "TourWeb_ServiceAilleurs_Title"));
  return PositionTourWeb::Ailleurs;
}

bool VerrouillerAnneeWeb(WebModule& module, QWidget* parent) {
  return TN_FICHIER::Verrou(module, parent, true);
}

bool DeverrouillerAnneeWeb(WebModule& module, QWidget* parent) {
  return TN_FICHIER::Verrou(module, parent, false);
}

std::optional<IssueCommandeWeb> ArretAvantCommandeWeb(WebModule& module, QWidget* parent, EtapeWeb* etape) {
  switch (VerifierTourWeb(module, parent)) {
    case PositionTourWeb::Attendue:
      return std::nullopt;
    case PositionTourWeb::Ailleurs:
      return IssueCommandeWeb::ServiceAilleurs;
    case PositionTourWeb::Illisible:
      break;
  }
  if (etape != nullptr) etape->Echouer();
  return IssueCommandeWeb::Abandonnee;
}

IssueCommandeWeb BasculerVerrouTourWeb(WebModule& module, QWidget* parent, bool verrouiller,
                                       const std::function<bool()>& envoyer, bool* pris) {
  if (pris != nullptr) *pris = false;
  // The module's own boxes would speak before the turn is read back: one message says it all.
  EtapeWeb etape("TourWeb_LectureEchec");
  if (const std::optional<IssueCommandeWeb> arret = ArretAvantCommandeWeb(module, parent, &etape))
    return *arret;
  const bool fait = envoyer ? TN_FICHIER::Verrou(module, parent, verrouiller, envoyer)
                            : TN_FICHIER::Verrou(module, parent, verrouiller);
  if (pris != nullptr) *pris = fait;
  if (!fait)
    Erreur(Composer(Msg(verrouiller ? "TourWeb_VerrouillageEchec" : "TourWeb_DeverrouillageEchec"),
                    {TN_FICHIER::AnneeDuTour(TourWeb), TN_FICHIER::EtatVerrou(TourWebVerrouille != 0)}),
           Msg("WebModuleEchecAcces_Title"));
  return IssueCommandeWeb::Faite;
}

SuiteCreationWeb::SuiteCreationWeb(WebModule& module)
    : consequences(module, Msg("PartieWeb_SuiteCreationIncomplete"), module.cleReponsePerdue),
      etape("PartieWeb_SuiteCreationIncomplete", "PartieWeb_SuiteCreationIncomplete_Title") {}

void SuiteCreationWeb::Echouer() {
  const bool tourOuvert = TourWebValide(TourWeb) && OrdresEnregistres[TourWeb] != 0 && TourWebVerrouille == 0;
  if (tourOuvert)
    etape.Echouer(Composer(Msg("PartieWeb_SuiteCreationTourOuvert"), {TN_FICHIER::AnneeDuTour(TourWeb)}));
  else
    etape.Echouer();
}

bool EnvoyerOrdresHistorique(WebModule& module, QWidget* parent) {
  if (module.uploadOrdres(parent)) return true;
  const int annees = TN_FICHIER::AnneesOrdresStockees();
  if (annees >= 1) {
    LogErreur("Ordres des années 1 à " + std::to_string(annees) +
              " non reçus par le site : ils partent au prochain échange");
    SuiviSiteWeb suivi = SuiviSitePartie();
    suivi.idOrdresAEnvoyer = webIdPartie;
    suivi.anneesOrdresAEnvoyer = annees;
    NoterSuiviSitePartie(suivi);
  }
  return false;
}

bool EnvoyerOrdresEnSuspens(WebModule& module, QWidget* parent) {
  SuiviSiteWeb suivi = SuiviSitePartie();
  if (suivi.idOrdresAEnvoyer == -1 || suivi.idOrdresAEnvoyer != webIdPartie) return true;
  if (!module.uploadOrdres(parent, suivi.anneesOrdresAEnvoyer)) return false;
  suivi.idOrdresAEnvoyer = -1;
  suivi.anneesOrdresAEnvoyer = 0;
  NoterSuiviSitePartie(suivi);
  return true;
}

bool PlacerTourPartieCreee(WebModule& module, QWidget* parent, int tour) {
  if (!TourWebValide(tour)) return false;
  const bool decidee = OrdresEnregistres[tour] != 0;
  bool verrous = true;
  if (tour != TourWeb) {
    // The turn the service opened holds the animator's decisions: it is locked before the service
    // leaves it, as every turn left at the next year is, so that no team finds it open again.
    if (TourWebValide(TourWeb) && OrdresEnregistres[TourWeb] != 0 && TourWebVerrouille == 0)
      verrous = VerrouillerAnneeWeb(module, parent);
    // A decided year is made the server's turn closed: the teams never find it open.
    if (!module.changementTourCourant(parent, tour, decidee)) {
      TN_FICHIER::RelireTourWeb(module, parent);
      return false;
    }
    TourWeb = tour;
    TourWebVerrouille = 0;
  }
  return (!decidee || VerrouillerAnneeWeb(module, parent)) && verrous;
}

bool PeutRevenirTourWebPrecedent() {
  return TourWebValide(TourWeb) && TourWeb > 1;
}

IssueCommandeWeb RevenirTourWebPrecedent(WebModule& module, QWidget* parent) {
  if (!PeutRevenirTourWebPrecedent()) return IssueCommandeWeb::Abandonnee;
  const std::string texte = Msg("EcranPrincipal_WebRetourTourPrecedentAlerte") + " " +
                            std::to_string(AnneeInitiale + TourWeb - 2) + " ?";
  if (Dialogues().Question(texte, Msg("EcranPrincipal_WebRetourTourPrecedentAlerte_Titre"),
                           Boutons::OuiNonAnnuler, Reponse::Non, Reponse::Annuler,
                           Icone::Avertissement) != Reponse::Oui)
    return IssueCommandeWeb::Abandonnee;
  // The turn sent back to the teams is the one before the service's, not before the game's belief.
  if (const std::optional<IssueCommandeWeb> arret = ArretAvantCommandeWeb(module, parent)) return *arret;
  VerrouillerAnneeWeb(module, parent);
  const int cible = TourWeb - 1;
  if (!module.changementTourCourant(parent, cible)) {
    // The service kept its turn, or moved and lost its reply: show the one it has.
    TN_FICHIER::RelireTourWeb(module, parent);
  } else {
    TourWeb = cible;
    // Only the lock is taken from the reply: the turn is the one just asked for.
    int tour = TourWeb;
    module.lireTourCourant(parent, tour);
  }
  // The program stays on its year while the site went back one: what the site holds now, and the
  // road that brings the teams' new orders into the game.
  if (TourWeb == cible) {
    const std::string site = TN_FICHIER::AnneeDuTour(cible);
    Dialogues().Message(Composer(Msg("EcranPrincipal_WebRetourTourPrecedentFait"),
                                 {site, site, TN_FICHIER::AnneeDuTour(AnneeCourante), site}),
                        Msg("EcranPrincipal_WebRetourTourPrecedentAlerte_Titre"), Icone::Information);
  }
  return IssueCommandeWeb::Faite;
}

bool TransformerEnPartieLocale(const std::function<int()>& sauvegarder) {
  if (Dialogues().Question(Msg("EcranPrincipal_WebConversionEnNormale"),
                           Msg("EcranPrincipal_WebConversionEnNormale_Titre"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Reponse::Annuler, Icone::Avertissement) != Reponse::Oui)
    return false;
  const int ancien = webIdPartie;
  webIdPartie = -1;
  if (!sauvegarder || sauvegarder() == 0) {
    webIdPartie = ancien;
    SignalerSauvegardeImpossible();
    return false;
  }
  return true;
}

bool ConvertirEnPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder) {
  // The file is rewritten once the game is on the site: what that write needs is checked first, and
  // again when the log-in box is answered and after the log-in, so that the site never gets a game
  // that no file of this run can hold.
  if (!EcriturePartieAvantCreation()) return false;
  bool fichierRefuse = false;
  const bool creee =
      module.creationPartie(parent, [&] { return !(fichierRefuse = !EcriturePartieAvantCreation()); });
  // Told in its own box, or declined: the file is not written either.
  if (fichierRefuse) return false;
  if (creee) {
    // A game just created on the service has its first turn open to the teams.
    TourWebVerrouille = 0;
    bool resultats = false;
    {
      // The game is on the site from here on: a failure says so in its one box, and what the site
      // did not take is sent by the next exchange.
      SuiteCreationWeb suite(module);
      bool complete = EnvoyerOrdresHistorique(module, parent);
      // The creation carried the same parameters: this update failing leaves nothing undone.
      if (module.updatePartie(parent)) ParametresWebModifies = 0;
      resultats = module.uploadResultats(parent, -1);
      module.updateDateSynchro(parent);
      complete = TN_FICHIER::PlacerTourConversion(module, parent) && resultats && complete;
      if (!complete) suite.Echouer();
    }
    // The file written below says whether the turn's results went out.
    TourResultatsWeb = resultats && TourWebValide(TourWeb) && OrdresEnregistres[TourWeb] != 0 ? TourWeb : -1;
    EcrirePartieCreeeSurSite(sauvegarder);
  }
  // Declined, refused or failed, the conversion leaves the file as it was: what the animator has
  // not saved stays for a save to write, with that save's questions.
  return creee;
}

}  // namespace tn
