/*
 * Draws a firm's two statements one under the other, each in two halves side by side: assets
 * facing equity and debts, then charges facing income. DessinerComptableEnColonne draws the
 * balance sheet, asks the report's page break for the line where the rest may start, and draws the
 * income statement from there. Amounts are read from the engine's arrays for AnneeCourante, while
 * the totals come from the shared calculations. A line cursor moves down as rows are written, and
 * the frames around the halves are drawn last, once the totals line is known.
 */
#include "reports/EtatsFinanciersEnColonne.h"

#include <algorithm>
#include <string>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "reports/EtatsFinanciers.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Left half: labels at column 2, amounts between 25 and 32; right half: group headings at 34,
// labels at 35, amounts between 55 and 65. The halves split at column 33.
constexpr float kLibelleGauche = 2;
constexpr float kMontantGauche1 = 25;
constexpr float kMontantGauche2 = 32;
constexpr float kTitreGroupeDroite = 34;
constexpr float kLibelleDroite = 35;
constexpr float kMontantDroite1 = 55;
constexpr float kMontantDroite2 = 65;
// Amounts end at 32 and 65, one column short of the frames at 33 and 66, so that right-aligned
// figures do not touch the lines.
constexpr float kBordGauche = 1;
constexpr float kMilieu = 33;
constexpr float kBordDroit = 66;
// The income statement's frames sit two pixels higher than the balance sheet's.
constexpr int kReleveCompteResultat = 2;

// Writes one row and leaves the cursor to the caller, as do the three helpers after it.
void LigneGauche(GrilleEtats& g, float ligne, const std::string& libelle, float montant) {
  g.Libelle(kLibelleGauche, ligne, libelle);
  g.Montant(kMontantGauche1, kMontantGauche2, ligne, montant);
}

void LigneDroite(GrilleEtats& g, float ligne, const std::string& libelle, float montant) {
  g.Libelle(kLibelleDroite, ligne, libelle);
  g.Montant(kMontantDroite1, kMontantDroite2, ligne, montant);
}

// The same with the animator's description of an exceptional item, of any length: cut where it
// would reach its amount.
void DescriptionGauche(GrilleEtats& g, float ligne, const std::string& description, float montant) {
  g.LibelleAvant(kLibelleGauche, kMontantGauche1, ligne, description);
  g.Montant(kMontantGauche1, kMontantGauche2, ligne, montant);
}

void DescriptionDroite(GrilleEtats& g, float ligne, const std::string& description, float montant) {
  g.LibelleAvant(kLibelleDroite, kMontantDroite1, ligne, description);
  g.Montant(kMontantDroite1, kMontantDroite2, ligne, montant);
}

// The balance sheet from line y; returns its totals line.
float DessinerBilan(GrilleEtats& g, float y, int e) {
  const int a = AnneeCourante;
  g.Gras();
  g.Libelle(28, y, Msg("Rapports_BILANdecembre") + " " + AnneeDesEtats());
  g.Normal();

  // Kept to the end: the frames of both halves start at this line.
  const float H = y + 1;
  g.Libelle(12, H, Msg("Rapports_ACTIF"));
  g.Libelle(45, H, Msg("Rapports_PASSIF"));
  g.Cadre(kBordGauche, H, kBordDroit, H + 1);

  // One cursor a half: an item not drawn leaves its cursor where it is.
  float L = H + 1;
  float R = H + 1;
  g.Libelle(kLibelleGauche, L++, LibelleDeuxPoints(Msg("Rapports_FinancierImmobilisations")));
  LigneGauche(g, L++, "      " + Msg("Rapports_Machines"), IMMO[e][a]);
  // Decided on the units in stock, not on their value. With the machines at H + 2, the blank line
  // is H + 3, the heading H + 4 and the first product H + 5; a product without stock takes no row.
  if (STA[e][a] > 0 || STB[e][a] > 0 || STC[e][a] > 0) {
    L += 1;  // a blank line before the stocks
    g.Libelle(kLibelleGauche, L++, LibelleDeuxPoints(Msg("Rapports_STOCKS")));
    const float stocks[] = {STA[e][a], STB[e][a], STC[e][a]};
    for (int p = 0; p < 3; ++p)
      if (stocks[p] > 0) LigneGauche(g, L++, " " + NomProduit(p), ValeurStockProduit(e, p));
  }

  g.Libelle(kTitreGroupeDroite, R++, Msg("Rapports_CAPITAUX_PROPRES"));
  LigneDroite(g, R++, Msg("Rapports_FinancierCapital"), CAPITAL[e][a]);
  LigneDroite(g, R++, Msg("Rapports_FinancierReport"), REPORT[e][a]);
  LigneDroite(g, R++, Msg("Rapports_FinancierResultatApresIS"), RESULTAT[e][a]);
  if (RessourceExceptionnellePropreMontant[e][a] != 0)
    DescriptionDroite(g, R++, LibelleRessourcePropre(e), RessourceExceptionnellePropreMontant[e][a]);
  const TotauxBilan totaux = CalculerTotauxBilan(e);
  const BilanAffiche affiche =
      EquilibrerBilan(g.rapport, totaux.actif, totaux.capitauxPropres, totaux.dettes);
  if (affiche.ecart != 0) {
    g.Libelle(kLibelleDroite, R, affiche.LibelleEcart());
    g.MontantAffiche(kMontantDroite1, kMontantDroite2, R++, affiche.ecart);
  }

  // The receivables and the debts start below the longer half.
  if (CreanceClients[e][a] != 0) {
    // With L at 18 and R at 16, both become 18: the receivables are written at 18, L goes to 19,
    // and the debts' heading follows at 19.
    L = R = std::max(L, R);
    LigneGauche(g, L++, Msg("Rapports_CreancesClients"), CreanceClients[e][a]);
  }
  R = std::max(L, R);
  g.Libelle(kTitreGroupeDroite, R++, Msg("Rapports_DETTES"));
  if (RessourceExceptionnelleDetteMontant[e][a] != 0)
    DescriptionDroite(g, R++, LibelleRessourceDette(e), RessourceExceptionnelleDetteMontant[e][a]);
  if (EmpruntTotal[e][a] != 0) LigneDroite(g, R++, Msg("Rapports_DettesEmprunts"), EmpruntTotal[e][a]);
  if (DetteFournisseurs[e][a] != 0)
    LigneDroite(g, R++, Msg("Rapports_DettesFournisseurs"), DetteFournisseurs[e][a]);
  // Written even at 0. With the heading, it puts R at least two lines past the assets, so the
  // bank's row at R - 1 cannot fall on a line the left half has used.
  LigneDroite(g, R++, Msg("Rapports_FinancierDetteFiscal"), DETTEFISCALE[e][a]);
  if (Decouvert[e][a] != 0) LigneDroite(g, R++, Msg("Rapports_DettesDecouvert"), Decouvert[e][a]);
  if (InteretsSurEmprunt[e][a] != 0)
    LigneDroite(g, R++, Msg("Rapports_DettesInteretsSurEmprunts"), InteretsSurEmprunt[e][a]);
  if (InteretsSurDecouvert[e][a] != 0)
    LigneDroite(g, R++, Msg("Rapports_DettesInteretsSurDecouvert"), InteretsSurDecouvert[e][a]);
  // The debts always run below the assets: the bank faces the last debt.
  LigneGauche(g, R - 1, Msg("Rapports_FinancierBanque"), BANQUE[e][a]);

  const float T = R;
  g.Gras();
  LigneGauche(g, T, Msg("Rapports_FinancierTotalActif"), totaux.actif);
  g.Libelle(kLibelleDroite, T, Msg("Rapports_FinancierTotalPassif"));
  // The liabilities side shows the rounded assets total, which equals equity, difference and debts
  // together; totaux.passif leaves the difference out and could show another number.
  g.MontantAffiche(kMontantDroite1, kMontantDroite2, T, affiche.actif);
  g.Normal();

  g.Cadre(kBordGauche, T, kBordDroit, T + 1);
  g.Cadre(kBordGauche, H, kMilieu, T + 1);
  g.Cadre(kMilieu, H, kBordDroit, T + 1);
  g.Bordure(kBordGauche, H, kBordDroit, T + 1);
  return T;
}

// The income statement from line y, after its page break; returns the line two below its totals.
float DessinerCompteResultat(GrilleEtats& g, float y, int e) {
  const int a = AnneeCourante;
  const TotauxCompteResultat t = CalculerTotauxCompteResultat(e);
  // The last line is given inclusively, the + 1 taking the frame to its lower edge: the same line
  // given twice frames a single row.
  const auto cadre = [&](float c1, float l1, float c2, float l2) {
    g.Cadre(c1, l1, c2, l2 + 1, kReleveCompteResultat);
  };

  g.Gras();
  g.Libelle(28, y, Msg("Rapports_COMPTEDERESULTAT_Print") + AnneeDesEtats());
  g.Normal();
  y += 1;

  const float H = y;
  g.Libelle(12, y, Msg("Rapports_CHARGES"));
  g.Libelle(45, y, Msg("Rapports_PRODUITS"));
  cadre(kBordGauche, y, kBordDroit, y);
  y += 1;

  // Each row: a charge on the left, an income on the right when it has one to show.
  const auto droite = [&](bool montrer, const std::string& libelle, float montant) {
    // Uses the current y, so it must be called before y moves on. A row without income keeps a
    // blank right half, the charge on the left being written either way.
    if (montrer) LigneDroite(g, y, libelle, montant);
  };
  const std::string produitStocke = Msg("Rapports_ProductionStockeeDeProduit") + " ";
  LigneGauche(g, y, Msg("Rapports_FinancierAchatMatieres"), ACHATS[e][a]);
  g.Libelle(kLibelleDroite, y, LibelleDeuxPoints(Msg("Rapports_VENTES")));
  y += 1;
  if (ChargeSsTraitance[e][a] > 0) {
    LigneGauche(g, y, Msg("Rapport_Chargesdesoustraitance"), ChargeSsTraitance[e][a]);
    y += 1;
  }
  LigneGauche(g, y, Msg("Rapports_FraisFixesDeProduction"), COUTFIXEPROD[e][a]);
  droite(VentesProduit(e, 0) > 0, " " + NomProduitA, VentesProduit(e, 0));
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FraisFixesAdminEtDist"),
              Stocker(X(COUTADMINISTRATIFGENERAL[e][a]) + X(COUTFIXEDISTRIB[e][a])));
  droite(VentesProduit(e, 1) > 0, " " + NomProduitB, VentesProduit(e, 1));
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FinancierBudgetCom"), PUBL[e][a]);
  droite(VentesProduit(e, 2) > 0, " " + NomProduitC, VentesProduit(e, 2));
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FinancierBudgetQualite"), COUTQL[e][a]);
  y += 1;
  if (ChargeEtudes[e][a] > 0) {
    LigneGauche(g, y, Msg("Rapports_FinancierBudgetChargeEtudes"), ChargeEtudes[e][a]);
    y += 1;
  }
  LigneGauche(g, y, Msg("Rapports_FinancierBudgetRechercheDeveloppement") + " " + RapportNomInvestissementRD,
              RD[e][a]);
  // A fixed text: the game's sub-contracting income keeps one name in every language.
  droite(ProduitSsTraitance[e][a] > 0, Msg("Rapport_Produitsdesoustraitance"), ProduitSsTraitance[e][a]);
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FinancierCoutDeStockage"), COUTDESTOCKAGE[e][a]);
  // Shown for an amount below 0 too, since a stock that shrinks gives a negative change; the sales
  // above are shown when greater than 0.
  droite(VARIATIONDESTOCKDEA[e][a] != 0, produitStocke + NomProduitA, VARIATIONDESTOCKDEA[e][a]);
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FinancierDepreciationStock"), DEPRECIATIONSTOC[e][a]);
  droite(VARIATIONDESTOCKDEB[e][a] != 0, produitStocke + NomProduitB, VARIATIONDESTOCKDEB[e][a]);
  y += 1;
  LigneGauche(g, y, Msg("Rapports_FinancierChargesSalariales"), CHARGESSALARIALES[e][a]);
  droite(VARIATIONDESTOCKDEC[e][a] != 0, produitStocke + NomProduitC, VARIATIONDESTOCKDEC[e][a]);
  y += 1;
  LigneGauche(g, y, Msg("Rapports_Amortissements"), AMORTISSEMENT[e][a]);
  y += 1;

  if (resultatExploitationAfficheDansCompteResultat) {
    // Drawn without g.Cadre, which would raise both edges: here the top stays on line y and the
    // bottom alone goes up two pixels. The frame holds the two rows that follow.
    DessinerCadre(g.canvas, g.Px(kBordGauche), g.Py(y), g.Px(kBordDroit), g.Py(y + 2) - 2);
    g.Gras();
    LigneGauche(g, y, Msg("Rapports_TotalChargesExploitation"), t.chargesExploitation);
    LigneDroite(g, y, Msg("Rapports_TotalProduitsExploitation"), t.produitsExploitation);
    g.Normal();
    y += 1;
    // Income of 620 and charges of 500 put 120 on the left; equal totals also go to the left, as
    // 0.
    const float resultat = Stocker(X(t.produitsExploitation) - X(t.chargesExploitation));
    if (t.produitsExploitation >= t.chargesExploitation)
      LigneGauche(g, y, Msg("Rapports_ResultatExploitation_benefice"), resultat);
    else
      LigneDroite(g, y, Msg("Rapports_ResultatExploitation_perte"), resultat);
    y += 1;
  }

  // An exceptional charge and income of the same rank share a row; an amount of 0 or less is
  // counted in the totals but not drawn.
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    // A charge at rank 0 alone and an income at rank 1 alone take two rows; a rank with neither
    // takes none, so the following ranks close up.
    const float charge = CHARGEEXCEPTIONNELLEMONTANT[e][a][k];
    const float produit = PRODUITEXCEPTIONNELMONTANT[e][a][k];
    if (charge > 0) DescriptionGauche(g, y, LibelleChargeExceptionnelle(e, k), charge);
    if (produit > 0) DescriptionDroite(g, y, LibelleProduitExceptionnel(e, k), produit);
    if (charge > 0 || produit > 0) y += 1;
  }
  {
    const bool cedees = ValeurDesMachinesVendues[e][a] > 0;
    const bool vendues = VenteDeMachines[e][a] > 0;
    if (cedees)
      LigneGauche(g, y, Msg("Rapports_FinancierMoinsValueSurCessionImmobilisation"),
                  ValeurDesMachinesVendues[e][a]);
    if (vendues) LigneDroite(g, y, Msg("Rapports_Financier_Resultat_VenteMachines"), VenteDeMachines[e][a]);
    if (cedees || vendues) y += 1;
  }
  // The placement income stands beside the first financial charge, or on a row of its own.
  const float F = static_cast<float>(TronquerEntier(X(y)));
  if (InteretsSurDecouvert[e][a] > 0) {
    LigneGauche(g, y, Msg("Rapports_Financier_interets_sur_decouverts"), InteretsSurDecouvert[e][a]);
    y += 1;
  }
  if (InteretsSurEmprunt[e][a] > 0) {
    LigneGauche(g, y, Msg("Rapports_Financier_interets_sur_emprunts"), InteretsSurEmprunt[e][a]);
    y += 1;
  }
  // With y at 30 and one interest charge written, F is still 30 and y is 31: the income goes
  // beside the charge and y stays. With no charge, y is still 30 and moves to 31, so that the next
  // row does not cover the income.
  if (InteretsSurPlacement[e][a] > 0) {
    LigneDroite(g, F, Msg("Rapports_Financier_revenus_des_placements"), InteretsSurPlacement[e][a]);
    if (y == F) y += 1;
  }

  if (resultatExploitationAfficheDansCompteResultat) {
    // A plain rule across both halves, in place of a frame, parts the subtotals from the rows
    // above.
    g.canvas.DeplacerVers(g.Px(kBordGauche), g.Py(y));
    g.canvas.LigneVers(g.Px(kBordDroit), g.Py(y));
    g.Gras();
    LigneGauche(g, y, Msg("Rapports_TotalChargesExceptionnelles"), t.chargesHorsExploitation);
    LigneDroite(g, y, Msg("Rapports_TotalProduitsExceptionnels"), t.produitsHorsExploitation);
    g.Normal();
    y += 1;
  }

  LigneGauche(g, y, Msg("Rapports_FinancierImpots"), IMPO[e][a]);
  y += 1;
  // Must test the sign as CalculerTotauxCompteResultat does: the field of the side not chosen
  // holds 0.
  if (RESULTAT[e][a] >= 0)
    LigneGauche(g, y, Msg("Rapports_RC"), t.resultatCharges);
  else
    LigneDroite(g, y, Msg("Rapports_RP"), t.resultatProduits);
  y += 1;

  const float T = y;
  g.Gras();
  LigneGauche(g, T, Msg("Rapports_FinancierTotalCharges"), t.charges);
  LigneDroite(g, T, Msg("Rapports_FinancierTotalProduits"), t.produits);
  g.Normal();

  // The three frames pass T and get the + 1 from cadre, while the border has to be given T + 1
  // itself; both use the same raise so that their lines coincide.
  cadre(kBordGauche, T, kBordDroit, T);
  cadre(kBordGauche, H, kMilieu, T);
  cadre(kMilieu, H, kBordDroit, T);
  g.Bordure(kBordGauche, H, kBordDroit, T + 1, kReleveCompteResultat);
  return T + 2;
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerComptableEnColonne(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                                 bool imprimante, int e, float* hautCadre, bool continu) {
  GrilleEtats g(rapport, canvas, uniteX, hauteurLigne, false);
  const float totaux = TN_FICHIER::DessinerBilan(g, y + 2, e);
  // The room asked of the page break is larger when the operating subtotals are drawn, as they add
  // rows to the statement.
  const int besoin = resultatExploitationAfficheDansCompteResultat ? 22 : 20;
  // The second statement must start from the line returned, not from totaux + 2, because a page
  // break may have moved the drawing to a new page.
  const float suite =
      rapport.SautDePage(besoin, canvas, totaux + 2, imprimante, hautCadre, g.hl, g.ux, continu);
  return TN_FICHIER::DessinerCompteResultat(g, suite, e);
}

}  // namespace tn
