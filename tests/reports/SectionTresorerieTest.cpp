// The treasury block: ten framed lines from last year's 31 December to next year's forecast.

#include <gtest/gtest.h>

#include "reports/SectionTresorerie.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Draws the block for firm 0 from a chosen line and lets the tests read each row back as label,
// amount and remark. Dessiner clears neither the traces nor haut, unlike the fixtures of the other
// sections, so each test draws once. Amounts come from two slots, the previous year's for the
// opening reminders and the current year's for the rest.
class SectionTresorerie : public test::RapportFixture {
 protected:
  float Dessiner(float y) { return DessinerTresorerie(rapport, canvas, UX, HL, y, false, 0, &haut, false); }
};

TEST_F(SectionTresorerie, FirstYearReadsTheSlotBeforeTheGame) {
  AnneeCourante = 1;
  BANQUE[0][0] = 5000;  // as a new game leaves it: the state before year 1
  // The forecast for 1 January of a year is stored in the slot of the year before, so year 1 finds
  // its own in slot 0.
  TresoreriePrevisionnelle0101[0][0] = 4000;
  TresorerieAu0101[0][1] = 3500;
  TresorerieAu3112[0][1] = -1200;
  DecouvertMoyen[0][1] = 300;
  TresoreriePrevisionnelle0101[0][1] = -1500;
  EXPECT_EQ(Dessiner(20), 31);
  EXPECT_EQ(Rangee(21), (std::vector<std::string>{Msg("Rapports_treso_rappel_au3112") + "2024", "5 000",
                                                  Msg("Rapports_treso_voir_bilan_precedent")}));
  EXPECT_EQ(Rangee(22), (std::vector<std::string>{Msg("Rapports_treso_previsionnelle_au11") + "2025", "4 000",
                                                  Msg("Rapports_treso_voir_bilan_precedent")}));
  EXPECT_EQ(Rangee(23), (std::vector<std::string>{Msg("Rapports_treso_au11_1") + "2025", "3 500",
                                                  Msg("Rapports_treso_au11_1_commentaire_1")}));
  EXPECT_EQ(Rangee(24), (std::vector<std::string>{Msg("Rapports_treso_au11_1_commentaire_2")}));
  EXPECT_EQ(Rangee(26), (std::vector<std::string>{Msg("Rapports_treso_au3112") + "2025", "-1 200"}));
  EXPECT_EQ(Rangee(27), (std::vector<std::string>{Msg("Rapports_treso_Decouvert_moyen"), "300",
                                                  Msg("Rapports_treso_Decouvert_moyen_commentaire")}));
  // The forecast made in year 1 is labelled with the following year, 2026.
  EXPECT_EQ(Rangee(28),
            (std::vector<std::string>{Msg("Rapports_treso_previsionnelle_11N+1") + "2026", "-1 500",
                                      Msg("Rapports_treso_previsionnelle_11N+1_commentaire_1")}));
  EXPECT_EQ(Rangee(30), (std::vector<std::string>{Msg("Rapports_treso_previsionnelle_11N+1_commentaire_3")}));
  // The title two pixels above its line, in bold, and the style plain afterwards.
  const auto* titre = canvas.Texte(Msg("Rapports_Tresorie"));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{28 * 11, 20 * 16 - 2}));
  EXPECT_EQ(titre->police.style, STYLE_GRAS);
  // The bold of the title must not carry over to whatever is drawn next.
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
  EXPECT_EQ(haut, -1);
}

TEST_F(SectionTresorerie, LastYearsTreasuryIsSignedAndAmountsAreConverted) {
  BANQUE[0][2] = 0;
  // With nothing in the bank, the overdraft of 800 is shown as a negative treasury, doubled to -1
  // 600 by the display currency.
  Decouvert[0][2] = 800;
  TresorerieAu3112[0][3] = 1000;
  DecouvertMoyen[0][3] = 0;
  AfficherEnMonnaieDouble();
  EXPECT_EQ(Dessiner(1), 12);
  EXPECT_EQ(Rangee(2)[1], "-1 600");
  EXPECT_EQ(Rangee(7)[1], "2 000");
  EXPECT_EQ(Rangee(8)[1], "0");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
