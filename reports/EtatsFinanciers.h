#pragma once
// What a firm's financial statements of the year AnneeCourante add up to, and the drawing grid that
// their two forms share (EtatsFinanciersEnColonne, EtatsFinanciersEnLigne).
//
// Every amount here is in the reference currency; the statements convert each one, a total once
// its sum is made, only when they draw it. The statements read the engine's year-end results and
// never its own totals (TotalActif, TotalDettes). The engine keeps the year-end cash as a whole
// amount while the income statement keeps the decimals of the storage cost, so the two sides of
// its balance sheet part by a few units over the years: the statements show that gap on a line of
// its own in the equity block, so that the sheet a class reads balances, and change no figure.

#include <string>

#include "reports/Rapport.h"

namespace tn {

struct TotauxBilan {
  float actif = 0;            // IMMO + STOCKS + BANQUE + CreanceClients
  float capitauxPropres = 0;  // CAPITAL + RESULTAT + REPORT + the exceptional equity resource
  float dettes = 0;           // the exceptional debt resource, loans, suppliers, tax, overdraft, interest
  float passif = 0;           // capitauxPropres + dettes
};

TotauxBilan CalculerTotauxBilan(int entreprise);

// A balance sheet's totals as its page shows them: converted into the display currency and
// rounded to whole numbers, and the rounding difference between its two sides, which the equity
// block shows on a line of its own when it is not 0 and its total takes in. Both sides then show
// the same total: capitauxPropres + ecart + dettes = actif.
struct BilanAffiche {
  long long actif = 0;
  long long dettes = 0;
  long long capitauxPropres = 0;  // before the rounding difference
  long long ecart = 0;
  // Whether the difference is one of rounding, as the float storage of the amounts and the whole
  // year-end cash make it; else an amount went beyond what the engine carries (an overdraft stops
  // at the 32-bit bound while losses grow) and the line says so under its own label.
  bool arrondi = true;
  // The label of the difference's line.
  std::string LibelleEcart() const;
};

BilanAffiche EquilibrerBilan(const Rapport& rapport, float actif, float capitauxPropres, float dettes);

// A product's stock line: its units in stock times its unit value, before the year's depreciation
// (which only the total assets, through STOCKS, takes off).
float ValeurStockProduit(int entreprise, int produit);

// A product's sales of the year: units actually sold times the price decided.
float VentesProduit(int entreprise, int produit);

// The income statement in two columns: the charges on the left, the income on the right, the net
// result on the side that makes them balance (RC for a profit, RP for a loss, as a positive amount).
struct TotauxCompteResultat {
  float chargesExploitation = 0;
  float produitsExploitation = 0;
  float chargesHorsExploitation = 0;  // exceptional charges, machines sold, interest and tax
  float produitsHorsExploitation = 0;
  float resultatCharges = 0;   // RC
  float resultatProduits = 0;  // RP
  float charges = 0;
  float produits = 0;
};

TotauxCompteResultat CalculerTotauxCompteResultat(int entreprise);

// The intermediate results of the income statement in a list.
struct SoldesCompteResultat {
  float chiffreAffaires = 0;
  float marge = 0;  // turnover + CoutProductionVendue (held negative)
  float resultatOperationnel = 0;
  float produitsFinanciers = 0;  // placement income, 0 when there is none
  float resultatFinancier = 0;
  float resultatAvantImpot = 0;
  float resultatImposable = 0;  // less last year's loss, when there was one
  float resultatApresImpot = 0;
};

SoldesCompteResultat CalculerSoldesCompteResultat(int entreprise);

// The grid of the statements: positions in columns and lines, labels at their top-left corner,
// amounts right-aligned between two columns, converted to the display currency and formatted.
class GrilleEtats {
 public:
  GrilleEtats(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, bool avecSigne);

  int Px(float colonne) const { return Pixel(colonne, uniteX); }
  int Py(float ligne) const { return Pixel(ligne, hauteurLigne); }

  void Libelle(float colonne, float ligne, const std::string& texte);
  // A label whose amount's cell starts at colonneMontant: cut with "…" where it would reach that
  // cell, so that no label, however long the animator's description, runs under its amount.
  void LibelleAvant(float colonne, float colonneMontant, float ligne, const std::string& texte);
  void Montant(float colonne1, float colonne2, float ligne, float montant, int decimales = 0);
  // A whole amount already in the display currency (a total of the balance sheet as shown).
  void MontantAffiche(float colonne1, float colonne2, float ligne, long long montant);
  // A one-pixel frame, or a two-pixel border, from column c1 to c2 and from line l1 down to line
  // l2, raised by `releve` pixels.
  void Cadre(float c1, float l1, float c2, float l2, int releve = 0);
  void Bordure(float c1, float l1, float c2, float l2, int releve = 0);
  void Gras() { canvas.police.style |= STYLE_GRAS; }
  void Normal() { canvas.police.style = STYLE_AUCUN; }

  Rapport& rapport;
  Canvas& canvas;
  const float uniteX;
  const float hauteurLigne;
  const int ux;  // the units as whole pixels, as the page break and the toolbox take them
  const int hl;

 private:
  bool avecSigne;
};

// The animator's descriptions of the exceptional items of a firm in the year AnneeCourante as the
// statements print them: a description left empty prints under the item's default name.
std::string LibelleRessourcePropre(int entreprise);
std::string LibelleRessourceDette(int entreprise);
std::string LibelleChargeExceptionnelle(int entreprise, int rang);
std::string LibelleProduitExceptionnel(int entreprise, int rang);

// "BILAN AU 31 DÉCEMBRE 2012": the statements' titles end with the calendar year shown.
std::string AnneeDesEtats();

}  // namespace tn
