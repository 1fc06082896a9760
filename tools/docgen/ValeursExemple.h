#pragma once
// The figures of the sample game that the program's documents quote. A document's source names
// them between double braces, "{{RN}}", "{{PVA:2}}" (two decimals, none for a whole number, as the
// reports write a price of 14) or "{{TAUXDINTERET:%1}}" (a rate as a percentage with one decimal),
// and the tool puts in what the
// engine and the reports compute for the first firm of a new game made from the sample scenario,
// in its first year: the year whose reports the teams read before their first decisions. So a
// changed rule or scenario changes the document at the next build, never a figure typed by hand.
//
// An index picks another year of a yearly table, "{{PrixMoyensTheoriquesA[2]}}", or a machine age,
// "{{RendementMachinesClassiquesParAge[0]}}". "{{@key}}" is the program's own text of a catalogue
// key (a window, menu, button or message, in the document's language), and "{{name=value}}" prints
// nothing but fails the build when the game's value differs: a rule the sentence states, checked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn::docgen {

// The number of firms of the sample game: its market, and so every figure, depends on it.
constexpr int ENTREPRISES_EXEMPLE = 5;

// Creates the sample game from the scenario file `scenario` as the program does (every firm takes
// the scenario's first firm's decisions, every year up to the one to go on from computed), then
// puts the year back on the first so that the reports' figures are those of year 1. False, with
// the reason in `erreur`, when the scenario does not load.
bool PreparerPartieExemple(const std::string& scenario, std::string& erreur);

// How a figure is written: the document's language decides its separators.
enum class LangueDocument { Francais, Anglais };

// The value of one name, as the document shows it; nothing for an unknown name. Amounts are in the
// game's reference currency.
std::optional<std::string> ValeurNommee(std::string_view nom, LangueDocument langue);

// The raw number behind a numeric name, for the tests; nothing for an unknown or text name.
std::optional<double> NombreNomme(std::string_view nom);

// `source` with every "{{name}}" or "{{name:decimals}}" replaced; each unknown name, or failed
// check, is added to `inconnus` and left as it stands. A "{{" left open on its line is added too,
// with its braces and the text after them, so that the caller can tell it from a name.
std::string RemplirValeurs(std::string_view source, LangueDocument langue,
                           std::vector<std::string>& inconnus);

// `source` with every line "{{>name}}" replaced by the file `name` of the folder `parties`, the
// parts that several documents share; a missing part is added to `manquantes` and left out.
std::string InclureParties(std::string_view source, const std::string& parties,
                           std::vector<std::string>& manquantes);

// The break-even of a firm's year AnneeCourante, split as an accountant splits the lines of its
// income statement, by variable costing. Variable: what moves with the quantity produced and sold
// (the raw material and the bought-in units, the storage and write-down of the stock), less the
// year's change in stock valued at its variable cost (its units times the material a unit uses at
// the material's price), so that only the units sold bear it. Fixed: every other operating charge.
// A stored unit enters the stock at the game's unit value, above its material: that difference is
// the year's fixed costs carried in stock, which the statement's result counts and the
// variable-costing result does not. A destroyed stock is written down at its stock value: its
// units' material is a variable cost of the year, the rest of the write-down the fixed costs of
// earlier years that the stock brings back, taken off the fixed costs carried in stock.
struct SeuilRentabilite {
  double ventes = 0;                    // sales of the products and of the units sold to other firms
  double productionStockee = 0;         // the year's change in stock at the stock's value (statement)
  double stockCoutVariable = 0;         // the same units at their variable cost
  double depreciationCoutVariable = 0;  // the destroyed units at their variable cost
  double depreciationFixes = 0;         // the rest of the write-down: DEPRECIATIONSTOC - the above
  double chargesVariables = 0;          // of the units sold: never below zero
  double chargesFixes = 0;
  double fixesEnStock = 0;            // productionStockee - stockCoutVariable - depreciationFixes
  double marge = 0;                   // ventes - chargesVariables
  double taux = 0;                    // marge / ventes
  double resultatCoutsVariables = 0;  // marge - chargesFixes
  double resultatExploitation = 0;    // the statement's: resultatCoutsVariables + fixesEnStock
  double seuil = 0;                   // chargesFixes / taux: the sales at which resultatCoutsVariables is 0
};

SeuilRentabilite CalculerSeuilRentabilite(int entreprise);

// The year of the course sheets' worked variants: the second, the first whose order sheet takes
// a loan (its ceiling is what the year before leaves of the equity over the debts, and there is
// no year before the first) or a cash placement.
constexpr int ANNEE_VARIANTE = 2;

// The loan of the course sheets' worked example.
constexpr float EMPRUNT_EXEMPLE = 500.0f;

// The classical machines the first firm buys in the course sheets' overdraft example: its cash
// does not pay for one.
constexpr float MACHINES_DECOUVERT = 1.0f;

// The course sheets' worked variants of the sample: in year ANNEE_VARIANTE every firm produces and
// sells as in the first year, with the workers and machines that year left it (no one hired, no
// machine bought), and the first firm also borrows EMPRUNT_EXEMPLE, or buys MACHINES_DECOUVERT
// classical machines without borrowing and ends the year overdrawn.
enum class Variante { Emprunt, Decouvert };

// What the program shows of the first firm in a variant, computed by the engine on a copy of the
// sample game, which is put back as it was: the year's interest, the management balances' table,
// the income statement's operating result, the charts' value added and financial autonomy, and
// the balance sheet's lines.
struct FiguresVariante {
  double interets = 0;  // the loan's interest of the year
  double interetsPlacement = 0;
  double interetsDecouvert = 0;
  double sigVA = 0;  // the table's value added and operating result
  double sigREX = 0;
  double exploitation = 0;   // the income statement's operating income less its operating charges
  double valeurAjoutee = 0;  // the charts' and rankings' value added
  double autonomie = 0;      // the charts' financial autonomy, a whole percentage
  double dettes = 0;         // the balance sheet's debts, equity, total and bank line
  double capitauxPropres = 0;
  double passif = 0;
  double banque = 0;
  double tresorerie = 0;  // the cash on 31 December, below 0 when overdrawn
};

FiguresVariante CalculerVariante(Variante variante);

// The base of the variants: every firm's decisions of the first year taken again for year
// ANNEE_VARIANTE, but its hiring and the machines it bought; the year is not computed.
void ReprendreDecisionsPremiereAnnee();

// The charts' financial autonomy as course sheet 5 has it worked out from the balance sheet's
// lines: 100 when the bank line covers the debts, otherwise 100 - (debts - bank line) / total
// liabilities x 100, cut to a whole number (0 without liabilities). The bank line is 0 when the
// firm is overdrawn, its overdraft then among the debts: the cash below 0 would count it twice.
double AutonomieDesLignesDuBilan(double dettes, double banque, double passif);

// The charts' value added of firm `entreprise` in year AnneeCourante as course sheet 4 has it
// worked out from the management balances' table: the table's value added, which holds the loan's
// interest deducted and the placements' added, less the overdraft interest and the exceptional
// charges, plus the exceptional income and the price of the machines sold over their book value.
double ValeurAjouteeDuTableau(int entreprise);

// A "{{" left open on its line of a source or a shared part: the line, from 1, and the text from
// the braces on (40 bytes at most).
struct AccoladeOuverte {
  int ligne = 0;
  std::string debut;
};

std::vector<AccoladeOuverte> AccoladesOuvertes(std::string_view texte);

// A number with `decimales` decimals (halves away from zero), its thousands apart as the program
// writes them in both languages (a narrow no-break space) and the language's decimal separator:
// "12 345,6" in French, "12 345.6" in English.
std::string TexteNombre(double valeur, int decimales, LangueDocument langue);

}  // namespace tn::docgen
