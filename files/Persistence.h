#pragma once
// The game-file object: saved games and scenario files, team order files and ranking profiles,
// read and written through the line primitives of files/LignesFichier.h.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FichierTexte.h"
#include "files/LignesFichier.h"
#include "files/NombreEquipe.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/GameTypes.h"

namespace tn {

// ---- The game-file object.

// What the game files need of the services outside the model; the shell binds them to the
// currency manager, the log and its message boxes. Unbound, there is one currency whose indices
// are 0, and errors and messages go nowhere.
struct ServicesPersistence {
  std::function<int()> GetMonnaieCourante;
  std::function<int()> GetMonnaieReference;
  std::function<int()> NombreMonnaies;
  std::function<void(int)> SetMonnaieCourante;   // -1: no display currency
  std::function<void(int)> SetMonnaieReference;  // -1: no reference currency
  // After a whole load has selected the game's currencies by index: the indices the game was saved
  // with, for the manager to take back the currencies this run has not set up, or to say in which
  // currency the game's amounts are now shown and typed.
  std::function<void(int courante, int reference)> MonnaiesChargees;
  std::function<void(const std::string&)> Erreur;  // one error line of the application log
  // A modal message box with an OK button: the readers' fixed French texts and their titles. The
  // format code never shows a window itself.
  std::function<void(const std::string& texte, const std::string& titre)> Message;
  // Asked before every write of the game under NomFichierPartie: false when nothing may be
  // written (the animator declined); true with NomFichierPartie holding the name to write, which
  // the animator may have changed. Unbound, every write goes on.
  std::function<bool()> AutoriserEcriturePartie;
};

class ConfirmationImport;
struct EmpreinteFichier;
class FichierRefuse;

// One firm-year block as read from a file, kept apart from the game until it has been read whole,
// so that a block that breaks off changes nothing.
struct BlocEntrepriseAnnee {
  // The order-sheet values by row of the order-sheet table; a row the block does not name is 0.
  std::array<float, TableVariablesFeuilleOrdre::CAPACITE> ordres{};

  int exceptionnelsLus = 0;  // groups of exceptional items the block holds, 0 to 3
  std::array<std::string, NB_EXCEPTIONNELS> descriptionCharge, descriptionProduit;
  std::array<float, NB_EXCEPTIONNELS> montantCharge{}, montantProduit{};

  bool commentaireLu = false;
  std::string commentaire;

  bool sousTraitanceLue = false;
  int vendeurs = 0;  // sellers listed, 0 to NB_PARTIES_MAX
  std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX> achats{}, prix{};

  bool ressourcesLues = false;
  std::string descriptionPropre, descriptionDette;
  float montantPropre = 0.0f, montantDette = 0.0f;

  // A block whose reading failed on a number: the field's label and the text that stood in place
  // of the number, for the refusal to name them; empty otherwise. A team's number may also be
  // refused as empty or as a count with a fraction.
  std::string champIllisible, texteIllisible;
  LectureNombre lectureIllisible = LectureNombre::Illisible;
  // The number, from 1, of the empty line that stood in place of a saved game's number; 0 unknown.
  long long ligneVide = 0;
  // The number, from 1, of the saved game's line the refusal quotes (the text in place of a number,
  // a label holding a lone CR); 0 unknown, as in a team's file, whose refusals name the block.
  long long ligneIllisible = 0;
  // A count of sellers read whole but beyond the game's parts (firms and the animator).
  std::optional<std::int32_t> vendeursHorsLimites;

  // The order-sheet rows the block named, one bit a row of the order-sheet table, and the first
  // label that is the row of no order sheet (as the file holds it): a block is held to hold its
  // rows whole (BlocIncomplet), never to give 0 for a row it lacks.
  std::uint64_t lignesLues = 0;
  std::optional<std::string> ligneInconnue;
  // The reading stopped on a decision's label that holds a lone CR, a line end of another system
  // inside the line: champIllisible then quotes that label.
  bool retourSeul = false;
};

// The numbers of a firm-year block as they stand in its file, beside the block's values, for a
// refusal to quote them (CitationValeur). Kept only while the block is checked: a team order file's
// blocks wait for the animator without them.
struct TextesBloc {
  std::array<std::string, TableVariablesFeuilleOrdre::CAPACITE> ordres;
  std::array<std::string, NB_EXCEPTIONNELS> montantCharge, montantProduit;
  std::string montantPropre, montantDette;
  std::array<std::array<std::string, NB_PRODUITS_MAX>, NB_PARTIES_MAX> achats, prix;
};

// Where a firm-year block comes from: how its numbers are read (a saved game's by the file's rule,
// a team order file's by the teams'). Both are held to the same bounds, the order form's.
enum class OrigineBloc {
  PartieSauvegardee,
  FichierOrdres,
};

// The first number of `bloc` (whose order-sheet values are by row of `variables`) that lies outside
// the order form's bounds (DecisionDansBornes), as the refusal names it for firm `e`: the firm, the
// field as the form names it, the value as `textes` gives it (as it stands in the file) and the
// bounds; none when every number lies within them. The decisions, the exceptional charges and
// products, the exceptional resources and the sub-contracting lines are all held to the same rule,
// so that both loaders that take a block refuse the same values.
std::optional<std::string> BlocHorsBornes(const BlocEntrepriseAnnee& bloc,
                                          const TableVariablesFeuilleOrdre& variables, int e,
                                          const TextesBloc* textes = nullptr);

// The refusal of a block read whole that lacks a row of the order-sheet table `variables` or
// holds a label that is no row of any order sheet, for firm `e`: the firm, the row as the file
// writes its label and as the order form names it (or the label, quoted); none when the block
// holds every row. A row that only another edition's order sheet has is passed over, as its
// value is: that edition's files stay readable.
std::optional<std::string> BlocIncomplet(const BlocEntrepriseAnnee& bloc,
                                         const TableVariablesFeuilleOrdre& variables, int e);

// The refusal of a block whose reading failed on a number (champIllisible), for firm `e`.
std::string TexteBlocIllisible(const BlocEntrepriseAnnee& bloc, int e);

// A number of a team order file's block: the next line, read whole by LireNombreEquipe as the
// field's kind `genre` reads, the line going to `texte` when given. A line that holds no such number fails
// the stream and keeps `champ`, the line and the reason in the block for the refusal, as a saved game's
// unreadable number does; a file that ends there only fails the stream.
float LireNombreEquipe(std::istream& flux, BlocEntrepriseAnnee& bloc, const std::string& champ,
                       GenreNombre genre, std::string* texte = nullptr);

// The file a game named `nomPartie` (its path without the extension) is saved to: its ".STN"
// file, or an existing file whose name differs from that only in the case of the extension
// ("partie.stn"), so that a game opened under such a name is saved back into it.
std::filesystem::path CibleSauvegarde(const std::string& nomPartie);

// The file a save of the game named `nomPartie` would replace, when there is one: every question
// before a game file is replaced asks about that file, whatever the case of its extension.
std::optional<std::filesystem::path> FichierPartieExistant(const std::string& nomPartie);

// The message of a game file that would not open: the file and the system's cause.
std::string TexteNonOuvert(const std::string& chemin, CauseEchecLecture cause);

class Persistence {
 public:
  // The one object, built on first use; Liberer destroys it so that the next Instance builds a
  // fresh one (the order-sheet table follows the module switches of that moment).
  static Persistence& Instance();
  static void Liberer();
  // The services every object built from now on starts bound to (the start-up binds them to the
  // run's); nothing leaves them unbound.
  static void DefinirServicesParDefaut(std::optional<ServicesPersistence> services);

  Persistence(const Persistence&) = delete;
  Persistence& operator=(const Persistence&) = delete;

  // Set by the initialisation of a new game from another game before it loads that game.
  bool ImporterParametres = false;
  bool ImporterPersonnalisation = false;
  bool ImporterMonnaies = false;

  // Header of the last game file read, written back by the next save: description[0] is the
  // text of "[description1]", and so on.
  std::array<std::string, 9> description;
  bool scenarioAvecToutesLesEntreprises = false;

  // The block reader keeps no decisions of a year index above it; -1 for no limit.
  std::int32_t AnneeMaxChargee = -1;

  TableVariablesFeuilleOrdre VariablesFeuilleOrdre;

  // The file being read, or last read, began with TNB2B.
  bool FichierB2B = false;

  ServicesPersistence services;

  // Index of the order-sheet row whose label matches `nom`, -1 when none.
  int IndexVariable(std::string_view nom) const { return VariablesFeuilleOrdre.Index(nom); }

  // Writes the game in memory to NomFichierPartie + ".STN" (or to the existing file whose name
  // differs from it only in the case of the extension, see CibleSauvegarde), once
  // services.AutoriserEcriturePartie allowed it. Returns 1 once every byte is on
  // disk under that name, else 0; on 0 an earlier file of that name is left untouched and
  // `echecSauvegarde` holds the cause the system reported (Aucune when the write was not allowed).
  // The file written is noted as the game's (files/FichierPartieConnu.h). Beside a web game's file, the
  // record of the results it sent (files/EtatWebPartie.h) is written with it, or removed when none went out.
  // When the question before the write gives the game another name, the record of what the web site
  // is owed (files/SuiviSiteWeb.h) follows it from the file it was read from or last written to.
  int SauvegarderPartie();
  CauseEchecEcriture echecSauvegarde = CauseEchecEcriture::Aucune;

  // The whole saved game onto a stream.
  void EcrirePartie(std::ostream& flux);

  // One firm-year block, and one sub-contracting block (buyer NombreEntreprises is the animator).
  void EcrireDonneesEntrepriseAnnee(std::ostream& flux, int e, int a);
  void EcrireSousTraitance(std::ostream& flux, int b, int a);

  // ---- Loading.

  // How many refused files this object has reported (Signaler): a caller that gave a file to read
  // tells by it whether the file's failure has been said already, so that it is said once.
  int RefusSignales() const { return refusSignales_; }

  // Reads a saved game into the game data: its dimensions and current year, saved years, names,
  // every firm's decisions, the animator's lines, parameters and curves (with their working
  // copies), personalisation, currencies and per-year series. Returns 1 once the file was read to
  // its end. Returns 0 when it does not open (nothing shown: `echecOuverture` holds the system's
  // cause, for the caller's one message, TexteNonOuvert), or when it is not a saved game, holds a
  // value outside the game's bounds or breaks off: its message is then shown, once, and the game,
  // this object and the currencies are left exactly as they were. A partial load (another game's parts
  // taken into a new one) sets the currencies only when ImporterMonnaies is set. From a file on disk,
  // a whole load of a web game takes the results sent from the record beside the file, when that
  // record was written with the file's present bytes.
  // `empreinte`, when given, receives the version of the bytes the game was read from.
  int ChargerPartie(const std::string& chemin, bool partiel = false, EmpreinteFichier* empreinte = nullptr);
  int ChargerPartie(std::istream& flux, bool partiel = false);
  CauseEchecLecture echecOuverture = CauseEchecLecture::Aucune;

  // One firm-year block for firm e (0..9) and year slot a (0..10), stored unless `partiel`; and
  // one sub-contracting part for buyer i (0..NB_ENTREPRISES_MAX, the animator being
  // NombreEntreprises). False, with nothing stored, when the block breaks off or is malformed; the
  // stream has then failed.
  bool LireDonneesEntrepriseAnnee(std::istream& flux, int e, int a, bool partiel);
  // The animator's part, when `anneeAnimateur` (its calendar year) is given, refuses the file as the
  // animator's, naming the year, the field, its text and the cause.
  bool LireSousTraitance(std::istream& flux, int i, int a, bool partiel,
                         const std::string& anneeAnimateur = {});
  // The same in two steps: read, then store (the import asks between the two).
  // A team order file's block reads its numbers by the teams' rule (LireNombreEquipe). The numbers'
  // texts go to `textes` when given.
  bool LireBloc(std::istream& flux, BlocEntrepriseAnnee& bloc,
                OrigineBloc origine = OrigineBloc::PartieSauvegardee, TextesBloc* textes = nullptr);
  void StockerBloc(const BlocEntrepriseAnnee& bloc, int e, int a);

  // The header of a saved game, for the load and new-game dialogs: the number of years, the
  // current year of the save, the calendar year of year 1, the saved-years list (slots 0 to the
  // number of years) and the web game identifier (untouched when the file has none). Fills the
  // descriptions and the scenario flag of this object, which stay after the call. An out-value
  // keeps the caller's value unless its item was read; the dimensions are delivered all together
  // or not at all. True when they were delivered. A path that opens but cannot be read (a folder,
  // a disk error) shows the unreadable-file message and changes nothing; one that does not open
  // shows the system's cause when `bavard` (the file the animator chose), nothing otherwise.
  bool LireEntetePartie(const std::string& chemin, int& nombreAnnees, int& anneeCourante, int& anneeInitiale,
                        SerieAnnuelleEntier& anneesSauvegardees, int& webId, bool bavard);

  // The header texts this object writes back into the next save. The dialogs that read headers
  // take them first and put them back when they close without loading a game, so that another
  // file's descriptions never go into the game's next save.
  struct Entete {
    std::array<std::string, 9> description;
    bool scenarioAvecToutesLesEntreprises = false;
  };
  Entete EnteteCourante() const { return {description, scenarioAvecToutesLesEntreprises}; }
  void RestaurerEntete(const Entete& entete);

  // ---- Team order files.

  // Imports the blocks of a team order file into the decisions, each after `confirmation` has
  // answered for it; a block that names no firm or no year goes to `entrepriseCourante` or to the
  // current year. The whole file is read and checked first: a file that breaks off, misses its end
  // line, or holds a block outside the game or a value the order form could not hold imports
  // nothing, and the failure message names the block and what stops it; a file the system will not
  // open (missing, unreadable, links that loop) is named with the system's cause, in the failure
  // message and the log. Stops at Cancel. A block that would replace what the game already holds
  // for its firm and year (a sheet filled, contracts typed) is asked about on its own, naming what
  // it replaces, with Passer for default, even after OuiPourTous. Returns the number of blocks
  // imported, so that the order form knows its sheet has changed; `importesBlocs`, when given,
  // receives the firm and year of each, in order.
  int ImporterFichier(const std::string& chemin, ConfirmationImport& confirmation, int entrepriseCourante,
                      std::vector<std::pair<int, int>>* importesBlocs = nullptr);
  int ImporterFichier(std::istream& flux, const std::string& chemin, ConfirmationImport& confirmation,
                      int entrepriseCourante, std::vector<std::pair<int, int>>* importesBlocs = nullptr);

  // ---- Ranking-profile files (FichierProfils, list Profils()).

  // Writes every profile; 1 when the file is whole on disk, 0 when it could not be written, with
  // the refusal or the system's cause in `echecProfils`.
  int SauvegarderProfils();
  CauseEchecEcriture echecProfils = CauseEchecEcriture::Aucune;
  // Reads the file's profiles and appends them, after emptying the list when `vider`; 1 when the
  // file was read whole. 0 when it does not open, is not a profile file, breaks off or cannot be
  // read: the list is then unchanged, whatever `vider` says. A criterion number the rankings do not know
  // becomes an empty slot.
  int ChargerProfils(bool vider);
  int ChargerProfils(std::istream& flux, bool vider);
  void ViderProfils();

 private:
  Persistence();
  friend struct std::default_delete<Persistence>;
  ~Persistence() = default;

  // A label or tag line, remembered so that a bad value after it can be reported with it.
  void Libelle(std::ostream& flux, std::string_view libelle);
  // A number the game was given, written so that it reads back as the same value.
  void Reel(std::ostream& flux, float valeur);
  void Double(std::ostream& flux, double valeur);
  // A float holding a whole number, truncated toward zero.
  void EntierTronque(std::ostream& flux, float valeur);

  // Beside the file just written at `cible` with `contenu`: the record that the results of the
  // web turn TourResultatsWeb went out, or none when no turn's results are known to have.
  void NoterResultatsWeb(const std::filesystem::path& cible, std::string_view contenu);

  // The one way a refused file is reported: its message box, and the same text in the log.
  void Signaler(const FichierRefuse& refus);
  // A game file that would not open, with the system's cause.
  void SignalerNonOuvert(const std::string& chemin, CauseEchecLecture cause);
  int refusSignales_ = 0;
  // The game file being read, which every refusal of it names; empty outside a read of a path.
  std::string cheminLu_;
  void LireParametres(std::istream& flux, bool& finSurDemande);

  std::string dernierLibelle_;
};

}  // namespace tn
