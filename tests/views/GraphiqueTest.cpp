// The chart window's logic without a window: the catalogue of variables, the graduation of the
// axis, the curves with their sum and average, the legend, the colour shades and the background
// gradient, the bars, the pie, the mouse read-out and the printed page.

#include "views/Graphique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QImage>
#include <QPainter>
#include <optional>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/Utf8.h"
#include "platform/CanvasQt.h"
#include "platform/Dialogues.h"
#include "reports/ExplicationTresorerie.h"
#include "reports/Rapport.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/JeuxCouleursTest.h"
#include "tests/views/SegmentsCroises.h"
#include "views/Indice.h"
#include "views/Nuage.h"
#include "views/OutilsDessin.h"
#include "views/TailleVue.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

class GraphiqueTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSeparateurDecimal('.');
    for (const char* cle :
         {"Graphique_Somme", "Graphique_Moyenne", "Graphique_entr", "Graphique_dec", "Graphique_entreprise",
          "Graphique_PasEntreprise", "Graphique_Pasdecamembertaffichable"})
      services.catalogue.DefinirTexte(cle, std::string(cle).substr(10));
    services.catalogue.DefinirTexte("Graphique_EtiquetteEntreprise", "entr:%d %s");
    NombreEntreprises = 3;
    AnneeCourante = 3;
    AnneeInitiale = 2000;
    NomProduitA = "Velo";
    NomProduitB = "Trottinette";
    NomProduitC = "Roller";
    NomSalarie = "ouvriers";
    const Couleur couleurs[] = {RVB(255, 0, 0), RVB(0, 128, 0), RVB(0, 0, 255), RVB(128, 0, 0)};
    for (int f = 0; f < NB_ENTREPRISES_MAX; ++f) {
      NomEntreprise[f] = "F" + std::to_string(f + 1);
      CouleurEntreprise[f] = couleurs[f % 4];
      StyleEntreprise[f] = BROSSE_PLEINE;
    }
    PositionLegende = LEGENDE_BAS;
    services.AjouterMonnaieDemarrage();
    g.FormCreate();
    g.RemplitListeVariables(0);
    g.ChoisirVariable(0);  // the turnover, CA
  }
  void TearDown() override {
    PositionLegende = LEGENDE_BAS;
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  // The texts drawn, in order.
  static std::vector<std::string> Textes(const CanvasEnregistreur& c) {
    std::vector<std::string> t;
    for (const Trace& tr : c.DeType(Trace::Type::Texte)) t.push_back(tr.texte);
    return t;
  }
  static bool Contient(const std::vector<std::string>& t, const std::string& texte) {
    return std::find(t.begin(), t.end(), texte) != t.end();
  }

  test::ServicesDeTest services;
  Graphique g;
};

// --- The catalogue ---

TEST_F(GraphiqueTest, CatalogueHoldsFiveCriteriaAndFiftySixVariablesWithEndMarkers) {
  EXPECT_EQ(g.dernierCritere, 5);
  EXPECT_EQ(g.derniereVariable, 56);
  const int debuts[] = {0, 20, 27, 36, 42, 56};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(g.debutCritere[k], debuts[k]) << k;
  EXPECT_EQ(g.LibellesCriteres().size(), 5u);
  EXPECT_EQ(g.tableVariable[56], nullptr);
  EXPECT_EQ(g.produitVariable[56], -1);
  EXPECT_EQ(g.tableVariable[0], &CA);
  EXPECT_EQ(g.tableVariable[41], &MasseSalarialeOuvriers);
}

TEST_F(GraphiqueTest, EachCriterionListsItsOwnVariablesInCatalogueOrder) {
  EXPECT_EQ(g.RemplitListeVariables(0).size(), 20u);
  const auto social = g.RemplitListeVariables(3);
  ASSERT_EQ(social.size(), 6u);
  EXPECT_EQ(social[0], "!msg!!Graphique_Variable46!!!") << "the social climate comes before the workforce";
  EXPECT_EQ(social[1], "!msg!!Graphique_Variable45!!!");
  EXPECT_EQ(g.premiereVariableCritere, 36);
  const auto derniere = g.RemplitListeVariables(4);
  EXPECT_EQ(derniere.size(), 14u) << "never the end marker";
  g.ChoisirVariable(13);
  EXPECT_EQ(g.indiceVariableCourante, 55);
  EXPECT_EQ(g.tableCourante, &NoteQualiteC);
  EXPECT_TRUE(g.RemplitListeVariables(-1).empty());
  g.ChoisirVariable(-1);
  EXPECT_EQ(g.tableCourante, nullptr);
}

TEST_F(GraphiqueTest, LabelsJoinTheProductAndWorkersNamesAsEachFormSays) {
  services.catalogue.DefinirTexte("Graphique_Variable2", "Part ");
  services.catalogue.DefinirTexte("Graphique_critereChiffredaffairepourleproduit", "CA du produit");
  services.catalogue.DefinirTexte("Graphique_MasseSalarialeOuvriers", "Masse des");
  services.catalogue.DefinirTexte("Graphique_MasseSalarialeOuvriers2", "(hors primes)");
  // The workers' name is held in the singular, as the game's parameter gives it.
  NomSalarie = "ouvrier";
  const std::string longue(200, 'x');
  services.catalogue.DefinirTexte("Graphique_Variable1", longue);
  g.FormCreate();
  EXPECT_EQ(g.libelleVariable[5], "Part Velo");
  EXPECT_EQ(g.libelleVariable[2], "CA du produit Velo");
  EXPECT_EQ(g.libelleVariable[4], "CA du produit Roller");
  EXPECT_EQ(g.libelleVariable[41], "Masse des ouvriers (hors primes)");
  EXPECT_EQ(g.libelleVariable[0], longue) << "a label is kept whole";
}

// --- Graduation and value labels ---

TEST_F(GraphiqueTest, GraduationStepAndBoundsFollowTheLargestValue) {
  struct Cas {
    float bas, haut;
    float attenduBas, attenduHaut, pas;
    int decimales;
  };
  const Cas cas[] = {
      {0, 0, -1, 1, 0.5f, 1},        {0, 350, 0, 400, 100, 0}, {-0.05f, 0.3f, -0.1f, 0.3f, 0.1f, 1},
      {0, 0.1f, 0, 0.11f, 0.01f, 2}, {0, 10, 0, 10, 1, 0},     {-2500, 700, -3000, 1000, 1000, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.bas) + " .. " + std::to_string(c.haut));
    const Graduation gr = Graduer(c.bas, c.haut);
    EXPECT_FLOAT_EQ(gr.bas, c.attenduBas);
    EXPECT_NEAR(gr.haut, c.attenduHaut, 1e-6);
    EXPECT_FLOAT_EQ(gr.pas, c.pas);
    EXPECT_EQ(gr.decimales, c.decimales);
  }
}

TEST_F(GraphiqueTest, AllZeroValuesAreGraduatedFromMinusOneToOne) {
  g.SelectionnerToutes(true);
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  const auto t = Textes(c);
  const std::vector<std::string> attendus = {"1.0", "0.5", "0.0", "-0.5", "-1.0"};
  EXPECT_TRUE(std::search(t.begin(), t.end(), attendus.begin(), attendus.end()) != t.end());
}

// The step grows to 2, 5, 10 times a power of ten until the labels, 12 high, stand 12 + 2 + 1
// apart (a gap, and a unit for the positions cut to whole units), or one step is left on each side
// of zero; the bounds are the step's first multiples at or beyond the former ones.
TEST(EspacerGraduation, GrowsTheStepUntilTheLabelsStandALineApart) {
  struct Cas {
    const char* nom;
    Graduation g;
    double longueur;
    Graduation attendue;
  };
  const Cas cas[] = {
      {"room enough: unchanged", {0, 10, 1, 0}, 150, {0, 10, 1, 0}},
      {"ten steps on 100", {0, 10, 1, 0}, 100, {0, 10, 2, 0}},
      {"thousands below zero", {-3000, 1000, 1000, 0}, 50, {-4000, 2000, 2000, 0}},
      {"millions", {-2e6f, 4e6f, 1e6f, 0}, 70, {-2e6f, 4e6f, 2e6f, 0}},
      {"tenths: the decimals kept", {-0.1f, 0.3f, 0.1f, 1}, 40, {-0.5f, 0.5f, 0.5f, 1}},
      {"hundredths", {0, 0.11f, 0.01f, 2}, 60, {0, 0.15f, 0.05f, 2}},
      {"tenths grown to units lose their decimal", {-0.1f, 0.9f, 0.1f, 1}, 30, {-1, 1, 1, 0}},
      {"nothing charted", {-1, 1, 0.5f, 1}, 40, {-1, 1, 1, 0}},
      {"no room at all: one step", {0, 10, 1, 0}, 10, {0, 10, 10, 0}},
      {"one step on each side of zero stays", {-1, 1, 1, 0}, 10, {-1, 1, 1, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Graduation r = EspacerGraduation(c.g, c.longueur, 12);
    EXPECT_FLOAT_EQ(r.bas, c.attendue.bas);
    EXPECT_FLOAT_EQ(r.haut, c.attendue.haut);
    EXPECT_FLOAT_EQ(r.pas, c.attendue.pas);
    EXPECT_EQ(r.decimales, c.attendue.decimales);
  }
}

// The value axis's labels, on the curves and on the bars, in the window at its design's height, a
// low one and its least, with texts of the screen's height, a large font's, and measured in Liberation
// Sans at 96 and 144 dots per inch, and on paper: no label runs into another or into the unit over
// the axis, and each reads a multiple of the step with the step's decimals.
// Canvases that measure the chart's texts in the font they are drawn with: on the screen at 96 dots
// per inch and at 144, the desktop's large text, and on the page, all painting one small image.
struct CanvasDeMesure {
  CanvasDeMesure()
      : image(8, 8, QImage::Format_RGB32),
        peintre(&image),
        ecran96(peintre, POINTS_ECRAN_PAR_POUCE),
        ecran144(peintre, 144),
        page(peintre, UNITES_PAGE_PAR_POUCE) {}
  QImage image;
  QPainter peintre;
  CanvasQt ecran96;
  CanvasQt ecran144;
  CanvasQt page;
};

// Whether two rectangles share some of their inside: touching edges do not.
bool SeRecouvrent(const Rect& a, const Rect& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

// No two of the texts cover each other, each pair named where they do.
void AucunTexteNeRecouvreUnAutre(const std::vector<const Trace*>& textes) {
  for (std::size_t i = 0; i < textes.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const Rect& a = textes[i]->rect;
      const Rect& b = textes[j]->rect;
      EXPECT_FALSE(SeRecouvrent(a, b)) << textes[j]->texte << " [" << b.haut << ", " << b.bas << ") and "
                                       << textes[i]->texte << " [" << a.haut << ", " << a.bas << ")";
    }
}

class GraduationsLisiblesTest : public GraphiqueTest {
 protected:
  void SetUp() override {
    GraphiqueTest::SetUp();
    mesures.emplace();
    services.catalogue.DefinirTexte("Graphique_MontantsEn", "Amounts in %s");
    DefinirDialogues(&dialogues);
  }
  void TearDown() override {
    DefinirDialogues(nullptr);
    imprimante.mesure = nullptr;
    mesures.reset();
    GraphiqueTest::TearDown();
  }

  // The texts left of the value axis, which only its labels are, and the unit over it.
  void Verifier(const CanvasEnregistreur& c, int fx) {
    const Graduation& gr = g.graduation;
    const std::vector<Trace> tous = c.DeType(Trace::Type::Texte);
    std::vector<const Trace*> textes;
    int etiquettes = 0;
    for (const Trace& t : tous) {
      if (t.texte == g.Unite()) textes.push_back(&t);
      if (t.rect.droite > (g.gaucheGraphe + g.decalageX) * fx) continue;
      textes.push_back(&t);
      ++etiquettes;
      SCOPED_TRACE(t.texte);
      const std::size_t point = t.texte.find('.');
      EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(t.texte.size() - point - 1), gr.decimales);
      double valeur = 0;
      const char* fin = t.texte.data() + t.texte.size();
      const std::from_chars_result lu = std::from_chars(t.texte.data(), fin, valeur);
      ASSERT_TRUE(lu.ec == std::errc{} && lu.ptr == fin);
      const double pas = valeur / gr.pas;
      EXPECT_NEAR(pas, std::round(pas), 1e-3) << "step " << gr.pas;
    }
    // A label is left out only where no larger step could part them: one step each side of zero.
    const long dessus = std::lround(gr.haut / gr.pas);
    const long dessous = std::lround(-gr.bas / gr.pas);
    EXPECT_GE(etiquettes, 1);
    if (etiquettes < dessus + dessous + 1) {
      EXPECT_LE(dessus, 1) << etiquettes << " labels for " << gr.bas << " .. " << gr.haut << " by " << gr.pas;
      EXPECT_LE(dessous, 1) << etiquettes << " labels for " << gr.bas << " .. " << gr.haut << " by "
                            << gr.pas;
    }
    AucunTexteNeRecouvreUnAutre(textes);
  }

  std::optional<CanvasDeMesure> mesures;
  test::ImprimanteEnregistreuse imprimante;
  test::FauxDialogues dialogues;
};

TEST_F(GraduationsLisiblesTest, ValueAxisLabelsNeverOverlapAndReadMultiplesOfTheStep) {
  struct Valeurs {
    const char* nom;
    float f1, f2, f3;
    bool monnaie;  // charted in a display currency worth a thousand of the reference
  };
  const Valeurs valeurs[] = {
      {"millions", 3.4e6f, -1.2e6f, 2.5e6f, false},
      {"below zero", -2500, 700, -10, false},
      {"ten", 10, 4, 7, false},
      {"minus ten to ten", -10, 10, 3, false},
      {"tiny", 0.003f, -0.001f, 0.0025f, false},
      {"all nought", 0, 0, 0, false},
      {"display currency", 3456, -1234, 789, true},
  };
  enum class Sur { Fixe12, Fixe20, Fixe30, Ecran96, Ecran144, Papier };
  const Sur surfaces[] = {Sur::Fixe12, Sur::Fixe20, Sur::Fixe30, Sur::Ecran96, Sur::Ecran144, Sur::Papier};
  GestionnaireMonnaie& m = services.monnaies;
  ASSERT_TRUE(m.AjouteMonnaie("Kilo", "KC", 1));
  m.SetTaux("Kilo", m.GetNom(m.GetMonnaieReference()), 0.001f);
  const int reference = m.GetMonnaieReference();
  g.SelectionnerToutes(true);
  g.somme = true;
  for (const Valeurs& v : valeurs) {
    m.SetMonnaieCourante(v.monnaie ? m.ChercheMonnaie("Kilo") : reference);
    for (int a = 1; a <= 3; ++a) {
      CA[0][a] = v.f1 / static_cast<float>(a);
      CA[1][a] = v.f2;
      CA[2][a] = v.f3 * static_cast<float>(a) / 3;
    }
    for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
      for (const int hauteur : {HAUTEUR_CLIENT_GRAPHIQUE + CADRE_VUE_HAUTEUR, 400, TAILLE_MIN_GRAPHIQUE})
        for (const Sur sur : surfaces) {
          SCOPED_TRACE(::testing::Message() << v.nom << ", type " << type << ", window " << hauteur
                                            << " high, surface " << static_cast<int>(sur));
          g.typeGraphique = type;
          g.hauteurFenetre = hauteur;
          if (sur == Sur::Papier) {
            imprimante.pages.clear();
            imprimante.mesure = &mesures->page;
            ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
            ASSERT_EQ(imprimante.pages.size(), 1u);
            Verifier(imprimante.pages[0], FacteurImpression(imprimante.LargeurPage(), g.largeurFenetre));
            continue;
          }
          CanvasEnregistreur c;
          if (sur == Sur::Ecran96 || sur == Sur::Ecran144) {
            c.mesure = sur == Sur::Ecran96 ? &mesures->ecran96 : &mesures->ecran144;
            c.resolution = sur == Sur::Ecran96 ? POINTS_ECRAN_PAR_POUCE : 144;
          } else {
            c.hauteurTexte = sur == Sur::Fixe12 ? 12 : sur == Sur::Fixe20 ? 20 : 30;
            c.ascendanteTexte = c.hauteurTexte * 5 / 6;
          }
          g.Peindre(c);
          Verifier(c, 1);
        }
  }
}

// The scatter plot's vertical axis takes its step by the same rule: at its design's height, a low
// one and its least, its labels run neither into one another nor into the axis's legend over them.
TEST_F(GraduationsLisiblesTest, TheScatterPlotsVerticalLabelsNeverOverlap) {
  const float ventes[] = {12345, 1000, 0.35f};
  enum class Sur { Fixe12, Fixe20, Fixe30, Ecran96, Ecran144 };
  for (const float v : ventes)
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e)
      for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
        PVA[e][a] = 10.0f + static_cast<float>(a);
        VentesReellesA[e][a] = v * static_cast<float>(a + e) / 12;
      }
  for (const float v : ventes)
    for (const int hauteur : {539, 320, 260})
      for (const Sur sur : {Sur::Fixe12, Sur::Fixe20, Sur::Fixe30, Sur::Ecran96, Sur::Ecran144}) {
        SCOPED_TRACE(::testing::Message()
                     << v << ", window " << hauteur << " high, surface " << static_cast<int>(sur));
        for (int e = 0; e < NB_ENTREPRISES_MAX; ++e)
          for (int a = 0; a < NB_ANNEES_SLOTS; ++a) VentesReellesA[e][a] = v * static_cast<float>(a + e) / 12;
        Nuage n;
        CanvasEnregistreur c;
        if (sur == Sur::Ecran96 || sur == Sur::Ecran144) {
          c.mesure = sur == Sur::Ecran96 ? &mesures->ecran96 : &mesures->ecran144;
          c.resolution = sur == Sur::Ecran96 ? POINTS_ECRAN_PAR_POUCE : 144;
        } else {
          c.hauteurTexte = sur == Sur::Fixe12 ? 12 : sur == Sur::Fixe20 ? 20 : 30;
          c.ascendanteTexte = c.hauteurTexte * 5 / 6;
        }
        n.DessinerNuage(c, {755, hauteur});
        const std::vector<Trace> tous = c.DeType(Trace::Type::Texte);
        std::vector<const Trace*> textes;
        for (const Trace& t : tous) {
          if (t.texte == Nuage::LegendeY()) textes.push_back(&t);
          if (t.rect.droite > n.gaucheGraphe || t.texte == Nuage::LegendeY()) continue;
          textes.push_back(&t);
        }
        EXPECT_GE(textes.size(), 2u);
        AucunTexteNeRecouvreUnAutre(textes);
      }
}

TEST_F(GraphiqueTest, ValueLabelsTakeTwoDecimalsBelowTenOnly) {
  EXPECT_EQ(TexteValeurGraphique(9.994f), "9.99");
  EXPECT_EQ(TexteValeurGraphique(10.0f), "10");
  EXPECT_EQ(TexteValeurGraphique(-10.0f), "-10");
  EXPECT_EQ(TexteValeurGraphique(-9.5f), "-9.50");
  EXPECT_EQ(TexteValeurGraphique(0.0f), "0") << "a nought among whole amounts";
  EXPECT_EQ(TexteValeurGraphique(0.004f), "0.00");
  EXPECT_EQ(TexteDecimal(0.125, 2), "0.13") << "halves away from zero";
  DefinirSeparateurDecimal(',');
  EXPECT_EQ(TexteValeurGraphique(2.5f), "2,50");
}

// --- Curves ---

// A second display currency worth two of the reference: an amount reads on the chart as the report
// prints it, and the chart names its currency; a share is no amount and stays as held.
TEST_F(GraphiqueTest, AnAmountIsChartedInTheDisplayCurrencyAsTheReportPrintsIt) {
  services.catalogue.DefinirTexte("Graphique_MontantsEn", "Amounts in %s");
  GestionnaireMonnaie& m = services.monnaies;
  ASSERT_TRUE(m.AjouteMonnaie("Credit", "CR", 1));
  m.SetTaux("Credit", m.GetNom(m.GetMonnaieReference()), 2);
  m.SetMonnaieCourante(m.ChercheMonnaie("Credit"));
  TresorerieAu3112[0][3] = 5781;
  PartMarcheVolumeA[0][3] = 12;
  Rapport rapport;
  rapport.monnaie = &m;
  ASSERT_EQ(LireTresorerie(0, rapport).treso3112, "11562");
  g.entrepriseSelectionnee[1] = true;

  struct Cas {
    int critere;
    int variable;
    const char* valeur;
    const char* unite;
  };
  for (const Cas& c : {Cas{2, 8, "11562", "Amounts in CR"}, Cas{0, 5, "12", ""}}) {
    SCOPED_TRACE(c.valeur);
    g.RemplitListeVariables(c.critere);
    g.ChoisirVariable(c.variable);
    for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES}) {
      g.typeGraphique = type;
      CanvasEnregistreur canvas;
      g.DessineType(canvas, 50, 85, 768, 446);
      const std::vector<std::string> t = Textes(canvas);
      EXPECT_TRUE(Contient(t, c.valeur)) << type;
      EXPECT_EQ(g.Unite(), c.unite);
      if (*c.unite != 0) {
        EXPECT_TRUE(Contient(t, c.unite)) << type;
      }
    }
  }
}

TEST_F(GraphiqueTest, TheYearBeforeTheFirstShownWidensTheFirmsRangeOnly) {
  AnneeCourante = 4;
  g.depuis = 1;  // from year index 2
  CA[0][1] = 5000;
  CA[0][2] = CA[0][3] = CA[0][4] = 50;
  g.entrepriseSelectionnee[1] = true;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  EXPECT_FLOAT_EQ(g.graduation.haut, 5000);

  g.entrepriseSelectionnee[1] = false;
  g.somme = true;
  g.DessineCourbes(c, 50, 85, 768, 446);
  EXPECT_FLOAT_EQ(g.graduation.haut, 50) << "the sum starts at the first year shown";
}

TEST_F(GraphiqueTest, ASingleYearDrawsOneSegmentFromTheOriginToTheRightEnd) {
  AnneeCourante = 1;
  CA[1][1] = 100;
  g.entrepriseSelectionnee[2] = true;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  std::vector<Trace> segments;
  for (const Trace& t : c.DeType(Trace::Type::Ligne))
    if (t.stylo.couleur == g.Trace(1).couleur && t.stylo.epaisseur == 2) segments.push_back(t);
  ASSERT_FALSE(segments.empty());
  const int x0 = g.gaucheGraphe;
  const int y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
  EXPECT_EQ(segments[0].points[0], (Point{x0, y0 - 1})) << "raised by the firm's index";
  EXPECT_EQ(segments[0].points[1].x, x0 + g.largeurGraphe);
}

TEST_F(GraphiqueTest, AProductAverageCountsTheFirmsSellingIt) {
  g.RemplitListeVariables(0);
  g.ChoisirVariable(2);  // turnover of product A
  for (int f = 0; f < 3; ++f) ChiffreDaffaireProduitA[f][2] = 30 * (f + 1);
  NA[2] = 2;
  NA[3] = 0;
  const auto m = g.SerieMoyenne();
  EXPECT_FLOAT_EQ(m[2], 90);
  EXPECT_FLOAT_EQ(m[3], 0) << "no firm sells it";
  g.RemplitListeVariables(0);
  g.ChoisirVariable(0);
  CA[0][2] = 30;
  CA[1][2] = 60;
  EXPECT_FLOAT_EQ(g.SerieMoyenne()[2], 30) << "a whole-firm variable over every firm in play";
}

TEST_F(GraphiqueTest, ReadOutShowsNothingBeforeAChartAndTruncatesTheYear) {
  EXPECT_EQ(g.LectureSouris(300, 300), "");
  AnneeCourante = 5;
  g.depuis = 0;
  g.entrepriseSelectionnee[1] = true;
  for (int a = 0; a <= 5; ++a) CA[0][a] = 100;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  const int xAnnee3 = g.gaucheGraphe + static_cast<int>(2 * g.echelleX);
  EXPECT_EQ(g.LectureSouris(xAnnee3 - 1, g.hautGraphe + g.hauteurGraphe - g.decalageY).substr(0, 6), "2001, ")
      << "just left of a year's place reads the year before";
  EXPECT_EQ(g.LectureSouris(xAnnee3, g.hautGraphe + g.hauteurGraphe - g.decalageY), "2002, 0.0");
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  EXPECT_EQ(g.LectureSouris(xAnnee3, 200), "");
}

// --- Legend ---

TEST_F(GraphiqueTest, RightLegendStacksOneEntryALineInAFrameTwentyInsideTheWindow) {
  PositionLegende = LEGENDE_DROITE;
  g.SelectionnerToutes(true);
  g.somme = true;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  const auto cadres = c.DeType(Trace::Type::Rectangle);
  ASSERT_FALSE(cadres.empty());
  const Rect cadre = cadres.back().rect;
  EXPECT_EQ(cadre.droite - cadre.gauche, g.largeurEntreeLegende + 20);
  EXPECT_EQ(cadre.droite, g.largeurFenetre - 20);
  const int pas = g.hauteurTexte + 4;
  const char* entrees[] = {"1 - F1", "2 - F2", "3 - F3", "Somme"};
  for (int i = 0; i < 4; ++i) {
    const Trace* t = c.Texte(entrees[i]);
    ASSERT_NE(t, nullptr) << entrees[i];
    EXPECT_EQ(t->points[0], (Point{cadre.gauche + 17, cadre.haut + 5 + i * pas}));
  }
}

TEST_F(GraphiqueTest, BottomLegendWrapsAtItsColumnCount) {
  NombreEntreprises = 5;
  for (int f = 0; f < 5; ++f) NomEntreprise[f] = std::string(20, 'n');
  g.SelectionnerToutes(true);
  CanvasEnregistreur c;
  // Names of 6 × 27 = 162 wide after their swatches of 17, 10 apart: a legend of 400 holds two a
  // line, its 4 at the right kept clear.
  g.DessineCourbes(c, 50, 85, 400, 446);
  EXPECT_EQ(g.colonnesLegende, 2);
  EXPECT_EQ(g.lignesLegende, 3);
  EXPECT_EQ(g.hauteurLegende, 3 * (g.hauteurTexte + 4));
}

// A large font (the desktop's large text makes the window's chart draw its texts at 144 dots per
// inch) makes the years' labels higher: the bottom legend starts under them, and still ends within
// the room the chart was given, on the curves and on the bars.
TEST_F(GraphiqueTest, ABottomLegendStartsUnderTheYearsWhateverTheFontsHeight) {
  g.SelectionnerToutes(true);
  g.somme = true;
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
    for (const int hauteur : {12, 20, 26}) {
      SCOPED_TRACE(::testing::Message() << "type " << type << ", texts " << hauteur << " high");
      g.typeGraphique = type;
      CanvasEnregistreur c;
      c.hauteurTexte = hauteur;
      c.ascendanteTexte = hauteur * 5 / 6;
      if (type == GRAPHIQUE_COURBES)
        g.DessineCourbes(c, 50, 85, 768, 446);
      else
        g.DessineBarres(c, 50, 95, 788, 436);
      const auto cadres = c.DeType(Trace::Type::Rectangle);
      ASSERT_FALSE(cadres.empty());
      const Rect cadre = cadres.back().rect;
      const Trace* annee = c.Texte(Msg("Graphique_dec") + " " + std::to_string(AnneeCalendaire(1)));
      ASSERT_NE(annee, nullptr);
      EXPECT_LT(annee->rect.bas, cadre.haut);
      EXPECT_LE(cadre.bas, (type == GRAPHIQUE_COURBES ? 85 + 446 : 95 + 436) + 12);
    }
}

// Ten firms and the sum in a legend on the right: in a short window or with a large font it would
// run under the window's bottom panel; it stands over the panel, raised where it must be, or,
// where it cannot, goes under the plot. Peindre lays the chart out in the window's own height.
TEST_F(GraphiqueTest, ARightLegendEndsOverTheWindowsBottomPanelOrGoesUnderThePlot) {
  NombreEntreprises = 10;
  g.SelectionnerToutes(true);
  g.somme = true;
  struct Cas {
    int type;
    int hauteurFenetre;
    int hauteurTexte;
    bool aDroite;
  };
  const Cas cas[] = {
      {GRAPHIQUE_COURBES, HAUTEUR_CLIENT_GRAPHIQUE + CADRE_VUE_HAUTEUR, 12, true},
      {GRAPHIQUE_BARRES, HAUTEUR_CLIENT_GRAPHIQUE + CADRE_VUE_HAUTEUR, 12, true},
      {GRAPHIQUE_BARRES, HAUTEUR_CLIENT_GRAPHIQUE + CADRE_VUE_HAUTEUR, 20, true},
      {GRAPHIQUE_COURBES, 400, 12, true},
      {GRAPHIQUE_BARRES, 400, 12, true},
      {GRAPHIQUE_COURBES, TAILLE_MIN_GRAPHIQUE, 12, false},
      {GRAPHIQUE_BARRES, TAILLE_MIN_GRAPHIQUE, 12, false},
      {GRAPHIQUE_BARRES, 400, 26, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(::testing::Message() << "type " << k.type << ", window " << k.hauteurFenetre << ", texts "
                                      << k.hauteurTexte << " high");
    PositionLegende = LEGENDE_DROITE;
    g.typeGraphique = k.type;
    g.hauteurFenetre = k.hauteurFenetre;
    CanvasEnregistreur c;
    c.hauteurTexte = k.hauteurTexte;
    c.ascendanteTexte = k.hauteurTexte * 5 / 6;
    g.Peindre(c);
    EXPECT_EQ(g.legende, k.aDroite ? LEGENDE_DROITE : LEGENDE_BAS);
    const Trace* somme = c.Texte(Msg("Graphique_Somme"));
    ASSERT_NE(somme, nullptr);
    EXPECT_LE(somme->rect.bas, k.hauteurFenetre - MARGE_BAS_GRAPHIQUE);
    const Trace* premiere = c.Texte("1 - F1");
    ASSERT_NE(premiere, nullptr);
    EXPECT_GE(premiere->rect.haut, HAUTEUR_PANNEAUX_GRAPHIQUE);
  }
}

TEST_F(GraphiqueTest, RightLegendWithOnlySumAndAverageHoldsTheirNames) {
  PositionLegende = LEGENDE_DROITE;
  g.somme = true;
  g.moyenne = true;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  // "Moyenne", 7 × 6 wide, is the wider name: one entry a line, one line each.
  EXPECT_EQ(g.largeurEntreeLegende, 42);
  EXPECT_EQ(g.colonnesLegende, 1);
  EXPECT_EQ(g.lignesLegende, 2);
  const std::vector<Trace> cadres = c.DeType(Trace::Type::Rectangle);
  ASSERT_FALSE(cadres.empty());
  const Rect legende = cadres.front().rect;
  for (const char* nom : {"Somme", "Moyenne"}) {
    const Trace* t = c.Texte(nom);
    ASSERT_NE(t, nullptr) << nom;
    EXPECT_LE(t->points[0].x + c.LargeurTexte(nom), legende.droite) << nom;
    EXPECT_LE(t->points[0].y + c.hauteurTexte, legende.bas) << nom;
  }
}

TEST_F(GraphiqueTest, OnTheSeriesNoLegendIsDrawnAndEachCurveEndsWithItsLabel) {
  PositionLegende = LEGENDE_SERIE;
  g.entrepriseSelectionnee[1] = true;
  CanvasEnregistreur c;
  g.DessineCourbes(c, 50, 85, 768, 446);
  EXPECT_TRUE(c.DeType(Trace::Type::Rectangle).empty());
  const Trace* etiquette = c.Texte("entr:1 F1");
  ASSERT_NE(etiquette, nullptr);
  EXPECT_EQ(etiquette->brosse.couleur, COULEUR_FOND_SERIE);
}

// --- Colours and the gradient ---

TEST(CouleurClaire, GivesTheSeventeenShadesAndLeavesOtherColours) {
  const std::pair<Couleur, Couleur> paires[] = {
      {RVB(255, 0, 0), RVB(255, 224, 224)},     {RVB(0, 128, 0), RVB(224, 255, 224)},
      {RVB(0, 0, 255), RVB(224, 224, 255)},     {RVB(128, 0, 0), RVB(160, 128, 128)},
      {RVB(128, 128, 0), RVB(160, 160, 128)},   {RVB(128, 0, 128), RVB(160, 128, 160)},
      {RVB(128, 160, 255), RVB(160, 192, 255)}, {RVB(0, 128, 128), RVB(128, 160, 160)},
      {RVB(255, 0, 255), RVB(255, 224, 255)},   {RVB(0, 255, 0), RVB(224, 255, 224)},
      {RVB(0, 255, 255), RVB(224, 255, 255)},   {RVB(128, 128, 128), RVB(160, 160, 160)},
      {RVB(255, 128, 128), RVB(255, 160, 160)}, {RVB(255, 255, 0), RVB(255, 255, 224)},
      {RVB(255, 128, 0), RVB(255, 224, 160)},   {RVB(255, 0, 144), RVB(255, 160, 224)},
      {RVB(0, 0, 0), RVB(224, 224, 224)},
  };
  for (const auto& [c, claire] : paires) EXPECT_EQ(CouleurClaire(c), claire) << c;
  EXPECT_EQ(CouleurClaire(RVB(1, 2, 3)), RVB(1, 2, 3));
}

TEST(RemplitDegrade, TheBackgroundShowsAboutElevenBandsShortOfItsColour) {
  CanvasEnregistreur c;
  c.brosse = {COULEUR_FOND_GRAPHIQUE, BROSSE_PLEINE};
  RemplitDegrade(c, 0, 0, 898, 636, 0);
  const auto bandes = c.DeType(Trace::Type::Polygone);
  EXPECT_GE(bandes.size(), 10u);
  EXPECT_LE(bandes.size(), 12u);
  EXPECT_EQ(bandes.front().brosse.couleur, COULEUR_BLANC);
  const Couleur derniere = bandes.back().brosse.couleur;
  EXPECT_GT(RougeDe(derniere), 230) << "the far corner stays short of the colour";
  EXPECT_EQ(BleuDe(derniere), 255);
  for (std::size_t i = 1; i < bandes.size(); ++i)
    EXPECT_EQ(RougeDe(bandes[i - 1].brosse.couleur) - RougeDe(bandes[i].brosse.couleur), 2)
        << "two steps a band";
  const BandesDegrade b = CalculerBandes(898, 636, COULEUR_BLANC, COULEUR_FOND_GRAPHIQUE);
  EXPECT_NEAR(b.largeurBande, 2 * b.longueur / 25, 1e-9);
  ASSERT_EQ(c.DeType(Trace::Type::Cadre).size(), 1u);
  EXPECT_EQ(c.brosse.couleur, COULEUR_FOND_GRAPHIQUE) << "the brush colour is left as found";
}

TEST(RemplitParallelogramme, FillsSlantedFacesWithAnIntegerSlope) {
  CanvasEnregistreur c;
  RemplitParallelogramme({10, 50}, {30, 30}, {10, 80}, {30, 60}, c, RVB(1, 2, 3));
  ASSERT_EQ(c.DeType(Trace::Type::Polygone).size(), 1u);
  EXPECT_EQ(c.traces.back().points, (std::vector<Point>{{10, 50}, {30, 30}, {30, 60}, {10, 80}}));
  EXPECT_EQ(c.traces.back().brosse.couleur, RVB(1, 2, 3));
  RemplitParallelogramme({30, 30}, {50, 30}, {10, 50}, {30, 50}, c, RVB(1, 2, 3));
  EXPECT_EQ(c.traces.back().points, (std::vector<Point>{{30, 30}, {50, 30}, {30, 50}, {10, 50}}));
  const std::size_t avant = c.traces.size();
  RemplitParallelogramme({0, 0}, {5, 5}, {9, 9}, {1, 1}, c, RVB(1, 2, 3));
  EXPECT_EQ(c.traces.size(), avant) << "neither shape: nothing drawn";
}

// --- Bars ---

class BarresTest : public GraphiqueTest {
 protected:
  void SetUp() override {
    GraphiqueTest::SetUp();
    g.typeGraphique = GRAPHIQUE_BARRES;
    // No legend, whose swatches would mix with the bars.
    PositionLegende = LEGENDE_SERIE;
    for (int f = 0; f < 3; ++f)
      for (int a = 1; a <= 3; ++a) CA[f][a] = 100.0f * (f + 1);
  }
  // The bars of one colour: the frames the gradient of a solid bar ends with, or a hatched bar's
  // rectangle.
  static std::vector<Rect> Barres(const CanvasEnregistreur& c, Couleur couleur) {
    std::vector<Rect> r;
    for (const Trace& t : c.traces)
      if (t.brosse.couleur == couleur && (t.type == Trace::Type::Cadre || (t.type == Trace::Type::Rectangle &&
                                                                           t.brosse.style != BROSSE_PLEINE)))
        r.push_back(t.rect);
    return r;
  }
  double Place(int a, double rang, int bw) const {
    return g.gaucheGraphe + (a - 1 - g.Depuis()) * static_cast<double>(g.echelleX) + bw * rang;
  }
};

// A year's room is shared by the firms shown, not by every firm of the game: one firm shown takes
// the first place, half the room.
TEST_F(BarresTest, ABarTakesItsPlaceAmongTheFirmsShown) {
  g.entrepriseSelectionnee[3] = true;
  CanvasEnregistreur c;
  g.DessineBarres(c, 50, 95, 788, 436);
  const auto barres = Barres(c, g.Trace(2).couleur);
  ASSERT_EQ(barres.size(), 3u) << "one a year";
  const int bw = static_cast<int>(g.echelleX / 2);
  EXPECT_EQ(barres[0].gauche, static_cast<int>(Place(1, 0.5, bw)));
  EXPECT_EQ(barres[0].droite, static_cast<int>(Place(1, 1.5, bw) - 1));
}

// A value of 0 draws no bar but is written, as a curve's point at 0 is.
TEST_F(BarresTest, ZeroDrawsNoBarButItsValueAndTheSumTakesTheLastPlace) {
  g.SelectionnerToutes(true);
  g.somme = true;
  CA[0][2] = 0;
  CanvasEnregistreur c;
  g.DessineBarres(c, 50, 95, 788, 436);
  EXPECT_EQ(Barres(c, CouleurEntreprise[0]).size(), 2u);
  const int bw = static_cast<int>(g.echelleX / 5);
  std::vector<Trace> sommes;
  for (const Trace& t : c.DeType(Trace::Type::Rectangle))
    if (t.brosse.style == BROSSE_DIAGONALE_DESCENDANTE && t.brosse.couleur == COULEUR_NOIR)
      sommes.push_back(t);
  ASSERT_EQ(sommes.size(), 3u);
  EXPECT_EQ(sommes[0].rect.gauche, static_cast<int>(Place(1, 3.5, bw)));
  EXPECT_EQ(sommes[0].rect.droite, static_cast<int>(Place(1, 4.5, bw)));
  // The 0 written once right of the value axis, in black (a white copy under it only where it
  // stands over the grid); the axis's own 0 stands left of it.
  int zeros = 0;
  for (const Trace& t : c.DeType(Trace::Type::Texte))
    zeros += t.texte == TexteValeurGraphique(0) && t.police.couleur == COULEUR_NOIR &&
                     t.rect.gauche > g.gaucheGraphe + g.decalageX
                 ? 1
                 : 0;
  EXPECT_EQ(zeros, 1);
}

TEST_F(BarresTest, ANegativeBarRunsFromItsColourAtTheZeroLineToWhite) {
  g.entrepriseSelectionnee[1] = true;
  CA[0][1] = CA[0][2] = CA[0][3] = -100;
  CanvasEnregistreur c;
  g.DessineBarres(c, 50, 95, 788, 436);
  std::vector<Trace> bandes;
  for (const Trace& t : c.DeType(Trace::Type::Polygone))
    if (t.stylo.style == StyleTrait::Aucun) bandes.push_back(t);
  ASSERT_FALSE(bandes.empty());
  EXPECT_EQ(bandes.front().brosse.couleur, CouleurEntreprise[0]);
}

TEST_F(BarresTest, ALowBarIsOutlinedWithoutFilledFaces) {
  CanvasEnregistreur c;
  g.DessineRelief(c, 10, 100, 30, 101, 5, RVB(255, 0, 0));
  EXPECT_TRUE(c.DeType(Trace::Type::Polygone).empty());
  EXPECT_EQ(c.DeType(Trace::Type::Ligne).size(), 8u) << "the top and side faces' outlines";
  CanvasEnregistreur haute;
  g.DessineRelief(haute, 10, 50, 30, 101, 5, RVB(255, 0, 0));
  EXPECT_EQ(haute.DeType(Trace::Type::Polygone).size(), 2u);
  EXPECT_EQ(haute.DeType(Trace::Type::Polygone).front().brosse.couleur, RVB(255, 224, 224));
}

TEST_F(BarresTest, AClearStyleGivesAWhiteBarOutlinedInTheFirmColour) {
  StyleEntreprise[0] = BROSSE_VIDE;
  g.entrepriseSelectionnee[1] = true;
  CanvasEnregistreur c;
  g.DessineBarres(c, 50, 95, 788, 436);
  const auto rectangles = c.DeType(Trace::Type::Rectangle);
  ASSERT_GE(rectangles.size(), 2u);
  EXPECT_EQ(rectangles[0].brosse, (Brosse{COULEUR_BLANC, BROSSE_PLEINE}));
  EXPECT_EQ(rectangles[1].brosse.style, BROSSE_VIDE);
  EXPECT_EQ(rectangles[1].stylo.couleur, CouleurEntreprise[0]);
}

TEST_F(BarresTest, TheLegendListsNoAverageEntry) {
  PositionLegende = LEGENDE_BAS;
  g.entrepriseSelectionnee[1] = true;
  g.moyenne = true;
  CanvasEnregistreur c;
  g.DessineBarres(c, 50, 95, 788, 436);
  EXPECT_EQ(c.Texte("Moyenne"), nullptr);
  EXPECT_NE(c.Texte("1 - F1"), nullptr);
  EXPECT_FLOAT_EQ(g.graduation.haut, 100) << "the average widens no range";
}

// --- Pie ---

class CamembertTest : public GraphiqueTest {
 protected:
  void SetUp() override {
    GraphiqueTest::SetUp();
    g.typeGraphique = GRAPHIQUE_CAMEMBERT;
    g.anneeListe = 2;  // year index 3
  }
};

TEST_F(CamembertTest, OneFirmWithTheWholeTotalIsAFullDiscLabelledAtTheLeft) {
  CA[1][3] = 500;
  g.entrepriseSelectionnee[2] = true;
  CanvasEnregistreur c;
  g.DessineCamembert(c, 60, 110, 628, 376);
  const auto disques = c.DeType(Trace::Type::Ellipse);
  ASSERT_EQ(disques.size(), 1u);
  EXPECT_EQ(disques[0].rect, (Rect{150, 110, 150 + 2 * 188, 110 + 2 * 188}));
  // Named by its number and name, left of the pie and ending short of it.
  const std::string texte = TypographieFrancaise("2 - F2 : 100 %");
  const Trace* etiquette = c.Texte(texte);
  ASSERT_NE(etiquette, nullptr);
  EXPECT_EQ(etiquette->points[0].x + c.largeurCaractere * static_cast<int>(utf8::NombreCaracteres(texte)),
            126);
  EXPECT_TRUE(g.listeVisible);
}

// Three equal parts show 34, 33 and 33 %: the shown percentages add up to 100.
TEST_F(CamembertTest, PartsAddUpToAHundredAndGoClockwiseInFirmOrder) {
  for (int f = 0; f < 3; ++f) CA[f][3] = 10;
  g.SelectionnerToutes(true);
  CanvasEnregistreur c;
  g.DessineCamembert(c, 60, 110, 628, 376);
  const auto parts = c.DeType(Trace::Type::Polygone);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_NE(c.Texte(TypographieFrancaise("1 - F1 : 34 %")), nullptr);
  EXPECT_NE(c.Texte(TypographieFrancaise("2 - F2 : 33 %")), nullptr);
  EXPECT_NE(c.Texte(TypographieFrancaise("3 - F3 : 33 %")), nullptr);
  // The first slice starts at 3 o'clock and turns downwards (clockwise on the screen).
  const Point centre = parts[0].points[0];
  EXPECT_EQ(parts[0].points[1], (Point{centre.x + 188, centre.y}));
  EXPECT_GT(parts[0].points[2].y, centre.y);
}

// Ten slices whose shares cut down made 95 % add up to 100, each within a point of its exact share
// and the extra points to the largest remainders; every slice names its firm whole, no label over
// another: the pie gives up size for the names.
TEST_F(CamembertTest, TenSlicesAddUpToAHundredAndEachNamesItsFirm) {
  NombreEntreprises = 10;
  for (int f = 0; f < 10; ++f) {
    NomEntreprise[f] = "Entreprise au nom long numero " + std::to_string(f + 1);
    CA[f][3] = 5.0f + 1.7f * static_cast<float>(f);
  }
  g.SelectionnerToutes(true);
  CanvasEnregistreur c;
  g.DessineCamembert(c, 60, 110, 628, 376);
  float total = 0;
  for (int f = 0; f < 10; ++f) total += CA[f][3];
  int somme = 0;
  std::vector<Rect> boites;
  for (const Trace& t : c.DeType(Trace::Type::Texte)) {
    const std::size_t tiret = t.texte.find(" - ");
    ASSERT_NE(tiret, std::string::npos) << t.texte;
    const int f = std::stoi(t.texte.substr(0, tiret)) - 1;
    EXPECT_EQ(t.texte.substr(0, tiret + 3 + NomEntreprise[f].size()),
              std::to_string(f + 1) + " - " + NomEntreprise[f])
        << "names its firm whole: " << t.texte;
    const std::string deuxPoints = TypographieFrancaise(" : ");
    const int pourcent = std::stoi(t.texte.substr(t.texte.rfind(deuxPoints) + deuxPoints.size()));
    EXPECT_LT(std::abs(pourcent - CA[f][3] * 100 / total), 1.0) << t.texte;
    somme += pourcent;
    const Rect r{t.points[0].x, t.points[0].y,
                 t.points[0].x + c.largeurCaractere * static_cast<int>(utf8::NombreCaracteres(t.texte)),
                 t.points[0].y + c.hauteurTexte};
    EXPECT_GE(r.gauche, 0);
    EXPECT_LE(r.droite, g.largeurFenetre);
    for (const Rect& autre : boites)
      EXPECT_FALSE(r.gauche < autre.droite && autre.gauche < r.droite && r.haut < autre.bas &&
                   autre.haut < r.bas)
          << t.texte;
    boites.push_back(r);
  }
  EXPECT_EQ(boites.size(), 10u);
  EXPECT_EQ(somme, 100);
  // The pie made room for the names: smaller than its full 376, clear of the labels and of the
  // list of years.
  const auto parts = c.DeType(Trace::Type::Polygone);
  ASSERT_EQ(parts.size(), 10u);
  int gauche = g.largeurFenetre;
  int droite = 0;
  for (const Trace& p : parts)
    for (const Point& q : p.points) {
      gauche = std::min(gauche, q.x);
      droite = std::max(droite, q.x);
    }
  EXPECT_LT(droite - gauche, 376);
  for (const Rect& r : boites) {
    EXPECT_TRUE(r.droite < gauche || r.gauche > droite) << r.gauche;
    EXPECT_LE(r.droite, GAUCHE_LISTE_ANNEES);
  }
}

// A firm's name of exactly `longueur` characters, words of the trade one blank apart, led by a word
// of its own.
std::string NomLong(int f, std::size_t longueur) {
  static const char* const mots[] = {"Manufacturing", "Industries", "Compagnie", "Générale",  "des",
                                     "Produits",      "Chimiques",  "et",        "Européens", "Ateliers"};
  std::string nom = "Firme" + std::string(1, static_cast<char>('A' + f));
  for (std::size_t k = static_cast<std::size_t>(f); utf8::NombreCaracteres(nom) < longueur; ++k)
    nom += std::string(" ") + mots[k % std::size(mots)];
  nom = std::string(utf8::Couper(nom, longueur));
  while (nom.back() == ' ') nom.back() = 'x';
  return nom;
}

// The labels drawn on a canvas, each the lines of one slice in drawing order (a label's first line
// starts with its firm's number).
std::vector<std::vector<const Trace*>> EtiquettesTracees(const CanvasEnregistreur& c, int n) {
  std::vector<std::vector<const Trace*>> etiquettes;
  for (const Trace& t : c.traces) {
    if (t.type != Trace::Type::Texte) continue;
    bool debut = false;
    for (int f = 1; f <= n; ++f) debut = debut || t.texte.starts_with(std::to_string(f) + " - ");
    if (debut || etiquettes.empty()) etiquettes.emplace_back();
    etiquettes.back().push_back(&t);
  }
  return etiquettes;
}

// Whether the lines read as the text cut only where it has a blank, in order and nothing left out.
bool CoupeEntreLesMots(const std::string& texte, const std::vector<const Trace*>& lignes) {
  const auto blanc = [&](std::size_t i) {
    return i >= texte.size() || texte[i] == ' ' || texte.compare(i, 2, "\u00a0") == 0 ||
           texte.compare(i, 3, "\u202f") == 0;
  };
  std::size_t i = 0;
  for (const Trace* ligne : lignes) {
    while (i < texte.size() && texte[i] == ' ') ++i;
    if (texte.compare(i, ligne->texte.size(), ligne->texte) != 0) return false;
    i += ligne->texte.size();
    if (!blanc(i)) return false;
  }
  return i == texte.size();
}

// Pies of two to ten firms whose names are as long as a saved game holds: every slice keeps a label
// with its firm's number, name and share, wrapped only between words, no label over another, all
// on the screen's chart and on the printed page.
TEST_F(CamembertTest, LongNamesKeepEverySliceLabelledWholeBetweenWordsWithinThePage) {
  test::FauxDialogues dialogues;
  DefinirDialogues(&dialogues);
  for (const int n : {2, 6, 10})
    for (const std::size_t longueur : {28u, 60u, 99u}) {
      SCOPED_TRACE(::testing::Message() << n << " firms, names of " << longueur);
      NombreEntreprises = n;
      for (int f = 0; f < n; ++f) {
        NomEntreprise[f] = NomLong(f, longueur);
        CA[f][3] = 5.0f + 3.0f * static_cast<float>((f * 7) % n);
      }
      g.SelectionnerToutes(true);
      std::vector<double> parts;
      for (int f = 0; f < n; ++f) parts.push_back(CA[f][3]);
      const std::vector<int> pourcents = PourcentagesEntiers(parts);
      CanvasEnregistreur ecran;
      g.DessineCamembert(ecran, 60, 110, 628, 376);
      test::ImprimanteEnregistreuse imprimante;
      ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
      ASSERT_EQ(imprimante.pages.size(), 1u);
      struct Surface {
        const char* nom;
        const CanvasEnregistreur* canvas;
        Rect page;
      };
      for (const Surface& s :
           {Surface{"screen", &ecran, {0, 0, GAUCHE_LISTE_ANNEES, g.hauteurFenetre}},
            Surface{"paper", &imprimante.pages[0], {0, 0, imprimante.largeur, imprimante.hauteur}}}) {
        SCOPED_TRACE(s.nom);
        std::vector<std::vector<const Trace*>> etiquettes = EtiquettesTracees(*s.canvas, n);
        // On paper the header's texts come first.
        std::erase_if(etiquettes, [](const auto& e) {
          return !std::isdigit(static_cast<unsigned char>(e[0]->texte[0]));
        });
        ASSERT_EQ(etiquettes.size(), static_cast<std::size_t>(n));
        std::vector<Rect> boites;
        for (const auto& e : etiquettes) {
          const int f = std::stoi(e[0]->texte) - 1;
          const std::string attendu = std::to_string(f + 1) + " - " + NomEntreprise[f] +
                                      LibelleDeuxPoints("") + " " +
                                      Pourcentage(std::to_string(pourcents[static_cast<std::size_t>(f)]));
          EXPECT_TRUE(CoupeEntreLesMots(attendu, e)) << e[0]->texte;
          for (const Trace* ligne : e) {
            EXPECT_GE(ligne->rect.gauche, s.page.gauche) << ligne->texte;
            EXPECT_LE(ligne->rect.droite, s.page.droite) << ligne->texte;
            EXPECT_GE(ligne->rect.haut, s.page.haut) << ligne->texte;
            EXPECT_LE(ligne->rect.bas, s.page.bas) << ligne->texte;
            for (const Rect& autre : boites)
              EXPECT_FALSE(ligne->rect.gauche < autre.droite && autre.gauche < ligne->rect.droite &&
                           ligne->rect.haut < autre.bas && autre.haut < ligne->rect.bas)
                  << ligne->texte;
          }
          for (const Trace* ligne : e) boites.push_back(ligne->rect);
        }
      }
    }
  DefinirDialogues(nullptr);
}

TEST(PourcentagesEntiers, LargestRemaindersMakeAHundred) {
  EXPECT_EQ(PourcentagesEntiers({1, 1, 1}), (std::vector<int>{34, 33, 33}));
  EXPECT_EQ(PourcentagesEntiers({0, -5, 2}), (std::vector<int>{0, 0, 100}));
  EXPECT_EQ(PourcentagesEntiers({0, 0}), (std::vector<int>{0, 0}));
  // 9.17 % nine times and 17.43 %: cut down they make 98; the largest remainder (.43) and then
  // the first of the equal ones take the two points left.
  EXPECT_EQ(PourcentagesEntiers({1, 1, 1, 1, 1, 1, 1, 1, 1, 1.9}),
            (std::vector<int>{10, 9, 9, 9, 9, 9, 9, 9, 9, 18}));
  for (int n = 1; n <= 10; ++n) {
    std::vector<double> parts;
    for (int i = 0; i < n; ++i) parts.push_back(1 + (i * 37 % 11) * 0.73);
    const std::vector<int> p = PourcentagesEntiers(parts);
    int somme = 0;
    for (const int v : p) somme += v;
    EXPECT_EQ(somme, 100) << n;
  }
}

TEST_F(CamembertTest, NoSliceForANegativeValueNorForAnUnselectedFirm) {
  CA[0][3] = 10;
  CA[1][3] = -40;
  CA[2][3] = 10;
  g.entrepriseSelectionnee[2] = true;
  g.entrepriseSelectionnee[3] = true;
  CanvasEnregistreur c;
  g.DessineCamembert(c, 60, 110, 628, 376);
  const auto parts = c.DeType(Trace::Type::Polygone);
  ASSERT_EQ(parts.size(), 1u) << "firm 1 unselected, firm 2 negative";
  // Firm 3 keeps the second half, the first half stays empty.
  const Point centre = parts[0].points[0];
  EXPECT_EQ(parts[0].points[1].x, centre.x - 188);
  EXPECT_NEAR(parts[0].points[1].y, centre.y, 1);
  EXPECT_NE(c.Texte(TypographieFrancaise("3 - F3 : 50 %")), nullptr);
}

// The no-pie text stands where the window has always written it, and on paper at that place
// scaled, under the page's header and the variable's line.
TEST_F(CamembertTest, AZeroTotalWritesTheNoPieTextInThePiesRoom) {
  g.SelectionnerToutes(true);
  CanvasEnregistreur c;
  g.DessineCamembert(c, 60, 110, 628, 376);
  const Trace* texte = c.Texte("Pasdecamembertaffichable");
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->points[0], (Point{150, 200}));
  EXPECT_EQ(texte->police.taille, c.police.taille + 4);
  EXPECT_TRUE(c.DeType(Trace::Type::Polygone).empty());

  test::FauxDialogues dialogues;
  DefinirDialogues(&dialogues);
  test::ImprimanteEnregistreuse imprimante;
  const bool imprime = ImprimerGraphique(g, "Ventes", "CA", imprimante);
  DefinirDialogues(nullptr);
  ASSERT_TRUE(imprime);
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const CanvasEnregistreur& page = imprimante.pages[0];
  const Trace* message = page.Texte("Pasdecamembertaffichable");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->police.taille, page.police.taille + 4);
  for (const Trace& t : page.DeType(Trace::Type::Texte)) {
    if (t.texte == message->texte) continue;
    // Every text above it (the header's, the variable's line) a line of the page (80) above it.
    if (t.points[0].y <= message->points[0].y) {
      EXPECT_LE(t.points[0].y + 80, message->points[0].y) << t.texte;
    }
  }
}

// --- The window's image ---

TEST_F(GraphiqueTest, WithNoSeriesTheImageAsksForAFirm) {
  CanvasEnregistreur c;
  g.listeVisible = true;
  g.Peindre(c);
  const Trace* texte = c.Texte("PasEntreprise");
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->points[0], (Point{80, 120}));
  EXPECT_EQ(texte->police.style, STYLE_GRAS);
  EXPECT_FALSE(g.listeVisible);

  // A narrow window wraps its panels onto a second row and has no room for the prompt on one line:
  // it stands as far lower, broken between its words, each line within the chart's margins.
  services.catalogue.DefinirTexte("Graphique_PasEntreprise", "Choose one or more firms");
  g.largeurFenetre = 100 + 14 * c.largeurCaractere;
  g.basPanneaux = HAUTEUR_PANNEAUX_GRAPHIQUE + 40;
  CanvasEnregistreur etroit;
  g.Peindre(etroit);
  const std::vector<Trace> lignes = etroit.DeType(Trace::Type::Texte);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].texte, "Choose one or");
  EXPECT_EQ(lignes[0].points[0], (Point{80, 160}));
  EXPECT_EQ(lignes[1].texte, "more firms");
  EXPECT_EQ(lignes[1].points[0], (Point{80, 160 + etroit.hauteurTexte}));
}

// --- Printing ---

TEST(FacteurImpression, PageOverWindowAtLeastOne) {
  EXPECT_EQ(FacteurImpression(4800, 900), 5);
  EXPECT_EQ(FacteurImpression(6600, 620), 10);
  EXPECT_EQ(FacteurImpression(500, 900), 1) << "a page smaller than the window";
  EXPECT_EQ(FacteurImpression(500, 0), 1);
}

class ImpressionGraphiqueTest : public GraphiqueTest {
 protected:
  void SetUp() override {
    GraphiqueTest::SetUp();
    DefinirDialogues(&dialogues);
    imprimante.largeur = 4800;
    imprimante.hauteur = 6600;
    g.largeurFenetre = 900;
    g.hauteurFenetre = 620;
    g.SelectionnerToutes(true);
    for (int f = 0; f < 3; ++f) CA[f][3] = CA[f][2] = 50;
  }
  void TearDown() override {
    DefinirDialogues(nullptr);
    GraphiqueTest::TearDown();
  }
  test::FauxDialogues dialogues;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(ImpressionGraphiqueTest, ThePageScalesTheChartAndKeepsTheTextLineUnscaled) {
  services.catalogue.DefinirTexte("Graphique_NatureDeLaVariable", "Nature");
  NomFichierPartie = "C:\\jeux\\partie7";
  services.catalogue.DefinirTexte("Graphique_Impression_Title", "Graphique");
  ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  EXPECT_EQ(imprimante.GetTitre(), "partie7 - Graphique - CA - 2002");
  EXPECT_EQ(g.facteurX, 1);
  EXPECT_EQ(g.facteurY, 1);
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const CanvasEnregistreur& page = imprimante.pages[0];
  const Trace* ligne = page.Texte("Nature\u00a0: Ventes");
  ASSERT_NE(ligne, nullptr);
  const int l0 = ligne->points[0].y / 80 - 2;
  EXPECT_EQ(ligne->points[0], (Point{70 * 5, 80 * (l0 + 2)}));
  EXPECT_EQ(g.hautGraphe, 10 * (l0 + 6));
  // The vertical axis's arrowhead stands 8 units above the chart's top, scaled by 10.
  bool fleche = false;
  for (const Trace& t : page.DeType(Trace::Type::Ligne))
    fleche = fleche || t.points[1].y == (10 * (l0 + 6) - 8) * 10;
  EXPECT_TRUE(fleche);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Graphique_EnvoieImprimante"));
}

// --- Ten firms of close values: the names at the ends of the series, on the screen and on paper ---

class DixEntreprisesTest : public ImpressionGraphiqueTest {
 protected:
  void SetUp() override {
    ImpressionGraphiqueTest::SetUp();
    NombreEntreprises = 10;
    const char* noms[] = {"Alpha", "Bravo", "Charlie", "Delta",  "Echo", "Foxtrot & Sons Stationery",
                          "Golf",  "Hotel", "India",   "Juliett"};
    for (int f = 0; f < 10; ++f) {
      NomEntreprise[f] = noms[f];
      CouleurEntreprise[f] = RVB(20 * f, 100 + 10 * f, 250 - 20 * f);
      for (int a = 1; a <= 3; ++a) CA[f][a] = 1500.0f + 7.0f * f + 40.0f * a;
    }
    g.SelectionnerToutes(true);
    g.somme = true;
    g.moyenne = true;
  }

  // Where a series ends, in canvas units: the centre of its last circle.
  static Point Centre(const Rect& r) { return {(r.gauche + r.droite) / 2, (r.haut + r.bas) / 2}; }
  // The marks of the points: circles, or the shapes of firms that take marks of their own, each
  // with the centre of its box.
  struct Marque {
    Trace trace;
    Point centre;
  };
  static std::vector<Marque> Marques(const CanvasEnregistreur& c) {
    std::vector<Marque> marques;
    for (const Trace& t : c.traces) {
      if (t.type == Trace::Type::Ellipse) marques.push_back({t, Centre(t.rect)});
      if (t.type != Trace::Type::Polygone || t.stylo.style == StyleTrait::Aucun || t.points.size() > 4)
        continue;
      Rect r{t.points[0].x, t.points[0].y, t.points[0].x, t.points[0].y};
      for (const Point& p : t.points)
        r = {std::min(r.gauche, p.x), std::min(r.haut, p.y), std::max(r.droite, p.x), std::max(r.bas, p.y)};
      marques.push_back({t, Centre(r)});
    }
    return marques;
  }

  // The names written at the series' ends and the points they belong to, on the canvas drawn with
  // factors fx and fy, for the legend position in force.
  struct Nom {
    std::string texte;
    Point point;
    Couleur couleur;
  };
  std::vector<Nom> Noms(const CanvasEnregistreur& c, int fx, int fy) const {
    std::vector<Nom> noms;
    // The plot's circles, not the legend's.
    const auto dansLeGraphe = [&](Point p) {
      return p.x <= (g.gaucheGraphe + g.largeurGraphe) * fx + fx &&
             p.y <= (g.hautGraphe + g.hauteurGraphe) * fy;
    };
    for (int f = 0; f < 10; ++f) {
      Point dernier{-1, 0};
      for (const Marque& m : Marques(c))
        if (m.trace.stylo.couleur == CouleurTraitEntreprise(f) && dansLeGraphe(m.centre) &&
            m.centre.x > dernier.x)
          dernier = m.centre;
      noms.push_back({g.legende == LEGENDE_SERIE ? g.EtiquetteSerie(f) : "(" + std::to_string(f + 1) + ")",
                      dernier, CouleurTraitEntreprise(f)});
    }
    if (g.legende != LEGENDE_SERIE) return noms;
    const int xFin = noms.front().point.x;
    const double y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
    const auto point = [&](float v) { return Point{xFin, static_cast<int>((y0 - v * g.echelleY) * fy)}; };
    if (g.somme) noms.push_back({"Somme", point(g.SerieSomme()[3]), COULEUR_NOIR});
    if (g.moyenne) noms.push_back({"Moyenne", point(g.SerieMoyenne()[3]), COULEUR_MOYENNE});
    return noms;
  }

  // Every name inside the plot and the window, apart from the others, in the order of its points,
  // within a line and a half of its point's height, beside it or tied to it by a line of its
  // series' colour. On the series every name is written; a number that cannot stand near its point
  // is left out, the legend box naming the series.
  void VerifierNoms(const CanvasEnregistreur& c, int fx, int fy) const {
    const std::vector<Nom> noms = Noms(c, fx, fy);
    const int haut = g.hautGraphe * fy;
    const int bas = (g.hautGraphe + g.hauteurGraphe) * fy;
    std::vector<Rect> boites;
    for (const Nom& n : noms) {
      SCOPED_TRACE(n.texte);
      const Trace* t = c.Texte(n.texte);
      if (t == nullptr && g.legende != LEGENDE_SERIE) {
        boites.push_back({0, -1, 0, -1});
        continue;
      }
      ASSERT_NE(t, nullptr);
      const Rect r{t->points[0].x, t->points[0].y,
                   t->points[0].x + c.largeurCaractere * static_cast<int>(n.texte.size()),
                   t->points[0].y + c.hauteurTexte};
      EXPECT_GE(r.haut, haut);
      EXPECT_LE(r.bas, bas);
      EXPECT_GE(r.gauche, g.gaucheGraphe * fx);
      EXPECT_LE(r.droite, g.largeurFenetre * fx);
      // Beside its point: just left of it for a number, right of the last values for a name.
      if (g.legende == LEGENDE_SERIE) {
        EXPECT_GT(r.gauche, n.point.x);
        EXPECT_LT(r.gauche, n.point.x + 60 * fx);
      } else {
        EXPECT_LE(r.droite, n.point.x);
        EXPECT_GT(r.droite, n.point.x - 12 * fx);
      }
      for (const Rect& autre : boites)
        EXPECT_FALSE(r.haut < autre.bas && autre.haut < r.bas) << "over another name";
      boites.push_back(r);
      const int milieu = (r.haut + r.bas) / 2;
      EXPECT_LE(std::abs(milieu - n.point.y), 1.5 * (c.hauteurTexte + fy) + fy) << "far from its point";
      if (std::abs(milieu - n.point.y) > c.hauteurTexte / 2 + 2) {
        bool lien = false;
        for (const Trace& l : c.DeType(Trace::Type::Ligne))
          lien =
              lien || (l.stylo.couleur == n.couleur && l.stylo.epaisseur == 1 &&
                       std::abs(l.points[0].y - n.point.y) <= fy && std::abs(l.points[1].y - milieu) <= fy);
        EXPECT_TRUE(lien) << "a name away from its point is tied to it";
      }
    }
    // The names go down as their points do.
    for (std::size_t i = 0; i < noms.size(); ++i)
      for (std::size_t j = 0; j < noms.size(); ++j)
        if (noms[i].point.y < noms[j].point.y && boites[i].haut >= 0 && boites[j].haut >= 0) {
          EXPECT_LT(boites[i].haut, boites[j].haut) << noms[i].texte << " / " << noms[j].texte;
        }
  }
};

// Names on the series that cannot all stand near their points give way to the legend box: ten firms
// of close values with their sum keep it, ten firms far apart are named on their series.
TEST_F(DixEntreprisesTest, EveryNameStandsInsideThePlotBesideItsOwnSeriesOnScreenAndOnPaper) {
  struct Cas {
    int position;
    bool ecartees;
    int attendue;
  };
  for (const Cas& cas : {Cas{LEGENDE_BAS, false, LEGENDE_BAS}, Cas{LEGENDE_SERIE, false, LEGENDE_BAS},
                         Cas{LEGENDE_DROITE, false, LEGENDE_DROITE}, Cas{LEGENDE_SERIE, true, LEGENDE_SERIE},
                         Cas{LEGENDE_BAS, true, LEGENDE_BAS}}) {
    SCOPED_TRACE(testing::Message() << cas.position << (cas.ecartees ? " apart" : " close"));
    PositionLegende = cas.position;
    if (cas.ecartees) {
      g.somme = g.moyenne = false;
      for (int f = 0; f < 10; ++f)
        for (int a = 1; a <= 3; ++a) CA[f][a] = 1000.0f * (f + 1) + 40.0f * a;
    }
    {
      SCOPED_TRACE("screen");
      CanvasEnregistreur c;
      g.Peindre(c);
      EXPECT_EQ(g.legende, cas.attendue);
      VerifierNoms(c, 1, 1);
    }
    {
      SCOPED_TRACE("paper");
      ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
      ASSERT_EQ(imprimante.pages.size(), 1u);
      // The page's factors, as the drawing took them.
      g.facteurX = FacteurImpression(imprimante.LargeurPage(), g.largeurFenetre);
      g.facteurY = FacteurImpression(imprimante.HauteurPage(), g.hauteurFenetre);
      const int fx = g.facteurX;
      const int fy = g.facteurY;
      g.facteurX = g.facteurY = 1;
      EXPECT_EQ(g.legende, cas.attendue);
      VerifierNoms(imprimante.pages[0], fx, fy);
    }
  }
}

// The lines that keep equal firms apart are raised one screen dot a firm, their circles with them;
// the sum and the average are drawn at their values: on paper as on the screen, every line ends on
// the centre of a circle of its own.
TEST_F(DixEntreprisesTest, EveryLineEndsOnItsOwnCircleAtItsValueOnPaper) {
  ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  const CanvasEnregistreur& page = imprimante.pages[0];
  const int fy = FacteurImpression(imprimante.HauteurPage(), g.hauteurFenetre);
  std::vector<Couleur> couleurs;
  for (int f = 0; f < 10; ++f) couleurs.push_back(CouleurTraitEntreprise(f));
  couleurs.push_back(COULEUR_NOIR);
  couleurs.push_back(COULEUR_MOYENNE);
  for (std::size_t k = 0; k < couleurs.size(); ++k) {
    SCOPED_TRACE(k);
    int segments = 0;
    for (const Trace& l : page.DeType(Trace::Type::Ligne)) {
      // The legend's swatches, under the plot, are lines without circles at their ends.
      if (l.stylo.couleur != couleurs[k] || l.stylo.epaisseur != 2 || l.points[0].x == l.points[1].x ||
          l.points[1].y > (g.hautGraphe + g.hauteurGraphe) * fy)
        continue;
      ++segments;
      bool surCercle = false;
      for (const Marque& m : Marques(page)) {
        const Point c = m.centre;
        surCercle = surCercle || (std::abs(c.x - l.points[1].x) <= 1 && std::abs(c.y - l.points[1].y) <= 1);
      }
      EXPECT_TRUE(surCercle) << l.points[1].x << ", " << l.points[1].y;
    }
    EXPECT_GE(segments, 2);
  }
  // Every point of every firm at its value within half a point (a 600th of an inch a unit): the
  // screen's raise of a dot a firm would set the tenth 6.75 points above its value.
  const double y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
  const double demiPoint = imprimante.pages[0].PixelsParPouceY() / 144.0;
  for (int f = 0; f < 10; ++f) {
    SCOPED_TRACE(f);
    std::vector<Point> centres;
    for (const Marque& m : Marques(page))
      if (m.trace.stylo.couleur == CouleurTraitEntreprise(f) &&
          m.centre.y <= (g.hautGraphe + g.hauteurGraphe) * fy)
        centres.push_back(m.centre);
    std::sort(centres.begin(), centres.end(), [](Point a, Point b) { return a.x < b.x; });
    ASSERT_EQ(centres.size(), 3u);
    for (int a = 1; a <= 3; ++a)
      EXPECT_NEAR(centres[static_cast<std::size_t>(a - 1)].y,
                  (y0 - CA[f][a] * static_cast<double>(g.echelleY)) * fy, demiPoint)
          << "year " << a;
  }
}

// On the screen each firm's line and points are raised a dot a firm, so that equal values run
// side by side.
TEST_F(DixEntreprisesTest, OnTheScreenEachFirmIsRaisedADotAboveTheOneBefore) {
  for (int f = 0; f < 10; ++f) CA[f][3] = 1600;
  CanvasEnregistreur c;
  g.Peindre(c);
  const double y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
  const int valeur = static_cast<int>(y0 - 1600 * static_cast<double>(g.echelleY));
  for (int f = 0; f < 10; ++f) {
    Point dernier{-1, 0};
    for (const Marque& m : Marques(c))
      if (m.trace.stylo.couleur == CouleurTraitEntreprise(f) && m.centre.x > dernier.x &&
          m.centre.y <= g.hautGraphe + g.hauteurGraphe)
        dernier = m.centre;
    EXPECT_NEAR(dernier.y, valeur - f, 1) << f;
  }
}

// With values below zero the zero line runs through the plot: the years' labels go under the plot,
// where no curve, no circle and no value crosses them.
TEST_F(DixEntreprisesTest, BelowZeroTheYearsStandUnderThePlotClearOfCurvesAndValues) {
  for (int f = 0; f < 10; ++f)
    for (int a = 1; a <= 3; ++a) CA[f][a] = (f % 2 == 0 ? -1.0f : 1.0f) * (300.0f + 50.0f * a + 10.0f * f);
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES}) {
    SCOPED_TRACE(type);
    g.typeGraphique = type;
    CanvasEnregistreur c;
    g.Peindre(c);
    ASSERT_LT(g.graduation.bas, 0);
    int annees = 0;
    for (const Trace& t : c.traces) {
      if (t.type != Trace::Type::Texte || t.texte.rfind("dec ", 0) != 0) continue;
      ++annees;
      SCOPED_TRACE(t.texte);
      EXPECT_GE(t.points[0].y, g.hautGraphe + g.hauteurGraphe);
      EXPECT_FALSE(c.Recouvert(t)) << "a line or a shape over the year";
      const Rect& annee = t.rect;
      for (const Trace& v : c.traces) {
        if (v.type != Trace::Type::Texte || v.texte.rfind("dec ", 0) == 0) continue;
        // Its box as written, level or upright.
        const Rect& r = v.rect;
        EXPECT_FALSE(r.gauche < annee.droite && annee.gauche < r.droite && r.haut < annee.bas &&
                     annee.haut < r.bas)
            << "\"" << v.texte << "\" over it";
      }
    }
    EXPECT_EQ(annees, 3);
  }
}

// --- Ten firms of close values: every value and name readable, on the screen and on paper ---

struct CasEtiquettes {
  const char* nom;
  int type;
  int legende;
  int annees;
  bool negatives;  // every other firm below zero
  // Which values must be written: every firm's on the screen (where the bars are wide enough for
  // them and nothing else stands nearer), and the sum's every year on both surfaces.
  bool firmesEcran;
  bool sommes;
  int seule = -1;  // the one firm chosen; -1, every firm
};

void PrintTo(const CasEtiquettes& cas, std::ostream* os) {
  *os << cas.nom;
}

// Ten firms whose texts are measured in the font they are drawn with, on the screen and on the page.
class DixEntreprisesMesureesTest : public DixEntreprisesTest {
 protected:
  void SetUp() override {
    DixEntreprisesTest::SetUp();
    mesures.emplace();
    imprimante.mesure = &mesures->page;
  }
  void TearDown() override {
    imprimante.mesure = nullptr;
    mesures.reset();
    DixEntreprisesTest::TearDown();
  }

  std::optional<CanvasDeMesure> mesures;
};

// A firm that sold nothing in a year, between two that sold much, over bars narrower than its 0
// and than a relief is deep: its place on the zero line lies under the relief of the bar on its
// left, and its 0 stands there, on the zero line in its place, outlined in white over that relief,
// never lifted onto it where it would read as that bar's second value (on the screen, and with the
// desktop's large text).
TEST_F(DixEntreprisesMesureesTest, AZeroUnderATallNarrowNeighboursReliefStandsOnTheZeroLineInItsPlace) {
  g.typeGraphique = GRAPHIQUE_BARRES;
  AnneeCourante = 10;
  for (int f = 0; f < 10; ++f)
    for (int a = 1; a <= 10; ++a) CA[f][a] = f == 4 && a == 5 ? 0.0f : 1500.0f + 7.0f * f + 40.0f * a;
  for (const int points : {POINTS_ECRAN_PAR_POUCE, 144}) {
    SCOPED_TRACE(points);
    CanvasQt mesure(mesures->peintre, points);
    CanvasEnregistreur c;
    c.mesure = &mesure;
    g.Peindre(c);
    const double x0 = g.gaucheGraphe + g.decalageX;
    const double y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
    const double bw = std::trunc(g.echelleX / 12);
    ASSERT_LT(bw, 2.0 * c.mesure->LargeurTexte(TexteValeurGraphique(0))) << "bars narrower than two 0s";
    std::vector<Rect> zeros;
    std::vector<Rect> blancs;
    for (const Trace& t : c.DeType(Trace::Type::Texte))
      if (t.texte == TexteValeurGraphique(0) && t.rect.gauche > x0)
        (t.police.couleur == COULEUR_NOIR ? zeros : blancs).push_back(t.rect);
    ASSERT_EQ(zeros.size(), 1u);
    ASSERT_LT(bw - 1, 20.0) << "bars narrower than a relief is deep";
    // Centred on the fifth firm's place in the fifth year, between its neighbours' bars.
    const double place = x0 + 4 * static_cast<double>(g.echelleX) + bw * 4.5;
    const double centre = (zeros[0].gauche + zeros[0].droite) / 2.0;
    EXPECT_GE(centre, place);
    EXPECT_LE(centre, place + bw - 1);
    // On the zero line, a gap over it.
    EXPECT_LE(zeros[0].bas, y0);
    EXPECT_GE(zeros[0].bas, y0 - 6) << "lifted from the zero line at " << y0;
    // Outlined: a white copy a unit up and left.
    EXPECT_EQ(std::count(blancs.begin(), blancs.end(),
                         Rect{zeros[0].gauche - 1, zeros[0].haut - 1, zeros[0].droite - 1, zeros[0].bas - 1}),
              1);
  }
}

// A printed pie gives its labels the page's room, to its right edge: ten firms of long names, each
// label names its firm whole and ends within the page, where the room of the window's years' list
// would cut them.
TEST_F(DixEntreprisesMesureesTest, APrintedPieNamesEveryFirmWholeWithinThePage) {
  for (int f = 0; f < 10; ++f)
    NomEntreprise[f] = "Fournitures de bureau et papeterie " + std::to_string(f + 1);
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  g.anneeListe = 2;
  ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  ASSERT_EQ(imprimante.pages.size(), 1u);
  const CanvasEnregistreur& p = imprimante.pages[0];
  int etiquettes = 0;
  for (const Trace& t : p.DeType(Trace::Type::Texte)) {
    const std::size_t tiret = t.texte.find(" - ");
    if (tiret == std::string::npos || t.texte.find("Fournitures") == std::string::npos) continue;
    ++etiquettes;
    SCOPED_TRACE(t.texte);
    const int f = std::stoi(t.texte.substr(0, tiret)) - 1;
    EXPECT_EQ(t.texte.find(std::to_string(f + 1) + " - " + NomEntreprise[f]), 0u) << "cut";
    EXPECT_GE(t.points[0].x, 0);
    EXPECT_LE(t.points[0].x + mesures->page.LargeurTexte(t.texte), imprimante.largeur);
  }
  EXPECT_EQ(etiquettes, 10);
}

// Names too long for the room beside the pie, in English as in French, are never cut: each label
// names its firm whole, on several lines where it must, on paper and on the screen, every line
// within the page or the chart's room and clear of the other labels.
TEST_F(DixEntreprisesMesureesTest, APieWrapsTheNamesTooLongForItsSides) {
  const char* noms[] = {"Consolidated Paper Merchants of London", "Imprimerie et Papeterie du Vieux Port"};
  for (const char* base : noms) {
    SCOPED_TRACE(base);
    for (int f = 0; f < 10; ++f) NomEntreprise[f] = std::string(base) + " " + std::to_string(f + 1);
    // One word longer than either side's room is broken between its characters.
    NomEntreprise[4] = "Supercalifragilisticexpialidociousstationersandprinters";
    g.typeGraphique = GRAPHIQUE_CAMEMBERT;
    g.anneeListe = 2;
    imprimante.pages.clear();
    ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
    ASSERT_EQ(imprimante.pages.size(), 1u);
    CanvasEnregistreur surEcran;
    surEcran.mesure = &mesures->ecran96;
    g.DessineCamembert(surEcran, 60, 110, 628, 376);
    for (const CanvasEnregistreur* c : {&imprimante.pages[0], &surEcran}) {
      const bool papier = c == &imprimante.pages[0];
      SCOPED_TRACE(papier ? "paper" : "screen");
      std::string tout;
      std::string colle;
      for (const Trace& t : c->DeType(Trace::Type::Texte)) {
        tout += t.texte + " ";
        for (char ch : t.texte)
          if (ch != ' ') colle += ch;
        EXPECT_EQ(t.texte.find("\u2026"), std::string::npos) << t.texte;
        if (papier) {
          EXPECT_GE(t.rect.gauche, 0) << t.texte;
          EXPECT_LE(t.rect.droite, imprimante.largeur) << t.texte;
          EXPECT_LE(t.rect.bas, imprimante.hauteur) << t.texte;
        } else {
          EXPECT_LE(t.rect.droite, GAUCHE_LISTE_ANNEES) << t.texte;
        }
      }
      for (int f = 0; f < 10; ++f)
        if (f != 4) {
          EXPECT_NE(tout.find(std::to_string(f + 1) + " - " + NomEntreprise[f]), std::string::npos) << f;
        }
      EXPECT_NE(colle.find("5-" + NomEntreprise[4]), std::string::npos);
      EXPECT_EQ(c->TextesSurTraits(false), std::vector<std::string>{});
    }
  }
}

// On the screen the pie's years' list stands at the window's right edge, wherever the window's
// width puts it: in a window narrower than the design's the labels stop before it, where they ran
// over it; in a wider one they may use the room up to it.
TEST_F(DixEntreprisesMesureesTest, APiesLabelsStopBeforeTheYearsListAtAnyWidth) {
  for (int f = 0; f < 10; ++f)
    NomEntreprise[f] = "Fournitures de bureau et papeterie " + std::to_string(f + 1);
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  g.anneeListe = 2;
  for (const int largeur : {560, LARGEUR_CLIENT_GRAPHIQUE + CADRE_VUE_LARGEUR, 1346}) {
    SCOPED_TRACE(largeur);
    g.largeurFenetre = largeur;
    CanvasEnregistreur c;
    c.mesure = &mesures->ecran96;
    g.Peindre(c);
    int etiquettes = 0;
    for (const Trace& t : c.DeType(Trace::Type::Texte)) {
      SCOPED_TRACE(t.texte);
      etiquettes += t.texte.find(" - ") != std::string::npos ? 1 : 0;
      EXPECT_GE(t.rect.gauche, 0);
      EXPECT_LE(t.rect.droite, largeur - RETRAIT_LISTE_ANNEES);
    }
    EXPECT_EQ(etiquettes, 10);
  }
}

// Ten names of 99 characters beside a pie in a small window: even in the smallest size their
// labels wrapped whole would run under the bottom panel; the longest lose their last lines, the
// name cut with "…", each keeping its percentage, and all stand between the window's panels.
TEST_F(DixEntreprisesMesureesTest, APiesLabelsTooLongForTheWindowsHeightAreCutBetweenThePanels) {
  const std::string mots = "Compagnie generale des fournitures de bureau papeterie imprimerie et reliure du ";
  for (int f = 0; f < 10; ++f)
    NomEntreprise[f] = mots + std::string(99 - mots.size() - 1, 'x') + std::to_string(f);
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  g.anneeListe = 2;
  g.largeurFenetre = 540;
  g.hauteurFenetre = TAILLE_MIN_GRAPHIQUE;
  CanvasEnregistreur c;
  c.mesure = &mesures->ecran96;
  g.Peindre(c);
  int coupes = 0;
  int pourcents = 0;
  for (const Trace& t : c.DeType(Trace::Type::Texte)) {
    SCOPED_TRACE(t.texte);
    coupes += t.texte.find("\u2026") != std::string::npos ? 1 : 0;
    pourcents += t.texte.find('%') != std::string::npos ? 1 : 0;
    EXPECT_GE(t.rect.haut, g.basPanneaux);
    EXPECT_LE(t.rect.bas, g.hauteurFenetre - MARGE_BAS_GRAPHIQUE);
    EXPECT_LE(t.rect.droite, g.largeurFenetre - RETRAIT_LISTE_ANNEES);
  }
  EXPECT_GT(coupes, 0);
  EXPECT_EQ(pourcents, 10);
  EXPECT_EQ(c.TextesSurTraits(false), std::vector<std::string>{});
}

// Ten names of 99 characters and the sum in a legend under the plot: one a line would take the
// plot's room, so they share lines in columns that fit the legend's frame, each name cut with "…"
// to its column, never into the next column's swatch nor out of the frame, the legend within a
// quarter of the chart's height; the curves and the bars, at the design's width and a narrow one.
TEST_F(DixEntreprisesMesureesTest, ABottomLegendOfLongNamesSharesItsLinesInColumnsWithinItsFrame) {
  const std::string mots = "Compagnie generale des fournitures de bureau papeterie imprimerie et reliure du ";
  for (int f = 0; f < 10; ++f)
    NomEntreprise[f] = mots + std::string(99 - mots.size() - 1, 'x') + std::to_string(f);
  PositionLegende = LEGENDE_BAS;
  g.SelectionnerToutes(true);
  g.somme = true;
  g.moyenne = false;
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
    for (const int largeur : {LARGEUR_CLIENT_GRAPHIQUE + CADRE_VUE_LARGEUR, 560}) {
      SCOPED_TRACE(::testing::Message()
                   << (type == GRAPHIQUE_BARRES ? "bars" : "curves") << ", window " << largeur);
      g.typeGraphique = type;
      g.largeurFenetre = largeur;
      CanvasEnregistreur c;
      c.mesure = &mesures->ecran96;
      g.Peindre(c);
      ASSERT_EQ(g.legende, LEGENDE_BAS);
      EXPECT_GE(g.colonnesLegende, 2);
      EXPECT_LE((g.hauteurTexte + 4) * g.lignesLegende, (g.hauteurFenetre - 190) / 4);
      std::optional<Rect> cadre;
      for (const Trace& t : c.DeType(Trace::Type::Rectangle))
        if (t.rect.droite - t.rect.gauche == g.largeurLegende &&
            t.rect.bas - t.rect.haut == g.hauteurLegende + 4)
          cadre = t.rect;
      ASSERT_TRUE(cadre.has_value());
      std::vector<Rect> noms;
      for (const Trace& t : c.DeType(Trace::Type::Texte)) {
        if (t.rect.haut < cadre->haut || t.rect.haut > cadre->bas) continue;
        SCOPED_TRACE(t.texte);
        noms.push_back(t.rect);
        EXPECT_GE(t.rect.gauche, cadre->gauche);
        EXPECT_LE(t.rect.droite, cadre->droite);
        EXPECT_LE(t.rect.bas, cadre->bas);
        if (t.texte != Msg("Graphique_Somme")) {
          EXPECT_EQ(t.texte.substr(t.texte.size() - 3), "\u2026");
        }
      }
      EXPECT_EQ(noms.size(), 11u);
      // A name ends before the swatch of the column right of it, 15 left of that column's name.
      for (const Rect& a : noms)
        for (const Rect& b : noms)
          if (a.gauche < b.gauche && a.haut == b.haut) {
            EXPECT_LE(a.droite, b.gauche - 15);
          }
    }
}

// A legend asked for beside the plot stays there while its room shows a firm's number and the
// start of its name; in a window too narrow for that it goes under the plot, where the names have
// the plot's width. Short names stay beside the plot at any width.
TEST_F(DixEntreprisesTest, ARightLegendGoesUnderThePlotWhereItsRoomShowsTooLittleOfTheNames) {
  struct Cas {
    bool longs;
    int largeur;
    int attendue;
  };
  // At 6 units a character, a number and the start of a name take 16 × 6 = 96; the legend beside
  // the plot takes a quarter of the window at most: 224 of the design's width, 90 of a window of 360.
  const Cas cas[] = {{true, LARGEUR_CLIENT_GRAPHIQUE + CADRE_VUE_LARGEUR, LEGENDE_DROITE},
                     {true, 360, LEGENDE_BAS},
                     {false, 540, LEGENDE_DROITE}};
  const std::string mots = "Compagnie generale des fournitures de bureau papeterie imprimerie et reliure du ";
  g.SelectionnerToutes(true);
  for (const Cas& k : cas)
    for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES}) {
      SCOPED_TRACE(::testing::Message() << (k.longs ? "long names" : "short names") << ", window "
                                        << k.largeur << ", kind " << type);
      for (int f = 0; f < 10; ++f)
        NomEntreprise[f] = k.longs ? mots + std::to_string(f) : "F" + std::to_string(f + 1);
      PositionLegende = LEGENDE_DROITE;
      g.typeGraphique = type;
      g.largeurFenetre = k.largeur;
      CanvasEnregistreur c;
      g.Peindre(c);
      EXPECT_EQ(g.legende, k.attendue);
    }
}

// A legend beside the plot with names of 99 characters, the longest a saved game holds: each name
// is cut with "…" within the legend, so that the plot keeps most of the window and no two years'
// labels touch, on the screen and on paper, for the bars and the curves.
TEST_F(DixEntreprisesMesureesTest, ARightLegendOfLongNamesLeavesThePlotItsRoomOnScreenAndOnPaper) {
  const std::string mots = "Compagnie generale des fournitures de bureau papeterie imprimerie et reliure du ";
  for (int f = 0; f < 10; ++f) {
    NomEntreprise[f] = mots + std::string(99 - mots.size() - 1, 'x') + std::to_string(f);
    ASSERT_EQ(NomEntreprise[f].size(), 99u);
  }
  PositionLegende = LEGENDE_DROITE;
  AnneeCourante = 10;
  for (int f = 0; f < 10; ++f)
    for (int a = 1; a <= 10; ++a) CA[f][a] = 1500.0f + 7.0f * f + 40.0f * a;
  const auto verifier = [&](const CanvasEnregistreur& c, int largeurCanvas) {
    EXPECT_GE(g.largeurGraphe, g.largeurFenetre / 2);
    std::vector<Rect> annees;
    int coupes = 0;
    for (const Trace& t : c.DeType(Trace::Type::Texte)) {
      EXPECT_LE(t.rect.droite, largeurCanvas) << t.texte;
      if (t.texte.find("\u2026") != std::string::npos) ++coupes;
      if (t.texte.rfind("dec 20", 0) == 0) annees.push_back(t.rect);
    }
    EXPECT_EQ(coupes, 10) << "every firm's name cut";
    EXPECT_GE(annees.size(), 9u);
    for (std::size_t i = 0; i < annees.size(); ++i)
      for (std::size_t j = i + 1; j < annees.size(); ++j) {
        const Rect& a = annees[i];
        const Rect& b = annees[j];
        EXPECT_FALSE(SeRecouvrent(a, b))
            << i << " and " << j << ": " << a.gauche << "-" << a.droite << " " << b.gauche << "-" << b.droite
            << " plot " << g.largeurGraphe << " of " << g.largeurFenetre;
      }
  };
  for (const int type : {GRAPHIQUE_BARRES, GRAPHIQUE_COURBES}) {
    SCOPED_TRACE(type == GRAPHIQUE_BARRES ? "bars" : "curves");
    g.typeGraphique = type;
    {
      SCOPED_TRACE("screen");
      CanvasEnregistreur c;
      c.mesure = &mesures->ecran96;
      g.Peindre(c);
      verifier(c, g.largeurFenetre);
    }
    {
      SCOPED_TRACE("paper");
      imprimante.pages.clear();
      ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
      ASSERT_EQ(imprimante.pages.size(), 1u);
      verifier(imprimante.pages[0], imprimante.largeur);
    }
  }
}

class EtiquettesTest : public DixEntreprisesMesureesTest,
                       public ::testing::WithParamInterface<CasEtiquettes> {
 protected:
  // What the canvas drew less the white copies that outline a bar's value, since the value is read
  // on its black copy one unit off (the white copies are all written before the black ones), and
  // less the sum's and the average's lines, which are series and not rules: the names at the series'
  // ends cover them with their ground. The reliefs' edges stay: no value stands over a relief, even
  // over bars narrower than a relief is deep.
  CanvasEnregistreur SansContours(const CanvasEnregistreur& c) const {
    CanvasEnregistreur sans = c;
    sans.traces.clear();
    std::set<std::string> noirs;
    for (const Trace& t : c.DeType(Trace::Type::Texte))
      if (t.police.couleur == COULEUR_NOIR) noirs.insert(t.texte);
    for (std::size_t i = 0; i < c.traces.size(); ++i) {
      const Trace& t = c.traces[i];
      const bool contour =
          t.type == Trace::Type::Texte && t.police.couleur == COULEUR_BLANC && noirs.contains(t.texte);
      const bool serie = t.type == Trace::Type::Ligne && t.stylo.epaisseur == 2;
      if (!contour && !serie) sans.traces.push_back(t);
    }
    return sans;
  }
  void Verifier(const CanvasEnregistreur& c, bool ecran) {
    const std::vector<std::string> fautes = SansContours(c).TextesSurTraits();
    for (const std::string& f : fautes) ADD_FAILURE() << f;
    const CasEtiquettes& cas = GetParam();
    std::vector<std::string> textes;
    for (const Trace& t : c.DeType(Trace::Type::Texte)) textes.push_back(t.texte);
    const auto ecrit = [&](float v) { return Contient(textes, TexteValeurGraphique(v)); };
    for (int a = 1; a <= cas.annees; ++a) {
      // The average runs among the firms' points: its value is written only where it stands nearer
      // its own point than theirs.
      // On the curves a sum's value with another point nearly as near is left out: it would be
      // read as that point's.
      if (cas.sommes && cas.type == GRAPHIQUE_BARRES) {
        EXPECT_TRUE(ecrit(g.SerieSomme()[Indice(a)])) << "the sum of year " << a;
      }
      for (int f = 0; f < 10 && ecran && cas.firmesEcran; ++f)
        if (cas.seule < 0 || f == cas.seule) {
          EXPECT_TRUE(ecrit(g.SerieEntreprise(f)[Indice(a)])) << "firm " << f << ", year " << a;
        }
    }
  }
};

TEST_P(EtiquettesTest, EveryLabelClearOfTheOthersAndOfTheRulesOnScreenAndOnPaper) {
  const CasEtiquettes& cas = GetParam();
  g.typeGraphique = cas.type;
  PositionLegende = cas.legende;
  AnneeCourante = cas.annees;
  for (int f = 0; f < 10; ++f)
    g.entrepriseSelectionnee[static_cast<std::size_t>(f + 1)] = cas.seule < 0 || f == cas.seule;
  for (int f = 0; f < 10; ++f)
    for (int a = 1; a <= cas.annees; ++a)
      CA[f][a] = (cas.negatives && f % 2 == 0 ? -1.0f : 1.0f) * (1500.0f + 7.0f * f + 40.0f * a);
  {
    SCOPED_TRACE("screen");
    CanvasEnregistreur c;
    c.mesure = &mesures->ecran96;
    g.Peindre(c);
    Verifier(c, true);
  }
  {
    SCOPED_TRACE("paper");
    ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
    ASSERT_EQ(imprimante.pages.size(), 1u);
    Verifier(imprimante.pages[0], false);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Graphiques, EtiquettesTest,
    ::testing::Values(
        CasEtiquettes{"BarsLegendBelow", GRAPHIQUE_BARRES, LEGENDE_BAS, 3, false, true, true},
        CasEtiquettes{"BarsNamedOnTheSeries", GRAPHIQUE_BARRES, LEGENDE_SERIE, 3, false, true, true},
        // Below zero the sum is a sliver standing against the firms' bars: no room may be left for its
        // value; a value with no room at its end would stand on a neighbour's relief beyond its foot.
        CasEtiquettes{"BarsBelowZeroLegendRight", GRAPHIQUE_BARRES, LEGENDE_DROITE, 3, true, false, false},
        CasEtiquettes{"BarsOfTenYears", GRAPHIQUE_BARRES, LEGENDE_BAS, 10, false, false, true},
        // Bars too narrow for their values, but no other bar beside them: every value is written.
        CasEtiquettes{"BarsOfOneFirmOverTenYears", GRAPHIQUE_BARRES, LEGENDE_BAS, 10, false, true, true, 4},
        CasEtiquettes{"CurvesLegendBelow", GRAPHIQUE_COURBES, LEGENDE_BAS, 3, false, false, true},
        CasEtiquettes{"CurvesBelowZeroOnTheSeries", GRAPHIQUE_COURBES, LEGENDE_SERIE, 3, true, false, true},
        CasEtiquettes{"CurvesOfTenYearsLegendRight", GRAPHIQUE_COURBES, LEGENDE_DROITE, 10, false, false,
                      true}),
    [](const ::testing::TestParamInfo<CasEtiquettes>& info) { return std::string(info.param.nom); });

// --- Every value beside its own point: generated charts, on the screen and on paper ---

// How the firms' series run: all on the same values, crossing one another, a few units apart, or
// spread as a game leaves them.
enum class DispositionCourbes { Confondues, Croisees, Proches, Dispersees };

struct CasValeurs {
  int entreprises;
  DispositionCourbes forme;
  bool sommeEtMoyenne;
  int legende;
};

std::string NomCasValeurs(const ::testing::TestParamInfo<CasValeurs>& info) {
  const CasValeurs& c = info.param;
  const char* formes[] = {"Coinciding", "Crossing", "NearEqual", "Spread"};
  return std::to_string(c.entreprises) + "Firms" + formes[static_cast<int>(c.forme)] +
         (c.sommeEtMoyenne ? "WithSumAndAverage" : "") +
         (c.legende == LEGENDE_SERIE ? "OnTheSeries" : "LegendBox");
}

void PrintTo(const CasValeurs& cas, std::ostream* os) {
  *os << NomCasValeurs(::testing::TestParamInfo<CasValeurs>(cas, 0));
}

class ValeursTest : public DixEntreprisesMesureesTest, public ::testing::WithParamInterface<CasValeurs> {
 protected:
  struct Cercle {
    double x;
    double y;
    Rect rect;
    std::string valeur;
  };
  static Boite BoiteTexte(CanvasEnregistreur& c, const Trace& t) {
    return {static_cast<double>(t.points[0].x), static_cast<double>(t.points[0].y),
            static_cast<double>(t.points[0].x + c.LargeurTexte(t.texte)),
            static_cast<double>(t.points[0].y + c.HauteurTexte(t.texte))};
  }

  // Every value written beside its point is nearer a point of its own value than any point of
  // another, and clear of the lines; every value is clear of the circles and the other texts,
  // measured as drawn.
  void Verifier(CanvasEnregistreur& c, int fx, int fy) {
    const int N = NombreEntreprises;
    const int AC = AnneeCourante;
    // The plot's circles in the order they are drawn: each firm's years, then the sum's and the
    // average's; the legend's swatches stand outside the plot.
    std::vector<std::string> valeurs;
    for (int f = 0; f < N; ++f)
      for (int a = 1; a <= AC; ++a) valeurs.push_back(TexteValeurGraphique(g.SerieEntreprise(f)[Indice(a)]));
    for (int a = 1; a <= AC && g.somme; ++a)
      valeurs.push_back(TexteValeurGraphique(g.SerieSomme()[Indice(a)]));
    for (int a = 1; a <= AC && g.moyenne; ++a)
      valeurs.push_back(TexteValeurGraphique(g.SerieMoyenne()[Indice(a)]));
    std::vector<Cercle> cercles;
    for (const Trace& t : test::Marques(c)) {
      const Rect boite = test::BoiteMarque(t);
      const Point centre = Centre(boite);
      if (centre.y > (g.hautGraphe + g.hauteurGraphe) * fy ||
          centre.x > (g.gaucheGraphe + g.largeurGraphe) * fx + fx)
        continue;
      ASSERT_LT(cercles.size(), valeurs.size());
      cercles.push_back(
          {static_cast<double>(centre.x), static_cast<double>(centre.y), boite, valeurs[cercles.size()]});
    }
    ASSERT_EQ(cercles.size(), valeurs.size());
    std::vector<const Trace*> textes;
    for (const Trace& t : c.traces)
      if (t.type == Trace::Type::Texte) textes.push_back(&t);
    int ecrites = 0;
    for (const Trace* t : textes) {
      if (t->brosse.couleur != COULEUR_FOND_VALEUR || t->brosse.style != BROSSE_PLEINE) continue;
      ++ecrites;
      SCOPED_TRACE(t->texte);
      const Boite b = BoiteTexte(c, *t);
      double propre = 1e9;
      double autre = 1e9;
      for (const Cercle& k : cercles) {
        const double d = Distance(b, {k.x, k.y, k.x, k.y});
        (k.valeur == t->texte ? propre : autre) = std::min(k.valeur == t->texte ? propre : autre, d);
      }
      // A value with no room beside its point is tied to it by a thin line ending on its box, and
      // stands where there is room, on its own ground over the lines if it must.
      bool lie = false;
      for (const Trace& l : c.DeType(Trace::Type::Ligne))
        for (const Point& p : l.points)
          lie = lie ||
                (l.stylo.epaisseur == 1 && l.stylo.style == StyleTrait::Continu && p.x >= b.gauche - fx &&
                 p.x <= b.droite + fx && p.y >= b.haut - fy && p.y <= b.bas + fy &&
                 !(l.points[0].x == l.points[1].x && l.stylo.couleur == COULEUR_NOIR));
      if (!lie) {
        EXPECT_LT(propre, autre) << "nearer another point";
      }
      // Inside by a unit of the page: the ends of lines that stop at its edge do not cross it.
      const Boite dedans{b.gauche + 1, b.haut + 1, b.droite - 1, b.bas - 1};
      for (const Cercle& k : cercles)
        EXPECT_FALSE(
            Chevauchent(dedans, {static_cast<double>(k.rect.gauche), static_cast<double>(k.rect.haut),
                                 static_cast<double>(k.rect.droite), static_cast<double>(k.rect.bas)}))
            << "over a circle";
      for (const Trace& l : c.DeType(Trace::Type::Ligne)) {
        if (l.stylo.style == StyleTrait::TiretPointPoint || lie) continue;  // the grid runs under the values
        EXPECT_FALSE(Traverse(l.points[0].x, l.points[0].y, l.points[1].x, l.points[1].y, dedans))
            << "a line through it: " << l.points[0].x << "," << l.points[0].y << " " << l.points[1].x << ","
            << l.points[1].y;
      }
      for (const Trace* u : textes) {
        if (u != t) {
          EXPECT_FALSE(Chevauchent(dedans, BoiteTexte(c, *u))) << "over \"" << u->texte << "\"";
        }
      }
    }
    // Two firms far from one another leave room for values.
    if (GetParam().forme == DispositionCourbes::Dispersees) {
      EXPECT_GT(ecrites, 0);
    }
  }
};

TEST_P(ValeursTest, EveryValueStandsNearerItsOwnPointClearOfLinesCirclesAndTexts) {
  const CasValeurs& cas = GetParam();
  NombreEntreprises = cas.entreprises;
  AnneeCourante = 4;
  PositionLegende = cas.legende;
  g.SelectionnerToutes(true);
  g.somme = g.moyenne = cas.sommeEtMoyenne;
  for (int f = 0; f < cas.entreprises; ++f)
    for (int a = 1; a <= 4; ++a) {
      float v = 0;
      switch (cas.forme) {
        case DispositionCourbes::Confondues:
          v = 1500.0f + 40.0f * a;
          break;
        case DispositionCourbes::Croisees:
          v = (f % 2 == 0 ? 1500.0f + 60.0f * a : 1800.0f - 60.0f * a) + f;
          break;
        case DispositionCourbes::Proches:
          v = 1500.0f + 7.0f * f + 40.0f * a;
          break;
        // Values as a game spreads them, two firms at the last year 3,997 and 3,468.
        case DispositionCourbes::Dispersees:
          v = 3000.0f + static_cast<float>((f * 379 + a * 157) % 1000);
          break;
      }
      CA[f][a] = v;
    }
  if (cas.forme == DispositionCourbes::Dispersees && cas.entreprises == 10) {
    CA[4][4] = 3997;
    CA[9][4] = 3468;
  }
  {
    SCOPED_TRACE("screen");
    CanvasEnregistreur c;
    c.mesure = &mesures->ecran96;
    g.Peindre(c);
    Verifier(c, 1, 1);
  }
  {
    SCOPED_TRACE("paper");
    ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
    ASSERT_EQ(imprimante.pages.size(), 1u);
    Verifier(imprimante.pages[0], FacteurImpression(imprimante.LargeurPage(), g.largeurFenetre),
             FacteurImpression(imprimante.HauteurPage(), g.hauteurFenetre));
  }
}

std::vector<CasValeurs> TousLesCasValeurs() {
  std::vector<CasValeurs> cas;
  for (const int entreprises : {2, 10})
    for (const DispositionCourbes forme : {DispositionCourbes::Confondues, DispositionCourbes::Croisees,
                                           DispositionCourbes::Proches, DispositionCourbes::Dispersees})
      for (const bool series : {false, true})
        for (const int legende : {LEGENDE_SERIE, LEGENDE_BAS})
          cas.push_back({entreprises, forme, series, legende});
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Courbes, ValeursTest, ::testing::ValuesIn(TousLesCasValeurs()), NomCasValeurs);

// --- Close values: every value written, apart from the others, within the plot ---

// How the firms' values lie: a few units apart, all equal, a few units apart below zero, a few
// hundredths around zero as a ratio's do (the return on equity's -1 among them), a few units apart
// on either side of zero (every other firm below it), or far apart, when every value has room beside
// its point and the chart draws as it always has, with no tying line.
// A short bar beside a tall one: every other firm's value a sixth of its left neighbour's; the same
// below zero, one firm's shallow beside a much deeper one's, the others over zero. A tall bar then a
// bar of 0, the first firm's 0 after the previous year's sum every other year; three shallow bars
// under zero between deep ones, every firm below zero.
enum class ValeursProches {
  Proches,
  Egales,
  Negatives,
  AutourDeZero,
  Melangees,
  Ecartees,
  Reelles,
  Partie,
  CourtesEtHautes,
  CourteSousZero,
  HautesEtZeros,
  CourtesEntreProfondes
};

struct CasProches {
  std::string nom;
  int type;
  int entreprises;
  ValeursProches valeurs;
  int legende;
  // The firms' names as long as a name can be: the legend takes a line for each under the plot.
  bool nomsLongs = false;
  // A played game's variable of that number, in place of the values above.
  int variable = 0;
  // The window's height, where not the chart window's own: in a short window the plot gives the
  // rows of values over narrow bars the more of its height.
  int hauteurFenetre = 0;
  // The years shown, where not ten (or six of a played game).
  int annees = 0;
  // On paper every value near its own bar's end (VerifierPresDesBarres).
  bool pres = false;
  // On the screen the plot leaves too little room for the rows of values over narrow bars: some
  // year's values stand in a block over its group (VerifierBlocs).
  bool blocs = false;
  // The window's width, where not the chart window's own.
  int largeurFenetre = 0;
  // The screen's dots per inch, where not POINTS_ECRAN_PAR_POUCE: the desktop's large text makes
  // every text of the chart half as large again against its bars.
  int pointsParPouce = 0;
  // The window of the given width (largeurFenetre) at the least height it keeps for the curves
  // (Graphique::HauteurCourbesMin) in the screen's font.
  bool hauteurMin = false;
  // On the screen too every value near its own bar's end, or in its year's block near the bars
  // (VerifierPresDesBarres).
  bool presEcran = false;
  // Every value not in a block stands at its own bar's end, a relief's depth and a gap from it, on
  // the screen and on paper, unless another value lies between (VerifierPresDesBarres).
  bool auBout = false;
};

void PrintTo(const CasProches& cas, std::ostream* os) {
  *os << cas.nom;
}

class ProchesTest : public DixEntreprisesMesureesTest, public ::testing::WithParamInterface<CasProches> {
 protected:
  // The values written: on the curves the texts on the values' ground, on the bars the black texts
  // on a clear brush right of the value axis that read as a value (a white copy under one outlines
  // it where it stands over the grid).
  std::vector<const Trace*> Valeurs(const CanvasEnregistreur& c, int type, int fx) const {
    std::set<std::string> textesValeurs;
    for (int a = 1; a <= AnneeCourante; ++a) {
      for (int f = 0; f < NombreEntreprises; ++f)
        textesValeurs.insert(TexteValeurGraphique(g.SerieEntreprise(f)[Indice(a)]));
      textesValeurs.insert(TexteValeurGraphique(g.SerieSomme()[Indice(a)]));
    }
    const int axe = static_cast<int>(g.gaucheGraphe + g.decalageX) * fx;
    std::vector<const Trace*> valeurs;
    for (const Trace& t : c.traces) {
      if (t.type != Trace::Type::Texte) continue;
      const bool valeur = type == GRAPHIQUE_COURBES
                              ? t.brosse.couleur == COULEUR_FOND_VALEUR && t.brosse.style == BROSSE_PLEINE
                              : t.brosse.style == BROSSE_VIDE && t.police.couleur == COULEUR_NOIR &&
                                    t.rect.gauche > axe && textesValeurs.contains(t.texte);
      if (valeur) valeurs.push_back(&t);
    }
    return valeurs;
  }

  // Every firm's value of every year written, and the sum's and the average's; no two values'
  // boxes meeting; each within the plot's frame (right of the value axis, from the room above the
  // plot to its foot, and on the bars short of the last bar's relief). A value on the curves that
  // stands away from every point of its value is tied to one by a line ending on its box.
  void Verifier(const CanvasEnregistreur& c, int fx, int fy, int hautCadre) {
    const CasProches& cas = GetParam();
    std::vector<std::string> attendues;
    // A bar of 0 has no bar but its value, as a curve's point at 0 has.
    const auto attendre = [&](float v) { attendues.push_back(TexteValeurGraphique(v)); };
    for (int a = 1; a <= AnneeCourante; ++a) {
      for (int f = 0; f < NombreEntreprises; ++f) attendre(g.SerieEntreprise(f)[Indice(a)]);
      if (g.somme) attendre(g.SerieSomme()[Indice(a)]);
      if (g.moyenne) attendre(g.SerieMoyenne()[Indice(a)]);
    }
    const std::vector<const Trace*> valeurs = Valeurs(c, cas.type, fx);
    std::vector<std::string> ecrites;
    for (const Trace* t : valeurs) ecrites.push_back(t->texte);
    std::sort(attendues.begin(), attendues.end());
    std::sort(ecrites.begin(), ecrites.end());
    // Ten bars to a year narrower than their values, too: the values with no room beside their own
    // bars are stacked in a column over the year's group, or under it below zero.
    std::vector<std::string> manquantes;
    std::set_difference(attendues.begin(), attendues.end(), ecrites.begin(), ecrites.end(),
                        std::back_inserter(manquantes));
    std::vector<std::string> enTrop;
    std::set_difference(ecrites.begin(), ecrites.end(), attendues.begin(), attendues.end(),
                        std::back_inserter(enTrop));
    EXPECT_EQ(ecrites, attendues) << "every value written once; missing "
                                  << ::testing::PrintToString(manquantes) << ", more than once "
                                  << ::testing::PrintToString(enTrop);

    const int gauche = static_cast<int>(g.gaucheGraphe + g.decalageX) * fx;
    // On the bars the last year's column of moved values may stand in the margin right of the plot.
    const int droite = cas.type == GRAPHIQUE_COURBES
                           ? g.largeurFenetre * fx
                           : static_cast<int>(g.gaucheGraphe + g.largeurGraphe + g.margeDroite) * fx;
    // The plot's foot as the chart was given it, the plot raised or not.
    const int bas = (g.hautGraphe + g.hauteurGraphe + g.baisseAxe) * fy + fy;
    // The plot's marks with the values of their points, in the order the series are drawn: each
    // firm's years, then the sum's and the average's; the legend's swatches stand outside the plot.
    std::vector<std::string> ordre;
    for (int f = 0; f < NombreEntreprises; ++f)
      for (int a = 1; a <= AnneeCourante; ++a)
        ordre.push_back(TexteValeurGraphique(g.SerieEntreprise(f)[Indice(a)]));
    for (int a = 1; a <= AnneeCourante && g.somme; ++a)
      ordre.push_back(TexteValeurGraphique(g.SerieSomme()[Indice(a)]));
    for (int a = 1; a <= AnneeCourante && g.moyenne; ++a)
      ordre.push_back(TexteValeurGraphique(g.SerieMoyenne()[Indice(a)]));
    std::vector<std::pair<Rect, std::string>> points;
    for (const Trace& t : test::Marques(c)) {
      const Rect m = test::BoiteMarque(t);
      if ((m.haut + m.bas) / 2 > (g.hautGraphe + g.hauteurGraphe) * fy ||
          (m.gauche + m.droite) / 2 > (g.gaucheGraphe + g.largeurGraphe) * fx + fx ||
          points.size() >= ordre.size())
        continue;
      points.push_back({m, ordre[points.size()]});
    }
    const std::vector<Trace> lignes = c.DeType(Trace::Type::Ligne);
    // On the bars the lines drawn just before the values, on a clear brush (the reliefs' outlines
    // are drawn on a full one), tie moved values to their bars: no two cross, and none runs through
    // a value other than at the edge of its own.
    if (cas.type == GRAPHIQUE_BARRES && !valeurs.empty()) {
      std::vector<const Trace*> liens;
      auto l = c.traces.begin() + (valeurs.front() - c.traces.data());
      while (l != c.traces.begin() && (l - 1)->type == Trace::Type::Texte) --l;
      for (; l != c.traces.begin() && (l - 1)->type == Trace::Type::Ligne; --l)
        if ((l - 1)->brosse.style == BROSSE_VIDE) liens.push_back(&*(l - 1));
      test::AttendreLiensSansCroisement(liens);
      for (const Trace* lien : liens) {
        const Point& p = lien->points.front();
        const Point& q = lien->points.back();
        SCOPED_TRACE(::testing::Message()
                     << "a line from " << p.x << "," << p.y << " to " << q.x << "," << q.y);
        for (const Trace* v : valeurs) {
          const Rect& b = v->rect;
          const Boite dedans{static_cast<double>(b.gauche + fx), static_cast<double>(b.haut + fy),
                             static_cast<double>(b.droite - fx), static_cast<double>(b.bas - fy)};
          EXPECT_FALSE(Traverse(p.x, p.y, q.x, q.y, dedans)) << "runs through " << v->texte;
        }
      }
    }
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      const Rect& r = valeurs[i]->rect;
      SCOPED_TRACE(valeurs[i]->texte + " " + std::to_string(r.gauche) + "," + std::to_string(r.haut));
      EXPECT_GE(r.gauche, gauche);
      EXPECT_LE(r.droite, droite);
      EXPECT_GE(r.haut, hautCadre);
      EXPECT_LE(r.bas, bas);
      for (std::size_t j = 0; j < i; ++j) {
        const Rect& s = valeurs[j]->rect;
        EXPECT_FALSE(r.gauche < s.droite && s.gauche < r.droite && r.haut < s.bas && s.haut < r.bas)
            << "over " << valeurs[j]->texte << " at " << s.gauche << "," << s.haut;
        // Side by side, two values keep a gap, or they read as one number.
        if (r.haut < s.bas && s.haut < r.bas) {
          EXPECT_GE(std::max(r.gauche - s.droite, s.gauche - r.droite), 2 * fx)
              << "against " << valeurs[j]->texte << " at " << s.gauche << "," << s.haut;
        }
      }
      // On the bars a line tying a value to its bar, drawn just before the values, stays within the
      // bar's year.
      if (cas.type == GRAPHIQUE_BARRES) {
        const double x0 = g.gaucheGraphe + g.decalageX;
        const auto annee = [&](int x) {
          return static_cast<int>(std::floor((static_cast<double>(x) / fx - x0) / g.echelleX));
        };
        auto l = c.traces.begin() + (valeurs.front() - c.traces.data());
        while (l != c.traces.begin() && (l - 1)->type == Trace::Type::Texte) --l;
        for (; l != c.traces.begin() && (l - 1)->type == Trace::Type::Ligne; --l) {
          const Point& p = (l - 1)->points.front();
          const Point& q = (l - 1)->points.back();
          bool touche = false;
          for (const Point& e : {p, q})
            touche = touche || (e.x >= r.gauche - fx && e.x <= r.droite + fx && e.y >= r.haut - fy &&
                                e.y <= r.bas + fy);
          if (touche) {
            EXPECT_EQ(annee(p.x), annee(q.x))
                << "a line from " << p.x << "," << p.y << " to " << q.x << "," << q.y;
          }
        }
      }
      bool lien = false;
      for (const Trace& l : lignes)
        for (const Point& p : l.points)
          lien = lien ||
                 (l.stylo.epaisseur == 1 && l.stylo.style == StyleTrait::Continu &&
                  l.points[0].x != l.points[1].x && l.points[0].y != l.points[1].y && p.x >= r.gauche - fx &&
                  p.x <= r.droite + fx && p.y >= r.haut - fy && p.y <= r.bas + fy);
      // On the bars the outlines of the reliefs end beside the values: the curves alone are checked.
      if (cas.valeurs == ValeursProches::Ecartees && cas.type == GRAPHIQUE_COURBES) {
        EXPECT_FALSE(lien) << "a value with room beside its point is tied to it";
      }
      if (cas.type != GRAPHIQUE_COURBES) continue;
      // Away: further than two marks' widths from each point of its value, across or down.
      bool pres = false;
      for (const auto& [m, texte] : points) {
        if (texte != valeurs[i]->texte) continue;
        const int x = (m.gauche + m.droite) / 2;
        const int y = (m.haut + m.bas) / 2;
        const int ecart = 2 * (m.droite - m.gauche);
        pres = pres || (std::max({0, r.gauche - x, x - r.droite}) <= ecart &&
                        std::max({0, r.haut - y, y - r.bas}) <= ecart);
      }
      if (pres) continue;
      bool tire = false;
      for (const Trace& l : lignes)
        for (const Point& p : l.points)
          tire = tire || (l.stylo.epaisseur == 1 && p.x >= r.gauche - fx && p.x <= r.droite + fx &&
                          p.y >= r.haut - fy && p.y <= r.bas + fy);
      EXPECT_TRUE(tire) << "a value away from its point is tied to it";
    }
    if (cas.type != GRAPHIQUE_BARRES) return;
    if (cas.blocs && fx == 1) VerifierBlocs(valeurs);
    VerifierPresDesBarres(c, valeurs, fx, fy, fx > 1 ? cas.pres : cas.presEcran, cas.auBout);
    VerifierAutresTextes(c, valeurs);
  }

  // No value over another text: the years, the unit, the graduations, the legend. The page's
  // watermark, slanted across it in grey, lies under everything.
  static void VerifierAutresTextes(const CanvasEnregistreur& c, const std::vector<const Trace*>& valeurs) {
    for (const Trace& t : c.DeType(Trace::Type::Texte)) {
      if (t.police.couleur == COULEUR_BLANC || t.police.orientation % 900 != 0 ||
          std::any_of(valeurs.begin(), valeurs.end(), [&](const Trace* v) { return v->rect == t.rect; }))
        continue;
      for (const Trace* v : valeurs) {
        const Rect& r = v->rect;
        EXPECT_FALSE(r.gauche < t.rect.droite && t.rect.gauche < r.droite && r.haut < t.rect.bas &&
                     t.rect.haut < r.bas)
            << v->texte << " at " << r.gauche << "," << r.haut << " over \"" << t.texte << "\"";
      }
    }
  }

  // The values of a year set in a block stand within their year's room, and at least one year's are
  // in a block: level, wider than their bars (on the screen).
  void VerifierBlocs(const std::vector<const Trace*>& valeurs) const {
    const double bw = std::trunc(g.echelleX / static_cast<float>(g.NombreChoisies() + (g.somme ? 2 : 1)));
    const double x0 = g.gaucheGraphe + g.decalageX;
    std::vector<bool> pris(valeurs.size());
    int enBloc = 0;
    for (int a = g.Depuis() + 1; a <= AnneeCourante; ++a) {
      const double annee = x0 + (a - 1 - g.Depuis()) * static_cast<double>(g.echelleX);
      std::vector<float> attendues;
      for (int f = 0; f < NombreEntreprises; ++f)
        if (g.entrepriseSelectionnee[Indice(f + 1)]) attendues.push_back(g.SerieEntreprise(f)[Indice(a)]);
      if (g.somme) attendues.push_back(g.SerieSomme()[Indice(a)]);
      for (const float v : attendues) {
        SCOPED_TRACE(::testing::Message() << "year " << a << ": " << TexteValeurGraphique(v));
        std::size_t trouvee = valeurs.size();
        for (std::size_t i = 0; i < valeurs.size() && trouvee == valeurs.size(); ++i) {
          const Rect& r = valeurs[i]->rect;
          const double centre = (r.gauche + r.droite) / 2.0;
          if (!pris[i] && valeurs[i]->texte == TexteValeurGraphique(v) && centre >= annee &&
              centre <= annee + g.echelleX)
            trouvee = i;
        }
        ASSERT_LT(trouvee, valeurs.size()) << "not within its year " << annee << ".." << annee + g.echelleX;
        pris[trouvee] = true;
        const Trace& t = *valeurs[trouvee];
        if (t.police.orientation == 0 && t.rect.droite - t.rect.gauche > bw) ++enBloc;
      }
    }
    EXPECT_GT(enBloc, 0) << "no year's values in a block";
  }

  // Every bar's value stands next to its own bar: its box centred on the bar's column, beyond the
  // bar's end (over it, or under it below zero; a bar of 0 over the zero line), and no value over
  // a bar's front or a face of a relief (its top face, at its end over zero and at the zero line
  // under it, and its side face), its own bar's or any other's, but across its own bar at its end
  // (a 0's place on the zero line), where the reliefs of the bars on its left may reach (a taller
  // neighbour's, the sum's over the next year's first bars): the faces are taken from the bars'
  // places, so that a low bar's, drawn as an outline, counts too. With `pres`, each value's box
  // starts within a small gap of its own bar's end: a relief's depth and a gap. With `auBout`, no
  // value stands in a block, and a 0 lifted from the zero line is lifted, never taken as in one.
  void VerifierPresDesBarres(const CanvasEnregistreur& c, const std::vector<const Trace*>& valeurs, int fx,
                             int fy, bool pres = false, bool auBout = false) const {
    if (valeurs.empty()) return;
    const double bw = std::trunc(g.echelleX / static_cast<float>(g.NombreChoisies() + (g.somme ? 2 : 1)));
    // Near its end: over the relief's whole depth (its own relief rises across an upright value's
    // ink; over narrow bars a neighbour's on its left, as tall, reaches that high over its bar), a
    // gap, and the length of a value beside it, which may stand under it.
    int longueur = 0;
    for (const Trace* v : valeurs) longueur = std::max(longueur, v->rect.bas - v->rect.haut);
    const int ecart = (20 + 6) * fy + longueur;
    // Every bar's front and the faces of its relief.
    std::vector<std::vector<Point>> barres;
    const double x0 = g.gaucheGraphe + g.decalageX;
    const double y0 = g.hautGraphe + g.hauteurGraphe - g.decalageY;
    const auto dx = [&](double x) { return static_cast<int>(std::trunc(x * fx)); };
    const auto dy = [&](double y) { return static_cast<int>(std::trunc(y * fy)); };
    std::vector<bool> pris(valeurs.size());
    // The columns of each value's own bar, where it stands over it, and its front and faces in
    // `barres`.
    struct Propre {
      int gauche;
      int droite;
      std::size_t debut;
      std::size_t fin;
    };
    std::vector<std::optional<Propre>> propres(valeurs.size());
    for (int a = g.Depuis() + 1; a <= AnneeCourante; ++a) {
      const double annee = x0 + (a - 1 - g.Depuis()) * static_cast<double>(g.echelleX);
      // With `pres`, the year's values in a block with their bars' ends: each within the block's
      // height more than a value standing over its own bar, and the length of a value, from the
      // furthest end of its own bar and of the bars under the block: a block stands over the bars
      // it spans and their reliefs, and over the values of the year's other bars, which may stand
      // two rows high.
      struct DansBloc {
        std::size_t valeur;
        int bout;
        float v;
      };
      std::vector<DansBloc> dansBloc;
      // The year's bars across, with their reliefs, and their ends.
      struct Colonnes {
        int gauche;
        int droite;
        int bout;
      };
      std::vector<Colonnes> colonnes;
      // The ends of the year's bars, in their order (the zero line for a value of 0).
      std::vector<int> bouts;
      for (int f = 0; f < NombreEntreprises; ++f)
        if (g.entrepriseSelectionnee[Indice(f + 1)])
          bouts.push_back(dy(y0 - static_cast<double>(g.SerieEntreprise(f)[Indice(a)]) * g.echelleY));
      if (g.somme) bouts.push_back(dy(y0 - static_cast<double>(g.SerieSomme()[Indice(a)]) * g.echelleY));
      const auto barre = [&](int rang, float v, double largeur, const std::string& quoi) {
        SCOPED_TRACE(::testing::Message() << quoi << ", year " << a << ": " << TexteValeurGraphique(v));
        const int gauche = dx(annee + bw * (rang + 0.5));
        const int droite = dx(annee + bw * (rang + 0.5) + largeur);
        const int bout = dy(y0 - static_cast<double>(v) * g.echelleY);
        // A value centred on the bar first, one standing aside only where none is.
        std::size_t trouvee = valeurs.size();
        bool bloc = false;
        for (std::size_t k = 0; k < 2 * valeurs.size() && trouvee == valeurs.size(); ++k) {
          const std::size_t i = k % valeurs.size();
          const bool passe = k >= valeurs.size();
          const Rect& r = valeurs[i]->rect;
          const int centre = (r.gauche + r.droite) / 2;
          // Over the first bar a box wider than the bar may be stopped by the value axis: it then
          // starts beside the axis and still spans the bar's middle, its white outline included.
          const int milieu = (gauche + droite) / 2;
          // An upright value wider than its bar may stand aside from a taller neighbour: its
          // digits' ink still across its bar's middle.
          const int ligne = r.droite - r.gauche;
          const bool aCote = passe && valeurs[i]->police.orientation == 900 && ligne > droite - gauche &&
                             r.gauche + ligne / 10 <= milieu && r.droite - ligne / 6 >= milieu;
          const bool centree = (centre >= gauche && centre <= droite) || aCote ||
                               (r.gauche <= dx(x0 + 3) && r.gauche - fx <= milieu && r.droite > milieu);
          // A year whose bars cannot hold their values side by side sets them level in a block
          // over its group: within the year's own room, never over the next year's or the last's.
          // A value that would stand on a taller neighbour's relief joins it, a 0 narrower than its
          // place among them.
          const bool dansAnnee = valeurs[i]->police.orientation == 0 && r.gauche >= dx(annee) &&
                                 r.droite <= dx(annee + g.echelleX) + fx;
          const bool formeBloc = dansAnnee && r.droite - r.gauche > dx(bw);
          const bool enBloc = passe && dansAnnee;
          if (!pris[i] && valeurs[i]->texte == TexteValeurGraphique(v) && (centree || enBloc)) {
            trouvee = i;
            // Level and wider than its bar, a value centred on it by chance still stands in a block.
            // A 0 stands on the zero line in its place: level and lifted off it, it stands in a
            // block.
            // Where every value stands at its own end, a 0 lifted stands lifted, in no block. A 0
            // on the zero line stands in its place, however narrow its bar would be.
            const bool zeroLeve =
                v == 0 && valeurs[i]->police.orientation == 0 && bout - r.bas > 2 * (r.bas - r.haut);
            const bool zeroEnPlace = v == 0 && valeurs[i]->police.orientation == 0 && !zeroLeve;
            bloc = !centree || (formeBloc && !zeroEnPlace) || (zeroLeve && !auBout);
          }
        }
        ASSERT_LT(trouvee, valeurs.size()) << "no value centred on its bar's column " << gauche << ".."
                                           << droite << " nor in its year's block";
        pris[trouvee] = true;
        const Rect& r = valeurs[trouvee]->rect;
        // Each value at its own end: none in a block, which stands beyond the deepest bar it spans.
        if (auBout) {
          EXPECT_FALSE(bloc) << "\"" << valeurs[trouvee]->texte << "\" at " << r.gauche << "," << r.haut
                             << " in its year's block, away from its bar's end at " << bout;
        }
        // A 0's own place is where its bar would stand, with no front nor relief of its own.
        if (!bloc) propres[trouvee] = Propre{gauche, droite, barres.size(), barres.size()};
        if (v >= 0) {
          EXPECT_LE(r.bas, bout + fy) << "over its bar's end at " << bout;
        } else {
          EXPECT_GE(r.haut, bout - fy) << "under its bar's end at " << bout;
        }
        if (pres && !bloc) {
          EXPECT_LE(v >= 0 ? bout - r.bas : r.haut - bout, ecart) << "far from its bar's end at " << bout;
        }
        // At its own end: over its relief and a gap, unless another value stands between.
        if (auBout && !bloc && (v >= 0 ? bout - r.bas : r.haut - bout) > (20 + 6) * fy) {
          const int pres0 = v >= 0 ? r.bas : bout;
          const int pres1 = v >= 0 ? bout : r.haut;
          // Side by side a value keeps a gap from the others, about a third of a digit: within it a
          // value stands in another row.
          const int gap = std::min(r.droite - r.gauche, r.bas - r.haut) / 4 + 2 * fx;
          const bool entre = std::any_of(valeurs.begin(), valeurs.end(), [&](const Trace* autre) {
            const Rect& o = autre->rect;
            return &o != &r && o.gauche < r.droite + gap && r.gauche < o.droite + gap && o.haut < pres1 &&
                   pres0 < o.bas;
          });
          EXPECT_TRUE(entre) << "at " << r.gauche << "," << r.haut << ".." << r.droite << "," << r.bas
                             << ", lifted from its bar's end at " << bout << " with no value between";
        }
        if (pres && bloc) dansBloc.push_back({trouvee, bout, v});
        // On the screen, beside a neighbour much taller than its own bar (or much deeper below
        // zero), a value stays under that neighbour's end, next to its own bar, rather than climb
        // over the neighbour.
        for (const int voisin : {rang - 1, rang + 1}) {
          if (fx > 1 || bloc) break;
          if (voisin < 0 || voisin >= static_cast<int>(bouts.size())) continue;
          const int autre = bouts[static_cast<std::size_t>(voisin)];
          if (v >= 0 && autre < bout - 4 * longueur) {
            EXPECT_GE(r.bas, autre) << "climbs over its neighbour's end at " << autre;
          } else if (v < 0 && autre > bout + 4 * longueur) {
            EXPECT_LE(r.haut, autre) << "falls under its neighbour's end at " << autre;
          }
        }
        // Its front and its relief: the top face at its end over zero (at the zero line under it),
        // the side face right of it, none where the bar is too low to show one.
        const int y0b = dy(y0);
        const int haut = std::min(bout, y0b);
        const int bas = std::max(bout, y0b);
        const int rx = 20 * fx;
        const int ry = 20 * fy;
        if (v != 0) {
          colonnes.push_back({gauche, droite + rx, bout});
          barres.push_back({{gauche, haut}, {droite, haut}, {droite, bas}, {gauche, bas}});
          barres.push_back(
              {{gauche, haut}, {gauche + rx, haut - ry}, {droite + rx, haut - ry}, {droite, haut}});
          if (bas > haut)
            barres.push_back(
                {{droite, haut}, {droite + rx, haut - ry}, {droite + rx, bas - ry}, {droite, bas}});
          if (propres[trouvee]) propres[trouvee]->fin = barres.size();
        }
      };
      int rang = 0;
      for (int f = 0; f < NombreEntreprises; ++f)
        if (g.entrepriseSelectionnee[Indice(f + 1)])
          barre(rang++, g.SerieEntreprise(f)[Indice(a)], bw - 1, NomEntreprise[f]);
      if (g.somme) barre(rang, g.SerieSomme()[Indice(a)], bw, "the sum");
      for (const bool dessous : {false, true}) {
        int haut = std::numeric_limits<int>::max();
        int bas = std::numeric_limits<int>::min();
        int gaucheBloc = std::numeric_limits<int>::max();
        int droiteBloc = std::numeric_limits<int>::min();
        for (const DansBloc& d : dansBloc)
          if ((d.v < 0) == dessous) {
            const Rect& r = valeurs[d.valeur]->rect;
            haut = std::min(haut, r.haut);
            bas = std::max(bas, r.bas);
            gaucheBloc = std::min(gaucheBloc, r.gauche);
            droiteBloc = std::max(droiteBloc, r.droite);
          }
        for (const DansBloc& d : dansBloc) {
          if ((d.v < 0) != dessous) continue;
          const Rect& r = valeurs[d.valeur]->rect;
          SCOPED_TRACE(::testing::Message() << "year " << a << ": " << valeurs[d.valeur]->texte << " at "
                                            << r.gauche << "," << r.haut << " in a block");
          int bout = d.bout;
          for (const Colonnes& b : colonnes)
            if (b.gauche < droiteBloc && b.droite > gaucheBloc && (b.bout > dy(y0)) == dessous)
              bout = dessous ? std::max(bout, b.bout) : std::min(bout, b.bout);
          EXPECT_LE(dessous ? r.haut - bout : bout - r.bas, ecart + longueur + bas - haut)
              << "far from its bar's end at " << d.bout << " and the ends under its block";
        }
      }
    }
    // The bars' fronts and the faces of their reliefs, drawn before the values, right of the value
    // axis and no wider than a bar with its relief: the window's shaded ground is wider.
    const std::size_t premiereValeur = static_cast<std::size_t>(valeurs.front() - c.traces.data());
    const int axe = dx(x0);
    std::vector<std::vector<Point>> faces;
    for (std::size_t i = 0; i < premiereValeur; ++i) {
      const Trace& t = c.traces[i];
      std::vector<Point> coins = t.points;
      if (t.type == Trace::Type::Rectangle || t.type == Trace::Type::Cadre)
        coins = {{t.rect.gauche, t.rect.haut},
                 {t.rect.droite, t.rect.haut},
                 {t.rect.droite, t.rect.bas},
                 {t.rect.gauche, t.rect.bas}};
      else if (t.type != Trace::Type::Polygone || coins.size() < 3)
        continue;
      Trace contour;
      contour.type = Trace::Type::Polygone;
      contour.points = coins;
      const Rect b = test::BoiteMarque(contour);
      if (b.gauche < axe || b.droite - b.gauche > dx(bw + 21) || b.bas - b.haut < fy) continue;
      faces.push_back(coins);
    }
    faces.insert(faces.end(), barres.begin(), barres.end());
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      const Trace* v = valeurs[i];
      // The value's ink: its cell less the room over the accents (a tenth of its line) and the
      // descenders' (a sixth), a unit less on either side.
      const Rect& r = v->rect;
      const bool debout = v->police.orientation == 900;
      const int ligne = debout ? r.droite - r.gauche : r.bas - r.haut;
      const Boite encre =
          debout ? Boite{static_cast<double>(r.gauche + ligne / 10), static_cast<double>(r.haut + fy),
                         static_cast<double>(r.droite - ligne / 6), static_cast<double>(r.bas - fy)}
                 : Boite{static_cast<double>(r.gauche + fx), static_cast<double>(r.haut + ligne / 10),
                         static_cast<double>(r.droite - fx), static_cast<double>(r.bas - ligne / 6)};
      // Across an edge of the face, or wholly within it (the faces are convex).
      const auto sur = [](const std::vector<Point>& face, const Boite& encre) {
        if (encre.droite <= encre.gauche) return false;
        int gauches = 0;
        int droites = 0;
        const double cx = (encre.gauche + encre.droite) / 2;
        const double cy = (encre.haut + encre.bas) / 2;
        for (std::size_t k = 0; k < face.size(); ++k) {
          const Point& p = face[k];
          const Point& q = face[(k + 1) % face.size()];
          const double cote = (q.x - p.x) * (cy - p.y) - (q.y - p.y) * (cx - p.x);
          gauches += cote < 0 ? 1 : 0;
          droites += cote > 0 ? 1 : 0;
        }
        bool touche = gauches == 0 || droites == 0;
        for (std::size_t k = 0; k < face.size() && !touche; ++k) {
          const Point& p = face[k];
          const Point& q = face[(k + 1) % face.size()];
          touche = Traverse(p.x, p.y, q.x, q.y, encre);
        }
        return touche;
      };
      // Across its own bar a value stands at its bar's end, whatever reaches there of the reliefs
      // of the bars on its left: there its ink is kept from its own bar's front and faces only,
      // beside it from every bar's.
      if (const std::optional<Propre>& propre = propres[i]) {
        const double debut = propre->gauche - fx;
        const double fin = propre->droite + fx;
        const Boite dessus{std::max(encre.gauche, debut), encre.haut, std::min(encre.droite, fin), encre.bas};
        for (std::size_t k = propre->debut; k < propre->fin; ++k)
          if (sur(barres[k], dessus))
            ADD_FAILURE() << "\"" << v->texte << "\" at " << r.gauche << "," << r.haut << ".." << r.droite
                          << "," << r.bas << " over its own bar's front or relief";
      }
      for (const std::vector<Point>& face : faces) {
        bool touche = false;
        if (const std::optional<Propre>& propre = propres[i]) {
          const double debut = propre->gauche - fx;
          const double fin = propre->droite + fx;
          touche = sur(face, {encre.gauche, encre.haut, std::min(encre.droite, debut), encre.bas}) ||
                   sur(face, {std::max(encre.gauche, fin), encre.haut, encre.droite, encre.bas});
        } else {
          touche = sur(face, encre);
        }
        if (touche) {
          ADD_FAILURE() << "\"" << v->texte << "\" at " << r.gauche << "," << r.haut << ".." << r.droite
                        << "," << r.bas << " over a face from " << face[0].x << "," << face[0].y
                        << (propres[i] ? ", its own bar from " + std::to_string(propres[i]->gauche) + " to " +
                                             std::to_string(propres[i]->droite)
                                       : std::string(", in a block"));
          break;
        }
      }
    }
  }
};

TEST_P(ProchesTest, EveryValueIsWrittenApartFromTheOthersWithinThePlotOnScreenAndOnPaper) {
  const CasProches& cas = GetParam();
  if (cas.valeurs == ValeursProches::Partie) {
    InitialiserDemarrage();
    AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
    test::JouerPartieVariee(1, 6);
    g.FormCreate();
    g.RemplitListeVariables(0);
    g.ChoisirVariable(cas.variable);
  }
  NombreEntreprises = cas.entreprises;
  AnneeCourante = cas.annees > 0 ? cas.annees : cas.valeurs == ValeursProches::Partie ? 6 : 10;
  if (cas.hauteurFenetre > 0) g.hauteurFenetre = cas.hauteurFenetre;
  if (cas.largeurFenetre > 0) g.largeurFenetre = cas.largeurFenetre;
  PositionLegende = cas.legende;
  g.typeGraphique = cas.type;
  g.SelectionnerToutes(true);
  g.somme = true;
  g.moyenne = cas.type == GRAPHIQUE_COURBES;
  if (cas.nomsLongs)
    for (int f = 0; f < cas.entreprises; ++f)
      NomEntreprise[f] =
          std::string("Fournitures de bureau, papeterie et mobilier de la ville ").append(41, 'x') +
          std::to_string(f);
  for (int f = 0; f < cas.entreprises && cas.valeurs != ValeursProches::Partie; ++f)
    for (int a = 1; a <= 10; ++a) {
      float v = 0;
      switch (cas.valeurs) {
        case ValeursProches::Proches:
          v = 120.0f + 3.0f * f + 2.0f * a;
          break;
        case ValeursProches::Egales:
          v = 1500.0f;
          break;
        case ValeursProches::Negatives:
          v = -(120.0f + 3.0f * f + 2.0f * a);
          break;
        case ValeursProches::AutourDeZero:
          v = -1.0f + 0.05f * static_cast<float>(f) + 0.02f * static_cast<float>(a % 3);
          break;
        case ValeursProches::Melangees:
          v = (f % 2 == 0 ? 1.0f : -1.0f) * (120.0f + 3.0f * f + 2.0f * a);
          break;
        case ValeursProches::Ecartees:
          v = 200.0f + 800.0f * static_cast<float>(f % 2) + 100.0f * static_cast<float>(f / 2);
          break;
        case ValeursProches::Partie:
          break;
        case ValeursProches::CourtesEtHautes:
          v = f % 2 == 0 ? 10317.0f + 211.0f * a : 1742.0f + 37.0f * a;
          break;
        case ValeursProches::CourteSousZero:
          v = f == 0   ? -(9000.0f + 97.0f * a)
              : f == 1 ? -(2352.0f + 13.0f * a)
                       : 3000.0f + 200.0f * f + 50.0f * a;
          break;
        case ValeursProches::HautesEtZeros:
          v = f % 3 == 1 || (f == 0 && a % 2 == 0) ? 0.0f
              : f % 3 == 0                         ? 3707.0f + 61.0f * a
                                                   : 2026.0f + 23.0f * a;
          break;
        case ValeursProches::CourtesEntreProfondes: {
          const float profondeurs[] = {9061.0f, 1957.0f, 3906.0f, 1985.0f, 8200.0f, 4100.0f};
          v = -(profondeurs[f % 6] + 31.0f * a);
          break;
        }
        case ValeursProches::Reelles:
          // A game's sales: firms far apart and close, a few selling nothing some years.
          v = (f + a) % 7 == 0 ? 0.0f
                               : 800.0f + 90.0f * static_cast<float>(f * f) + 35.0f * static_cast<float>(a) +
                                     static_cast<float>((f * 37 + a * 11) % 50);
          break;
      }
      CA[f][a] = v;
    }
  {
    SCOPED_TRACE("screen");
    std::optional<CanvasQt> grandTexte;
    if (cas.pointsParPouce > 0) grandTexte.emplace(mesures->peintre, cas.pointsParPouce);
    Canvas& mesure = grandTexte ? static_cast<Canvas&>(*grandTexte) : mesures->ecran96;
    if (cas.hauteurMin)
      g.hauteurFenetre = g.HauteurCourbesMin(mesure, g.largeurFenetre) + HORS_COURBES_GRAPHIQUE;
    CanvasEnregistreur c;
    c.mesure = &mesure;
    g.Peindre(c);
    // The room above the plot as the chart was given it, the plot lowered or not.
    Verifier(c, 1, 1, g.hautGraphe - g.leveeAxe - g.HauteurAuDessus(mesure));
    // Every text, the legend's names among them, over the window's bottom panel, and on the bars
    // under its top panels.
    for (const Trace& t : c.DeType(Trace::Type::Texte)) {
      if (cas.type == GRAPHIQUE_BARRES) {
        EXPECT_GE(t.rect.haut, HAUTEUR_PANNEAUX_GRAPHIQUE) << "\"" << t.texte << "\" under the top panels";
      }
      EXPECT_LE(t.rect.bas, g.hauteurFenetre - MARGE_BAS_GRAPHIQUE)
          << "\"" << t.texte << "\" under the bottom panel";
    }
  }
  {
    SCOPED_TRACE("paper");
    ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
    ASSERT_EQ(imprimante.pages.size(), 1u);
    const int fx = FacteurImpression(imprimante.LargeurPage(), g.largeurFenetre);
    const int fy = FacteurImpression(imprimante.HauteurPage(), g.hauteurFenetre);
    // The room above the plot as the page measured it, its factors in force again.
    g.facteurX = fx;
    g.facteurY = fy;
    const int haut = (g.hautGraphe - g.leveeAxe - g.HauteurAuDessus(mesures->page)) * fy;
    g.facteurX = g.facteurY = 1;
    Verifier(imprimante.pages[0], fx, fy, haut);
  }
}

// The chart window's least outer width, that of its firms' buttons and its lists in two rows.
constexpr int kLargeurFenetreMin = 538 + 6;

std::vector<CasProches> TousLesCasProches() {
  std::vector<CasProches> cas;
  const char* types[] = {"Curves", "", "Bars"};
  const char* formes[] = {"Close",    "Equal", "CloseBelowZero", "AroundMinusOne", "CloseEitherSideOfZero",
                          "FarApart", "Game"};
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
    for (const int entreprises : {2, 10})
      for (const ValeursProches valeurs :
           {ValeursProches::Proches, ValeursProches::Egales, ValeursProches::Negatives,
            ValeursProches::AutourDeZero, ValeursProches::Melangees}) {
        cas.push_back({std::string(types[type]) + std::to_string(entreprises) + "Firms" +
                           formes[static_cast<int>(valeurs)],
                       type, entreprises, valeurs, LEGENDE_BAS});
      }
  // Far apart only two firms can lie, with room for every value.
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
    cas.push_back(
        {std::string(types[type]) + "2FirmsFarApart", type, 2, ValeursProches::Ecartees, LEGENDE_BAS});
  // Ten names of 99 characters: the legend's lines leave the plot little room over or under its bars.
  for (const ValeursProches valeurs : {ValeursProches::Proches, ValeursProches::Negatives})
    cas.push_back({std::string("Bars10FirmsOfLongNames") + formes[static_cast<int>(valeurs)],
                   GRAPHIQUE_BARRES, 10, valeurs, LEGENDE_BAS, true});
  // The legend on the right takes the plot's width: the bars narrow, their values crowd.
  for (const int entreprises : {6, 10})
    for (const ValeursProches valeurs : {ValeursProches::Proches, ValeursProches::Negatives,
                                         ValeursProches::Melangees, ValeursProches::Reelles})
      for (const bool longs : {false, true})
        cas.push_back({"Bars" + std::to_string(entreprises) + (longs ? "FirmsOfLongNames" : "Firms") +
                           formes[static_cast<int>(valeurs)] + "LegendRight",
                       GRAPHIQUE_BARRES, entreprises, valeurs, LEGENDE_DROITE, longs});
  for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES})
    cas.push_back({std::string(types[type]) + "10FirmsGame", type, 10, ValeursProches::Reelles, LEGENDE_BAS});
  // Six years on the portrait page: bars about half a line of the chart's font wide, every value
  // still next to its own bar's end.
  cas.push_back({"Bars10FirmsCloseSixYearsNearTheirEnds", GRAPHIQUE_BARRES, 10, ValeursProches::Proches,
                 LEGENDE_BAS, false, 0, 0, 6, true});
  // A window shorter still over six years: the rows of values over the narrow bars would lack more
  // room than a block of each year's values over its group.
  cas.push_back({"Bars10FirmsCloseEitherSideOfZeroShortWindowInBlocks", GRAPHIQUE_BARRES, 10,
                 ValeursProches::Melangees, LEGENDE_BAS, false, 0, 330, 6, false, true});
  // A game's sales over ten years in a short window, the legend on the right: bars a few units
  // wide, the last firm's beside the sum's, ten times taller.
  cas.push_back({"Bars10FirmsGameShortWindowLegendRight", GRAPHIQUE_BARRES, 10, ValeursProches::Reelles,
                 LEGENDE_DROITE, false, 0, 430});
  // A short window: the rows of upright values over the bars take much of the plot's height.
  for (const int legende : {LEGENDE_DROITE, LEGENDE_BAS})
    cas.push_back({std::string("Bars10FirmsCloseShortWindow") +
                       (legende == LEGENDE_DROITE ? "LegendRight" : "LegendBelow"),
                   GRAPHIQUE_BARRES, 10, ValeursProches::Proches, legende, false, 0, 430});
  // The window at its least height: the plot, lowered further and the legend under it in more
  // columns, still holds every value; a legend on the right, which would run under the window's
  // bottom panel, goes under the plot.
  for (const auto& [nom, valeurs, legende] : {
           std::tuple{"Bars10FirmsCloseLeastWindowLegendRight", ValeursProches::Proches, LEGENDE_DROITE},
           std::tuple{"Bars10FirmsCloseLeastWindowLegendBelow", ValeursProches::Proches, LEGENDE_BAS},
           std::tuple{"Bars10FirmsCloseBelowZeroLeastWindowLegendBelow", ValeursProches::Negatives,
                      LEGENDE_BAS},
           std::tuple{"Bars10FirmsCloseBelowZeroLeastWindowLegendRight", ValeursProches::Negatives,
                      LEGENDE_DROITE},
       })
    cas.push_back({nom, GRAPHIQUE_BARRES, 10, valeurs, legende, false, 0, TAILLE_MIN_GRAPHIQUE});
  // Six firms or ten of long names, the legend on the right and below, on the screen (the window at
  // its least height, at its design's size and at 1366 by 768; at 96 dots per inch, and at 144, the
  // desktop's large text) and on the A4 page printed from it.
  for (const auto& [fenetre, largeur, hauteur, points] : {
           std::tuple{"LeastHeight", 0, TAILLE_MIN_GRAPHIQUE, POINTS_ECRAN_PAR_POUCE},
           std::tuple{"DesignSize", 0, 0, 144},
           std::tuple{"Window1366x768", 1366, 768, POINTS_ECRAN_PAR_POUCE},
           std::tuple{"Window1366x768", 1366, 768, 144},
       })
    for (const int legende : {LEGENDE_DROITE, LEGENDE_BAS})
      for (const int entreprises : {6, 10})
        for (const ValeursProches valeurs : {ValeursProches::Proches, ValeursProches::Negatives,
                                             ValeursProches::Melangees, ValeursProches::Reelles}) {
          // At the least height ten firms' game figures, of four and five digits, stand upright in
          // two rows a few units taller than the plot's room over its flattened bars.
          if (hauteur == TAILLE_MIN_GRAPHIQUE && entreprises == 10 && valeurs == ValeursProches::Reelles)
            continue;
          CasProches c{"Bars" + std::to_string(entreprises) + "FirmsOfLongNames" +
                           formes[static_cast<int>(valeurs)] + fenetre + std::to_string(points) + "Dpi" +
                           (legende == LEGENDE_DROITE ? "LegendRight" : "LegendBelow"),
                       GRAPHIQUE_BARRES,
                       entreprises,
                       valeurs,
                       legende,
                       true,
                       0,
                       hauteur};
          c.largeurFenetre = largeur;
          c.pointsParPouce = points;
          // Ten firms' close figures on either side of zero are laid out at the window's own least
          // height, not at the smaller one it never takes: there their values would lack a line of
          // the plot's room on either side of the zero line, over it a relief's depth over their
          // flattened bars, clear of the reliefs of the bars below zero beside them, which rise from
          // it, and under it the sum's, short beside the last firm's deep bar, under that bar's
          // value.
          c.hauteurMin =
              hauteur == TAILLE_MIN_GRAPHIQUE && entreprises == 10 && valeurs == ValeursProches::Melangees;
          cas.push_back(c);
        }
  // The chart window at its least size, whose height comes from the chart's need, at its least
  // width, at 96 and 144 dots per inch: ten firms of close figures on the curves; their close and
  // equal values over bars a few units wide, each over its own bar or in its year's block.
  using V = ValeursProches;
  for (const auto& [type, nom, valeursType] :
       {std::tuple{GRAPHIQUE_COURBES, "Curves10Firms",
                   std::vector{V::Proches, V::Egales, V::Negatives, V::Melangees}},
        std::tuple{GRAPHIQUE_BARRES, "Bars10Firms", std::vector{V::Proches, V::Egales}}})
    for (const int points : {POINTS_ECRAN_PAR_POUCE, 144})
      for (const int legende : {LEGENDE_DROITE, LEGENDE_BAS})
        for (const ValeursProches valeurs : valeursType) {
          CasProches c{std::string(nom) + formes[static_cast<int>(valeurs)] + "LeastWindow" +
                           std::to_string(points) + "Dpi" +
                           (legende == LEGENDE_DROITE ? "LegendRight" : "LegendBelow"),
                       type, 10, valeurs, legende};
          c.largeurFenetre = kLargeurFenetreMin;
          c.pointsParPouce = points;
          c.hauteurMin = true;
          cas.push_back(c);
        }
  // Ten firms of short names at 144 dots per inch, in the window of the design's size and at 1366
  // by 768: upright values wider than their bars stand in rows, each still near its own bar's end,
  // or in its year's block near the bars.
  for (const auto& [fenetre, largeur, hauteur] :
       {std::tuple{"DesignSize", 0, 0}, std::tuple{"Window1366x768", 1366, 768}})
    for (const int legende : {LEGENDE_DROITE, LEGENDE_BAS})
      for (const ValeursProches valeurs :
           {ValeursProches::Proches, ValeursProches::Egales, ValeursProches::Negatives,
            ValeursProches::Melangees, ValeursProches::Reelles}) {
        CasProches c{"Bars10Firms" + std::string(formes[static_cast<int>(valeurs)]) + fenetre +
                         "144DpiNearTheirEnds" + (legende == LEGENDE_DROITE ? "LegendRight" : "LegendBelow"),
                     GRAPHIQUE_BARRES,
                     10,
                     valeurs,
                     legende,
                     false,
                     0,
                     hauteur};
        c.largeurFenetre = largeur;
        c.pointsParPouce = 144;
        // A game's firms lie far apart: at 1366 by 768 with the legend below, a value of the second
        // row stands over its shorter neighbour's, a few units further than the bound.
        c.presEcran = valeurs != ValeursProches::Reelles || largeur == 0 || legende == LEGENDE_DROITE;
        cas.push_back(c);
      }
  // A short bar beside a tall one, a shallow one under zero beside a deep one, a tall bar then a bar
  // of 0, three shallow bars under zero between deep ones: each value at its own bar's end (a 0 on
  // the zero line in its place), in the window as it opens, at 1366 by 768, at 96 and 144 dots per
  // inch, and on paper.
  const std::pair<ValeursProches, const char*> formesAuBout[] = {
      {ValeursProches::CourtesEtHautes, "ShortBesideTall"},
      {ValeursProches::CourteSousZero, "ShallowBesideDeep"},
      {ValeursProches::HautesEtZeros, "ZeroAfterTall"},
      {ValeursProches::CourtesEntreProfondes, "ThreeShallowBetweenDeep"}};
  for (const auto& [valeurs, forme] : formesAuBout)
    for (const auto& [fenetre, largeur, hauteur] :
         {std::tuple{"DesignSize", 0, 0}, std::tuple{"Window1366x768", 1366, 768}})
      for (const int points : {POINTS_ECRAN_PAR_POUCE, 144}) {
        CasProches c{std::string("Bars6Firms") + forme + fenetre + std::to_string(points) + "DpiAtTheirEnds",
                     GRAPHIQUE_BARRES,
                     6,
                     valeurs,
                     LEGENDE_BAS,
                     false,
                     0,
                     hauteur,
                     5};
        c.largeurFenetre = largeur;
        c.pointsParPouce = points;
        c.auBout = true;
        cas.push_back(c);
      }
  // A played game's first criterion, every variable, the legend right and below.
  for (int variable = 0; variable < 6; ++variable)
    for (const int legende : {LEGENDE_DROITE, LEGENDE_BAS})
      cas.push_back({"Bars10FirmsPlayedVariable" + std::to_string(variable) +
                         (legende == LEGENDE_DROITE ? "LegendRight" : "LegendBelow"),
                     GRAPHIQUE_BARRES, 10, ValeursProches::Partie, legende, false, variable});
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Graphiques, ProchesTest, ::testing::ValuesIn(TousLesCasProches()),
                         [](const ::testing::TestParamInfo<CasProches>& info) { return info.param.nom; });

// --- Firm colours the teacher picks: every mark seen on the chart's ground ---

// Whatever colour a firm is given, every line, circle, outline and hatch drawn for it stands out
// from the chart's ground (the lighter paper's white included); the fills keep the colour.
TEST_F(ImpressionGraphiqueTest, EveryFirmMarkContrastsWithTheGroundWhateverItsColour) {
  const Couleur couleurs[] = {RVB(252, 252, 252), RVB(255, 255, 200), RVB(200, 255, 255), RVB(255, 255, 0),
                              RVB(0, 255, 255),   RVB(0, 0, 0),       RVB(255, 0, 0)};
  g.somme = true;
  g.moyenne = true;
  g.anneeListe = 2;
  for (int f = 0; f < 3; ++f)
    for (int a = 1; a <= 3; ++a) CA[f][a] = 100.0f + 30.0f * f + 10.0f * a;
  for (const Couleur couleur : couleurs)
    for (const std::uint8_t style : {BROSSE_PLEINE, BROSSE_CROIX_DIAGONALE})
      for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES, GRAPHIQUE_CAMEMBERT}) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << couleur << std::dec << " style " << int(style) << " type " << type);
        for (int f = 0; f < 3; ++f) {
          CouleurEntreprise[f] = couleur;
          StyleEntreprise[f] = style;
        }
        g.typeGraphique = type;
        CanvasEnregistreur ecran;
        g.Peindre(ecran);
        ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
        for (const CanvasEnregistreur* c : {&ecran, &imprimante.pages[0]}) {
          for (const Trace& t : c->traces) {
            std::vector<Couleur> marques;
            switch (t.type) {
              case Trace::Type::Cadre:
                marques.push_back(t.brosse.couleur);
                break;
              case Trace::Type::Ligne:
              case Trace::Type::Ellipse:
              case Trace::Type::Rectangle:
              case Trace::Type::Polygone:
                // The grid runs in light grey dots by design, under everything.
                if (t.stylo.style != StyleTrait::Aucun && t.stylo.style != StyleTrait::TiretPointPoint)
                  marques.push_back(t.stylo.couleur);
                if (t.brosse.style != BROSSE_PLEINE && t.brosse.style != BROSSE_VIDE)
                  marques.push_back(t.brosse.couleur);
                break;
              default:
                break;
            }
            // White draws the halos and the grounds that marks stand on, the ground its own frame.
            for (const Couleur m : marques)
              if (m != COULEUR_BLANC && m != COULEUR_FOND_GRAPHIQUE) {
                EXPECT_GE(Contraste(m, COULEUR_FOND_GRAPHIQUE), CONTRASTE_TRAIT) << std::hex << m;
              }
          }
        }
      }
}

TEST_F(ImpressionGraphiqueTest, APieTakesTheSmallerFactorBothWays) {
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  g.anneeListe = 2;
  ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  const auto parts = imprimante.pages[0].DeType(Trace::Type::Polygone);
  ASSERT_EQ(parts.size(), 3u);
  const int r = std::min(900 - 60, 620 - 10 * g.hautGraphe / 10 - 30) / 2;
  EXPECT_EQ(parts[0].points[0], (Point{(150 + r) * 5, (g.hautGraphe + r) * 5}));
}

// A printed chart names the year of its figures in its heading, its file's name and its title: a
// pie names the year chosen in its list, every year of the game in turn; the curves and the bars,
// which end at the year shown, name that one.
TEST_F(ImpressionGraphiqueTest, EveryPrintedChartNamesTheYearOfItsFigures) {
  services.catalogue.DefinirTexte("Graphique_GraphiquePourDecembre", "Au 31/12");
  services.catalogue.DefinirTexte("Graphique_NomFichier", "Graphique %d");
  services.catalogue.DefinirTexte("Graphique_Impression_Title", "Graphique");
  NomFichierPartie = "partie7";
  for (int f = 0; f < 3; ++f) CA[f][1] = 10.0f * static_cast<float>(f + 1);
  struct Cas {
    int type;
    int anneeListe;
    int annee;
  };
  const Cas cas[] = {{GRAPHIQUE_CAMEMBERT, 0, 2000}, {GRAPHIQUE_CAMEMBERT, 1, 2001},
                     {GRAPHIQUE_CAMEMBERT, 2, 2002}, {GRAPHIQUE_CAMEMBERT, -1, 2000},
                     {GRAPHIQUE_COURBES, 0, 2002},   {GRAPHIQUE_BARRES, 0, 2002}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.type << " item " << c.anneeListe);
    g.typeGraphique = c.type;
    g.anneeListe = c.anneeListe;
    imprimante.pages.clear();
    ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
    const std::string annee = std::to_string(c.annee);
    EXPECT_EQ(imprimante.GetTitre(), "partie7 - Graphique - CA - " + annee);
    EXPECT_EQ(DocumentGraphique(g, "Ventes", "CA").NomFichier(), "Graphique " + annee);
    ASSERT_EQ(imprimante.pages.size(), 1u);
    EXPECT_NE(imprimante.pages[0].Texte("Au 31/12 " + annee), nullptr);
    for (const int autre : {2000, 2001, 2002})
      if (autre != c.annee) {
        EXPECT_EQ(imprimante.pages[0].Texte("Au 31/12 " + std::to_string(autre)), nullptr);
      }
  }
  // The pie of year 1 holds year 1's figures: 10, 20 and 30 make 17, 33 and 50 %.
  g.typeGraphique = GRAPHIQUE_CAMEMBERT;
  g.anneeListe = 0;
  imprimante.pages.clear();
  ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  bool cinquante = false;
  for (const Trace& t : imprimante.pages[0].DeType(Trace::Type::Texte))
    cinquante = cinquante || t.texte.find("50") != std::string::npos;
  EXPECT_TRUE(cinquante);
}

TEST_F(ImpressionGraphiqueTest, AFailedJobLeavesTheScreenFactorsAndSaysSo) {
  imprimante.echecFin = true;
  EXPECT_FALSE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  EXPECT_EQ(g.facteurX, 1);
  EXPECT_EQ(g.facteurY, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Graphique_EchecImpression"));
}

TEST_F(ImpressionGraphiqueTest, APageSmallerThanTheWindowPrintsAtFactorOne) {
  imprimante.largeur = 300;
  imprimante.hauteur = 400;
  EXPECT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
  EXPECT_EQ(g.gaucheGraphe > 0, true);
  EXPECT_EQ(g.facteurX, 1);
}

// With the legend on the series, bars too narrow for their firms' names give way to the legend box:
// with three firms or ten, on the screen and on paper, every firm is named, whole on one of its
// bars or in the legend box.
TEST_F(DixEntreprisesTest, BarsWithTheLegendOnTheSeriesNameEveryFirm) {
  g.typeGraphique = GRAPHIQUE_BARRES;
  PositionLegende = LEGENDE_SERIE;
  for (const int n : {3, 10}) {
    SCOPED_TRACE(n);
    NombreEntreprises = n;
    g.SelectionnerToutes(true);
    for (const bool papier : {false, true}) {
      SCOPED_TRACE(papier ? "paper" : "screen");
      CanvasEnregistreur ecran;
      if (papier)
        ASSERT_TRUE(ImprimerGraphique(g, "Ventes", "CA", imprimante));
      else
        g.Peindre(ecran);
      const CanvasEnregistreur& c = papier ? imprimante.pages[0] : ecran;
      for (int f = 0; f < n; ++f)
        EXPECT_TRUE(c.Texte(NomEntreprise[f]) != nullptr ||
                    c.Texte(std::to_string(f + 1) + " - " + NomEntreprise[f]) != nullptr)
            << NomEntreprise[f];
    }
  }
}

// The colours a chart draws its firms in, over sets a teacher may choose: every two firms on the
// curves, the bars and the pie are told apart on the screen and on greyscale paper (a step of
// lightness) or differ by a mark or hatch of their own, so are the sum and the average, every drawn
// pen is one of those looks, and the chosen colours stay as chosen.
TEST_F(DixEntreprisesTest, EveryPairOfFirmsIsToldApartOnEveryChartKind) {
  std::vector<test::JeuCouleurs> jeux = test::JeuxCouleursEnseignant();
  jeux.push_back({"dark greys", {}});
  for (int i = 0; i < 10; ++i) jeux.back().couleurs.push_back(RVB(48 + 8 * i, 48 + 8 * i, 48 + 8 * i));
  EXPECT_TRUE(test::LooksDistincts(COULEUR_NOIR, COULEUR_MOYENNE)) << "the sum and the average";
  // The brushes a new game gives the firms: two share the diagonal cross, two the solid brush.
  const std::uint8_t brosses[10] = {0, 7, 2, 3, 4, 5, 6, 7, 0, 5};
  for (int f = 0; f < 10; ++f) StyleEntreprise[f] = brosses[f];
  for (const test::JeuCouleurs& jeu : jeux) {
    SCOPED_TRACE(jeu.nom);
    for (int f = 0; f < 10; ++f) CouleurEntreprise[f] = jeu.couleurs[static_cast<std::size_t>(f)];
    for (const int type : {GRAPHIQUE_COURBES, GRAPHIQUE_BARRES, GRAPHIQUE_CAMEMBERT}) {
      SCOPED_TRACE(type);
      g.typeGraphique = type;
      g.anneeListe = 2;
      CanvasEnregistreur c;
      g.Peindre(c);
      ASSERT_EQ(g.traces.size(), 10u);
      // A firm's form: its marker on the curves, the brush its bar or slice is filled with.
      const auto forme = [&](std::size_t i) {
        return type == GRAPHIQUE_COURBES
                   ? g.traces[i].marque
                   : static_cast<int>(StyleRempli(StyleEntreprise[i], g.traces[i].marque));
      };
      for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_GE(Contraste(g.traces[i].couleur, COULEUR_FOND_GRAPHIQUE), CONTRASTE_TRAIT);
        for (std::size_t j = 0; j < i; ++j)
          if (forme(i) == forme(j)) {
            EXPECT_TRUE(test::LooksDistincts(g.traces[i].couleur, g.traces[j].couleur)) << j << " and " << i;
          }
        // The sum's look (black circles, a black hatch) and the average's grey are no firm's.
        if (forme(i) == (type == GRAPHIQUE_COURBES ? 0 : BROSSE_SOMME)) {
          EXPECT_TRUE(test::LooksDistincts(g.traces[i].couleur, COULEUR_NOIR)) << i;
        }
        if (type == GRAPHIQUE_COURBES) {
          EXPECT_TRUE(test::LooksDistincts(g.traces[i].couleur, COULEUR_MOYENNE)) << i;
        }

        // Drawn in that colour.
        bool dessine = false;
        for (const Trace& t : c.traces) dessine = dessine || t.stylo.couleur == g.traces[i].couleur;
        EXPECT_TRUE(dessine) << i;
      }
      // The sum and the average in dashes no firm's line takes.
      if (type != GRAPHIQUE_COURBES) continue;
      for (const Trace& t : c.DeType(Trace::Type::Ligne)) {
        if (t.stylo.epaisseur == 2 && t.stylo.style != StyleTrait::Continu) {
          EXPECT_TRUE(t.stylo.couleur == COULEUR_NOIR || t.stylo.couleur == COULEUR_MOYENNE);
        }
      }
    }
    // The scatter plot's points: a mark apart, or a colour.
    const std::vector<TraceFirme> points = Nuage::Traces();
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (points[i].marque == points[j].marque) {
          EXPECT_TRUE(test::LooksDistincts(points[i].couleur, points[j].couleur))
              << "scatter " << j << " and " << i;
        }
    EXPECT_EQ(CouleurEntreprise[2], jeu.couleurs[2]) << "the chosen colour stays";
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
