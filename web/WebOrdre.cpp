#include "web/WebOrdre.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "files/Citation.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/Engine.h"
#include "platform/Dialogues.h"
#include "platform/DocumentXml.h"
#include "services/ChampNombre.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/CommandesWeb.h"
#include "web/NombreWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* PAGE_INFO_PARTIE = "app-info-partie.php5";
constexpr const char* PAGE_LOCK_TOUR = "app-tn-lock-tour.php5";

std::string SansBlancsOrdreWeb(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") + 1 - debut);
}

// A team number or a count: plain decimal, blanks around it allowed.
std::optional<int> EntierOrdreWeb(const std::string& texte) {
  const std::string t = SansBlancsOrdreWeb(texte);
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return valeur;
}

// A team's value is read as a team order file's is; a count is whole.
NombreEquipe ValeurOrdreWeb(const VariableOrdreWeb& variable, const std::string& texte) {
  GenreNombre genre = GenreNombre::Monnaie;
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    if (v.table == variable.table) genre = v.genre;
  return LireNombreEquipe(texte, genre);
}

// The first decision, in the import's order, that an entered sheet holds no item for; -1 when it
// holds them all, or is not entered (it is never imported).
int DecisionManquante(const std::array<std::optional<float>, NB_VARIABLES_ORDRE_WEB>& valeurs, bool entree) {
  if (!entree) return -1;
  for (const int i : ORDRE_IMPORT_WEB)
    if (!valeurs[static_cast<std::size_t>(i)]) return i;
  return -1;
}

int AnneeCalendaireOrdreWeb() {
  return AnneeInitiale + AnneeCourante - 1;
}

// The bounds of a team order file's value: those of the order-sheet variable bound to the same
// table (only the result forecast may be below 0), an amount's otherwise.
bool DansBornesOrdreWeb(const VariableOrdreWeb& variable, float valeur) {
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    if (v.table == variable.table) return DecisionDansBornes(v, valeur);
  return DecisionDansBornes(valeur);
}

}  // namespace TN_FICHIER
}  // namespace

void WebOrdre::Ecrire(const std::string& texte) const {
  if (ligne) ligne(texte);
}

std::optional<std::string> WebOrdre::Envoyer(WebModule& module, QWidget* parent, const AdresseWeb& adresse,
                                             bool attente) {
  std::optional<std::string> reponse;
  try {
    std::optional<AttenteWebEnCours> panneau;
    if (attente) panneau.emplace(module, parent, "0");
    reponse = module.post(parent, adresse);
  } catch (...) {
    reponse.reset();  // the request layer reports its own failures; nothing more to say here
  }
  std::string chemin = adresse.page;
  for (std::size_t i = 0; i < adresse.requete.size(); ++i)
    chemin += (i == 0 ? "?" : "&") + adresse.requete[i].first + "=" + adresse.requete[i].second;
  Ecrire("call get " + chemin);
  Ecrire("return from get");
  Ecrire(LIGNE_STATUT_HTTP);
  Ecrire(module.derniereLigneStatut);
  Ecrire(LIGNE_TEXTE_REPONSE);
  if (!reponse) return std::nullopt;
  ReponseWeb = *reponse;
  Ecrire(ReponseWeb);
  return reponse;
}

bool WebOrdre::Recuperer(WebModule& module, QWidget* parent) {
  if (module.authentification(parent) == ConnexionRefusee) return false;
  // Every team's sheets of every year: a long reply, which may take the whole time-out.
  if (!Envoyer(module, parent,
               AdresseWeb(TN_FICHIER::PAGE_INFO_PARTIE, {{"idPartie", EntierWeb(webIdPartie)}}), true))
    return false;
  if (LireReponse(ReponseWeb)) return true;
  // A page of the web server itself (maintenance, an error in the service's script, an empty body)
  // tells nothing about the teams: it must not pass for a site where nobody entered.
  LogErreur("Ordres du site illisibles : " + ReponseWeb);
  return false;
}

bool WebOrdre::LireReponse(const std::string& reponse) {
  DocumentXml document;
  if (!document.Charger(reponse)) return false;
  const ElementXml racine = document.Racine();
  const std::optional<std::string> texteNombre = racine.Enfant(0).Texte();
  const std::optional<int> nombreAnnees =
      texteNombre ? TN_FICHIER::EntierOrdreWeb(*texteNombre) : std::nullopt;
  if (!nombreAnnees) return false;
  Ecrire("nb années: " + EntierWeb(*nombreAnnees));
  Illisibles.clear();
  LireAnnees(racine, *nombreAnnees);
  return true;
}

void WebOrdre::LireAnnees(const ElementXml& racine, int nombreAnnees) {
  for (int a = 1; a <= nombreAnnees; ++a) {
    const ElementXml annee = racine.Enfant(a);
    if (!annee.Existe()) return;
    // A year the tables do not have is left out; the years after it may still be read.
    if (a > NB_ANNEES_MAX) {
      Ecrire("année " + EntierWeb(a) + " hors des tables : ignorée");
      continue;
    }
    const int equipes = annee.NombreEnfants();
    for (int t = 0; t < equipes; ++t) {
      if (progression) progression(t, equipes);
      const ElementXml equipe = annee.Enfant(t);
      const std::optional<std::string> numero = equipe.Attribut("equipe");
      const std::optional<int> k = numero ? TN_FICHIER::EntierOrdreWeb(*numero) : std::nullopt;
      if (!k) return;
      if (*k < 1 || *k > NB_ENTREPRISES_MAX) {
        Ecrire("équipe " + EntierWeb(*k) + " hors des tables (année " + EntierWeb(a) + ") : ignorée");
        continue;
      }
      const int e = *k - 1;
      const std::optional<std::string> saisie = equipe.Attribut("set");
      if (!saisie) return;
      webFeuilleSaisie[e][a] = *saisie == "yes" ? 1.0f : 0.0f;
      const std::optional<std::string> verrou = equipe.Attribut("lock");
      if (!verrou) return;
      webFeuilleVerrouillee[e][a] = *verrou == "1" ? 1.0f : 0.0f;

      // A later element of the same team and year replaces the earlier one, its refusal included.
      Illisibles.erase({e, a});
      // The sheet is kept aside until it is known whole: [decision] the value and its text, when
      // read (the text of an unreadable value is not kept).
      std::array<std::optional<float>, NB_VARIABLES_ORDRE_WEB> valeurs{};
      std::array<std::optional<std::string>, NB_VARIABLES_ORDRE_WEB> textes{};
      bool coupee = false;
      for (int i = 0; i < equipe.NombreEnfants(); ++i) {
        const ElementXml ordre = equipe.Enfant(i);
        const std::optional<std::string> nom = ordre.Attribut("name");
        const std::optional<std::string> texte = ordre.Attribut("value");
        if (!nom || !texte) {
          coupee = true;
          break;
        }
        const int v = IndexVariableOrdreWeb(*nom);
        if (v < 0) continue;
        const NombreEquipe valeur = TN_FICHIER::ValeurOrdreWeb(VARIABLES_ORDRE_WEB[v], *texte);
        if (valeur.lecture != LectureNombre::Lu) {
          // Never read as 0 nor in part: the team's sheet is refused, naming the value as it came.
          Ecrire("valeur \"" + Citation(*texte) + "\" de " + *nom + " (équipe " + EntierWeb(*k) + ", année " +
                 EntierWeb(a) + ") illisible : feuille refusée");
          Illisibles.try_emplace({e, a}, ValeurIllisibleWeb{v, *texte, valeur.lecture});
          textes[v].reset();
        } else {
          textes[v] = *texte;
        }
        valeurs[v] = valeur.valeur;
      }
      if (const int manquante = TN_FICHIER::DecisionManquante(valeurs, webFeuilleSaisie[e][a] == 1.0f);
          manquante >= 0) {
        // Nothing of the sheet is stored: its cells keep what they held.
        Ecrire("entrée " + std::string(VARIABLES_ORDRE_WEB[manquante].nom) + " absente (équipe " +
               EntierWeb(*k) + ", année " + EntierWeb(a) + ") : feuille refusée");
        Illisibles.try_emplace({e, a}, ValeurIllisibleWeb{manquante, {}, LectureNombre::Lu, true});
      } else {
        for (int v = 0; v < NB_VARIABLES_ORDRE_WEB; ++v) {
          if (!valeurs[v]) continue;
          (this->*VARIABLES_ORDRE_WEB[v].tableWeb)[e][a] = *valeurs[v];
          if (textes[v])
            TextesLus[{e, a, v}] = *textes[v];
          else
            TextesLus.erase({e, a, v});
        }
      }
      if (coupee) return;
    }
  }
}

bool WebOrdre::BudgetSansPrix(const VariableOrdreWeb& variable, int entreprise, int annee) const {
  const TableauEntrepriseAnnee* prix[] = {&webPVA, &webPVB, &webPVC};
  const TableauEntrepriseAnnee* budgets[][2] = {{&webPBA, &webQLA}, {&webPBB, &webQLB}, {&webPBC, &webQLC}};
  const TableauEntrepriseAnnee* budget = &(this->*variable.tableWeb);
  for (int p = 0; p < 3; ++p)
    if (budget == budgets[p][0] || budget == budgets[p][1]) return (*prix[p])[entreprise][annee] == 0.0f;
  return false;
}

bool WebOrdre::ImporterOrdres(int annee, bool toutesEquipes, bool verifierSeulement,
                              const std::function<bool(int entreprise)>& cochee) {
  // The year can come from the server: one outside the game must not reach the tables.
  if (annee < 1 || annee > NombreAnnees || annee > NB_ANNEES_MAX) return false;
  Ecrire("-----IMPORT tour : " + EntierWeb(annee));
  OrdresManquants = false;
  Refus.clear();
  Plafonds.clear();
  EntreprisesModifiees.clear();
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  for (int e = 0; e < entreprises; ++e) {
    const bool choisie = toutesEquipes || (cochee && cochee(e));
    if (webFeuilleSaisie[e][annee] == 1.0f) {
      // A value the order form could not hold (a negative quantity, price, budget or count, or a
      // size the engine cannot compute from) is refused with the team's whole sheet, as a team
      // order file holding one is. Every refused sheet of the year is named, ticked or not (the
      // display never ticks one).
      if (const int negative = ValeurHorsBornes(e, annee); negative >= 0) {
        const RefusOrdreWeb refus = RefusDe(e, annee, negative);
        Refus.push_back(refus);
        Ecrire(TexteRefus(refus));
        LogErreur(TexteRefus(refus));
        continue;
      }
      if (!choisie) continue;
      Ecrire("-----IMPORT entreprise  : " + EntierWeb(e));
      bool modifiee = false;
      for (const int i : ORDRE_IMPORT_WEB) {
        const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[i];
        float& jeu = (*variable.table)[e][annee];
        const float saisie = (this->*variable.tableWeb)[e][annee];
        // A value the site holds as the game stores it is no new order, whatever the limits allow
        // today (the year before computed again, an older file): a decided year is compared as it
        // was decided, and the limits apply only to what enters the game.
        if (jeu == saisie) continue;
        // The order form would bring the value to its limits: the game keeps what the form keeps.
        const ValeurRetenue retenue = PlafonnerFinancement(*variable.table, e, annee, saisie);
        if (retenue.motif != MotifPlafond::Aucun)
          Plafonds.push_back({e, i, saisie, retenue.valeur, retenue.motif});
        const float web = retenue.valeur;
        if (jeu == web) continue;
        // A check compares the sheet with the orders as the engine kept them: a product offered
        // at no price loses its communication and quality budgets there, which is no new order.
        if (verifierSeulement && jeu == 0.0f && BudgetSansPrix(variable, e, annee)) continue;
        // The same for lay-offs beyond the workers the firm has, which the engine cut.
        if (verifierSeulement && variable.table == &LIC &&
            jeu == LicenciementsRetenus(web, NOMBREDOUVRIER[e][annee - 1], webEMB[e][annee]))
          continue;
        OrdresModifies = true;
        modifiee = true;
        if (!verifierSeulement) jeu = web;
      }
      if (modifiee) EntreprisesModifiees.push_back(e);
    }
    if (webFeuilleSaisie[e][annee] == 0.0f) OrdresManquants = true;
  }
  return OrdresModifies;
}

int WebOrdre::ValeurHorsBornes(int e, int annee) const {
  if (const auto illisible = Illisibles.find({e, annee}); illisible != Illisibles.end())
    return illisible->second.variable;
  for (const int i : ORDRE_IMPORT_WEB) {
    const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[i];
    if (!TN_FICHIER::DansBornesOrdreWeb(variable, (this->*variable.tableWeb)[e][annee])) return i;
  }
  return -1;
}

RefusOrdreWeb WebOrdre::RefusDe(int e, int annee, int variable) const {
  RefusOrdreWeb refus{e, variable, (this->*VARIABLES_ORDRE_WEB[variable].tableWeb)[e][annee], {}};
  if (const auto illisible = Illisibles.find({e, annee});
      illisible != Illisibles.end() && illisible->second.variable == variable) {
    refus.texteIllisible = illisible->second.texte;
    refus.lecture = illisible->second.lecture;
    refus.manquante = illisible->second.manquante;
  } else if (const auto texte = TextesLus.find({e, annee, variable}); texte != TextesLus.end()) {
    // The text of the value the cell holds, not of one the cell held before.
    const NombreEquipe relu =
        TN_FICHIER::ValeurOrdreWeb(VARIABLES_ORDRE_WEB[static_cast<std::size_t>(variable)], texte->second);
    if (relu.lecture == LectureNombre::Lu && relu.valeur == refus.valeur) refus.texte = texte->second;
  }
  return refus;
}

std::string WebOrdre::NomVariable(int variable) {
  if (variable < 0 || variable >= NB_VARIABLES_ORDRE_WEB) return {};
  return NomDecision(VARIABLES_ORDRE_WEB[static_cast<std::size_t>(variable)].table);
}

std::string WebOrdre::TexteRefus(const RefusOrdreWeb& refus) {
  // The field as the order form names it and the value as the site sent it, as a team order
  // file's refusal names and quotes them.
  const std::string nom = NomVariable(refus.variable);
  if (refus.manquante && refus.variable >= 0 && refus.variable < NB_VARIABLES_ORDRE_WEB)
    return Composer(Msg("WebOrdre_FeuilleRefuseeManquante"),
                    {refus.entreprise + 1, nom,
                     std::string(VARIABLES_ORDRE_WEB[static_cast<std::size_t>(refus.variable)].nom)});
  switch (refus.lecture) {
    case LectureNombre::Vide:
      return Composer(Msg("WebOrdre_FeuilleRefuseeVide"), {refus.entreprise + 1, nom});
    case LectureNombre::NonEntier:
      return Composer(Msg("WebOrdre_FeuilleRefuseeNonEntiere"),
                      {refus.entreprise + 1, nom, Citation(refus.texteIllisible)});
    case LectureNombre::Illisible:
      return Composer(Msg("WebOrdre_FeuilleRefuseeIllisible"),
                      {refus.entreprise + 1, nom, Citation(refus.texteIllisible)});
    case LectureNombre::Separateur:
      return Composer(Msg("WebOrdre_FeuilleRefuseeSeparateur"),
                      {refus.entreprise + 1, nom, Citation(refus.texteIllisible)});
    case LectureNombre::Ambigu:
      return Composer(Msg("WebOrdre_FeuilleRefuseeAmbigue"),
                      {refus.entreprise + 1, nom, Citation(refus.texteIllisible)});
    case LectureNombre::HorsPlage:
      return Composer(Msg("WebOrdre_FeuilleRefuseeHorsPlage"),
                      {refus.entreprise + 1, nom, Citation(refus.texteIllisible)});
    case LectureNombre::Lu:
      break;
  }
  return Composer(Msg("WebOrdre_FeuilleRefusee"),
                  {refus.entreprise + 1, nom, CitationValeur(refus.valeur, refus.texte)});
}

std::string WebOrdre::TextePlafond(const PlafondOrdreWeb& plafond) {
  const std::string motif(CleMotifPlafond(plafond.motif));
  return Composer(Msg("WebOrdre_ValeurPlafonnee"),
                  {plafond.entreprise + 1, NomVariable(plafond.variable), TexteValeur(plafond.saisie),
                   TexteValeur(plafond.retenue), motif.empty() ? std::string() : Msg(motif)});
}

IssueCommandeWeb WebOrdre::VerrouillerTour(WebModule& module, QWidget* parent, bool lock) {
  const std::string action = lock ? "lock" : "unlock";
  // The turn sent is the service's current one, read with its lock before anything is sent: the
  // same check as the padlocks', which a copy of the game left behind never gets past.
  std::string annee;
  const auto envoyer = [&] {
    annee = EntierWeb(AnneeCalendaire(TourWeb));
    Ecrire("-----" + action + " - tour : " + annee);
    // The lock is tried even when the log-in fails: the request layer logs in again if it must.
    module.authentification(parent);
    const std::optional<std::string> reponse = Envoyer(
        module, parent,
        AdresseWeb(TN_FICHIER::PAGE_LOCK_TOUR,
                   {{"action", action}, {"idPartie", EntierWeb(webIdPartie)}, {"tour", EntierWeb(TourWeb)}}),
        false);
    // Only the service's "<OK>" is a lock taken: a page answered in its place locks nothing, and
    // the turn read back from the service then says what it holds.
    if (reponse && reponse->rfind("<OK>", 0) != 0)
      LogErreur("Verrouillage des ordres : réponse inattendue du service web : " + *reponse);
    return reponse && reponse->rfind("<OK>", 0) == 0;
  };
  bool pris = false;
  const IssueCommandeWeb issue = BasculerVerrouTourWeb(module, parent, lock, envoyer, &pris);
  // A lock the service did not take has been told as such: a confirmation would contradict it.
  if (pris)
    Avertissement(
        Msg(lock ? "WebOrdre_OrdresVerrouillesPourAnnee" : "WebOrdre_OrdresDeverrouillesPourAnnee") + " " +
            annee,
        Msg("WebOrdre_ImportOrdres_Titre"));
  return issue;
}

std::string WebOrdre::TexteImport() const {
  std::string texte =
      Msg("WebOrdre_ImportOrdresRealisePourAnnee") + " " + EntierWeb(TN_FICHIER::AnneeCalendaireOrdreWeb());
  if (!Refus.empty()) {
    texte += "\n\n" + Msg("WebOrdre_FeuillesRefusees");
    for (const RefusOrdreWeb& refus : Refus) texte += "\n" + TexteRefus(refus);
  }
  if (!Plafonds.empty()) {
    texte += "\n\n" + Msg("WebOrdre_ValeursPlafonnees");
    for (const PlafondOrdreWeb& plafond : Plafonds) texte += "\n" + TextePlafond(plafond);
  }
  return texte;
}

std::string WebOrdre::TexteEcarts(const std::string& differences) const {
  std::string texte;
  if (!EntreprisesModifiees.empty()) {
    std::string equipes;
    for (const int e : EntreprisesModifiees) equipes += (equipes.empty() ? "" : ", ") + EntierWeb(e + 1);
    texte = differences + "\n" + Composer(Msg("WebOrdre_EquipesOrdresDifferents"), {equipes});
  }
  if (!Refus.empty()) {
    if (!texte.empty()) texte += "\n\n";
    for (const RefusOrdreWeb& refus : Refus) texte += TexteRefus(refus) + "\n";
    texte += Msg("WebOrdre_FeuillesACorrigerSurSite");
  }
  return texte;
}

void WebOrdre::MessageImport() const {
  Avertissement(TexteImport(), Msg("WebOrdre_ImportOrdres_Titre"));
}

void WebOrdre::Importer(const std::function<bool(int entreprise)>& cochee) {
  ImporterOrdres(AnneeCourante, false, false, cochee);
  MessageImport();
}

void WebOrdre::ImporterToutes() {
  ImporterOrdres(AnneeCourante, true, false);
  MessageImport();
}

std::vector<BlocEntete> WebOrdre::Entetes(bool primeAnnuelle) {
  std::vector<BlocEntete> blocs;
  int x = GAUCHE_COLONNES;
  for (const ColonneOrdreWeb& colonne : COLONNES_ORDRE_WEB) {
    if (!primeAnnuelle && VARIABLES_ORDRE_WEB[colonne.variable].nom == "PrimeAnnuelleSaisie") continue;
    const bool suite =
        !blocs.empty() && colonne.groupe != GroupeColonneWeb::Aucun && blocs.back().groupe == colonne.groupe;
    if (!suite) blocs.push_back({colonne.groupe, x, 0, {}});
    blocs.back().colonnes.push_back({x, &colonne});
    blocs.back().largeur += LARGEUR_COLONNE;
    x += LARGEUR_COLONNE;
  }
  return blocs;
}

std::string WebOrdre::LegendeGroupe(GroupeColonneWeb groupe) {
  switch (groupe) {
    case GroupeColonneWeb::Aucun:
      return {};
    case GroupeColonneWeb::ProduitA:
      return NomProduitA;
    case GroupeColonneWeb::ProduitB:
      return NomProduitB;
    case GroupeColonneWeb::ProduitC:
      return NomProduitC;
    case GroupeColonneWeb::Achats:
      return Msg("WebOrdre_Achats");
    case GroupeColonneWeb::Ventes:
      return Msg("WebOrdre_MachinesVendues");
    case GroupeColonneWeb::Financement:
      return Msg("WebOrdre_Financement");
    case GroupeColonneWeb::Previsions:
      return Msg("WebOrdre_Previsions");
    case GroupeColonneWeb::Etudes:
      return Msg("WebOrdre_Etudes");
  }
  return {};
}

LigneOrdreWeb WebOrdre::Ligne(int e, int a, bool primeAnnuelle) const {
  LigneOrdreWeb ligneAffichee;
  ligneAffichee.haut = HAUT_PREMIERE_LIGNE + HAUTEUR_LIGNE * e;
  ligneAffichee.libelle = Composer(Msg("WebOrdre_LibelleEntreprise"), {e + 1});
  if (e < 0 || e >= NB_ENTREPRISES_MAX || a < 0 || a > NB_ANNEES_MAX) return ligneAffichee;
  ligneAffichee.verrouillee = webFeuilleVerrouillee[e][a] == 1.0f;
  ligneAffichee.saisie = webFeuilleSaisie[e][a] == 1.0f;
  if (!ligneAffichee.saisie) return ligneAffichee;
  // A sheet the import would leave out is never ticked: its refused value is marked instead.
  const int negative = ValeurHorsBornes(e, a);
  if (negative >= 0) {
    ligneAffichee.refusee = true;
    ligneAffichee.motifRefus = TexteRefus(RefusDe(e, a, negative));
  }
  for (const BlocEntete& bloc : Entetes(primeAnnuelle)) {
    for (const ColonneAffichee& colonne : bloc.colonnes) {
      const int v = colonne.colonne->variable;
      const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[v];
      const float saisie = (this->*variable.tableWeb)[e][a];
      const ValeurRetenue retenue = PlafonnerFinancement(*variable.table, e, a, saisie);
      const float jeu = (*variable.table)[e][a];
      CelluleOrdreWeb cellule;
      cellule.gauche = colonne.gauche;
      cellule.texte = TexteValeur(saisie);
      if (v == negative) {
        cellule.refusee = true;
        // An unreadable value is shown as the site sent it, a missing one as nothing.
        if (const RefusOrdreWeb refus = RefusDe(e, a, v);
            refus.lecture != LectureNombre::Lu || refus.manquante)
          cellule.texte = refus.texteIllisible;
        cellule.bulle = ligneAffichee.motifRefus;
      } else if (retenue.valeur != jeu) {
        cellule.differente = true;
        cellule.bulle = LibelleDeuxPoints(Msg("WebOrdre_ValeurActuelle")) + " " + TexteValeur(jeu);
        if (!ligneAffichee.refusee) ligneAffichee.aImporter = true;
      }
      if (retenue.motif != MotifPlafond::Aucun && !cellule.refusee) {
        // The value the game keeps is what the firm's sheet shows once imported.
        cellule.plafonnee = true;
        const std::string plafond = TextePlafond({e, v, saisie, retenue.valeur, retenue.motif});
        cellule.bulle = cellule.bulle.empty() ? plafond : cellule.bulle + "\n" + plafond;
      }
      ligneAffichee.cellules.push_back(std::move(cellule));
    }
  }
  return ligneAffichee;
}

std::string WebOrdre::TexteValeur(float valeur) {
  if (!std::isfinite(valeur) || valeur == 0.0f) return "0";
  // Widened to 64 bits, 14.9 would read 14.8999996185303: the value as the site sent it is the
  // shortest text that the 32-bit value reads back from.
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  std::string texte(tampon, fin.ptr);
  std::replace(texte.begin(), texte.end(), '.', SeparateurDecimal());
  return texte;
}

}  // namespace tn
