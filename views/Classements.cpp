/*
 * Ranks the firms in play by a weighted mean of their criteria over the last years, and keeps the
 * choices behind that ranking as named profiles. The editing methods change a slot, a weight or
 * the number of years, then call AfficherClassement, which runs CalculerScores, then
 * TrierEntreprises, then writes the grid's texts from both results. They also clear the profile
 * choice, since the settings no longer match it. Profiles hold criterion numbers while the slots
 * hold entry indices, so AjouterProfil and AppliquerProfil convert between the two through the
 * catalogue. At the end stand two free functions, for the window's layout and for its weight
 * boxes.
 */
#include "views/Classements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "files/FichierTexte.h"
#include "files/LectureNombre.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/Dialogues.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/Indice.h"
#include "views/TailleVue.h"

namespace tn {

// These three arrays have no initial value in the class, so they must be filled here before
// anything reads them. A slot left at 0 would pass for entry 0 instead of an empty slot.
Classements::Classements() {
  CritereSlot.fill(-1);
  ponderations.fill(1);
  effacerVisible.fill(false);
}

void Classements::Afficher() {
  nombreAnnees = 1;
  AfficherClassement();
  RemplirComboProfils();
}

// The upper bound is raised to at least 1 because std::clamp needs its low bound not above its
// high one. In year 0 the result is therefore 1, and PremiereAnnee gives 0.
int Classements::NombreAnneesLu() const {
  return std::clamp(nombreAnnees, 1, std::max(AnneeCourante, 1));
}

// Both ends count: in year 5 with 3 years averaged the first is 5 - 2 = 3, so years 3, 4 and 5 are
// read.
int Classements::PremiereAnnee() const {
  return AnneeCourante - (NombreAnneesLu() - 1);
}

std::vector<std::string> Classements::AnneesProposees() const {
  std::vector<std::string> annees;
  for (int n = 1; n <= AnneeCourante; ++n) annees.push_back(std::to_string(n));
  return annees;
}

int Classements::NombreLignesGrille() const {
  return std::clamp(NombreEntreprises, 0, NB_ENTREPRISES_MAX) + 1;
}

bool Classements::SlotRempli() const {
  return std::any_of(CritereSlot.begin(), CritereSlot.end(), [](int e) { return e != -1; });
}

// Works in two passes. The first places each firm between the lowest and the highest value of its
// criterion for one year: values 20, 50 and 80 score 0, 50 and 100. The second combines the slots
// by weight and averages the years. As each year is scaled on its own, a score tells a firm's
// standing among the others that year, not its progress from one year to the next.
void Classements::CalculerScores(int a0, int a1, TableScores& table, ScoresFinaux& finaux) const {
  const int n = std::clamp(NombreEntreprises, 1, NB_ENTREPRISES_MAX);
  a0 = std::max(a0, 0);
  a1 = std::min(a1, NB_ANNEES_MAX);
  for (int a = a0; a <= a1; ++a) {
    for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
      if (CritereSlot[Indice(k)] == -1) continue;
      const TableauEntrepriseAnnee& v = DonneesCritere(CritereSlot[Indice(k)]);
      float min = v[0][a];
      float max = v[0][a];
      for (int i = 1; i < n; ++i) {
        if (v[i][a] > max) max = v[i][a];
        if (v[i][a] < min) min = v[i][a];
      }
      // Firms that all stand equal score 0: there is nothing to tell them apart by.
      const float etendue = max - min;
      for (int i = 0; i < n; ++i) {
        float score = (v[i][a] - min) * 100.0f;
        // With a zero range every difference from the minimum is already 0. Dividing would give
        // 0/0, a NaN that the sort's comparisons cannot order.
        if (etendue != 0.0f) score = score / etendue;
        table[k][i][a] = score;
      }
    }
  }
  // Empty slots are left out of the total, so the shares of the filled ones add up to 1 and the
  // combined score stays on the 0 to 100 scale. Scores 100 and 50 with weights 3 and 1 give 75 +
  // 12.5 = 87.5.
  int W = 0;
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k)
    if (CritereSlot[Indice(k)] != -1) W += ponderations[Indice(k)];
  // If the limits leave no year, the loop below does not run and the divisor 1 makes the mean 0
  // instead of dividing by zero.
  const int annees = std::max(a1 - a0 + 1, 1);
  for (int i = 0; i < n; ++i) {
    float somme = 0.0f;
    for (int a = a0; a <= a1; ++a) {
      float combine = 0.0f;
      // Weights that add up to nothing or less (a profile may bring them) weigh nothing: every
      // combined score is then 0.
      if (W > 0) {
        for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
          if (CritereSlot[Indice(k)] == -1) continue;
          const float terme =
              static_cast<float>(ponderations[Indice(k)]) * table[k][i][a] / static_cast<float>(W);
          combine += terme;
        }
      }
      somme += combine;
    }
    finaux[Indice(i)] = somme / static_cast<float>(annees);
  }
}

// Fills only the first n places of `ordre`. The strict comparison never swaps two equal scores
// directly, but a swap with a third firm can still reverse them, so a stable sort would not give
// the same order of ties.
void Classements::TrierEntreprises(OrdreEntreprises& ordre, const ScoresFinaux& finaux) {
  const int n = std::clamp(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  for (int i = 0; i < n; ++i) ordre[Indice(i)] = i;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (finaux[Indice(ordre[Indice(i)])] < finaux[Indice(ordre[Indice(j)])])
        std::swap(ordre[Indice(i)], ordre[Indice(j)]);
}

void Classements::AfficherClassement() {
  grille[0] = {Msg("Classements_Classement"), Msg("Classements_NumeroDeLEntreprise"),
               Msg("Classements_NomDeLEntreprise"), Msg("Classements_Score")};
  const int n = NombreLignesGrille() - 1;
  // Without a criterion only the texts are blanked: Scores, scoresFinaux and ordre keep what the
  // last ranking left in them.
  if (!SlotRempli()) {
    for (int r = 1; r <= n; ++r) grille[Indice(r)] = {" ", " ", " ", " "};
    return;
  }
  // The order matters: the sort reads the final scores just computed, and the rows below read
  // both.
  CalculerScores(PremiereAnnee(), AnneeCourante, Scores, scoresFinaux);
  TrierEntreprises(ordre, scoresFinaux);
  for (int p = 0; p < n; ++p) {
    const int f = ordre[Indice(p)];
    // A firm that ties with the one above shares its rank: the rank is shown once, on the first.
    const bool exAequo = p > 0 && scoresFinaux[Indice(f)] == scoresFinaux[Indice(ordre[Indice(p - 1)])];
    // The rank comes from the place in the order, so ties use up ranks: scores 90, 80, 80, 70 show
    // 1, 2, a blank and 4. Equality is tested on the float scores, not on the texts shown.
    grille[Indice(p + 1)] = {exAequo ? std::string(" ") : "     " + std::to_string(p + 1),
                             "      " + std::to_string(f + 1), "  " + NomEntreprise[Indice(f)],
                             "  " + TexteEntier(scoresFinaux[Indice(f)])};
  }
}

// A criterion already in the slot is replaced. Nothing stops the same criterion from filling two
// slots; it then counts with both weights.
bool Classements::DeposerCritere(int k, int entree) {
  if (k < 0 || k >= NB_SLOTS_CLASSEMENT || !catalogue.EstCritere(entree)) return false;
  CritereSlot[Indice(k)] = entree;
  AfficherClassement();
  effacerVisible[Indice(k)] = true;
  DeselectionnerProfil();
  return true;
}

bool Classements::AjouterCritere(int entree) {
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k)
    if (CritereSlot[Indice(k)] == -1) return DeposerCritere(k, entree);
  return false;
}

// `k` must be a valid slot, as it is not checked here. The weight stays and will apply to the next
// criterion put there.
void Classements::EffacerCritere(int k) {
  DeselectionnerProfil();
  CritereSlot[Indice(k)] = -1;
  AfficherClassement();
  effacerVisible[Indice(k)] = false;
}

void Classements::EffacerCritereParTouche(int touche, int k) {
  if (touche == TOUCHE_EFFACEMENT) CritereSlot[Indice(k)] = -1;
  DeselectionnerProfil();
  AfficherClassement();
}

bool Classements::MonterPonderation(int k) {
  int& w = ponderations[Indice(k)];
  if (w >= PONDERATION_MAX) return false;
  // A profile or a typed text can leave a weight outside the limits, so the step also brings it
  // back: -3 goes straight to 1, and in DescendrePonderation 9 goes straight to 5.
  w = std::max(w + 1, PONDERATION_MIN);
  DeselectionnerProfil();
  AfficherClassement();
  return true;
}

bool Classements::DescendrePonderation(int k) {
  int& w = ponderations[Indice(k)];
  if (w <= PONDERATION_MIN) return false;
  w = std::min(w - 1, PONDERATION_MAX);
  DeselectionnerProfil();
  AfficherClassement();
  return true;
}

bool Classements::TaperPonderation(int k, int chiffre) {
  int& w = ponderations[Indice(k)];
  // Typing the weight already set returns early, which keeps the selected profile selected.
  if (chiffre < PONDERATION_MIN || chiffre > PONDERATION_MAX || chiffre == w) return false;
  w = chiffre;
  DeselectionnerProfil();
  AfficherClassement();
  return true;
}

int Classements::LirePonderation(const std::string& texte) {
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Entier);
  return lu.Lu() ? static_cast<int>(lu.valeur) : 1;
}

void Classements::DefinirPonderation(int k, const std::string& texte) {
  ponderations[Indice(k)] = LirePonderation(texte);
  DeselectionnerProfil();
  AfficherClassement();
}

// The number is stored as given; NombreAnneesLu limits it each time it is read.
void Classements::ChoisirNombreAnnees(int n) {
  nombreAnnees = n;
  DeselectionnerProfil();
  AfficherClassement();
}

std::string Classements::TexteSlot(int k) const {
  const int e = CritereSlot[Indice(k)];
  return e == -1 ? std::string() : catalogue.LibelleEntree[Indice(e)];
}

// The empty item at 0 shifts the list by one: item k stands for Profils()[k - 1]. The selection is
// reset here, so a caller that wants an item selected must set it afterwards.
std::vector<std::string> Classements::RemplirComboProfils() {
  std::vector<std::string> items{std::string()};
  for (const Profil& p : Profils()) items.push_back(p.titre);
  profilSelectionne = -1;
  return items;
}

// The number follows the count, not the titles: after a deletion the proposed name may already be
// borne by a profile, which NomProfilLibre can tell.
std::string Classements::NomProfilPropose() const {
  return Composer(Msg("Classements_NomProfilPropose"), {static_cast<int>(Profils().size()) + 1});
}

bool Classements::NomProfilLibre(const std::string& titre) {
  return std::none_of(Profils().begin(), Profils().end(), [&](const Profil& p) { return p.titre == titre; });
}

void Classements::AjouterProfil(const std::string& titre) {
  Profil profil;
  profil.titre = titre;
  profil.nombreAnnees = NombreAnneesLu();
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    const int entree = CritereSlot[Indice(k)];
    // The criterion number is kept, not the entry index, because an entry index also counts the
    // headings and would shift with them.
    profil.criteres[Indice(k)] = entree == -1 ? CRITERE_VIDE : catalogue.VariableEntree[Indice(entree)];
    profil.ponderations[Indice(k)] = ponderations[Indice(k)];
    if (entree != -1)
      LogDebug("critere " + std::to_string(k) + " : varClass: " + std::to_string(entree) +
               " indexVariablesArbre: " + std::to_string(profil.criteres[Indice(k)]));
  }
  Profils().push_back(std::move(profil));
  RemplirComboProfils();
  // Set after the refill, which resets it. The new profile is last, so its item equals the size of
  // the list.
  profilSelectionne = static_cast<int>(Profils().size());
}

bool Classements::AppliquerProfil(int item) {
  if (item < 1 || item > static_cast<int>(Profils().size())) return false;
  const Profil p = Profils()[Indice(item - 1)];
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    ponderations[Indice(k)] = p.ponderations[Indice(k)];
    // A number the catalogue does not know would index past it: the slot stays empty.
    const int numero = p.criteres[Indice(k)];
    CritereSlot[Indice(k)] = CritereConnu(numero) ? catalogue.EntreeVariable[Indice(numero)] : -1;
    // A slot the profile fills offers to clear it, an empty one to choose a criterion.
    effacerVisible[Indice(k)] = CritereSlot[Indice(k)] != -1;
    if (CritereSlot[Indice(k)] != -1)
      LogDebug("critere " + std::to_string(k) + " : varClass(indexArbre): " +
               std::to_string(CritereSlot[Indice(k)]) + " indexVariables: " + std::to_string(numero));
  }
  // A profile saved over 8 years and applied in year 3 averages 3.
  nombreAnnees = std::clamp(std::min(p.nombreAnnees, AnneeCourante), 1, std::max(AnneeCourante, 1));
  AfficherClassement();
  profilSelectionne = item;
  return true;
}

bool Classements::SupprimerProfil() {
  const int item = profilSelectionne;
  if (item < 1 || item > static_cast<int>(Profils().size())) return false;
  Profils().erase(Profils().begin() + (item - 1));
  RemplirComboProfils();
  return true;
}

std::string Classements::TitreProfilSelectionne() const {
  if (profilSelectionne < 1 || profilSelectionne > static_cast<int>(Profils().size())) return {};
  return Profils()[Indice(profilSelectionne - 1)].titre;
}

ChargementProfils Classements::ChargerProfils(const std::string& fichier, Persistence& persistence,
                                              BoitesDialogue& dialogues) {
  FichierProfils = fichier;
  // An empty list raises no question and takes the replacing path, where there is nothing to lose.
  bool vider = true;
  if (!Profils().empty()) {
    switch (dialogues.Question(Msg("Classements_AjoutOuRemplaceProfiles"),
                               Msg("Classements_AjoutOuRemplaceProfiles_Title"), Boutons::OuiNonAnnuler,
                               Reponse::Oui, Reponse::Annuler, Icone::Question)) {
      case Reponse::Oui:
        vider = false;
        break;
      case Reponse::Non:
        break;
      default:
        return ChargementProfils::Annule;
    }
  }
  bool charge = false;
  // Only a regular file is opened: a pipe named like a profile file would hold the open for ever.
  FichierLu flux(CheminUtf8(FichierProfils));
  if (!flux) {
    LogErreur("Fichier de profils illisible : " + FichierProfils);
    dialogues.Message(Composer(Msg("Classements_ErreurLectureProfils"), {FichierProfils}),
                      Msg("Classements_ErreurLectureProfils_Title"), Icone::Erreur);
  } else {
    // A file that is no profile file is reported by the file code itself.
    const std::size_t avant = vider ? 0 : Profils().size();
    charge = persistence.ChargerProfils(flux.Flux(), vider) == 1;
    // Added to the list, a profile it holds already (the file it was saved to, read back) comes
    // in once.
    std::vector<Profil>& liste = Profils();
    // Only the profiles just read, from `avant` on, are compared with those held before, so
    // duplicates within the file both stay. Going backwards keeps an erase from shifting the
    // places still to visit. When the list is replaced, `avant` is 0, the searched range is empty
    // and nothing is removed.
    for (std::size_t i = liste.size(); i-- > avant;)
      if (std::find(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(avant), liste[i]) !=
          liste.begin() + static_cast<std::ptrdiff_t>(avant))
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
  }
  RemplirComboProfils();
  return charge ? ChargementProfils::Charge : ChargementProfils::Echec;
}

bool Classements::SauvegarderProfils(const std::string& fichier, Persistence& persistence,
                                     BoitesDialogue& dialogues) {
  // Must come before the save, which is given no path, and the failure message names the same
  // file.
  FichierProfils = fichier;
  if (persistence.SauvegarderProfils() != 1) {
    // The file and the cause the system gave, as a save or an export says them.
    const std::string message = MessageEchecEcriture(CheminUtf8(FichierProfils), persistence.echecProfils);
    LogErreur(message);
    dialogues.Message(message, Msg("Classements_ErreurSauvegardeProfils_Title"), Icone::Erreur);
    return false;
  }
  dialogues.Message(Msg("Classements_ProfilsSauve"), Msg("Classements_ProfilsSauve_Title"), Icone::Aucune);
  return true;
}

DispositionClassements DisposerControles(int largeur, int hauteur, int hauteurGrille, int hautBoite,
                                         int basDernierSlot, int hautGraphique, double echelle) {
  // The design's gaps, counted in the client area so that only they grow with the font.
  const auto e = [echelle](int longueur) { return static_cast<int>(std::lround(longueur * echelle)); };
  const int client = hauteur - CADRE_VUE_HAUTEUR;
  DispositionClassements d;
  // The frame does not grow with the font, so it is taken out before scaling; at scale 1 the
  // buttons stand at hauteur - 100. The rest is stacked upwards from there: height 800, grid 220
  // and box top 60 give buttons 700, grid 460, title 435 and box height 355.
  d.hautBoutons = client - e(100 - CADRE_VUE_HAUTEUR);
  d.gaucheRetour = largeur - CADRE_VUE_LARGEUR - e(120 - CADRE_VUE_LARGEUR);
  d.hautGrille = d.hautBoutons - hauteurGrille - e(20);
  d.hautTitreGrille = d.hautGrille - e(25);
  d.hauteurBoite = d.hautTitreGrille - e(20) - hautBoite;
  // A box taller than its rows need shrinks to them, and the grid moves up under it.
  const int besoin = basDernierSlot + e(10);
  // In the same example a last slot ending at 300 needs 310, less than 355: the box becomes 310,
  // the title moves to 390 and the grid to 415.
  if (besoin < d.hauteurBoite) {
    d.hauteurBoite = besoin;
    d.hautTitreGrille = hautBoite + d.hauteurBoite + e(20);
    d.hautGrille = d.hautTitreGrille + e(25);
  }
  d.hauteurCadreSlots = d.hauteurBoite + e(30);
  d.hauteurGraphique = d.hautBoutons - hautGraphique - e(10);
  return d;
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept.
const std::vector<BoiteNombreDecrite>& BoitesNombreClassements() {
  static const std::vector<BoiteNombreDecrite> boites = {
      {"TFClassements", "ECO", GenreNombre::Compte, LargeurNombre::Entier, PONDERATION_MIN, PONDERATION_MAX,
       0, false, true, EntreeBoite::Touches},
  };
  return boites;
}

}  // namespace tn
