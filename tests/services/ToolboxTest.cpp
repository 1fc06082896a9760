// The drawing toolbox on the recording canvas (6 units per character, texts 12 high): what is
// drawn where, the end states the page routines rely on, and the number texts.

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <memory>

#include <QImage>
#include <QPainter>

#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/DateCourte.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "services/TronquerNom.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

TEST(FormaterValeur, WritesPageNumbersWhateverTheLocale) {
  struct Cas {
    long double valeur;
    int decimales;
    bool signe;
    const char* attendu;
  };
  const Cas cas[] = {
      {1234567.891, 2, false, "1 234 567.89"},
      {-1500, 0, false, "-1 500"},
      {2.5, 0, false, "3"},
      {-2.5, 0, false, "-3"},
      {0.5, 2, false, "0.5"},
      {-0.001, 2, false, "0"},
      {12, 1, true, "+12"},
      {0.004, 2, true, "+0"},
      {-0.004, 2, false, "0"},
      {0, 2, true, "0"},
      {-12, 1, true, "-12"},
      // Halves are decided on the exact binary value: 0.125 is exact, 0.015 lies just below.
      {0.125, 2, false, "0.13"},
      {0.015, 2, false, "0.01"},
      {1234567.891f, 2, false, "1 234 567.88"},  // the float holds 1234567.875
      {999999.996, 2, false, "1 000 000"},
      {100, 0, false, "100"},
      {1000, -1, false, "1 000"},
      {0.75, 0, false, "1"},
      {0, 0, false, "0"},
      {-0.0L, 3, false, "0"},
      // A long double's whole part written out exactly, however many digits it has.
      {0x1p200L, 0, false,
       "1 606 938 044 258 990 275 541 962 092 341 162 602 522 202 993 782 792 835 301 376"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(FormaterValeur(c.valeur, c.decimales, c.signe), c.attendu);
  }
}

TEST(FormaterPrixConverti, AlwaysTwoDecimalsRoundedInThePagesSeparator) {
  const struct {
    long double valeur;
    char separateur;
    const char* attendu;
  } cas[] = {
      {7.5L, '.', "7.50"},
      {11.6999998092651L, ',', "11,70"},  // 9 at a rate of 1.3 as a float holds it
      {10.3999996185303L, '.', "10.40"},
      {0.125L, '.', "0.13"},  // a half, away from zero
      {-0.004L, '.', "0.00"},
      {-2.5L, ',', "-2,50"},
      {1234567.891L, '.', "1 234 567.89"},
      {18, '.', "18.00"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormaterPrixConverti(c.valeur, c.separateur), c.attendu) << c.attendu;
}

TEST(TexteEntier, RoundsHalvesAwayFromZeroWithoutSeparators) {
  EXPECT_EQ(TexteEntier(2.5f), "3");
  EXPECT_EQ(TexteEntier(-2.5f), "-3");
  EXPECT_EQ(TexteEntier(-0.4f), "0");
  EXPECT_EQ(TexteEntier(1234567.0f), "1234567");
  EXPECT_EQ(TexteEntier(9999998976.0f), "9999998976");
}

TEST(TexteEntier, ExponentFormAboveTenDigitsPinnedAsWritten) {
  EXPECT_EQ(TexteEntier(1e10f), "1E+10");
  EXPECT_EQ(TexteEntier(-4398046511104.0f), "-4.398046511E+12");
}

// The program runs with the user's locale (Qt sets it at start-up); a French one must not put its
// decimal comma into any number text.
TEST(TexteEntier, KeepsItsFormUnderAFrenchLocale) {
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) GTEST_SKIP() << "no fr_FR.UTF-8 locale here";
  EXPECT_EQ(TexteEntier(1e10f), "1E+10");
  EXPECT_EQ(TexteEntier(-4398046511104.0f), "-4.398046511E+12");
  EXPECT_EQ(FormaterValeur(1234567.891, 2, false), "1 234 567.89");
  std::setlocale(LC_ALL, avant.c_str());
}

TEST(MajusculeInitiale, UpperCasesTheFirstLetterOnly) {
  EXPECT_EQ(MajusculeInitiale(""), "");
  EXPECT_EQ(MajusculeInitiale("chiffre d'affaires"), "Chiffre d'affaires");
  EXPECT_EQ(MajusculeInitiale("\xC3\xA9tat"), "\xC3\x89tat");    // état
  EXPECT_EQ(MajusculeInitiale("\xC5\x93uvre"), "\xC5\x92uvre");  // œuvre
  EXPECT_EQ(MajusculeInitiale("3 ans"), "3 ans");
}

TEST(Majuscules, UpperCasesEveryLetterAndLeavesTheRest) {
  EXPECT_EQ(Majuscules(""), "");
  EXPECT_EQ(Majuscules("ouvri\xC3\xA8re"), "OUVRI\xC3\x88RE");  // ouvrière
  EXPECT_EQ(Majuscules("\xC5\x93uvre 3x"), "\xC5\x92UVRE 3X");  // œuvre
  EXPECT_EQ(Majuscules("d\xC3\xB7"
                       "e\xC3\xBF"),
            "D\xC3\xB7"
            "E\xC5\xB8");  // ÷ stays, ÿ becomes Ÿ
}

TEST(EgaliteReels, EqualWithinOneMillionthBoundsIncluded) {
  EXPECT_TRUE(EgaliteReels(1.0f, 1.0000009f));
  EXPECT_FALSE(EgaliteReels(1.0f, 1.0000011f));
  EXPECT_TRUE(EgaliteReels(-3.0f, -3.0f));
  EXPECT_FALSE(EgaliteReels(0.0f, 0.00001f));
}

TEST(Couleurs, ComposeClampsAndDecomposeGivesTheComponentsBack) {
  EXPECT_EQ(ComposerCouleur(300, -5, 128), 255u + 65536u * 128u);
  int r = 0, g = 0, b = 0;
  DecomposerCouleur(ComposerCouleur(12, 34, 56), r, g, b);
  EXPECT_EQ((std::array{r, g, b}), (std::array{12, 34, 56}));
}

class ToolboxDessin : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    catalogue.DefinirTexte("Synthese_NomDeLaPartie", "Partie : ");
    catalogue.DefinirTexte("Synthese_du", "du");
    TitreEdition = "Tarnelio Melisk";
    LogoEntete = "LOGO_ENTETE_TARNELIO";
    canvas.police.taille = 8;
  }
  void TearDown() override { GameFixture::TearDown(); }

  std::vector<Trace> Textes() const { return canvas.DeType(Trace::Type::Texte); }
  std::vector<Trace> Lignes() const { return canvas.DeType(Trace::Type::Ligne); }

  // While it lives, the canvas measures its texts with the pages' real font, 600 units an inch.
  struct PoliceReelle {
    explicit PoliceReelle(CanvasEnregistreur& c) : canvas(c) {
      canvas.mesure = &mesure;
      canvas.resolution = 600;
    }
    ~PoliceReelle() { canvas.mesure = nullptr; }
    PoliceReelle(const PoliceReelle&) = delete;
    PoliceReelle& operator=(const PoliceReelle&) = delete;

    CanvasEnregistreur& canvas;
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter peintre{&image};
    CanvasQt mesure{peintre, 600};
  };

  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
  CanvasEnregistreur canvas;
};

TEST_F(ToolboxDessin, HeaderReturnsTheLineUnderTheTitlesItDrew) {
  struct Cas {
    const char* titre;
    const char* sousTitre;
    int attendu;
  };
  for (const Cas& c :
       {Cas{"", "", 4}, Cas{"Titre", "", 5}, Cas{"", "Sous-titre", 5}, Cas{"Titre", "Sous", 6}}) {
    SCOPED_TRACE(std::string(c.titre) + "|" + c.sousTitre);
    CanvasEnregistreur page;
    EXPECT_EQ(ImprimerEntetePage(page, 10, 20, c.titre, c.sousTitre, 2), 2 + c.attendu);
  }
  // An empty title leaves the subtitle on its own line, y0 + 6.
  ImprimerEntetePage(canvas, 10, 20, "", "Sous-titre", 2);
  ASSERT_NE(canvas.Texte("Sous-titre"), nullptr);
  EXPECT_EQ(canvas.Texte("Sous-titre")->points[0].y, 8 * 20);
}

TEST_F(ToolboxDessin, HeaderDrawsLogoTitlesAndWatermarkWhereThePageExpectsThem) {
  NomFichierPartie = "C:\\Parties\\Lycee\\Classe2";
  ImprimerEntetePage(canvas, 10, 20, "Bilan", "", 1);

  const auto images = canvas.DeType(Trace::Type::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].texte, "LOGO_ENTETE_TARNELIO");
  EXPECT_EQ(images[0].rect, (Rect{0, 20, 65, 100}));

  const auto textes = Textes();
  ASSERT_EQ(textes.size(), 4u);
  EXPECT_EQ(textes[0].texte, "Tarnelio Melisk");
  EXPECT_EQ(textes[0].points[0], (Point{70, 20}));
  EXPECT_EQ(textes[0].police.taille, 11);
  EXPECT_EQ(textes[1].texte, "Partie : Classe2 du " + DateCourteDuJour());
  EXPECT_EQ(textes[1].points[0], (Point{70, 80}));
  EXPECT_EQ(textes[1].police.style, STYLE_GRAS);
  // "Bilan" centred between 10 and 600: 10 + 295 - 15.
  EXPECT_EQ(textes[2].points[0], (Point{290, 120}));
  EXPECT_EQ(textes[2].police.style, STYLE_GRAS | STYLE_SOULIGNE);
  EXPECT_EQ(textes[2].police.taille, 11);
  EXPECT_EQ(textes[3].texte, "Tarnelio Melisk");
  EXPECT_EQ(textes[3].points[0], (Point{250, 220}));
  EXPECT_EQ(textes[3].police.orientation, -450);
  EXPECT_EQ(textes[3].police.taille, 20);
  EXPECT_EQ(textes[3].police.couleur, RVB(220, 220, 220));
  EXPECT_EQ(textes[3].brosse.style, BROSSE_VIDE);

  // End state: the font as on entry with no style, the brush clear.
  EXPECT_EQ(canvas.police, Police{});
  EXPECT_EQ(canvas.brosse.style, BROSSE_VIDE);
}

// A subtitle with a firm's name as long as a game holds is set smaller to stay between the header's
// edges, measured with the pages' real font.
TEST_F(ToolboxDessin, AHeaderTitleWiderThanItsRoomIsSetSmallerToStayInIt) {
  const PoliceReelle reelle(canvas);
  std::string nom = "Firme";
  while (nom.size() < 99) nom += " Manufacturing";
  nom.resize(99);
  const std::string sousTitre = "Entreprise 1/10 - " + nom + "     Unit\u00e9 : milliers d'euros";
  const int X = 72;
  ImprimerEntetePage(canvas, X, 100, "Rapports", sousTitre, 0);
  const Trace* t = canvas.Texte(sousTitre);
  ASSERT_NE(t, nullptr);
  EXPECT_LT(t->police.taille, canvas.police.taille + 3);
  EXPECT_GE(t->rect.gauche, X);
  EXPECT_LE(t->rect.droite, 60 * X);
  // The short title keeps its size.
  ASSERT_NE(canvas.Texte("Rapports"), nullptr);
  EXPECT_EQ(canvas.Texte("Rapports")->police.taille, canvas.police.taille + 3);
}

TEST_F(ToolboxDessin, HeaderWithoutLogoOrFolderStillDrawsItsTexts) {
  NomFichierPartie = "Classe2";
  canvas.imagesDisponibles = false;
  ImprimerEntetePage(canvas, 10, 20, "", "", 0);
  ASSERT_EQ(Textes().size(), 3u);
  EXPECT_EQ(Textes()[1].texte, "Partie : Classe2 du " + DateCourteDuJour());
}

TEST_F(ToolboxDessin, FooterDrawsPageNumberAndRuleAndGivesThePenBack) {
  canvas.stylo.couleur = RVB(1, 2, 3);
  ImprimerPiedPage(canvas, 1000, 10, 3);
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0].texte, "page 3");
  EXPECT_EQ(Textes()[0].points[0], (Point{310, 980}));
  ASSERT_EQ(Lignes().size(), 1u);
  EXPECT_EQ(Lignes()[0].points, (std::vector<Point>{{0, 1000}, {660, 1000}}));
  EXPECT_EQ(Lignes()[0].stylo.style, StyleTrait::Pointille);
  EXPECT_EQ(Lignes()[0].stylo.couleur, RVB(192, 192, 192));
  EXPECT_EQ(canvas.stylo, (Stylo{RVB(1, 2, 3), 1, StyleTrait::Continu}));

  CanvasEnregistreur sansNumero;
  ImprimerPiedPage(sansNumero, 1000, 10, 0);
  EXPECT_TRUE(sansNumero.DeType(Trace::Type::Texte).empty());
  EXPECT_EQ(sansNumero.DeType(Trace::Type::Ligne).size(), 1u);
}

TEST_F(ToolboxDessin, TextsAlignOneMarginInsideTheirBox) {
  struct Cas {
    int x1, x2, alignement;
    const char* texte;
    int x;
  };
  const Cas cas[] = {
      {100, 200, ALIGNEMENT_GAUCHE, "abcd", 106}, {100, 200, ALIGNEMENT_DROITE, "abcd", 170},
      {100, 201, ALIGNEMENT_CENTRE, "abc", 141},   // 100 + 50 - 9: the half units dropped
      {100, 118, ALIGNEMENT_GAUCHE, "abc", 106},   // exactly as wide as the box
      {100, 110, ALIGNEMENT_DROITE, "abcd", 100},  // too wide: from the left edge
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.x);
    CanvasEnregistreur page;
    EcrireTexte(page, c.x1, c.x2, 50, c.texte, c.alignement);
    EXPECT_EQ(page.traces.at(0).points[0], (Point{c.x, 50}));
  }
}

// A figure as wide as its cell less one margin stood against the rule on its other side, where a
// copy of the page read it as one number with the next cell's: it is set smaller until a margin
// stays at either side, whatever its alignment; one that fits so, or a text that is no figure, keeps
// its size. Measured with the pages' real font.
TEST_F(ToolboxDessin, AFigureKeepsAMarginAtEitherSideOfItsCell) {
  const PoliceReelle reelle(canvas);
  const int marge = canvas.LargeurTexte("_");
  struct Cas {
    const char* texte;
    int largeurCellule;  // beyond the text's own width at the page's size
    bool reduit;
  };
  const Cas cas[] = {
      {"257 429 504", marge + marge / 2, true},  // room for one margin only
      {"257 429 504", 2 * marge, false},         // a margin at either side
      {"-1\u202f234,5 %", marge, true},          // narrow no-break spaces, signs, separators
      {"1\u00a0234", marge, true},
      {"Moy. 1 234", marge, false},  // a label that holds figures is no figure
      {"12\u00e9", marge, false},
  };
  const int x1 = 1000;
  for (const Cas& c : cas) {
    for (const int alignement : {ALIGNEMENT_DROITE, ALIGNEMENT_GAUCHE, ALIGNEMENT_CENTRE}) {
      SCOPED_TRACE(::testing::Message() << c.texte << " aligned " << alignement);
      canvas.traces.clear();
      const int x2 = x1 + canvas.LargeurTexte(c.texte) + c.largeurCellule;
      EcrireTexte(canvas, x1, x2, 50, c.texte, alignement);
      EXPECT_EQ(canvas.police.taille, 8);
      const Trace* t = canvas.Texte(c.texte);
      ASSERT_NE(t, nullptr);
      if (!c.reduit) {
        EXPECT_EQ(t->police.taille, 8);
        continue;
      }
      EXPECT_LT(t->police.taille, 8);
      canvas.police = t->police;
      const int margeReduite = canvas.LargeurTexte("_");
      canvas.police.taille = 8;
      EXPECT_GE(t->rect.gauche, x1 + margeReduite);
      EXPECT_LE(t->rect.droite, x2 - margeReduite);
    }
  }
}

TEST_F(ToolboxDessin, TruncationKeepsAtLeastOneCharacter) {
  EXPECT_EQ(TronquerTexte(canvas, "abcdef", 20), "ab\u2026");
  EXPECT_EQ(TronquerTexte(canvas, "abcdef", 36), "abcdef");
  EXPECT_EQ(TronquerTexte(canvas, "ab cdef", 24), "ab\u2026");  // no blank before the sign
  EXPECT_EQ(TronquerTexte(canvas, "abcdef", 0), "a\u2026");
  EXPECT_EQ(TronquerTexte(canvas, "", 0), "");
  EXPECT_EQ(TronquerTexte(canvas, "\xC3\xA9t\xC3\xA9", 12), "\xC3\xA9\u2026");  // été: whole characters
}

// A firm's name is cut in its middle: two names that differ only at their end still read apart.
TEST_F(ToolboxDessin, ANameTooLongKeepsItsEnd) {
  EXPECT_EQ(TronquerNom(canvas, "abcdef", 36), "abcdef");
  const std::string un = TronquerNom(canvas, "Papeterie de la ville 1", 60);
  const std::string deux = TronquerNom(canvas, "Papeterie de la ville 2", 60);
  EXPECT_NE(un, deux);
  for (const std::string& nom : {un, deux}) {
    SCOPED_TRACE(nom);
    EXPECT_LE(canvas.LargeurTexte(nom), 60);
    EXPECT_NE(nom.find("\u2026"), std::string::npos);
    EXPECT_TRUE(nom.starts_with("Pap"));
  }
  EXPECT_TRUE(un.ends_with("e 1"));
  EXPECT_TRUE(deux.ends_with("e 2"));
}

TEST_F(ToolboxDessin, MultiLineTextCutsEveryHundredAndTwentyCharacters) {
  const std::string ligne(120, 'x');
  EXPECT_EQ(EcrireTexteMultiligne(canvas, 10, 20, 4, 3.0f, 1, 120, ligne), 4);
  EXPECT_EQ(CompterLignes(canvas, 120, ligne), 1);

  CanvasEnregistreur deux;
  EXPECT_EQ(EcrireTexteMultiligne(deux, 10, 20, 4, 3.0f, 1, 120, ligne + "y"), 5);
  EXPECT_EQ(CompterLignes(deux, 120, ligne + "y"), 2);
  const auto textes = deux.DeType(Trace::Type::Texte);
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0].points[0], (Point{40, 60}));
  EXPECT_EQ(textes[1].texte, "y");
  EXPECT_EQ(textes[1].points[0], (Point{40, 80}));

  CanvasEnregistreur vide;
  EXPECT_EQ(EcrireTexteMultiligne(vide, 10, 20, 4, 3.0f, 1, 120, ""), 4);
  EXPECT_EQ(vide.DeType(Trace::Type::Texte).size(), 1u);
  EXPECT_EQ(CompterLignes(vide, 120, ""), 1);

  // Tenths of a line: line 2.5 of a 20-unit grid is ordinate 50.
  CanvasEnregistreur dixiemes;
  EXPECT_EQ(EcrireTexteMultiligne(dixiemes, 1, 2, 0, 25.0f, 10, 120, "abc"), 35);
  EXPECT_EQ(dixiemes.traces.at(0).points[0], (Point{0, 50}));
}

TEST_F(ToolboxDessin, VerticalShadeRunsFromLightGreyToWhite) {
  DegradeVertical(canvas, 5, 100, 50, 1);
  ASSERT_EQ(Lignes().size(), 1u);
  EXPECT_EQ(Lignes()[0].stylo.couleur, RVB(247, 247, 247));
  EXPECT_EQ(Lignes()[0].points, (std::vector<Point>{{5, 100}, {55, 100}}));
  // The stripes darken what lies under them (a watermark stays seen); the pen is plain again after.
  EXPECT_TRUE(Lignes()[0].stylo.assombrit);
  EXPECT_FALSE(canvas.stylo.assombrit);

  CanvasEnregistreur haut;
  DegradeVertical(haut, 0, 100, 50, -10);
  const auto lignes = haut.DeType(Trace::Type::Ligne);
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(lignes.front().points[0].y, 100);
  EXPECT_EQ(lignes.back().points[0].y, 91);
  EXPECT_EQ(lignes.back().stylo.couleur, RVB(253, 253, 253));  // 9×255/10 + 1×247/10, each quotient cut

  CanvasEnregistreur rien;
  DegradeVertical(rien, 0, 100, 50, 0);
  EXPECT_TRUE(rien.traces.empty());
}

TEST_F(ToolboxDessin, TableWithoutBodyRowsDrawsHeaderRulesAndOuterFrame) {
  const float colonnes[] = {1.0f, 10.0f, 20.5f, 30.0f};
  DessinerTableau(canvas, 2.0f, colonnes, 0, 3, 1, 0, 10, 20, 2);

  ASSERT_EQ(canvas.traces.size(), 4u);
  EXPECT_EQ(canvas.traces[0].type, Trace::Type::Polygone);
  EXPECT_EQ(canvas.traces[0].points, (std::vector<Point>{{10, 40}, {300, 40}, {300, 60}, {10, 60}}));
  EXPECT_EQ(canvas.traces[0].stylo.epaisseur, 2);
  EXPECT_EQ(canvas.traces[0].brosse.style, BROSSE_VIDE);
  EXPECT_EQ(canvas.traces[1].points, (std::vector<Point>{{100, 40}, {100, 60}}));
  EXPECT_EQ(canvas.traces[2].points, (std::vector<Point>{{205, 40}, {205, 60}}));
  EXPECT_EQ(canvas.traces[3].points, canvas.traces[0].points);
  EXPECT_TRUE(canvas.DeType(Trace::Type::Cadre).empty());
  EXPECT_EQ(canvas.stylo.epaisseur, 1);
  EXPECT_EQ(canvas.brosse, (Brosse{COULEUR_BLANC, BROSSE_VIDE}));
}

TEST_F(ToolboxDessin, TableBodyRowsShareTheirEdges) {
  const float colonnes[] = {1.0f, 30.0f};
  DessinerTableau(canvas, 2.0f, colonnes, 0, 1, 1, 2, 10, 20, 1);
  const auto cadres = canvas.DeType(Trace::Type::Cadre);
  ASSERT_EQ(cadres.size(), 2u);
  EXPECT_EQ(cadres[0].rect, (Rect{10, 59, 300, 80}));
  EXPECT_EQ(cadres[1].rect, (Rect{10, 79, 300, 100}));
  EXPECT_EQ(cadres[0].brosse, (Brosse{COULEUR_NOIR, BROSSE_PLEINE}));
}

TEST_F(ToolboxDessin, FilledRectangleKeepsItsFillColourAfterwards) {
  DessinerRectangle(canvas, 1, 2, 3, 4, 3, BROSSE_CROIX, RVB(9, 8, 7));
  EXPECT_EQ(canvas.traces.at(0).brosse, (Brosse{RVB(9, 8, 7), BROSSE_CROIX}));
  EXPECT_EQ(canvas.traces.at(0).stylo.epaisseur, 3);
  EXPECT_EQ(canvas.brosse, (Brosse{RVB(9, 8, 7), BROSSE_VIDE}));
  EXPECT_EQ(canvas.stylo, (Stylo{COULEUR_NOIR, 1, StyleTrait::Continu}));
}

TEST_F(ToolboxDessin, SectionBandOpensAFrameThatCloseSectionShuts) {
  // x unit 10, y unit 20, band at ordinate 100: the frame's top is 100 + 1.3 × 20.
  const double haut = DessinerTitreSection(canvas, 0, 100, 10, 20, "Ventes");
  EXPECT_DOUBLE_EQ(haut, 126.0);
  // The band's factors are doubles: 2.4 × 10, 1.9 × 10, 0.3 × 20 and 1.7 × 20 each lie just
  // below a whole number, so they are cut one pixel lower.
  const Trace* titre = canvas.Texte("Ventes");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{23, 110}));
  EXPECT_EQ(titre->police.style, STYLE_GRAS);
  const auto arrondis = canvas.DeType(Trace::Type::RectangleArrondi);
  ASSERT_EQ(arrondis.size(), 2u);
  // The tab is 15 units wide at least (the title with its margins is only 76).
  EXPECT_EQ(arrondis[0].rect, (Rect{18, 104, 175, 136}));
  EXPECT_EQ(arrondis[0].stylo.epaisseur, 2);
  EXPECT_EQ(arrondis[1].rect, (Rect{18, 105, 173, 133}));
  EXPECT_EQ(arrondis[1].coinX, 8);
  EXPECT_EQ(canvas.stylo, (Stylo{COULEUR_NOIR, 1, StyleTrait::Continu}));
  EXPECT_EQ(canvas.brosse, (Brosse{COULEUR_BLANC, BROSSE_VIDE}));
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);

  CanvasEnregistreur fin;
  EXPECT_EQ(FermerSection(fin, 0, 500, 10, 20, haut), -1);
  auto lignes = fin.DeType(Trace::Type::Ligne);
  ASSERT_EQ(lignes.size(), 23u);  // 20 shade lines, then three sides
  // The left side one dot in, its line of 2 dots whole on the canvas.
  EXPECT_EQ(lignes[20].points, (std::vector<Point>{{1, 126}, {1, 500}}));
  EXPECT_EQ(lignes[22].points, (std::vector<Point>{{680, 500}, {680, 126}}));
  EXPECT_EQ(lignes[22].stylo.epaisseur, 2);
  EXPECT_EQ(fin.stylo.epaisseur, 1);
}

// A section's frame starts at the page's left edge, the printable area's on paper: its left side,
// 2 screen dots thick at the canvas's resolution and centred on its x, lies whole inside it.
TEST(CadreSection, LeftSideLiesWholeInsideThePrintableArea) {
  const struct {
    int resolution;
    int gauche;  // half of 2 × resolution / 96, rounded up
  } cas[] = {{96, 1}, {144, 2}, {300, 4}, {600, 7}, {1200, 13}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.resolution);
    CanvasEnregistreur page;
    page.resolution = c.resolution;
    EXPECT_EQ(BordGaucheCadre(page), c.gauche);
    FermerSection(page, 0, 500, 10, 20, 126);
    const auto lignes = page.DeType(Trace::Type::Ligne);
    ASSERT_EQ(lignes.size(), 23u);
    EXPECT_EQ(lignes[20].points, (std::vector<Point>{{c.gauche, 126}, {c.gauche, 500}}));
  }
}

TEST_F(ToolboxDessin, ClosingWithNoBandOpenDrawsNoLeftEdge) {
  EXPECT_EQ(FermerSection(canvas, 0, 500, 10, 20, -1), -1);
  auto lignes = Lignes();
  ASSERT_EQ(lignes.size(), 22u);
  EXPECT_EQ(lignes[20].points, (std::vector<Point>{{0, 500}, {680, 500}}));
  EXPECT_EQ(lignes[21].points, (std::vector<Point>{{680, 500}, {680, 60}}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
