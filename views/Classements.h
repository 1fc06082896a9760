#pragma once
// The multi-criteria ranking: ten weighted slots that hold criteria of the catalogue, the number
// of last years averaged, a score from 0 to 100 per firm, criterion and year, the firms ordered by
// their mean combined score, and the texts of the ranking grid. The rankings window shows this
// state and passes its events on; the chart, the detail table, the printout and the profiles read
// and write the same members.

#include <array>
#include <string>
#include <vector>

#include "model/GameTypes.h"
#include "model/Profil.h"  // PONDERATION_MIN, PONDERATION_MAX
#include "services/BoiteNombreDecrite.h"
#include "views/CatalogueCriteres.h"

namespace tn {

class BoitesDialogue;
class Persistence;

constexpr int NB_SLOTS_CLASSEMENT = 10;
constexpr int COLONNES_CLASSEMENT = 4;
constexpr int HAUTEUR_LIGNE_CLASSEMENT = 20;  // a grid row with its lines
constexpr int TOUCHE_EFFACEMENT = 8;          // Backspace

// Per slot, firm and year index: the score of the slot's criterion, 0 to 100.
using TableScores = float[NB_SLOTS_CLASSEMENT][NB_ENTREPRISES_MAX][NB_ANNEES_SLOTS];
using ScoresFinaux = std::array<float, NB_ENTREPRISES_MAX>;
// Firm indices, the firm ranked first at 0.
using OrdreEntreprises = std::array<int, NB_ENTREPRISES_MAX>;
using LigneClassement = std::array<std::string, COLONNES_CLASSEMENT>;

enum class ChargementProfils { Charge, Echec, Annule };

class Classements {
 public:
  // Every slot empty with weight 1, the year shown alone, the catalogue in the current language.
  Classements();

  // The window being shown: the years offered, the year shown alone, the first ranking, nothing
  // selected in the profile list.
  void Afficher();

  // --- The ranking ---
  // Recomputes the scores with the slots, weights and years as they stand and rewrites the grid.
  void AfficherClassement();
  // The per-slot scores of the years a0 .. a1 into `table` and each firm's mean combined score
  // into `finaux`. Cells of other years, firms and empty slots are left as they were.
  void CalculerScores(int a0, int a1, TableScores& table, ScoresFinaux& finaux) const;
  // The firms in play by decreasing final score. Ties are left in the order this exchange sort
  // gives them, which the grid and the chart both rely on (5, 5, 7 gives 2, 1, 0).
  static void TrierEntreprises(OrdreEntreprises& ordre, const ScoresFinaux& finaux);
  const TableauEntrepriseAnnee& DonneesCritere(int entree) const { return catalogue.DonneesCritere(entree); }

  // The number of years averaged, within 1 .. AnneeCourante whatever was written into it.
  int NombreAnneesLu() const;
  // The first year the ranking averages; the last is AnneeCourante.
  int PremiereAnnee() const;
  // The texts of the years box: "1" to the year index shown.
  std::vector<std::string> AnneesProposees() const;
  // Rows of the grid: a title row and one per firm in play; its height in pixels.
  int NombreLignesGrille() const;
  int HauteurGrille() const { return NombreLignesGrille() * HAUTEUR_LIGNE_CLASSEMENT; }
  // True when at least one slot holds a criterion.
  bool SlotRempli() const;

  // --- Editing by hand: each change ranks again and clears the choice of profile ---
  // Puts the criterion at `entree` into slot k; false, nothing changed, when it is no criterion.
  bool DeposerCritere(int k, int entree);
  // The criterion put into the first empty slot, as Enter in the criteria list does; false when
  // every slot is taken or the entry is no criterion.
  bool AjouterCritere(int entree);
  // The ">>" button.
  void EffacerCritere(int k);
  // A key typed in slot k's box: Backspace empties the slot and leaves its buttons as they are.
  void EffacerCritereParTouche(int touche, int k);
  // The up and down buttons: one step within 1 .. 5; false when the weight stays as it is.
  bool MonterPonderation(int k);
  bool DescendrePonderation(int k);
  // A digit typed in slot k's weight box: the weight it names, when within 1 .. 5; false, the
  // weight as it was, for any other digit or the weight already set.
  bool TaperPonderation(int k, int chiffre);
  // A weight written into slot k's box: a text that is not a whole number counts as 1.
  void DefinirPonderation(int k, const std::string& texte);
  static int LirePonderation(const std::string& texte);
  // A number of years chosen in the years box.
  void ChoisirNombreAnnees(int n);

  // The label slot k's box shows: its criterion's, or empty.
  std::string TexteSlot(int k) const;

  // --- The profile list ---
  // The items of the profile box: an empty item (no profile), then every profile's title in list
  // order. Nothing is selected afterwards.
  std::vector<std::string> RemplirComboProfils();
  // Selects the empty item: the slots no longer match a profile.
  void DeselectionnerProfil() { profilSelectionne = 0; }
  // The name the name dialog proposes for a new profile: the next number after the list's count.
  std::string NomProfilPropose() const;
  // True when no profile bears exactly that title (letter case and blanks count).
  static bool NomProfilLibre(const std::string& titre);
  // Keeps the current slots, weights and years as a new profile at the end of the list and
  // selects it.
  void AjouterProfil(const std::string& titre);
  // Applies the profile of item `item` of the profile box and selects it again; false, nothing
  // changed, for the empty item or no item. A criterion the catalogue does not know empties its
  // slot, and the years keep within 1 .. AnneeCourante.
  bool AppliquerProfil(int item);
  // Deletes the selected profile without a question; the slots keep their settings. False when no
  // profile is selected.
  bool SupprimerProfil();
  // The title of the selected profile; empty when none is selected.
  std::string TitreProfilSelectionne() const;
  // Reads the profile file `fichier` (the name chosen, kept as FichierProfils). When profiles
  // exist, asks whether the file's are added (Yes), replace them (No) or not loaded (Cancel). A
  // file that cannot be read is reported and leaves the list as it was. The profile box is
  // refilled in every case but Cancel, nothing selected.
  ChargementProfils ChargerProfils(const std::string& fichier, Persistence& persistence,
                                   BoitesDialogue& dialogues);
  // Writes every profile to `fichier` (kept as FichierProfils); the saving is confirmed only once
  // the file is whole on disk, a failure is logged and reported.
  bool SauvegarderProfils(const std::string& fichier, Persistence& persistence, BoitesDialogue& dialogues);

  CatalogueCriteres catalogue;
  std::array<int, NB_SLOTS_CLASSEMENT> CritereSlot;      // entry index, -1 for an empty slot
  std::array<int, NB_SLOTS_CLASSEMENT> ponderations;     // the weight boxes
  std::array<bool, NB_SLOTS_CLASSEMENT> effacerVisible;  // ">>" shown in place of "<<"
  int nombreAnnees = 1;                                  // the years box
  int profilSelectionne = -1;  // item of the profile box: -1 none, 0 the empty item, k profile k
  TableScores Scores{};        // the last ranking's, read by the detail table
  ScoresFinaux scoresFinaux{};
  OrdreEntreprises ordre{};
  // Row 0 the column titles, then one row per firm in play.
  std::array<LigneClassement, NB_ENTREPRISES_MAX + 1> grille;
  // True only while the page goes to the printer: the printout and the chart then take their
  // paper layout.
  bool ImpressionEnCours = false;
  // The chart's multipliers on the last printed page.
  int EchelleImpressionX = 1;
  int EchelleImpressionY = 1;
};

// Where the rankings window puts its controls for its outer size largeur × hauteur (frame
// included): the three buttons along the bottom, the ranking grid above them, its title above it,
// and the slot box down to the title, no taller than its ten rows need.
struct DispositionClassements {
  int hautBoutons = 0;        // Preview, BImprimer, BRetour
  int gaucheRetour = 0;       // BRetour
  int hautGrille = 0;         // Classement
  int hautTitreGrille = 0;    // LabelClassement
  int hauteurBoite = 0;       // ScrollBox
  int hauteurCadreSlots = 0;  // Bevel
  int hauteurGraphique = 0;   // G

  bool operator==(const DispositionClassements&) const = default;
};

// hautBoite: the slot box's top; basDernierSlot: the bottom of the last slot's box, measured inside
// the slot box (it follows the box's scroll position); hautGraphique: the chart frame's top.
// echelle: how much larger than the design's the window's font is (the window's lengths grow by as
// much); the frame around the client area keeps its size.
DispositionClassements DisposerControles(int largeur, int hauteur, int hauteurGrille, int hautBoite,
                                         int basDernierSlot, int hautGraphique, double echelle = 1.0);

// The weights of the ranking window's slots in the table of every number box: read-only, set by a
// digit key or the arrows, one from PONDERATION_MIN to PONDERATION_MAX.
const std::vector<BoiteNombreDecrite>& BoitesNombreClassements();

}  // namespace tn
