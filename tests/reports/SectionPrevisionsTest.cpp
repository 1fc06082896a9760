// The forecasts-and-comments section: the forecasts table with and without the scores, the
// comment and situation blocks cut at 120 characters, and the page breaks before the studies.

#include <gtest/gtest.h>

#include "reports/SectionPrevisions.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class SectionPrevisions : public test::RapportFixture {
 protected:
  int a = 3;

  void SetUp() override {
    RapportFixture::SetUp();
    imprimerScorePrevision = 0;
    CAPREV[1][a] = 1200;
    CA[1][a] = 1000;
    CA_MAX[a] = 5000;
    RESPREV[1][a] = -100;
    RESULTAT[1][a] = 50;
    RES_ABS_MAX[a] = 900;
    ValiditeCAPrevisionnel[1][a] = 96;
    ValiditeResultatPrevisionnel[1][a] = 83;
  }
  float Dessiner(float y = 1, bool continu = true) {
    canvas.traces.clear();
    haut = -1;
    return DessinerPrevisions(rapport, canvas, UX, HL, y, false, 1, &haut, continu);
  }
  // The right edges of the frames drawn around the header (thin) and the table (pen width 2).
  std::pair<int, int> BordsDroits() const {
    const auto cadres = canvas.DeType(Trace::Type::Cadre);
    int rectangle = -1;
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == 2 && rectangle < 0) rectangle = t.points[1].x;
    return {cadres.empty() ? -1 : cadres[0].rect.droite, rectangle};
  }
  bool TitreSurPage(const char* cle, int page) const {
    const Trace* t = canvas.Texte(Msg(cle));
    return t != nullptr && t->points[0].y / 16 / 60 == page - 1;
  }
};

TEST_F(SectionPrevisions, WithoutScoresFourColumnsEndingAt46) {
  // The title band from line 1, the header 0.15 into line 3 in its frame 1.4 lines high, the rows
  // on 4.4 and 5.4; the section closes 2.5 lines under the result row.
  EXPECT_FLOAT_EQ(Dessiner(), 5.4f + 2.5f);
  EXPECT_EQ(Rangee(3.15f),
            (std::vector<std::string>{Msg("Rapports_Previsions_Prevu"), Msg("Rapports_Previsions_Réalisé"),
                                      Msg("Rapports_Previsions_Ecart")}));
  // A turnover below its forecast gives a negative gap; a positive gap has no sign.
  EXPECT_EQ(Rangee(4.4f),
            (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "1 200", "1 000", "-200"}));
  EXPECT_EQ(Rangee(5.4f),
            (std::vector<std::string>{Msg("Rapports_Previsions_Resultat"), "-100", "50", "150"}));
  const auto [entete, tableau] = BordsDroits();
  EXPECT_GE(entete, 46 * 11 - 1);
  EXPECT_LE(entete, 46 * 11);
  EXPECT_EQ(tableau, 46 * 11);
  EXPECT_EQ(haut, -1);
}

TEST_F(SectionPrevisions, WithScoresSixColumnsEndingAt66) {
  imprimerScorePrevision = 1;
  Dessiner();
  EXPECT_EQ(Rangee(3.15f).size(), 5u);
  EXPECT_EQ(Rangee(4.4f), (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "1 200", "1 000", "5 000",
                                                    "-200", "96\u202f%"}));
  EXPECT_EQ(Rangee(5.4f), (std::vector<std::string>{Msg("Rapports_Previsions_Resultat"), "-100", "50", "900",
                                                    "150", "83\u202f%"}));
  EXPECT_EQ(BordsDroits().second, 66 * 11);
}

TEST_F(SectionPrevisions, DisplayCurrencyChangesTheAmountsNotTheScores) {
  imprimerScorePrevision = 1;
  AfficherEnMonnaieDouble();
  Dessiner();
  EXPECT_EQ(Rangee(4.4f), (std::vector<std::string>{Msg("Rapports_Previsions_CA"), "2 400", "2 000", "10 000",
                                                    "-400", "96\u202f%"}));
  EXPECT_EQ(Rangee(5.4f).back(), "83\u202f%");
}

TEST_F(SectionPrevisions, ACommentIsCutEvery120Characters) {
  std::string commentaire;
  for (int i = 0; i < 250; ++i) commentaire += static_cast<char>('a' + i % 26);
  COMMENTAIRE_PONCTUEL[1][a] = commentaire;
  const float fin = Dessiner();
  // Comments from 7.9: title, the heading on 9.9, a free line, the text from 11.9.
  EXPECT_EQ(Rangee(11.9f), (std::vector<std::string>{commentaire.substr(0, 120)}));
  EXPECT_EQ(Rangee(12.9f), (std::vector<std::string>{commentaire.substr(120, 120)}));
  EXPECT_EQ(Rangee(13.9f), (std::vector<std::string>{commentaire.substr(240)}));
  // The text ends at 14.9, its box 0.4 lower; a line after the box, one more, then the section's
  // end and two lines.
  EXPECT_FLOAT_EQ(fin, 14.9f + 1 + 1 + 2);
  EXPECT_FALSE(ADessine(Msg("Rapports_RAPPORTCONJONCTURE")));
  EXPECT_TRUE(ADessine(Msg("Rapports_Observations")));

  // Its block, 8.9 lines under the start, needs 3 + 3 + 1 lines: from 53 on a page of 60 it goes
  // to the next page, from 52 it stays.
  rapport.PreparerPagination(62 * 16, 16);
  Dessiner(52 - 8.5f, false);
  EXPECT_EQ(rapport.NumeroPage, 1);
  rapport.PreparerPagination(62 * 16, 16);
  Dessiner(53 - 8.5f, false);
  EXPECT_EQ(rapport.NumeroPage, 2);
}

TEST_F(SectionPrevisions, ASituationTextAloneHasTheTitleAndItsBlock) {
  conjoncture[a] = "Le marché ralentit.";
  Dessiner();
  EXPECT_TRUE(ADessine(Msg("Rapports_RAPPORTCOMMENTAIRES")));
  EXPECT_FALSE(ADessine(Msg("Rapports_Observations")));
  EXPECT_TRUE(ADessine(Msg("Rapports_RAPPORTCONJONCTURE")));
  EXPECT_EQ(Rangee(12.9f), (std::vector<std::string>{"Le marché ralentit."}));

  conjoncture[a].clear();
  EXPECT_FLOAT_EQ(Dessiner(), 7.9f);
  EXPECT_FALSE(ADessine(Msg("Rapports_RAPPORTCOMMENTAIRES")));
}

TEST_F(SectionPrevisions, OnlyAnOrderOfExactlyOneBuysAStudy) {
  for (float commande : {0.5f, 2.f, 0.f, 1.f}) {
    SCOPED_TRACE(commande);
    ETUDE_VENTE[1][a] = commande;
    ETUDE_MOTIVATION[1][a] = commande;
    Dessiner();
    EXPECT_EQ(ADessine(Msg("Rapports_Etudes")), commande == 1);
  }
}

TEST_F(SectionPrevisions, StudiesAskForTheirRoomBeforeTheTitleAndEachStudy) {
  ETUDE_VENTE[1][a] = 1;
  ETUDE_MOTIVATION[1][a] = 1;
  struct Cas {
    float debut;  // the studies start 6.9 lines below
    bool titreEnPage2;
    int pages;
  };
  // 28 before the title: from 32.4 it breaks, from 31.4 it stays; then 26 from 34 breaks again.
  const Cas cas[] = {{25.5f, true, 2}, {24.5f, false, 2}, {10, false, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.debut);
    rapport.PreparerPagination(62 * 16, 16);
    Dessiner(c.debut, false);
    EXPECT_TRUE(TitreSurPage("Rapports_Etudes", c.titreEnPage2 ? 2 : 1));
    EXPECT_EQ(rapport.NumeroPage, c.pages);
  }
}

TEST_F(SectionPrevisions, TheMotivationStudyAloneNeedsRoomForTheProductsSold) {
  ETUDE_MOTIVATION[1][a] = 1;
  NA[a] = 2;
  NB[a] = 1;
  NC[a] = 0;
  // m = 5 + 10 + 10 = 25 before the title, the studies starting 6.9 lines below: from 34.4 it
  // stays (34.4 + 25 = 59.4), from 35.4 it breaks.
  for (const auto& [debut, page] : {std::pair{26.f, 1}, std::pair{27.5f, 1}, std::pair{28.5f, 2}}) {
    SCOPED_TRACE(debut);
    rapport.PreparerPagination(62 * 16, 16);
    Dessiner(debut, false);
    EXPECT_TRUE(TitreSurPage("Rapports_Etudes", page));
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
