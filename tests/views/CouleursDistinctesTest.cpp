// The colours the charts draw their firms in: the CIEDE2000 difference against published worked
// pairs, and the rule that sets the drawn colours apart over sets of colours a teacher may choose.

#include "views/CouleursDistinctes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/views/JeuxCouleursTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Worked pairs of the CIEDE2000 formula's published test data (Sharma, Wu and Dalal, 2005).
struct PaireLab {
  CouleurLab x;
  CouleurLab y;
  double attendue;
};

TEST(DistanceCIEDE2000, MatchesThePublishedWorkedPairs) {
  const PaireLab paires[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
  };
  for (const PaireLab& p : paires) {
    EXPECT_NEAR(DistanceCIEDE2000(p.x, p.y), p.attendue, 0.0001);
    EXPECT_NEAR(DistanceCIEDE2000(p.y, p.x), p.attendue, 0.0001);
  }
}

TEST(CouleurLab, RoundTripsThroughSrgb) {
  for (const Couleur c :
       {RVB(0, 0, 0), RVB(255, 255, 255), RVB(255, 255, 0), RVB(12, 200, 99), RVB(211, 211, 211)})
    EXPECT_EQ(DepuisLab(VersLab(c)), c);
  EXPECT_NEAR(VersLab(COULEUR_BLANC).L, 100, 0.01);
  EXPECT_NEAR(VersLab(RVB(119, 119, 119)).L, 50, 0.5);
}

using test::JeuCouleurs;

// The teachers' sets, and one colour chosen twice.
std::vector<JeuCouleurs> JeuxCouleurs() {
  std::vector<JeuCouleurs> jeux = test::JeuxCouleursEnseignant();
  jeux.push_back({"SameRedTwice", {RVB(255, 0, 0), RVB(255, 0, 0)}});
  return jeux;
}

class TracesDistinctesTest : public ::testing::TestWithParam<JeuCouleurs> {};

// A firm's form on a chart: its mark, or on a chart of areas the brush it fills with.
int FormeFirme(const std::vector<std::uint8_t>& brosses, std::size_t i, const TraceFirme& t) {
  return brosses.empty() ? t.marque : StyleRempli(brosses[i], t.marque);
}

// Every two firms of the same form are told apart on the screen and in greyscale; each reads on
// the ground; the sum's black is kept from every firm of its form, and the average's grey from
// every firm. On a chart of areas the firms keep the brushes a new game gives them, two firms
// sharing one, or all take the solid brush.
TEST_P(TracesDistinctesTest, EveryPairIsToldApartOnEveryGround) {
  const Couleur moyenne = RVB(128, 128, 128);
  const std::vector<std::uint8_t> brossesDefaut = {0, 7, 2, 3, 4, 5, 6, 7, 0, 5};
  const std::vector<std::uint8_t> pleines(10, BROSSE_PLEINE);
  for (const Couleur fond : {COULEUR_BLANC, RVB(230, 230, 255)}) {
    for (const int marques : {MARQUES_POINTS, 6, MARQUES_REMPLIS, -MARQUES_REMPLIS}) {
      SCOPED_TRACE(testing::Message() << "ground " << fond << ", marks " << marques);
      const bool remplis = marques == MARQUES_REMPLIS || marques == -MARQUES_REMPLIS;
      const std::vector<std::uint8_t>& choix = marques < 0 ? pleines : brossesDefaut;
      const std::vector<std::uint8_t> brosses =
          remplis ? std::vector<std::uint8_t>(choix.begin(),
                                              choix.begin() + static_cast<long>(GetParam().couleurs.size()))
                  : std::vector<std::uint8_t>{};
      const std::vector<LookReserve> reservees =
          remplis ? std::vector<LookReserve>{{COULEUR_NOIR, BROSSE_SOMME}}
                  : std::vector<LookReserve>{{COULEUR_NOIR, 0}, {moyenne, FORME_TOUTES}};
      const std::vector<TraceFirme> traces =
          TracesDistinctes(GetParam().couleurs, fond, reservees, std::abs(marques), CONTRASTE_TRAIT, brosses);
      ASSERT_EQ(traces.size(), GetParam().couleurs.size());
      for (std::size_t i = 0; i < traces.size(); ++i) {
        EXPECT_GE(Contraste(traces[i].couleur, fond), CONTRASTE_TRAIT) << i;
        EXPECT_LT(traces[i].marque, std::abs(marques));
        const int forme = FormeFirme(brosses, i, traces[i]);
        if (forme == (remplis ? BROSSE_SOMME : 0)) {
          EXPECT_TRUE(test::LooksDistincts(traces[i].couleur, COULEUR_NOIR)) << i;
        }
        if (!remplis) {
          EXPECT_TRUE(test::LooksDistincts(traces[i].couleur, moyenne)) << i;
        }
        for (std::size_t j = 0; j < i; ++j)
          if (forme == FormeFirme(brosses, j, traces[j])) {
            EXPECT_TRUE(test::LooksDistincts(traces[i].couleur, traces[j].couleur)) << j << " and " << i;
          }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Jeux, TracesDistinctesTest, ::testing::ValuesIn(JeuxCouleurs()),
                         [](const ::testing::TestParamInfo<JeuCouleurs>& info) {
                           return std::string(info.param.nom);
                         });

// A colour that reads and stands apart, on the screen and in grey, is drawn as chosen, with no
// mark.
TEST(TracesDistinctes, DistinctReadableColoursStayAsChosen) {
  const std::vector<Couleur> choisies = {RVB(255, 0, 0), RVB(0, 0, 255), COULEUR_NOIR};
  const std::vector<TraceFirme> traces = TracesDistinctes(choisies, COULEUR_BLANC, {}, MARQUES_POINTS);
  for (std::size_t i = 0; i < choisies.size(); ++i) EXPECT_EQ(traces[i], (TraceFirme{choisies[i], 0}));
}

// Two greys too near to share a brush: the later does not take, as its own hatch, the brush the
// other chose, which would draw them alike; nor does a firm of the sum's brush stay black.
TEST(TracesDistinctes, AFirmsExtraHatchIsNoOtherFirmsChosenBrush) {
  const std::vector<Couleur> choisies = {RVB(48, 48, 48), RVB(48, 48, 48), COULEUR_NOIR};
  const std::vector<std::uint8_t> brosses = {BROSSE_CROIX_DIAGONALE, BROSSE_PLEINE, BROSSE_SOMME};
  const std::vector<TraceFirme> traces = TracesDistinctes(
      choisies, COULEUR_BLANC, {{COULEUR_NOIR, BROSSE_SOMME}}, MARQUES_REMPLIS, CONTRASTE_TRAIT, brosses);
  // The second keeps its solid brush, the first's diagonal cross being no new look beside it.
  EXPECT_EQ(traces[0], (TraceFirme{RVB(48, 48, 48), 0}));
  EXPECT_EQ(traces[1], (TraceFirme{RVB(48, 48, 48), 0}));
  EXPECT_TRUE(StyleRempli(BROSSE_SOMME, traces[2].marque) != BROSSE_SOMME ||
              test::LooksDistincts(traces[2].couleur, COULEUR_NOIR));
  // Both with the diagonal cross: the second moves in lightness, or takes a hatch other than it.
  const std::vector<TraceFirme> croix =
      TracesDistinctes({RVB(48, 48, 48), RVB(56, 56, 56)}, COULEUR_BLANC, {}, MARQUES_REMPLIS,
                       CONTRASTE_TRAIT, {BROSSE_CROIX_DIAGONALE, BROSSE_CROIX_DIAGONALE});
  EXPECT_TRUE(StyleRempli(BROSSE_CROIX_DIAGONALE, croix[1].marque) != BROSSE_CROIX_DIAGONALE ||
              test::LooksDistincts(croix[0].couleur, croix[1].couleur));
}

// The greys a colour prints as: a grey prints as itself whichever way; a pure red, told apart from
// a magenta by its hue alone, prints by its luminance as a middle grey and by its channels as a
// dark one.
TEST(ClarteGrise, GivesTheGreyEachKindOfPrinterMakes) {
  for (const ConversionGris conversion : {ConversionGris::Luminance, ConversionGris::Canaux}) {
    EXPECT_NEAR(ClarteGrise(COULEUR_NOIR, conversion), 0, 0.01);
    EXPECT_NEAR(ClarteGrise(COULEUR_BLANC, conversion), 100, 0.01);
    EXPECT_NEAR(ClarteGrise(RVB(119, 119, 119), conversion), 50, 0.5);
  }
  EXPECT_NEAR(ClarteGrise(RVB(255, 0, 0), ConversionGris::Luminance), 53.2, 0.1);
  EXPECT_NEAR(ClarteGrise(RVB(255, 0, 0), ConversionGris::Canaux), 32.4, 0.1);
  // The two conversions disagree, and the smaller difference is the step paper keeps.
  EXPECT_NEAR(EcartClarteImprimee(RVB(255, 0, 0), RVB(128, 128, 128)), 0.4, 0.1);
}

// A red and a magenta of a new game, far apart in hue on the screen, print as one grey on the
// chart's ground: the later moves in lightness or takes a mark of its own; a red and a dark blue
// of distinct greys stay as chosen.
TEST(TracesDistinctes, FirmsToldApartByHueAloneAreSetApartForGreyPaper) {
  const Couleur fond = RVB(230, 230, 255);
  const Couleur rouge = RVB(255, 0, 0);
  const Couleur magenta = CouleurTraitLisible(RVB(255, 0, 255), fond);
  ASSERT_GE(DistanceCouleurs(rouge, magenta), DISTANCE_COULEURS_MIN);
  ASSERT_LT(EcartClarteImprimee(rouge, magenta), ECART_CLARTE_MIN);
  for (const int marques : {MARQUES_POINTS, MARQUES_REMPLIS}) {
    const std::vector<TraceFirme> traces =
        TracesDistinctes({rouge, RVB(255, 0, 255), RVB(0, 0, 128)}, fond, {}, marques, CONTRASTE_TRAIT,
                         marques == MARQUES_REMPLIS ? std::vector<std::uint8_t>(3, BROSSE_PLEINE)
                                                    : std::vector<std::uint8_t>{});
    EXPECT_EQ(traces[0], (TraceFirme{rouge, 0}));
    EXPECT_TRUE(traces[1].marque != 0 || test::GrisDistincts(traces[1].couleur, rouge));
    EXPECT_EQ(traces[2], (TraceFirme{RVB(0, 0, 128), 0}));
  }
}

// The rule that makes a firm's colour readable on the chart's ground, pinned by its own message:
// a colour that reads stays, a light one is deepened only as far as it must be, its hue kept
// (its channels in the same ratios), and no colour but black turns black.
TEST(CouleurTraitLisible, DeepensALightColourOnlyAsFarAsItMustKeepingItsHue) {
  const Couleur fond = RVB(230, 230, 255);
  struct Cas {
    Couleur choisie;
    bool gardee;
  };
  const Cas cas[] = {{RVB(255, 0, 0), true},
                     {RVB(0, 0, 0), true},
                     {RVB(255, 255, 0), false},
                     {RVB(250, 250, 245), false},
                     {RVB(128, 160, 255), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << RougeDe(c.choisie) << "," << VertDe(c.choisie) << ","
                                    << BleuDe(c.choisie));
    const Couleur lisible = CouleurTraitLisible(c.choisie, fond);
    EXPECT_GE(Contraste(lisible, fond), CONTRASTE_TRAIT) << "reads on the ground";
    if (c.gardee) {
      EXPECT_EQ(lisible, c.choisie) << "a colour that reads stays as chosen";
      continue;
    }
    EXPECT_NE(lisible, COULEUR_NOIR) << "deepened, not turned black";
    // The same hue: each channel the chosen one scaled by one factor, to a unit's rounding.
    const double k = static_cast<double>(std::max({RougeDe(lisible), VertDe(lisible), BleuDe(lisible)})) /
                     std::max({RougeDe(c.choisie), VertDe(c.choisie), BleuDe(c.choisie)});
    EXPECT_NEAR(RougeDe(lisible), RougeDe(c.choisie) * k, 1.5);
    EXPECT_NEAR(VertDe(lisible), VertDe(c.choisie) * k, 1.5);
    EXPECT_NEAR(BleuDe(lisible), BleuDe(c.choisie) * k, 1.5);
    // Only as deep as it must: one step lighter would not read.
    const Couleur plusClaire =
        RVB(std::min(255, RougeDe(c.choisie) * (static_cast<int>(std::lround(k * 100)) + 2) / 100),
            std::min(255, VertDe(c.choisie) * (static_cast<int>(std::lround(k * 100)) + 2) / 100),
            std::min(255, BleuDe(c.choisie) * (static_cast<int>(std::lround(k * 100)) + 2) / 100));
    EXPECT_LT(Contraste(plusClaire, fond), CONTRASTE_TRAIT);
  }
}

// The sum's hatch is no firm's own mark.
TEST(StyleRempli, AMarkGivesAHatchOtherThanTheSums) {
  EXPECT_EQ(StyleRempli(BROSSE_DIAGONALE_DESCENDANTE, 0), BROSSE_DIAGONALE_DESCENDANTE);
  for (int m = 1; m < MARQUES_REMPLIS; ++m) {
    EXPECT_NE(StyleRempli(BROSSE_PLEINE, m), BROSSE_DIAGONALE_DESCENDANTE);
    EXPECT_NE(StyleRempli(BROSSE_PLEINE, m), BROSSE_PLEINE);
    for (int n = 1; n < m; ++n) EXPECT_NE(StyleRempli(BROSSE_PLEINE, m), StyleRempli(BROSSE_PLEINE, n));
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
