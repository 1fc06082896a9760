// An output that lays each page's shaded bands under the rest of the page in opaque greys: what a
// page drew reaches the printer when the page ends, bands first, then everything else in the
// order drawn and in the state it was drawn with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/SortieBandesDessous.h"
#include "tests/support/ImprimanteEnregistreuse.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

Couleur Gris(int g) {
  return RVB(g, g, g);
}

// The fills of a page: their rectangles' top and bottom and their grey.
struct Aplat {
  int haut, bas, gris;
  bool operator==(const Aplat&) const = default;
};

std::vector<Aplat> Aplats(const test::CanvasEnregistreur& page) {
  std::vector<Aplat> aplats;
  for (const Trace& t : page.DeType(Trace::Type::Remplissage)) {
    EXPECT_EQ(t.brosse.style, BROSSE_PLEINE);
    EXPECT_EQ(t.rect.gauche, 10);
    EXPECT_EQ(t.rect.droite, 110);
    aplats.push_back({t.rect.haut, t.rect.bas, RougeDe(t.brosse.couleur)});
  }
  return aplats;
}

TEST(SortieBandesDessous, EachPageLaysItsBandsFirstThenTheRestInTheStateItWasDrawnIn) {
  test::ImprimanteEnregistreuse imprimante;
  ASSERT_TRUE(imprimante.DebutDocument());
  SortieBandesDessous sortie(imprimante);
  Canvas& canvas = sortie.CanvasImprimante();
  canvas.police.taille = 20;
  canvas.SortieTexte(12, 40, "filigrane");
  canvas.police.taille = 8;
  canvas.stylo.couleur = Gris(100);
  canvas.Ligne({0, 50}, {200, 50});
  // A band down from 40, then one up from 60, drawn over the page.
  canvas.BandeAssombrissante(10, 40, 100, 1, {Gris(247), Gris(248), Gris(247), Gris(249), Gris(255)});
  canvas.BandeAssombrissante(10, 60, 100, -1, {Gris(250), Gris(251)});
  EXPECT_TRUE(imprimante.pages[0].traces.empty()) << "nothing reaches the page before it ends";
  sortie.NouvellePage();
  canvas.SortieTexte(0, 0, "suite");
  sortie.PoserPage();
  ASSERT_TRUE(imprimante.FinDocument());

  ASSERT_EQ(imprimante.pages.size(), 2u);
  const test::CanvasEnregistreur& page = imprimante.pages[0];
  // Rows whose greys lie within one of each other make one rectangle of their mean grey; rows go
  // down from the first one, or up.
  EXPECT_EQ(Aplats(page), (std::vector<Aplat>{{40, 43, 247}, {43, 44, 249}, {44, 45, 255}, {59, 61, 251}}));
  ASSERT_EQ(page.traces.size(), 6u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(page.traces[i].type, Trace::Type::Remplissage);
  EXPECT_EQ(page.traces[4].texte, "filigrane");
  EXPECT_EQ(page.traces[4].police.taille, 20);
  EXPECT_EQ(page.traces[5].type, Trace::Type::Ligne);
  EXPECT_EQ(page.traces[5].stylo.couleur, Gris(100));
  for (const Trace& t : page.traces) EXPECT_FALSE(t.stylo.assombrit);
  EXPECT_EQ(imprimante.Textes(2), std::vector<std::string>{"suite"});
}

// A page's bands are laid grey after grey, each grey set once, where no rectangle of one grey lies
// against or near one of another grey drawn in the other order: the page looks the same. Where one
// does, the bands are laid in the order drawn.
TEST(SortieBandesDessous, BandsAreLaidGreyAfterGreyWhereThatChangesNothingSeen) {
  struct Cas {
    const char* nom;
    std::vector<int> premiere, seconde;  // the greys of two bands, down from 100 and from `y`
    int y;
    std::vector<Aplat> attendus;
  };
  const std::vector<Cas> cas = {
      {"same greys far apart",
       {247, 250},
       {247, 250},
       400,
       {{100, 101, 247}, {400, 401, 247}, {101, 102, 250}, {401, 402, 250}}},
      {"greys in the other order far apart",
       {250, 247},
       {247, 250},
       400,
       {{100, 101, 250}, {101, 102, 247}, {400, 401, 247}, {401, 402, 250}}},
      {"same greys within the margin of a coarse pixel",
       {247, 250},
       {250, 247},
       110,
       {{100, 101, 247}, {101, 102, 250}, {110, 111, 250}, {111, 112, 247}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::ImprimanteEnregistreuse imprimante;
    ASSERT_TRUE(imprimante.DebutDocument());
    SortieBandesDessous sortie(imprimante);
    Canvas& canvas = sortie.CanvasImprimante();
    std::vector<Couleur> premiere, seconde;
    for (const int g : c.premiere) premiere.push_back(Gris(g));
    for (const int g : c.seconde) seconde.push_back(Gris(g));
    canvas.BandeAssombrissante(10, 100, 100, 1, premiere);
    canvas.BandeAssombrissante(10, c.y, 100, 1, seconde);
    sortie.PoserPage();
    ASSERT_TRUE(imprimante.FinDocument());
    ASSERT_EQ(imprimante.pages.size(), 1u);
    EXPECT_EQ(Aplats(imprimante.pages[0]), c.attendus);
  }
}

TEST(SortieBandesDessous, AnAbandonedJobLaysNothingMore) {
  test::ImprimanteEnregistreuse imprimante;
  ASSERT_TRUE(imprimante.DebutDocument());
  SortieBandesDessous sortie(imprimante);
  sortie.CanvasImprimante().SortieTexte(0, 0, "perdu");
  sortie.AbandonnerDocument();
  sortie.PoserPage();
  EXPECT_EQ(imprimante.abandons, 1);
  EXPECT_TRUE(imprimante.pages.empty() || imprimante.pages[0].traces.empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
