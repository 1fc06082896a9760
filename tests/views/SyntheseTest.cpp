// The synthesis of the current year: its number texts, every cell and average of its four pages on
// a small game worked by hand, the averages' rules (who counts, where amounts are converted) and
// the places of the cells.

#include "views/Synthese.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/GameData.h"
#include "services/GestionnaireMonnaie.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

enum class Forme { General, UneDecimale, Entier };

TEST(TextesSynthese, NumberFormsWithTheSeparatorGiven) {
  struct Cas {
    float valeur;
    Forme forme;
    const char* attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {1234.56f,             Forme::Entier,      "1235"},
      {1234.56f,             Forme::UneDecimale, "1234,6"},
      {45.5f,                Forme::Entier,      "46"},                 // halves away from zero
      {-45.5f,               Forme::Entier,      "-46"},
      {-0.4f,                Forme::Entier,      "0"},                  // no "-0"
      {-0.04f,               Forme::UneDecimale, "0,0"},
      {-0.06f,               Forme::UneDecimale, "-0,1"},
      {0.0f,                 Forme::UneDecimale, "0,0"},
      {0.0f,                 Forme::Entier,      "0"},
      {12.25f,               Forme::UneDecimale, "12,3"},               // 12.25 is exact: a true half
      {0.95f,                Forme::UneDecimale, "0,9"},                // stored 0.949999988
      {999.96f,              Forme::UneDecimale, "1000,0"},
      {1500.0f,              Forme::General,     "1500"},
      {0.1f,                 Forme::General,     "0,100000001490116"},  // the float's own digits
      {-2.5f,                Forme::General,     "-2,5"},
      {0.0001f,              Forme::General,     "9,99999974737875E-5"},  // stored below 0.0001
      {0.00025f,             Forme::General,     "0,000250000011874363"},
      {std::ldexp(1.0f, 50), Forme::General,     "1,12589990684262E15"},
      {std::ldexp(1.0f, -15),Forme::General,     "3,0517578125E-5"},
      {0.0f,                 Forme::General,     "0"},
      {1.2e10f,              Forme::Entier,      "1,2E10"},             // more than ten whole digits
      {-1.2e10f,             Forme::UneDecimale, "-1,2E10"},
      {1234567936.0f,        Forme::Entier,      "1234567936"},         // ten digits stay fixed
      {1234567936.0f,        Forme::UneDecimale, "1234567936,0"},
      {123456792.0f,         Forme::UneDecimale, "123456792,0"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    switch (c.forme) {
      case Forme::General:
        EXPECT_EQ(TexteGeneralSynthese(c.valeur, ','), c.attendu);
        break;
      case Forme::UneDecimale:
        EXPECT_EQ(TexteUneDecimaleSynthese(c.valeur, ','), c.attendu);
        break;
      case Forme::Entier:
        EXPECT_EQ(FormatMontantSynthese(c.valeur, ','), c.attendu);
        break;
    }
  }
  EXPECT_EQ(TexteUneDecimaleSynthese(1234.56f, '.'), "1234.6");
  EXPECT_EQ(TexteGeneralSynthese(0.1f, '.'), "0.100000001490116");
}

class SyntheseTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 3;
    AnneeCourante = 1;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[1] = "Beta";
    NomEntreprise[2] = "Gamma";
    monnaies.AjouteMonnaie("Euro", "E", 0);
    monnaies.SetMonnaieReference(0);
    monnaies.SetMonnaieCourante(0);
    // Product A: Alpha and Beta sell it at the same price, Gamma not at all.
    const float stockInitial[3] = {100, 50, 1000};
    const float production[3] = {1000, 0.1f, 5000};
    const float ventes[3] = {900, 45, 0};
    const float stockFinal[3] = {200, 5.5f, 6000};
    const float pub[3] = {45.5f, 100, 999};
    const float qualite[3] = {0, 200.25f, 7};
    const float note[3] = {3.25f, 4, 9};
    for (int e = 0; e < 3; ++e) {
      STA[e][0] = stockInitial[e];
      QuantiteProduiteA[e][1] = production[e];
      VentesReellesA[e][1] = ventes[e];
      STA[e][1] = stockFinal[e];
      PBA[e][1] = pub[e];
      QLA[e][1] = qualite[e];
      NoteQualiteA[e][1] = note[e];
    }
    PVA[0][1] = 1234.56f;
    PVA[1][1] = 1234.56f;
    PVA[2][1] = 0;
    // Product B: nobody sells it.
    STB[0][1] = 10;
    // The other information.
    const float salaire[3] = {1000, 2000, 1500.5f};
    const float ouvriers[3] = {10, 20, 31};
    const float rendement[3] = {12.25f, 0, 100};
    const float report[3] = {12.34f, -0.04f, 0};
    const float resultat[3] = {-100.05f, 50, 0};
    const float dividendes[3] = {0, 0, 30};
    const float dettes[3] = {99.5f, 0, 0};
    for (int e = 0; e < 3; ++e) {
      SAL[e][1] = salaire[e];
      NOMBREDOUVRIER[e][1] = ouvriers[e];
      RendementReel[e][1] = rendement[e];
      PARCMACHINECLASSIQUE[e][1] = static_cast<float>(e);
      PARCMACHINEMODERNE[e][1] = 1;
      BUDGETRECHERCHECUMULE[e][1] = 1000.4f;
      Decouvert[e][1] = dettes[e];
      REPORT[e][1] = report[e];
      RESULTAT[e][1] = resultat[e];
      DividendeVerse[e][1] = dividendes[e];
    }
  }

  Synthese Calculer() const { return CalculerSynthese(monnaies, AnneeCourante, NombreEntreprises, ','); }

  GestionnaireMonnaie monnaies;
};

TEST_F(SyntheseTest, ProductPageCellsAndAveragesOverTheFirmsThatSell) {
  const Synthese s = Calculer();
  const PageSynthese& a = s.pages[0];
  using Ligne = std::vector<std::string>;
  ASSERT_EQ(a.lignes.size(), 3u);
  EXPECT_EQ(a.lignes[0], (Ligne{"Alpha", "100", "1000", "900", "200", "1235", "46", "0", "3,3"}));
  EXPECT_EQ(a.lignes[1],
            (Ligne{"Beta", "50", "0,100000001490116", "45", "5,5", "1235", "100", "200", "4,0"}));
  EXPECT_EQ(a.lignes[2], (Ligne{"Gamma", "1000", "5000", "0", "6000", "0", "999", "7", "9,0"}));
  // Gamma's price is 0: it counts in none of them, its stocks and quality included.
  // Initial stock (100 + 50) / 2; production (1000 + 0.1) / 2 = 500.05 (stored 500.049988);
  // advertising (45.5 + 100) / 2 = 72.75; quality (0 + 200.25) / 2 = 100.125; note 3.625.
  EXPECT_EQ(a.moyennes, (Ligne{"75,0", "500,0", "472,5", "102,8", "1234,6", "72,8", "100,1", "3,6"}));
}

TEST_F(SyntheseTest, AProductNobodySellsAveragesZeroWithoutDecimals) {
  const Synthese s = Calculer();
  EXPECT_EQ(s.pages[1].moyennes, std::vector<std::string>(NB_COLONNES_PRODUIT, "0"));
  EXPECT_EQ(s.pages[1].lignes[0][4], "10") << "every firm keeps its row";
  EXPECT_EQ(s.pages[2].moyennes, std::vector<std::string>(NB_COLONNES_PRODUIT, "0"));
}

TEST_F(SyntheseTest, OtherPageCountsEveryFirmWithItsOwnFormats) {
  const Synthese s = Calculer();
  const PageSynthese& p = s.pages[PAGE_AUTRES_INFORMATIONS];
  using Ligne = std::vector<std::string>;
  // Salary, research and debts whole; output, report, result and dividends with one decimal.
  EXPECT_EQ(p.lignes[0],
            (Ligne{"Alpha", "1000", "10", "12,3", "0", "1", "1000", "100", "12,3", "-100,1", "0,0"}));
  EXPECT_EQ(p.lignes[1], (Ligne{"Beta", "2000", "20", "0,0", "1", "1", "1000", "0", "0,0", "50,0", "0,0"}));
  EXPECT_EQ(p.lignes[2],
            (Ligne{"Gamma", "1501", "31", "100,0", "2", "1", "1000", "0", "0,0", "0,0", "30,0"}));
  // Salaries (1000 + 2000 + 1500.5) / 3 = 1500.17; workers 61 / 3; output 112.25 / 3 = 37.42;
  // machines 3 / 3 and 3 / 3; research 1000.4; debts 99.5 / 3 = 33.17; report 12.3 / 3 = 4.1;
  // result -50.05 / 3 = -16.68; dividends 10.
  EXPECT_EQ(p.moyennes,
            (Ligne{"1500,2", "20,3", "37,4", "1,0", "1,0", "1000,4", "33,2", "4,1", "-16,7", "10,0"}));
}

TEST_F(SyntheseTest, StartOfYearStockIsReadAtTheYearBefore) {
  AnneeCourante = 2;
  PVA[0][2] = 10;
  STA[0][1] = 77;
  STA[0][2] = 88;
  const Synthese s = Calculer();
  const PageSynthese& a = s.pages[0];
  EXPECT_EQ(a.lignes[0][1], "77");
  EXPECT_EQ(a.lignes[0][4], "88");
  EXPECT_EQ(a.moyennes[0], "77,0") << "only Alpha sells in year 2";
}

TEST_F(SyntheseTest, DisplayCurrencyInThousandsDividesEveryAmount) {
  monnaies.AjouteMonnaie("Kilo", "kE", 1);
  monnaies.SetUnite("Kilo", 3);
  monnaies.SetTaux("Kilo", "Euro", 2);
  monnaies.SetMonnaieCourante(1);
  ASSERT_FLOAT_EQ(monnaies.VersMonnaieCourante(1000), 2) << "1000 in units is 2 thousands at a rate of 2";
  const Synthese s = Calculer();
  // Prices 1234.56 × 2 / 1000 = 2.47, with their two decimals; the mean of the stored prices
  // converted once.
  EXPECT_EQ(s.pages[0].lignes[0][5], "2,47");
  EXPECT_EQ(s.pages[0].moyennes[4], "2,47");
  EXPECT_EQ(s.pages[0].lignes[0][1], "100") << "quantities are not money";
  // Salaries 2, 4 and 3.001, each with its cents as the wage is typed: averaged after conversion.
  const PageSynthese& p = s.pages[PAGE_AUTRES_INFORMATIONS];
  EXPECT_EQ(p.lignes[1][1], "4,00");
  EXPECT_EQ(p.lignes[2][1], "3,00");
  EXPECT_EQ(p.moyennes[0], "3,0");
  EXPECT_EQ(p.lignes[0][9], "-0,2") << "result -100.05 × 2 / 1000";
}

TEST_F(SyntheseTest, PricesInAnotherDisplayCurrencyKeepTwoDecimalsInThePagesSeparator) {
  // Prices 1234.56 for Alpha and Beta, 0 for Gamma; Alpha's advertising 45.5 is an amount, not a
  // price: it stays whole. The salary, 1000, is typed to the cent in another display currency, as
  // a price: it shows its cents there (4.5 showing 5 would be typed back as 5).
  struct Cas {
    float taux;  // 0: the reference currency itself
    char separateur;
    const char* prix;
    const char* prixNul;
    const char* moyenne;
    const char* publicite;
    const char* salaire;
  };
  const Cas cas[] = {
      {0, ',', "1235", "0", "1234,6", "46", "1000"},
      {0, '.', "1235", "0", "1234.6", "46", "1000"},
      {1.3f, ',', "1604,93", "0,00", "1604,93", "59", "1300,00"},
      {1.3f, '.', "1604.93", "0.00", "1604.93", "59", "1300.00"},
      {2, ',', "2469,12", "0,00", "2469,12", "91", "2000,00"},
      {2, '.', "2469.12", "0.00", "2469.12", "91", "2000.00"},
  };
  monnaies.AjouteMonnaie("Livre", "L", 1);
  for (const Cas& c : cas) {
    if (c.taux > 0) monnaies.SetTaux("Livre", "Euro", c.taux);
    monnaies.SetMonnaieCourante(c.taux > 0 ? 1 : 0);
    const Synthese s = CalculerSynthese(monnaies, AnneeCourante, NombreEntreprises, c.separateur);
    const PageSynthese& a = s.pages[0];
    const std::string cas_ = std::to_string(c.taux) + " " + c.separateur;
    EXPECT_EQ(a.lignes[0][5], c.prix) << cas_;
    EXPECT_EQ(a.lignes[2][5], c.prixNul) << cas_;
    EXPECT_EQ(a.moyennes[4], c.moyenne) << cas_;
    EXPECT_EQ(a.lignes[0][6], c.publicite) << cas_;
    EXPECT_EQ(s.pages[PAGE_AUTRES_INFORMATIONS].lignes[0][1], c.salaire) << cas_;
    // Nobody sells B: its average price is a converted zero.
    EXPECT_EQ(s.pages[1].moyennes[4], c.prixNul) << cas_;
  }
}

TEST_F(SyntheseTest, ProductMeanSumsAFloatInFirmOrder) {
  EXPECT_FLOAT_EQ(MoyenneProduit(PBA, PVA, 1, 3), 72.75f);
  EXPECT_FLOAT_EQ(MoyenneProduit(STA, PVA, 1, 3, true), 75.0f);
  EXPECT_FLOAT_EQ(MoyenneProduit(PBB, PVB, 1, 3), 0.0f);
}

TEST(PlacesSynthese, RowsAverageAndFramesFollowTheNumberOfFirms) {
  EXPECT_EQ(HautLigneSynthese(0), 72);
  EXPECT_EQ(HautLigneSynthese(9), 252);
  EXPECT_EQ(HautMoyenneSynthese(10), 292);
  EXPECT_EQ(HauteurCadreSynthese(10), 292);
  EXPECT_EQ(HautLigneSynthese(1), 92);
  EXPECT_EQ(HautMoyenneSynthese(2), 132);
  EXPECT_EQ(HauteurCadreSynthese(2), 132);
  EXPECT_EQ(GaucheCelluleSynthese(1), 106);
  EXPECT_EQ(GaucheCelluleSynthese(10), 646);
  EXPECT_EQ(ControlesSynthese(10), 418);
  EXPECT_EQ(ControlesSynthese(0), 0);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
