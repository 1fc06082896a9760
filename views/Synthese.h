#pragma once
// The synthesis of the current year: every firm's key figures side by side on four pages, one per
// product A, B and C and one of other information, each with an average row. This unit holds the
// columns of the pages (what each reads, whether it is money, how it is written), every text of
// their cells and averages, and the places of the cells; the synthesis window shows them and the
// synthesis printout reads the same columns.

#include <array>
#include <string>
#include <vector>

#include "model/GameTypes.h"

namespace tn {

class GestionnaireMonnaie;

constexpr int NB_PAGES_SYNTHESE = 4;
constexpr int PAGE_AUTRES_INFORMATIONS = 3;
constexpr int NB_COLONNES_PRODUIT = 8;
constexpr int NB_COLONNES_AUTRES = 10;

// How a figure is written: the general form (15 significant digits), one decimal, or whole. A
// price is whole in the reference currency and keeps two decimals in any other (TexteFigureSynthese).
enum class FormatSynthese { General, UneDecimale, Entier, Prix };

struct ColonneSynthese {
  const char* nom;     // the column's name, as the design calls it
  const char* ligne1;  // header keys; an empty key: no text on that line
  const char* ligne2;  // a header of one line stands on the second line on screen
  bool monnaie;        // an amount held in the reference currency, shown in the display currency
  FormatSynthese ecran;
  bool anneePrecedente;  // read at the year before the current one (the stock at the start)
};

// The columns of a product page (1 to 8) and of the page of other information (1 to 10), in
// order; the name column comes before them. The Ouvriers column's header is the game's name for
// the workers, not a key.
const std::array<ColonneSynthese, NB_COLONNES_PRODUIT>& ColonnesProduit();
const std::array<ColonneSynthese, NB_COLONNES_AUTRES>& ColonnesAutres();

// The table a column reads: of product p (0 to 2) on a product page, p = -1 on the other page.
const TableauEntrepriseAnnee& TableColonne(int p, int k);
// The selling prices of product p, which decide who counts in the product page's averages.
const TableauEntrepriseAnnee& PrixProduit(int p);

// The number texts of the synthesis, with the given decimal separator: the general form,
// one decimal and whole (FormatMontantSynthese), the two fixed forms to 10 significant digits.
std::string TexteGeneralSynthese(float valeur, char separateur);
std::string TexteUneDecimaleSynthese(float valeur, char separateur);
std::string FormatMontantSynthese(float valeur, char separateur);
// The same with the interface language's separator.
std::string FormatMontantSynthese(float valeur);

// A figure of `colonne`, held in the reference currency, as the window and the printout write it:
// converted when the column is an amount, `forme` gives its text, but a price converted into a
// display currency other than the reference one keeps two decimals, rounded, before the page's
// separator (GestionnaireMonnaie::TextePrix), in its cells and its average alike: rounded to a
// whole number it would lose its meaning.
std::string TexteFigureSynthese(const ColonneSynthese& colonne, const GestionnaireMonnaie& monnaies,
                                float valeur, char separateur, std::string (*forme)(float, char));

// The mean of a product page's column (its values at year a, or a - 1 for `anneePrecedente`) over
// the firms whose price of the product is not 0 at year a, summed in a float in firm order; 0 when
// no firm sells. Amounts stay in the reference currency.
float MoyenneProduit(const TableauEntrepriseAnnee& valeurs, const TableauEntrepriseAnnee& prix, int a,
                     int nombreEntreprises, bool anneePrecedente = false);

// One page of the window: a row of texts per firm (its name, then its columns) and the averages.
struct PageSynthese {
  std::vector<std::vector<std::string>> lignes;  // [firm][0: name, k: column k]
  std::vector<std::string> moyennes;             // [k - 1]
};

struct Synthese {
  std::array<PageSynthese, NB_PAGES_SYNTHESE> pages;
};

// Every text of the four pages for the year a and the first `nombreEntreprises` firms, amounts in
// the display currency of `monnaies`.
Synthese CalculerSynthese(const GestionnaireMonnaie& monnaies, int a, int nombreEntreprises, char separateur);

// The places of the controls on a page's panel, in pixels, for N firms and firm f from 0.
constexpr int HautLigneSynthese(int f) {
  return 72 + 20 * f;
}
constexpr int HautMoyenneSynthese(int n) {
  return 92 + 20 * n;
}
constexpr int HauteurCadreSynthese(int n) {
  return 92 + 20 * n;
}
constexpr int GaucheCelluleSynthese(int k) {
  return 106 + 60 * (k - 1);
}
constexpr int GaucheCadreSynthese(int k) {
  return 104 + 60 * (k - 1);
}
// The controls a page's rows make: a name and its figures per firm, the average label and cells.
constexpr int ControlesSynthese(int n) {
  return n == 0 ? 0 : 38 * (n + 1);
}

}  // namespace tn
