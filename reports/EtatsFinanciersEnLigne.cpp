/*
 * Draws the balance sheet and the income statement of one firm for the current year as two lists
 * on a shared grid. The entry point draws the balance sheet first, then asks for a page break and
 * draws the income statement from the line it gets back. Both lists go through the same helper,
 * which writes a row at its cursor and then moves the cursor down, so the order of the calls is
 * the order on the page. Subtotals come from the shared calculations or from stored yearly values,
 * not from the rows drawn, so a row added here changes no total. Frames are closed last, since
 * their height depends on which optional rows were printed.
 */
#include "reports/EtatsFinanciersEnLigne.h"

#include <string>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "reports/EtatsFinanciers.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A line cursor that moves by tenths of a line: a total takes its line and a gap of 0.2, and the
// lines reached must come out whole after a list of such advances.
class CurseurEnLigne {
 public:
  explicit CurseurEnLigne(float depart) : depart(depart) {}
  float Ligne() const { return Stocker((X(depart) * 10 + dixiemes) / 10); }
  void Avancer(int dixiemesDeLigne) { dixiemes += dixiemesDeLigne; }

 private:
  float depart;
  // Kept as an integer so that the sum of the advances stays exact: five totals of 12 make 60
  // tenths, exactly 6 lines.
  int dixiemes = 0;
};

// Advances in tenths of a line: a plain row takes 1 line, a total 1.2.
constexpr int kLigne = 10;
constexpr int kTotal = 12;

// The columns of one list: group headings and totals, items, sub-items, amounts.
struct Colonnes {
  float groupe;
  float article;
  float sousArticle;
  float montant1;
  float montant2;
};

// Writes the rows of one list. Each row method reads the cursor for its label and its amount
// before advancing it, so both land on the same line; advancing earlier would split them.
class ListeEnLigne {
 public:
  ListeEnLigne(GrilleEtats& g, const Colonnes& c, float depart) : g(g), c(c), y(depart) {}

  float Ligne() const { return y.Ligne(); }
  void Avancer(int dixiemes) { y.Avancer(dixiemes); }

  void Groupe(const std::string& libelle) {
    // The style is set on the grid that all rows share, so it goes back to normal right after the
    // label; otherwise the rows below would be bold too.
    g.Gras();
    g.Libelle(c.groupe, y.Ligne(), libelle);
    g.Normal();
    y.Avancer(kLigne);
  }
  void Article(const std::string& libelle) {
    g.Libelle(c.article, y.Ligne(), libelle);
    y.Avancer(kLigne);
  }
  void Article(const std::string& libelle, float montant) {
    g.Libelle(c.article, y.Ligne(), libelle);
    g.Montant(c.montant1, c.montant2, y.Ligne(), montant);
    y.Avancer(kLigne);
  }
  void SousArticle(const std::string& libelle, float montant, int decimales = 0) {
    g.Libelle(c.sousArticle, y.Ligne(), libelle);
    g.Montant(c.montant1, c.montant2, y.Ligne(), montant, decimales);
    y.Avancer(kLigne);
  }
  // The same with the animator's description of an exceptional item, of any length: cut where
  // it would reach its amount.
  void Description(const std::string& description, float montant, bool sousArticle) {
    // The start of the amount column is passed as the limit, because this text has no fixed length
    // and could otherwise run into the figures.
    g.LibelleAvant(sousArticle ? c.sousArticle : c.article, c.montant1, y.Ligne(), description);
    g.Montant(c.montant1, c.montant2, y.Ligne(), montant);
    y.Avancer(kLigne);
  }
  // The same with a whole amount already in the display currency.
  void ArticleAffiche(const std::string& libelle, long long montant) {
    g.Libelle(c.article, y.Ligne(), libelle);
    // Takes the whole amount as it is; going through the float version would convert it to the
    // display currency a second time.
    g.MontantAffiche(c.montant1, c.montant2, y.Ligne(), montant);
    y.Avancer(kLigne);
  }
  // A line in the empty style at the group column, with its gap.
  void Simple(const std::string& libelle, float montant) {
    g.Libelle(c.groupe, y.Ligne(), libelle);
    g.Montant(c.montant1, c.montant2, y.Ligne(), montant);
    y.Avancer(kTotal);
  }
  // A bold total; `regle` draws a rule under it to the end of the amounts.
  void Total(const std::string& libelle, float montant, bool regle = false, int avance = kTotal) {
    g.Gras();
    g.Libelle(c.groupe, y.Ligne(), libelle);
    g.Montant(c.montant1, c.montant2, y.Ligne(), montant);
    g.Normal();
    if (regle) {
      const int bas = g.Py(y.Ligne() + 1);
      g.canvas.DeplacerVers(g.Px(c.groupe), bas);
      g.canvas.LigneVers(g.Px(c.montant2), bas);
    }
    y.Avancer(avance);
  }
  // A bold total already in the display currency, with its gap.
  void TotalAffiche(const std::string& libelle, long long montant) {
    g.Gras();
    g.Libelle(c.groupe, y.Ligne(), libelle);
    g.MontantAffiche(c.montant1, c.montant2, y.Ligne(), montant);
    g.Normal();
    y.Avancer(kTotal);
  }

 private:
  // Held by reference: the grid must outlive the list.
  GrilleEtats& g;
  // Held by value, because the callers pass a temporary that is gone once the constructor returns.
  Colonnes c;
  CurseurEnLigne y;
};

// Debts are shown negative: the value with its sign changed before conversion.
float Dette(float montant) {
  return -montant;
}

void DessinerBilanEnLigne(GrilleEtats& g, float y, int e) {
  const int a = AnneeCourante;
  // The frame starts on the whole line at or above the title: a title at 12.6 gives a frame from
  // 12.
  const float T0 = static_cast<float>(TronquerEntier(X(y)));
  g.Gras();
  Rapport::EcrireTexte(g.canvas, g.Px(2), g.Px(27), g.Py(y),
                       Msg("Rapports_BILANdecembre") + " " + AnneeDesEtats(), ALIGNEMENT_CENTRE);
  g.Normal();
  g.Cadre(1.5f, y, 27, y + 1);

  ListeEnLigne l(g, Colonnes{2, 4, 6, 20, 26}, y + 1);
  const TotauxBilan totaux = CalculerTotauxBilan(e);
  l.Groupe(Msg("Rapports_ACTIF"));
  l.Article(Msg("Rapports_Financier_L_IMMOBILISATIONS"));
  l.SousArticle("      " + Msg("Rapports_Machines"), IMMO[e][a], 1);
  // The heading appears if at least one product has stock, and the loop below repeats the same
  // test for each product, so there is never a heading without a row.
  const float stocks[] = {STA[e][a], STB[e][a], STC[e][a]};
  if (stocks[0] > 0 || stocks[1] > 0 || stocks[2] > 0) l.Article(Msg("Rapports_STOCKS"));
  for (int p = 0; p < 3; ++p)
    if (stocks[p] > 0) l.SousArticle(" " + NomProduit(p), ValeurStockProduit(e, p));
  if (CreanceClients[e][a] != 0) l.Article(Msg("Rapports_CreancesClients"), CreanceClients[e][a]);
  l.Article(Msg("Rapports_FinancierBanque"), BANQUE[e][a]);
  l.Total(Msg("Rapports_TOTAL_ACTIFS"), totaux.actif);

  l.Groupe(Msg("Rapports_DETTES"));
  if (RessourceExceptionnelleDetteMontant[e][a] != 0)
    l.Description(LibelleRessourceDette(e), Dette(RessourceExceptionnelleDetteMontant[e][a]), false);
  // Debts at zero are left out, except the tax debt, which is printed whatever its amount.
  if (EmpruntTotal[e][a] != 0) l.Article(Msg("Rapports_DettesEmprunts"), Dette(EmpruntTotal[e][a]));
  if (DetteFournisseurs[e][a] != 0)
    l.Article(Msg("Rapports_DettesFournisseurs"), Dette(DetteFournisseurs[e][a]));
  l.Article(Msg("Rapports_FinancierDetteFiscal"), Dette(DETTEFISCALE[e][a]));
  if (Decouvert[e][a] != 0) l.Article(Msg("Rapports_DettesDecouvert"), Dette(Decouvert[e][a]));
  // The same yearly value also appears among the financial charges of the income statement.
  if (InteretsSurEmprunt[e][a] != 0)
    l.Article(Msg("Rapports_DettesInteretsSurEmprunts"), Dette(InteretsSurEmprunt[e][a]));
  if (InteretsSurDecouvert[e][a] != 0)
    l.Article(Msg("Rapports_DettesInteretsSurDecouvert"), Dette(InteretsSurDecouvert[e][a]));
  // The total is held positive and changes sign only for display; the balancing step below
  // receives it unchanged.
  l.Total(Msg("Rapports_TOTAL_DETTES"), Dette(totaux.dettes));

  l.Groupe(Msg("Rapports_CAPITAUX_PROPRES"));
  l.Article(Msg("Rapports_FinancierCapital"), CAPITAL[e][a]);
  l.Article(Msg("Rapports_FinancierReport"), REPORT[e][a]);
  l.Article(Msg("Rapports_FinancierResultatApresIS"), RESULTAT[e][a]);
  if (RessourceExceptionnellePropreMontant[e][a] != 0)
    l.Description(LibelleRessourcePropre(e), RessourceExceptionnellePropreMontant[e][a], false);
  // The displayed amounts are whole numbers, so assets and liabilities can differ once converted.
  // The gap gets its own row and is added to the equity total: equity of 500 with a gap of 1 shows
  // a row of 1 and a total of 501.
  const BilanAffiche affiche =
      EquilibrerBilan(g.rapport, totaux.actif, totaux.capitauxPropres, totaux.dettes);
  if (affiche.ecart != 0) l.ArticleAffiche(affiche.LibelleEcart(), affiche.ecart);
  l.TotalAffiche(Msg("Rapports_TOTAL_CAPITAUX_PROPRES"), affiche.capitauxPropres + affiche.ecart);

  // The cursor already includes the 0.2 gap after the last total, so the frame does not touch the
  // text.
  g.Bordure(1.5f, T0, 27, l.Ligne());
}

// The income statement from line y, after its page break; returns the line two below it.
float DessinerCompteResultatEnLigne(GrilleEtats& g, float y, int e) {
  const int a = AnneeCourante;
  const float T0 = static_cast<float>(TronquerEntier(X(y)));
  const SoldesCompteResultat s = CalculerSoldesCompteResultat(e);

  g.Gras();
  Rapport::EcrireTexte(g.canvas, g.Px(30), g.Px(66), g.Py(y),
                       Msg("Rapports_COMPTEDERESULTAT_Print") + " " + AnneeDesEtats(), ALIGNEMENT_CENTRE);
  g.Normal();
  g.Cadre(29, y, 66, y + 1, 2);

  // Group and total labels at 30, details at 32, amounts between 57 and 65.
  ListeEnLigne l(g, Colonnes{30, 30, 32, 57, 65}, y + 1);
  l.Groupe(Msg("Rapports_CHIFFRE_D_AFFAIRES"));
  for (int p = 0; p < 3; ++p)
    if (VentesProduit(e, p) > 0) l.SousArticle(" " + NomProduit(p), VentesProduit(e, p));
  // A fixed text: the game's sub-contracting income keeps one name in every language.
  if (ProduitSsTraitance[e][a] > 0)
    l.SousArticle(Msg("Rapport_Produitsdesoustraitance"), ProduitSsTraitance[e][a]);
  l.Total(Msg("Rapports_TOTAL_CHIFFRE_D_AFFAIRES"), s.chiffreAffaires);

  l.Groupe(Msg("Rapports_COUT_DE_LA_PRODUCTION_VENDUE"));
  l.SousArticle(Msg("Rapports_FinancierAchatMatieres"), Dette(ACHATS[e][a]));
  if (ChargeSsTraitance[e][a] > 0)
    l.SousArticle(Msg("Rapport_Chargesdesoustraitance"), Dette(ChargeSsTraitance[e][a]));
  l.SousArticle(Msg("Rapports_FraisFixesDeProduction"), Dette(COUTFIXEPROD[e][a]));
  l.SousArticle(Msg("Rapports_FinancierChargesSalariales"), Dette(CHARGESSALARIALES[e][a]));
  l.SousArticle(Msg("Rapports_Amortissements"), Dette(AMORTISSEMENT[e][a]));
  l.SousArticle(Msg("Rapports_FinancierBudgetQualite"), Dette(COUTQL[e][a]));
  // These changes can be positive or negative and keep their own sign, unlike the cost rows around
  // them. Only an exact zero is left out.
  const float stockee[] = {VARIATIONDESTOCKDEA[e][a], VARIATIONDESTOCKDEB[e][a], VARIATIONDESTOCKDEC[e][a]};
  for (int p = 0; p < 3; ++p)
    if (stockee[p] != 0)
      l.SousArticle(Msg("Rapports_ProductionStockeeDeProduit") + " " + NomProduit(p), stockee[p]);
  l.SousArticle(Msg("Rapports_FinancierCoutDeStockage"), Dette(COUTDESTOCKAGE[e][a]));
  // Passed with the sign it is stored with, whereas the total of other charges further down goes
  // through the sign change.
  l.Total(Msg("Rapports_TOTAL_DU_COUT_DE_LA_PRODUCTION_VENDUE"), CoutProductionVendue[e][a], true);
  l.Total(Msg("Rapports_MARGE_SUR_COUT_DE_PRODUCTION"), s.marge);

  l.Groupe(Msg("Rapports_AUTRES_PRODUITS"));
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k)
    if (PRODUITEXCEPTIONNELMONTANT[e][a][k] > 0)
      l.Description(LibelleProduitExceptionnel(e, k), PRODUITEXCEPTIONNELMONTANT[e][a][k], true);
  if (VenteDeMachines[e][a] > 0)
    l.SousArticle(Msg("Rapports_Financier_Resultat_VenteMachines"), VenteDeMachines[e][a]);
  l.Total(Msg("Rapports_TOTAL_AUTRES_PRODUITS"), TotalAutresProduits[e][a]);

  l.Groupe(Msg("Rapports_AUTRES_CHARGES"));
  l.SousArticle(Msg("Rapports_FinancierBudgetCom"), Dette(PUBL[e][a]));
  l.SousArticle(Msg("Rapports_FraisFixesDistribution"), Dette(COUTFIXEDISTRIB[e][a]));
  l.SousArticle(Msg("Rapports_FraisFixesAdministration"), Dette(COUTADMINISTRATIFGENERAL[e][a]));
  if (ChargeEtudes[e][a] > 0)
    l.SousArticle(Msg("Rapports_FinancierBudgetChargeEtudes"), Dette(ChargeEtudes[e][a]));
  if (DEPRECIATIONSTOC[e][a] != 0)
    l.SousArticle(Msg("Rapports_FinancierDepreciationStock"), Dette(DEPRECIATIONSTOC[e][a]));
  if (RD[e][a] != 0)
    l.SousArticle(Msg("Rapports_FinancierBudgetRechercheDeveloppement") + " " + RapportNomInvestissementRD,
                  Dette(RD[e][a]));
  // The test reads the stored amount, positive for a charge, before its sign is changed for
  // display.
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k)
    if (CHARGEEXCEPTIONNELLEMONTANT[e][a][k] > 0)
      l.Description(LibelleChargeExceptionnelle(e, k), Dette(CHARGEEXCEPTIONNELLEMONTANT[e][a][k]), true);
  // The counterpart of the machine sales listed under other income: sales of 300 and a value of
  // 200 show as 300 there and -200 here, a net of 100.
  if (ValeurDesMachinesVendues[e][a] > 0)
    l.SousArticle(Msg("Rapports_FinancierMoinsValueSurCessionImmobilisation"),
                  Dette(ValeurDesMachinesVendues[e][a]));
  l.Total(Msg("Rapports_TOTAL_AUTRES_CHARGES"), Dette(TotalAutresCharges[e][a]), true);
  l.Total(Msg("Rapports_RESULTAT_OPERATIONNEL"), s.resultatOperationnel);

  if (InteretsSurPlacement[e][a] > 0)
    l.Total(Msg("Rapports_PRODUITS_FINANCIERS"), InteretsSurPlacement[e][a]);
  // This heading and its total are printed even when the firm paid no interest.
  l.Groupe(Msg("Rapports_FRAIS_FINANCIERS"));
  if (InteretsSurEmprunt[e][a] > 0)
    l.SousArticle(Msg("Rapports_Financier_interets_sur_emprunts"), Dette(InteretsSurEmprunt[e][a]));
  if (InteretsSurDecouvert[e][a] > 0)
    l.SousArticle(Msg("Rapports_Financier_interets_sur_decouverts"), Dette(InteretsSurDecouvert[e][a]));
  l.Total(Msg("Rapports_TOTAL_RESULTAT_FINANCIER"), s.resultatFinancier, true);
  l.Total(Msg("Rapports_RESULTAT_AVANT_IMPOT"), s.resultatAvantImpot);

  // After a loss year the tax base is reduced by that loss.
  if (RESULTAT[e][AnneePrecedente(a)] < 0) {
    // The loss is already negative in the results, so it is shown without a sign change.
    l.Simple(Msg("Rapports_Resultat_reportDesPertesPassées"), RESULTAT[e][AnneePrecedente(a)]);
    l.Total(Msg("Rapports_RESULTAT_IMPOSABLE"), s.resultatImposable);
  }
  l.Simple(Msg("Rapports_resultat_impot_sur_les_benefices_des_societes"), Dette(IMPO[e][a]));
  l.Total(Msg("Rapports_RESULTAT_APRES_IMPOT"), s.resultatApresImpot, false, 2);

  const float fin = l.Ligne();
  g.Bordure(29, T0, 66, fin + 1);
  return fin + 2;
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerComptableEnLigne(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                               bool imprimante, int e, float* hautCadre, bool continu) {
  GrilleEtats g(rapport, canvas, uniteX, hauteurLigne, true);
  // Drawn before the page break is requested, so the balance sheet stays on the page where it
  // began. Its bottom line is not returned: the caller continues from the income statement alone,
  // which must therefore remain the longer list.
  TN_FICHIER::DessinerBilanEnLigne(g, y + 2, e);
  // The income statement stands beside the balance sheet, from its title line.
  const float debut = static_cast<float>(TronquerEntier(X(y) + 2));
  const int besoin = resultatExploitationAfficheDansCompteResultat ? 22 : 20;
  return TN_FICHIER::DessinerCompteResultatEnLigne(
      g, rapport.SautDePage(besoin, canvas, debut, imprimante, hautCadre, g.hl, g.ux, continu), e);
}

}  // namespace tn
