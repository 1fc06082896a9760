#include "shell/MenuPrinc.h"

#include <algorithm>
#include <iterator>

#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "services/Logger.h"
#include "services/Messages.h"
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

void MenuPrinc::ActiverVisualisations(bool actif) {
  actions.visualisations = actif;
}

void MenuPrinc::ActiverSauvegarde(bool actif) {
  // A web game saves onto a turn of the server: none before one was read.
  actions.sauvegarde = actif && !SansTourWeb();
  if (!actions.sauvegarde) actions.cadreSauvegarde = false;
}

void MenuPrinc::ActiverAnneeSuivante() {
  // The last year can only refuse: it is never offered.
  actions.anneeSuivante = !SansTourWeb() && AnneeCourante < NombreAnnees;
  if (!actions.anneeSuivante) actions.cadreAnneeSuivante = false;
}

void MenuPrinc::MontrerCadreSauvegarde() {
  actions.cadreSauvegarde = actions.sauvegarde;
}

void MenuPrinc::MontrerCadreAnneeSuivante() {
  actions.cadreAnneeSuivante = actions.anneeSuivante;
}

bool MenuPrinc::SansTourWeb() const {
  return PartieWeb() && !TourWebValide(TourWeb);
}

void MenuPrinc::DesactiverAnneeSuivante() {
  actions.anneeSuivante = false;
  actions.cadreAnneeSuivante = false;
}

void MenuPrinc::ActiverAnneePrecedente(bool actif) {
  actions.anneePrecedente = actif;
}

void MenuPrinc::EtatSaisieOrdres() {
  if (AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS) AnneeSauvegardee[AnneeCourante] = 0;
  actions.cadreOrdres = true;
  ActiverVisualisations(false);
  ActiverSauvegarde(false);
  DesactiverAnneeSuivante();
  actions.impressionRapports = false;
  actions.impressionSynthese = false;
  actions.impressionOrdres = false;
  actions.impressionFeuillesVierges = true;
  ActiverAnneePrecedente(AnneeCourante != 1);
  PartieModifiee = false;
  PersonnalisationModifiee = false;
  DecisionsAcceptees = false;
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

bool MenuPrinc::AnneeNonSauvee() const {
  return AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && AnneeSauvegardee[AnneeCourante] == 0;
}

bool MenuPrinc::TravailNonSauve() const {
  return (AnneeNonSauvee() && PartieModifiee) || PersonnalisationModifiee;
}

bool MenuPrinc::PartieWeb() const {
  return ModuleWeb != 0 && webIdPartie != -1;
}

void MenuPrinc::ActiverImpressions(bool resultats) {
  actions.impressionRapports = resultats;
  actions.impressionSynthese = resultats;
  actions.impressionOrdres = resultats;
  actions.impressionFeuillesVierges = true;
}

void MenuPrinc::EtatAnneeCalculee() {
  actions.cadreSauvegarde = false;
  actions.cadreOrdres = false;
  ActiverVisualisations(true);
  ActiverSauvegarde(true);
  ActiverAnneeSuivante();
  MontrerCadreAnneeSuivante();
  ActiverImpressions(true);
  DecisionsAcceptees = true;
}

void MenuPrinc::ButtonOrdreClick() {
  if (!services.SaisirOrdres) return;
  const IssueSaisie issue = services.SaisirOrdres();
  if (issue.nomsModifies) EntreprisesPersonnalisees();
  // "Fin de saisie" accepts the orders shown as the year's, retyped or not: a year not saved yet
  // is computed from them.
  if (issue.ordresModifies || (issue.finDeSaisie && AnneeNonSauvee())) OrdresSaisis();
}

void MenuPrinc::EntreprisesPersonnalisees() {
  PersonnalisationModifiee = true;
  if (PartieWeb()) ParametresWebModifies = 1;
  if (actions.sauvegarde) {
    MontrerCadreSauvegarde();
    actions.cadreAnneeSuivante = false;
  }
}

void MenuPrinc::OrdresSaisis() {
  PartieModifiee = true;
  DecisionsAcceptees = true;
  if (services.CalculerAnnee) services.CalculerAnnee();
  actions.cadreOrdres = false;
  actions.cadreAnneeSuivante = false;
  ActiverVisualisations(true);
  ActiverSauvegarde(true);
  MontrerCadreSauvegarde();
  // A web game passes to its next year only once a save has locked the turn.
  if (!PartieWeb()) ActiverAnneeSuivante();
  ActiverImpressions(true);
  AnneeSauvegardee[AnneeCourante] = 0;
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
  ++AnneeCourante;
  if (services.CalculerAnnee) services.CalculerAnnee();
  AnneeSauvegardee[AnneeCourante] = OrdresEnregistres[AnneeCourante];
  const bool sansDecisions = OrdresEnregistres[AnneeCourante] == 0;
  DecisionsAcceptees = !sansDecisions;
  if (sansDecisions) {
    actions.cadreOrdres = true;
    ActiverVisualisations(false);
    DesactiverAnneeSuivante();
    ActiverSauvegarde(false);
    ActiverImpressions(false);
  } else if (actions.anneeSuivante) {
    // Offered on the year left, it may not be on this one (the last year has none).
    ActiverAnneeSuivante();
  }
  if (PartieWeb() && (sansDecisions || TourWeb < AnneeCourante) && services.ChangerTourWeb)
    services.ChangerTourWeb();
  ActiverAnneePrecedente(true);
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
  actions.cadreSauvegarde = false;
  actions.cadreOrdres = false;
  ActiverAnneeSuivante();
  MontrerCadreAnneeSuivante();
  ActiverVisualisations(true);
  ActiverSauvegarde(true);
  // A web game is saved only on the server's current turn.
  if (PartieWeb() && AnneeCourante != TourWeb) ActiverSauvegarde(false);
  ActiverImpressions(true);
  ActiverAnneePrecedente(AnneeCourante != 1);
  DecisionsAcceptees = true;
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
  const bool personnaliseeAvant = PersonnalisationModifiee;

  const bool anneesSuivantesStockees = AnneeCourante < NombreAnnees && AnneeCourante + 1 < NB_ANNEES_SLOTS &&
                                       OrdresEnregistres[AnneeCourante + 1] == 1 && PartieModifiee;
  if (sousAutreNom || NomFichierPartie.empty()) {
    if (!services.ChoisirNom || !services.ChoisirNom(false)) return false;
  } else if (anneesSuivantesStockees) {
    if (!services.ChoisirNom || !services.ChoisirNom(true)) return false;
    PartieModifiee = false;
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
    PartieModifiee = modifieeAvant;
    PersonnalisationModifiee = personnaliseeAvant;
    return false;
  }

  PersonnalisationModifiee = false;
  const std::string nom = NomPartieAffiche(NomFichierPartie);
  const std::string message = Composer(Msg("EcranPrincipal_Sauvegardee"), {nom});
  const char* raisonLocale = PartieWeb() ? RaisonSauvegardeLocale() : nullptr;
  const auto annoncer = [&] {
    if (raisonLocale == nullptr)
      Dialogues().Message(message, Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
    else
      Dialogues().Message(Composer(Msg("EcranPrincipal_SauvegardeLocale"), {nom}) + "\n" + Msg(raisonLocale),
                          Msg("EcranPrincipal_Sauvegarde"), Icone::Aucune);
  };

  if (!DecisionsAcceptees) {
    // Still waiting for the year's orders: they stay the one expected action.
    actions.cadreSauvegarde = false;
    ActiverSauvegarde(false);
    PartieModifiee = false;
    annoncer();
    return true;
  }

  AnneeSauvegardee[AnneeCourante] = 1;
  const bool boutonSauvegarde = actions.sauvegarde;
  if (!sousAutreNom) {
    actions.cadreSauvegarde = false;
    PartieModifiee = false;
  }
  if (PartieWeb() && raisonLocale == nullptr && services.EchangeWebSauvegarde) {
    services.EchangeWebSauvegarde(message, sousAutreNom);
    return true;
  }
  if (!sousAutreNom) {
    MontrerCadreAnneeSuivante();
  } else if (boutonSauvegarde) {
    actions.cadreSauvegarde = false;
    MontrerCadreAnneeSuivante();
  }
  annoncer();
  return true;
}

void MenuPrinc::ApresParametres(bool parametresWebAppliques) {
  if (parametresWebAppliques) {
    ActiverSauvegarde(true);
    MontrerCadreSauvegarde();
    DesactiverAnneeSuivante();
  }
  if (AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] == 0) {
    // The save keeps the new parameters; a year still waiting for its orders keeps waiting after
    // it (the save marks it as played only once they are accepted).
    ActiverSauvegarde(true);
    MontrerCadreSauvegarde();
    actions.cadreAnneeSuivante = false;
  }
}

bool MenuPrinc::ConfirmerNouvellePartie() const {
  std::string texte, titre;
  if (TravailNonSauve()) {
    texte = Msg("EcranPrincipal_NouvellePartiePartieNonSauve1") + "\n" +
            Msg("EcranPrincipal_NouvellePartiePartieNonSauve2");
    titre = Msg("EcranPrincipal_NouvellePartiePartieNonSauve_Title");
  } else {
    texte = Msg("EcranPrincipal_NouvellePartieConfirmation");
    titre = Msg("EcranPrincipal_NouvellePartieConfirmation_Title");
  }
  return Dialogues().Question(texte, titre, Boutons::OuiNonAnnuler, Reponse::Non, Icone::Avertissement) ==
         Reponse::Oui;
}

bool MenuPrinc::ConfirmerQuitter() const {
  // The question names what would be lost: the year's orders, the firms' names or colours, or both.
  const bool ordres = AnneeNonSauvee() && PartieModifiee;
  std::string cle = "EcranPrincipal_Confirme_Quitter";
  if (ordres && PersonnalisationModifiee)
    cle = "EcranPrincipal_QuitterSansSauverOrdresEtEntreprises";
  else if (ordres)
    cle = "EcranPrincipal_QuitterSansSauverConfirmation";
  else if (PersonnalisationModifiee)
    cle = "EcranPrincipal_QuitterSansSauverEntreprises";
  return Dialogues().Question(Msg(cle), Msg(cle + "_Title"), Boutons::OuiNonAnnuler, Reponse::Non,
                              Icone::Avertissement) == Reponse::Oui;
}

namespace {

bool Oui(const std::string& texte, const std::string& titre) {
  return Dialogues().Question(texte, titre, Boutons::OuiNonAnnuler, Reponse::Non, Icone::Avertissement) ==
         Reponse::Oui;
}

}  // namespace

bool MenuPrinc::ConfirmerChargement() const {
  const bool stockees =
      AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] != 0;
  return (stockees && !PersonnalisationModifiee) ||
         Oui(Msg("EcranPrincipal_ChargeNonSauve"), Msg("EcranPrincipal_ChargeNonSauve_Title"));
}

void MenuPrinc::EtatPartieInitialisee() {
  const bool nouvelleSansHistorique = NouvellePartieCreee != 0 && NouvellePartieAvecHistorique == 0;
  if (PartieWeb() && !nouvelleSansHistorique) {
    // A web game moves to the server's turn.
    EtatPartieWebInitialisee();
  } else {
    // A local game opens where its play stands: on a year whose decisions are stored, computed;
    // on any other, waiting for them, as the next year shows it when the animator gets there.
    for (int a = 0; a <= NombreAnnees && a < NB_ANNEES_SLOTS; ++a) AnneeSauvegardee[a] = OrdresEnregistres[a];
    const bool stockee = AnneeCourante >= 1 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[1] != 0 &&
                         OrdresEnregistres[AnneeCourante] != 0;
    if (nouvelleSansHistorique || !stockee) {
      if (!nouvelleSansHistorique) CalculerAnnee();
      EtatSaisieOrdres();
    } else {
      CalculerAnnee();
      EtatAnneeCalculee();
      ActiverAnneePrecedente(AnneeCourante != 1);
      PartieModifiee = false;
    }
  }
  PersonnalisationModifiee = false;
  ComposerDocumentation();
}

void MenuPrinc::EtatPartieWebInitialisee() {
  OuvertureWeb web;
  if (services.OuvrirPartieWeb) web = services.OuvrirPartieWeb();
  for (int a = 0; a <= NombreAnnees && a < NB_ANNEES_SLOTS; ++a) AnneeSauvegardee[a] = OrdresEnregistres[a];
  const bool stockees =
      AnneeCourante >= 1 && AnneeCourante < NB_ANNEES_SLOTS && OrdresEnregistres[AnneeCourante] != 0;
  // The server's turn is the year the teams decide: its orders are expected until they are stored,
  // and an unread turn leaves the game on its year with nothing that acts on a turn.
  if (!stockees) {
    EtatSaisieOrdres();
    return;
  }
  CalculerAnnee();
  EtatAnneeCalculee();
  if (web.tourLu && (web.site.ordresModifies || web.site.saisieIncomplete)) {
    // The site's orders differ from the game's, or some team has not entered them.
    DesactiverAnneeSuivante();
    actions.cadreOrdres = true;
  }
  ActiverAnneePrecedente(AnneeCourante != 1);
  PartieModifiee = false;
}

void MenuPrinc::ApresConversionWeb() {
  if (!PartieWeb()) return;
  // Saved only on the server's turn; an open turn passes to the next year only once a save has
  // locked it.
  if (AnneeCourante != TourWeb) ActiverSauvegarde(false);
  if (TourWebVerrouille == 0) DesactiverAnneeSuivante();
}

void MenuPrinc::ComposerDocumentation() {
  PreparerDocumentation(!scenario.empty());
  documents.clear();
  if (NomScenarioUtilisable(scenario)) documents = DocumentsScenario(DossierDocumentsScenario(scenario));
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
