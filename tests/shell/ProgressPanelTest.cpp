// The year progress strip drawn on the recording canvas: box widths, label places and colours,
// the bump under the current year and the web turn's marker.

#include "shell/ProgressPanel.h"

#include <gtest/gtest.h>

#include "model/GameData.h"
#include "platform/TexteGris.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

constexpr Couleur kArgent = RVB(192, 192, 192);
constexpr Couleur kBleu = RVB(0, 0, 255);
constexpr Couleur kVert = RVB(0, 128, 0);

class ProgressPanelTest : public test::GameFixture {
 protected:
  CanvasEnregistreur canvas;
  void SetUp() override {
    GameFixture::SetUp();
    webIdPartie = -1;  // a local game unless a test says otherwise
  }
  void Dessiner(int largeur, int annees, int courante) {
    DessinerProgression(canvas, largeur, 80, {annees, courante, 2021});
  }
};

TEST(LargeurAnnee, BoxWidthByStripWidthAndYears) {
  EXPECT_EQ(LargeurAnneeProgression(782, 10), 73);
  EXPECT_EQ(LargeurAnneeProgression(782, 6), 122);
  EXPECT_EQ(LargeurAnneeProgression(782, 1), 732);
  EXPECT_EQ(LargeurAnneeProgression(50, 10), 1);
  EXPECT_EQ(LargeurAnneeProgression(0, 10), 1);
  EXPECT_EQ(LargeurAnneeProgression(782, 0), 0);
}

TEST_F(ProgressPanelTest, TenYearsOnTheMainWindowsStrip) {
  Dessiner(782, 10, 4);
  const auto textes = canvas.DeType(Trace::Type::Texte);
  ASSERT_EQ(textes.size(), 10u);
  for (int a = 1; a <= 10; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(textes[a - 1].texte, std::to_string(2020 + a));
    EXPECT_EQ(textes[a - 1].points[0], (Point{2 + 73 * a, 28}));
  }
  EXPECT_EQ(textes[0].points[0].x, 75);
  EXPECT_EQ(textes[1].points[0].x, 148);
  EXPECT_EQ(textes[9].points[0].x, 732);

  const auto lignes = canvas.DeType(Trace::Type::Ligne);
  // Nine separators, then the four segments of the baseline with its bump.
  ASSERT_EQ(lignes.size(), 13u);
  EXPECT_EQ(lignes[0].points, (std::vector<Point>{{123, 25}, {123, 45}}));
  EXPECT_EQ(lignes[8].points, (std::vector<Point>{{707, 25}, {707, 45}}));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lignes[i].stylo.couleur, kArgent);
  EXPECT_EQ(lignes[9].points, (std::vector<Point>{{0, 75}, {73 * 4 - 30, 75}}));
  EXPECT_EQ(lignes[10].points[1], (Point{73 * 4 + 10, 55}));  // the peak
  EXPECT_EQ(lignes[12].points[1], (Point{782, 75}));
  EXPECT_EQ(lignes[10].stylo.couleur, RVB(128, 128, 128));
  EXPECT_EQ(canvas.brosse.style, BROSSE_VIDE);
}

TEST_F(ProgressPanelTest, SixYearsGiveWiderBoxes) {
  Dessiner(782, 6, 1);
  const auto textes = canvas.DeType(Trace::Type::Texte);
  ASSERT_EQ(textes.size(), 6u);
  EXPECT_EQ(textes[0].points[0].x, 124);
  EXPECT_EQ(textes[1].points[0].x, 246);
  EXPECT_EQ(textes[5].points[0].x, 734);
}

// Each state has its colour and a mark that needs none: the current year bold, the saved ones
// underlined, the others plain, in the program's readable grey; every year reads at 4.5:1 or more on
// the white strip, the grey at the 7:1 of small smoothed strokes.
TEST_F(ProgressPanelTest, CurrentYearBlueAndBoldSavedGreenAndUnderlinedOthersGrey) {
  AnneeSauvegardee[1] = 1;
  AnneeSauvegardee[2] = 1;
  AnneeSauvegardee[3] = 0;
  Dessiner(782, 4, 2);
  const auto textes = canvas.DeType(Trace::Type::Texte);
  ASSERT_EQ(textes.size(), 4u);
  EXPECT_EQ(textes[0].police.couleur, kVert);
  EXPECT_EQ(textes[0].police.style, STYLE_SOULIGNE);
  EXPECT_EQ(textes[1].police.couleur, kBleu);  // saved, but current
  EXPECT_EQ(textes[1].police.style, STYLE_GRAS);
  EXPECT_EQ(textes[2].police.couleur, CouleurTexteGrise());
  EXPECT_EQ(textes[2].police.style, STYLE_AUCUN);
  EXPECT_EQ(textes[3].police.couleur, CouleurTexteGrise());
  EXPECT_GE(Contraste(CouleurTexteGrise(), COULEUR_BLANC), CONTRASTE_LEGENDE_BOUTON);
  EXPECT_NE(CouleurTexteGrise(), COULEUR_NOIR);
  for (const Trace& t : textes) EXPECT_GE(Contraste(t.police.couleur, COULEUR_BLANC), 4.5) << t.texte;
}

// What the strip shows, in words, for the accessibility layer.
TEST_F(ProgressPanelTest, TheStripIsToldInWords) {
  test::ServicesDeTest services{std::string("00")};
  AnneeSauvegardee[1] = 1;
  AnneeSauvegardee[2] = 0;
  AnneeSauvegardee[3] = 0;
  EXPECT_EQ(
      DescriptionProgression({4, 3, 2021}),
      "2021\u00a0: enregistrée\u202f; 2022\u00a0: non enregistrée\u202f; 2023\u00a0: année en cours\u202f; "
      "2024\u00a0: à venir");
  EXPECT_EQ(DescriptionProgression({0, 0, 2021}), "");
  ModuleWeb = 1;
  webIdPartie = 12;
  TourWeb = 2;
  EXPECT_EQ(DescriptionProgression({2, 1, 2021}),
            "2021\u00a0: année en cours\u202f; 2022\u00a0: à venir\u202f; tour du site web\u00a0: 2022");
  services.catalogue.ChangerLangue("01");
  EXPECT_EQ(DescriptionProgression({2, 1, 2021}), "2021: current year; 2022: to come; web site turn: 2022");
}

TEST_F(ProgressPanelTest, WebMarkerSitsOverTheServersTurnWhateverTheCurrentYear) {
  TourWeb = 3;
  webIdPartie = -1;
  Dessiner(782, 10, 7);
  EXPECT_EQ(canvas.Texte("Web"), nullptr);

  for (int courante : {1, 7}) {
    SCOPED_TRACE(courante);
    canvas.traces.clear();
    webIdPartie = 12;
    Dessiner(782, 10, courante);
    const Trace* web = canvas.Texte("Web");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->points[0], (Point{219, 5}));
    EXPECT_EQ(web->police.couleur, kVert);
    const auto lignes = canvas.DeType(Trace::Type::Ligne);
    ASSERT_EQ(lignes.size(), 9u + 4u + 4u);
    EXPECT_EQ(lignes[13].points[0], (Point{189, 1}));
    EXPECT_EQ(lignes[14].points[1], (Point{229, 25}));  // the V's point, above the third label
    EXPECT_EQ(lignes[16].points[1], (Point{269, 1}));
    EXPECT_EQ(lignes[14].stylo.couleur, kVert);
  }

  // Without web games nothing marks the turn.
  canvas.traces.clear();
  ModuleWeb = 0;
  Dessiner(782, 10, 1);
  EXPECT_EQ(canvas.Texte("Web"), nullptr);
}

TEST_F(ProgressPanelTest, NothingForAGameWithoutYears) {
  Dessiner(782, 0, 0);
  EXPECT_TRUE(canvas.traces.empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
