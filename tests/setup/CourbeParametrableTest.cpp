// The editable chart of per-year parameters, drawn on the recording canvas: its scales, labels and
// hit areas, and the picking and dragging of points within their bounds and rounding rules.

#include "setup/CourbeParametrable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

// Allows for the float error left by adding and subtracting decimal weights, far below the
// hundredth that the rounding rules work in.
constexpr float kTolerance = 1e-6f;

// Most tests follow the same path: fill curves, draw, pick a point with Prendre, then drag to a
// height from YPour. Drawing must come before the other two steps, since it computes the scales
// and the hit areas they use.
class CourbeParametrableTest : public test::GameFixture {
 protected:
  // Vider reads NombreAnnees and AnneeInitiale, so both are set before it is called. The margins
  // may be set on either side of it, because it leaves them alone.
  void SetUp() override {
    GameFixture::SetUp();
    NombreAnnees = 10;
    AnneeInitiale = 2020;
    courbe.margeHaut = 85;
    courbe.margeGauche = 50;
    courbe.Vider();
    // No language is loaded here: the graduations follow the separator of the interface, which
    // would otherwise come from the machine's locale.
    DefinirSeparateurDecimal('.');
  }
  void TearDown() override {
    // The separator outlives the test, so the override is lifted here and does not reach tests
    // that rely on the loaded language.
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  // Draws the chart at scale 1 on a fresh recording canvas.
  CanvasEnregistreur& Dessiner(int largeur = 300, int hauteur = 200) {
    // A new canvas drops the traces of the previous drawing, which would otherwise be counted
    // again by the searches for texts, lines and circles.
    canvas = CanvasEnregistreur();
    courbe.Dessiner(canvas, 1, 1, largeur, hauteur);
    return canvas;
  }

  // The pointer height that a drag step turns into the value v (the point's centre lies 4 pixels
  // under the pointer).
  int YPour(float v) const {
    // Valid for the last drawing only. With a top margin of 85, a height of 200, the value 0 at
    // the foot and 2 pixels a unit, the value 30 gives 85 + 200 - 4 - 60 = 221, where the point
    // itself is centred on 225.
    return courbe.margeHaut + courbe.hauteur - courbe.zeroY - 4 -
           static_cast<int>(std::lround(v * courbe.echelleY));
  }

  // Picks the point (c, a) at its centre; true when picked.
  bool Prendre(int c, int a) {
    // Hit areas exist once the chart has been drawn. Each is 8 pixels wide and answers strictly
    // inside its edges, so the centre is a sure hit unless another curve has a point at the same
    // place.
    const Rect& z = courbe.zonesPoints[c][a];
    return courbe.SourisEnfoncee((z.gauche + z.droite) / 2, (z.haut + z.bas) / 2);
  }

  std::vector<std::string> Textes() const {
    std::vector<std::string> textes;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) textes.push_back(t.texte);
    return textes;
  }

  // The graduation labels: the texts whose right end lies 10 pixels left of the value axis.
  std::vector<std::string> Graduations() {
    // This works at scale 1, where text widths and margins are in the same pixels. The labels come
    // in drawing order, from the foot of the axis up, which lets callers use front and back as the
    // lowest and the highest.
    std::vector<std::string> labels;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.points[0].x + canvas.LargeurTexte(t.texte) == courbe.margeGauche - 10) labels.push_back(t.texte);
    return labels;
  }

  CourbeParametrable courbe;
  CanvasEnregistreur canvas;
};

// Code that reuses a chart has to reset the percentage and fixed maximum flags itself. The years
// are read again from the game, which is why 6 and 1999 are put there just before the call.
TEST_F(CourbeParametrableTest, VideResetsTheCurvesAndTheYearsButNotTheFlags) {
  courbe.pourcentage = true;
  courbe.valeurMaxFixe = true;
  courbe.SetModifiable();
  courbe.premiereAnnee = 0;
  courbe.libellePremiereAnnee = "0";
  float serie[11] = {};
  courbe.AjouterCourbe(serie, 11, "x");
  NombreAnnees = 6;
  AnneeInitiale = 1999;
  courbe.Vider();
  EXPECT_EQ(courbe.nombreCourbes, 0);
  EXPECT_EQ(courbe.courbeChoisie, -1);
  EXPECT_EQ(courbe.modifiable, 0);
  EXPECT_EQ(courbe.valeurMax, -1.0f);
  EXPECT_EQ(courbe.valeurMin, 0.0f);
  EXPECT_EQ(courbe.nombreAnnees, 6);
  EXPECT_EQ(courbe.anneeInitiale, 1999);
  EXPECT_EQ(courbe.premiereAnnee, 1);
  EXPECT_TRUE(courbe.libellePremiereAnnee.empty());
  EXPECT_TRUE(courbe.pourcentage);
  EXPECT_TRUE(courbe.valeurMaxFixe);
  EXPECT_EQ(courbe.margeHaut, 85);
}

// Vider leaves the maximum at -1, so a value of 0 or more lies above it. Setting a maximum is
// enough to unlock the drag, without drawing or picking again, since the refused step kept the
// point picked.
TEST_F(CourbeParametrableTest, AfterViderEveryDragIsRefusedUntilAMaximumIsSet) {
  float serie[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  courbe.AjouterCourbe(serie, 11, "s");
  Dessiner();
  ASSERT_TRUE(Prendre(0, 3));
  EXPECT_FALSE(courbe.SourisDeplacee(0, YPour(2.0f)));
  EXPECT_EQ(courbe.valeurs[0][3], 3.0f);
  courbe.SetValeurMax(20.0f);
  EXPECT_TRUE(courbe.SourisDeplacee(0, YPour(2.0f)));
  EXPECT_NEAR(courbe.valeurs[0][3], 2.0f, 0.01f);
}

// The chart edits its own copy of each series and keeps the address of the original for
// AppliquerValeurs. The count given with a curve limits what is copied back: with 5 points, index
// 2 is written and index 8 is not.
TEST_F(CourbeParametrableTest, TheGameArraysChangeOnlyWhenTheValuesAreApplied) {
  float serie[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  float autre[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.AjouterCourbe(autre, 5, "t");
  courbe.SetValeurMax(100.0f);
  courbe.entier = true;
  Dessiner();
  ASSERT_TRUE(Prendre(0, 4));
  ASSERT_TRUE(courbe.SourisDeplacee(0, YPour(7.0f)));
  courbe.valeurs[1][8] = 9.0f;  // beyond the five points that curve copies back
  courbe.valeurs[1][2] = 3.0f;
  EXPECT_EQ(serie[4], 4.0f);
  courbe.AppliquerValeurs();
  EXPECT_EQ(serie[4], 7.0f);
  EXPECT_EQ(autre[2], 3.0f);
  EXPECT_EQ(autre[8], 1.0f);
}

// With the balancing on, curve 0 absorbs the opposite of each change at the same index. Moving
// curve 2 from 0.30 to 0.35 takes curve 0 from 0.10 to 0.05, and the four still add up to 1.
TEST_F(CourbeParametrableTest, BalancingKeepsTheSumWithCurveZeroBetweenZeroAndOne) {
  // The four weights of a product at one index: 0.10, 0.40, 0.30 and 0.20.
  float rigidite[11], prix[11], publicite[11], qualite[11];
  for (int a = 0; a < 11; ++a) {
    rigidite[a] = 0.10f;
    prix[a] = 0.40f;
    publicite[a] = 0.30f;
    qualite[a] = 0.20f;
  }
  courbe.SetModifiable();
  courbe.AjouterCourbe(rigidite, 11, "r");
  courbe.AjouterCourbe(prix, 11, "p");
  courbe.AjouterCourbe(publicite, 11, "c");
  courbe.AjouterCourbe(qualite, 11, "q");
  courbe.SetValeurMax(1.0f);
  courbe.deuxDecimales = true;
  Dessiner();

  EXPECT_FALSE(Prendre(0, 5)) << "curve 0 never responds to the mouse";
  ASSERT_TRUE(Prendre(2, 5));
  ASSERT_TRUE(courbe.SourisDeplacee(0, YPour(0.35f)));
  EXPECT_NEAR(courbe.valeurs[2][5], 0.35f, kTolerance);
  EXPECT_NEAR(courbe.valeurs[0][5], 0.05f, kTolerance);

  // Going from 0.35 to 0.45 would take 0.10 from a curve 0 that holds 0.05. The step is refused
  // whole: neither curve moves part of the way.
  EXPECT_FALSE(courbe.SourisDeplacee(0, YPour(0.45f))) << "curve 0 would fall below 0";
  EXPECT_NEAR(courbe.valeurs[2][5], 0.35f, kTolerance);
  EXPECT_NEAR(courbe.valeurs[0][5], 0.05f, kTolerance);

  // Lowering curve 2 by 0.35 gives that much back to curve 0, from 0.05 to 0.40.
  ASSERT_TRUE(courbe.SourisDeplacee(0, YPour(0.0f))) << "the point stays picked after a refused step";
  EXPECT_NEAR(courbe.valeurs[2][5], 0.0f, kTolerance);
  EXPECT_NEAR(courbe.valeurs[0][5], 0.40f, kTolerance);
  EXPECT_NEAR(courbe.valeurs[0][4], 0.10f, kTolerance) << "only the index dragged changes";
}

// The two curves add up to 1.4 here, so the rule is not that the sum equals 1: it is kept as it
// was while curve 0 stays between 0 and 1. Dropping the other curve from 0.5 to 0.3 would put
// curve 0 at 1.1, while 0.45 leaves it at 0.95.
TEST_F(CourbeParametrableTest, BalancingRefusesARiseOfCurveZeroAboveOne) {
  float base[11], autre[11];
  for (int a = 0; a < 11; ++a) {
    base[a] = 0.9f;
    autre[a] = 0.5f;
  }
  courbe.SetModifiable();
  courbe.AjouterCourbe(base, 11, "b");
  courbe.AjouterCourbe(autre, 11, "a");
  courbe.SetValeurMax(1.0f);
  courbe.deuxDecimales = true;
  Dessiner();
  ASSERT_TRUE(Prendre(1, 2));
  EXPECT_FALSE(courbe.SourisDeplacee(0, YPour(0.3f)));
  EXPECT_TRUE(courbe.SourisDeplacee(0, YPour(0.45f)));
  EXPECT_NEAR(courbe.valeurs[0][2], 0.95f, kTolerance);
}

// Values are stored as fractions and multiplied by 100 for display. The highest value is 1.0 over
// 200 pixels, so 0.4567 is 91.34 pixels, cut to 91, which reads 0.455 and is then cut to 45 %.
TEST_F(CourbeParametrableTest, PercentValuesAreCutToWholePercentsAndShownTimesHundred) {
  float serie[11] = {0.2f, 0.3f, 0.5f, 0.6f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.pourcentage = true;
  courbe.SetValeurMax(2.0f);
  Dessiner(300, 200);
  ASSERT_TRUE(Prendre(0, 2));
  // 0.4567 lies between two pointer heights: the nearest below reads 0.455.
  const int y =
      courbe.margeHaut + courbe.hauteur - courbe.zeroY - 4 - static_cast<int>(0.4567f * courbe.echelleY);
  ASSERT_TRUE(courbe.SourisDeplacee(0, y));
  EXPECT_NEAR(courbe.valeurs[0][2], 0.45f, kTolerance);
  // The labels are made during drawing, so the new value appears as text only after another one.
  Dessiner(300, 200);
  EXPECT_NE(canvas.Texte("45.00"), nullptr);
  EXPECT_EQ(Graduations(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
}

// The fixed maximum widens the axis but does not cap it. Data up to 0.6 still get an axis to 1,
// and data up to 1.4 go beyond it, to 1.5, in three steps of 0.5.
TEST_F(CourbeParametrableTest, AFixedMaximumIsTheLeastTopOfTheValueAxis) {
  struct Cas {
    float donnee;
    float sommet;
    const char* etiquette;
  };
  // 1.4 over four steps needs steps of 0.5, up to 1.5; quarters of 1 need hundredths: 0.25.
  for (const Cas& cas : {Cas{1.4f, 1.5f, "1.5"}, Cas{0.6f, 1.0f, "1.00"}}) {
    SCOPED_TRACE(cas.donnee);
    float serie[11] = {};
    serie[3] = cas.donnee;
    courbe.Vider();
    courbe.AjouterCourbe(serie, 11, "s");
    // Vider has just put the maximum back to -1, so it is set again on each round, before the
    // drawing that uses it.
    courbe.SetValeurMax(1.0f);
    courbe.valeurMaxFixe = true;
    Dessiner(300, 200);
    EXPECT_NEAR(courbe.echelleY, 200.0f / cas.sommet, 1e-3f);
    EXPECT_EQ(Graduations().back(), cas.etiquette);
  }
}

// The number of decimals depends on the step: 0.05 needs two, or 0.05 and 0.10 would both read
// 0.1, while a step of 5 is shown with one.
TEST_F(CourbeParametrableTest, GraduationsTakeMoreDecimalsWhenTwoWouldReadAlike) {
  float serie[11] = {0, 0.1f, 0.2f, 0.1f, 0, 0, 0, 0, 0, 0, 0};
  courbe.AjouterCourbe(serie, 11, "s");
  Dessiner(300, 200);
  EXPECT_EQ(Graduations(), (std::vector<std::string>{"0.00", "0.05", "0.10", "0.15", "0.20"}));
  serie[2] = 20.0f;
  // The chart copied the series when the curve was added, so the new 20 is seen only after the
  // curve is removed and added again.
  courbe.Vider();
  courbe.AjouterCourbe(serie, 11, "s");
  Dessiner(300, 200);
  EXPECT_EQ(Graduations(), (std::vector<std::string>{"0.0", "5.0", "10.0", "15.0", "20.0"}));
}

// The height sets how many steps fit, and the step is then rounded up. For 1.0 over 400 pixels,
// eight intervals of 50 would give 0.125, which becomes 0.2 and leaves five intervals. For 50 %
// over 200 pixels, 12.5 becomes 20, and the axis ends at 60.
TEST_F(CourbeParametrableTest, EachGraduationReadsTheValueAtItsHeightOnARoundStepUpToTheTop) {
  struct Cas {
    float sommet;
    bool pourcentage;
    int hauteur;
    double pas;  // as shown
    const char* haut;
  };
  // The odd graduations of a plain division (2.48, 4.95 … 19.82; 0.495 … 3.964) fall on steps of
  // 1, 2, 2.5 or 5 times a power of ten, the top one at or above the highest value; 2.5 % must
  // not read 2, nor 0.125 read 0.1.
  for (const Cas& cas : {Cas{19.82f, false, 200, 5, "20.0"}, Cas{3.964f, false, 200, 1, "4.0"},
                         Cas{0.1f, true, 200, 2.5, "10.0"}, Cas{0.2f, true, 400, 2.5, "20.0"},
                         Cas{1.0f, false, 400, 0.2, "1.0"}, Cas{0.5f, true, 200, 20, "60"},
                         Cas{0.125f, false, 200, 0.05, "0.15"}}) {
    SCOPED_TRACE(testing::Message() << cas.sommet << (cas.pourcentage ? " %" : "") << " over "
                                    << cas.hauteur);
    float serie[11] = {};
    serie[4] = cas.sommet;
    courbe.Vider();
    // Assigned on each round, true or false, because Vider keeps the flag from the previous case.
    courbe.pourcentage = cas.pourcentage;
    courbe.AjouterCourbe(serie, 11, "s");
    Dessiner(300, cas.hauteur);
    const std::vector<std::string> etiquettes = Graduations();
    ASSERT_GT(etiquettes.size(), 2u);
    EXPECT_EQ(etiquettes.back(), cas.haut);
    // The ticks, from the foot of the axis up, in the order of the labels.
    std::vector<int> ticks;
    // Ticks run from 2 pixels left of the value axis to 3 pixels right of it, from 48 to 53 with
    // the margin of 50. Those two ends tell them from the axes and the curves.
    for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
      if (t.points[0].x == 48 && t.points[1].x == 53) ticks.push_back(t.points[0].y);
    ASSERT_EQ(ticks.size(), etiquettes.size());
    const double facteur = cas.pourcentage ? 100.0 : 1.0;
    for (std::size_t k = 0; k < etiquettes.size(); ++k) {
      // Starts at -1, which no expected graduation equals, so a label that cannot be parsed fails
      // the comparison below.
      double lue = -1;
      std::from_chars(etiquettes[k].data(), etiquettes[k].data() + etiquettes[k].size(), lue);
      EXPECT_NEAR(lue, static_cast<double>(k) * cas.pas, 1e-9) << etiquettes[k];
      // Turns the tick's height back into a value, so the label is checked against where it stands
      // and not just against its neighbours.
      const double aSaHauteur =
          (courbe.margeHaut + courbe.hauteur - courbe.zeroY - ticks[k]) / courbe.echelleY;
      // A tick lies on a whole pixel, up to half a pixel from its exact height. The tolerance is
      // that half pixel in shown units: with an axis to 20 over 200 pixels, 0.51 / 10 = 0.051.
      EXPECT_NEAR(lue, aSaHauteur * facteur, 0.51 * facteur / courbe.echelleY) << etiquettes[k];
    }
    double haut = -1;  // read as written, whatever the test's locale
    std::from_chars(etiquettes.back().data(), etiquettes.back().data() + etiquettes.back().size(), haut);
    EXPECT_GE(haut, cas.sommet * facteur - 1e-4);
  }
}

// Without any height in the data the scale would have nothing to divide by, so the axis runs from
// 0 to 1. With whole values a step cannot be smaller than 1, which leaves two graduations instead
// of five.
TEST_F(CourbeParametrableTest, AllZerosGiveOneUnitOverTheHeightAndDistinctGraduations) {
  float serie[11] = {};
  courbe.AjouterCourbe(serie, 11, "s");
  Dessiner(300, 200);
  EXPECT_EQ(courbe.echelleY, 200.0f);
  EXPECT_EQ(courbe.zeroY, 0);
  EXPECT_EQ(Graduations(), (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00"}));
  // Whole values read whole steps.
  courbe.entier = true;
  Dessiner(300, 200);
  EXPECT_EQ(Graduations(), (std::vector<std::string>{"0.0", "1.0"}));
  courbe.entier = false;
  Dessiner(300, 200);
  const int axeAnnees = courbe.margeHaut + 200;
  for (const Trace& t : canvas.DeType(Trace::Type::Ellipse))
    EXPECT_EQ((t.rect.haut + t.rect.bas) / 2, axeAnnees) << "every point on the year axis";
}

// The axis covers the lowest to the highest value, and zeroY is the height of the value 0 above
// the foot of the plot. The year axis therefore stands at 85 + 200 - 50 = 235, while the years are
// written at 305.
TEST_F(CourbeParametrableTest, NegativeValuesAreDrawnWithTheYearAxisRaisedAndTheYearsUnderThePlot) {
  float serie[11] = {0, -50, 0, 150, 0, 0, 0, 0, 0, 0, 0};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.SetValeurMax(1000.0f);
  Dessiner(300, 200);
  // From -50 to 150 over 200 pixels: one pixel a unit, the value 0 lies 50 pixels up.
  EXPECT_FLOAT_EQ(courbe.echelleY, 1.0f);
  EXPECT_EQ(courbe.zeroY, 50);
  const int axeAnnees = courbe.margeHaut + 200 - 50;
  bool axeTrouve = false;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[0] == Point{50, axeAnnees} && t.points[1] == Point{350, axeAnnees}) axeTrouve = true;
  EXPECT_TRUE(axeTrouve);
  // The years are written under the plot, clear of the curves that run below the axis.
  EXPECT_EQ(canvas.Texte("2020")->points[0].y, courbe.margeHaut + 200 + 20);
  EXPECT_EQ(courbe.zonesPoints[0][1].haut, axeAnnees + 50 - 4) << "the point at -50 lies under the axis";
  EXPECT_EQ(Graduations().front(), "-50.0");
  // A drag below 0 is refused although -50 is drawn.
  ASSERT_TRUE(Prendre(0, 2));
  // The point starts at 0 and the maximum is 1000, so what refuses -10 is the minimum of 0 set by
  // Vider. The lowest value drawn does not move that bound.
  EXPECT_FALSE(courbe.SourisDeplacee(0, YPour(-10.0f)));
}

// The number of intervals is how often 50 fits in the height, with at least one for a height above
// 0: 42 pixels keep both ends. In 101 pixels two intervals of 50.5 fit, and the middle tick is
// rounded to 51. A zero height leaves a single tick.
TEST_F(CourbeParametrableTest, GraduationsStandAtLeastFiftyPixelsApart) {
  struct Cas {
    int hauteur;
    std::vector<int> ordonnees;  // from the bottom of the plot
  };
  for (const Cas& cas :
       {Cas{200, {0, 50, 100, 150, 200}}, Cas{42, {0, 42}}, Cas{101, {0, 51, 101}}, Cas{0, {0}}}) {
    SCOPED_TRACE(cas.hauteur);
    float serie[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    courbe.Vider();
    courbe.AjouterCourbe(serie, 11, "s");
    Dessiner(300, cas.hauteur);
    std::vector<int> ticks;
    for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
      if (t.points[0].x == 48 && t.points[1].x == 53)
        ticks.push_back(courbe.margeHaut + cas.hauteur - t.points[0].y);
    EXPECT_EQ(ticks, cas.ordonnees);
  }
}

// The shift concerns the lines alone, so that the second is not hidden by the first. Circles and
// hit areas stay at the true value and coincide, and the press then goes to the lowest curve
// number even though curve 1 was aimed at.
TEST_F(CourbeParametrableTest, EqualCurvesAreDrawnOnePixelApartAndAClickPicksTheLower) {
  float a[11] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  float b[11] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  courbe.AjouterCourbe(a, 11, "a");
  courbe.AjouterCourbe(b, 11, "b");
  courbe.SetValeurMax(10.0f);
  Dessiner();
  // Collects the height at which each curve's line reaches index 5. A hit area begins 4 pixels
  // left of its point, and requiring the start to lie further left leaves out vertical lines.
  std::vector<int> hauteurs;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[1].x == courbe.zonesPoints[0][5].gauche + 4 && t.points[0].x < t.points[1].x)
      hauteurs.push_back(t.points[1].y);
  ASSERT_EQ(hauteurs.size(), 2u);
  EXPECT_EQ(hauteurs[1], hauteurs[0] + 1);
  EXPECT_EQ(courbe.zonesPoints[0][5], courbe.zonesPoints[1][5]) << "circles sit at the value";
  ASSERT_TRUE(Prendre(1, 5));
  EXPECT_EQ(courbe.courbeChoisie, 0);
  // Their names would cover each other: the second goes under the first.
  EXPECT_EQ(canvas.Texte("b")->points[0].y, canvas.Texte("a")->points[0].y + canvas.hauteurTexte);
}

// Hit areas are filled in by the drawing. Until then a press must find none and leave no curve
// chosen.
TEST_F(CourbeParametrableTest, AClickBeforeAnyDrawingFindsNothing) {
  float serie[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.SetValeurMax(100.0f);
  for (int y = 0; y < 300; y += 3) EXPECT_FALSE(courbe.SourisEnfoncee(60, y));
  EXPECT_EQ(courbe.courbeChoisie, -1);
}

// With no point picked, SourisDeplacee only reports whether the pointer is over a point, so the
// caller can change the cursor. The same call moves the value once a point is picked, which is why
// a release has to clear the choice.
TEST_F(CourbeParametrableTest, HoverAnswersOverAPointWithoutChangingAnything) {
  float serie[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.SetValeurMax(100.0f);
  Dessiner();
  const Rect z = courbe.zonesPoints[0][6];
  EXPECT_TRUE(courbe.SourisDeplacee(z.gauche + 1, z.haut + 1));
  EXPECT_FALSE(courbe.SourisDeplacee(z.gauche, z.haut + 1)) << "strictly inside only";
  EXPECT_EQ(courbe.courbeChoisie, -1);
  EXPECT_EQ(serie[6], 6.0f);
  ASSERT_TRUE(Prendre(0, 6));
  courbe.SourisRelachee(0, 0);
  EXPECT_EQ(courbe.courbeChoisie, -1);
  EXPECT_EQ(courbe.anneeChoisie, 0);
}

// The label at an index is the initial year plus the index less the first year. With the defaults,
// index 1 reads 2020 and index 10 reads 2029; from 2019 with first year 0, index 1 reads 2020 as
// well.
TEST_F(CourbeParametrableTest, YearLabelsFollowTheFirstYearAndItsOwnLabel) {
  float ages[5] = {1.0f, 0.95f, 0.9f, 0.8f, 0.7f};
  courbe.AjouterCourbe(ages, 5, "r");
  courbe.anneeInitiale = 0;
  courbe.nombreAnnees = 4;
  courbe.premiereAnnee = 0;
  courbe.pourcentage = true;
  courbe.SetValeurMax(2.0f);
  Dessiner();
  for (const char* label : {"0", "1", "2", "3", "4"}) EXPECT_NE(canvas.Texte(label), nullptr) << label;
  EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse).size(), 5u);
  EXPECT_TRUE(Prendre(0, 0)) << "index 0 can be dragged when it is the first year";

  float serie[11] = {};
  courbe.Vider();
  // Vider keeps this flag. In percent the graduations of an all-zero series would include a plain
  // 0, and the search for the first year's label could find that one; without it they read 0.00
  // and so on.
  courbe.pourcentage = false;
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.anneeInitiale = 2019;
  courbe.premiereAnnee = 0;
  courbe.libellePremiereAnnee = "0";
  Dessiner();
  EXPECT_NE(canvas.Texte("2020"), nullptr);
  EXPECT_EQ(canvas.Texte("2019"), nullptr) << "only the first label changes";
  EXPECT_EQ(canvas.Texte("0")->points[0].x, courbe.margeGauche - 2);

  // Vider has put the first year back to 1 and removed the special label, so index 0 loses its
  // circle and ten remain.
  courbe.Vider();
  courbe.AjouterCourbe(serie, 11, "s");
  Dessiner(300, 200);
  EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse).size(), 10u) << "index 0 only starts the line";
  EXPECT_NE(canvas.Texte("2020"), nullptr);
  EXPECT_NE(canvas.Texte("2029"), nullptr);
}

// A parameter's curves are no firms: whatever colours the firms were given, near white or all
// alike, each curve keeps a colour of its own that is seen on the page.
TEST_F(CourbeParametrableTest, EveryCurveStaysSeenAndApartWhateverTheFirmsColours) {
  for (const Couleur firmes : {RVB(252, 252, 252), RVB(255, 255, 200), RVB(200, 255, 255)}) {
    SCOPED_TRACE(firmes);
    // The firms' colours are shared by the whole game, so a chart that borrowed them would be
    // drawn nearly white here, or with one colour for all its curves.
    for (int f = 0; f < NB_ENTREPRISES_MAX; ++f) CouleurEntreprise[f] = firmes;
    float series[CourbeParametrable::NB_COURBES_MAX][11] = {};
    courbe.Vider();
    for (int c = 0; c < CourbeParametrable::NB_COURBES_MAX; ++c) {
      // The series are 10 apart, so no two curves share a point and each has circles of its own to
      // read the colour from.
      for (int a = 0; a < 11; ++a) series[c][a] = static_cast<float>(10 * c + a);
      courbe.AjouterCourbe(series[c], 11, "c" + std::to_string(c));
    }
    Dessiner(300, 200);
    std::vector<Couleur> couleurs;
    for (const Trace& t : canvas.DeType(Trace::Type::Ellipse)) {
      // A circle's outline carries the curve's colour, so it is the outline that has to stand out
      // from the white page, by the contrast required of a line.
      EXPECT_GE(Contraste(t.stylo.couleur, COULEUR_BLANC), CONTRASTE_TRAIT);
      if (std::find(couleurs.begin(), couleurs.end(), t.stylo.couleur) == couleurs.end())
        couleurs.push_back(t.stylo.couleur);
    }
    // Each colour is listed once, so a count equal to the number of curves means that no two of
    // them share one.
    EXPECT_EQ(couleurs.size(), static_cast<std::size_t>(CourbeParametrable::NB_COURBES_MAX));
  }
}

TEST_F(CourbeParametrableTest, PlacesEveryElementAsTheLayoutSays) {
  float serie[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  courbe.AjouterCourbe(serie, 11, "Demande");
  courbe.SetValeurMax(1000.0f);
  Dessiner(300, 200);
  // The name, 42 pixels wide, keeps 8 + 42 + 2 pixels at the right: 248 pixels for 10 years, 24 a
  // year; 100 units over 200 pixels.
  EXPECT_EQ(courbe.echelleX, 24.0f);
  EXPECT_EQ(courbe.echelleY, 2.0f);
  const int x3 = 50 + 3 * 24;
  const int y3 = 85 + 200 - 60;
  EXPECT_EQ(courbe.zonesPoints[0][3], (Rect{x3 - 4, y3 - 4, x3 + 4, y3 + 4}));
  ASSERT_NE(canvas.Texte("30.00"), nullptr);
  // A value is normally written 4 pixels right of its point and 4 below. The last one would run
  // into the curve's name there, so it is placed on the left and above.
  EXPECT_EQ(canvas.Texte("30.00")->points[0], (Point{x3 + 4, y3 + 4}));
  const Trace* nom = canvas.Texte("Demande");
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->points[0], (Point{50 + 240 + 8, 85 + 200 - 200 - 10}));
  EXPECT_LE(nom->points[0].x + canvas.LargeurTexte("Demande"), 50 + 300) << "within the chart's width";
  // The name uses a readable variant of the curve's colour, while the circle below keeps the
  // colour itself.
  EXPECT_EQ(nom->police.couleur, CouleurTexteLisible(CourbeParametrable::CouleurCourbe(0)));
  // The last value stands left of its point, clear of the name, above the line rising to it.
  const Trace* dernier = canvas.Texte("100.00");
  ASSERT_NE(dernier, nullptr);
  EXPECT_EQ(dernier->points[0], (Point{50 + 240 - 4 - canvas.LargeurTexte("100.00"), 85 - 4 - 12}));
  EXPECT_EQ(canvas.Texte("2022")->points[0], (Point{x3 - 2, 85 + 200 + 20}));
  // Circles begin at index 1, so the third one belongs to index 3.
  EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse)[2].brosse.couleur, COULEUR_BLANC);
  EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse)[2].stylo.couleur, CourbeParametrable::CouleurCourbe(0));

  courbe.afficherTextes = false;
  Dessiner(300, 200);
  EXPECT_TRUE(canvas.DeType(Trace::Type::Texte).empty());
  // The whole width is then shared by the ten years, 300 / 10.
  EXPECT_EQ(courbe.echelleX, 30.0f) << "no room kept for the names";
}

// The canvas here has 8 device pixels across and 6 down for each logical one. Positions are
// multiplied but text widths are already in device pixels, so the right end of a label falls on 40
// * 8 = 320.
TEST_F(CourbeParametrableTest, OnAScaledCanvasTheValueLabelsEndTenLogicalPixelsLeftOfTheAxis) {
  float serie[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.SetValeurMax(1000.0f);
  canvas = CanvasEnregistreur();
  courbe.DessinerCourbes(canvas, 8, 6, 0, 0, 300, 200);
  const Trace* sommet = canvas.Texte("100.0");
  ASSERT_NE(sommet, nullptr);
  EXPECT_EQ(sommet->points[0].x + canvas.LargeurTexte("100.0"), (50 - 10) * 8);
  EXPECT_EQ(sommet->points[0].y, 85 * 6 - canvas.hauteurTexte / 2) << "centred on its tick";
  // Hit areas stay in logical pixels.
  EXPECT_EQ(courbe.zonesPoints[0][1].gauche, 50 + 27 - 4);
  EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse)[0].rect.gauche, (50 + 27 - 4) * 8);
}

// The offset is added to the hit areas as well as to the drawing, or presses would miss the
// points. At 27 pixels a year and 2 a unit, index 3 starts at 227 across and 261 down.
TEST_F(CourbeParametrableTest, AnOffsetDrawingShiftsEveryPosition) {
  float serie[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  courbe.AjouterCourbe(serie, 11, "s");
  courbe.SetValeurMax(1000.0f);
  canvas = CanvasEnregistreur();
  courbe.DessinerCourbes(canvas, 1, 1, 100, 40, 300, 200);
  EXPECT_EQ(courbe.zonesPoints[0][3].gauche, 100 + 50 + 81 - 4);
  EXPECT_EQ(courbe.zonesPoints[0][3].haut, 40 + 85 + 200 - 60 - 4);
}

TEST_F(CourbeParametrableTest, WholeNumbersAndHundredthsAreCutTowardZero) {
  struct Cas {
    bool entier;
    bool deuxDecimales;
    float cible;
    float attendu;
  };
  for (const Cas& cas :
       {Cas{true, false, 4.9f, 4.0f}, Cas{false, true, 0.0579f, 0.05f}, Cas{false, false, 2.5f, 2.5f}}) {
    SCOPED_TRACE(cas.cible);
    // The 10 at the end sets the axis and gives the 100 pixels a unit, so that one pixel is
    // exactly one hundredth.
    float serie[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10};
    courbe.Vider();
    courbe.AjouterCourbe(serie, 11, "s");
    courbe.entier = cas.entier;
    courbe.deuxDecimales = cas.deuxDecimales;
    courbe.SetValeurMax(100.0f);
    Dessiner(300, 1000);  // 100 pixels a unit
    ASSERT_TRUE(Prendre(0, 2));
    // YPour is not used because it rounds to the nearest pixel: 5.79 would become 6 and read 0.06.
    // Rounding down to 5 keeps the pointer at or below the target.
    const int y = courbe.margeHaut + courbe.hauteur - courbe.zeroY - 4 -
                  static_cast<int>(std::floor(cas.cible * courbe.echelleY));
    ASSERT_TRUE(courbe.SourisDeplacee(0, y));
    // With neither flag the value is simply the pixel read, so it may be one pixel, 0.01, away.
    // Cut values must be exact, as checked next.
    EXPECT_NEAR(courbe.valeurs[0][2], cas.attendu, 0.0101f);
    if (cas.entier || cas.deuxDecimales) {
      EXPECT_FLOAT_EQ(courbe.valeurs[0][2], cas.attendu);
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
