#include "shell/MenuPrinc.h"

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "services/Messages.h"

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
  actions.sauvegarde = actif;
  if (!actif) actions.cadreSauvegarde = false;
}

void MenuPrinc::ActiverAnneeSuivante() {
  actions.anneeSuivante = true;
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
  if (AnneeCourante == NombreAnnees) DesactiverAnneeSuivante();
  PartieModifiee = false;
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

bool MenuPrinc::ConfirmerQuitter() const {
  const bool anneeNonSauvee =
      AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && AnneeSauvegardee[AnneeCourante] == 0;
  const std::string cle = anneeNonSauvee && PartieModifiee ? "EcranPrincipal_QuitterSansSauverConfirmation"
                                                           : "EcranPrincipal_Confirme_Quitter";
  return Dialogues().Question(Msg(cle), Msg(cle + "_Title"), Boutons::OuiNonAnnuler, Reponse::Non,
                              Icone::Avertissement) == Reponse::Oui;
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
  const bool partieWebOuverte = ModuleWeb != 0 && webIdPartie != -1;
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
