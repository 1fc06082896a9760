// Every balance sheet a teacher shows or prints balances: over a ten-year game, in both forms of
// the standard report and in the simplified one, in both languages, in the reference currency and
// in another one, the totals shown agree, and the rounding difference line, shown only when it is
// not 0, is the gap the engine's own totals leave, as the page rounds it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "reports/EtatsFinanciers.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "reports/RapportSimplifie.h"
#include "services/Messages.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class BilanEquilibre : public test::RapportFixture {
 protected:
  // The first amount written right of the label `libelle` on its row: the balance sheet's own,
  // before anything the income statement beside it writes on the same row. Nothing when the label
  // is not drawn.
  std::optional<double> Montant(const std::string& libelle) const {
    const Trace* l = canvas.Texte(libelle);
    if (l == nullptr) return std::nullopt;
    std::optional<double> montant;
    int x = 0;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
      if (t.points[0].y != l->points[0].y || t.points[0].x <= l->points[0].x) continue;
      const auto m = test::LireMontant(t.texte);
      if (m && (!montant || t.points[0].x < x)) {
        montant = m;
        x = t.points[0].x;
      }
    }
    return montant;
  }

  // The amounts of the balance sheet's rows from the row under the label `entete` to the row
  // above the label `total`: on each row the leftmost amount right of the heading's left edge.
  std::vector<double> MontantsEntre(const std::string& entete, const std::string& total) const {
    const Trace* haut = canvas.Texte(entete);
    const Trace* bas = canvas.Texte(total);
    if (haut == nullptr || bas == nullptr) return {};
    std::map<int, std::pair<int, double>> parRangee;  // row -> (x, amount)
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
      const int y = t.points[0].y;
      if (y <= haut->points[0].y || y >= bas->points[0].y || t.points[0].x <= haut->points[0].x) continue;
      const auto m = test::LireMontant(t.texte);
      if (!m) continue;
      const auto r = parRangee.find(y);
      if (r == parRangee.end() || t.points[0].x < r->second.first) parRangee[y] = {t.points[0].x, *m};
    }
    std::vector<double> montants;
    for (const auto& [y, m] : parRangee) montants.push_back(m.second);
    return montants;
  }

  // The gap the engine's totals leave, converted as the page converts it.
  double EcartMoteur(int e) const {
    const int a = AnneeCourante;
    return static_cast<double>(rapport.VersMonnaie(TotalActif[e][a])) -
           static_cast<double>(rapport.VersMonnaie(TotalPassif[e][a]));
  }

  // The rounding line, when drawn, is the engine's gap rounded on the page (each total rounded
  // apart, so within one unit); 0 when it is not drawn.
  void VerifierEcart(int e, int& lignes) {
    const std::optional<double> ecart = Montant(Msg("Rapports_EcartArrondi"));
    if (ecart) {
      ++lignes;
      EXPECT_NE(*ecart, 0);
    }
    EXPECT_NEAR(ecart.value_or(0), EcartMoteur(e), 1.5);
  }

  test::ServicesDeTest services{"00"};
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(BilanEquilibre, EveryBalanceSheetOfATenYearGameBalancesInEveryFormLanguageAndCurrency) {
  test::PoserParametresPartieVariee();
  GestionnaireMonnaie livre;
  livre.AjouteMonnaie("Euro", "EUR", 0);
  livre.AjouteMonnaie("Livre", "GBP", 1);
  livre.SetTaux("Euro", "Livre", 1.25f);
  livre.SetMonnaieReference(0);
  livre.SetMonnaieCourante(1);
  int lignes = 0, ressources = 0;
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    AnneeCourante = a;
    CalculerAnnee();
    for (const char* langue : {"00", "01"}) {
      services.catalogue.ChangerLangue(langue);
      for (GestionnaireMonnaie* monnaie : {static_cast<GestionnaireMonnaie*>(nullptr), &livre}) {
        rapport.monnaie = monnaie;
        for (int e = 0; e < NombreEntreprises; ++e) {
          SCOPED_TRACE(::testing::Message() << "year " << a << ", firm " << e << ", language " << langue
                                            << (monnaie ? ", GBP" : ""));
          {
            SCOPED_TRACE("in two columns");
            canvas.traces.clear();
            DessinerComptableEnColonne(rapport, canvas, UX, HL, 0, false, e, &haut, true);
            const auto actif = Montant(Msg("Rapports_FinancierTotalActif"));
            ASSERT_TRUE(actif);
            EXPECT_EQ(Montant(Msg("Rapports_FinancierTotalPassif")), actif);
            VerifierEcart(e, lignes);
          }
          {
            SCOPED_TRACE("as a list");
            canvas.traces.clear();
            DessinerComptableEnLigne(rapport, canvas, UX, HL, 0, false, e, &haut, true);
            const auto actif = Montant(Msg("Rapports_TOTAL_ACTIFS"));
            const auto dettes = Montant(Msg("Rapports_TOTAL_DETTES"));  // written negative
            const auto propres = Montant(Msg("Rapports_TOTAL_CAPITAUX_PROPRES"));
            ASSERT_TRUE(actif && dettes && propres);
            EXPECT_EQ(*actif, *propres - *dettes);
            VerifierEcart(e, lignes);
          }
          {
            SCOPED_TRACE("simplified");
            canvas.traces.clear();
            DessinerRapportSimplifie(rapport, canvas, e, false, true, imprimante);
            const auto actif = Montant(Msg("Rapports_Simplifie_Total_Actif"));
            const auto dettes = Montant(Msg("Rapports_Simplifie_Total_DETTES"));
            const auto propres = Montant(Msg("Rapports_TOTAL_CAPITAUX_PROPRES"));
            ASSERT_TRUE(actif && dettes && propres);
            EXPECT_EQ(*actif, *propres + *dettes);
            VerifierEcart(e, lignes);
            // The equity rows add up to the total under them; each is rounded on its own.
            const std::vector<double> rangees =
                MontantsEntre(Msg("Rapports_CAPITAUX_PROPRES"), Msg("Rapports_TOTAL_CAPITAUX_PROPRES"));
            double somme = 0;
            for (double m : rangees) somme += m;
            EXPECT_NEAR(somme, *propres, 2.0);
            if (RessourceExceptionnellePropreMontant[e][a] != 0) ++ressources;
          }
        }
      }
    }
  }
  EXPECT_GT(lignes, 0) << "the game leaves no gap to show";
  EXPECT_GT(ressources, 0) << "the game grants no exceptional equity resource";
}

// The rows a balance sheet draws add up to the totals it draws under them, each row a figure of its
// own (the fixture gives every line a different amount): a row showing another item's amount, the
// suppliers' debts showing the customers' claims say, leaves its block apart from its total.
TEST_F(BilanEquilibre, TheDrawnRowsAddUpToTheTotalsDrawnUnderThem) {
  const int e = 1, a = AnneeCourante;
  test::RemplirBilanComplet(e, a);
  // The amounts drawn on the rows strictly between the labels `haut` and `bas`, between the pixel
  // columns xMin and xMax (one side of the page), added up; the number of rows that had one.
  const auto somme = [&](const std::string& haut, const std::string& bas, int xMin, int xMax) {
    const Trace* h = canvas.Texte(haut);
    const Trace* b = canvas.Texte(bas);
    EXPECT_TRUE(h != nullptr && b != nullptr) << haut << " / " << bas;
    std::pair<double, int> total{0, 0};
    if (h == nullptr || b == nullptr) return total;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
      const int x = t.points[0].x, y = t.points[0].y;
      if (y <= h->points[0].y || y >= b->points[0].y || x < xMin || x >= xMax) continue;
      if (const auto m = test::LireMontant(t.texte)) {
        total.first += *m;
        ++total.second;
      }
    }
    return total;
  };
  const int gauche = Pixel(1, UX), milieu = Pixel(33, UX), droite = Pixel(66, UX);
  {
    SCOPED_TRACE("in two columns");
    canvas.traces.clear();
    DessinerComptableEnColonne(rapport, canvas, UX, HL, 0, false, e, &haut, true);
    ASSERT_EQ(Montant(Msg("Rapports_FinancierTotalPassif")), 13870);
    ASSERT_EQ(Montant(Msg("Rapports_FinancierTotalActif")), 13870);
    // Capital, retained earnings, result, the equity resource; the debt resource, loans,
    // suppliers, tax, overdraft and the two interests: 11 rows.
    EXPECT_EQ(somme(Msg("Rapports_PASSIF"), Msg("Rapports_FinancierTotalPassif"), milieu, droite),
              std::make_pair(13870.0, 11));
    // Machines, three stocks at their gross value, claims, bank: the total counts the stocks net of
    // their depreciation of 20, which this form does not draw.
    EXPECT_EQ(somme(Msg("Rapports_ACTIF"), Msg("Rapports_FinancierTotalActif"), gauche, milieu),
              std::make_pair(13870.0 + 20, 6));
  }
  {
    SCOPED_TRACE("as a list");
    canvas.traces.clear();
    DessinerComptableEnLigne(rapport, canvas, UX, HL, 0, false, e, &haut, true);
    const int bilan = Pixel(28, UX);  // the income statement stands right of it
    ASSERT_EQ(Montant(Msg("Rapports_TOTAL_ACTIFS")), 13870);
    ASSERT_EQ(Montant(Msg("Rapports_TOTAL_DETTES")), -3070);
    ASSERT_EQ(Montant(Msg("Rapports_TOTAL_CAPITAUX_PROPRES")), 10800);
    EXPECT_EQ(somme(Msg("Rapports_ACTIF"), Msg("Rapports_TOTAL_ACTIFS"), gauche, bilan),
              std::make_pair(13870.0 + 20, 6));
    EXPECT_EQ(somme(Msg("Rapports_DETTES"), Msg("Rapports_TOTAL_DETTES"), gauche, bilan),
              std::make_pair(-3070.0, 7));
    EXPECT_EQ(somme(Msg("Rapports_CAPITAUX_PROPRES"), Msg("Rapports_TOTAL_CAPITAUX_PROPRES"), gauche, bilan),
              std::make_pair(10800.0, 4));
  }
}

// The simplified report counts the exceptional debt resource among its debts, in the bank debt
// row, as the engine's total of the debts does, and shows the exceptional equity resource on a row
// of its own, under its description, so that the equity rows add up to the engine's total.
TEST_F(BilanEquilibre, TheSimplifiedReportCountsTheExceptionalDebtResource) {
  const int e = 1, a = AnneeCourante;
  test::RemplirBilanComplet(e, a);
  // The simplified report counts the stocks before their depreciation (220): with a bank of 650
  // the assets reach the liabilities, 13 870.
  BANQUE[e][a] = 650;
  CAPITPRO[e][a] = 10800;
  canvas.traces.clear();
  DessinerRapportSimplifie(rapport, canvas, e, false, true, imprimante);
  EXPECT_EQ(Montant(Msg("Rapports_Simplifie_DetteBancaire")), 2000 + 150 + 500 + 250);
  EXPECT_EQ(Montant(Msg("Rapports_Simplifie_Total_DETTES")), 3070);
  EXPECT_EQ(Montant(Msg("Rapports_Simplifie_Total_Actif")), 13870);
  EXPECT_EQ(Montant(Msg("Rapports_TOTAL_CAPITAUX_PROPRES")), 10800);
  EXPECT_FALSE(Montant(Msg("Rapports_EcartArrondi")));
  EXPECT_EQ(MontantsEntre(Msg("Rapports_CAPITAUX_PROPRES"), Msg("Rapports_TOTAL_CAPITAUX_PROPRES")),
            (std::vector<double>{10000, -300, 700, 400}));
  EXPECT_EQ(Montant("Subvention"), 400);
  // Without the resource its row goes: the three rows are the whole of the equity.
  RessourceExceptionnellePropreMontant[e][a] = 0;
  CAPITPRO[e][a] = 10400;
  BANQUE[e][a] = 250;
  canvas.traces.clear();
  DessinerRapportSimplifie(rapport, canvas, e, false, true, imprimante);
  EXPECT_EQ(canvas.Texte("Subvention"), nullptr);
  EXPECT_EQ(MontantsEntre(Msg("Rapports_CAPITAUX_PROPRES"), Msg("Rapports_TOTAL_CAPITAUX_PROPRES")),
            (std::vector<double>{10000, -300, 700}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
