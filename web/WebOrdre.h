#pragma once
// The teams' orders as entered on the web service: fetching every team's sheet of every year,
// comparing the current year's sheets with the game's orders and importing them, and the lock of
// the current turn from the web orders window. The window (web/ui/WebOrdre) shows this state;
// every decision is taken here, so that tests drive it without a window.
//
// The window's log (its hidden line box) receives one line per step through `ligne`; its progress
// bar follows the teams of each year through `progression`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "files/NombreEquipe.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "web/CommandesWeb.h"
#include "web/VariablesOrdreWeb.h"

class QWidget;

namespace tn {

struct AdresseWeb;
class ElementXml;
class WebModule;

// The opening and closing line of every fetch in the window's log.
inline constexpr const char* LIGNE_SEPARATION_WEB_ORDRE =
    "===========================================================";
// The lines of the window's log that come before the reply's status line and before its text.
inline constexpr const char* LIGNE_STATUT_HTTP = "statut de la réponse HTTP :";
inline constexpr const char* LIGNE_TEXTE_REPONSE = "texte de la réponse :";

// A team's sheet left out of the import whole: the first value it holds that it may not hold.
struct RefusOrdreWeb {
  int entreprise = 0;  // from 0
  int variable = 0;    // index into VARIABLES_ORDRE_WEB
  float valeur = 0.0f;
  // The text the site sent for a value that is no number the sheet can hold ("abc", "nan",
  // "1e39", "12 000", "" or a count with a fraction), and why (LireNombreEquipe); Lu when the
  // value was read and lies outside the bounds.
  std::string texteIllisible{};
  LectureNombre lecture = LectureNombre::Lu;
  // The text the site sent for a value read and out of bounds, quoted as it came; empty when the
  // sheet's value was not read from the site.
  std::string texte{};
  // The entered sheet lacks that decision: no item of the site's sheet bears its name.
  bool manquante = false;
};

// The first value of a team's sheet of one year that could not be read: which, its text, and why;
// or the first decision an entered sheet lacks (`manquante`, with no text).
struct ValeurIllisibleWeb {
  int variable = 0;  // index into VARIABLES_ORDRE_WEB
  std::string texte;
  LectureNombre lecture = LectureNombre::Illisible;
  bool manquante = false;
};

// A value of a team's sheet that the order sheet's limits bring down on its way into the game.
struct PlafondOrdreWeb {
  int entreprise = 0;  // from 0
  int variable = 0;    // index into VARIABLES_ORDRE_WEB
  float saisie = 0.0f;
  float retenue = 0.0f;
  MotifPlafond motif = MotifPlafond::Aucun;
};

// What the window shows of one value: the fetched value, and whether it differs from the game's.
struct CelluleOrdreWeb {
  int gauche = 0;
  std::string texte;  // the fetched value
  bool differente = false;
  bool plafonnee = false;  // the game keeps a smaller value (see the hint)
  bool refusee = false;    // the value that keeps the team's sheet out of the game
  std::string bulle;       // shown when the mouse rests on a cell that is not plain
};

struct LigneOrdreWeb {
  int haut = 0;
  std::string libelle;       // the firm's label
  bool verrouillee = false;  // the team's sheet is locked on the site
  bool saisie = false;       // the team's sheet is entered on the site; no cells otherwise
  std::vector<CelluleOrdreWeb> cellules;
  bool aImporter = false;  // some value differs: the firm is ticked for the import
  bool refusee = false;    // the sheet holds a value it may not hold: never imported
  std::string motifRefus;  // why, for the firm's label
};

// A column of the window: its left edge on the scrolled area, its decision and heading.
struct ColonneAffichee {
  int gauche = 0;
  const ColonneOrdreWeb* colonne = nullptr;
};

// A group box over several columns, or a heading that stands alone (`groupe` Aucun, one column).
struct BlocEntete {
  GroupeColonneWeb groupe = GroupeColonneWeb::Aucun;
  int gauche = 0;
  int largeur = 0;
  std::vector<ColonneAffichee> colonnes;
};

class WebOrdre : public TablesOrdresWeb {
 public:
  // The layout of the display, in pixels on the scrolled area.
  static constexpr int GAUCHE_COLONNES = 150;
  static constexpr int LARGEUR_COLONNE = 70;
  static constexpr int HAUT_PREMIERE_LIGNE = 45;
  static constexpr int HAUTEUR_LIGNE = 25;

  // 1.0 when the team's sheet of that year is entered on the site, else 0.0; [firm][year].
  TableauEntrepriseAnnee webFeuilleSaisie{};
  // 1.0 when the team's sheet of that year is locked on the site, else 0.0.
  TableauEntrepriseAnnee webFeuilleVerrouillee{};
  // An import or check of this window found a value that differs from the game's; never cleared.
  bool OrdresModifies = false;
  // The last import or check met a firm in play whose sheet of the year is not entered on the site.
  bool OrdresManquants = false;
  // The text of the last reply received.
  std::string ReponseWeb;
  // Of the last import or check: the sheets left out, the values brought down (as they are, or
  // would be, copied) and the firms whose sheet differs from the game's orders, in firm order.
  std::vector<RefusOrdreWeb> Refus;
  std::vector<PlafondOrdreWeb> Plafonds;
  std::vector<int> EntreprisesModifiees;
  // Of the last reply read: the first unreadable value of each team's sheet, or the first decision
  // an entered sheet lacks, by (firm, year). Such a sheet is refused whole, as one holding a value
  // outside the order form's bounds.
  std::map<std::pair<int, int>, ValeurIllisibleWeb> Illisibles;
  // The text the site sent for each value read, by (firm, year, decision), for a refusal to quote
  // it as it came; kept, as the cells are, for the values a later reply does not name.
  std::map<std::tuple<int, int, int>, std::string> TextesLus;

  std::function<void(const std::string&)> ligne;
  std::function<void(int position, int maximum)> progression;

  // The fetch up to the display: logs in, asks the service for every team's sheets under the wait
  // panel and reads the reply. True only when the site was read: the reply is the orders document.
  // False when nothing came back (the log-in refused, the request failed) or the reply is some
  // other page (no XML, no count of years): nothing of the site is known, and the tables keep
  // what they held.
  bool Recuperer(WebModule& module, QWidget* parent);

  // Reads a reply of the service into the tables: false, with nothing read, when it is not the
  // orders document (XML whose first element counts the years). Past the count, it stops quietly
  // at the first element it cannot read, keeping what was stored before. Cells the reply does not
  // name keep their values. An entered sheet is read whole, as a team order file's block is: it
  // holds an item for every decision of VARIABLES_ORDRE_WEB, or nothing of it is stored and it is
  // refused (Illisibles) naming the first decision it lacks, an item misspelt included (a name that
  // is none of the decisions' is passed over). A sheet cut by an item that cannot be read lacks what
  // followed. A sheet not entered is never imported: what it holds is stored as it comes.
  bool LireReponse(const std::string& reponse);

  // Compares year `annee`'s fetched sheets with the game's orders, firm by firm, and copies every
  // value that differs unless `verifierSeulement`. A sheet holding a negative value other than the
  // result forecast is left out whole (Refus), with a failure line in the log. A value equal to the
  // game's is never a difference. Any other financing value beyond the order sheet's limits is
  // brought to them first (Plafonds), in a check as in an import, so that a check after an import
  // finds nothing left to import. With `toutesEquipes`
  // every firm whose sheet is entered is taken; otherwise only those `cochee` says (the display
  // ticks the firms with a difference). Returns OrdresModifies; false and nothing done for a year
  // outside the game. A check counts the decisions that the engine corrected as equal: the
  // budgets it cleared on a product offered at no price, the lay-offs it cut to the workers the
  // firm has.
  bool ImporterOrdres(int annee, bool toutesEquipes, bool verifierSeulement,
                      const std::function<bool(int entreprise)>& cochee = {});

  // What the import box says of a sheet left out and of a value brought down.
  static std::string TexteRefus(const RefusOrdreWeb& refus);
  static std::string TextePlafond(const PlafondOrdreWeb& plafond);
  // A decision as the order form names it, as every refusal of a value names it (NomDecision).
  static std::string NomVariable(int variable);

  // Locks (or unlocks) the service's current turn, TourWeb, once its turn and lock are read as the
  // game holds them (BasculerVerrouTourWeb, which tells a failure and keeps TourWebVerrouille); the
  // confirmation follows when the service took it. The caller fetches again afterwards.
  IssueCommandeWeb VerrouillerTour(WebModule& module, QWidget* parent, bool lock);

  // The import button: the ticked firms' sheets of the current year, then its message.
  void Importer(const std::function<bool(int entreprise)>& cochee);
  // After the lock: every entered sheet of the current year, then the same message.
  void ImporterToutes();

  // The display of year `annee`: the header band and each firm's row.
  static std::vector<BlocEntete> Entetes(bool primeAnnuelle);
  static std::string LegendeGroupe(GroupeColonneWeb groupe);
  LigneOrdreWeb Ligne(int entreprise, int annee, bool primeAnnuelle) const;

  // A value as the window writes it: the shortest text that reads back as the same 32-bit value
  // (a price entered as 14.9 on the site reads 14.9), the interface's decimal separator.
  static std::string TexteValeur(float valeur);

  // The import's message: the year, then the sheets left out and the values brought down.
  std::string TexteImport() const;
  // What the last check found that keeps the turn open: the teams whose orders differ, after
  // `differences` (the text that asks for their import), and the sheets left out. Empty when
  // nothing differs.
  std::string TexteEcarts(const std::string& differences) const;

 private:
  void Ecrire(const std::string& texte) const;
  // Sends `adresse` with no field of the window's own, under the wait panel when `attente`, and
  // logs the request and its reply, which becomes ReponseWeb. Nothing when no reply came: the
  // request layer has told why, and an exception of the request is dropped.
  std::optional<std::string> Envoyer(WebModule& module, QWidget* parent, const AdresseWeb& adresse,
                                     bool attente);
  void LireAnnees(const ElementXml& racine, int nombreAnnees);
  // The first decision (index into VARIABLES_ORDRE_WEB) of firm `e`'s fetched sheet of year `annee`
  // that could not be read (Illisibles) or holds a value outside the order form's bounds
  // (DecisionDansBornes); -1 when none does.
  int ValeurHorsBornes(int e, int annee) const;
  // The refusal of that sheet for that decision, with the text of an unreadable value.
  RefusOrdreWeb RefusDe(int e, int annee, int variable) const;
  void MessageImport() const;
  // `variable` is a communication or quality budget of a product the firm's sheet offers at no
  // price.
  bool BudgetSansPrix(const VariableOrdreWeb& variable, int entreprise, int annee) const;
};

}  // namespace tn
