#include "setup/NouvellePartie.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "files/FichierTexte.h"
#include "files/LectureNombre.h"
#include "files/ReprisePartie.h"
#include "files/SavedGameFormat.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/VerrouFichier.h"
#include "services/DossierTravail.h"
#include "services/EchecEcriture.h"
#include "services/EcriturePartie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/TexteCompose.h"
#include "setup/CopieFeuillesOrdre.h"
#include "setup/InitialiserPartie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A whole number typed alone, or nothing.
std::optional<int> EntierSaisi(const std::string& texte) {
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Entier);
  if (!lu.Lu()) return std::nullopt;
  return static_cast<int>(lu.valeur);
}

std::string NomDe(const std::filesystem::path& chemin) {
  const std::u8string nom = chemin.filename().u8string();
  return std::string(nom.begin(), nom.end());
}

template <class Filtre>
std::vector<std::string> Lister(const std::string& dossier, Filtre&& garder) {
  std::vector<std::string> noms;
  std::error_code erreur;
  for (std::filesystem::directory_iterator it(CheminUtf8(dossier), erreur), fin; !erreur && it != fin;
       it.increment(erreur))
    if (garder(*it)) noms.push_back(NomDe(it->path()));
  std::sort(noms.begin(), noms.end());
  return noms;
}

BoitesDialogue& DialoguesDe(const ServicesCreation& services) {
  return services.dialogues != nullptr ? *services.dialogues : Dialogues();
}

}  // namespace TN_FICHIER
}  // namespace

// ---- Names and folders.

bool ContientExtensionPartie(std::string_view nom) {
  return SeparerNomFichier(nom).has_value();
}

std::optional<std::string> NomPartieChoisi(std::string_view chemin) {
  std::optional<NomFichierChoisi> choisi = SeparerNomFichier(chemin);
  std::string nom = choisi ? std::move(choisi->nom) : std::string(chemin);
  if (nom.empty() || nom.back() == '/' || nom.back() == '\\') return std::nullopt;
  return nom;
}

DateJour DateDuJourSysteme() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&maintenant, &local) == nullptr) return {1970, 1, 1};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string NomFichierPropose(std::string_view debut, std::string_view tag, const DateJour& date) {
  return std::string(debut) + "-" + std::string(tag) + "-" + std::to_string(date.annee) + "-" +
         std::to_string(date.mois) + "-" + std::to_string(date.jour) + std::string(stn::EXTENSION);
}

std::string NomEntreeScenario(std::string_view nomFichier) {
  const std::size_t diese = nomFichier.find('#');
  const std::size_t debut = diese == std::string_view::npos ? 0 : diese + 1;
  const std::size_t point = nomFichier.find('.');
  std::string nom;
  if (point != std::string_view::npos && point < debut)
    nom.clear();  // the first "." comes before the "#": nothing is left between them
  else
    nom = std::string(nomFichier.substr(debut, point == std::string_view::npos ? point : point - debut));
  std::replace(nom.begin(), nom.end(), '_', ' ');
  return nom;
}

std::string TexteDescription(const std::array<std::string, 9>& lignes) {
  std::string texte;
  for (const std::string& ligne : lignes) {
    if (ligne.empty() || ligne == "0") continue;
    if (!texte.empty()) texte += '\n';
    texte += ligne;
  }
  return texte;
}

std::string DossierParties() {
  return DossierDocuments() + "STN/";
}

std::string DossierScenarios() {
  return DossierProgramme() + "scenario/";
}

std::vector<EntreeScenario> ListerScenarios(const std::string& dossier) {
  std::vector<EntreeScenario> entrees;
  for (const std::string& fichier :
       TN_FICHIER::Lister(dossier, [](const std::filesystem::directory_entry& e) {
         std::error_code erreur;
         const std::string nom = TN_FICHIER::NomDe(e.path());
         return e.is_regular_file(erreur) && nom.size() > EXTENSION_SCENARIO.size() &&
                nom.ends_with(EXTENSION_SCENARIO);
       }))
    entrees.push_back({NomEntreeScenario(fichier), fichier});
  // By the names shown, which is the order the animator reads them in.
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const EntreeScenario& a, const EntreeScenario& b) { return a.nom < b.nom; });
  return entrees;
}

std::vector<std::string> ListerSousDossiers(const std::string& dossier) {
  return TN_FICHIER::Lister(dossier, [](const std::filesystem::directory_entry& e) {
    std::error_code erreur;
    return e.is_directory(erreur) && !TN_FICHIER::NomDe(e.path()).starts_with('.');
  });
}

std::vector<std::string> ListerParties(const std::string& dossier) {
  // The list's mask is "*.STN": the lock and the record of the results sent that lie beside an
  // open or a web game ("partie.STN.lock", "partie.STN.web") are no games.
  return TN_FICHIER::Lister(dossier, [](const std::filesystem::directory_entry& e) {
    std::error_code erreur;
    const std::string nom = TN_FICHIER::NomDe(e.path());
    const std::size_t n = stn::EXTENSION.size();
    return e.is_regular_file(erreur) && nom.size() > n &&
           std::equal(nom.end() - static_cast<std::ptrdiff_t>(n), nom.end(), stn::EXTENSION.begin(),
                      [](char a, char b) {
                        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
                      });
  });
}

// ---- Creating the game.

bool ChargerScenario(const std::string& chemin, int n, BoitesDialogue& dialogues) {
  InitialiserParametresPartie();
  Persistence& persistence = Persistence::Instance();
  persistence.RestaurerEntete({});
  // A file refused has been said by the loader, with its cause; one that would not open is said
  // here, with the system's: once either way.
  if (persistence.ChargerPartie(chemin, false) == 0) {
    if (persistence.echecOuverture != CauseEchecLecture::Aucune)
      dialogues.Message(TexteNonOuvert(chemin, persistence.echecOuverture), Msg("Fichier_TitreErreur"),
                        Icone::Avertissement);
    return false;
  }
  // Year 1 of a game made from a scenario is always last year.
  AnneeInitiale = AnneeDuJour() - 1;
  // A scenario file is never a web game of its own.
  webIdPartie = -1;
  if (!persistence.scenarioAvecToutesLesEntreprises) {
    const int nombreScenario = NombreEntreprises;
    NombreEntreprises = n;
    for (int a = 0; a <= NombreAnnees; ++a) {
      for (int e = 1; e < n; ++e) CopierFeuilleOrdre(0, e, a);
      if (nombreScenario != n) RenumeroterSousTraitance(nombreScenario, n, a);
    }
  }
  NouvellePartieAvecHistorique = 1;
  return true;
}

void CalculerAnneesNouvellePartie() {
  const int reprise = AnneeCourante;
  for (int a = 1; a <= NombreAnnees; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
    if (a < reprise) AnneeSauvegardee[a] = 1;
  }
  AnneeCourante = reprise == 0 ? 1 : reprise;
}

bool CreerNouvellePartie(const ChoixNouvellePartie& choix, const ServicesCreation& services) {
  BoitesDialogue& dialogues = TN_FICHIER::DialoguesDe(services);
  const int n = choix.nombreEntreprises;
  if (n < 2 || n > NB_ENTREPRISES_MAX) return false;
  NombreEntreprises = n;
  AnneeCourante = 0;

  if (choix.scenario.empty()) {
    if (!InitialiserPartie(choix.autrePartie, choix.anneesHistorique, dialogues)) return false;
  } else if (!ChargerScenario(choix.scenario, n, dialogues)) {
    return false;
  }

  CalculerAnneesNouvellePartie();

  const int sauve =
      services.sauvegarder ? services.sauvegarder() : Persistence::Instance().SauvegarderPartie();
  if (sauve == 0) {
    // Declined at the question before the write: the animator knows.
    if (EcritureDeclinee()) return false;
    // The file and the cause the system gave, in the box and the log, for the animator to mend.
    const std::string texte =
        Msg("NouvellePartie_EchecSauvegarde") + "\n\n" +
        MessageEchecEcriture(CibleSauvegarde(NomFichierPartie), Persistence::Instance().echecSauvegarde);
    LogErreur(texte);
    dialogues.Message(texte, Msg("NouvellePartie_EchecSauvegarde_Title"), Icone::Avertissement);
    return false;
  }

  // The file just written stays on disk as a local game when the web service refuses the game.
  if (choix.web && services.creationWeb && !services.creationWeb()) return false;

  NouvellePartieCreee = 1;
  return true;
}

// ---- The dialog's state.

NouvellePartie::NouvellePartie(BoitesDialogue& dialogues)
    : dialogues_(dialogues), enteteAvant_(Persistence::Instance().EnteteCourante()) {
  InitialiserParametresPartie();
}

NouvellePartie::~NouvellePartie() {
  // The headers read while the animator browsed the scenarios never reach another game's save.
  if (!creee_) Persistence::Instance().RestaurerEntete(enteteAvant_);
}

NouvellePartie::Preparation NouvellePartie::Executer(const DemandeFichier& demanderFichier,
                                                     const DateJour& aujourdhui) {
  // The working folder is made at start-up; it may have gone since.
  std::error_code erreur;
  if (!DossierDocuments().empty()) std::filesystem::create_directories(CheminUtf8(DossierParties()), erreur);

  const std::string propose =
      NomFichierPropose(Msg("NouvellePartie_SaveDialogFileName"), TagEdition, aujourdhui);
  std::optional<std::string> nom;
  for (;;) {
    const std::optional<std::string> choisi = demanderFichier(DossierParties(), propose);
    if (!choisi) return Preparation::Annulee;
    nom = NomPartieChoisi(*choisi);
    if (nom) break;
    dialogues_.Message(Msg("NouvellePartie_NomPartieInvalide"), Msg("NouvellePartie_NomPartieInvalide_Title"),
                       Icone::Avertissement);
  }
  nomPartie_ = *nom;

  remplace_ = false;
  DetenteurVerrou detenteur;
  if (FichierPartieOuvertAilleurs(nomPartie_ + ".STN", &detenteur)) {
    // Its copy would write it back over the new game, or the new game over its year.
    SignalerPartieOuverteAilleurs(nomPartie_ + ".STN", detenteur, dialogues_);
    NombreEntreprises = 0;
    return Preparation::Refusee;
  }
  if (const std::optional<std::filesystem::path> existant = FichierPartieExistant(nomPartie_)) {
    const std::u8string chemin = existant->u8string();
    const std::string fichier(chemin.begin(), chemin.end());
    int annees = 0, courante = 0, initiale = 0, webId = -1;
    SerieAnnuelleEntier sauvegardees{};
    Persistence::Instance().LireEntetePartie(fichier, annees, courante, initiale, sauvegardees, webId, false);
    if (webId != -1) {
      dialogues_.Message(Msg("NouvellePartie_PartieWebNonSupprimable"),
                         Msg("NouvellePartie_PartieWebNonSupprimable_Titre"), Icone::Avertissement);
      NombreEntreprises = 0;
      return Preparation::Refusee;
    }
    const std::string question =
        Msg("NouvellePartie_NomExisteDeja1") + "\n" + Msg("NouvellePartie_NomExisteDeja2");
    if (dialogues_.Question(question, Msg("NouvellePartie_NomExisteDeja_Title"), Boutons::OuiNon,
                            Reponse::Non, Reponse::Non, Icone::Avertissement) != Reponse::Oui) {
      NombreEntreprises = 0;
      return Preparation::Refusee;
    }
    // The file stays until the new game's save replaces it whole: a cancelled or failed creation
    // leaves the old game as it was.
    remplace_ = true;
  }

  RemplirListe();
  ChoisirEntree(0);
  return Preparation::Prete;
}

void NouvellePartie::RemplirListe() {
  entrees_ = ListerScenarios(DossierScenarios());
  // A scenario shipped in several languages is listed once, in the interface's language: each
  // language file names the other languages' versions ("|" between names), which are left out.
  const std::string autres = "|" + Msg("NouvellePartie_ScenariosAutresLangues") + "|";
  std::erase_if(entrees_,
                [&](const EntreeScenario& e) { return autres.find("|" + e.nom + "|") != std::string::npos; });
  // The shipped sample in the interface's language leads the list, so that it is the entry
  // selected first.
  const std::string propose = Msg("NouvellePartie_ScenarioPropose");
  std::stable_partition(entrees_.begin(), entrees_.end(),
                        [&](const EntreeScenario& e) { return e.nom == propose; });
  if (ModuleScenario != 0) entrees_.push_back({Msg("NouvellePartie_RepriseParametresPartieTitre"), "-"});
}

bool NouvellePartie::AutrePartieChoisie() const {
  return ModuleScenario != 0 && !entrees_.empty() && entree_ == static_cast<int>(entrees_.size()) - 1;
}

void NouvellePartie::ChoisirEntree(int index) {
  description_.clear();
  entree_ = index >= 0 && index < static_cast<int>(entrees_.size()) ? index : -1;
  if (entree_ < 0) return;
  if (AutrePartieChoisie()) {
    description_ = Msg("NouvellePartie_ReprendreParametresPartieExistante");
    nombreVisible_ = true;
    return;
  }
  int annees = 0, courante = 0, initiale = 0, webId = -1;
  SerieAnnuelleEntier sauvegardees{};
  Persistence& persistence = Persistence::Instance();
  persistence.LireEntetePartie(DossierScenarios() + entrees_[entree_].fichier, annees, courante, initiale,
                               sauvegardees, webId, false);
  description_ = TexteDescription(persistence.description);
  nombreVisible_ = !persistence.scenarioAvecToutesLesEntreprises;
}

bool NouvellePartie::OKActif() const {
  if (entree_ < 0) return false;
  return !AutrePartieChoisie() || !autrePartie_.empty();
}

void NouvellePartie::ChoisirNombreEntreprises(const std::string& texte) {
  nombreEntreprises_ = TN_FICHIER::EntierSaisi(texte).value_or(0);
  NombreEntreprises = nombreEntreprises_;
}

void NouvellePartie::ChoisirAnneesHistorique(const std::string& texte) {
  anneesHistorique_ = TN_FICHIER::EntierSaisi(texte).value_or(1);
}

void NouvellePartie::Annuler() {
  NombreEntreprises = 0;
}

bool NouvellePartie::Creer(const ServicesCreation& services) {
  if (!OKActif()) return false;
  ChoixNouvellePartie choix;
  choix.nombreEntreprises = nombreEntreprises_;
  if (!AutrePartieChoisie()) choix.scenario = DossierScenarios() + entrees_[entree_].fichier;
  choix.autrePartie = autrePartie_;
  choix.anneesHistorique = anneesHistorique_;
  choix.web = web_;
  ServicesCreation avecDialogues = services;
  if (avecDialogues.dialogues == nullptr) avecDialogues.dialogues = &dialogues_;

  NomFichierPartie = nomPartie_;
  creee_ = CreerNouvellePartie(choix, avecDialogues);
  return creee_;
}

}  // namespace tn
