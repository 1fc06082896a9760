// The web game itself: its parameters as the service keeps them, its creation and update from
// the local game, and the query of its state.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/DocumentXml.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/NombreWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* PAGE_PARTIE = "app-create-update-partie-action.php5";
// The service's side answers every log-in retry in well under a second; three refusals in a row
// while the module counts itself logged in would otherwise loop for ever.
constexpr int CONNEXIONS_ETAT_MAX = 3;

struct ChampPartie {
  const char* nom;
  std::string (*valeur)();
  bool (*present)() = nullptr;  // null: always sent
};

std::string Option(Drapeau drapeau) {
  return drapeau != 0 ? "true" : "false";
}

std::string Texte(const std::string& texte) {
  return WebModule::supprimerAccents(texte);
}

// clang-format off
#define TN_ENTIER(nom, valeur) {nom, [] { return EntierWeb(valeur); }}
#define TN_REEL(nom, valeur) {nom, [] { return NombreWeb(valeur); }}
#define TN_TEXTE(nom, valeur) {nom, [] { return Texte(valeur); }}
#define TN_OPTION(nom, valeur) {nom, [] { return Option(valeur); }}

// Rows up to the game's name; the firms' names follow, then the rows after them.
const ChampPartie CHAMPS_AVANT_NOMS[] = {
    TN_ENTIER("nombre_annees", NombreAnnees),
    TN_ENTIER("nombre_entreprises", NombreEntreprises),
    TN_ENTIER("annee_initiale", AnneeInitiale),
    TN_TEXTE("scenario", scenario),
    TN_REEL("RECHPRODB", RECHPRODB),
    TN_REEL("RECHPRODC", RECHPRODC),
    TN_REEL("salaireMin", salaireMin),
    {"moduleVenteDeMachine", [] { return std::string("true"); }, [] { return moduleVenteDeMachine != 0; }},
    {"moduleAchatMachinesModernes", [] { return std::string("true"); }, [] { return moduleAchatMachinesModernes != 0; }},
    TN_REEL("PRIXSIM", PRIXSIM),
    TN_REEL("PRIXSOP", PRIXSOP),
    TN_REEL("RENDSIM", RENDSIM),
    TN_REEL("RENDSOP", RENDSOP),
    TN_REEL("QMAXSIM", QMAXSIM),
    TN_REEL("QMAXSOP", QMAXSOP),
    TN_TEXTE("NomProduitA", NomProduitA),
    TN_TEXTE("NomProduitB", NomProduitB),
    TN_TEXTE("NomProduitC", NomProduitC),
    TN_TEXTE("NomSalarie", NomSalarie),
    TN_TEXTE("RapportNomDesChercheurs", RapportNomDesChercheurs),
    TN_TEXTE("RapportNomInvestissementRD", RapportNomInvestissementRD),
    TN_REEL("PondSatisfActionnairesBenef", PondSatisfActionnairesBenef),
    TN_REEL("PondSatisfActionnairesResMoyen", PondSatisfActionnairesResMoyen),
    TN_REEL("PondSatisfActionnairesVariationResultat", PondSatisfActionnairesVariationResultat),
    TN_REEL("PondSatisfActionnairesDividende", PondSatisfActionnairesDividende),
    TN_REEL("PondSatisfActionnairesDividEspere", PondSatisfActionnairesDividEspere),
    TN_REEL("PondSatisfActionnairesVariationDivid", PondSatisfActionnairesVariationDivid),
    TN_REEL("CAPITAL_INITIAL", CAPITAL_INITIAL),
    TN_REEL("CFixeProdA", CFixeProdA),
    TN_REEL("CFixeDistribA", CFixeDistribA),
    TN_REEL("CFixeProdB", CFixeProdB),
    TN_REEL("CFixeDistribB", CFixeDistribB),
    TN_REEL("CFixeProdC", CFixeProdC),
    TN_REEL("CFixeDistribC", CFixeDistribC),
    TN_REEL("CFixeAdministration", CFixeAdministration),
    TN_REEL("RATIODEREVENTE", RATIODEREVENTE),
    TN_REEL("RATIODIVIDENDES", RATIODIVIDENDES),
    TN_REEL("VALSTOCKAGEA", VALSTOCKAGEA),
    TN_REEL("VALSTOCKAGEB", VALSTOCKAGEB),
    TN_REEL("VALSTOCKAGEC", VALSTOCKAGEC),
    TN_REEL("MATIEREPREMIERECONSOMMEEPARLOTDEA", MATIEREPREMIERECONSOMMEEPARLOTDEA),
    TN_REEL("MATIEREPREMIERECONSOMMEEPARLOTDEB", MATIEREPREMIERECONSOMMEEPARLOTDEB),
    TN_REEL("MATIEREPREMIERECONSOMMEEPARLOTDEC", MATIEREPREMIERECONSOMMEEPARLOTDEC),
    TN_REEL("DureeTravailHebdo", DureeTravailHebdo),
    TN_REEL("TAUXDIMPOT", TAUXDIMPOT),
    TN_REEL("COEFCOUTDESTOCKAGE", COEFCOUTDESTOCKAGE),
    TN_REEL("PrixEtude", PrixEtude),
    TN_REEL("contrend0", contrend[0]),
    TN_REEL("contrend1", contrend[1]),
    TN_REEL("contrend2", contrend[2]),
    TN_REEL("contrend3", contrend[3]),
    TN_REEL("contrend4", contrend[4]),
    TN_REEL("contval0", CoefValeurMachinesParAge[0]),
    TN_REEL("contval1", CoefValeurMachinesParAge[1]),
    TN_REEL("contval2", CoefValeurMachinesParAge[2]),
    TN_REEL("contval3", CoefValeurMachinesParAge[3]),
    TN_REEL("contval4", CoefValeurMachinesParAge[4]),
    TN_REEL("TAUXDINTERET", TAUXDINTERET),
    TN_ENTIER("PrimeDeLicenciement", PrimeDeLicenciement),
    TN_REEL("MULTIPLICATEURDEMANDE", MULTIPLICATEURDEMANDE),
    TN_REEL("PARTDEPUBTHEORIQUEDANSLEPV", PARTDEPUBTHEORIQUEDANSLEPV),
    TN_OPTION("RapportInvestissementMaxRD", RapportInvestissementMaxRD),
    TN_OPTION("RapportSupprimerReclamationsOuvriers", RapportSupprimerReclamationsOuvriers),
    TN_OPTION("RapportRHClimatSocialDetaille", RapportRHClimatSocialDetaille),
    TN_OPTION("imprimerScorePrevision", imprimerScorePrevision),
    TN_OPTION("afficherSatisfactionDetailleeActionnaires", afficherSatisfactionDetailleeActionnaires),
    TN_OPTION("afficherNoteSatisfactionActionnaires", afficherNoteSatisfactionActionnaires),
    TN_OPTION("determinationDividendesParDirigeants", determinationDividendesParDirigeants),
    TN_OPTION("resultatExploitationAfficheDansCompteResultat", resultatExploitationAfficheDansCompteResultat),
    TN_OPTION("RapportAfficherDecouvertAutorise", RapportAfficherDecouvertAutorise),
    TN_OPTION("RapportAfficherSIG", RapportAfficherSIG),
    TN_OPTION("RapportToujoursAfficherSIG", RapportToujoursAfficherSIG),
    TN_OPTION("RapportAfficherScientifique", RapportAfficherScientifique),
    TN_OPTION("RapportPartsMarche", RapportPartsMarche),
    TN_OPTION("RapportRemplacerIndicationClimatSocial", RapportRemplacerIndicationClimatSocial),
    TN_OPTION("calculInteretsSimplifies", calculInteretsSimplifies),
    TN_OPTION("RapportPopulariteParMot", RapportPopulariteParMot),
    TN_REEL("MontantRDMaxAnnuel", MontantRDMaxAnnuel),
    TN_OPTION("etudes", ModuleEtudes),
    {"etudes_motivation", [] { return Option(ModuleEtudes && ModuleEtudesMarche && etudes_motivation); }},
    {"etudes_vente", [] { return Option(ModuleEtudes && etudes_vente); }},
    {"nom", [] { return Texte(NomPartieWeb(NomFichierPartie)); }},
};

const ChampPartie CHAMPS_APRES_NOMS[] = {
    TN_ENTIER("PONDSUBSTITUTAB", PONDSUBSTITUTAB),
    TN_ENTIER("PONDSUBSTITUTBC", PONDSUBSTITUTBC),
    TN_ENTIER("PONDSUBSTITUTAC", PONDSUBSTITUTAC),
    TN_OPTION("autorisePlacementTresorerie", autorisePlacementTresorerie),
    TN_OPTION("autoriseEmpruntAnnuel", autoriseEmpruntAnnuel),
    TN_OPTION("autorisePrimeAnnuelle", autorisePrimeAnnuelle),
    {"autoriseSousTraitance", [] { return Option(autoriseSousTraitance); }, [] { return ModuleSousTraitance != 0; }},
    TN_OPTION("etatsFinanciersEnLigne", etatsFinanciersEnLigne),
    TN_OPTION("afficherRapportVariationTresorerie", afficherRapportVariationTresorerie),
};

#undef TN_ENTIER
#undef TN_REEL
#undef TN_TEXTE
#undef TN_OPTION
// clang-format on

void Ajouter(FormulaireWeb& formulaire, const ChampPartie& champ) {
  if (champ.present == nullptr || champ.present()) formulaire.push_back({champ.nom, champ.valeur()});
}

// A decimal integer with nothing but blanks and line ends around it.
std::optional<int> EntierStrict(const std::string& texte) {
  const char* blancs = " \t\r\n\v\f";
  const auto debut = texte.find_first_not_of(blancs);
  if (debut == std::string::npos) return std::nullopt;
  const auto fin = texte.find_last_not_of(blancs) + 1;
  int valeur = 0;
  const char* premier = texte.data() + debut;
  const char* dernier = texte.data() + fin;
  if (*premier == '+') return std::nullopt;
  const auto [p, erreur] = std::from_chars(premier, dernier, valeur);
  if (erreur != std::errc() || p != dernier) return std::nullopt;
  return valeur;
}

// The identifier the service gives a created or updated game: a positive integer, as -1 stands
// for a local game and the service numbers its games from 1.
bool LireIdentifiant(const std::string& reponse, const char* operation) {
  const std::optional<int> id = EntierStrict(reponse);
  if (!id || *id <= 0) {
    LogErreur(std::string(operation) +
              " : identifiant de partie illisible dans la réponse du service web : " + reponse);
    // A page that a server or a proxy answers in place of the service can be long, and its markup
    // says nothing to the animator: the log keeps it whole, the box its text, cut short.
    Erreur(Composer(Msg("WebModule_PartieIllisible"), {CitationReponse(reponse)}),
           Msg("WebModuleEchecAcces_Title"));
    return false;
  }
  webIdPartie = *id;
  return true;
}

// A web page (an HTML or XHTML document: a maintenance or error page that a server or a proxy
// answers in place of the service), or a piece of one (its body, a paragraph), may well be
// well-formed XML, yet holds no state of the game, whatever its elements are named.
bool PageWeb(const ElementXml& racine) {
  std::string nom = racine.Nom();
  if (const auto deuxPoints = nom.rfind(':'); deuxPoints != std::string::npos) nom.erase(0, deuxPoints + 1);
  std::transform(nom.begin(), nom.end(), nom.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::string_view ELEMENTS_PAGE[] = {
      "html",   "head",   "body",   "title", "div",      "p",      "span", "pre",     "h1",     "h2",
      "h3",     "h4",     "h5",     "h6",    "a",        "b",      "i",    "em",      "strong", "center",
      "table",  "ul",     "ol",     "br",    "hr",       "font",   "form", "section", "main",   "article",
      "header", "footer", "script", "style", "noscript", "iframe", "meta", "link"};
  return std::find(std::begin(ELEMENTS_PAGE), std::end(ELEMENTS_PAGE), nom) != std::end(ELEMENTS_PAGE);
}

// The service's reply to the state query could not be read: the log keeps it whole, the animator
// reads its text.
int ReponseIllisible(const std::string& reponse) {
  LogErreur(reponse);
  Erreur(Composer(Msg("WebModule_EtatIllisible"), {ExtraitReponse(reponse)}), Msg("WebModule_Etat_Title"));
  return -1;
}

}  // namespace TN_FICHIER
}  // namespace

SuiviSiteWeb SuiviSitePartie() {
  if (NomFichierPartie.empty()) return {};
  return LireSuiviSite(CibleSauvegarde(NomFichierPartie));
}

void NoterSuiviSitePartie(const SuiviSiteWeb& suivi) {
  if (NomFichierPartie.empty()) return;
  const std::filesystem::path fichier = CibleSauvegarde(NomFichierPartie);
  if (LireSuiviSite(fichier) == suivi) return;
  if (!EcrireSuiviSite(fichier, suivi))
    LogErreur("Ce que le site a reçu n'a pas pu être noté à côté du fichier : " +
              CheminSuiviSite(fichier).string());
}

void SuiviSiteSuitPartie(const std::string& ancienNom) {
  if (ancienNom.empty() || NomFichierPartie.empty() || ancienNom == NomFichierPartie) return;
  const std::filesystem::path ancien = CibleSauvegarde(ancienNom);
  if (!DeplacerSuiviSite(ancien, CibleSauvegarde(NomFichierPartie)))
    LogErreur("Ce que le site attend n'a pas pu suivre la partie sous son nouveau nom : " +
              CheminSuiviSite(ancien).string());
}

std::optional<SuiviSiteRemplace> SuiviSiteAccompagnePartie(const std::string& ancienNom) {
  if (ancienNom.empty() || NomFichierPartie.empty() || ancienNom == NomFichierPartie) return std::nullopt;
  return CopierSuiviSite(CibleSauvegarde(ancienNom), CibleSauvegarde(NomFichierPartie));
}

std::string NomPartieWeb(const std::string& chemin) {
  // A path of this system uses "/", one written on Windows "\": either ends the folders, which
  // name the user's own files and stay on this computer.
  const auto separateur = chemin.find_last_of("/\\");
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

FormulaireWeb WebModule::formulairePartie() {
  FormulaireWeb formulaire;
  for (const TN_FICHIER::ChampPartie& champ : TN_FICHIER::CHAMPS_AVANT_NOMS) Ajouter(formulaire, champ);
  // A firm keeps its default name unless the animator changed it; the service then names it
  // itself in the teams' language.
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  for (int i = 0; i < entreprises; ++i) {
    const std::string parDefaut = Msg("calculs_Entreprise") + " " + EntierWeb(i + 1);
    if (NomEntreprise[i] != parDefaut)
      formulaire.push_back({"NomEntreprise-" + EntierWeb(i), TN_FICHIER::Texte(NomEntreprise[i])});
  }
  for (const TN_FICHIER::ChampPartie& champ : TN_FICHIER::CHAMPS_APRES_NOMS) Ajouter(formulaire, champ);
  return formulaire;
}

bool WebModule::creationPartie(QWidget* parent, const std::function<bool()>& avantEnvoi) {
  // Only an open session creates the game: without one, the service would create it all the same
  // and the animator be asked for the password again, leaving a game no file names. A refusal says
  // in its one box that nothing was created; a connection that failed after its retries has told
  // its own message, and a cancelled log-in wants none. A reply lost on the way back says that
  // the game may exist on the site.
  const bool locale = webIdPartie == -1;
  // A creation of an earlier run counts as much as one of this run: the record beside the file
  // says so until a creation gets its identifier.
  const bool dejaEnvoyee = creationSansReponse == NomFichierPartie || SuiviSitePartie().creationSansReponse;
  if (locale && dejaEnvoyee &&
      Dialogues().Question(Composer(Msg("WebModule_CreationSansReponse"), {NomPartieWeb(NomFichierPartie)}),
                           Msg("WebModule_CreationSansReponse_Titre"), Boutons::OuiNon, Reponse::Non,
                           Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  const ConsequencesEchec consequences(*this, Msg("EchecAuthentification"),
                                       "WebModule_ReponsePerdueCreation");
  // The log-in may keep its box open a long time: what the caller checked before it may no longer
  // hold, when that box is answered (before the log-in request) as after the log-in.
  if (authentification(parent, avantEnvoi) != Connecte) return false;
  if (avantEnvoi && !avantEnvoi()) return false;
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_CreationPartie"));
  const std::optional<std::string> reponse =
      post(parent, AdresseWeb(TN_FICHIER::PAGE_PARTIE), formulairePartie());
  // The service may have created the game when the request reached it and no identifier came back.
  const bool peutExister =
      reponse ? !TN_FICHIER::LireIdentifiant(*reponse, "creationPartie") : derniereReponsePerdue;
  if (!reponse || peutExister) {
    if (locale && peutExister) {
      creationSansReponse = NomFichierPartie;
      SuiviSiteWeb suivi = SuiviSitePartie();
      suivi.creationSansReponse = true;
      NoterSuiviSitePartie(suivi);
    }
    return false;  // already shown
  }
  creationSansReponse.reset();
  SuiviSiteWeb suivi = SuiviSitePartie();
  suivi.creationSansReponse = false;
  NoterSuiviSitePartie(suivi);
  // The service opens a new game on its first turn, open to the teams.
  TourWeb = 1;
  TourWebVerrouille = 0;
  return true;
}

bool WebModule::updatePartie(QWidget* parent) {
  const ConsequencesEchec consequences(*this, Msg("EchecAuthentification"), cleReponsePerdue);
  if (authentification(parent) == ConnexionRefusee) return false;
  FormulaireWeb formulaire = formulairePartie();
  formulaire.push_back({"idPartie", EntierWeb(webIdPartie)});
  const std::optional<std::string> reponse = post(parent, AdresseWeb(TN_FICHIER::PAGE_PARTIE), formulaire);
  if (!reponse) return false;
  return TN_FICHIER::LireIdentifiant(*reponse, "updatePartie");
}

int WebModule::getInfoEtatPartie(QWidget* parent) {
  LogDebug("getInfoEtatPartie : START");
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_InfoEtatPartie"));
  EtapeWeb etape("EtapeWeb_Ouverture");
  // Only refused credentials are asked again: a service out of reach or without a session
  // would ask for the password at every attempt and fail the same way.
  int connexion = ConnexionRefusee;
  for (int essai = 0; essai < TN_FICHIER::CONNEXIONS_ETAT_MAX && connexion == ConnexionRefusee; ++essai) {
    connexion = authentification(parent);
  }
  if (connexion == ConnexionAnnulee) return -1;
  if (connexion != Connecte) {
    LogErreur("getInfoEtatPartie : pas de session ouverte");
    etape.Echouer();
    return -1;
  }

  const std::optional<std::string> reponse =
      post(parent, AdresseWeb("app-info-etat-partie.php5", {{"idPartie", EntierWeb(webIdPartie)}}));
  if (!reponse || reponse->empty()) {
    LogErreur("getInfoEtatPartie : réponse vide");
    etape.Echouer();
    return -1;
  }
  LogDebug(*reponse);

  DocumentXml document;
  if (!document.Charger(*reponse)) return TN_FICHIER::ReponseIllisible(*reponse);
  const ElementXml racine = document.Racine();
  // The root of a state may bear any name, but a web page is no state: read as one it would open
  // the game on a state of 0 without a word.
  if (TN_FICHIER::PageWeb(racine)) return TN_FICHIER::ReponseIllisible(*reponse);

  std::string texteErreur;
  int code = -1;
  if (const ElementXml erreur = racine.PremierEnfant("error"); erreur.Existe()) {
    const std::optional<std::string> texte = erreur.Texte();
    if (!texte) return TN_FICHIER::ReponseIllisible(*reponse);
    texteErreur = *texte;
    if (!texteErreur.empty()) {
      // A code of 0 or none that reads stays at -1: the service numbers its errors from 1.
      const std::optional<std::string> attribut = erreur.Attribut("code");
      if (attribut && *attribut != "0") code = TN_FICHIER::EntierStrict(*attribut).value_or(-1);
    }
  }
  std::string information;
  if (const ElementXml info = racine.PremierEnfant("info"); info.Existe()) {
    const std::optional<std::string> texte = info.Texte();
    if (!texte) return TN_FICHIER::ReponseIllisible(*reponse);
    information = *texte;
  }
  int etat = 0;
  if (const ElementXml element = racine.PremierEnfant("etat"); element.Existe()) {
    const std::optional<std::string> texte = element.Texte();
    const std::optional<int> lu = texte ? TN_FICHIER::EntierStrict(*texte) : std::nullopt;
    if (!lu) return TN_FICHIER::ReponseIllisible(*reponse);
    etat = *lu;
  }

  if (!texteErreur.empty()) {
    LogDebug("erreur :" + texteErreur + " code : " + EntierWeb(code));
    Erreur(Composer(Msg("WebModule_EtatErreur"), {texteErreur, EntierWeb(code)}),
           Msg("WebModule_Etat_Title"));
  }
  if (!information.empty()) {
    LogDebug("info :" + information);
    Erreur(Composer(Msg("WebModule_EtatInfo"), {information}), Msg("WebModule_Etat_Title"));
  }
  return texteErreur.empty() ? etat : -1;
}

}  // namespace tn
