// The scatter plot without its window: the outward rounding of the ranges, the print factors, the
// panels' layout, the choice of the tables, the drawing on a recording canvas (ranges, graduations,
// points, factors), the read-out of values and the printed page with its failures.

#include "views/Nuage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "platform/CanvasQt.h"
#include "services/ChampNombre.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/JeuxCouleursTest.h"
#include "tests/views/SegmentsCroises.h"
#include "views/OutilsDessin.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

// The design's window: client 749 × 489, so 755 × 539 outside.
const TailleVue kFenetre = TailleExterieureVue(LARGEUR_CLIENT_NUAGE, HAUTEUR_CLIENT_NUAGE);
constexpr int kBas = HAUT_GRAPHE_NUAGE + 539 - MARGE_VERTICALE_NUAGE;  // the plot's bottom, 439

TEST(ArrondirBornes, WidensToMultiplesOfThePowerOfTenBelowTheMagnitude) {
  struct Cas {
    float min, max;
    float pas;
    int decimales;
    float minArrondi, maxArrondi;
  };
  const Cas cas[] = {
      {0, 12345, 10000, 0, 0, 20000}, {0, 130, 100, 0, 0, 200},         {0, 1000, 100, 0, 0, 1000},
      {-250, 800, 100, 0, -300, 800}, {0, 0.35f, 0.1f, 1, 0, 0.4f},     {0, 0, 0.5f, 1, 0, 1},
      {0, 1, 0.1f, 1, 0, 1},          {0, 1001, 1000, 0, 0, 2000},      {3, 3, 1, 0, 3, 3},
      {0, 0.0000001f, 0.5f, 1, 0, 1}, {-0.02f, 0, 0.01f, 2, -0.02f, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
    float min = c.min, max = c.max;
    int decimales = -1;
    EXPECT_FLOAT_EQ(ArrondirBornes(min, max, decimales), c.pas);
    EXPECT_EQ(decimales, c.decimales);
    EXPECT_NEAR(min, c.minArrondi, 1e-6);
    EXPECT_NEAR(max, c.maxArrondi, 1e-6);
  }
}

TEST(ArrondirBornes, ARangeThatIsNotFiniteBecomesZeroToOne) {
  for (const float v : {INFINITY, -INFINITY, NAN}) {
    float min = 0, max = v;
    int decimales = 0;
    EXPECT_FLOAT_EQ(ArrondirBornes(min, max, decimales), 0.5f);
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(max, 1.0f);
  }
}

TEST(CalculerFacteurs, WholeQuotientsOfThePageOverTheWindowNeverBelowOne) {
  EXPECT_EQ(CalculerFacteurs(4637, 6715, kFenetre), (FacteursImpression{6, 12}));
  EXPECT_EQ(CalculerFacteurs(4800, 6600, {900, 620}), (FacteursImpression{5, 10}));
  EXPECT_EQ(CalculerFacteurs(500, 400, kFenetre), (FacteursImpression{1, 1}));
  EXPECT_EQ(CalculerFacteurs(4800, 6600, {0, 0}), (FacteursImpression{4800, 6600}));
}

TEST(DisposerNuage, YearPanelRightOfTheFirmButtonsAndHiddenWhenTooNarrow) {
  const DispositionNuage d = DisposerNuage(kFenetre, 3);
  EXPECT_EQ(d.gauchePanel, 120);
  EXPECT_EQ(d.largeurPanel, 755 - 90 - 40);
  EXPECT_TRUE(d.panelVisible);
  EXPECT_EQ(d.largeurPanel2, 745);
  EXPECT_EQ(d.hautPanelBas, 539 - 84);
  EXPECT_EQ(d.gaucheRetour, 745 - 100);
  EXPECT_FALSE(DisposerNuage({130, 300}, 3).panelVisible);
  EXPECT_TRUE(DisposerNuage({131, 300}, 3).panelVisible);
}

class NuageTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSeparateurDecimal('.');
    NombreEntreprises = 3;
    AnneeCourante = 3;
    AnneeInitiale = 2000;
    // Three colours told apart on the screen and in grey keep their circles; the others, near
    // blues, take marks of their own.
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) CouleurEntreprise[e] = RVB(10 * e + 5, 0, 200);
    CouleurEntreprise[0] = RVB(255, 0, 0);
    CouleurEntreprise[1] = RVB(0, 0, 128);
    CouleurEntreprise[2] = RVB(128, 0, 128);
    services.AjouterMonnaieDemarrage();
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  // Every firm's price and sales the same in every year, year index 0 included.
  static void Partout(float prix, float ventes) {
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e)
      for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
        PVA[e][a] = prix;
        VentesReellesA[e][a] = ventes;
      }
  }

  // The texts drawn left of the plot, top to bottom: the vertical graduations.
  static std::vector<std::string> EtiquettesY(const CanvasEnregistreur& c, const Nuage& n) {
    std::vector<std::string> textes;
    for (const Trace& t : c.DeType(Trace::Type::Texte))
      if (t.points[0].x < n.gaucheGraphe) textes.push_back(t.texte);
    textes.erase(std::remove(textes.begin(), textes.end(), Nuage::LegendeY()), textes.end());
    return textes;
  }

  // The texts drawn just under the plot's bottom line: the horizontal graduations.
  static std::vector<std::string> EtiquettesX(const CanvasEnregistreur& c) {
    std::vector<std::string> textes;
    for (const Trace& t : c.DeType(Trace::Type::Texte))
      if (t.points[0].y == kBas + ECART_ETIQUETTE_X_NUAGE) textes.push_back(t.texte);
    return textes;
  }

  test::ServicesDeTest services{"00"};
};

TEST_F(NuageTest, ChoosesThePlottedTablesFromTheCriterionAndTheProduct) {
  Nuage n;
  EXPECT_EQ(n.TableX(), &PVA);
  EXPECT_EQ(n.TableY(), &VentesReellesA);
  n.ChoisirProduit(1);
  n.ChoisirCritere(3);
  EXPECT_EQ(n.TableX(), &NoteQualiteB);
  EXPECT_EQ(n.TableY(), &VentesReellesB);
  EXPECT_EQ(n.LegendeX(), Msg("Nuage_LegendeXnotequalit\xC3\xA9"));
  n.ChoisirProduit(2);
  n.ChoisirCritere(1);
  EXPECT_EQ(n.TableX(), &PBC);
  n.ChoisirCritere(2);
  EXPECT_EQ(n.TableX(), &QLC);
  EXPECT_EQ(n.TableY(), &VentesReellesC);
  n.ChoisirCritere(-1);
  EXPECT_FALSE(n.SerieChoisie());
  EXPECT_EQ(n.TableY(), nullptr);
}

TEST_F(NuageTest, OpensWithEveryYearPlayedAndEveryFirmInPlayShown) {
  Nuage n;
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(n.AnneeTracee(a), a <= 3) << a;
  for (int e = 0; e < 10; ++e) EXPECT_EQ(n.EntrepriseAffichee(e), e < 3) << e;
  EXPECT_EQ(Nuage::Criteres().size(), 4u);
  n.BasculerEntreprise(2);
  EXPECT_FALSE(n.EntrepriseAffichee(1));
  n.BasculerEntreprise(1);
  n.BasculerEntreprise(3);
  EXPECT_TRUE(n.AucuneEntrepriseAffichee());
  n.BasculerEntreprise(3);
  EXPECT_TRUE(n.EntrepriseAffichee(2));
}

// Whatever colour a firm is given, its circles are seen on the white plot and its years read.
TEST_F(NuageTest, EveryPointIsSeenWhateverTheFirmsColour) {
  Partout(40, 700);
  for (const Couleur couleur :
       {RVB(252, 252, 252), RVB(255, 255, 200), RVB(200, 255, 255), RVB(255, 255, 0)}) {
    SCOPED_TRACE(couleur);
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) CouleurEntreprise[e] = couleur;
    Nuage n;
    CanvasEnregistreur c;
    n.DessinerNuage(c, kFenetre);
    const std::vector<Trace> cercles = c.DeType(Trace::Type::Ellipse);
    ASSERT_FALSE(cercles.empty());
    for (const Trace& t : cercles) EXPECT_GE(Contraste(t.stylo.couleur, COULEUR_BLANC), CONTRASTE_TRAIT);
    for (const Trace& t : c.DeType(Trace::Type::Texte))
      EXPECT_GE(Contraste(t.police.couleur, COULEUR_BLANC), CONTRASTE_TEXTE) << t.texte;
  }
}

// Over sets of colours a teacher may choose, every two firms' points differ in colour by the least
// CIEDE2000 distance or by their marks, as drawn.
TEST_F(NuageTest, EveryPairOfFirmsIsToldApartWhateverTheirColours) {
  NombreEntreprises = 10;
  for (int e = 0; e < 10; ++e)
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      PVA[e][a] = 40.0f + e;
      VentesReellesA[e][a] = 700.0f + 30.0f * e + a;
    }
  for (const test::JeuCouleurs& jeu : test::JeuxCouleursEnseignant()) {
    SCOPED_TRACE(jeu.nom);
    for (int e = 0; e < 10; ++e) CouleurEntreprise[e] = jeu.couleurs[static_cast<std::size_t>(e)];
    Nuage n;
    CanvasEnregistreur c;
    n.DessinerNuage(c, kFenetre);
    // Each firm's points in turn, one a year.
    std::vector<test::LookDessine> looks;
    int k = 0;
    for (const Trace& t : c.traces) {
      if (t.type != Trace::Type::Ellipse && t.type != Trace::Type::Polygone) continue;
      if (k++ % AnneeCourante == 0) looks.push_back(test::LookDe(t));
      EXPECT_GE(Contraste(t.stylo.couleur, COULEUR_BLANC), CONTRASTE_TRAIT);
    }
    ASSERT_EQ(looks.size(), 10u);
    EXPECT_EQ(test::PairesConfondues(looks), std::vector<std::string>{});
  }
}

TEST_F(NuageTest, NoYearPlottedGivesBothAxesFromZeroToOneAndNoPoint) {
  Partout(40, 700);
  Nuage n;
  for (int a = 1; a <= 3; ++a) n.ChoisirAnnee(a, false);
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesY(c, n), (std::vector<std::string>{"1.0", "0.5", "0.0"}));
  EXPECT_EQ(EtiquettesX(c), (std::vector<std::string>{"1.0", "0.5", "0.0"}));
  EXPECT_TRUE(c.DeType(Trace::Type::Ellipse).empty());
  // The left margin holds "1.0" (three characters of 6 units) and 10 units.
  EXPECT_EQ(n.gaucheGraphe, 28);
  EXPECT_EQ(n.largeurGraphe, 755 - 28 - 100);
  EXPECT_EQ(n.hauteurGraphe, 339);
}

TEST_F(NuageTest, EqualValuesGiveOneGraduationAtTheFarEndWhereThePointsStand) {
  Partout(3, 3);
  Nuage n;
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesY(c, n), std::vector<std::string>{"3"});
  EXPECT_EQ(EtiquettesX(c), std::vector<std::string>{"3"});
  // The vertical graduation 3 stands at the top of the plot, its label centred on its line.
  const Trace* etiquette = c.Texte("3");
  ASSERT_NE(etiquette, nullptr);
  EXPECT_EQ(etiquette->points[0].y, HAUT_GRAPHE_NUAGE - c.hauteurTexte / 2);
  // The far-end labels keep clear of the arrow heads: "3" (6 units wide) ends left of the
  // vertical arrow's barbs, 3 units left of the axis, and the horizontal "3" starts under the
  // horizontal arrow's lower barb, 3 units under the axis; the legend ends above its upper barb.
  EXPECT_LT(etiquette->points[0].x + 6, n.gaucheGraphe - 3);
  int basEtiquetteX = 0;
  for (const Trace& t : c.DeType(Trace::Type::Texte))
    if (t.texte == "3" && t.points[0].y > kBas) basEtiquetteX = t.points[0].y;
  EXPECT_GT(basEtiquetteX, kBas + 3);
  const Trace* legende = c.Texte(n.LegendeX());
  ASSERT_NE(legende, nullptr);
  EXPECT_LT(legende->points[0].y + 13, kBas - 3) << "a line of text 13 units high";
  const std::vector<Trace> points = c.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(points.size(), 9u);
  const int xFin = n.gaucheGraphe + n.largeurGraphe;
  for (const Trace& p : points) {
    EXPECT_EQ(p.rect, (Rect{xFin - 4, HAUT_GRAPHE_NUAGE - 4, xFin + 4, HAUT_GRAPHE_NUAGE + 4}));
  }
}

TEST_F(NuageTest, SalesUpTo12345AreGraduatedByTenThousandWithTheMarginOfTheWiderLabel) {
  Partout(10, 0);
  VentesReellesA[1][2] = 12345;
  Nuage n;
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesY(c, n), (std::vector<std::string>{"20000", "10000", "0"}));
  EXPECT_EQ(n.gaucheGraphe, 5 * 6 + 10);
  // Positive values only: the axes stand at the plot's left and bottom edges.
  EXPECT_EQ(n.decalageX, 0);
  EXPECT_EQ(n.decalageY, 0);
  const Trace* dixMille = c.Texte("10000");
  ASSERT_NE(dixMille, nullptr);
  EXPECT_EQ(dixMille->points[0].y, static_cast<int>(kBas - 339 / 2.0) - c.hauteurTexte / 2);
}

TEST_F(NuageTest, AHiddenFirmCountsInNoRangeAndDrawsNoPoint) {
  Partout(10, 50);
  VentesReellesA[1][1] = 12345;
  PVA[1][1] = 900;
  Nuage n;
  n.BasculerEntreprise(2);
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesY(c, n).front(), "50");
  EXPECT_EQ(EtiquettesX(c).front(), "10");
  for (const Trace& p : c.DeType(Trace::Type::Ellipse)) EXPECT_NE(p.stylo.couleur, CouleurEntreprise[1]);
  EXPECT_EQ(c.DeType(Trace::Type::Ellipse).size(), 6u);
}

TEST_F(NuageTest, AnUnplottedYearDrawsNoPointButEarlierYearsSetTheRange) {
  Partout(10, 50);
  PVA[0][0] = 500;  // before the first year played
  PVA[2][1] = 300;  // year 1, not plotted
  Nuage n;
  n.ChoisirAnnee(1, false);
  n.ChoisirAnnee(2, false);
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesX(c).front(), "500");
  EXPECT_EQ(c.DeType(Trace::Type::Ellipse).size(), 3u);
}

TEST_F(NuageTest, EachPointIsACircleInItsFirmsColourLabelledWithTheCalendarYear) {
  Partout(0, 0);
  for (int a = 1; a <= 3; ++a) {
    PVA[0][a] = 10.0f * a;
    VentesReellesA[0][a] = 100.0f * a;
  }
  Nuage n;
  n.BasculerEntreprise(2);
  n.BasculerEntreprise(3);
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  const std::vector<Trace> points = c.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(points.size(), 3u);
  for (int a = 1; a <= 3; ++a) {
    SCOPED_TRACE(a);
    const Trace& p = points[static_cast<std::size_t>(a - 1)];
    EXPECT_EQ(p.stylo.couleur, CouleurEntreprise[0]);
    EXPECT_EQ(p.brosse.couleur, COULEUR_BLANC);
    EXPECT_EQ(p.rect.droite - p.rect.gauche, 8);
    const Trace* annee = c.Texte(std::to_string(1999 + a));
    ASSERT_NE(annee, nullptr);
    EXPECT_EQ(annee->police.couleur, CouleurTexteLisible(CouleurEntreprise[0]));
    EXPECT_EQ(annee->points[0].x, p.rect.droite);
    EXPECT_EQ(annee->points[0].y, p.rect.haut - 2);
  }
  // Ranges 0 .. 30 and 0 .. 300: the last point stands at the plot's top right corner.
  const Trace& dernier = points.back();
  EXPECT_NEAR(dernier.rect.gauche + 4, n.gaucheGraphe + n.largeurGraphe, 1);
  EXPECT_NEAR(dernier.rect.haut + 4, HAUT_GRAPHE_NUAGE, 1);
}

// A display currency worth two of the reference: a price or a budget is plotted and graduated as
// the synthesis shows it, its unit named under the horizontal legend; a quality rating is no
// amount and stays as held.
TEST_F(NuageTest, AnAmountIsPlottedInTheDisplayCurrencyWithItsUnitNamed) {
  GestionnaireMonnaie& m = services.monnaies;
  ASSERT_TRUE(m.AjouteMonnaie("Credit", "CR", 1));
  m.SetTaux("Credit", m.GetNom(m.GetMonnaieReference()), 2);
  m.SetMonnaieCourante(m.ChercheMonnaie("Credit"));
  Partout(0, 0);
  for (int a = 1; a <= 3; ++a) {
    PVA[0][a] = PBA[0][a] = NoteQualiteA[0][a] = 10.0f * a;
    VentesReellesA[0][a] = 100.0f * a;
  }
  const struct {
    int critere;
    const char* haut;  // the highest horizontal graduation
    const char* unite;
  } cas[] = {{0, "60", "en CR"}, {1, "60", "en CR"}, {3, "30", ""}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.critere);
    Nuage n;
    n.BasculerEntreprise(2);
    n.BasculerEntreprise(3);
    n.ChoisirCritere(k.critere);
    CanvasEnregistreur c;
    n.DessinerNuage(c, kFenetre);
    const std::vector<std::string> x = EtiquettesX(c);
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.front(), k.haut);
    EXPECT_EQ(n.UniteX(), k.unite);
    const Trace* legende = c.Texte(n.LegendeX());
    ASSERT_NE(legende, nullptr);
    if (*k.unite == 0) continue;
    // The unit stands under the legend, both above the axis.
    const Trace* unite = c.Texte(k.unite);
    ASSERT_NE(unite, nullptr);
    EXPECT_EQ(unite->points[0].x, legende->points[0].x);
    EXPECT_GE(unite->points[0].y, legende->points[0].y + c.hauteurTexte);
    EXPECT_LE(unite->points[0].y + c.hauteurTexte, kBas);
  }
}

TEST_F(NuageTest, OnPaperWithFactorsSixAndTwelveAPointStaysACircleOfItsScreenSize) {
  Partout(0, 0);
  PVA[0][1] = 17;
  VentesReellesA[0][1] = 333;
  Nuage n;
  n.facteurX = 6;
  n.facteurY = 12;
  CanvasEnregistreur c;
  c.resolution = UNITES_PAGE_PAR_POUCE;
  n.DessinerNuage(c, kFenetre);
  const std::vector<Trace> points = c.DeType(Trace::Type::Ellipse);
  ASSERT_FALSE(points.empty());
  // Four screen dots of radius at 600 units an inch: 25 units, across and down alike.
  for (const Trace& p : points) {
    EXPECT_EQ(p.rect.droite - p.rect.gauche, 50);
    EXPECT_EQ(p.rect.bas - p.rect.haut, 50);
  }
  // The vertical axis from the plot's bottom up to its arrow's tip, in device units.
  const std::vector<Trace> lignes = c.DeType(Trace::Type::Ligne);
  const bool axe = std::any_of(lignes.begin(), lignes.end(), [&](const Trace& l) {
    return l.points[0] == Point{n.gaucheGraphe * 6, kBas * 12} &&
           l.points[1] == Point{n.gaucheGraphe * 6, (HAUT_GRAPHE_NUAGE - 8) * 12};
  });
  EXPECT_TRUE(axe);
}

TEST_F(NuageTest, ANegativeRangeMovesTheHorizontalAxisUpToTheZeroLine) {
  Partout(10, 0);
  VentesReellesA[0][1] = -250;
  VentesReellesA[1][1] = 800;
  Nuage n;
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  EXPECT_EQ(EtiquettesY(c, n).back(), "-300");
  // 300 of the 1100 units below zero.
  EXPECT_EQ(n.decalageY, static_cast<int>(300 * (339.0f / 1100.0f)));
  const int y0 = kBas - n.decalageY;
  const int xe = n.gaucheGraphe + n.largeurGraphe + 10;
  const std::vector<Trace> lignes = c.DeType(Trace::Type::Ligne);
  EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const Trace& l) {
    return l.points[0] == Point{n.gaucheGraphe, y0} && l.points[1] == Point{xe, y0};
  }));
}

TEST_F(NuageTest, ReadOutGivesTheValuesUnderThePointerHorizontalFirst) {
  Partout(0, 0);
  PVA[0][1] = 100;
  VentesReellesA[0][1] = 200;
  Nuage n;
  EXPECT_FALSE(n.Lecture(200, 200)) << "no drawing yet, no scale";
  CanvasEnregistreur c;
  n.DessinerNuage(c, kFenetre);
  services.catalogue.ChangerLangue("01");
  EXPECT_EQ(n.Lecture(n.gaucheGraphe + n.largeurGraphe, HAUT_GRAPHE_NUAGE), "100.0, 200.0");
  EXPECT_EQ(n.Lecture(n.gaucheGraphe, kBas), "0.0, 0.0");
  // In French the decimal comma would make ", " ambiguous.
  services.catalogue.ChangerLangue("00");
  DefinirSeparateurDecimal(',');
  EXPECT_EQ(n.Lecture(n.gaucheGraphe + n.largeurGraphe, HAUT_GRAPHE_NUAGE), "100,0\u202f; 200,0");
  for (int f = 1; f <= 3; ++f) n.BasculerEntreprise(f);
  EXPECT_FALSE(n.Lecture(n.gaucheGraphe, kBas)) << "no firm shown";
}

TEST_F(NuageTest, ReadOutBoxSitsAroundItsTextOnTheTooltipColour) {
  CanvasEnregistreur c;
  Nuage::DessinerLecture(c, 50, 60, "1.0, 2.0");
  const std::vector<Trace> boites = c.DeType(Trace::Type::Rectangle);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].rect, (Rect{50, 50, 50 + 8 * 6 + 10, 68}));
  EXPECT_EQ(boites[0].brosse.couleur, COULEUR_FOND_LECTURE);
  EXPECT_EQ(c.Texte("1.0, 2.0")->points[0], (Point{52, 52}));
  EXPECT_EQ(c.brosse.couleur, COULEUR_BLANC);
}

TEST_F(NuageTest, ShownFirmsButtonsAreFramedInTheirColours) {
  Nuage n;
  n.BasculerEntreprise(2);
  CanvasEnregistreur c;
  n.DessinerCadresEntreprises(c);
  const std::vector<Trace> lignes = c.DeType(Trace::Type::Ligne);
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[0].points, (std::vector<Point>{{13, 3}, {41, 3}}));
  // In the colours the points are drawn in.
  EXPECT_EQ(lignes[0].stylo.couleur, Nuage::Traces()[0].couleur);
  EXPECT_EQ(lignes[4].points, (std::vector<Point>{{73, 3}, {101, 3}}));
  EXPECT_EQ(lignes[4].stylo.couleur, Nuage::Traces()[2].couleur);
}

class ImpressionNuageTest : public NuageTest {
 protected:
  void SetUp() override {
    NuageTest::SetUp();
    AnneeCourante = 4;
    TitreEdition = "Tarnelio";
    Partout(20, 300);
  }
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(ImpressionNuageTest, PrintsOnePageScaledFromTheWindowThenConfirms) {
  Nuage n;
  ASSERT_TRUE(ImprimerNuage(n, kFenetre, imprimante, dialogues));
  EXPECT_EQ(imprimante.GetTitre(), NomPartie() + " - " + Nuage::TitreImpression());
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const CanvasEnregistreur& page = imprimante.pages[0];
  const std::string titre = Nuage::TitreImpression();
  EXPECT_TRUE(titre.ends_with(" 2003"));
  EXPECT_NE(page.Texte(titre), nullptr);
  // The criterion's line names the product the window's buttons show.
  const Trace* ligne =
      page.Texte(Composer(Msg("Nuage_LigneVariableProduit"), {n.LigneCritere(), NomProduit(n.Produit())}));
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->points[0], (Point{200 * 6, 560}));
  // Three firms over four years, then the key's three marks under the plot.
  const std::vector<Trace> points = page.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(points.size(), 12u + 3u);
  for (int e = 0; e < 3; ++e)
    EXPECT_NE(page.Texte(std::to_string(e + 1) + " - " + NomEntreprise[e]), nullptr);
  // A point keeps its screen size on paper: four dots of radius, 25 page units.
  EXPECT_EQ(points[0].rect.bas - points[0].rect.haut, 50);
  EXPECT_EQ(points[0].rect.droite - points[0].rect.gauche, 50);
  EXPECT_EQ(n.facteurX, 1);
  EXPECT_EQ(n.facteurY, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Nuage_EnvoieImprimante"));
}

// Ten firms of close values over four years: each point's year written, beside its point where
// there is room, else away from it and tied to it by a line, clear of every circle, rule and other
// text, on the screen and on paper (texts measured in the font they are drawn with); no two of
// those lines cross, and none runs through another tied year.
TEST_F(ImpressionNuageTest, TenFirmsOfCloseValuesKeepTheirYearsClearOfEachOtherOnScreenAndOnPaper) {
  NombreEntreprises = 10;
  for (int e = 0; e < 10; ++e)
    for (int a = 1; a <= 4; ++a) {
      PVA[e][a] = 20.0f + 0.1f * static_cast<float>(e) + 4.0f * static_cast<float>(a);
      VentesReellesA[e][a] = 300.0f + 2.0f * static_cast<float>(e) + 10.0f * static_cast<float>(a);
    }
  QImage image(8, 8, QImage::Format_RGB32);
  QPainter peintre(&image);
  CanvasQt ecran(peintre, POINTS_ECRAN_PAR_POUCE);
  CanvasQt page(peintre, UNITES_PAGE_PAR_POUCE);
  imprimante.mesure = &page;
  Nuage n;
  CanvasEnregistreur c;
  c.mesure = &ecran;
  n.DessinerNuage(c, kFenetre);
  ASSERT_TRUE(ImprimerNuage(n, kFenetre, imprimante, dialogues));
  for (const CanvasEnregistreur* surface : {&c, &imprimante.pages[0]}) {
    SCOPED_TRACE(surface == &c ? "screen" : "paper");
    for (const std::string& faute : surface->TextesSurTraits()) ADD_FAILURE() << faute;
    std::vector<const Trace*> annees;
    for (const Trace& t : surface->traces)
      if (t.type == Trace::Type::Texte && t.texte.size() == 4 && t.texte.starts_with("200"))
        annees.push_back(&t);
    for (int a = 1; a <= 4; ++a) {
      const std::string annee = std::to_string(1999 + a);
      EXPECT_EQ(
          std::count_if(annees.begin(), annees.end(), [&](const Trace* t) { return t->texte == annee; }), 10)
          << annee;
    }
    // The lines that end on a year's box, within a unit of the page's larger factor (the grid runs
    // in dots).
    const int fx = surface == &c ? 1 : 12;
    const auto touche = [&](const Point& p, const Rect& r) {
      return p.x >= r.gauche - fx && p.x <= r.droite + fx && p.y >= r.haut - fx && p.y <= r.bas + fx;
    };
    std::vector<const Trace*> liens;
    for (const Trace& l : surface->traces)
      if (l.type == Trace::Type::Ligne && l.points.size() == 2 && l.stylo.style == StyleTrait::Continu)
        for (const Trace* t : annees)
          if (touche(l.points.back(), t->rect)) {
            liens.push_back(&l);
            break;
          }
    test::AttendreLiensSansCroisement(liens);
    for (const Trace* lien : liens) {
      const Point& p = lien->points.front();
      const Point& q = lien->points.back();
      SCOPED_TRACE(::testing::Message()
                   << "a line from " << p.x << "," << p.y << " to " << q.x << "," << q.y);
      for (const Trace* t : annees) {
        // Among the years tied to their points; a year written beside a point of a tight cluster
        // may lie across the way out of the cluster.
        if (std::none_of(liens.begin(), liens.end(),
                         [&](const Trace* l) { return touche(l->points.back(), t->rect); }))
          continue;
        const Rect& b = t->rect;
        const Boite dedans{static_cast<double>(b.gauche + fx), static_cast<double>(b.haut + fx),
                           static_cast<double>(b.droite - fx), static_cast<double>(b.bas - fx)};
        EXPECT_FALSE(Traverse(p.x, p.y, q.x, q.y, dedans))
            << "runs through " << t->texte << " at " << b.gauche << "," << b.haut << "-" << b.droite << ","
            << b.bas;
      }
    }
  }
  imprimante.mesure = nullptr;
}

TEST_F(ImpressionNuageTest, WithNoSeriesThePageCarriesTheHeaderAndTheCriterionLineOnly) {
  Nuage n;
  n.ChoisirCritere(-1);
  ASSERT_TRUE(ImprimerNuage(n, kFenetre, imprimante, dialogues));
  EXPECT_TRUE(imprimante.pages[0].DeType(Trace::Type::Ellipse).empty());
  EXPECT_NE(imprimante.pages[0].Texte(
                Composer(Msg("Nuage_LigneVariableProduit"), {n.LigneCritere(), NomProduit(n.Produit())})),
            nullptr);
}

TEST_F(ImpressionNuageTest, APageSmallerThanTheWindowPrintsWithFactorsOne) {
  imprimante.largeur = 500;
  imprimante.hauteur = 400;
  Nuage n;
  ASSERT_TRUE(ImprimerNuage(n, kFenetre, imprimante, dialogues));
  const std::vector<Trace> points = imprimante.pages[0].DeType(Trace::Type::Ellipse);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points[0].rect.bas - points[0].rect.haut, 50);
}

// A printer whose page cannot be drawn on once the factors are set.
class ImprimantePagePerdue : public test::ImprimanteEnregistreuse {
 public:
  Canvas& CanvasImprimante() override { throw std::runtime_error("page perdue"); }
};

TEST_F(ImpressionNuageTest, AFailedJobIsClosedPutsTheFactorsBackAndSaysSo) {
  ImprimantePagePerdue enPanne;
  // 0: the job declined at its beginning; 1: the device fails at its end; 2: the drawing throws.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    test::ImprimanteEnregistreuse refus;
    refus.accepter = k != 0;
    refus.echecFin = k == 1;
    test::ImprimanteEnregistreuse& sortie = k == 2 ? enPanne : refus;
    dialogues.demandes.clear();
    Nuage n;
    EXPECT_FALSE(ImprimerNuage(n, kFenetre, sortie, dialogues));
    EXPECT_EQ(n.facteurX, 1);
    EXPECT_EQ(n.facteurY, 1);
    EXPECT_FALSE(sortie.Imprime());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg("Nuage_EchecImpression"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
  }
  EXPECT_EQ(enPanne.abandons, 1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
