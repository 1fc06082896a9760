// The rank chart and the printed rankings page: positions worked by hand from the chart frame and
// the units, the chart's ties and its empty cases, the job's title, the paper layout's guards, a
// failed printer, and the page printed through the real printer into a PDF file.

#include "views/PageClassements.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/CanvasQt.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TronquerNom.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/JeuxCouleursTest.h"
#include "tests/views/NumerosCriteres.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

using test::kCA;

// The first three apart from one another on the screen and in grey: each is drawn in the colour it
// was given, with a circle. Ten firms cannot all be: the later ones take marks of their own.
constexpr Couleur kCouleursApart[NB_ENTREPRISES_MAX] = {
    RVB(255, 0, 0),   RVB(0, 0, 255), RVB(0, 0, 0),   RVB(128, 0, 128), RVB(0, 128, 128),
    RVB(128, 128, 0), RVB(128, 0, 0), RVB(0, 0, 128), RVB(255, 0, 255), RVB(0, 128, 0)};

class PageClassementsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The charts below were worked by hand with firm labels of this form: "entr:2 Firme2" is 13
    // characters, 78 pixels. The language's own form is checked where the label is named.
    services.catalogue.DefinirTexte("Classements_EtiquetteEntreprise", "entr:%d %s");
    DefinirProfils(&profils);
    AnneeInitiale = 2017;
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
      NomEntreprise[i] = "Firme" + std::to_string(i + 1);
      CouleurEntreprise[i] = kCouleursApart[i];
    }
  }
  void TearDown() override {
    DefinirProfils(nullptr);
    GameFixture::TearDown();
  }

  // The turnover in slot 0, per firm the same value every year up to AnneeCourante.
  void ChiffresAffaires(Classements& c, const std::vector<float>& valeurs) {
    c.CritereSlot[0] = c.catalogue.EntreeVariable[kCA];
    for (std::size_t i = 0; i < valeurs.size(); ++i)
      for (int a = 1; a <= AnneeCourante; ++a) CA[i][a] = valeurs[i];
    c.AfficherClassement();
  }

  static bool ALigne(const CanvasEnregistreur& canvas, Point de, Point a) {
    for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
      if (t.points[0] == de && t.points[1] == a) return true;
    return false;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
  std::vector<Profil> profils;
};

// A frame of 311 × 212 gives the plot area 20, 20, 241 × 162.
void DessinerDansCadre(CanvasEnregistreur& canvas, const Classements& c) {
  DessinerGraphique(canvas, c, 1, 1, MARGE_GRAPHIQUE, MARGE_GRAPHIQUE, 311 - RETRAIT_LARGEUR_GRAPHIQUE,
                    212 - RETRAIT_HAUTEUR_GRAPHIQUE);
}

// The charts and the rank chart name a firm and a month alike, in the typography of the language:
// they read "Entr.:3 Charlie" and "entr:4 Delta", "Déc. 2027" and "déc. 2027" in one French session.
TEST(EtiquettesGraphiques, TheChartsAndTheRankChartNameFirmsAndMonthsAlikeInEachLanguage) {
  const struct {
    const char* langue;
    const char* entreprise;
    const char* mois;
  } cas[] = {{"00", "Entr.\u00a0: 3 Charlie",
              "d\xC3\xA9"
              "c."},
             {"01", "Firm 3: Charlie", "Dec."}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.langue);
    const test::ServicesDeTest services{std::string(c.langue)};
    EXPECT_EQ(Composer(Msg("Graphique_EtiquetteEntreprise"), {3, "Charlie"}), c.entreprise);
    EXPECT_EQ(Composer(Msg("Classements_EtiquetteEntreprise"), {3, "Charlie"}), c.entreprise);
    EXPECT_EQ(Msg("Graphique_dec"), c.mois);
    EXPECT_EQ(Msg("Classements_dec"), c.mois);
  }
}

TEST_F(PageClassementsTest, ChartOfTwoFirmsOverThreeYearsWorkedByHand) {
  NombreEntreprises = 2;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {100.0f, 50.0f});
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);

  // Ranks 81 pixels apart, their labels 6 wide and 12 high ending 4 pixels left of the axis,
  // 2 left of their ticks, centred on them.
  ASSERT_NE(canvas.Texte("1"), nullptr);
  EXPECT_EQ(canvas.Texte("1")->points[0], (Point{10, 14}));
  ASSERT_NE(canvas.Texte("2"), nullptr);
  EXPECT_EQ(canvas.Texte("2")->points[0], (Point{10, 95}));
  EXPECT_TRUE(ALigne(canvas, {18, 20}, {23, 20}));
  EXPECT_TRUE(ALigne(canvas, {18, 101}, {23, 101}));
  // The firms' labels, 78 pixels wide, 4 pixels after the last year, end 4 pixels before the
  // frame's room right of the plot (50 pixels) closes: 241 + 50 - 8 - 78 leaves 205 pixels, years
  // 68 pixels apart; the axis ends at 261.
  for (int y = 1; y <= 3; ++y) {
    SCOPED_TRACE(y);
    const int x = 20 + 68 * y;
    EXPECT_TRUE(ALigne(canvas, {x, 178}, {x, 187}));
    const Trace* etiquette = canvas.Texte(Msg("Classements_dec") + " " + std::to_string(2016 + y));
    ASSERT_NE(etiquette, nullptr);
    EXPECT_EQ(etiquette->points[0], (Point{x - 15, 197}));
  }
  EXPECT_TRUE(ALigne(canvas, {20, 182}, {261, 182}));
  // Firm 0 first every year, firm 1 second, its line one unit higher.
  EXPECT_TRUE(ALigne(canvas, {20, 182}, {88, 20}));
  EXPECT_TRUE(ALigne(canvas, {88, 20}, {156, 20}));
  EXPECT_TRUE(ALigne(canvas, {156, 20}, {224, 20}));
  EXPECT_TRUE(ALigne(canvas, {20, 181}, {88, 100}));
  EXPECT_TRUE(ALigne(canvas, {88, 100}, {156, 100}));
  EXPECT_TRUE(ALigne(canvas, {156, 100}, {224, 100}));
  const std::vector<Trace> cercles = canvas.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(cercles.size(), 6u);
  // Firm 1's circle rises with its line, which passes through it.
  EXPECT_EQ(cercles[3].rect, (Rect{84, 96, 92, 104}));
  EXPECT_EQ(cercles[3].stylo.couleur, CouleurEntreprise[1]);
  EXPECT_EQ(cercles[3].stylo.epaisseur, 1);
  // The firms' labels after the last year.
  const Trace* label = canvas.Texte(Composer(Msg("Classements_EtiquetteEntreprise"), {2, "Firme2"}));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->points[0], (Point{228, 93}));
}

TEST_F(PageClassementsTest, LongFirmNamesBringTheYearsCloserAndEndInsideTheFrame) {
  NombreEntreprises = 3;
  AnneeCourante = 3;
  NomEntreprise[1] = "Les Ateliers Reunis du Grand Nord";
  Classements c;
  ChiffresAffaires(c, {30.0f, 20.0f, 10.0f});
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);
  int etiquettes = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string texte = Composer(Msg("Classements_EtiquetteEntreprise"), {i + 1, NomEntreprise[i]});
    // The years keep half the plot: the long name is cut to 120 pixels in its middle, "…"
    // included, its end kept.
    const std::string ecrit = i == 1 ? TronquerNom(canvas, texte, 120) : texte;
    if (i == 1) {
      EXPECT_TRUE(ecrit.ends_with("Nord")) << ecrit;
      EXPECT_NE(ecrit.find("\xE2\x80\xA6"), std::string::npos) << ecrit;
    }
    const Trace* label = canvas.Texte(ecrit);
    ASSERT_NE(label, nullptr) << ecrit;
    ++etiquettes;
    EXPECT_LE(label->points[0].x + canvas.LargeurTexte(ecrit), 311 - 4) << ecrit;
  }
  EXPECT_EQ(etiquettes, 3);
}

TEST_F(PageClassementsTest, FirmLinesArePaintedInTheirColourTwoUnitsWide) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  Classements c;
  ChiffresAffaires(c, {10.0f, 20.0f});
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);
  bool vu = false;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[0] == (Point{20, 181})) {
      vu = true;
      EXPECT_EQ(t.stylo.couleur, CouleurEntreprise[1]);
      EXPECT_EQ(t.stylo.epaisseur, 2);
      // One year: the whole width the labels leave between the origin and the year.
      EXPECT_EQ(t.points[1], (Point{225, 19})) << "firm 1 leads at year 1";
    }
  EXPECT_TRUE(vu);
}

TEST_F(PageClassementsTest, TiedFirmsShareTheHeightOfTheBestPosition) {
  NombreEntreprises = 3;
  AnneeCourante = 1;
  Classements c;
  ChiffresAffaires(c, {40.0f, 40.0f, 10.0f});
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);
  const std::vector<Trace> cercles = canvas.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(cercles.size(), 3u);
  // The circles on the same spot, the second firm's raised a unit with its line.
  EXPECT_EQ(cercles[1].rect, (Rect{cercles[0].rect.gauche, cercles[0].rect.haut - 1, cercles[0].rect.droite,
                                   cercles[0].rect.bas - 1}));
  EXPECT_NE(cercles[0].rect, cercles[2].rect);
  // The lines one unit apart.
  EXPECT_TRUE(ALigne(canvas, {20, 182}, {225, 20}));
  EXPECT_TRUE(ALigne(canvas, {20, 181}, {225, 19}));
}

// Three firms tied in the last year, second: their labels beside the shared point stand one under
// the other, the first where it stands with no tie, none on another's line, and the firm under them
// still clear of the last, at 96 and 144 dots per inch.
TEST_F(PageClassementsTest, TiedFirmsLabelsStandOneUnderTheOther) {
  NombreEntreprises = 5;
  AnneeCourante = 2;
  QImage image(8, 8, QImage::Format_RGB32);
  QPainter peintre(&image);
  for (const int points : {POINTS_ECRAN_PAR_POUCE, 144}) {
    SCOPED_TRACE(points);
    CanvasQt mesure(peintre, points);
    const auto etiquettes = [&](const std::vector<float>& valeurs) {
      Classements c;
      ChiffresAffaires(c, valeurs);
      CanvasEnregistreur canvas;
      canvas.mesure = &mesure;
      DessinerGraphique(canvas, c, 1, 1, MARGE_GRAPHIQUE, MARGE_GRAPHIQUE, 500 - RETRAIT_LARGEUR_GRAPHIQUE,
                        400 - RETRAIT_HAUTEUR_GRAPHIQUE);
      std::vector<Rect> rects;
      for (int i = 0; i < 5; ++i) {
        const Trace* t =
            canvas.Texte(Composer(Msg("Classements_EtiquetteEntreprise"), {i + 1, NomEntreprise[i]}));
        rects.push_back(t != nullptr ? t->rect : Rect{});
        EXPECT_NE(t, nullptr) << i;
      }
      return rects;
    };
    const std::vector<Rect> seules = etiquettes({60.0f, 40.0f, 30.0f, 20.0f, 10.0f});
    const std::vector<Rect> ex = etiquettes({60.0f, 40.0f, 40.0f, 40.0f, 10.0f});
    EXPECT_EQ(ex[1], seules[1]);
    for (std::size_t i = 0; i < ex.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        const Rect& a = ex[i];
        const Rect& b = ex[j];
        EXPECT_FALSE(a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas)
            << "firm " << i + 1 << "'s label over firm " << j + 1 << "'s";
      }
    EXPECT_LT(ex[1].haut, ex[2].haut);
    EXPECT_LT(ex[2].haut, ex[3].haut);
  }
}

TEST_F(PageClassementsTest, YearLabelsThatWouldOverlapAreLeftOutButEveryTickStays) {
  NombreEntreprises = 2;
  AnneeCourante = 10;
  Classements c;
  ChiffresAffaires(c, {1.0f, 2.0f});
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);
  // 20 pixels a year against labels 60 wide: one year in three keeps its label, the last first.
  std::vector<int> gauches;
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (t.texte.rfind(Msg("Classements_dec"), 0) == 0) gauches.push_back(t.points[0].x);
  ASSERT_FALSE(gauches.empty());
  EXPECT_EQ(gauches.front(), 20 + 10 * 20 - 15);
  for (std::size_t k = 1; k < gauches.size(); ++k)
    EXPECT_GE(gauches[k - 1] - gauches[k],
              canvas.LargeurTexte(Msg("Classements_dec") + " 2020") + canvas.LargeurTexte(" "))
        << "two labels touch, read as one";
  int ticks = 0;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[0].y == 178 && t.points[1].y == 187) ++ticks;
  EXPECT_EQ(ticks, 10);
}

TEST_F(PageClassementsTest, NoYearPlayedDrawsTheAxesAndRanksOnly) {
  NombreEntreprises = 3;
  AnneeCourante = 0;
  Classements c;
  c.CritereSlot[0] = c.catalogue.EntreeVariable[kCA];
  CanvasEnregistreur canvas;
  DessinerDansCadre(canvas, c);
  EXPECT_TRUE(canvas.DeType(Trace::Type::Ellipse).empty());
  EXPECT_EQ(canvas.DeType(Trace::Type::Texte).size(), 3u) << "the rank labels";
  EXPECT_EQ(canvas.DeType(Trace::Type::Ligne).size(), 6u + 3u) << "two arrows and the rank ticks";
}

TEST_F(PageClassementsTest, NoSlotHidesTheChartOnScreenButNotOnPaper) {
  NombreEntreprises = 2;
  AnneeCourante = 2;
  Classements c;
  c.AfficherClassement();
  CanvasEnregistreur ecran;
  DessinerDansCadre(ecran, c);
  EXPECT_TRUE(ecran.traces.empty());

  c.ImpressionEnCours = true;
  CanvasEnregistreur papier;
  DessinerDansCadre(papier, c);
  // Every firm scores the same: all at rank 1, the second firm's circles raised a unit with its line.
  const std::vector<Trace> cercles = papier.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(cercles.size(), 4u);
  for (std::size_t k = 0; k < cercles.size(); ++k)
    EXPECT_EQ(cercles[k].rect.haut, 20 - 4 - static_cast<int>(k / 2)) << k;
}

TEST_F(PageClassementsTest, PreviewPageWorkedByHand) {
  NombreEntreprises = 2;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {100.0f, 50.0f});
  CanvasEnregistreur canvas;
  DessinerImpression(canvas, c, 11, 16, {311, 212});

  // The header's lines 19 pixels apart: the game line is its fourth.
  const std::vector<Trace> textes = canvas.DeType(Trace::Type::Texte);
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const Trace& t) {
    return t.texte.rfind(Msg("Synthese_NomDeLaPartie"), 0) == 0 && t.points[0] == Point{77, 57};
  }));
  EXPECT_EQ(canvas.Texte(Msg("Classements_Ponderations"))->points[0], (Point{572, 128}));
  const Trace* critere = canvas.Texte(Composer(Msg("Classements_CritereNumero"), {1}));
  ASSERT_NE(critere, nullptr);
  EXPECT_EQ(critere->points[0], (Point{55, 160}));
  EXPECT_EQ(canvas.Texte(c.TexteSlot(0))->points[0], (Point{187, 160}));
  EXPECT_EQ(canvas.Texte("1")->points[0], (Point{605, 160})) << "the weight";
  const std::vector<Trace> cadres = canvas.DeType(Trace::Type::Cadre);
  ASSERT_EQ(cadres.size(), 2u);
  EXPECT_EQ(cadres[0].rect, (Rect{22, 144, 660, 184}));
  EXPECT_EQ(cadres[0].brosse, (Brosse{COULEUR_NOIR, BROSSE_PLEINE})) << "a frame is drawn with a solid brush";
  EXPECT_EQ(cadres[1].rect, (Rect{33, 238, 660, 320}));
  // The ranking title and the table's rows.
  bool titre = false;
  for (const Trace& t : textes)
    if (t.texte == Msg("Classements_Classement") && t.points[0] == Point{220, 208}) titre = true;
  EXPECT_TRUE(titre);
  for (int r = 0; r <= 2; ++r)
    for (int col = 0; col < COLONNES_CLASSEMENT; ++col) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(col));
      const Point attendu{(10 + 15 * col) * 11, 240 + 24 * r};
      EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const Trace& t) {
        return t.texte == c.grille[r][col] && t.points[0] == attendu;
      }));
    }
  EXPECT_EQ(canvas
                .Texte(Msg("Classements_Classementdesentreprisesparann\xC3\xA9"
                           "e"))
                ->points[0],
            (Point{220, 352}));
  // The chart at 33, 400, 594 × 480: its vertical axis from the origin to the arrow.
  EXPECT_TRUE(ALigne(canvas, {33, 880}, {33, 392}));
  EXPECT_TRUE(ALigne(canvas, {33, 880}, {627, 880}));
}

TEST_F(PageClassementsTest, ChosenProfileTakesALineAndSlotsFollowEachOther) {
  NombreEntreprises = 2;
  AnneeCourante = 2;
  Classements c;
  for (const int k : {1, 4, 8}) c.CritereSlot[k] = c.catalogue.EntreeVariable[kCA];
  c.AfficherClassement();
  c.AjouterProfil("mon profil");
  CanvasEnregistreur canvas;
  DessinerImpression(canvas, c, 11, 16, {311, 212});
  const Trace* profil = canvas.Texte(LibelleDeuxPoints(Msg("NomProfil_Caption")) + " mon profil");
  ASSERT_NE(profil, nullptr);
  EXPECT_EQ(profil->points[0], (Point{55, 128}));
  EXPECT_EQ(canvas.Texte(Msg("Classements_Ponderations"))->points[0].y, 144);
  // Slots 2, 5 and 9 on three rows 24 pixels apart; the frame closes 4.5 lines down.
  for (int r = 0; r < 3; ++r) {
    const Trace* t = canvas.Texte(Composer(Msg("Classements_CritereNumero"), {std::vector{2, 5, 9}[r]}));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->points[0].y, 176 + 24 * r);
  }
  EXPECT_EQ(canvas.DeType(Trace::Type::Cadre)[0].rect, (Rect{22, 160, 660, 248}));
}

TEST_F(PageClassementsTest, JobTitleNamesGameProfileYearsAndYear) {
  NombreEntreprises = 2;
  AnneeCourante = 3;
  NomFichierPartie = "C:\\Jeux\\partie1";
  Classements c;
  c.nombreAnnees = 2;
  EXPECT_EQ(TitreImpressionClassements(c), "partie1 - " + Msg("Classement_Impression_Title") + " - 2 " +
                                               Msg("Classements_Annees") + " - 2019");
  c.AjouterProfil("P");
  EXPECT_EQ(TitreImpressionClassements(c), "partie1 - " + Msg("Classement_Impression_Title") + " P - 2 " +
                                               Msg("Classements_Annees") + " - 2019");
}

TEST_F(PageClassementsTest, SmallPageKeepsTheChartMultipliersAtOne) {
  NombreEntreprises = 2;
  AnneeCourante = 2;
  Classements c;
  ChiffresAffaires(c, {1.0f, 2.0f});
  test::ImprimanteEnregistreuse imprimante;
  imprimante.largeur = 200;
  imprimante.hauteur = 150;
  ASSERT_TRUE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
  EXPECT_EQ(c.EchelleImpressionX, 1);
  EXPECT_EQ(c.EchelleImpressionY, 1);
  EXPECT_FALSE(c.ImpressionEnCours);
}

TEST_F(PageClassementsTest, PrintedPageUsesPaperSpacingAndFitsTheChart) {
  NombreEntreprises = 2;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {100.0f, 50.0f});
  test::ImprimanteEnregistreuse imprimante;
  imprimante.largeur = 4961;
  imprimante.hauteur = 7016;
  ASSERT_TRUE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const CanvasEnregistreur& page = imprimante.pages[0];
  const int u = UniteImpressionClassements(page.PixelsParPouceY());
  // The header spaced for paper ends on line 5; the body starts 3 lines further, in lines of uy.
  EXPECT_EQ(page.Texte(Msg("Classements_Ponderations"))->points[0], (Point{52 * u, 8 * u}));
  EXPECT_EQ(c.EchelleImpressionX, 4961 / 311);
  const int PL = 7016 / u - 2;
  EXPECT_EQ(c.EchelleImpressionY, std::max(1, 7016 / 212 * 25 / PL)) << "the chart starts on line 25";
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Classements_EnvoyeImprimante"));
  EXPECT_EQ(imprimante.GetTitre(), TitreImpressionClassements(c));
}

// On paper the chart is scaled by the page: each firm's line is still raised one screen dot a firm
// in the page's units, and passes through its own circles.
TEST_F(PageClassementsTest, PrintedLinesPassThroughTheirOwnCircles) {
  NombreEntreprises = 10;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95});
  CA[3][2] = 15;
  test::ImprimanteEnregistreuse imprimante;
  imprimante.largeur = 4961;
  imprimante.hauteur = 7016;
  ASSERT_TRUE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
  const CanvasEnregistreur& page = imprimante.pages[0];
  ASSERT_GT(c.EchelleImpressionY, 1);
  std::vector<int> departs;
  // Each firm's line and marks in the colour it is drawn in.
  const std::vector<TraceFirme> traces =
      TracesDistinctes(std::vector<Couleur>(std::begin(kCouleursApart), std::end(kCouleursApart)),
                       COULEUR_BLANC, {}, MARQUES_POINTS);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const Couleur couleur = traces[static_cast<std::size_t>(i)].couleur;
    int segments = 0;
    for (const Trace& l : page.DeType(Trace::Type::Ligne)) {
      if (l.stylo.couleur != couleur || l.stylo.epaisseur != 2) continue;
      if (segments++ == 0) departs.push_back(l.points[0].y);
      bool surCercle = false;
      for (const Trace& e : test::Marques(page)) {
        const Rect boite = test::BoiteMarque(e);
        surCercle =
            surCercle || (e.stylo.couleur == couleur && (boite.gauche + boite.droite) / 2 == l.points[1].x &&
                          (boite.haut + boite.bas) / 2 == l.points[1].y);
      }
      EXPECT_TRUE(surCercle) << l.points[1].x << ", " << l.points[1].y;
    }
    EXPECT_EQ(segments, 3);
  }
  // On paper no firm is raised: every line starts at the origin, every point at its rank.
  ASSERT_EQ(departs.size(), 10u);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(departs[0], departs[i]) << i;
}

// Whatever colour a firm is given, its rank line and circles are seen on the white page.
TEST_F(PageClassementsTest, EveryRankLineIsSeenWhateverTheFirmsColour) {
  NombreEntreprises = 4;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {10, 20, 30, 40});
  for (const Couleur couleur :
       {RVB(252, 252, 252), RVB(255, 255, 200), RVB(200, 255, 255), RVB(255, 255, 0)}) {
    SCOPED_TRACE(couleur);
    for (int i = 0; i < 4; ++i) CouleurEntreprise[i] = couleur;
    test::ImprimanteEnregistreuse imprimante;
    ASSERT_TRUE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
    int marques = 0;
    for (const Trace& t : imprimante.pages[0].traces) {
      const bool ligne = t.type == Trace::Type::Ligne && t.stylo.epaisseur == 2;
      if (!ligne && t.type != Trace::Type::Ellipse && t.type != Trace::Type::Polygone) continue;
      ++marques;
      EXPECT_GE(Contraste(t.stylo.couleur, COULEUR_BLANC), CONTRASTE_TRAIT);
    }
    EXPECT_EQ(marques, 4 * 3 * 2);
  }
}

// Over sets of colours a teacher may choose, every two firms' lines on the rank chart differ in
// colour by the least CIEDE2000 distance or by their marks, as drawn.
TEST_F(PageClassementsTest, EveryPairOfFirmsIsToldApartWhateverTheirColours) {
  NombreEntreprises = 10;
  AnneeCourante = 3;
  Classements c;
  ChiffresAffaires(c, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  for (const test::JeuCouleurs& jeu : test::JeuxCouleursEnseignant()) {
    SCOPED_TRACE(jeu.nom);
    for (int i = 0; i < 10; ++i) CouleurEntreprise[i] = jeu.couleurs[static_cast<std::size_t>(i)];
    CanvasEnregistreur canvas;
    DessinerDansCadre(canvas, c);
    // Each firm's line and marks in turn, a segment and a mark a year.
    std::vector<test::LookDessine> looks;
    int k = 0;
    for (const Trace& t : canvas.traces) {
      if (t.type != Trace::Type::Ellipse && t.type != Trace::Type::Polygone) continue;
      if (k++ % AnneeCourante == 0) looks.push_back(test::LookDe(t));
    }
    ASSERT_EQ(looks.size(), 10u);
    EXPECT_EQ(test::PairesConfondues(looks), std::vector<std::string>{});
  }
}

// Ten firms with long names on paper, texts measured in the font they are printed with: every text
// of the page clear of the others, of the rules and of the circles; the ranks' numbers left of the
// axis, which the multiplied chart would otherwise run into.
TEST_F(PageClassementsTest, TenFirmsPrintedKeepEveryTextClearOfTheRules) {
  NombreEntreprises = 10;
  AnneeCourante = 4;
  NomEntreprise[5] = "Foxtrot & Sons Stationery";
  NomEntreprise[9] = "Juliett Worldwide Papeteries";
  Classements c;
  ChiffresAffaires(c, {10, 20, 30, 40, 50, 60, 70, 80, 90, 95});
  QImage image(8, 8, QImage::Format_RGB32);
  QPainter peintre(&image);
  CanvasQt mesure(peintre, UNITES_PAGE_PAR_POUCE);
  test::ImprimanteEnregistreuse imprimante;
  imprimante.mesure = &mesure;
  ASSERT_TRUE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
  ASSERT_EQ(imprimante.pages.size(), 1u);
  for (const std::string& faute : imprimante.pages[0].TextesSurTraits()) ADD_FAILURE() << faute;
}

TEST_F(PageClassementsTest, PrinterFailureReportsAnErrorAndNoSentBox) {
  NombreEntreprises = 2;
  AnneeCourante = 1;
  Classements c;
  ChiffresAffaires(c, {1.0f, 2.0f});
  for (const bool refus : {true, false}) {
    SCOPED_TRACE(refus ? "job refused" : "pages not taken");
    test::ImprimanteEnregistreuse imprimante;
    imprimante.accepter = !refus;
    imprimante.echecFin = !refus;
    dialogues.demandes.clear();
    EXPECT_FALSE(ImprimerClassements(c, {311, 212}, imprimante, dialogues));
    EXPECT_FALSE(c.ImpressionEnCours);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg("Classements_EchecImpression"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
  }
}

TEST_F(PageClassementsTest, RealPrinterWritesTheHeadingAndEveryFirmToPdf) {
  NombreEntreprises = 4;
  AnneeCourante = 2;
  Classements c;
  ChiffresAffaires(c, {4.0f, 3.0f, 2.0f, 1.0f});
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath(QStringLiteral("classements.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerClassements(c, {311, 212}, Printer(), dialogues);
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);
  const QString texte = test::TexteDuPdf(fichier);
  EXPECT_TRUE(texte.contains(QString::fromStdString(Msg("Classements_ClassementSurUneMoyenne"))));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(texte.contains(QStringLiteral("Firme%1").arg(i))) << i;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
