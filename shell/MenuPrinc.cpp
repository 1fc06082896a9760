#include "shell/MenuPrinc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "files/NomFichierBrut.h"
#include "files/SuiviSiteWeb.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/VerrouFichier.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"
#include "web/CommandesWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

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

}  // namespace TN_FICHIER
}  // namespace

bool MenuPrinc::PartieWeb() const {
  return VueDuJeu().partieWeb;
}

bool MenuPrinc::AnneeNonSauvee() const {
  return !VueDuJeu().anneeSauvee;
}

EtatCycle MenuPrinc::Etat() const {
  return EtatDe(cycle, VueDuJeu());
}

void MenuPrinc::DeriverActions() {
  actions = ActionsDe(cycle, VueDuJeu());
}

void MenuPrinc::Passer(Cycle suivant) {
  cycle = std::move(suivant);
  DeriverActions();
}

namespace {
namespace TN_FICHIER {

// The year on show is in its file as memory holds it, or not: the game's record of it, which the
// progress strip shows.
void MarquerAnneeSauvee(bool sauvee) {
  if (AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS) AnneeSauvegardee[AnneeCourante] = sauvee ? 1 : 0;
}

// An opened game counts every stored year as saved.
void MarquerAnneesStockeesSauvees() {
  for (int a = 0; a <= NombreAnnees && a < NB_ANNEES_SLOTS; ++a) AnneeSauvegardee[a] = OrdresEnregistres[a];
}

bool DecisionsStockees(int annee) {
  return annee >= 1 && annee < NB_ANNEES_SLOTS && OrdresEnregistres[annee] != 0;
}

}  // namespace TN_FICHIER
}  // namespace

void MenuPrinc::RouvrirSurTourService() {
  // The work not saved stays so: the reopening moves the year, never what is to save.
  const Cycle avant = cycle;
  OuvrirSurTourWeb();
  Passer(GarderTravailNonSauve(cycle, avant));
}

void MenuPrinc::AttendreOrdresAnnee() {
  TN_FICHIER::MarquerAnneeSauvee(false);
  Passer(AttendreOrdres(cycle));
}

void MenuPrinc::AnneesResynchronisees() {
  TN_FICHIER::MarquerAnneeSauvee(false);
  TourResultatsWeb = -1;
  Passer(ImporterOrdres(cycle));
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
  annonce.clear();
  if (issue.nomsModifies) EntreprisesPersonnalisees();
  // "Fin de saisie" accepts the orders shown as the year's, retyped or not: a year not saved yet
  // is computed from them.
  if (issue.ordresModifies || (issue.finDeSaisie && AnneeNonSauvee())) {
    OrdresSaisis();
    annonce = Composer(Msg("EcranPrincipal_AnneeCalculee"), {AnneeInitiale + AnneeCourante - 1});
  }
  // The form's padlock may have locked or opened the turn, or found the service on another turn.
  if (SuivreTourService(tourAvant)) return;
  DeriverActions();
}

void MenuPrinc::ImporterOrdresWeb(const std::function<bool()>& afficher) {
  const int tourAvant = TourWeb;
  if (afficher()) cycle = ModifierOrdres(cycle);
  if (SuivreTourService(tourAvant)) return;
  DeriverActions();
}

bool MenuPrinc::SuivreTourService(int tourAvant) {
  if (!PartieWeb() || TourWeb == tourAvant || !TourWebValide(TourWeb)) return false;
  RouvrirSurTourService();
  return true;
}

void MenuPrinc::EntreprisesPersonnalisees() {
  if (PartieWeb()) ParametresWebModifies = 1;
  Passer(ModifierEntreprises(cycle));
}

void MenuPrinc::OrdresSaisis() {
  if (services.CalculerAnnee) services.CalculerAnnee();
  TN_FICHIER::MarquerAnneeSauvee(false);
  // The turn's results change with its own orders and with those of any year before it: the site
  // must have them again.
  if (PartieWeb() && TourWebValide(TourWeb) && AnneeCourante <= TourWeb) TourResultatsWeb = -1;
  Passer(AccepterOrdres(cycle, VueDuJeu()));
}

bool MenuPrinc::ButtonSuivanteClick() {
  if (AnneeCourante >= NombreAnnees) {
    Dialogues().Message(Msg("EcranPrincipal_DerniereAnnee"), Msg("EcranPrincipal_DerniereAnnee_Title"),
                        Icone::Aucune);
    return false;
  }
  if (AnneeNonSauvee() &&
      Dialogues().Question(Msg("EcranPrincipal_AnneeSuivanteNonsauvegarde"),
                           Msg("EcranPrincipal_AnneeSuivanteNonsauvegarde_Title"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Reponse::Annuler, Icone::Avertissement) != Reponse::Oui)
    return false;
  const int suivante = AnneeCourante + 1;
  // The game reaches a year the server has not reached only once the server's turn is there: a
  // failed move leaves the game on its year, the command still offered. The year that already is
  // the server's turn is reached without a word to the service.
  if (PartieWeb() && (!TourWebValide(TourWeb) || TourWeb < suivante)) {
    const IssueCommandeWeb issue =
        services.ChangerTourWeb ? services.ChangerTourWeb(suivante) : IssueCommandeWeb::Abandonnee;
    // A service found on another turn reopens the game there.
    if (issue == IssueCommandeWeb::ServiceAilleurs) RouvrirSurTourService();
    if (issue != IssueCommandeWeb::Faite) {
      DeriverActions();
      return false;
    }
    cycle = OublierEchanges(cycle, TourWeb);
  }
  AnneeCourante = suivante;
  if (services.CalculerAnnee) services.CalculerAnnee();
  TN_FICHIER::MarquerAnneeSauvee(OrdresEnregistres[AnneeCourante] != 0);
  Passer(ChangerAnnee(cycle, OrdresEnregistres[AnneeCourante] != 0));
  return true;
}

bool MenuPrinc::BoutonPrecedentClick() {
  if (AnneeCourante <= 1) {
    Dialogues().Message(Msg("EcranPrincipal_AnneePrecedenteDejaPremiere"),
                        Msg("EcranPrincipal_AnneePrecedenteDejaPremiere_Title"), Icone::Aucune);
    return false;
  }
  if (OrdresAnneeNonSauves(cycle, VueDuJeu()) &&
      Dialogues().Question(Msg("EcranPrincipal_AnneePrecedenteNonsauvegarde"),
                           Msg("EcranPrincipal_AnneePrecedenteNonsauvegarde_Title"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Reponse::Annuler, Icone::Avertissement) != Reponse::Oui)
    return false;
  --AnneeCourante;
  TN_FICHIER::MarquerAnneeSauvee(OrdresEnregistres[AnneeCourante] != 0);
  if (services.CalculerAnnee) services.CalculerAnnee();
  Passer(ChangerAnnee(cycle, true));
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
  if (!cycle.decisionsAcceptees) return "EcranPrincipal_SauvegardeLocale_SaisieEnCours";
  return nullptr;
}

namespace {
namespace TN_FICHIER {

// The game's file and stored years as they were before a save: a save that does not write puts
// them back, the game staying the file it was (that file stays the run's).
class AvantSauvegarde {
 public:
  AvantSauvegarde() : nom_(NomFichierPartie) {
    std::copy(std::begin(OrdresEnregistres), std::end(OrdresEnregistres), std::begin(ordres_));
  }
  const std::string& Nom() const { return nom_; }
  void Retablir(bool garderFichier) const {
    std::copy(std::begin(ordres_), std::end(ordres_), std::begin(OrdresEnregistres));
    NomFichierPartie = nom_;
    if (garderFichier && !nom_.empty()) GarderFichierPartie(nom_ + ".STN");
  }

 private:
  std::string nom_;
  SerieAnnuelleEntier ordres_;
};

}  // namespace TN_FICHIER
}  // namespace

bool MenuPrinc::ChoisirNomAvantEcriture(bool sousAutreNom) {
  const bool anneesSuivantesStockees = AnneeCourante < NombreAnnees && AnneeCourante + 1 < NB_ANNEES_SLOTS &&
                                       OrdresEnregistres[AnneeCourante + 1] == 1 && cycle.ordresNonSauves;
  if (sousAutreNom || NomFichierPartie.empty()) return services.ChoisirNom && services.ChoisirNom(false);
  if (anneesSuivantesStockees) return services.ChoisirNom && services.ChoisirNom(true);
  return true;
}

void MenuPrinc::PreparerEcriture() {
  // The file written is the run's own from now on. A lock refused here is the write's to ask
  // about: it asks first when the file is not the one this run last read or wrote, or its lock is
  // no longer the run's (services/EcriturePartie.h); declined, nothing is written and nothing is
  // said of a failure.
  if (!NomFichierPartie.empty()) GarderFichierPartie(NomFichierPartie + ".STN");

  // Every year before this one is now in the file; later stored years stay in it too. The current
  // year counts as played only once its decisions were accepted: saved before, it would reopen
  // computed from whatever the sheets held.
  const int derniere = cycle.decisionsAcceptees ? AnneeCourante : AnneeCourante - 1;
  for (int a = 0; a <= derniere && a < NB_ANNEES_SLOTS; ++a) OrdresEnregistres[a] = 1;
}

bool MenuPrinc::Sauvegarder(bool sousAutreNom) {
  const TN_FICHIER::AvantSauvegarde avant;
  if (!ChoisirNomAvantEcriture(sousAutreNom)) return false;
  PreparerEcriture();
  // Named anew before the write: what the web site is owed goes on with the game, not with the file
  // left under the old name; beside both names until the write is done, so that no stop loses it.
  const std::optional<SuiviSiteRemplace> remplace = SuiviSiteAccompagnePartie(avant.Nom());
  if (!services.SauvegarderPartie || services.SauvegarderPartie() == 0) {
    // Left marked, the unsaved year would count as saved and every later warning would be silent.
    SignalerSauvegardeImpossible();
    if (remplace) RetablirSuiviSite(*remplace);
    avant.Retablir(true);
    return false;
  }
  SuiviSiteSuitPartie(avant.Nom());

  cycle = Sauver(cycle, sousAutreNom);
  if (cycle.decisionsAcceptees) TN_FICHIER::MarquerAnneeSauvee(true);
  const std::string nom = NomPartieAffiche(NomFichierPartie);
  const std::string message = Composer(Msg("EcranPrincipal_Sauvegardee"), {nom});
  const char* raisonLocale = PartieWeb() ? RaisonSauvegardeLocale() : nullptr;
  if (PartieWeb() && raisonLocale == nullptr && services.EchangeWebSauvegarde) {
    EchangerTour(message, sousAutreNom);
  } else if (raisonLocale == nullptr) {
    Dialogues().Message(message, Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
  } else {
    Dialogues().Message(Composer(Msg("EcranPrincipal_SauvegardeLocale"), {nom}) + "\n" + Msg(raisonLocale),
                        Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
  }
  DeriverActions();
  return true;
}

void MenuPrinc::EchangerTour(const std::string& message, bool sousAutreNom) {
  // Whatever stops the exchange leaves the turn open with its save still to do.
  cycle = OublierEchanges(cycle, TourWeb);
  const IssueEchangeWeb issue = services.EchangeWebSauvegarde(message, sousAutreNom);
  if (issue.serviceAilleurs)
    RouvrirSurTourService();
  else
    cycle = NoterOrdresSite(cycle, issue.ordresSite);
}

void MenuPrinc::ApresParametres(bool appliques, const std::vector<ChangementParametre>& changements) {
  // Every year was computed again: the site's results are no longer the game's.
  if (PartieWeb() && (appliques || !changements.empty())) TourResultatsWeb = -1;
  Passer(AppliquerParametres(cycle, VueDuJeu(), appliques, changements));
}

std::string MenuPrinc::ListeParametresNommes() const {
  // Beyond a few names a line no longer reads at a glance, and the box would grow past the screen.
  constexpr std::size_t kNomsMontres = 8;
  std::string liste;
  const std::vector<ChangementParametre>& noms = cycle.parametresNommes;
  for (std::size_t i = 0; i < noms.size() && i < kNomsMontres; ++i)
    liste += (i == 0 ? "" : ", ") + NomChangement(noms[i]);
  if (noms.size() > kNomsMontres) liste = Composer(Msg("EcranPrincipal_NonSauve_ListeCoupee"), {liste});
  return liste;
}

std::vector<std::string> MenuPrinc::TravailNonSauveNomme() const {
  const VueJeu vue = VueDuJeu();
  const NonSauve travail = NonSauveDe(cycle, vue);
  std::vector<std::string> lignes;
  if (travail.ordres) lignes.push_back(Msg("EcranPrincipal_NonSauve_Ordres"));
  if (travail.entreprises) lignes.push_back(Msg("EcranPrincipal_NonSauve_Entreprises"));
  if (travail.parametres)
    lignes.push_back(
        cycle.parametresNommes.empty()
            ? Msg("EcranPrincipal_NonSauve_Parametres")
            : Composer(Msg("EcranPrincipal_NonSauve_ParametresNommes"), {ListeParametresNommes()}));
  if (travail.echangeWeb) {
    // What is missing, said as it is: the results, the lock, or both.
    const char* cle = !ResultatsWebDuTour(vue)
                          ? (vue.tourVerrouille ? "EcranPrincipal_NonSauve_ResultatsWebTourVerrouille"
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
  // Yes or No: a Cancel would do what No does.
  return Dialogues().Question(texte + question, titre, Boutons::OuiNon, Reponse::Non, Reponse::Non,
                              Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerNouvellePartie() const {
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_NouvellePartiePartieNonSauve2"),
                    Msg("EcranPrincipal_NouvellePartiePartieNonSauve_Title"));
  return Dialogues().Question(Msg("EcranPrincipal_NouvellePartieConfirmation"),
                              Msg("EcranPrincipal_NouvellePartieConfirmation_Title"), Boutons::OuiNon,
                              Reponse::Non, Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerQuitter() const {
  // The question names what would be lost.
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_QuitterSansSauver"), Msg("EcranPrincipal_QuitterSansSauver_Title"));
  return Dialogues().Question(Msg("EcranPrincipal_Confirme_Quitter"),
                              Msg("EcranPrincipal_Confirme_Quitter_Title"), Boutons::OuiNon, Reponse::Non,
                              Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

bool MenuPrinc::ConfirmerChargement() const {
  if (TravailNonSauve())
    return Demander(Msg("EcranPrincipal_ChargerSansSauver"), Msg("EcranPrincipal_ChargeNonSauve_Title"));
  const bool stockees =
      AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] != 0;
  return stockees || Dialogues().Question(Msg("EcranPrincipal_ChargeNonSauve"),
                                          Msg("EcranPrincipal_ChargeNonSauve_Title"), Boutons::OuiNon,
                                          Reponse::Non, Reponse::Non, Icone::Avertissement) == Reponse::Oui;
}

void MenuPrinc::OuvrirPartie() {
  const bool nouvelleSansHistorique = NouvellePartieCreee != 0 && NouvellePartieAvecHistorique == 0;
  if (PartieWeb() && !nouvelleSansHistorique) {
    // A web game moves to the server's turn.
    cycle = OuvrirCycle(false, TourWeb);
    OuvrirSurTourWeb();
  } else {
    // A local game opens where its play stands: on a year whose decisions are stored, computed;
    // on any other, waiting for them, as the next year shows it when the animator gets there.
    TN_FICHIER::MarquerAnneesStockeesSauvees();
    const bool stockee = TN_FICHIER::DecisionsStockees(1) && TN_FICHIER::DecisionsStockees(AnneeCourante);
    if (!nouvelleSansHistorique) CalculerAnnee();
    const bool decidee = !nouvelleSansHistorique && stockee;
    if (!decidee) TN_FICHIER::MarquerAnneeSauvee(false);
    Passer(OuvrirCycle(decidee, TourWeb));
  }
  ComposerDocumentation();
}

namespace {
namespace TN_FICHIER {

OrdresSite OrdresSiteLus(const OuvertureWeb& web) {
  // Whether the turn's results went out is the file's record (TourResultatsWeb), never the lock:
  // a turn locked with the padlock after a failed upload still waits for the save that sends them.
  if (!web.tourLu) return OrdresSite::Inconnus;
  if (web.site.ordresModifies) return OrdresSite::Differents;
  if (web.site.saisieIncomplete) return OrdresSite::Incomplets;
  if (web.site.lue) return OrdresSite::Egaux;
  return OrdresSite::Inconnus;
}

}  // namespace TN_FICHIER
}  // namespace

void MenuPrinc::OuvrirSurTourWeb() {
  OuvertureWeb web;
  if (services.OuvrirPartieWeb) web = services.OuvrirPartieWeb();
  TN_FICHIER::MarquerAnneesStockeesSauvees();
  const bool stockees = TN_FICHIER::DecisionsStockees(AnneeCourante);
  if (stockees)
    CalculerAnnee();
  else
    TN_FICHIER::MarquerAnneeSauvee(false);
  Passer(OuvrirSurTour(cycle, stockees, TourWeb, TN_FICHIER::OrdresSiteLus(web)));
}

bool MenuPrinc::ConvertirEnPartieWeb() {
  if (!services.ConvertirEnPartieWeb) return false;
  const TN_FICHIER::AvantSauvegarde avant;
  // The file is written as a save writes it, after the questions a save asks, and those come
  // before anything goes to the site: declined, nothing is sent nor written.
  if (!ChoisirNomAvantEcriture(false)) return false;
  PreparerEcriture();
  // Under a new name the game takes its own record along before the site hears of it: the one
  // beside the file it replaces speaks of another game.
  const std::optional<SuiviSiteRemplace> remplace = SuiviSiteAccompagnePartie(avant.Nom());
  bool ecrite = false;
  const bool convertie = services.ConvertirEnPartieWeb([this, &ecrite] {
    ecrite = services.SauvegarderPartie && services.SauvegarderPartie() != 0;
    return ecrite ? 1 : 0;
  });
  if (!convertie) {
    // Nothing was written: the game, its name and the records beside its files stay as they were.
    if (remplace) RetablirSuiviSite(*remplace);
    avant.Retablir(true);
    ApresConversionWeb();
    return false;
  }
  if (ecrite) {
    cycle = Sauver(cycle, false);
    if (cycle.decisionsAcceptees) TN_FICHIER::MarquerAnneeSauvee(true);
  }
  ApresConversionWeb();
  return true;
}

void MenuPrinc::ApresConversionWeb() {
  // The conversion recorded whether the turn's results went out, and locked a decided turn.
  Passer(OublierEchanges(cycle, TourWeb));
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

  const TN_FICHIER::DocumentsEdition d = TN_FICHIER::DocumentsDe(EditionCode, VarianteScenario);
  TN_FICHIER::Appliquer(d.menu, v.menuAnimation);
  TN_FICHIER::Appliquer(d.notice, v.noticeParticipants);
  TN_FICHIER::Appliquer(d.aide, v.aideALaDecision);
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

CommandeAttendue CommandeAuFocus(const EtatActions& actions) {
  if (actions.cadreAnneeSuivante && actions.anneeSuivante) return CommandeAttendue::AnneeSuivante;
  if (actions.cadreSauvegarde && actions.sauvegarde) return CommandeAttendue::Sauvegarde;
  return CommandeAttendue::FeuilleOrdres;
}

void PreparerEcranTitre(GestionnaireMonnaie& monnaies) {
  monnaies.SetMonnaieCourante(0);
  monnaies.SetMonnaieReference(0);
  NombreEntreprises = 0;
  AnneeCourante = 0;
  NouvellePartieAvecHistorique = 0;
  NouvellePartieCreee = 0;
}

void AucunePartieDuTitre() {
  NombreEntreprises = 0;
}

std::string NomPartieAffiche(const std::string& nomFichierPartie) {
  const auto separateur = nomFichierPartie.find_last_of("\\/");
  return NomLisible(separateur == std::string::npos ? nomFichierPartie
                                                    : nomFichierPartie.substr(separateur + 1));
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

bool PlaceSuffisanteEnRangees(int largeur, int hauteur) {
  return largeur >= LARGEUR_PLACE_RANGEES && hauteur >= HAUTEUR_PLACE_RANGEES;
}

int EchelleMaximalePourcent(int largeur, int hauteur) {
  // The scalings a desktop offers go by quarters.
  int pourcent = 100;
  while (PlaceSuffisanteEnRangees(largeur * 100 / (pourcent + 25), hauteur * 100 / (pourcent + 25)))
    pourcent += 25;
  return pourcent;
}

bool VerifierResolution(int largeur, int hauteur, double echelle) {
  if (EcranSuffisant(largeur, hauteur)) return false;
  // Scaled, the main window lays its commands out for the room it has.
  if (echelle > 1 && PlaceSuffisanteEnRangees(largeur, hauteur)) return false;
  // The room windows get is the screen's pixels over the scaling, rounded: the screen's own pixels
  // are the room times the scaling, give or take half a scaling's worth.
  const int largeurEcran = static_cast<int>(std::floor(largeur * echelle));
  const int hauteurEcran = static_cast<int>(std::floor(hauteur * echelle));
  if (echelle > 1 && EcranSuffisant(static_cast<int>(std::floor((largeur + 0.5) * echelle)),
                                    static_cast<int>(std::floor((hauteur + 0.5) * echelle)))) {
    const std::string texte =
        Composer(Msg("EcranPrincipal_EchelleTropGrande1"),
                 {static_cast<int>(std::lround(echelle * 100)), largeurEcran, hauteurEcran, largeur, hauteur,
                  LARGEUR_PLACE_RANGEES, HAUTEUR_PLACE_RANGEES}) +
        "\n" + Msg("EcranPrincipal_EchelleTropGrande2") + "\n\n" +
        Composer(Msg("EcranPrincipal_EchelleTropGrande3"),
                 {EchelleMaximalePourcent(largeurEcran, hauteurEcran)});
    Avertissement(texte, Msg("EcranPrincipal_ChangeResolutionNecessaire_Title"));
    return true;
  }
  const std::string texte = Msg("EcranPrincipal_ChangeResolutionNecessaire1") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionNecessaire2") + "\n\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel1") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel2") + "\n" +
                            Msg("EcranPrincipal_ChangeResolutionManuel3");
  Avertissement(texte, Msg("EcranPrincipal_ChangeResolutionNecessaire_Title"));
  return true;
}

}  // namespace tn
