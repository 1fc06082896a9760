#pragma once
// The currency manager. Every amount of the game data and of the game parameters is held in one
// currency, the reference currency; the manager converts it into the display currency, in which
// amounts are shown, printed and typed, and back. It also gives each currency's symbol and the
// translated label of its unit for headings and column titles.
//
// Each run starts with the one currency that the main window adds. The settings dialog writes the
// manager to ParametreGestionnaireMonnaie.tnp; a game saved with a currency the run has not set up
// yet takes the currencies back from that file when it loads (RelireGestionnaireMonnaie).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tn {

// One currency. Its name identifies it in every operation of the manager that takes a name.
class Monnaie {
 public:
  Monnaie(std::string nom, std::string symbole, std::int8_t unite);

  // Three lines, each ended by CR LF: the name, the symbol, the unit code.
  void Ecrire(std::ostream& flux) const;

  std::string nom;
  std::string symbole;  // the settings dialog limits it to 5 characters
  std::int8_t unite;    // 1 to 5: units, hundreds, thousands, millions, billions
};

// The square table of exchange rates, rows and columns by position in the list of currencies.
// The rate of a currency to itself is 1; setting (i, j) also sets (j, i) to the reciprocal.
class TableauTaux {
 public:
  // Grows the table when (i, j) lies beyond it. A rate at or below 0.00001 gives a reciprocal of 0.
  void Fixer(int i, int j, float v);
  // -1 while the table is empty; 0 for a position the table does not cover.
  float Valeur(int i, int j) const;
  // The rate (i, j) is one that was set (typed), not a reciprocal worked out from it.
  bool Saisi(int i, int j) const;
  int Taille() const { return taille; }
  // n, then the n x n rates, one a line, column after column: a rate that was set as it was set
  // (EcrireReelExact: 1234567 stays 1234567), a rate worked out from it in six digits.
  void Ecrire(std::ostream& flux) const;

  // A currency inserted at position k: a new row and column of zeros, 1 on the diagonal, so that
  // every other currency keeps its own rates.
  void Inserer(int k);
  // The table as a file gives it (n, then the n x n rates column after column), each pair's rate
  // set told from its reciprocal; `reference` is the reference currency's position.
  void Restaurer(int n, std::vector<float> rates, int reference);
  // A currency deleted at position k: its row and column go, so that the currencies behind it
  // keep their own rates.
  void Retirer(int k);

 private:
  // Rate (i, j) at valeurs[j * taille + i], and whether it was set at saisis[j * taille + i].
  std::vector<float> valeurs;
  std::vector<bool> saisis;
  int taille = 0;
};

// Unit codes of a currency and their scales.
inline constexpr int UNITE_MIN = 1;
inline constexpr int UNITE_MAX = 5;
// How many units of the currency one unit of an amount stands for; 1 for an unknown code.
int EchelleUnite(int unite);
// The translated label of a unit ("milliers", ...); empty for units and for an unknown code.
std::string LibelleUniteTraduit(int unite);

class GestionnaireMonnaie {
 public:
  GestionnaireMonnaie() = default;

  // False, and nothing changes, when a currency of that name exists. The new currency is in
  // units, its rate to itself 1 and to every other currency 0.
  bool AjouteMonnaie(const std::string& nom, const std::string& symbole, int position);
  // Sets the rate of (a, b) and its reciprocal on (b, a); nothing when either name is unknown.
  void SetTaux(const std::string& a, const std::string& b, float v);
  // The rate of (a, b): how many units of a one unit of b is worth; 0 when either name is unknown.
  float GetTaux(const std::string& a, const std::string& b) const;
  // Accepts a name that another currency has: the dialog makes names unique before calling.
  void SetNom(const std::string& ancien, const std::string& nouveau);
  void SetSymbole(const std::string& nom, const std::string& symbole);
  void SetUnite(const std::string& nom, int unite);
  // The currency's rates go with it, and the display and reference indices follow the list: an
  // index behind it moves down by one; a deleted reference falls back to index 0 and a deleted
  // display currency to the reference; both become -1 when the list is empty.
  void SupprimeMonnaie(const std::string& nom);

  int ChercheMonnaie(const std::string& nom) const;
  // Empty texts and unit code 1 for an index outside the list.
  std::string GetNom(int index) const;
  std::string GetSymbole(int index) const;
  int GetUnite(int index) const;
  int NombreMonnaies() const { return static_cast<int>(listeMonnaies.size()); }

  int GetMonnaieCourante() const { return monnaieCourante; }
  int GetMonnaieReference() const { return monnaieReference; }
  void SetMonnaieCourante(int index);
  void SetMonnaieReference(int index);
  // Amounts are shown in another currency than the one they are held in: prices then keep two
  // decimals wherever they are written.
  bool AutreMonnaieAffichee() const { return monnaieCourante != monnaieReference; }

  // Reference → display, for every amount shown or printed; display → reference, for every amount
  // typed. Both read the cached factors only.
  float VersMonnaieCourante(float montant) const;
  float VersMonnaieReference(float montant) const;

  // A price held in the reference currency as a page, an export or a field writes it, converted
  // into the display currency. In another currency than the reference one it always keeps two
  // decimals (FormaterPrixConverti), `separateur` before them, thousands grouped when `milliers`;
  // in the reference currency the page or field writes the converted value in its own form
  // (`formeReference`). Every page, window, export and field that shows a price asks here, so
  // that a price reads alike wherever it is written.
  std::string TextePrix(float prix, char separateur, bool milliers,
                        const std::function<std::string(long double)>& formeReference) const;

  std::string SymboleCourant() const { return GetSymbole(monnaieCourante); }
  std::string LibelleUniteCourante() const { return LibelleUnite(monnaieCourante); }
  // The translated label of the currency's unit ("milliers", ...); empty for units.
  std::string LibelleUnite(int index) const;

  // The content of ParametreGestionnaireMonnaie.tnp.
  void Sauvegarde(std::ostream& flux) const;
  // That content read back: the currencies, their rates and the two selections, as Sauvegarde
  // wrote them. False, and this manager unchanged, when the stream does not hold one whole.
  bool Relire(std::istream& flux);

  const TableauTaux& Taux() const { return tableauTaux; }

 private:
  // Recomputes the cached factors from the selected indices; run after every change that can
  // alter them, so that no amount is ever shown with one currency's symbol and another's rate.
  void MiseAJourTaux();

  std::vector<Monnaie> listeMonnaies;
  TableauTaux tableauTaux;
  int monnaieCourante = -1;
  int monnaieReference = -1;
  float tauxVersCourante = 0.0f;   // rate of (display, reference)
  float tauxVersReference = 0.0f;  // rate of (reference, display)
  int echelleReference = 0;
  int echelleCourante = 0;
};

// The manager in use: the run's, installed by the start-up of the services (services/Services.h)
// or by a test; before start-up and after the end, a manager of one nameless currency in units,
// which shows every amount as it is held.
GestionnaireMonnaie& Monnaies();

// Installs `gestionnaire` (not owned) as the manager in use; nullptr restores the neutral one.
void DefinirMonnaies(GestionnaireMonnaie* gestionnaire);

// Name of the currency settings file in the working folder.
inline constexpr const char* NOM_FICHIER_MONNAIES = "ParametreGestionnaireMonnaie.tnp";

// Writes the manager to NOM_FICHIER_MONNAIES in the working folder, replacing an earlier file only
// once the new one is whole. False when it could not be written.
bool SauvegarderGestionnaireMonnaie(const GestionnaireMonnaie& gestionnaire);

// Reads NOM_FICHIER_MONNAIES of the working folder back into `gestionnaire`. False, and the
// manager unchanged, when there is no such file or it is not whole.
bool RelireGestionnaireMonnaie(GestionnaireMonnaie& gestionnaire);

}  // namespace tn
