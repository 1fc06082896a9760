// The whole amounts of the reference currency as a display currency shows them to the cent: which
// texts a box takes, which whole amount each keeps, and how that amount shows back.

#include "services/MontantEntierAffiche.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Bornes.h"
#include "services/GestionnaireMonnaie.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A reference currency (UM) and a display one (D), `unites` reference units a display unit.
struct Monnaies {
  explicit Monnaies(float unites) {
    gm.AjouteMonnaie("UM", "UM", 0);
    gm.SetMonnaieReference(0);
    gm.AjouteMonnaie("D", "D", 1);
    gm.SetTaux("UM", "D", unites);
    gm.SetMonnaieCourante(1);
  }
  GestionnaireMonnaie gm;
};

TEST(MontantsEntiersAffiches, AnAmountTypedKeepsTheNearestWholeUnitAndShowsItBackToTheCent) {
  struct Cas {
    float unites;
    long double centimesTapes;
    std::optional<float> garde;
    long double centimesMontres;
  };
  const Cas cas[] = {
      // The class's euro: one round euro figure in fifteen converted exactly; now every one is kept.
      {6.55957f, 1000, 66.0f, 1006},
      {6.55957f, 394'00, 2584.0f, 393'93},
      {6.55957f, 50'00, 328.0f, 50'00},
      // Half a unit goes away from zero: 0,25 D at 2 units is 0.5 unit, kept as 1.
      {2.0f, 25, 1.0f, 50},
      {2.0f, 7'00, 14.0f, 7'00},
      {0.5f, 12'30, 6.0f, 12'00},
      {0.5f, 12'75, 6.0f, 12'00},
      {0.5f, 13'00, 7.0f, 14'00},
      {1.0f, 9'50, 10.0f, 10'00},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.unites << " / " << static_cast<double>(c.centimesTapes));
    const Monnaies m(c.unites);
    const MontantsEntiersAffiches e(m.gm, 0, PLUS_GRAND_NOMBRE);
    const std::optional<float> garde = e.Entier(c.centimesTapes);
    EXPECT_EQ(garde, c.garde);
    ASSERT_TRUE(garde);
    EXPECT_EQ(e.Centimes(*garde), c.centimesMontres);
    // What is shown, typed again, keeps the same amount: the box shows what the game keeps.
    EXPECT_EQ(e.Entier(c.centimesMontres), garde);
  }
}

TEST(MontantsEntiersAffiches, OnlyABoundPassedRefusesATextWhileItIsTyped) {
  const Monnaies m(6.55957f);
  // A loan box up to 2584 units, which show as 393,93.
  const MontantsEntiersAffiches e(m.gm, 0, 2584);
  EXPECT_EQ(e.CentimesMaximum(), 393'93);
  struct Cas {
    const char* texte;
    bool possible;
  };
  for (const Cas& c :
       {Cas{"", true}, Cas{"10", true}, Cas{"10,", true}, Cas{"10,0", true}, Cas{"10,00", true},
        Cas{"393,93", true}, Cas{"394", true}, Cas{"394,0", true}, Cas{"394,08", false}, Cas{"394,1", false},
        Cas{"395", false}, Cas{"3950", false}, Cas{"12,505", false}, Cas{"-1", false}, Cas{"1 000", false},
        Cas{"1,2,", false}, Cas{"x", false}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(e.Possible(c.texte), c.possible);
  }
  // Within the bound, the nearest whole amount; 394,08 is 2585 units, past it: nothing is kept.
  EXPECT_EQ(e.Entier(394'00), std::optional<float>(2584.0f));
  EXPECT_EQ(e.Entier(394'08), std::nullopt);
  // Every amount shown converts back to the whole amount it shows, the largest a float holds too.
  const MontantsEntiersAffiches grand(m.gm, 0, PLUS_GRAND_NOMBRE);
  for (const long double k : {0.0L, 1.0L, 7.0L, 123456.0L, 16777216.0L}) {
    SCOPED_TRACE(static_cast<double>(k));
    EXPECT_EQ(grand.Entier(grand.Centimes(k)), std::optional<float>(static_cast<float>(k)));
  }
  EXPECT_EQ(grand.Entier(grand.CentimesMaximum()), std::optional<float>(2147483520.0f));
  EXPECT_FALSE(grand.Possible("99999999999999"));
}

TEST(MontantsEntiersAffiches, BoundsBelowZeroTakeAMinusAndRoundAwayFromZero) {
  const Monnaies m(2.0f);
  const MontantsEntiersAffiches e(m.gm, -PLUS_GRAND_NOMBRE - 1, PLUS_GRAND_NOMBRE);
  EXPECT_TRUE(e.Possible("-"));
  EXPECT_TRUE(e.Possible("-12,3"));
  EXPECT_EQ(e.Entier(-25), std::optional<float>(-1.0f));
  EXPECT_EQ(e.Entier(-12'30), std::optional<float>(-25.0f));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
