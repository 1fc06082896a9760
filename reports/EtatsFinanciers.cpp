/*
 * Adds up a firm's balance sheet and income statement for AnneeCourante from the engine's yearly
 * arrays, and writes labels, amounts and frames on a grid of columns and lines. Sums run in the
 * wide type Etendu and Stocker narrows them at the end. The balance sheet totals then go through
 * EquilibrerBilan, which makes them whole numbers of the display currency for MontantAffiche;
 * Montant instead takes the reference currency and converts as it writes. AnneeCourante is read
 * afresh by each calculation, so it must not change between the totals and the drawing.
 */
#include "reports/EtatsFinanciers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Widens the terms before adding them, so that a small amount is not lost beside a large one:
// 16,777,216 + 1 would stay 16,777,216 in a float.
Etendu Somme(std::initializer_list<float> termes) {
  Etendu s = 0;
  for (float t : termes) s += X(t);
  return s;
}

}  // namespace TN_FICHIER
}  // namespace

TotauxBilan CalculerTotauxBilan(int e) {
  const int a = AnneeCourante;
  TotauxBilan t;
  t.actif = Stocker(TN_FICHIER::Somme({IMMO[e][a], STOCKS[e][a], BANQUE[e][a], CreanceClients[e][a]}));
  const Etendu propres = TN_FICHIER::Somme(
      {CAPITAL[e][a], RESULTAT[e][a], REPORT[e][a], RessourceExceptionnellePropreMontant[e][a]});
  const Etendu dettes = TN_FICHIER::Somme({RessourceExceptionnelleDetteMontant[e][a], EmpruntTotal[e][a],
                                           DetteFournisseurs[e][a], DETTEFISCALE[e][a], Decouvert[e][a],
                                           InteretsSurEmprunt[e][a], InteretsSurDecouvert[e][a]});
  t.capitauxPropres = Stocker(propres);
  t.dettes = Stocker(dettes);
  // Added from the two wide sums, not from the narrowed fields, so passif may differ slightly from
  // the float sum of capitauxPropres and dettes.
  t.passif = Stocker(propres + dettes);
  return t;
}

BilanAffiche EquilibrerBilan(const Rapport& rapport, float actif, float capitauxPropres, float dettes) {
  // Halves away from zero, as FormaterValeur writes a whole amount.
  const auto entier = [&](float montant) { return std::llround(X(rapport.VersMonnaie(montant))); };
  BilanAffiche b;
  b.actif = entier(actif);
  b.dettes = entier(dettes);
  b.capitauxPropres = entier(capitauxPropres);
  // Taken from the three rounded numbers, so the figures shown add up exactly. With amounts that
  // need no conversion, assets of 1000.4, debts of 400.5 and equity of 600.4 become 1000, 401 and
  // 600, and the difference is -1.
  b.ecart = b.actif - b.dettes - b.capitauxPropres;
  // Rounding parts the sides by a few units a year, and by a few steps of the float storage of the
  // largest amount: a larger gap is no rounding.
  const float plusGrand = std::max({std::fabs(actif), std::fabs(capitauxPropres), std::fabs(dettes)});
  // The gap from the largest amount to the next float above it: for 20,000,000 it is 2, so sixteen
  // steps add 32 to the limit below.
  const float pas = std::nextafter(plusGrand, std::numeric_limits<float>::infinity()) - plusGrand;
  const long double limite = 10.0L * (NB_ANNEES_MAX + 1) + 16.0L * X(pas);
  // The limit is in the reference currency and must be converted first, since ecart is already in
  // the display currency.
  b.arrondi =
      std::fabs(static_cast<long double>(b.ecart)) <= std::fabs(X(rapport.VersMonnaie(Stocker(limite))));
  return b;
}

std::string BilanAffiche::LibelleEcart() const {
  return Msg(arrondi ? "Rapports_EcartArrondi" : "Rapports_EcartHorsCapacite");
}

// Products are numbered 0, 1 and 2; another number is taken as the third product, not refused. The
// unit value has no firm or year index.
float ValeurStockProduit(int e, int produit) {
  const int a = AnneeCourante;
  switch (produit) {
    case 0:
      return Stocker(X(STA[e][a]) * X(VALSTOCKAGEA));
    case 1:
      return Stocker(X(STB[e][a]) * X(VALSTOCKAGEB));
    default:
      return Stocker(X(STC[e][a]) * X(VALSTOCKAGEC));
  }
}

float VentesProduit(int e, int produit) {
  const int a = AnneeCourante;
  switch (produit) {
    case 0:
      return Stocker(X(VentesReellesA[e][a]) * X(PVA[e][a]));
    case 1:
      return Stocker(X(VentesReellesB[e][a]) * X(PVB[e][a]));
    default:
      return Stocker(X(VentesReellesC[e][a]) * X(PVC[e][a]));
  }
}

TotauxCompteResultat CalculerTotauxCompteResultat(int e) {
  const int a = AnneeCourante;
  TotauxCompteResultat t;
  const Etendu tce =
      TN_FICHIER::Somme({ACHATS[e][a], ChargeSsTraitance[e][a], COUTADM[e][a], PUBL[e][a], COUTQL[e][a],
                         RD[e][a], ChargeEtudes[e][a], COUTDESTOCKAGE[e][a], DEPRECIATIONSTOC[e][a],
                         CHARGESSALARIALES[e][a], AMORTISSEMENT[e][a]});
  const Etendu tpe = TN_FICHIER::Somme({VentesProduit(e, 0), ProduitSsTraitance[e][a], VentesProduit(e, 1),
                                        VentesProduit(e, 2), VARIATIONDESTOCKDEA[e][a],
                                        VARIATIONDESTOCKDEB[e][a], VARIATIONDESTOCKDEC[e][a]});
  const float scx = Rapport::SommeChargesExceptionnelles(e, a);
  const float spx = Rapport::SommeProduitsExceptionnels(e, a);
  t.chargesExploitation = Stocker(tce);
  t.produitsExploitation = Stocker(tpe);
  t.chargesHorsExploitation =
      Stocker(TN_FICHIER::Somme({scx, ValeurDesMachinesVendues[e][a], InteretsSurDecouvert[e][a],
                                 InteretsSurEmprunt[e][a], IMPO[e][a]}));
  t.produitsHorsExploitation =
      Stocker(TN_FICHIER::Somme({spx, VenteDeMachines[e][a], InteretsSurPlacement[e][a]}));
  // The result goes on the side that lacks it: a profit of 120 sets resultatCharges to 120, a loss
  // of -120 sets resultatProduits to 120, and the other field keeps its 0.
  if (RESULTAT[e][a] >= 0) {
    t.resultatCharges = RESULTAT[e][a];
  } else {
    t.resultatProduits = Stocker(-X(RESULTAT[e][a]));
  }
  // The grand totals list the non-operating items again instead of adding the stored subtotals, to
  // round once. An item added to a subtotal must therefore be added here too.
  t.charges = Stocker(X(scx) + tce +
                      TN_FICHIER::Somme({InteretsSurDecouvert[e][a], InteretsSurEmprunt[e][a],
                                         ValeurDesMachinesVendues[e][a], IMPO[e][a], t.resultatCharges}));
  t.produits =
      Stocker(X(spx) + tpe +
              TN_FICHIER::Somme({VenteDeMachines[e][a], InteretsSurPlacement[e][a], t.resultatProduits}));
  return t;
}

SoldesCompteResultat CalculerSoldesCompteResultat(int e) {
  const int a = AnneeCourante;
  SoldesCompteResultat s;
  const Etendu ca = TN_FICHIER::Somme(
      {VentesProduit(e, 0), VentesProduit(e, 1), VentesProduit(e, 2), ProduitSsTraitance[e][a]});
  // The production cost is added because it is held negative: a turnover of 1000 and a cost of
  // -600 leave 400, before the other income and charges.
  const Etendu operationnel =
      ca + X(CoutProductionVendue[e][a]) + X(TotalAutresProduits[e][a]) - X(TotalAutresCharges[e][a]);
  const float financiers = InteretsSurPlacement[e][a] > 0 ? InteretsSurPlacement[e][a] : 0.0f;
  const Etendu interets = X(InteretsSurDecouvert[e][a]) + X(InteretsSurEmprunt[e][a]);
  const Etendu avantImpot = operationnel + X(financiers) - interets;
  s.chiffreAffaires = Stocker(ca);
  s.marge = Stocker(ca + X(CoutProductionVendue[e][a]));
  s.resultatOperationnel = Stocker(operationnel);
  s.produitsFinanciers = financiers;
  s.resultatFinancier = Stocker(X(financiers) - interets);
  s.resultatAvantImpot = Stocker(avantImpot);
  // The engine taxes the result reduced by last year's loss.
  s.resultatImposable = Stocker(avantImpot + X(RESULTAT[e][AnneePrecedente(a)]));
  s.resultatApresImpot = Stocker(avantImpot - X(IMPO[e][a]));
  return s;
}

GrilleEtats::GrilleEtats(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, bool avecSigne)
    : rapport(rapport),
      canvas(canvas),
      uniteX(uniteX),
      hauteurLigne(hauteurLigne),
      ux(TronquerEntier(X(uniteX))),
      hl(TronquerEntier(X(hauteurLigne))),
      avecSigne(avecSigne) {}

void GrilleEtats::Libelle(float colonne, float ligne, const std::string& texte) {
  canvas.SortieTexte(Px(colonne), Py(ligne), texte);
}

// The room is the distance between the two columns less the width of one "_", which keeps a gap
// before the amount: columns at pixels 20 and 250 with a 6-pixel "_" leave 224 pixels.
void GrilleEtats::LibelleAvant(float colonne, float colonneMontant, float ligne, const std::string& texte) {
  const int largeur = Px(colonneMontant) - Px(colonne) - canvas.LargeurTexte("_");
  canvas.SortieTexte(Px(colonne), Py(ligne), TronquerTexte(canvas, texte, largeur));
}

void GrilleEtats::Montant(float colonne1, float colonne2, float ligne, float montant, int decimales) {
  Rapport::EcrireTexte(
      canvas, Px(colonne1), Px(colonne2), Py(ligne),
      FormaterValeur(rapport.VersMonnaie(montant), decimales, avecSigne, SeparateurDecimal()),
      ALIGNEMENT_DROITE);
}

void GrilleEtats::MontantAffiche(float colonne1, float colonne2, float ligne, long long montant) {
  Rapport::EcrireTexte(canvas, Px(colonne1), Px(colonne2), Py(ligne),
                       FormaterValeur(static_cast<long double>(montant), 0, avecSigne, SeparateurDecimal()),
                       ALIGNEMENT_DROITE);
}

// The raise is taken off the top and the bottom alike, so it moves the frame up without changing
// its height.
void GrilleEtats::Cadre(float c1, float l1, float c2, float l2, int releve) {
  DessinerCadre(canvas, Px(c1), Py(l1) - releve, Px(c2), Py(l2) - releve);
}

void GrilleEtats::Bordure(float c1, float l1, float c2, float l2, int releve) {
  DessinerRectangle(canvas, Px(c1), Py(l1) - releve, Px(c2), Py(l2) - releve, 2, BROSSE_VIDE, COULEUR_BLANC);
}

namespace {
namespace TN_FICHIER {

// A description made of spaces alone counts as empty; one with other text is returned whole, its
// leading spaces included.
std::string OuDefaut(const std::string& description, const std::string& defaut) {
  return description.find_first_not_of(' ') == std::string::npos ? defaut : description;
}

}  // namespace TN_FICHIER
}  // namespace

std::string LibelleRessourcePropre(int e) {
  return TN_FICHIER::OuDefaut(RessourceExceptionnellePropreDescription[e][AnneeCourante],
                              Msg("calculs_RessourceExceptionnellePropre"));
}

std::string LibelleRessourceDette(int e) {
  return TN_FICHIER::OuDefaut(RessourceExceptionnelleDetteDescription[e][AnneeCourante],
                              Msg("calculs_RessourceExceptionnelleDette"));
}

// Ranks count from 0 but the default name shows them from 1: k = 2 prints the default text
// followed by 3.
std::string LibelleChargeExceptionnelle(int e, int k) {
  return TN_FICHIER::OuDefaut(CHARGEEXCEPTIONNELLEDESCRIPTION[e][AnneeCourante][k],
                              Msg("calculs_ChargeExceptionnelle") + " " + std::to_string(k + 1));
}

std::string LibelleProduitExceptionnel(int e, int k) {
  return TN_FICHIER::OuDefaut(PRODUITEXCEPTIONNELDESCRIPTION[e][AnneeCourante][k],
                              Msg("calculs_ProduitExceptionnel") + " " + std::to_string(k + 1));
}

std::string AnneeDesEtats() {
  return Rapport::TexteEntier(static_cast<float>(AnneeCalendaire(AnneeCourante)));
}

}  // namespace tn
