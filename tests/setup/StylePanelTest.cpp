/*
 * Checks what DessinerStylePanel sends to a recording canvas for a 40 by 40 panel: fills for the
 * bevels, the border and the ground, frames for the selection, and one rectangle for the sample.
 * The tests set up an ApparenceStylePanel, draw it on a fresh canvas and read the traces back by
 * type. Fills are compared by index, so the drawing order is fixed along with the geometry: the
 * outermost ring comes first and the ground last.
 */
#include "setup/StylePanel.h"

#include <gtest/gtest.h>

#include "tests/support/CanvasEnregistreur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

// Neither bevel colour is pure white or black, so an edge cannot pass for the ground or for a
// selection frame.
constexpr Couleur kLumiere = RVB(250, 250, 250);
constexpr Couleur kOmbre = RVB(100, 100, 100);

// Fields not set here keep their defaults, and the ring counts expected below rest on them.
ApparenceStylePanel Apparence(std::uint8_t style, bool selectionne) {
  ApparenceStylePanel a;
  a.style = style;
  a.selectionne = selectionne;
  a.couleurLumiere = kLumiere;
  a.couleurOmbre = kOmbre;
  return a;
}

// The sample: the last rectangle drawn.
Trace Echantillon(const CanvasEnregistreur& c) {
  const auto rectangles = c.DeType(Trace::Type::Rectangle);
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  // With no rectangle, an empty Trace goes back and back() is not called on an empty list.
  EXPECT_EQ(rectangles.size(), 1u);
  return rectangles.empty() ? Trace{} : rectangles.back();
}

TEST(StylePanel, APlainPanelShowsATwoPixelRaisedFrameAWhiteGroundAndTheSampleSixInside) {
  for (std::uint8_t style : {BROSSE_PLEINE, BROSSE_HORIZONTALE, BROSSE_CROIX_DIAGONALE}) {
    SCOPED_TRACE(int(style));
    CanvasEnregistreur c;
    DessinerStylePanel(c, {0, 0, 40, 40}, Apparence(style, false));
    // The raised bevel, BevelWidth 1 + 1 = two rings: light at top, dark at bottom.
    const auto remplis = c.DeType(Trace::Type::Remplissage);
    // Two rings of four sides make fills 0 to 7, and the ground is fill 8. Within a ring the order
    // is top, left, bottom, right, so fill 4 is the top of the second ring.
    ASSERT_EQ(remplis.size(), 9u);
    EXPECT_EQ(remplis[0].rect, (Rect{0, 0, 40, 1}));
    EXPECT_EQ(remplis[0].brosse.couleur, kLumiere);
    EXPECT_EQ(remplis[2].rect, (Rect{0, 39, 40, 40}));
    EXPECT_EQ(remplis[2].brosse.couleur, kOmbre);
    EXPECT_EQ(remplis[4].rect, (Rect{1, 1, 39, 2}));
    // The white ground inside the bevel.
    EXPECT_EQ(remplis[8].rect, (Rect{2, 2, 38, 38}));
    EXPECT_EQ(remplis[8].brosse, (Brosse{COULEUR_BLANC, BROSSE_PLEINE}));
    EXPECT_TRUE(c.DeType(Trace::Type::Cadre).empty());
    const Trace e = Echantillon(c);
    // The ground runs from 2 to 38; six pixels further in on each side gives 8 to 32.
    EXPECT_EQ(e.rect, (Rect{8, 8, 32, 32}));
    EXPECT_EQ(e.brosse, (Brosse{COULEUR_NOIR, style}));
    EXPECT_EQ(e.stylo.couleur, COULEUR_BLANC);
  }
}

TEST(StylePanel, TheSelectedPanelHasTwoBlackFramesTwoApartAroundTheSameSample) {
  CanvasEnregistreur c;
  DessinerStylePanel(c, {0, 0, 40, 40}, Apparence(BROSSE_CROIX, true));
  const auto cadres = c.DeType(Trace::Type::Cadre);
  ASSERT_EQ(cadres.size(), 2u);
  // The first frame follows the edge of the ground and the second lies two pixels inside it. The
  // sample stays at 8 to 32, so selecting a panel does not move it.
  EXPECT_EQ(cadres[0].rect, (Rect{2, 2, 38, 38}));
  EXPECT_EQ(cadres[1].rect, (Rect{4, 4, 36, 36}));
  for (const Trace& t : cadres) EXPECT_EQ(t.brosse.couleur, COULEUR_NOIR);
  EXPECT_EQ(Echantillon(c).rect, (Rect{8, 8, 32, 32}));
}

TEST(StylePanel, ALoweredBevelIsDarkAtTopAndLeft) {
  EXPECT_EQ(AjusterCouleurs(Biseau::Baisse, kLumiere, kOmbre).haut, kOmbre);
  EXPECT_EQ(AjusterCouleurs(Biseau::Baisse, kLumiere, kOmbre).bas, kLumiere);
  for (Biseau b : {Biseau::Eleve, Biseau::Espace})
    EXPECT_EQ(AjusterCouleurs(b, kLumiere, kOmbre).haut, kLumiere);

  CanvasEnregistreur c;
  ApparenceStylePanel a = Apparence(BROSSE_PLEINE, false);
  a.biseauExterieur = Biseau::Baisse;
  DessinerStylePanel(c, {0, 0, 40, 40}, a);
  const auto remplis = c.DeType(Trace::Type::Remplissage);
  EXPECT_EQ(remplis[0].brosse.couleur, kOmbre);    // top
  EXPECT_EQ(remplis[1].brosse.couleur, kOmbre);    // left
  EXPECT_EQ(remplis[2].brosse.couleur, kLumiere);  // bottom
  EXPECT_EQ(remplis[3].brosse.couleur, kLumiere);  // right
}

TEST(StylePanel, WithoutBevelsOnlyTheBorderTheGroundAndTheSampleAreDrawn) {
  CanvasEnregistreur c;
  ApparenceStylePanel a = Apparence(BROSSE_VERTICALE, false);
  a.biseauExterieur = Biseau::Aucun;
  a.largeurBordure = 2;
  a.couleur = RVB(10, 20, 30);
  DessinerStylePanel(c, {0, 0, 40, 40}, a);
  const auto remplis = c.DeType(Trace::Type::Remplissage);
  // A border of 2 takes the place of the two bevel rings: eight fills in the panel's colour, then
  // the ground at the same 2 to 38.
  ASSERT_EQ(remplis.size(), 9u);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(remplis[n].brosse.couleur, a.couleur) << n;
  EXPECT_EQ(remplis[8].rect, (Rect{2, 2, 38, 38}));
  EXPECT_EQ(Echantillon(c).rect, (Rect{8, 8, 32, 32}));
}

TEST(StylePanel, AnInnerBevelIsTwoWiderThanTheBevelWidth) {
  CanvasEnregistreur c;
  ApparenceStylePanel a = Apparence(BROSSE_PLEINE, false);
  a.biseauInterieur = Biseau::Eleve;
  DessinerStylePanel(c, {0, 0, 40, 40}, a);
  // Two outer rings and three inner ones, then the ground.
  const auto remplis = c.DeType(Trace::Type::Remplissage);
  // Five rings of four fills make 20, so the ground is fill 20. It starts at 2 + 3 = 5, and the
  // sample six further in, at 11.
  ASSERT_EQ(remplis.size(), 21u);
  EXPECT_EQ(remplis[20].rect, (Rect{5, 5, 35, 35}));
  EXPECT_EQ(Echantillon(c).rect, (Rect{11, 11, 29, 29}));
}

TEST(StylePanel, NoCaptionIsEverDrawn) {
  for (bool selectionne : {false, true}) {
    CanvasEnregistreur c;
    DessinerStylePanel(c, {0, 0, 40, 40}, Apparence(BROSSE_PLEINE, selectionne));
    EXPECT_TRUE(c.DeType(Trace::Type::Texte).empty());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
