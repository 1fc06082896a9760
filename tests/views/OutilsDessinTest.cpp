// The one rule by which the charts place their labels: the first free candidate wins, within the
// frame, clear of what is in the way and of the labels placed before, nearer its own mark than any
// other; a label with no such place is left out.

#include "views/OutilsDessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tn {
namespace {
namespace TN_FICHIER {

Boite BoitePoint(double x, double y) {
  return {x, y, x, y};
}

// A label 20 × 10 with its top-left corner at (x, y).
Boite Etiquette(double x, double y) {
  return {x, y, x + 20, y + 10};
}

TEST(DistanceBoites, NoughtWhereTheyMeetAndScaledByTheUnits) {
  EXPECT_EQ(Distance({0, 0, 10, 10}, {5, 5, 20, 20}), 0);
  EXPECT_EQ(Distance({0, 0, 10, 10}, {13, 14, 20, 20}), 5);
  EXPECT_EQ(Distance({0, 0, 10, 10}, {13, 14, 20, 20}, 2, 1), std::hypot(6, 4));
}

struct CasPlaceur {
  const char* nom;
  std::vector<Boite> autresMarques;  // besides the label's own, a point at (100, 100)
  std::vector<Boite> obstacles;
  double ex = 1;
  double ey = 1;
  int attendu;  // the candidate chosen among right-under, right-over, left-under; -1 none
};

void PrintTo(const CasPlaceur& cas, std::ostream* os) {
  *os << cas.nom;
}

class PlaceurTest : public ::testing::TestWithParam<CasPlaceur> {};

TEST_P(PlaceurTest, TheFirstFreeCandidateNearerItsOwnMarkWins) {
  const CasPlaceur& cas = GetParam();
  PlaceurEtiquettes placeur({0, 0, 300, 300}, 1, cas.ex, cas.ey);
  const int propre = placeur.Marque({BoitePoint(100, 100)});
  for (const Boite& m : cas.autresMarques) placeur.Marque({m});
  for (const Boite& o : cas.obstacles) placeur.Obstacles().Zone(o);
  const std::vector<Boite> candidats = {Etiquette(105, 105), Etiquette(105, 85), Etiquette(75, 105)};
  const std::optional<Boite> b = placeur.Placer(candidats, propre);
  if (cas.attendu < 0) {
    EXPECT_FALSE(b.has_value());
    return;
  }
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->gauche, candidats[static_cast<std::size_t>(cas.attendu)].gauche);
  EXPECT_EQ(b->haut, candidats[static_cast<std::size_t>(cas.attendu)].haut);
}

INSTANTIATE_TEST_SUITE_P(
    Placeur, PlaceurTest,
    ::testing::Values(
        CasPlaceur{"AloneTheFirstCandidate", {}, {}, 1, 1, 0},
        CasPlaceur{"AnObstacleUnderTheRightGivesTheNext", {}, {{110, 110, 115, 115}}, 1, 1, 1},
        // A point just under the first place: the value there would be read as that point's.
        CasPlaceur{"APointNearerTheFirstPlaceGivesTheNext", {BoitePoint(103, 112)}, {}, 1, 1, 1},
        // The points of two firms of near-equal values, one over and one under: no place is nearer
        // its own point, and the value is left out.
        CasPlaceur{"PointsAllAroundLeaveItOut",
                   {BoitePoint(103, 112), BoitePoint(103, 89), BoitePoint(80, 112)},
                   {},
                   1,
                   1,
                   -1},
        // A point only a little further than its own (8 against 7.1) would still be read as the
        // value's: the label keeps a margin or takes the next place.
        CasPlaceur{"APointNotClearlyFurtherGivesTheNext", {BoitePoint(133, 110)}, {}, 1, 1, 1},
        // Equally near is not nearer.
        CasPlaceur{"ATieIsNotNearer", {BoitePoint(100, 100)}, {}, 1, 1, -1},
        // On a page whose vertical units are longer, the point at the same logical distance down is
        // further than the one across.
        CasPlaceur{"UnitsLongerDownKeepTheFirst", {BoitePoint(108, 125)}, {}, 1, 3, 0},
        CasPlaceur{"UnitsLongerAcrossGiveTheNext", {BoitePoint(108, 125)}, {}, 3, 1, 1},
        CasPlaceur{
            "ObstaclesEverywhereLeaveItOut", {}, {{100, 80, 130, 120}, {70, 100, 100, 120}}, 1, 1, -1}),
    [](const ::testing::TestParamInfo<CasPlaceur>& info) { return std::string(info.param.nom); });

TEST(PlaceurEtiquettes, APlacedLabelIsInTheWayOfTheNextAndAFrameBoundsThem) {
  PlaceurEtiquettes placeur({0, 0, 130, 300}, 1);
  const int a = placeur.Marque({BoitePoint(100, 100)});
  const int b = placeur.Marque({BoitePoint(100, 160)});
  ASSERT_TRUE(placeur.Placer({Etiquette(105, 105)}, a).has_value());
  // The second label's first place overlaps the first label; its second lies past the frame.
  EXPECT_FALSE(placeur.Placer({Etiquette(105, 110), Etiquette(115, 165)}, b).has_value());
  EXPECT_TRUE(placeur.Placer({Etiquette(105, 110), Etiquette(105, 165)}, b).has_value());
  // A text of no mark only keeps clear.
  EXPECT_TRUE(placeur.Placer({Etiquette(10, 10)}, -1).has_value());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
