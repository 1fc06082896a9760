#include "shell/MenuPrinc.h"

#include <algorithm>
#include <iterator>

#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/VerrouFichier.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"
#include "web/CommandesWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {

// An entry of the documentation menu: shown, hidden, or left as the opening of the game set it.
enum Choix : char { M, C, I };  // montrer, cacher, inchange

struct DocumentsEdition {
  Choix menu, notice, aide, parNiveau, aideMemoire, manuel, descriptif, fiches, facultatifs;
};

// Which documents each edition ships: the editions for schools have their own course material,
// the others the three levels of decision aids.
DocumentsEdition DocumentsDe(int code, int variante) {
  // clang-format off
  switch (code) {
    case 1:
    case 3: return {I, I, I, M, I, M, C, M, C};
    case 5: return variante == 0 ? DocumentsEdition{M, C, C, C, C, C, C, C, C}
                                 : DocumentsEdition{M, M, M, C, I, M, M, M, C};
    case 6: return {M, M, C, C, C, M, C, C, C};
    case 7: return {M, M, M, C, M, M, C, M, M};
    case 8:
    case 9: return {M, C, C, C, C, C, C, C, C};
    default: return {I, I, I, C, I, I, C, I, C};
  }
  // clang-format on
}

void Appliquer(Choix choix, bool& visible) {
  if (choix != I) visible = choix == M;
}

}  // namespace

bool MenuPrinc::PartieWeb() const {
  return ModuleWeb != 0 && webIdPartie != -1;
}

bool MenuPrinc::AnneeNonSauvee() const {
  return AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && AnneeSauvegardee[AnneeCourante] == 0;
}

EtatCycle MenuPrinc::Etat() const {
  const bool web = PartieWeb();
  if (web && !TourWebValide(TourWeb)) return EtatCycle::TourWebInconnu;
  if (!DecisionsAcceptees) return EtatCycle::SaisieOrdres;
  const bool ordresNonSauves = AnneeNonSauvee() && PartieModifiee;
  // A web game's year other than the server's turn is replayed: only orders accepted on it make
  // something to save, on this computer.
  if (web && AnneeCourante != TourWeb && !ordresNonSauves) return EtatCycle::HorsTourWeb;
  if (AnneeNonSauvee() || ParametresModifies) return EtatCycle::AnneeASauvegarder;
  if (!web) return EtatCycle::AnneeSauvegardee;
  // What the last save sent and read tells of this turn only.
  const bool echangesDuTour = tourDesEchanges == TourWeb;
  if (echangesDuTour && (ordresSite == OrdresSite::Differents || ordresSite == OrdresSite::Incomplets))
    return EtatCycle::OrdresSiteEnAttente;
  // The teams may pass to the next turn only once they can read this one's results and can no
  // longer change its orders.
  if (ResultatsWebDuTour() && TourWebVerrouille != 0) return EtatCycle::AnneeSauvegardee;
  return EtatCycle::EchangeWebEnAttente;
}

void MenuPrinc::DeriverActions() {
  EtatActions a;
  const bool decidee = DecisionsAcceptees;
  const bool suivantePossible = AnneeCourante < NombreAnnees;
  a.visualisations = decidee;
  a.impressionRapports = a.impressionSynthese = a.impressionOrdres = decidee;
  a.impressionFeuillesVierges = true;
  a.anneePrecedente = AnneeCourante > 1;
  switch (Etat()) {
    case EtatCycle::SaisieOrdres:
      // Parameters applied meanwhile are the only thing a save may keep before the orders.
      a.cadreOrdres = true;
      a.sauvegarde = a.cadreSauvegarde = ParametresModifies;
      break;
    case EtatCycle::AnneeASauvegarder:
      a.sauvegarde = a.cadreSauvegarde = true;
      // A web game passes to its next year only once a save has locked the turn; a year before
      // the turn is replayed.
      a.anneeSuivante = !PartieWeb() || AnneeCourante < TourWeb;
      break;
    case EtatCycle::AnneeSauvegardee:
      a.sauvegarde = true;
      a.anneeSuivante = a.cadreAnneeSuivante = true;
      break;
    case EtatCycle::HorsTourWeb:
      // A web game is saved only on the server's turn. A year replayed before it leads back to it;
      // one past it (the teams sent back to an earlier turn) waits for that turn's save, which the
      // previous year reaches: passing on from here would skip a turn on the server.
      a.anneeSuivante = a.cadreAnneeSuivante = AnneeCourante < TourWeb;
      break;
    case EtatCycle::TourWebInconnu:
      // Nothing may name a turn nobody knows.
      a.cadreOrdres = !decidee;
      break;
    case EtatCycle::EchangeWebEnAttente:
      a.sauvegarde = a.cadreSauvegarde = true;
      break;
    case EtatCycle::OrdresSiteEnAttente:
      a.sauvegarde = true;
      a.cadreOrdres = true;
      break;
  }
  // A firm renamed or recoloured is written by the save, which the frame then points at.
  if (PersonnalisationModifiee && a.sauvegarde) {
    a.cadreSauvegarde = true;
    a.cadreAnneeSuivante = false;
  }
  // The last year can only refuse: it is never offered.
  if (!suivantePossible) a.anneeSuivante = false;
  // A frame invites a click: never round a command that is off.
  a.cadreSauvegarde = a.cadreSauvegarde && a.sauvegarde;
  a.cadreAnneeSuivante = a.cadreAnneeSuivante && a.anneeSuivante;
  actions = a;
}

void MenuPrinc::OublierEchangeTour() {
  ordresSite = OrdresSite::Inconnus;
  tourDesEchanges = TourWeb;
}

void MenuPrinc::ResultatsWebPerimes() {
  TourResultatsWeb = -1;
  OublierEchangeTour();
}

bool MenuPrinc::ResultatsWebDuTour() const {
  return TourWebValide(TourWeb) && TourResultatsWeb == TourWeb;
}

void MenuPrinc::RouvrirSurTourService() {
  // The work not saved stays so: the reopening moves the year, never what is to save.
  const bool partieModifiee = PartieModifiee;
  const bool personnalisation = PersonnalisationModifiee;
  const bool parametres = ParametresModifies;
  const std::vector<ChangementParametre> noms = ParametresNommes;
  EtatPartieWebInitialisee();
  PartieModifiee = PartieModifiee || partieModifiee;
  PersonnalisationModifiee = PersonnalisationModifiee || personnalisation;
  ParametresModifies = ParametresModifies || parametres;
  if (ParametresNommes.empty()) ParametresNommes = noms;
  DeriverActions();
}

void MenuPrinc::EtatSaisieOrdres() {
  if (AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS) AnneeSauvegardee[AnneeCourante] = 0;
  PartieModifiee = false;
  PersonnalisationModifiee = false;
  ParametresModifies = false;
  ParametresNommes.clear();
  DecisionsAcceptees = false;
  DeriverActions();
}
void MenuPrinc::PreparerDocumentation(bool avecScenario) {
  Visibilites& v = visibilites;
  v.menuAnimation = false;
  if (avecScenario) {
    v.noticeParticipants = false;
    v.aideALaDecision = false;
    v.fichesDeCours = false;
    v.manuelUtilisation = false;
    v.documentsFacultatifs = false;
  }
}

void MenuPrinc::ButtonOrdreClick() {
  if (!services.SaisirOrdres) return;
  const int tourAvant = TourWeb;
  const IssueSaisie issue = services.SaisirOrdres();
  if (issue.nomsModifies) EntreprisesPersonnalisees();
  // "Fin de saisie" accepts the orders shown as the year's, retyped or not: a year not saved yet
  // is computed from them.
  if (issue.ordresModifies || (issue.finDeSaisie && AnneeNonSauvee())) OrdresSaisis();
  // The form's padlock may have locked or opened the turn, or found the service on another turn.
  if (SuivreTourService(tourAvant)) return;
  DeriverActions();
}

void MenuPrinc::ImporterOrdresWeb(const std::function<bool()>& afficher) {
  const int tourAvant = TourWeb;
  if (afficher()) PartieModifiee = true;
  if (SuivreTourService(tourAvant)) return;
  DeriverActions();
}

bool MenuPrinc::SuivreTourService(int tourAvant) {
  if (!PartieWeb() || TourWeb == tourAvant || !TourWebValide(TourWeb)) return false;
  RouvrirSurTourService();
  return true;
}

void MenuPrinc::EntreprisesPersonnalisees() {
  PersonnalisationModifiee = true;
  if (PartieWeb()) ParametresWebModifies = 1;
  DeriverActions();
}

void MenuPrinc::OrdresSaisis() {
  PartieModifiee = true;
  DecisionsAcceptees = true;
  if (services.CalculerAnnee) services.CalculerAnnee();
  AnneeSauvegardee[AnneeCourante] = 0;
  // The turn's results change with its own orders and with those of any year before it: the site
  // must have them again.
  if (PartieWeb() && AnneeCourante == TourWeb) OublierEchangeTour();
  if (PartieWeb() && TourWebValide(TourWeb) && AnneeCourante <= TourWeb) TourResultatsWeb = -1;
  DeriverActions();
}

bool MenuPrinc::ButtonSuivanteClick() {
  if (AnneeCourante >= NombreAnnees) {
    Dialogues().Message(Msg("EcranPrincipal_DerniereAnnee"), Msg("EcranPrincipal_DerniereAnnee_Title"),
                        Icone::Aucune);
    return false;
  }
  if (AnneeSauvegardee[AnneeCourante] == 0 &&
      Dialogues().Question(Msg("EcranPrincipal_AnneeSuivanteNonsauvegarde"),
                           Msg("EcranPrincipal_AnneeSuivanteNonsauvegarde_Title"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  const int suivante = AnneeCourante + 1;
  // The game reaches a year the server has not reached only once the server's turn is there: a
  // failed move leaves the game on its year, the command still offered. The year that already is
  // the server's turn is reached without a word to the service.
  if (PartieWeb() && (!TourWebValide(TourWeb) || TourWeb < suivante)) {
    // A service found on another turn reopens the game there (ServicesCycle::ChangerTourWeb).
    if (!services.ChangerTourWeb || !services.ChangerTourWeb(suivante)) {
      DeriverActions();
      return false;
    }
    OublierEchangeTour();
  }
  AnneeCourante = suivante;
  if (services.CalculerAnnee) services.CalculerAnnee();
  AnneeSauvegardee[AnneeCourante] = OrdresEnregistres[AnneeCourante];
  DecisionsAcceptees = OrdresEnregistres[AnneeCourante] != 0;
  DeriverActions();
  return true;
}

bool MenuPrinc::BoutonPrecedentClick() {
  if (AnneeCourante <= 1) {
    Dialogues().Message(Msg("EcranPrincipal_AnneePrecedenteDejaPremiere"),
                        Msg("EcranPrincipal_AnneePrecedenteDejaPremiere_Title"), Icone::Aucune);
    return false;
  }
  if (AnneeSauvegardee[AnneeCourante] == 0 && PartieModifiee &&
      Dialogues().Question(Msg("EcranPrincipal_AnneePrecedenteNonsauvegarde"),
                           Msg("EcranPrincipal_AnneePrecedenteNonsauvegarde_Title"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  --AnneeCourante;
  AnneeSauvegardee[AnneeCourante] = OrdresEnregistres[AnneeCourante];
  if (services.CalculerAnnee) services.CalculerAnnee();
  DecisionsAcceptees = true;
  DeriverActions();
  return true;
}

bool MenuPrinc::ButtonSauvegardeClick() {
  return Sauvegarder(false);
}

bool MenuPrinc::MenuSauverSousClick() {
  return Sauvegarder(true);
}

const char* MenuPrinc::RaisonSauvegardeLocale() const {
  if (!TourWebValide(TourWeb)) return "EcranPrincipal_SauvegardeLocale_TourInconnu";
  if (AnneeCourante != TourWeb) return "EcranPrincipal_SauvegardeLocale_AutreAnnee";
  if (!DecisionsAcceptees) return "EcranPrincipal_SauvegardeLocale_SaisieEnCours";
  return nullptr;
}

bool MenuPrinc::Sauvegarder(bool sousAutreNom) {
  SerieAnnuelleEntier ordresAvant;
  std::copy(std::begin(OrdresEnregistres), std::end(OrdresEnregistres), std::begin(ordresAvant));
  const std::string nomAvant = NomFichierPartie;
  const bool modifieeAvant = PartieModifiee;

  const bool anneesSuivantesStockees = AnneeCourante < NombreAnnees && AnneeCourante + 1 < NB_ANNEES_SLOTS &&
                                       OrdresEnregistres[AnneeCourante + 1] == 1 && PartieModifiee;
  if (sousAutreNom || NomFichierPartie.empty()) {
    if (!services.ChoisirNom || !services.ChoisirNom(false)) return false;
  } else if (anneesSuivantesStockees) {
    if (!services.ChoisirNom || !services.ChoisirNom(true)) return false;
    PartieModifiee = false;
  }

  // The file written is the run's own from now on: one another running copy has open would be
  // written back over by whichever saves last.
  if (!NomFichierPartie.empty() && !GarderFichierPartie(NomFichierPartie + ".STN")) {
    DetenteurVerrou detenteur;
    FichierPartieOuvertAilleurs(NomFichierPartie + ".STN", &detenteur);
    SignalerPartieOuverteAilleurs(NomFichierPartie + ".STN", detenteur);
    NomFichierPartie = nomAvant;
    PartieModifiee = modifieeAvant;
    return false;
  }

  // Every year before this one is now in the file; later stored years stay in it too. The current
  // year counts as played only once its decisions were accepted: saved before, it would reopen
  // computed from whatever the sheets held.
  const int derniere = DecisionsAcceptees ? AnneeCourante : AnneeCourante - 1;
  for (int a = 0; a <= derniere && a < NB_ANNEES_SLOTS; ++a) OrdresEnregistres[a] = 1;
  if (!services.SauvegarderPartie || services.SauvegarderPartie() == 0) {
    // Left marked, the unsaved year would count as saved and every later warning would be silent.
    std::copy(std::begin(ordresAvant), std::end(ordresAvant), std::begin(OrdresEnregistres));
    SignalerSauvegardeImpossible();
    NomFichierPartie = nomAvant;
    // The game stays the file it was: that file stays the run's.
    if (!nomAvant.empty()) GarderFichierPartie(nomAvant + ".STN");
    PartieModifiee = modifieeAvant;
    return false;
  }

  PersonnalisationModifiee = false;
  ParametresModifies = false;
  ParametresNommes.clear();
  const std::string nom = NomPartieAffiche(NomFichierPartie);
  const std::string message = Composer(Msg("EcranPrincipal_Sauvegardee"), {nom});
  const char* raisonLocale = PartieWeb() ? RaisonSauvegardeLocale() : nullptr;
  if (DecisionsAcceptees) AnneeSauvegardee[AnneeCourante] = 1;
  if (!sousAutreNom || !DecisionsAcceptees) PartieModifiee = false;

  if (PartieWeb() && raisonLocale == nullptr && services.EchangeWebSauvegarde) {
    services.EchangeWebSauvegarde(message, sousAutreNom);
  } else if (raisonLocale == nullptr) {
    Dialogues().Message(message, Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
  } else {
    Dialogues().Message(Composer(Msg("EcranPrincipal_SauvegardeLocale"), {nom}) + "\n" + Msg(raisonLocale),
                        Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
  }
  DeriverActions();
  return true;
}

void MenuPrinc::ApresParametres(bool appliques, const std::vector<ChangementParametre>& changements) {
  for (const ChangementParametre& c : changements)
    if (std::find(ParametresNommes.begin(), ParametresNommes.end(), c) == ParametresNommes.end())
      ParametresNommes.push_back(c);
  if (appliques || !changements.empty()) {
    ParametresModifies = true;
    // Every year was computed again: the site's results are no longer the game's.
    if (PartieWeb()) ResultatsWebPerimes();
  }
  DeriverActions();
}

std::string MenuPrinc::ListeParametresNommes() const {
  // Beyond a few names a line no longer reads at a glance, and the box would grow past the screen.
  constexpr std::size_t kNomsMontres = 8;
  std::string liste;
  for (std::size_t i = 0; i < ParametresNommes.size() && i < kNomsMontres; ++i)
    liste += (i == 0 ? "" : ", ") + NomChangement(ParametresNommes[i]);
  if (ParametresNommes.size() > kNomsMontres)
    liste = Composer(Msg("EcranPrincipal_NonSauve_ListeCoupee"), {liste});
  return liste;
}

std::vector<std::string> MenuPrinc::TravailNonSauveNomme() const {
  std::vector<std::string> lignes;
  if (AnneeNonSauvee() && PartieModifiee) lignes.push_back(Msg("EcranPrincipal_NonSauve_Ordres"));
  if (PersonnalisationModifiee) lignes.push_back(Msg("EcranPrincipal_NonSauve_Entreprises"));
  if (ParametresModifies)
    lignes.push_back(ParametresNommes.empty() ? Msg("EcranPrincipal_NonSauve_Parametres")
                                              : Composer(Msg("EcranPrincipal_NonSauve_ParametresNommes"),
                                                         {ListeParametresNommes()}));
  if (Etat() == EtatCycle::EchangeWebEnAttente) {
    // What is missing, said as it is: the results, the lock, or both.
    const char* cle = !ResultatsWebDuTour()
                          ? (TourWebVerrouille != 0 ? "EcranPrincipal_NonSauve_ResultatsWebTourVerrouille"
                                                    : "EcranPrincipal_NonSauve_ResultatsWeb")
                          : "EcranPrincipal_NonSauve_TourOuvert";
    lignes.push_back(Composer(Msg(cle), {AnneeInitiale + AnneeCourante - 1}));
  }
  return lignes;
}

bool MenuPrinc::TravailNonSauve() const {
  return !TravailNonSauveNomme().empty();
}

bool MenuPrinc::Demander(const std::string& question, const std::string& titre) const {
  std::string texte;
  for (const std::string& ligne : TravailNonSauveNomme()) texte += ligne + "\n";
  // The question stands apart from the list of what would be lost.
  texte += "\n";
  return Dialogues().Question(texte + question, titre, Boutons::OuiNonAnnuler, Reponse::Non,
                              Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerNouvellePartie() const {
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_NouvellePartiePartieNonSauve2"),
                    Msg("EcranPrincipal_NouvellePartiePartieNonSauve_Title"));
  return Dialogues().Question(Msg("EcranPrincipal_NouvellePartieConfirmation"),
                              Msg("EcranPrincipal_NouvellePartieConfirmation_Title"), Boutons::OuiNonAnnuler,
                              Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerQuitter() const {
  // The question names what would be lost.
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_QuitterSansSauver"), Msg("EcranPrincipal_QuitterSansSauver_Title"));
  return Dialogues().Question(Msg("EcranPrincipal_Confirme_Quitter"),
                              Msg("EcranPrincipal_Confirme_Quitter_Title"), Boutons::OuiNonAnnuler,
                              Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerChargement() const {
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_ChargerSansSauver"), Msg("EcranPrincipal_ChargeNonSauve_Title"));
  const bool stockees =
      AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] != 0;
  return stockees || Dialogues().Question(Msg("EcranPrincipal_ChargeNonSauve"),
                                          Msg("EcranPrincipal_ChargeNonSauve_Title"), Boutons::OuiNonAnnuler,
                                          Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

void MenuPrinc::EtatPartieInitialisee() {
  const bool nouvelleSansHistorique = NouvellePartieCreee != 0 && NouvellePartieAvecHistorique == 0;
  PartieModifiee = false;
  PersonnalisationModifiee = false;
  ParametresModifies = false;
  ParametresNommes.clear();
  OublierEchangeTour();
  if (PartieWeb() && !nouvelleSansHistorique) {
    // A web game moves to the server's turn.
    EtatPartieWebInitialisee();
  } else {
    // A local game opens where its play stands: on a year whose decisions are stored, computed;
    // on any other, waiting for them, as the next year shows it when the animator gets there.
    for (int a = 0; a <= NombreAnnees && a < NB_ANNEES_SLOTS; ++a) AnneeSauvegardee[a] = OrdresEnregistres[a];
    const bool stockee = AnneeCourante >= 1 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[1] != 0 &&
                         OrdresEnregistres[AnneeCourante] != 0;
    if (!nouvelleSansHistorique) CalculerAnnee();
    if (nouvelleSansHistorique || !stockee)
      EtatSaisieOrdres();
    else
      DecisionsAcceptees = true;
    DeriverActions();
  }
  ComposerDocumentation();
}

void MenuPrinc::EtatPartieWebInitialisee() {
  OuvertureWeb web;
  if (services.OuvrirPartieWeb) web = services.OuvrirPartieWeb();
  for (int a = 0; a <= NombreAnnees && a < NB_ANNEES_SLOTS; ++a) AnneeSauvegardee[a] = OrdresEnregistres[a];
  DecisionsAcceptees =
      AnneeCourante >= 1 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] != 0;
  // The server's turn is the year the teams decide: its orders are expected until they are stored.
  if (!DecisionsAcceptees) {
    EtatSaisieOrdres();
    return;
  }
  CalculerAnnee();
  PartieModifiee = false;
  OublierEchangeTour();
  if (web.tourLu) {
    if (web.site.ordresModifies)
      ordresSite = OrdresSite::Differents;
    else if (web.site.saisieIncomplete)
      ordresSite = OrdresSite::Incomplets;
    else if (web.site.lue)
      ordresSite = OrdresSite::Egaux;
    // Whether the turn's results went out is the file's record (TourResultatsWeb), never the lock:
    // a turn locked with the padlock after a failed upload still waits for the save that sends them.
  }
  DeriverActions();
}

void MenuPrinc::ApresConversionWeb() {
  // The conversion recorded whether the turn's results went out, and locked a decided turn.
  OublierEchangeTour();
  DeriverActions();
}

void MenuPrinc::ApresChangementTourWeb() {
  DeriverActions();
}

void MenuPrinc::TraduireDocumentation() {
  if (documentationComposee) ComposerDocumentation();
}

void MenuPrinc::ComposerDocumentation() {
  documentationComposee = true;
  PreparerDocumentation(!scenario.empty());
  documents.clear();
  if (NomScenarioUtilisable(scenario))
    documents = DocumentsScenario(DossierDocumentsScenario(scenario), Catalogue().LangueCourante());
  for (DocumentMenu& d : DocumentsAjoutesEdition(EditionCode, VarianteScenario))
    documents.push_back(std::move(d));
  // An edition with a list of its own always shows the menu; the others only for documents.
  if (!documents.empty()) visibilites.menuAnimation = true;
}

void MenuPrinc::Rafraichir(bool plusieursLangues) {
  Visibilites& v = visibilites;
  const bool partieWebOuverte = webIdPartie != -1;

  v.menuLangue = plusieursLangues && ModuleLangues != 0;
  v.titreScenario = !TitreScenario.empty();
  v.imprimerSousTraitance = ModuleSousTraitance != 0 && autoriseSousTraitance != 0;
  if (ModuleEtudes == 0) v.etudes = false;

  if (ModuleWeb != 0) {
    v.imageWeb = partieWebOuverte;
    v.partieWeb = true;
    v.convertirEnPartieWeb = !partieWebOuverte;
    v.transfoWebEnNormal = partieWebOuverte;
    v.menuSiteWeb = partieWebOuverte;
  } else {
    v.parametrageWeb = false;
    v.imageWeb = false;
    v.partieWeb = false;
    v.menuSiteWeb = false;
  }

  const DocumentsEdition d = DocumentsDe(EditionCode, VarianteScenario);
  Appliquer(d.menu, v.menuAnimation);
  Appliquer(d.notice, v.noticeParticipants);
  Appliquer(d.aide, v.aideALaDecision);
  Appliquer(d.parNiveau, v.aideALaDecisionParNiveau);
  Appliquer(d.aideMemoire, v.aideMemoireAnimateur);
  Appliquer(d.manuel, v.manuelUtilisation);
  Appliquer(d.descriptif, v.descriptifScenario);
  Appliquer(d.fiches, v.fichesDeCours);
  Appliquer(d.facultatifs, v.documentsFacultatifs);
}

void MenuPrinc::LireOptionMonnaie(const std::string& valeur) {
  if (valeur == "true" || valeur == "vrai") visibilites.parametrageDesMonnaies = true;
}

MarquesWeb MenuPrinc::PlacerMarquesWeb(int gauche, int haut, int largeur, int nombreAnnees) {
  MarquesWeb m;
  const int w = largeur > 50 && nombreAnnees > 0 ? (largeur - 50) / nombreAnnees : 1;
  const int x = gauche + w * TourWeb;
  m.anneeWebX = x - 25;
  m.anneeWebY = haut - 15;
  m.lockX = x + 2;
  m.lockY = haut - 30;
  m.unlockX = x;
  m.unlockY = haut - 42;
  // No mark of a turn before one was read: a padlock would lock or unlock a turn of no year.
  const bool partieWebOuverte = ModuleWeb != 0 && webIdPartie != -1 && TourWebValide(TourWeb);
  m.anneeWeb = partieWebOuverte;
  m.lock = partieWebOuverte && TourWebVerrouille != 0;
  m.unlock = partieWebOuverte && TourWebVerrouille == 0;
  return m;
}

std::string NomPartieAffiche(const std::string& nomFichierPartie) {
  const auto separateur = nomFichierPartie.find_last_of("\\/");
  return separateur == std::string::npos ? nomFichierPartie : nomFichierPartie.substr(separateur + 1);
}

std::string CheminImageTour(int editionCode, int anneeCourante) {
  const int n = anneeCourante >= 1 && anneeCourante <= 10 ? anneeCourante : 1;
  std::string sousDossier;
  if (editionCode == 8) sousDossier = "scooters/";
  if (editionCode == 9) sousDossier = "sacs_voyage/";
  return DossierProgramme() + "MediaData/tour/" + sousDossier + "tour-" + std::to_string(n) + ".jpg";
}

bool EcranSuffisant(int largeur, int hauteur) {
  return largeur >= 800 && hauteur >= 600;
}

bool VerifierResolution(int largeur, int hauteur) {
  if (EcranSuffisant(largeur, hauteur)) return false;
  const std::string texte = Msg("EcranPrincipal_ChangeResolutionNecessaire1") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionNecessaire2") + "\n\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel1") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel2") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel3");
  Avertissement(texte, Msg("EcranPrincipal_ChangeResolutionNecessaire_Title"));
  return true;
}

}  // namespace tn
