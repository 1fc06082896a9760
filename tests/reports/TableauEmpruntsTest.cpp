// The loans table: the thirds repaid each year, the past rows that loans still being repaid bring
// in, and the two forecast years.

#include <gtest/gtest.h>

#include "reports/TableauEmprunts.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class TableauEmprunts : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    TAUXDINTERET = 0.1f;
  }
  float Dessiner(float y) {
    return DessinerTableauEmprunts(rapport, canvas, UX, HL, y, false, 1, &haut, false);
  }
  std::string Prevision(int annee) const {
    return std::to_string(annee) + " (" + Msg("Rapports_emprunt_prévision") + ")";
  }
  using Ligne = std::vector<std::string>;
};

TEST_F(TableauEmprunts, LoanRepaidInThirdsWithItsForecasts) {
  AnneeCourante = 4;
  EmpruntAnnuel[1][4] = 300000;
  InteretsSurEmprunt[1][4] = 30000;
  EXPECT_EQ(Dessiner(10), 16);
  EXPECT_EQ(
      Rangee(11),
      (Ligne{Msg("Rapports_emprunt_annee"), Msg("Rapports_emprunt_montant_emprunt0101_1"),
             Msg("Rapports_emprunt_montant_crd0101_1"), Msg("Rapports_emprunt_montant_a_rembourser3112_1"),
             Msg("Rapports_emprunt_montant_crd3112_1"), Msg("Rapports_emprunt_montant_interet3112_1")}));
  EXPECT_EQ(Rangee(13), (Ligne{"2028", "300 000", "300 000", "100 000", "200 000", "30 000"}));
  EXPECT_EQ(Rangee(14), (Ligne{Prevision(2029), "200 000", "100 000", "100 000", "20 000"}));
  EXPECT_EQ(Rangee(15), (Ligne{Prevision(2030), "100 000", "100 000", "0", "10 000"}));
  // The grid: two header lines and three body lines framed one by one.
  EXPECT_EQ(canvas.DeType(test::Trace::Type::Cadre).size(), 3u);
}

TEST_F(TableauEmprunts, PastRowsWhileAnOldLoanIsRepaid) {
  struct Cas {
    int anneePret;
    int annee;
    float fin;                  // from line 0
    std::vector<float> lignes;  // the body's first texts, years
  };
  const Cas cas[] = {
      {2, 4, 8, {2026, 2027, 2028}},  // a loan two years back: five rows
      {1, 4, 6, {2028}},              // three years back: fully repaid, no past row
      {3, 4, 7, {2027, 2028}},
      {0, 1, 7, {2024, 2025}},  // the slot before the game counts like a year
      {0, 2, 8, {2024, 2025, 2026}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "loan in " << c.anneePret << ", year " << c.annee);
    for (auto& emprunt : EmpruntAnnuel[1]) emprunt = 0;
    EmpruntAnnuel[1][c.anneePret] = 90000;
    AnneeCourante = c.annee;
    canvas.traces.clear();
    EXPECT_EQ(Dessiner(0), c.fin);
    for (std::size_t i = 0; i < c.lignes.size(); ++i)
      EXPECT_EQ(Rangee(3 + i).front(), std::to_string(static_cast<int>(c.lignes[i])));
  }
  // The loan of two years back, seen in the year shown: its last third still owed on 1 January.
  AnneeCourante = 4;
  for (auto& emprunt : EmpruntAnnuel[1]) emprunt = 0;
  EmpruntAnnuel[1][2] = 90000;
  canvas.traces.clear();
  Dessiner(0);
  EXPECT_EQ(Rangee(5), (Ligne{"2028", "0", "30 000", "30 000", "0", "0"}));
}

TEST_F(TableauEmprunts, AmountsFollowTheDisplayCurrency) {
  AnneeCourante = 1;
  EmpruntAnnuel[1][1] = 300000;
  InteretsSurEmprunt[1][1] = 30000;
  AfficherEnMonnaieDouble();
  Dessiner(0);
  EXPECT_EQ(Rangee(3), (Ligne{"2025", "600 000", "600 000", "200 000", "400 000", "60 000"}));
  EXPECT_EQ(Rangee(4), (Ligne{Prevision(2026), "400 000", "200 000", "200 000", "40 000"}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
