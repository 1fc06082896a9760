// The figures the documents quote: the sample game the document tool builds is the game a teacher
// creates from the sample scenario, its figures are the reports' own, and every figure a document
// source names exists.

#include "tools/docgen/ValeursExemple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <QProcess>

#include "model/CopiePartie.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "model/PlafondsFinancement.h"
#include "reports/EtatsFinanciers.h"
#include "reports/Rapport.h"
#include "reports/SoldesIntermediaires.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"
#include "tests/support/Regex.h"
#include "tests/support/qt/MotsPdf.h"
#include "web/VariablesOrdreWeb.h"

namespace tn::docgen {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

const std::string SCENARIO_FR = TN_SOURCE_DIR "/data/install/scenario/Tarnelio#Premiers_pas.STNScenario";
const std::string SCENARIO_EN = TN_SOURCE_DIR "/data/install/scenario/Tarnelio#First_steps.STNScenario";

class ValeursExemple : public test::NouvellePartieFixture {};

// The tool's sample game has the year-1 results of the game the program creates from the sample
// scenario, for every firm: the documents quote what the teams' reports show.
TEST_F(ValeursExemple, TheSampleGameIsTheGameTheProgramCreates) {
  constexpr int n = ENTREPRISES_EXEMPLE;
  std::filesystem::copy_file(SCENARIO_FR, DossierScenarios() + "Tarnelio#Premiers_pas.STNScenario");
  NomFichierPartie = DossierParties() + "exemple";
  ChoixNouvellePartie choix;
  choix.nombreEntreprises = n;
  choix.scenario = DossierScenarios() + "Tarnelio#Premiers_pas.STNScenario";
  test::FauxDialogues dialogues;
  ASSERT_TRUE(CreerNouvellePartie(choix, {&dialogues, [] { return 1; }, {}}));
  struct Attendu {
    float resultat, ca, banque, stocks;
  };
  std::vector<Attendu> attendus;
  for (int e = 0; e < n; ++e) attendus.push_back({RESULTAT[e][1], CA[e][1], BANQUE[e][1], STOCKS[e][1]});

  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
  EXPECT_EQ(NombreEntreprises, n);
  EXPECT_EQ(AnneeCourante, 1);
  for (int e = 0; e < n; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(RESULTAT[e][1], attendus[e].resultat);
    EXPECT_EQ(CA[e][1], attendus[e].ca);
    EXPECT_EQ(BANQUE[e][1], attendus[e].banque);
    EXPECT_EQ(STOCKS[e][1], attendus[e].stocks);
  }
  EXPECT_NE(RESULTAT[0][1], 0.f);
}

// The figures hold the identities of the statements they come from.
TEST_F(ValeursExemple, TheQuotedFiguresHoldTheStatementsIdentities) {
  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
  const auto v = [](const char* nom) {
    const std::optional<double> valeur = NombreNomme(nom);
    EXPECT_TRUE(valeur) << nom;
    return valeur.value_or(-1e30);
  };
  EXPECT_EQ(v("SIG_RN"), RESULTAT[0][1]);
  EXPECT_EQ(v("SIG_CA"), v("CR_CHIFFRE_AFFAIRES"));
  EXPECT_EQ(v("VENTES_PRODUIT_A"), v("SIG_CA"));
  EXPECT_NEAR(v("BILAN_ACTIF"), v("BILAN_PASSIF"), 1.0);
  EXPECT_NEAR(v("BILAN_CAPITAUX_PROPRES") + v("BILAN_DETTES"), v("BILAN_PASSIF"), 1.0);
  EXPECT_NEAR(v("CR_COUT_PRODUCTION_VENDUE") + v("CR_MARGE"), v("SIG_CA"), 0.01);
  // At the break-even turnover the margin pays the fixed charges exactly.
  EXPECT_NEAR(v("SEUIL_RENTABILITE") * v("TAUX_MARGE_COUTS_VARIABLES"), v("CHARGES_FIXES"), 0.5);
  // The split into variable and fixed charges takes every operating line of the report once: the
  // margin less the fixed charges is the report's operating result.
  const TotauxCompteResultat cr = CalculerTotauxCompteResultat(0);
  EXPECT_NEAR(v("RESULTAT_EXPLOITATION"),
              static_cast<double>(cr.produitsExploitation) - cr.chargesExploitation, 0.5);
  EXPECT_NEAR(v("MARGE_COUTS_VARIABLES") - v("CHARGES_FIXES"), v("RESULTAT_EXPLOITATION"), 0.01);
  EXPECT_NEAR(v("SEUIL_RENTABILITE") - v("MANQUE_SEUIL"), v("SIG_CA"), 0.5);
  // The course sheet's income statement has every line of the sample's: its sales and stored
  // production less its charges give the result.
  EXPECT_NEAR(v("VENTES_PRODUIT_A") + v("VARIATIONDESTOCKDEA") - v("CR_CHARGES_ANNEE"), v("RESULTAT"), 0.5);
  EXPECT_EQ(v("RESULTAT_ABSOLU"), std::abs(v("RESULTAT")));
  EXPECT_EQ(v("QPA"), QPA[0][1]);
  EXPECT_EQ(v("NB_ENTREPRISES"), ENTREPRISES_EXEMPLE);
  EXPECT_FALSE(NombreNomme("PasUnNom"));
  // The climate's neutral bands as the engine draws them: a wage within 3 % of the sector's mean,
  // a rise up to 10 % above the expected one; with 5 % expected, a rise of 15.5 % improves it.
  EXPECT_NEAR(v("CLIMAT_SALAIRE_AU_DESSUS"), 0.03, 5e-4);
  EXPECT_NEAR(v("CLIMAT_SALAIRE_EN_DESSOUS"), 0.03, 5e-4);
  EXPECT_NEAR(v("CLIMAT_HAUSSE_AU_DELA"), 0.10, 5e-4);
  EXPECT_NEAR(v("HAUSSE_AMELIORANT_CLIMAT"),
              (1 + v("CLIMAT_HAUSSE_AU_DELA")) * (1 + v("HausseSalaireEsperee[2]")) - 1, 1e-9);
}

// The course sheets give the program's own value added, operating result, return on equity and
// financial autonomy beside the textbook's, on a loan that an order sheet takes: with it the
// textbook's value added and operating result put the interest back, the table's keep it deducted,
// and the program's autonomy counts the cash against the debts. The sample game is left as it was.
TEST_F(ValeursExemple, TheLoanVariantGivesTheProgramsAndTheTextbooksFigures) {
  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
  const auto v = [](const char* nom) {
    const std::optional<double> valeur = NombreNomme(nom);
    EXPECT_TRUE(valeur) << nom;
    return valeur.value_or(-1e30);
  };
  // The first year's sheet takes no loan; the variant's year takes this one whole.
  EXPECT_TRUE(EmpruntFerme(0, 1));
  EXPECT_EQ(PlafonnerFinancement(EmpruntAnnuel, 0, ANNEE_VARIANTE, EMPRUNT_EXEMPLE).motif,
            MotifPlafond::Aucun);
  const CopiePartie avant;
  EXPECT_EQ(v("EMPRUNT_INTERETS"), std::trunc(EMPRUNT_EXEMPLE * TAUXDINTERET));
  EXPECT_GT(v("EMPRUNT_INTERETS"), 0);
  EXPECT_TRUE(avant.Identique()) << "the variant puts the game back";
  EXPECT_EQ(AnneeCourante, 1);
  // The table keeps the loan's interest inside; the textbook's figure puts it back.
  EXPECT_NEAR(v("EMPRUNT_VA_AVANT_INTERETS") - v("EMPRUNT_SIG_VA"),
              v("EMPRUNT_INTERETS") - v("EMPRUNT_INTERETS_PLACEMENT"), 0.01);
  EXPECT_NEAR(v("EMPRUNT_REX_AVANT_INTERETS") - v("EMPRUNT_SIG_REX"),
              v("EMPRUNT_INTERETS") - v("EMPRUNT_INTERETS_PLACEMENT"), 0.01);
  EXPECT_NEAR(v("EMPRUNT_REX_AVANT_INTERETS"), CalculerVariante(Variante::Emprunt).exploitation, 0.5);
  EXPECT_NEAR(v("EMPRUNT_VA_GRAPHIQUE"),
              v("EMPRUNT_SIG_VA") - CalculerVariante(Variante::Emprunt).interetsDecouvert, 0.5);
  // Debts the cash covers: the program's autonomy is whole, the textbook's below it.
  ASSERT_GT(v("EMPRUNT_DETTES"), 0);
  EXPECT_LE(v("EMPRUNT_DETTES"), v("EMPRUNT_BANQUE"));
  EXPECT_EQ(v("EMPRUNT_AUTONOMIE"), 100);
  EXPECT_EQ(v("EMPRUNT_AUTONOMIE_ECART"), 0);
  EXPECT_NEAR(v("EMPRUNT_AUTONOMIE_MANUEL"), v("EMPRUNT_CAPITAUX_PROPRES") / v("EMPRUNT_PASSIF"), 1e-9);
  EXPECT_LT(v("EMPRUNT_AUTONOMIE_MANUEL"), 1.0);
  // The charts' return on equity divides by the opening equity.
  EXPECT_NEAR(v("RENTABILITE_FINANCIERE"), v("RESULTAT") / v("CAPITAUX_PROPRES_DEBUT"), 1e-6);
  EXPECT_NEAR(v("CAPITAUX_PROPRES_DEBUT") + v("RESULTAT"), CAPITPRO[0][1], 0.01);
}

// The overdraft of the course sheets: the cash ends below 0, the balance sheet's bank line is 0
// and the overdraft is among the debts. The autonomy worked out from those lines is the charts';
// from the cash below 0 it would count the overdraft twice.
TEST_F(ValeursExemple, TheOverdraftVariantGivesTheChartsAutonomyFromTheBalanceSheetsLines) {
  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_EN, erreur)) << erreur;
  const CopiePartie avant;
  const FiguresVariante f = CalculerVariante(Variante::Decouvert);
  EXPECT_TRUE(avant.Identique());
  ASSERT_LT(f.tresorerie, 0);
  EXPECT_EQ(f.banque, 0);
  EXPECT_GE(f.dettes, -f.tresorerie);
  EXPECT_GT(f.interetsDecouvert, 0);
  EXPECT_EQ(AutonomieDesLignesDuBilan(f.dettes, f.banque, f.passif), f.autonomie);
  EXPECT_LT(AutonomieDesLignesDuBilan(f.dettes, f.tresorerie, f.passif), f.autonomie - 1);
  EXPECT_GT(f.autonomie, 0);
  EXPECT_LT(f.autonomie, 100);
  EXPECT_EQ(NombreNomme("DECOUVERT_AUTONOMIE_ECART"), 0.0);
  EXPECT_EQ(NombreNomme("DECOUVERT_TRESORERIE"), f.tresorerie);
}

// The course sheets' formulas give the program's figures for every firm, in the cases that change
// them: the charts' financial autonomy from the balance sheet's lines (sheet 5), the charts' value
// added from the management balances' table (sheet 4), and the course's operating result, the
// table's with the loan's interest put back and the placements' taken off, as the income
// statement's (sheets 4 and 6). Each case is the sample's second year on the first year's
// decisions, the first firm changing one.
TEST_F(ValeursExemple, TheSheetsFormulasGiveTheProgramsFiguresForEveryFirm) {
  struct Cas {
    const char* nom;
    void (*changer)();  // none: the sample's first year as it stands
  };
  constexpr int b = ANNEE_VARIANTE;
  for (const Cas& c : {
           Cas{"first year", nullptr},
           Cas{"second year", [] {}},
           Cas{"loan", [] { EmpruntAnnuel[0][b] = EMPRUNT_EXEMPLE; }},
           Cas{"overdraft", [] { ACHAT_CLA[0][b] = MACHINES_DECOUVERT; }},
           Cas{"overdraft and loan",
               [] {
                 ACHAT_CLA[0][b] = MACHINES_DECOUVERT;
                 EmpruntAnnuel[0][b] = EMPRUNT_EXEMPLE;
               }},
           Cas{"overdraft beyond the equity",
               [] {
                 ACHAT_CLA[0][b] = 3;
                 EMB[0][b] = 5;
               }},
           Cas{"income items",
               [] {
                 PlacementTresorerie[0][b] = 200;
                 PRODUITEXCEPTIONNELMONTANT[0][b][0] = 40;
                 PRODUITEXCEPTIONNELMONTANT[0][b][2] = 7;
                 CHARGEEXCEPTIONNELLEMONTANT[0][b][1] = 15;
                 VENTE_CLA[0][b] = 1;
               }},
       }) {
    SCOPED_TRACE(c.nom);
    std::string erreur;
    ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
    if (c.changer != nullptr) {
      ReprendreDecisionsPremiereAnnee();
      c.changer();
      AnneeCourante = b;
      CalculerAnnee();
    }
    const int a = AnneeCourante;
    const std::string nom = c.nom;
    // Each case holds what it is named for.
    if (nom.starts_with("overdraft")) {
      ASSERT_LT(TresorerieAu3112[0][a], 0);
      EXPECT_GT(InteretsSurDecouvert[0][a], 0);
    }
    if (nom.find("loan") != std::string::npos) {
      EXPECT_GT(InteretsSurEmprunt[0][a], 0);
    }
    if (nom == "income items") {
      EXPECT_GT(InteretsSurPlacement[0][a], 0);
      EXPECT_GT(VenteDeMachines[0][a], 0);
      EXPECT_NE(VenteDeMachines[0][a], ValeurDesMachinesVendues[0][a]);
      EXPECT_EQ(Rapport::SommeProduitsExceptionnels(0, a), 47);
    }
    for (int e = 0; e < NombreEntreprises; ++e) {
      SCOPED_TRACE(e);
      const TotauxBilan bilan = CalculerTotauxBilan(e);
      EXPECT_EQ(AutonomieDesLignesDuBilan(bilan.dettes, BANQUE[e][a], bilan.passif),
                AutonomieFinanciere[e][a]);
      EXPECT_NEAR(ValeurAjouteeDuTableau(e), ValeurAjoutee[e][a], 0.5);
      const SoldesIntermediaires sig = CalculerSoldesIntermediaires(e);
      const TotauxCompteResultat cr = CalculerTotauxCompteResultat(e);
      EXPECT_NEAR(static_cast<double>(sig.REX) + InteretsSurEmprunt[e][a] - InteretsSurPlacement[e][a],
                  static_cast<double>(cr.produitsExploitation) - cr.chargesExploitation, 0.5);
    }
  }
}

// The autonomy from the balance sheet's lines, worked by hand: debts of 500 against a bank line of
// 200 on liabilities of 1 000 leave 70; a bank line that covers the debts, 100.
TEST(AutonomieDesLignesDuBilan, FollowsTheSheetsFormula) {
  struct Cas {
    double dettes, banque, passif, attendu;
  };
  for (const Cas& c : {
           Cas{500, 200, 1000, 70},
           Cas{500, 500, 1000, 100},
           Cas{700, 0, 1000, 30},
           Cas{1000, 0, 1000, 0},
           Cas{2000, 0, 1000, -100},
           Cas{0, 0, 0, 0},
       }) {
    SCOPED_TRACE(c.dettes);
    EXPECT_EQ(AutonomieDesLignesDuBilan(c.dettes, c.banque, c.passif), c.attendu);
  }
}

// The sample played into year 2 on the first year's decisions, but the first firm hires workers
// and asks a price its customers will not pay: it produces far more than it sells.
void JouerAnneeDeuxAvecStock() {
  AnneeCourante = 2;
  for (int e = 0; e < NombreEntreprises; ++e)
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) (*v.table)[e][2] = (*v.table)[e][1];
  QPA[0][2] = 2 * QPA[0][1];
  PVA[0][2] = 1.6f * PVA[0][1];
  EMB[0][2] = EMB[0][1] + 3;
  CalculerAnnee();
}

// The break-even split holds in a year that builds up stock as in one that does not: the variable
// costs are those of the units sold, the margin rate stays within the sales, and the break-even is
// the one worked out by hand from the year's own lines. The stock change at the stock's value, less
// the same units at their variable cost, is what the statement's result holds above the
// variable-costing one.
TEST_F(ValeursExemple, TheBreakEvenHoldsInAYearThatBuildsUpStock) {
  for (const int annee : {1, 2}) {
    SCOPED_TRACE(annee);
    std::string erreur;
    ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
    if (annee == 2) JouerAnneeDeuxAvecStock();
    const int e = 0, a = annee;
    ASSERT_EQ(AnneeCourante, a);
    // Year 1 leaves nothing in stock; year 2 stores most of what the first firm made.
    const double stockees = VariationStockA[e][a];
    if (annee == 1) {
      EXPECT_EQ(stockees, 0);
    } else {
      ASSERT_GT(stockees, VentesReellesA[e][a]);
    }

    const double matiere = static_cast<double>(MATIEREPREMIERECONSOMMEEPARLOTDEA) * PRIXMATIEREPREMIERE;
    const double ventes = static_cast<double>(VentesReellesA[e][a]) * PVA[e][a];
    const double variables = static_cast<double>(ACHATS[e][a]) + COUTDESTOCKAGE[e][a] +
                             DEPRECIATIONSTOC[e][a] - stockees * matiere;
    const double fixes = static_cast<double>(COUTFIXEPROD[e][a]) + COUTADMINISTRATIFGENERAL[e][a] +
                         COUTFIXEDISTRIB[e][a] + PUBL[e][a] + COUTQL[e][a] + RD[e][a] +
                         CHARGESSALARIALES[e][a] + AMORTISSEMENT[e][a];
    const SeuilRentabilite s = CalculerSeuilRentabilite(e);
    EXPECT_NEAR(s.ventes, ventes, 0.01);
    EXPECT_GE(s.chargesVariables, 0);
    EXPECT_LE(s.taux, 1);
    EXPECT_GT(s.taux, 0);
    EXPECT_NEAR(s.chargesVariables, variables, 0.01);
    EXPECT_NEAR(s.chargesFixes, fixes, 0.01);
    EXPECT_NEAR(s.seuil, fixes * ventes / (ventes - variables), 0.5);
    // The raw material of the units produced less that of the units stored: that of the units sold.
    EXPECT_NEAR(s.chargesVariables - COUTDESTOCKAGE[e][a] - DEPRECIATIONSTOC[e][a],
                (static_cast<double>(QuantiteProduiteA[e][a]) - stockees) * matiere, 0.01);
    EXPECT_NEAR(s.fixesEnStock, stockees * (static_cast<double>(VALSTOCKAGEA) - matiere), 0.01);
    EXPECT_EQ(s.fixesEnStock > 0, annee == 2);
    // The variable-costing result and the fixed costs carried in stock make the statement's own.
    const TotauxCompteResultat cr = CalculerTotauxCompteResultat(e);
    EXPECT_NEAR(s.resultatCoutsVariables + s.fixesEnStock,
                static_cast<double>(cr.produitsExploitation) - cr.chargesExploitation, 0.5);
    EXPECT_NEAR(s.resultatCoutsVariables, s.ventes * s.taux - s.chargesFixes, 0.01);
  }
}

// A year whose stock is destroyed, worked by hand. 150 units made (material 1 a unit, stock value 4),
// 100 sold at 30 from an opening stock of 20: 70 left, all destroyed. Variable costs: the material
// bought, 150, less the 50 stored at 1, plus the 70 destroyed at 1: 170. Margin 3 000 - 170 = 2 830,
// a rate of 94.33 %; fixed costs 1 000 give a break-even of 1 000 / (2 830 / 3 000) = 1 060.07. The
// write-down of 280 is 70 of material and 210 of earlier fixed costs, so the fixed costs carried in
// stock are 200 - 50 - 210 = -60, and the statement's 3 000 + 200 - 150 - 280 - 1 000 = 1 770 is
// the variable-costing result 1 830 less 60.
TEST_F(ValeursExemple, TheBreakEvenOfAYearWithDestroyedStockTakesTheWriteDownAtItsMaterial) {
  const int e = 2, a = 3;
  AnneeCourante = a;
  VALSTOCKAGEA = 4;
  MATIEREPREMIERECONSOMMEEPARLOTDEA = 1;
  PRIXMATIEREPREMIERE = 1;
  VentesReellesA[e][a] = 100;
  PVA[e][a] = 30;
  ACHATS[e][a] = 150;
  VariationStockA[e][a] = 50;
  VARIATIONDESTOCKDEA[e][a] = 200;
  VARIATIONDESTOCKTOTALE[e][a] = 200;
  DEPRECIATIONSTOCKA[e][a] = 280;
  DEPRECIATIONSTOC[e][a] = 280;
  COUTFIXEPROD[e][a] = 1000;
  const SeuilRentabilite s = CalculerSeuilRentabilite(e);
  EXPECT_DOUBLE_EQ(s.ventes, 3000);
  EXPECT_DOUBLE_EQ(s.depreciationCoutVariable, 70);
  EXPECT_DOUBLE_EQ(s.depreciationFixes, 210);
  EXPECT_DOUBLE_EQ(s.chargesVariables, 170);
  EXPECT_DOUBLE_EQ(s.chargesFixes, 1000);
  EXPECT_NEAR(s.taux, 0.94333, 1e-5);
  EXPECT_NEAR(s.seuil, 1060.07, 0.01);
  EXPECT_DOUBLE_EQ(s.fixesEnStock, -60);
  EXPECT_DOUBLE_EQ(s.resultatCoutsVariables, 1830);
  EXPECT_DOUBLE_EQ(s.resultatExploitation, 1770);
}

TEST(TexteNombre, FollowsTheLanguagesSeparators) {
  struct Cas {
    double valeur;
    int decimales;
    LangueDocument langue;
    const char* attendu;
  };
  for (const Cas& c : {
           Cas{1234567.0, 0, LangueDocument::Anglais, "1\u202f234\u202f567"},
           Cas{1234567.0, 0, LangueDocument::Francais, "1\u202f234\u202f567"},
           Cas{-2.345, 2, LangueDocument::Francais, "\u22122,35"},
           Cas{-0.004, 2, LangueDocument::Anglais, "0.00"},
           Cas{999.5, 0, LangueDocument::Anglais, "1\u202f000"},
           Cas{-1344.25, 1, LangueDocument::Anglais, "\u22121\u202f344.3"},
       }) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(TexteNombre(c.valeur, c.decimales, c.langue), c.attendu);
  }
}

TEST_F(ValeursExemple, FillsNamesAndKeepsUnknownOnes) {
  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_EN, erreur)) << erreur;
  std::vector<std::string> inconnus;
  // The sample's price of 14 is whole: it reads "14", as the reports and the sheets write it; a
  // price of 14.5 keeps its two decimals.
  ASSERT_EQ(PVA[0][1], 14.0f);
  const std::string texte =
      RemplirValeurs("{{PRODUIT_A}} at {{PVA:2}}, {{TAUXDINTERET:%1}}; {{Inconnu}} {{QPA:x}} {{",
                     LangueDocument::Anglais, inconnus);
  EXPECT_EQ(texte, NomProduit(0) + " at 14, " +
                       TexteNombre(100.0 * TAUXDINTERET, 1, LangueDocument::Anglais) +
                       "%; {{Inconnu}} {{QPA:x}} {{");
  PVA[0][1] = 14.5f;
  EXPECT_EQ(ValeurNommee("PVA:2", LangueDocument::Francais), "14,50");
  PVA[0][1] = 13.999f;
  EXPECT_EQ(ValeurNommee("PVA:2", LangueDocument::Anglais), "14") << "whole once rounded";
  // A "{{" left open is reported with what follows it, braces first, so it cannot pass as text.
  EXPECT_EQ(inconnus, (std::vector<std::string>{"Inconnu", "QPA:x", "{{"}));
}

// Indexed tables, checks and the program's own texts, each against the game or the catalogue.
TEST_F(ValeursExemple, FillsIndexesChecksAndCatalogueTexts) {
  std::string erreur;
  ASSERT_TRUE(PreparerPartieExemple(SCENARIO_FR, erreur)) << erreur;
  TNMessages catalogue;
  catalogue.DefinirTexte("Menu_Essai", "&Param\u00e9trages...");
  catalogue.DefinirTexte("Bouton_Essai", " Fin && suite ");
  DefinirCatalogue(&catalogue);
  const auto entier = [](double v) { return TexteNombre(v, 0, LangueDocument::Anglais); };
  struct Cas {
    std::string source, attendu;
    bool connu;
  };
  for (const Cas& c : {
           Cas{"{{RendementMachinesClassiquesParAge[0]}}", entier(RendementMachinesClassiquesParAge[0]),
               true},
           Cas{"{{RendementMachinesModernesParAge[3]}}", entier(RendementMachinesModernesParAge[3]), true},
           Cas{"{{PrixMoyensTheoriquesA[2]}}", entier(PrixMoyensTheoriquesA[2]), true},
           Cas{"{{QPA[1]}}", entier(QPA[0][1]), true},
           Cas{"{{RendementMachinesClassiquesParAge[5]}}", "{{RendementMachinesClassiquesParAge[5]}}", false},
           Cas{"{{TAUXDIMPOT[1]}}", "{{TAUXDIMPOT[1]}}", false},
           Cas{"{{NB_ENTREPRISES=" + std::to_string(ENTREPRISES_EXEMPLE) + "}}", "", true},
           Cas{"{{NB_ENTREPRISES=99}}", "{{NB_ENTREPRISES=99}}", false},
           Cas{"{{@Menu_Essai}}", "Param\u00e9trages", true},
           Cas{"{{@Bouton_Essai}}", "Fin & suite", true},
           Cas{"{{@Pas_Une_Cle}}", "{{@Pas_Une_Cle}}", false},
       }) {
    SCOPED_TRACE(c.source);
    std::vector<std::string> inconnus;
    EXPECT_EQ(RemplirValeurs(c.source, LangueDocument::Anglais, inconnus), c.attendu);
    EXPECT_EQ(inconnus.empty(), c.connu);
  }
  DefinirCatalogue(nullptr);
}

// Every figure that a document source names is one the tool knows, in the source's language.
TEST_F(ValeursExemple, EveryDocumentSourceNamesKnownFigures) {
  int sources = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(TN_SOURCE_DIR "/data/doc")) {
    const std::string nom = f.path().filename().string();
    if (!f.is_regular_file() || f.path().extension() != ".md") continue;
    const bool anglais = nom.ends_with(".en.md");
    std::string erreur;
    ASSERT_TRUE(PreparerPartieExemple(anglais ? SCENARIO_EN : SCENARIO_FR, erreur)) << erreur;
    // The program's own catalogue, as the build step reads it, for the names of the windows.
    TNMessages catalogue(TN_PROGRAM_DIR);
    catalogue.ChargerReferenceLangues();
    catalogue.ChangerLangue(anglais ? "01" : "00");
    DefinirCatalogue(&catalogue);
    std::ifstream fichier(f.path(), std::ios::binary);
    const std::string source(std::istreambuf_iterator<char>(fichier), {});
    std::vector<std::string> inconnus;
    const std::string complet = InclureParties(source, TN_SOURCE_DIR "/data/doc/parties", inconnus);
    RemplirValeurs(complet, anglais ? LangueDocument::Anglais : LangueDocument::Francais, inconnus);
    DefinirCatalogue(nullptr);
    EXPECT_TRUE(inconnus.empty()) << f.path() << ": " << (inconnus.empty() ? "" : inconnus[0]);
    ++sources;
  }
  EXPECT_GE(sources, 14);
}

// The documents the menus open, as the build wrote them, print the engine's figures of the sample
// game: the worked round of the decision aids and the course sheets, in both languages.
TEST_F(ValeursExemple, TheInstalledDocumentsPrintTheEnginesFigures) {
  struct Cas {
    const char* document;
    const char* scenario;
    LangueDocument langue;
  };
  const std::string doc = TN_PROGRAM_DIR "/doc/";
  for (const Cas& c :
       {Cas{"TNMelisk17_FichesDeCours.pdf", "fr", LangueDocument::Francais},
        Cas{"TNMelisk17_FichesDeCours_EN.pdf", "en", LangueDocument::Anglais},
        Cas{"TNMelisk17_Aide_a_la_decision-Modele_simplifie.pdf", "fr", LangueDocument::Francais},
        Cas{"TNMelisk17_Aide_a_la_decision-Modele_developpe_EN.pdf", "en", LangueDocument::Anglais}}) {
    SCOPED_TRACE(c.document);
    std::string erreur;
    ASSERT_TRUE(PreparerPartieExemple(std::string(c.scenario) == "fr" ? SCENARIO_FR : SCENARIO_EN, erreur));
    const QString texte = test::TexteDuPdf(QString::fromStdString(doc + c.document));
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_FALSE(texte.contains(QStringLiteral("{{")));
    const bool fiches = std::string(c.document).find("FichesDeCours") != std::string::npos;
    // Figures below a thousand, which no thousands separator splits into two words.
    for (const char* nom :
         fiches ? std::vector<const char*>{"SIG_EBE", "TAUX_MARGE_COUTS_VARIABLES", "TresorerieAu3112"}
                : std::vector<const char*>{"QPMAXOUVRIERS", "VentesReellesA", "SIG_EBE"}) {
      SCOPED_TRACE(nom);
      const bool taux = std::string(nom) == "TAUX_MARGE_COUTS_VARIABLES";  // a percentage, one decimal
      const double valeur = NombreNomme(nom).value_or(-1) * (taux ? 100 : 1);
      ASSERT_LT(std::abs(valeur), 1000);
      const int decimales = taux ? 1 : 0;
      EXPECT_TRUE(texte.contains(QString::fromStdString(TexteNombre(valeur, decimales, c.langue))));
    }
    EXPECT_TRUE(fiches || texte.contains(QString::fromStdString(NomProduit(0))));
    if (fiches) {
      // The overdrawn firm's autonomy, worked out from the balance sheet's lines as the sheet
      // prints it, is the chart's.
      const FiguresVariante d = CalculerVariante(Variante::Decouvert);
      ASSERT_LT(std::abs(d.dettes), 1000);
      const auto t = [&](double v) { return TexteNombre(v, 0, c.langue); };
      EXPECT_TRUE(texte.contains(QString::fromStdString("(" + t(d.dettes) + " \u2212 " + t(d.banque) + ")")));
      EXPECT_TRUE(texte.contains(QString::fromStdString(t(d.tresorerie))));
      EXPECT_EQ(AutonomieDesLignesDuBilan(d.dettes, d.banque, d.passif), d.autonomie);
    }
  }
}

// The words of a PDF file's first page, joined by blanks.
QString PremierePage(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// How far down its page the text of a PDF file's page `page` reaches, as a fraction of the page's
// height, its page number left out.
double HauteurTextePage(const QString& fichier, const QString& page) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), page,
                                                QStringLiteral("-l"), page, fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  const std::string xml = pdftotext.readAllStandardOutput().toStdString();
  std::smatch m;
  if (!std::regex_search(xml, m, std::regex(R"re(<page width="[0-9.]+" height="([0-9.]+)")re"))) return 0;
  const double hauteur = std::stod(m[1]);
  double bas = 0;
  const std::regex mot(R"re(<word [^>]*yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), mot); it != std::sregex_iterator(); ++it)
    if ((*it)[2] != page.toStdString()) bas = std::max(bas, std::stod((*it)[1]));
  return bas / hauteur;
}

// The documents as the build wrote them hold every heading of their sources, the shared parts'
// included, in the order of the source: no chapter lost to the layout of the pages.
TEST(DocumentsInstalles, HoldEveryHeadingOfTheirSourcesInOrder) {
  const fs::path sources = TN_SOURCE_DIR "/data/doc";
  int lus = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(sources)) {
    const fs::path relatif = fs::relative(f.path(), sources);
    if (!f.is_regular_file() || f.path().extension() != ".md" || *relatif.begin() == "parties") continue;
    std::string nom = f.path().filename().string();
    nom = nom.substr(0, nom.size() - 3);
    if (nom.ends_with(".fr")) nom = nom.substr(0, nom.size() - 3);
    if (nom.ends_with(".en")) nom = nom.substr(0, nom.size() - 3) + "_EN";
    const fs::path pdf = fs::path(TN_PROGRAM_DIR) /
                         (relatif.has_parent_path() ? relatif.parent_path() : fs::path("doc")) /
                         (nom + ".pdf");
    SCOPED_TRACE(pdf.string());
    const QString texte = test::TexteDuPdf(QString::fromStdString(pdf.string()));
    ASSERT_FALSE(texte.isEmpty());
    std::ifstream fichier(f.path(), std::ios::binary);
    std::vector<std::string> manquantes;
    const std::string source = InclureParties(std::string(std::istreambuf_iterator<char>(fichier), {}),
                                              sources.string() + "/parties", manquantes);
    std::istringstream lignes(source);
    qsizetype position = 0;
    // No last page of a few stray lines.
    {
      QProcess pages;
      pages.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
      pages.waitForFinished();
      const QString info = QString::fromUtf8(pages.readAllStandardOutput());
      const qsizetype debut = info.indexOf(QStringLiteral("Pages:"));
      ASSERT_NE(debut, -1);
      const QString n = info.mid(debut + 6).section(QLatin1Char('\n'), 0, 0).trimmed();
      QProcess derniere;
      derniere.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QString::fromStdString(pdf.string()),
                      QStringLiteral("-")});
      derniere.waitForFinished();
      int lignesEcrites = 0;
      for (const QString& l : QString::fromUtf8(derniere.readAllStandardOutput()).split(QLatin1Char('\n')))
        lignesEcrites += l.trimmed().isEmpty() ? 0 : 1;
      EXPECT_GE(lignesEcrites, 8) << "the last page, " << n.toStdString() << ", holds a few lines only";
      // Nor one filled to a third at most, which the layout moves text onto.
      if (n != QStringLiteral("1")) {
        EXPECT_GT(HauteurTextePage(QString::fromStdString(pdf.string()), n), 1.0 / 3)
            << "the last page, " << n.toStdString() << ", is filled to a third at most";
      }
    }
    // The title and its summary head the first page, and the first chapter follows them there.
    const QString premiere = PremierePage(QString::fromStdString(pdf.string()));
    int niveauxUn = 0;
    for (std::string ligne; std::getline(lignes, ligne);) {
      if (ligne.starts_with("# ") && ++niveauxUn <= 2 && ligne.find_first_of("{:;?!") == std::string::npos) {
        EXPECT_TRUE(premiere.contains(QString::fromStdString(ligne.substr(2)).simplified()))
            << ligne << " not on the first page: " << premiere.toStdString();
      }
      if (!ligne.starts_with('#') || ligne.find_first_of("{:;?!") != std::string::npos) continue;
      const QString titre = QString::fromStdString(ligne.substr(ligne.find(' ') + 1)).simplified();
      const qsizetype trouve = texte.indexOf(titre, position);
      EXPECT_NE(trouve, -1) << ligne;
      if (trouve != -1) position = trouve + titre.size();
    }
    ++lus;
  }
  EXPECT_GE(lus, 14);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn::docgen
