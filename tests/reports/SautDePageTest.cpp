// The page break of the printed and previewed report: when a block moves to the next page, what is
// drawn at the foot and the head of the pages, and how an open section frame follows.

#include <gtest/gtest.h>

#include "reports/Rapport.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class SautDePage : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    rapport.LignesParPage = 60;
    imprimante.DebutDocument();
    rapport.sortie = &imprimante;
  }
  // The sheets begun since the first.
  int Feuilles() const { return imprimante.NumeroPage() - 1; }
  float Saut(int besoin, float y, bool imprimante, bool continu = false) {
    return rapport.SautDePage(besoin, canvas, y, imprimante, &haut, H, X, continu);
  }
  // The rules two units wide: the sides of a frame carried over a page break.
  std::vector<Trace> Cotes() const {
    std::vector<Trace> cotes;
    for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
      if (t.stylo.epaisseur == 2) cotes.push_back(t);
    return cotes;
  }

  static constexpr int X = 11;
  static constexpr int H = 16;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(SautDePage, BreaksOnceTheBlockReachesTheEndOfThePage) {
  struct Cas {
    bool imprimante;
    int page;
    float y;
    int besoin;
    bool casse;
  };
  const Cas cas[] = {
      {true, 1, 55, 4, false},   {true, 1, 55, 5, true},
      {true, 4, 55, 4, false},                               // paper: lines of the sheet
      {false, 3, 170, 9, false}, {false, 3, 170, 10, true},  // preview: page 3 from 120
      {true, 1, 60, 0, true},    {true, 1, 59, 0, false},
      {true, 1, 10, 200, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message()
                 << (c.imprimante ? "paper" : "preview") << " y " << c.y << " need " << c.besoin);
    canvas.traces.clear();
    imprimante.DebutDocument();
    rapport.NumeroPage = c.page;
    const float y = Saut(c.besoin, c.y, c.imprimante);
    EXPECT_EQ(y != c.y, c.casse);
    EXPECT_EQ(rapport.NumeroPage, c.page + (c.casse ? 1 : 0));
    EXPECT_EQ(canvas.traces.empty(), !c.casse);
    EXPECT_EQ(Feuilles(), c.casse && c.imprimante ? 1 : 0);
  }
}

TEST_F(SautDePage, SkippedOnATabWhateverTheRoomLeft) {
  rapport.NumeroPage = 2;
  haut = 40;
  EXPECT_EQ(Saut(500, 119, false, true), 119);
  EXPECT_EQ(Saut(500, 59, true, true), 59);
  EXPECT_TRUE(canvas.traces.empty());
  EXPECT_EQ(rapport.NumeroPage, 2);
  EXPECT_EQ(haut, 40);
  EXPECT_EQ(Feuilles(), 0);
}

TEST_F(SautDePage, NewSheetStartsWithTheHeaderAtItsTop) {
  rapport.TitreEntete = "Rapport";
  rapport.SousTitreEntete = "Entreprise 1";
  // The header's first line 0, its two texts: 0 + 4 + 1 + 1, then two lines.
  EXPECT_EQ(Saut(5, 55, true), 8);
  EXPECT_EQ(Feuilles(), 1);
  const Trace* titre = canvas.Texte("Rapport");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0].y, 5 * H);
  // Paper has no footer.
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    EXPECT_NE(t.texte.rfind("page ", 0), 0u) << t.texte;

  rapport.TitreEntete.clear();
  rapport.SousTitreEntete.clear();
  EXPECT_EQ(Saut(5, 55, true), 6);
}

TEST_F(SautDePage, PreviewEndsThePageWithItsNumberAndStartsTheNextUnderIt) {
  rapport.NumeroPage = 3;
  rapport.TitreEntete = "Rapport";
  const float y = Saut(10, 170, false);
  // Next header from line 180: 180 + 4 + 1, then two lines.
  EXPECT_EQ(y, 187);
  EXPECT_EQ(rapport.NumeroPage, 4);
  const Trace* pied = canvas.Texte("page 3");
  ASSERT_NE(pied, nullptr);
  EXPECT_EQ(pied->points[0].y, 180 * H - 1 - 20);
  bool regle = false;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    regle |= t.stylo.style == StyleTrait::Pointille && t.points[0].y == 180 * H - 1;
  EXPECT_TRUE(regle);
  const Trace* titre = canvas.Texte("Rapport");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0].y, 185 * H);
}

TEST_F(SautDePage, OpenFrameIsClosedAtTheFootAndGoesOnUnderTheNextHeader) {
  // No frame open: no sides, and none opened.
  EXPECT_EQ(Saut(5, 57.5f, true), 6);
  EXPECT_TRUE(Cotes().empty());
  EXPECT_EQ(haut, -1);

  canvas.traces.clear();
  haut = 100.7f;
  const float y = Saut(5, 57.5f, true);
  // The frame closed at the foot (left side, bottom, right side), then opened half a line above
  // the first line of the next page.
  const std::vector<Trace> cotes = Cotes();
  ASSERT_EQ(cotes.size(), 4u);
  // 57.5 lines of 16; the left side half its line's width in, whole on the page (1 dot at 96 dpi).
  EXPECT_EQ(cotes[0].points, (std::vector<Point>{{1, 100}, {1, 920}}));
  EXPECT_EQ(cotes[1].points, (std::vector<Point>{{1, 920}, {68 * X, 920}}));
  EXPECT_EQ(cotes[2].points, (std::vector<Point>{{68 * X, 100}, {68 * X, 920}}));
  EXPECT_EQ(cotes[3].points, (std::vector<Point>{{1, H * 5 + H / 2}, {68 * X, H * 5 + H / 2}}));
  EXPECT_EQ(canvas.stylo.epaisseur, 1);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(haut, H * (y - 0.5f));
}

TEST(UnitesImpression, EightPointsOnAPageOf600UnitsAnInch) {
  test::CanvasEnregistreur page;
  page.resolution = 600;
  const UnitesRapport u = UnitesImpression(page);
  EXPECT_EQ(u.uniteX, 67);
  EXPECT_EQ(u.hauteurLigne, 100);
  // 68 columns fit the printable width of A4 (210 mm less two margins of 6.35 mm) and of Letter.
  EXPECT_LE(68 * u.uniteX, (210 - 2 * 6.35) / 25.4 * 600);

  Rapport rapport;
  rapport.NumeroPage = 7;
  rapport.PreparerPagination(6716, 100);
  EXPECT_EQ(rapport.LignesParPage, 65);
  EXPECT_EQ(rapport.NumeroPage, 1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
