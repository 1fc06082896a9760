#pragma once
// The teams' orders as entered on the web service: fetching every team's sheet of every year,
// comparing the current year's sheets with the game's orders and importing them, and the lock of
// the current turn from the web orders window. The window (web/ui/WebOrdre) shows this state;
// every decision is taken here, so that tests drive it without a window.
//
// The window's log (its hidden line box) receives one line per step through `ligne`; its progress
// bar follows the teams of each year through `progression`.

#include <functional>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "web/VariablesOrdreWeb.h"

class QWidget;

namespace tn {

class ElementXml;
class WebModule;

// The opening and closing line of every fetch in the window's log.
inline constexpr const char* LIGNE_SEPARATION_WEB_ORDRE =
    "===========================================================";

// What the window shows of one value: the fetched value, and whether it differs from the game's.
struct CelluleOrdreWeb {
  int gauche = 0;
  std::string texte;  // the fetched value
  bool differente = false;
  std::string bulle;  // the game's value, shown when the mouse rests on a differing cell
};

struct LigneOrdreWeb {
  int haut = 0;
  std::string libelle;       // the firm's label
  bool verrouillee = false;  // the team's sheet is locked on the site
  bool saisie = false;       // the team's sheet is entered on the site; no cells otherwise
  std::vector<CelluleOrdreWeb> cellules;
  bool aImporter = false;  // some value differs: the firm is ticked for the import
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
  // name keep their values.
  bool LireReponse(const std::string& reponse);

  // Compares year `annee`'s fetched sheets with the game's orders, firm by firm, and copies every
  // value that differs unless `verifierSeulement`. A sheet holding a negative value other than the
  // result forecast is left out whole, with a failure line in the log. With `toutesEquipes` every firm whose
  // sheet is entered is taken; otherwise only those `cochee` says (the display ticks the firms with a
  // difference). Returns OrdresModifies; false and nothing done for a year outside the game. A
  // check counts the decisions that the engine corrected as equal: the budgets it cleared on a
  // product offered at no price, the lay-offs it cut to the workers the firm has.
  bool ImporterOrdres(int annee, bool toutesEquipes, bool verifierSeulement,
                      const std::function<bool(int entreprise)>& cochee = {});

  // Locks (or unlocks) the current turn on the service; the message follows when the service
  // answered. The caller fetches again afterwards.
  void VerrouillerTour(WebModule& module, QWidget* parent, bool lock);

  // The import button: the ticked firms' sheets of the current year, then its message.
  void Importer(const std::function<bool(int entreprise)>& cochee);
  // After the lock: every entered sheet of the current year, then the same message.
  void ImporterToutes();

  // The display of year `annee`: the header band and each firm's row.
  static std::vector<BlocEntete> Entetes(bool primeAnnuelle);
  static std::string LegendeGroupe(GroupeColonneWeb groupe);
  LigneOrdreWeb Ligne(int entreprise, int annee, bool primeAnnuelle) const;

  // A value as the window writes it: 15 significant digits, the interface's decimal separator.
  static std::string TexteValeur(float valeur);

 private:
  void Ecrire(const std::string& texte) const;
  void LireAnnees(const ElementXml& racine, int nombreAnnees);
  // The first decision of firm `e`'s fetched sheet of year `annee` that holds a negative value it
  // may not hold; null when none does.
  const VariableOrdreWeb* ValeurNegative(int e, int annee) const;
  void MessageImport() const;
  // `variable` is a communication or quality budget of a product the firm's sheet offers at no
  // price.
  bool BudgetSansPrix(const VariableOrdreWeb& variable, int entreprise, int annee) const;
};

}  // namespace tn
