// The whole amounts of the reference currency as a display currency shows them to the cent: which
// texts a box takes, which whole amount each keeps, and the nearest two named for any other.

#include "services/MontantEntierAffiche.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Bornes.h"
#include "services/GestionnaireMonnaie.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A reference currency and a display one worth `taux` of its units per reference unit.
struct Monnaies {
  explicit Monnaies(float taux) {
    gm.AjouteMonnaie("UM", "UM", 0);
    gm.SetMonnaieReference(0);
    gm.AjouteMonnaie("D", "D", 1);
    gm.SetTaux("D", "UM", taux);
    gm.SetMonnaieCourante(1);
  }
  GestionnaireMonnaie gm;
};

TEST(MontantsEntiersAffiches, AtHalfARateEveryWholeAmountShowsToTheCentAndOnlyThoseAreTaken) {
  const Monnaies m(0.5f);
  const MontantsEntiersAffiches e(m.gm, 0, PLUS_GRAND_NOMBRE);
  // A team's 35 is 17,50, never the 18 a whole display amount would round it to.
  EXPECT_EQ(e.Centimes(35), 1750);
  EXPECT_EQ(e.Entier(1250), std::optional<float>(25.0f));
  EXPECT_EQ(e.Entier(1230), std::nullopt);
  struct Cas {
    const char* texte;
    bool possible;
  };
  for (const Cas& c : {Cas{"", true}, Cas{"12", true}, Cas{"12,", true}, Cas{"12.5", true},
                       Cas{"12,50", true}, Cas{"12,3", false}, Cas{"12,25", false}, Cas{"12,505", false},
                       Cas{"-1", false}, Cas{"1 000", false}, Cas{"1,2,", false}, Cas{"x", false}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(e.Possible(c.texte), c.possible);
  }
  const auto [dessous, dessus] = e.Voisins("12,3");
  EXPECT_EQ(dessous, std::optional<long double>(1200));
  EXPECT_EQ(dessus, std::optional<long double>(1250));
}

TEST(MontantsEntiersAffiches, AtAnOddRateATextIsTakenWhileSomeAmountItMayBecomeIsKept) {
  // 6.55957 units of the display currency a reference unit: 1 shows as 6,56, 2 as 13,12.
  const Monnaies m(6.55957f);
  const MontantsEntiersAffiches e(m.gm, 0, PLUS_GRAND_NOMBRE);
  EXPECT_EQ(e.Centimes(1), 656);
  EXPECT_EQ(e.Centimes(2), 1312);
  EXPECT_TRUE(e.Possible("6,5"));
  EXPECT_TRUE(e.Possible("6,56"));
  EXPECT_FALSE(e.Possible("6,57"));
  EXPECT_FALSE(e.Possible("7,"));
  // "10" may still become 104,95 (16 units); complete, it is none and is named by its nearest.
  EXPECT_TRUE(e.Possible("10"));
  EXPECT_TRUE(e.Possible("104,9"));
  EXPECT_EQ(e.Entier(1000), std::nullopt);
  const auto [dessous, dessus] = e.Voisins("10");
  EXPECT_EQ(dessous, std::optional<long double>(656));
  EXPECT_EQ(dessus, std::optional<long double>(1312));
  // Every amount shown converts back to the whole amount it shows, the largest included.
  for (const long double k : {0.0L, 1.0L, 7.0L, 123456.0L, 16777216.0L}) {
    SCOPED_TRACE(static_cast<double>(k));
    EXPECT_EQ(e.Entier(e.Centimes(k)), std::optional<float>(static_cast<float>(k)));
  }
  EXPECT_EQ(e.Entier(e.CentimesMaximum()), std::optional<float>(2147483520.0f));
  EXPECT_FALSE(e.Possible("99999999999999"));
}

TEST(MontantsEntiersAffiches, BoundsBelowZeroTakeAMinusAndNameTheirNearestAlike) {
  const Monnaies m(0.5f);
  const MontantsEntiersAffiches e(m.gm, -PLUS_GRAND_NOMBRE - 1, PLUS_GRAND_NOMBRE);
  EXPECT_TRUE(e.Possible("-"));
  EXPECT_TRUE(e.Possible("-12,5"));
  EXPECT_FALSE(e.Possible("-12,3"));
  EXPECT_EQ(e.Entier(-1250), std::optional<float>(-25.0f));
  const auto [dessous, dessus] = e.Voisins("-12,3");
  EXPECT_EQ(dessous, std::optional<long double>(-1250));
  EXPECT_EQ(dessus, std::optional<long double>(-1200));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
