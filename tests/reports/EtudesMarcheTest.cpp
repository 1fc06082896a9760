// The two market studies: the sentence of each product in the sales study, where each study's
// lines go, with and without the invoice line, and the figures of the motivation study.

#include <gtest/gtest.h>

#include "reports/EtudesMarche.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class EtudesMarche : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    // Must stay above the current year: in the last year every product's forecast is replaced by
    // one fixed text.
    NombreAnnees = 10;  // year 3 shown: the study speaks of 2027 and 2028
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    NomEntreprise[1] = "Vélos du Nord";
    PrixEtude = 2500;
    // A market where every product sells, 1000 units this year.
    for (SerieAnnuelleEntier* n : {&NA, &NB, &NC}) (*n)[AnneeCourante] = 2;
    for (SerieAnnuelle* v : {&VentesTotalesReellesA, &VentesTotalesReellesB, &VentesTotalesReellesC})
      (*v)[AnneeCourante] = 1000;
    // Forecast equal to sales gives a ratio of 1, so by default each product gets the stable
    // sentence.
    for (SerieAnnuelle* d : {&DTAPrevAnneeSuivante, &DTBPrevAnneeSuivante, &DTCPrevAnneeSuivante})
      (*d)[AnneeCourante] = 1000;
  }
  float Ventes(int entreprise) {
    // Without this, a second drawing in the same test would mix its rows with those of the first.
    canvas.traces.clear();
    return DessinerEtudeVentes(rapport, canvas, 1, 11, 16, entreprise, false, 1);
  }
  float Motivation(int entreprise) {
    canvas.traces.clear();
    return DessinerEtudeMotivation(rapport, canvas, 1, 11, 16, entreprise, false, 1);
  }
  static std::string Debut() { return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha "; }
  static std::string Periode() {
    return Msg("Rapport_EtudeMarche_entre") + " 2027 " + Msg("Rapport_EtudeMarche_et") + " 2028.";
  }
};

// One row of the sentence table: the figures written for product A in the current year, and the
// sentence they must give.
struct CasPhrase {
  const char* nom;
  int vendeurs;
  float vendues;
  float demande;
  // The bound written first in the sentence, not always the smaller one: a fall has -9 here and
  // -11 in haute.
  float basse;
  float haute;
  // A function rather than a string, so that Msg is called when the test runs and not while the
  // static table is being built.
  std::string (*attendue)();
};

// clang-format off
const CasPhrase kCasPhrases[] = {
    {"no firm sells it", 0, 1000, 1000, 0, 0, [] {
       // Sales and forecast are both 1000 here, which alone would read as stable: the number of
       // sellers decides first.
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " + Msg("Rapport_EtudeMarche_difficile_estimer") + "."; }},
    {"sold below 0.1", 2, 0.09f, 1000, 0, 0, [] {
       // Firms do sell, but 0.09 is under the threshold, so no rise is announced although 1000 /
       // 0.09 is about 11 111.
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " + Msg("Rapport_EtudeMarche_difficile_estimer") + "."; }},
    {"forecast below 0.1 is nil, no full stop", 2, 1000, 0.09f, 0, 0, [] {
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " + Msg("Rapport_EtudeMarche_devrait_etre_nulle"); }},
    {"ratio 1.03 is stable", 2, 100, 103, 2.7f, 3.3f, [] {
       // 103 / 100 is exactly the upper limit, which still counts as stable; the bounds 2.7 and
       // 3.3 do not show in the text.
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " +
              Msg("Rapport_EtudeMarche_ne_devrait_pas_beaucoup_evoluer_entre") + " 2027 " +
              Msg("Rapport_EtudeMarche_et") + " 2028."; }},
    {"ratio 0.97 is stable", 2, 100, 97, -2.7f, -3.3f, [] {
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " +
              Msg("Rapport_EtudeMarche_ne_devrait_pas_beaucoup_evoluer_entre") + " 2027 " +
              Msg("Rapport_EtudeMarche_et") + " 2028."; }},
    {"fall of 10 %: -9 then -11, one blank", 2, 1000, 900, -9, -11, [] {
       // Each bound carries its own minus sign, and a narrow no-break space keeps the percent sign
       // attached to its figure.
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " + Msg("Rapport_EtudeMarche_devrait_diminuer_de") +
              " -9\u202f% " + Msg("Rapport_EtudeMarche_a") + " -11\u202f% " + Msg("Rapport_EtudeMarche_entre") + " 2027 " +
              Msg("Rapport_EtudeMarche_et") + " 2028."; }},
    {"rise, one blank as for a fall, bound 9.6 written 10", 2, 1000, 1120, 9.6f, 13.2f, [] {
       // The bounds are rounded to the nearest whole number, not cut: 9.6 gives 10 and 13.2 gives
       // 13. A rise has no plus sign.
       return Msg("Rapport_EtudeMarche_la_demande_de") + " Alpha " + Msg("Rapport_EtudeMarche_devrait_augmenter_de") +
              " 10\u202f% " + Msg("Rapport_EtudeMarche_a") + " 13\u202f% " + Msg("Rapport_EtudeMarche_entre") + " 2027 " +
              Msg("Rapport_EtudeMarche_et") + " 2028."; }},
};
// clang-format on

TEST_F(EtudesMarche, EachProductGetsTheSentenceOfTheFirstCaseThatHolds) {
  // Every pass rewrites all five inputs, so no case depends on the one before it.
  for (const CasPhrase& cas : kCasPhrases) {
    SCOPED_TRACE(cas.nom);
    const int a = AnneeCourante;
    NA[a] = cas.vendeurs;
    VentesTotalesReellesA[a] = cas.vendues;
    DTAPrevAnneeSuivante[a] = cas.demande;
    PrevisionVenteA1[a] = cas.basse;
    PrevisionVenteA2[a] = cas.haute;
    EXPECT_EQ(PhraseEtudeVentes(0), cas.attendue());
  }
}

TEST_F(EtudesMarche, JustBeyondThreePercentTheDemandMoves) {
  const int a = AnneeCourante;
  VentesTotalesReellesA[a] = 1000;
  // 1030.5 / 1000 = 1.0305, just past the 1.03 that the table holds as stable; 969.5 below gives
  // 0.9695, just under 0.97.
  DTAPrevAnneeSuivante[a] = 1030.5f;
  EXPECT_NE(PhraseEtudeVentes(0).find(Msg("Rapport_EtudeMarche_devrait_augmenter_de")), std::string::npos);
  DTAPrevAnneeSuivante[a] = 969.5f;
  EXPECT_NE(PhraseEtudeVentes(0).find(Msg("Rapport_EtudeMarche_devrait_diminuer_de")), std::string::npos);
}

TEST_F(EtudesMarche, TheLastYearGivesItsOwnTextToEveryProductWhateverTheFigures) {
  AnneeCourante = NombreAnnees;
  // With no seller, product A would otherwise be called hard to estimate, so this shows that the
  // last year is tested first.
  NA[AnneeCourante] = 0;
  for (int p = 0; p < 3; ++p) EXPECT_EQ(PhraseEtudeVentes(p), Msg("Rapport_EtudeMarche_derniere_annee"));
}

TEST_F(EtudesMarche, SalesStudyIsTwentyFiveLinesWithAFirmAndTwentyFourWithout) {
  DefinirSeparateurDecimal(',');
  PrixEtude = 2500.5f;
  EXPECT_FLOAT_EQ(Ventes(1), 26.4f);
  EXPECT_EQ(Rangee(1),
            (std::vector<std::string>{Msg("Rapport_EtudeMarche_prevision_ventes_pour") + " 2028"}));
  EXPECT_EQ(Rangee(3).front(), Msg("Rapport_EtudeMarche_doc_resultat_etude_1") + " 2027 " +
                                   Msg("Rapport_EtudeMarche_doc_resultat_etude_2"));
  // In the base currency the price keeps only the decimals it needs, 2500,5, with the separator
  // chosen above.
  EXPECT_EQ(Rangee(5).front(), Msg("Rapport_EtudeMarche_etude_facture_entreprise") + " Vélos du Nord " +
                                   Msg("Rapport_EtudeMarche_etude_pour_un_montant_de") + " 2500,5");
  // The products' blocks 0.4 lines lower, their boxes clear of the invoice's line.
  EXPECT_EQ(Rangee(6.4f).front(), Msg("Rapport_EtudeMarche_prefision_demande_de") + " Alpha\u00a0:");
  // Each product block takes five lines: 6.4 for Alpha, so 6.4 + 2 * 5 = 16.4 for Gamma and 21.4
  // for the text that follows.
  EXPECT_EQ(Rangee(16.4f).front(), Msg("Rapport_EtudeMarche_prefision_demande_de") + " Gamma\u00a0:");
  EXPECT_EQ(Rangee(21.4f).front(), Msg("Rapport_EtudeMarche_resutats_estimes_constants"));
  EXPECT_EQ(Rangee(25.4f).front(), Msg("Etude_MiseEnGarde3"));
  // Four frames: the title's and one a product, from column 1 to 66, each 0.3 lines clear of the
  // lines of text it holds.
  const auto cadres = canvas.DeType(test::Trace::Type::Polygone);
  // Stops the test here on a wrong count, since cadres[0] and cadres[3] are read next.
  ASSERT_EQ(cadres.size(), 4u);
  EXPECT_EQ(cadres[0].points, (std::vector<Point>{{11, 11}, {726, 11}, {726, 36}, {11, 36}}));
  EXPECT_EQ(cadres[3].points[2], (Point{726, Pixel(19.7f, 16)}));

  // No firm: no invoice line, the first block right under the documentary lines.
  EXPECT_FLOAT_EQ(Ventes(-1), 25.4f);
  EXPECT_EQ(Rangee(5.4f).front(), Msg("Rapport_EtudeMarche_prefision_demande_de") + " Alpha\u00a0:");
  for (const test::Trace& t : canvas.DeType(test::Trace::Type::Texte))
    EXPECT_EQ(t.texte.find("Vélos du Nord"), std::string::npos) << t.texte;
}

// Converted, the price keeps two decimals, in the general form's separator and without a thousands
// blank.
TEST_F(EtudesMarche, TheStudyPriceShowsInTheDisplayCurrency) {
  AfficherEnMonnaieDouble();
  // 2500 in a currency worth two is 5000. The separator is asked for rather than written, so the
  // test holds for either one.
  const std::string prix = std::string(" 5000") + SeparateurDecimal() + "00";
  Ventes(1);
  EXPECT_EQ(Rangee(5).front(), Msg("Rapport_EtudeMarche_etude_facture_entreprise") + " Vélos du Nord " +
                                   Msg("Rapport_EtudeMarche_etude_pour_un_montant_de") + prix);
  Motivation(1);
  EXPECT_EQ(Rangee(5).front(), Msg("Rapport_EtudeMarche_motivation_etude_facture") + " Vélos du Nord " +
                                   Msg("Rapport_EtudeMarche_motivation_pour_un_montant_de") + prix);
}

TEST_F(EtudesMarche, MotivationStudyTakesNineLinesForEachProductSomeFirmSells) {
  struct Cas {
    int vendeursA, vendeursB, vendeursC;
    int entreprise;
    float hauteur;
  };
  // Four lines of heading, a fifth for the invoice when there is a firm, and nine for each product
  // sold: 5 + 3 * 9 = 32 for the second case.
  for (const Cas& cas : {Cas{2, 2, 2, -1, 4 + 27}, Cas{2, 2, 2, 1, 5 + 27}, Cas{0, 1, 0, -1, 4 + 9},
                         Cas{0, 0, 0, 1, 5}, Cas{0, 0, 0, -1, 4}}) {
    SCOPED_TRACE(testing::Message() << cas.vendeursA << cas.vendeursB << cas.vendeursC << " "
                                    << cas.entreprise);
    NA[AnneeCourante] = cas.vendeursA;
    NB[AnneeCourante] = cas.vendeursB;
    NC[AnneeCourante] = cas.vendeursC;
    EXPECT_EQ(Motivation(cas.entreprise), 1 + cas.hauteur);
    // The height announced beforehand must match the height really drawn, so both change together.
    EXPECT_EQ(LignesEtudeMotivation(cas.entreprise != -1), cas.hauteur);
  }
  // Only B sold: its block moves up to where A's would be.
  EXPECT_EQ(Motivation(-1), 5);
  // The loop's last case left all three products unsold; with B alone back, its block starts on
  // row 1 + 4 = 5.
  NB[AnneeCourante] = 1;
  Motivation(-1);
  EXPECT_EQ(Rangee(5),
            (std::vector<std::string>{Msg("Rapport_EtudeMarche_motivation_acheteurs_de") + " Beta"}));
}

TEST_F(EtudesMarche, MotivationShowsAThousandTimesEachWeightOfTheYearShown) {
  NB[AnneeCourante] = 0;
  NC[AnneeCourante] = 0;
  struct Cas {
    float poids;
    const char* figure;
  };
  const Cas cas[4] = {{0.4f, "400"}, {1, "1 000"}, {0.3456f, "346"}, {0.1f, "100"}};
  // Same order as criteres below: index k ties a weight to its figure and to its label, so the
  // three arrays must be reordered together.
  SerieAnnuelle* poids[4] = {&PONDPXA, &PONDCOA, &PONDQLA, &PONDRIGA};
  for (int k = 0; k < 4; ++k) {
    (*poids[k])[AnneeCourante] = cas[k].poids;
    (*poids[k])[AnneeCourante + 1] = 0.9f;  // next year's weights are not shown
  }
  Motivation(-1);
  EXPECT_EQ(Rangee(5).front(), Msg("Rapport_EtudeMarche_motivation_acheteurs_de") + " Alpha");
  // The question 0.6 lines lower, inside the box that starts 0.3 lines over it.
  ASSERT_FALSE(Rangee(6.6f).empty());
  EXPECT_EQ(Rangee(6.6f).front(), Msg("Rapport_EtudeMarche_motivation_question_criteres"));
  const char* criteres[4] = {"Rapport_EtudeMarche_motivation_le_prix_attractif",
                             "Rapport_EtudeMarche_motivation_les_informations_qui_circulent",
                             "Rapport_EtudeMarche_motivation_la_qualite_produit_services",
                             "Rapport_EtudeMarche_motivation_reputation_marque"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(criteres[k]);
    // The four criteria fill rows 8 to 11, one each, and the total's sentence follows on 12.
    // Comparing the whole row also proves that nothing else is written there.
    EXPECT_EQ(Rangee(8.0f + k),
              (std::vector<std::string>{
                  Msg(criteres[k]) + "\u00a0:",
                  std::string(cas[k].figure) + " " + Msg("Rapport_EtudeMarche_motivation_reponses")}));
  }
  EXPECT_EQ(Rangee(12).front(), Msg("Rapport_EtudeMarche_motivation_total_des_reponses_superieur_500") + ".");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
