#pragma once
// What a firm's financial statements of the year AnneeCourante add up to, and the drawing grid that
// their two forms share (EtatsFinanciersEnColonne, EtatsFinanciersEnLigne).
//
// Every amount here is in the reference currency; the statements convert each one, a total once
// its sum is made, only when they draw it. The statements read the engine's year-end results and
// never its own totals (TotalActif, TotalDettes): whether the two sides agree is the engine's
// accounts' business, not something the statements adjust.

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

// The name of product 0, 1 or 2 (A, B, C).
const std::string& NomProduit(int produit);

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
  void Montant(float colonne1, float colonne2, float ligne, float montant, int decimales = 0);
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

// "BILAN AU 31 DÉCEMBRE 2012": the statements' titles end with the calendar year shown.
std::string AnneeDesEtats();

}  // namespace tn
