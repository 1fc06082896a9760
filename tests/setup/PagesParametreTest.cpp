// The printed parameter pages: each page on the recording canvas at the preview's units (one
// pixel per x unit, two per y unit), a few positions and texts per page; the print job on the
// recording printer; all eight pages through the real printer into a PDF file.

#include "setup/PagesParametre.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/DateCourte.h"
#include "platform/Imprimante.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "setup/ApercusParametre.h"
#include "setup/Parametre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

// A text expected at a canvas point.
struct Attendu {
  std::string texte;
  int x;
  int y;
};

// Expected texts can be written with plain spaces, as they go through the same typographic
// conversion as the program's. A text that is not found ends this function only: the rest of the
// list goes unchecked, but the calling test continues.
void VerifierTextes(const CanvasEnregistreur& canvas, const std::vector<Attendu>& attendus) {
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(a.texte);
    const Trace* t = canvas.Texte(TypographieFrancaise(a.texte));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->points[0], (Point{a.x, a.y}));
  }
}

// The frames keep their drawing order, which the tests rely on: the header's comes first, and on
// pages that have a frame about their content, that one comes last.
std::vector<Rect> Cadres(const CanvasEnregistreur& canvas) {
  std::vector<Rect> cadres;
  for (const Trace& t : canvas.DeType(Trace::Type::Cadre)) cadres.push_back(t.rect);
  return cadres;
}

bool ContientTexteCommencantPar(const CanvasEnregistreur& canvas, const std::string& debut) {
  // rfind with position 0 can only match at the start, which makes it a test of the beginning of
  // the text.
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (t.texte.rfind(debut, 0) == 0) return true;
  return false;
}

// Each test sets the game's variables, then the controls if needed, and draws a page on the
// recording canvas. The controls and the curves are built on first use, so a game value meant to
// reach them must be set before the first call to Controles() or Dessiner().
class PagesParametreTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    InitialiserParametresPartie();
    // The separator is fixed so that entries such as "12,5" and the printed rates do not depend on
    // the machine's settings.
    DefinirSeparateurDecimal(',');
    // Adds the currency that the amounts' unit is taken from. A test below removes it to see the
    // page without one.
    services.AjouterMonnaieDemarrage();
    // The full path checks that the header prints only the last part, "Terminale B.STN".
    NomFichierPartie = "C:\\Parties\\Terminale B.STN";
    LogoEntete = "LOGO_ENTETE_TARNELIO";
    // Year 1 of the game is 2021, so year 2 is printed as 2022 and year 5 as 2025.
    AnneeInitiale = 2021;
    NomProduitA = "Vélo";
    NomProduitB = "Trottinette";
    NomProduitC = "Roller";
    NombreProduits = 3;
    autoriseEmpruntAnnuel = 1;
    // The pages must hand the canvas back with this size, whatever sizes they use for their
    // titles.
    canvas.police.taille = 8;
  }
  void TearDown() override {
    // Without this, the comma chosen in SetUp would remain in force for the tests that follow.
    DefinirSeparateurDecimal(std::nullopt);
    JeuEnFrancais::TearDown();
  }

  // The editor's controls as the game's parameters fill them.
  Parametre& Controles() {
    // Filling happens once. A later change to the game's parameters does not reach controls that
    // already exist, and the curves must then be refreshed by hand.
    if (!controles) {
      controles.emplace([] {});
      controles->Afficher();
      RafraichirCourbes(courbes, COULEUR_BLANC);
    }
    return *controles;
  }

  // The page as the preview draws it.
  void Dessiner(PageParametre page) { DessinerPage(page, canvas, 1, 2, Controles(), courbes); }

  std::optional<Parametre> controles;
  ApercusParametre courbes;
  CanvasEnregistreur canvas;
};

TEST_F(PagesParametreTest, TheHeaderNamesTheEditionTheGameAndTheDateInItsFrame) {
  // A size other than the fixture's 8 shows that the header restores the size it found rather than
  // a fixed one.
  canvas.police.taille = 9;
  DessinerEnteteParametres(canvas, 1, 2);
  const Trace* titre = canvas.Texte(TitreEdition);
  ASSERT_NE(titre, nullptr);
  // At one pixel per x unit and two per y unit, a canvas point (100, 30) is (100, 15) in page
  // units.
  EXPECT_EQ(titre->points[0], (Point{100, 30}));
  EXPECT_EQ(titre->police.taille, 12);
  EXPECT_EQ(titre->police.style, STYLE_GRAS);
  const Trace* partie =
      canvas.Texte(TypographieFrancaise("Nom de la partie : Terminale B.STN du ") + DateCourteDuJour());
  ASSERT_NE(partie, nullptr);
  EXPECT_EQ(partie->points[0], (Point{100, 50}));
  EXPECT_EQ(partie->police.taille, 11);
  const std::vector<Trace> images = canvas.DeType(Trace::Type::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].rect, (Rect{25, 24, 85, 78}));
  // The frame spans 10 to 60 units in height, doubled here to 20 and 120. The print job's test
  // finds the same 10 and 60 at the printer's scale.
  EXPECT_EQ(Cadres(canvas), (std::vector<Rect>{{20, 20, 720, 120}}));
  EXPECT_EQ(canvas.DeType(Trace::Type::Cadre)[0].brosse.couleur, COULEUR_NOIR);
  // What the pages rely on.
  EXPECT_EQ(canvas.police.taille, 9);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
  EXPECT_EQ(canvas.brosse.couleur, COULEUR_BLANC);
}

TEST_F(PagesParametreTest, AGameWithoutAFileNameGivesAnEmptyName) {
  NomFichierPartie.clear();
  DessinerEnteteParametres(canvas, 1, 2);
  // The two blanks surround the place of the missing name: the sentence is printed whole, with
  // nothing between them.
  EXPECT_NE(canvas.Texte(TypographieFrancaise("Nom de la partie :  du ") + DateCourteDuJour()), nullptr);
}

TEST_F(PagesParametreTest, ProgramOptionsPrintTheFieldsAndCheckMarksAsTheyStand) {
  Parametre& c = Controles();
  // Empty fields test the fallbacks: the number of years is printed as 10, and the starting year
  // as the current one.
  c.DefinirTexte("EditNA", "");
  c.DefinirTexte("EditAnneeInitiale", "");
  c.Cocher("CBdeterminationDividendesParDirigeants", true);
  c.Cocher("CBAutorisePrimeAnnuelle", false);
  // This field has no fallback. The page still writes an empty text at (340, 440), which the list
  // below expects.
  c.DefinirTexte("EditPondSatisfActionnairesDividEspere", "");
  Dessiner(PageParametre::Logiciel);
  std::tm local{};
  const std::time_t maintenant = std::time(nullptr);
  // The current year is taken from the local clock, as tm_year counts from 1900.
  localtime_r(&maintenant, &local);
  VerifierTextes(canvas, {
                             {"Options", 200, 126},
                             {"Nombre d'années de jeu : 10", 40, 160},
                             {"Année de départ : " + std::to_string(local.tm_year + 1900), 300, 160},
                             {"Montants exprimés en : " + c.LibelleUnite(), 500, 160},
                             {"Dividendes", 40, 200},
                             {"[ X ] Les dirigeants de chaque entreprise décident du dividende", 40, 220},
                             {"Sous-traitance", 40, 270},
                             {"Poids (1 à 5)", 310, 340},
                             {"Dividendes comparés à un placement sans risque : ", 40, 440},
                             {"", 340, 440},
                             {"[   ] Prime annuelle permise", 40, 560},
                         });
  EXPECT_EQ(canvas.Texte("Options")->police.style, STYLE_GRAS | STYLE_SOULIGNE);
  EXPECT_EQ(canvas.Texte("Options")->police.taille, 12);
  EXPECT_EQ(canvas.Texte(TypographieFrancaise("Montants exprimés en : ") + c.LibelleUnite())->police.style,
            STYLE_GRAS);
  // Nothing is drawn under the last check mark: 560 pixels, or 280 units.
  EXPECT_EQ(canvas.DeType(Trace::Type::Texte).back().points[0].y, 560) << "the last line's top";
  EXPECT_EQ(canvas.police.taille, 8);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
}

TEST_F(PagesParametreTest, ProgramOptionsWithoutAReferenceCurrencyPrintAnEmptyUnit) {
  // With its currency gone the list has no reference, shown by -1. The page must then print the
  // label alone and not look up a currency at that index.
  services.monnaies.SupprimeMonnaie(services.monnaies.GetNom(0));
  ASSERT_EQ(services.monnaies.GetMonnaieReference(), -1);
  EXPECT_NO_THROW(Dessiner(PageParametre::Logiciel));
  EXPECT_NE(canvas.Texte(TypographieFrancaise("Montants exprimés en : ")), nullptr);
}

TEST_F(PagesParametreTest, ReportOptionsShowOneMarkPerRadioPairEvenWhenDisabled) {
  Parametre& c = Controles();
  // Checking one button of a pair clears the other, so "En colonnes" is expected with an empty
  // mark although the test never unchecks it.
  c.Cocher("RBEnLigne", true);
  // The pair that depends on this box still prints its marks when the box is off: the page shows
  // the state of the controls, not whether they can be used.
  c.Cocher("CBAfficherSIG", false);
  c.Cocher("RBAfficherSIGDemande", true);
  Dessiner(PageParametre::Rapports);
  VerifierTextes(canvas, {
                             {"Rapports", 200, 126},
                             {"Ressources humaines", 40, 160},
                             {"Concurrence", 40, 260},
                             {"États financiers", 40, 520},
                             {"[   ] En colonnes", 40, 540},
                             {"[ X ] En lignes", 40, 560},
                             {"[   ] Afficher les soldes intermédiaires de gestion", 40, 620},
                             {"[   ] Pour toutes les entreprises", 60, 640},
                             {"[ X ] Pour les entreprises qui les demandent", 60, 660},
                             {"Recherche", 40, 760},
                         });
  EXPECT_EQ(canvas.Texte("États financiers")->police.style, STYLE_GRAS);
  EXPECT_EQ(canvas.Texte("Recherche")->police.style, STYLE_GRAS | STYLE_SOULIGNE);
  EXPECT_EQ(canvas.DeType(Trace::Type::Texte).back().points[0].y, 780) << "the last line's top";
  // This page has no frame about its content. A second one would also mean that the header was
  // drawn twice.
  EXPECT_EQ(canvas.DeType(Trace::Type::Cadre).size(), 1u) << "the header's frame only, drawn once";
}

TEST_F(PagesParametreTest, GameParametersWithThreeProductsFillTheirFrames) {
  Parametre& c = Controles();
  c.DefinirTexte("EditCFProdA", "12,5");
  // An empty field gives the value the program falls back on: 7 for the minimum wage and 0 for the
  // administration costs.
  c.DefinirTexte("EditSalaireMin", "");
  c.DefinirTexte("EditCAdmin", "");
  // Rates are cut to three decimals at most: 33,333333 is printed as 33,333 %, while 7 stays
  // without decimals.
  c.DefinirTexte("EditIS", "33,333333");
  // Two other rates follow from this one: overdrafts cost twice as much, 14 %, and placements
  // bring in half, 3,5 %.
  c.DefinirTexte("EditTauxDette", "7");
  c.Cocher("CBAutoriserPlacementsTreso", true);
  Dessiner(PageParametre::Parametres);
  VerifierTextes(canvas, {
                             {"Paramètres de la partie", 200, 126},
                             {"Salaire minimum mensuel : 7", 40, 180},
                             {"Nom", 145, 250},
                             {"production", 245, 290},
                             {"Produit A :", 40, 310},
                             {"Vélo", 130, 310},
                             {"100", 250, 310},
                             {"Roller", 130, 350},
                             {"Coûts fixes d'administration générale : 0", 40, 380},
                             {"Classiques :", 40, 520},
                             {"Recherche du produit C : " + c.Texte("EditRechC"), 40, 650},
                             {"Taux d'intérêt de la dette : 7 %", 40, 730},
                             {"Taux des découverts bancaires : 14 %", 40, 750},
                             {"Taux de l'impôt sur les sociétés : 33,333 %", 300, 750},
                             {"Taux des placements de trésorerie : 3,5 %", 40, 770},
                         });
  // Header first, page frame last. Between them, the product table's inner part runs from 310 to
  // 370, three rows of 20 pixels, and the second table's from 520 to 560, two rows.
  EXPECT_EQ(Cadres(canvas), (std::vector<Rect>{{20, 20, 720, 120},
                                               {30, 310, 700, 370},
                                               {120, 250, 700, 370},
                                               {30, 520, 400, 560},
                                               {120, 500, 400, 560},
                                               {20, 120, 720, 810}}));
}

TEST_F(PagesParametreTest, GameParametersWithOneProductMoveUpWhatFollowsTheMissingRows) {
  // Both values are set before the controls exist, so the controls are filled for a single product
  // and a game without yearly loans.
  NombreProduits = 1;
  autoriseEmpruntAnnuel = 0;
  Parametre& c = Controles();
  c.Cocher("CBAutoriserEmpruntAnnuel", true);  // not applied: the page follows the game's rule
  c.Cocher("CBAutoriserPlacementsTreso", false);
  // An empty debt rate counts as 0, and the overdraft rate drawn from it is printed as 0 %.
  c.DefinirTexte("EditTauxDette", "");
  Dessiner(PageParametre::Parametres);
  const std::vector<Rect> cadres = Cadres(canvas);
  ASSERT_GE(cadres.size(), 3u);
  // One row of 20 pixels remains of the three, so the frame ends at 330 instead of 370.
  EXPECT_EQ(cadres[1], (Rect{30, 310, 700, 330}));
  EXPECT_EQ(cadres[2], (Rect{120, 250, 700, 330}));
  // Checked apart from the loop below, which would pass without a word if the line were missing
  // altogether.
  EXPECT_TRUE(
      ContientTexteCommencantPar(canvas, TypographieFrancaise("Coûts fixes d'administration générale : ")));
  for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
    SCOPED_TRACE(t.texte);
    if (t.texte.rfind("Coûts fixes d'administration", 0) == 0) {
      // With three products this line stands at 380. Two missing rows of 20 bring it up to 340.
      EXPECT_EQ(t.points[0].y, 340);
    }
    // The product's name must be nowhere on the page, whereas the checks after it look only at how
    // each text begins.
    EXPECT_EQ(t.texte.find("Trottinette"), std::string::npos);
    EXPECT_NE(t.texte.rfind("Recherche du produit C", 0), 0u);
    EXPECT_NE(t.texte.rfind("Taux d'intérêt de la dette", 0), 0u);
    EXPECT_NE(t.texte.rfind("Taux des placements", 0), 0u);
  }
  EXPECT_TRUE(ContientTexteCommencantPar(canvas, TypographieFrancaise("Capital de départ : ")));
  EXPECT_NE(canvas.Texte(TypographieFrancaise("Taux des découverts bancaires : 0 %")), nullptr);
}

TEST_F(PagesParametreTest, InEnglishColonsAndRatesFollowTheLanguage) {
  // The English catalogue is put in use before the first call to Controles(), so the controls are
  // created under it, and it lasts until the end of the test.
  test::ServicesDeTest anglais{"01"};
  // English rates need the point: half of 7 is expected as "3.5%", with no blank before the
  // percent sign.
  DefinirSeparateurDecimal('.');
  Parametre& c = Controles();
  c.DefinirTexte("EditTauxDette", "7");
  c.Cocher("CBAutoriserPlacementsTreso", true);
  Dessiner(PageParametre::Parametres);
  VerifierTextes(canvas, {
                             {"Game: Terminale B.STN printed on " + DateCourteDuJour(), 100, 50},
                             {"Game parameters", 200, 126},
                             {"Workers:", 40, 160},
                             {"Product A:", 40, 310},
                             {"Interest rate of debt: 7%", 40, 730},
                             {"Rate of bank overdrafts: 14%", 40, 750},
                             {"Rate of cash placements: 3.5%", 40, 770},
                         });
}

TEST_F(PagesParametreTest, EconomicSituationWithoutTextSaysSo) {
  // All the slots are emptied, since a single year with text would replace the sentence expected
  // here.
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) conjoncture[a].clear();
  Dessiner(PageParametre::Conjoncture);
  VerifierTextes(canvas, {{"Conjoncture économique", 40, 160},
                          {"Aucune note de conjoncture n'a été rédigée.", 40, 190}});
  // The page's own frame closes 40 pixels, or 20 units, under the top of the only line.
  EXPECT_EQ(Cadres(canvas).back(), (Rect{20, 120, 720, 230}));
}

TEST_F(PagesParametreTest, EconomicSituationPrintsEachYearWithTextCutEvery120Characters) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) conjoncture[a].clear();
  // 130 characters: the cut falls inside a word.
  conjoncture[2] = std::string(115, 'a') + " mot de la fin";
  // Years 3 and 4 stay empty and must take no room: year 5 follows directly under year 2.
  conjoncture[5] = "Reprise.";
  Dessiner(PageParametre::Conjoncture);
  // The 115 letters and the five characters of " mot " make 120, so "de la fin" begins the second
  // line. A year's heading and each line of text take 10 units, or 20 pixels.
  VerifierTextes(canvas, {
                             {"Année 2 (2022) : ", 40, 190},
                             {std::string(115, 'a') + " mot ", 40, 210},
                             {"de la fin", 40, 230},
                             {"Année 5 (2025) : ", 40, 280},  // 95 + 10 + 2 lines × 10 + 15
                             {"Reprise.", 40, 300},
                         });
  const Trace* annee = canvas.Texte(TypographieFrancaise("Année 5 (2025) : "));
  ASSERT_NE(annee, nullptr);
  EXPECT_EQ(annee->police.style, STYLE_GRAS);
  // In units, year 5 begins at 140; its heading and its one line take 10 each and the gap after it
  // 15, which gives 175. The frame closes 20 units lower, and the factor 2 turns units into
  // pixels.
  EXPECT_EQ(Cadres(canvas).back(), (Rect{20, 120, 720, 2 * (175 + 20)}));
}

TEST_F(PagesParametreTest, LongEconomicSituationsGoOnToFurtherSheetsWithoutLosingAYear) {
  // Every year holds the longest text the game keeps: nine lines each, more than one sheet holds.
  for (int a = 1; a < NB_ANNEES_SLOTS; ++a) conjoncture[a] = std::string(CAPACITE_TEXTE_LIBRE, 'x');
  test::ImprimanteEnregistreuse imprimante;
  test::FauxDialogues dialogues;
  // The 668 is the page's height in units, from which the vertical scale is worked out.
  ASSERT_TRUE(
      ImprimerPageParametres(PageParametre::Conjoncture, Controles(), courbes, 668, imprimante, dialogues));
  ASSERT_GE(imprimante.pages.size(), 2u);
  // Integer division, so that the positions below are counted in whole printer pixels per unit.
  const int uy = imprimante.HauteurPage() / 668;
  int annees = 0;
  for (std::size_t k = 0; k < imprimante.pages.size(); ++k) {
    SCOPED_TRACE("sheet " + std::to_string(k + 1));
    const CanvasEnregistreur& page = imprimante.pages[k];
    EXPECT_NE(page.Texte(TitreEdition), nullptr) << "every sheet has the header";
    EXPECT_NE(page.Texte("Conjoncture économique"), nullptr);
    // The last frame drawn on a sheet is the one about the content, which must not run past the
    // paper even where the years go on to another sheet.
    EXPECT_LE(Cadres(page).back().bas, imprimante.HauteurPage()) << "the frame closes on the sheet";
    for (const Trace& t : page.DeType(Trace::Type::Texte)) {
      // Only the headings begin this way; the texts themselves are made of "x".
      if (t.texte.rfind("Année ", 0) != 0) continue;
      ++annees;
      // A heading of 10 units and nine lines of 10 need 100 units from the heading's top. A year
      // that does not fit must move to the next sheet as a whole.
      EXPECT_LE(t.points[0].y + 10 * 10 * uy, imprimante.HauteurPage())
          << t.texte << ": its text fits under it";
    }
  }
  // Ten headings over all the sheets together: no year lost at a change of sheet, and none printed
  // twice.
  EXPECT_EQ(annees, 10);
  // Seen as one page, each year takes 10 + 90 + 15 = 115 units, so the bottom is 95 + 1150 + 20 =
  // 1265 units, far more than a sheet's 668.
  EXPECT_EQ(BasPageConjoncture(Controles()), 95 + 10 * (10 + 90 + 15) + 20)
      << "on one page, as the preview shows it";
}

// The value axis of a chart drawn with its origin at (L, T), T in half units: from the bottom of
// the plot area to 8 pixels above its top, at the chart's left margin.
// The chart's value axis: from its foot to its arrow, the room of its graduations left of it.
bool AxeDeCourbe(const CanvasEnregistreur& canvas, int L, int T) {
  // Looks for an upright line whose x lies within a band, not at a fixed place, as the axis moves
  // with the width of the graduations. For an origin at (250, 320) it runs from y = 530 up to 322,
  // with x above 260 and at most 310.
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[0].x == t.points[1].x && t.points[0].x > L + 10 && t.points[0].x <= L + 60 &&
        t.points[0].y == T + 10 + 200 && t.points[1].y == T + 10 - 8)
      return true;
  return false;
}

TEST_F(PagesParametreTest, CurvePagesPlaceTheirChartsAtTheirOrigins) {
  // The origins are given as x units and half y units. At the preview's scale both are single
  // pixels, so they compare directly with the canvas.
  struct Cas {
    PageParametre page;
    std::vector<std::pair<int, int>> origines;
    std::vector<Attendu> textes;
  };
  const Cas cas[] = {
      {PageParametre::CourbesProduction,
       {{250, 320}},
       {{"Production", 250, 126},
        {"Nom des ouvriers dans les rapports : " + Controles().Texte("EditNomSalarie"), 40, 240},
        {"Vieillissement des machines (rendement selon l'âge) (en %)", 250, 280}}},
      // Under each chart, its table of values: the weights' charts and what follows them stand
      // under the upper charts' tables, the frame grown to hold them.
      {PageParametre::CourbesConsommation,
       {{20, 240}, {480, 240}, {20, 718}, {250, 718}, {480, 718}},
       {{"Demande du marché", 30, 180},
        {"Substituabilité (0 à 100)", 25, 1184},
        {"Produits B et C : " + std::to_string(EntierOu(Controles().Texte("EditPONDSUBSTITUTBC"), 50)), 175,
         1204}}},
      {PageParametre::CourbesSocial,
       // The heading stands 8 half units under the upper charts' tables of values; its chart leaves
       // room over its plot for a value of 12 units written above its top point.
       {{20, 240}, {250, 240}, {480, 240}, {20, 640}},
       {{"Poids des facteurs du climat social (en %)", 25, 618},
        {"Jours de travail par semaine (de 1 à 5) : " + Controles().Texte("EditDureeTravailHebdo"), 25,
         1000}}},
      // The titles' 12 units from 150 end under the arrows of charts at 160: the charts go lower.
      {PageParametre::Finance,
       {{100, 170}, {320, 170}},
       {{"Délai de paiement des clients", 120, 150}, {"Emprunts et placements", 40, 528}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(NomPage(c.page)));
    // One canvas serves all four pages. Without this, axes and texts of an earlier page could
    // satisfy the checks of the next.
    canvas.traces.clear();
    Dessiner(c.page);
    for (const auto& [L, T] : c.origines) {
      SCOPED_TRACE(std::to_string(L) + ", " + std::to_string(T));
      EXPECT_TRUE(AxeDeCourbe(canvas, L, T));
    }
    VerifierTextes(canvas, c.textes);
    const std::vector<Rect> cadres = Cadres(canvas);
    // The production and finance pages draw the header's frame alone. The other two close a frame
    // under their lowest content, hence their differing bottoms.
    if (c.page == PageParametre::CourbesProduction || c.page == PageParametre::Finance)
      EXPECT_EQ(cadres.size(), 1u) << "no frame about the content";
    else if (c.page == PageParametre::CourbesConsommation)
      EXPECT_EQ(cadres.back(), (Rect{20, 120, 720, 1236})) << "10 units under the substitution's line";
    else
      EXPECT_EQ(cadres.back(), (Rect{20, 120, 720, 1080}));
  }
}

// The charts each curve page draws, as the tab shows them.
struct ChartsDePage {
  // Links a page to its charts for the two tests that look for their values, one on the canvas and
  // one in a PDF file. A chart missing from this table would have its values go unchecked.
  PageParametre page;
  std::vector<Apercu> apercus;
};
const ChartsDePage kChartsDesPages[] = {
    {PageParametre::CourbesProduction, {Apercu::Vieillissement}},
    {PageParametre::CourbesConsommation,
     {Apercu::Demande, Apercu::Prix, Apercu::ProduitA, Apercu::ProduitB, Apercu::ProduitC}},
    {PageParametre::CourbesSocial,
     {Apercu::SemainesTravailAnnuel, Apercu::HausseSalaireEsperee, Apercu::ExperienceOuvrier,
      Apercu::ClimatSocial}},
    {PageParametre::Finance, {Apercu::DelaiPaiementClients, Apercu::DelaiPaiementFournisseurs}},
};

// Every value of the page's charts, as their curve editors write them, as many times as they hold it.
std::map<std::string, int> ValeursAttendues(ApercusParametre& courbes, const ChartsDePage& c) {
  // Counts by written text, not by number: two different values that are rounded to the same text
  // add up to two occurrences, which the page must then hold.
  std::map<std::string, int> attendues;
  for (const Apercu apercu : c.apercus) {
    // The enumeration's value serves as the index, so its order must match that of the charts in
    // ApercusParametre.
    const CourbeParametrable& courbe = courbes[int(apercu)];
    for (int k = 0; k < courbe.nombreCourbes; ++k)
      for (int a = courbe.premiereAnnee; a <= courbe.nombreAnnees; ++a)
        ++attendues[courbe.TextePoint(courbe.valeurs[k][a])];
  }
  return attendues;
}

// The climate weights all but equal, whose seven curves run over one another: no point has room
// for its value beside it, and the page still gives every value of every chart.
TEST_F(PagesParametreTest, EveryCurvePageWritesEveryValueOfItsChartsEvenWhereTheCurvesCrowd) {
  // Builds the controls and the first curves now. As Controles() refreshes the curves only at its
  // first call, the new weights need the explicit refresh below.
  Controles();
  for (float* poids : {PONDCLIMATSAL, PONDCLIMATPOUVOIRDACHAT, PONDCLIMATBAISSESAL, PONDCLIMATEMBAUCHE,
                       PONDCLIMATANCIEN, PONDCLIMATSOUSACT, PONDCLIMATPARTAGEVA})
    for (int a = 0; a < 11; ++a) poids[a] = 0.14f + 0.001f * static_cast<float>(&poids[a] - poids);
  RafraichirCourbes(courbes, COULEUR_BLANC);
  for (const ChartsDePage& c : kChartsDesPages) {
    SCOPED_TRACE(std::string(NomPage(c.page)));
    canvas.traces.clear();
    Dessiner(c.page);
    std::map<std::string, int> ecrites;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) ++ecrites[t.texte];
    // At least, and not exactly, as many: a graduation or another label can carry the same text as
    // a value. A text never written is counted as 0 and fails here.
    for (const auto& [texte, fois] : ValeursAttendues(courbes, c)) EXPECT_GE(ecrites[texte], fois) << texte;
  }
}

// Graduations wider than the room a chart usually keeps for them ("20000,0") push its plot right
// instead of running over the page's frame at its left.
TEST_F(PagesParametreTest, WideGraduationsKeepInsideTheFrame) {
  // Set before the first drawing, which is when the controls and the curves take their values from
  // the game.
  for (int a = 0; a < 11; ++a) Demande[0][a] = 20000.0f;
  Dessiner(PageParametre::CourbesConsommation);
  // Makes sure that a wide graduation was really drawn; otherwise the check on positions would
  // prove nothing.
  ASSERT_NE(canvas.Texte("20000,0"), nullptr);
  // The page's frame has its left side at x = 20, so a text starting at 20 or less would touch it
  // or cross it.
  for (const Trace& t : canvas.DeType(Trace::Type::Texte)) EXPECT_GT(t.points[0].x, 20) << t.texte;
}

TEST_F(PagesParametreTest, ConsumptionPageWithOneProductDrawsOneWeightingChartAndNoSubstitution) {
  NombreProduits = 1;
  Dessiner(PageParametre::CourbesConsommation);
  EXPECT_TRUE(AxeDeCourbe(canvas, 20, 718));
  // With three products, the second and third weighting charts have their origins at these two
  // places, as the test of the origins shows.
  EXPECT_FALSE(AxeDeCourbe(canvas, 250, 718));
  EXPECT_FALSE(AxeDeCourbe(canvas, 480, 718));
  EXPECT_EQ(canvas.Texte("Substituabilité (0 à 100)"), nullptr);
  // Substitution needs two products, so both its title and its lines by pair of products must go.
  EXPECT_FALSE(ContientTexteCommencantPar(canvas, "Produits A et B"));
}

TEST_F(PagesParametreTest, FinanceOptionsPrintTheirMarksAndTheThreeExplanationLines) {
  Parametre& c = Controles();
  // The three boxes are set to known states, so that the printed marks do not depend on the game's
  // starting values.
  c.Cocher("CBAutoriserPlacementsTreso", true);
  c.Cocher("CBAutoriserEmpruntAnnuel", false);
  c.Cocher("CBcalculInteretsSimplifies", false);
  Dessiner(PageParametre::Finance);
  VerifierTextes(canvas, {
                             {"[ X ] Les entreprises peuvent placer leur trésorerie", 40, 548},
                             {"[   ] Les entreprises peuvent emprunter chaque année", 40, 568},
                             {"[   ] " + Msg("Parametre_ModeCalculInteretsMemo"), 40, 628},
                             {Msg("Parametre_ModeCalculInteretsMemo2"), 60, 648},
                             {Msg("Parametre_ModeCalculInteretsMemo4"), 60, 688},
                         });
}

TEST_F(PagesParametreTest, AnOddYUnitKeepsTextsInWholeUnitsAndChartsInHalfUnits) {
  DessinerPage(PageParametre::CourbesSocial, canvas, 1, 3, Controles(), courbes);
  // Half of 3 is 1: the titles of two lines end at 300 + 30 + 12, so the charts start lower, at
  // 350 (8 + 2 half units over their top's value, 10 over their plot), their years end at
  // 350 + 230 + 12, their tables of values start 6 half units under them, and the next heading
  // stands 8 half units under the lowest table.
  const Trace* titre = canvas.Texte(TypographieFrancaise("Poids des facteurs du climat social (en %)"));
  ASSERT_NE(titre, nullptr);
  int basTableaux = 0;
  // Finds the lowest bottom edge among the texts between the charts' years and the next heading.
  // The tables can differ in height, and the lowest one decides where the heading goes.
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (t.points[0].y > 592 && t.points[0].y < titre->points[0].y)
      basTableaux = std::max(basTableaux, t.points[0].y + canvas.hauteurTexte);
  EXPECT_GE(basTableaux, 598 + 2 * canvas.hauteurTexte) << "a row of years and one of values at least";
  EXPECT_EQ(titre->points[0].y, basTableaux + 1 + 8) << "a line's half unit under the last row, then 8";
  // The title keeps whole units, 63 of them: 189 pixels here, against the 126 found at two pixels
  // per unit.
  EXPECT_EQ(canvas.Texte("Social")->points[0].y, 63 * 3);
}

TEST_F(PagesParametreTest, OnPaperTheFinanceChartsTitlesStandUnderThePagesTallerTitle) {
  // Paper's type: taller for the page's units than the screen's.
  canvas.hauteurTexte = 100;
  DessinerPage(PageParametre::Finance, canvas, 6, 8, Controles(), courbes);
  const Trace* titre = canvas.Texte("Finance");
  const Trace* graphique = canvas.Texte("Délai de paiement des clients");
  ASSERT_NE(titre, nullptr);
  ASSERT_NE(graphique, nullptr);
  // The page title occupies 100 pixels from its top, so a chart's title may begin at the earliest
  // just under it.
  EXPECT_GE(graphique->points[0].y, titre->points[0].y + 100);
}

TEST_F(PagesParametreTest, ThePrintJobPrintsOnePortraitPageAndSaysSo) {
  test::ImprimanteEnregistreuse imprimante;
  // Starting from landscape proves that the job itself turns the page.
  imprimante.SetOrientation(OrientationPage::Paysage);
  test::FauxDialogues dialogues;
  ASSERT_TRUE(
      ImprimerPageParametres(PageParametre::Rapports, Controles(), courbes, 668, imprimante, dialogues));
  // After a job that succeeds the printer stays in portrait; only a failed one gives back the
  // earlier orientation, as the next test shows.
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  // The job is titled after the game and the page it holds.
  EXPECT_EQ(imprimante.GetTitre(), "Terminale B.STN - Paramètres de la partie - Rapports");
  ASSERT_EQ(imprimante.pages.size(), 1u) << "no sheet holding only a header after the page";
  // The page is 740 units wide: the frame ends at 720, which leaves 20 units at the right as at
  // the left.
  const int ux = imprimante.LargeurPage() / 740;
  const int uy = imprimante.HauteurPage() / 668;
  const std::vector<Rect> cadres = Cadres(imprimante.pages[0]);
  ASSERT_EQ(cadres.size(), 1u);
  // The same frame as in the preview, 20 to 720 across and 10 to 60 down, at the printer's own
  // scale.
  EXPECT_EQ(cadres[0], (Rect{20 * ux, 10 * uy, 720 * ux, 60 * uy}));
  EXPECT_LE(cadres[0].droite, imprimante.LargeurPage()) << "the header's frame fits the page";
  EXPECT_EQ(imprimante.pages[0].Texte("Rapports")->points[0], (Point{200 * ux, 63 * uy}));
  // One message for the whole job, and it comes without any question about the outcome.
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Parametre_EnvoieImpression"));
}

TEST_F(PagesParametreTest, AFailedJobIsEndedTheOrientationRestoredAndTheAnimatorTold) {
  struct Cas {
    const char* nom;
    bool accepter;
    bool echecFin;
  };
  // The first printer refuses to start the job; the second accepts it and fails when it is ended.
  // Both must lead to the same result for the animator.
  for (const Cas& cas : {Cas{"declined", false, false}, Cas{"device failure", true, true}}) {
    SCOPED_TRACE(cas.nom);
    test::ImprimanteEnregistreuse imprimante;
    imprimante.SetOrientation(OrientationPage::Paysage);
    imprimante.accepter = cas.accepter;
    imprimante.echecFin = cas.echecFin;
    test::FauxDialogues dialogues;
    EXPECT_FALSE(
        ImprimerPageParametres(PageParametre::Finance, Controles(), courbes, 668, imprimante, dialogues));
    // The orientation found before the job comes back, whichever step failed.
    EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Paysage);
    EXPECT_FALSE(imprimante.Imprime()) << "the job is never left open";
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg("Parametre_EchecImpression"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
  }
}

TEST_F(PagesParametreTest, APrinterThatRefusesPortraitStillPrints) {
  test::ImprimanteEnregistreuse imprimante;
  // The refusal concerns the orientation alone. It must not be taken for a failed job, since the
  // page can still be printed as the paper stands.
  imprimante.refuserOrientation = true;
  test::FauxDialogues dialogues;
  EXPECT_TRUE(
      ImprimerPageParametres(PageParametre::Logiciel, Controles(), courbes, 668, imprimante, dialogues));
  EXPECT_EQ(imprimante.pages.size(), 1u);
}

TEST_F(PagesParametreTest, TheUnitsKeepAMarginAndNeverReachZero) {
  // The width is divided by 740 units and rounded down: 4800 gives 6, while 500 would give 0 and
  // is raised to 1, so that a small page does not collapse onto a single point.
  EXPECT_EQ(DocumentParametres::UniteX(4800), 6);
  EXPECT_EQ(DocumentParametres::UniteX(500), 1);
  // Rounded down, then made even: 6700 / 668 gives 10, while 6716 / 700 gives 9 and becomes 8. For
  // 600 / 668 the result would be 0, and the smallest even unit, 2, is used.
  EXPECT_EQ(DocumentParametres::UniteY(6700, 668), 10);
  EXPECT_EQ(DocumentParametres::UniteY(6716, 700), 8) << "even: a chart's half unit is exact";
  EXPECT_EQ(DocumentParametres::UniteY(600, 668), 2) << "a chart's half unit is at least 1";
}

TEST_F(PagesParametreTest, TabsGiveTheirPagesAndNames) {
  // Tabs are recognised by their component name, and one without a page gives nullopt, which the
  // caller has to handle.
  EXPECT_EQ(PageDeLOnglet("TabSheetFinance"), PageParametre::Finance);
  EXPECT_EQ(PageDeLOnglet("TabSheet1"), PageParametre::Parametres);
  EXPECT_EQ(PageDeLOnglet("TabSheet3"), std::nullopt) << "the hidden tab has no page";
  EXPECT_EQ(NomPage(PageParametre::Parametres), "paramètres");
}

// All eight pages one after the other, as the real printer takes them.
class HuitPages : public Document {
 public:
  // Only references are kept, so the controls and the curves must live longer than the document.
  HuitPages(const Parametre& c, ApercusParametre& a) : controles(c), courbes(a) {}
  std::string Titre() const override { return "pages"; }
  void DessinerPages(SortieImpression& sortie) override {
    bool premiere = true;
    for (const DescriptionPageParametre& d : PAGES_PARAMETRE) {
      // A new sheet is begun between two pages, neither before the first nor after the last, which
      // avoids a blank sheet at either end.
      if (!premiere) sortie.NouvellePage();
      premiere = false;
      // Each page is drawn by its own DocumentParametres on the shared output, so all of them go
      // into a single job and a single file.
      DocumentParametres(d.page, controles, courbes, 668).DessinerPages(sortie);
    }
  }

 private:
  const Parametre& controles;
  ApercusParametre& courbes;
};

// Prints through the program's shared printer, turned to PDF at the given resolution, then reads
// the words back from the file. The file must be complete before it is read, so the reading comes
// after the job has ended.
std::vector<test::MotPdf> ImprimerPdf(Document& document, const QString& fichier, int resolution) {
  Printer().ForcerSortiePdf(resolution);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerDocument(document, Printer());
  // The function given above holds a reference to this call's `fichier`. It is withdrawn before
  // returning, since the shared printer would otherwise keep a reference to a name that may be
  // gone.
  Printer().DefinirChoixFichierPdf({});
  EXPECT_TRUE(imprime);
  return test::MotsDuPdf(fichier);
}

// On paper, as a reader takes the words from the file: each curve page holds every value of its
// charts, and no word stands over another.
TEST_F(PagesParametreTest, OnPaperEveryCurvePageHoldsEveryValueAndNoWordOverAnother) {
  Controles();
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  for (const ChartsDePage& c : kChartsDesPages) {
    SCOPED_TRACE(std::string(NomPage(c.page)));
    DocumentParametres document(c.page, Controles(), courbes, 668);
    const std::vector<test::MotPdf> mots = ImprimerPdf(document, dossier.filePath("page.pdf"), 600);
    std::map<std::string, int> lus;
    // Counts the words as the PDF reader separates them, to compare them with the same expected
    // values as on the canvas.
    for (const test::MotPdf& mot : mots) ++lus[mot.texte.toStdString()];
    // More occurrences are allowed, because graduations and other labels can repeat a value's
    // text.
    for (const auto& [texte, fois] : ValeursAttendues(courbes, c)) EXPECT_GE(lus[texte], fois) << texte;
    // Two words on one line (their tops within 3 points, the small type being 6 points high) keep
    // apart across.
    for (std::size_t i = 0; i < mots.size(); ++i)
      for (std::size_t j = i + 1; j < mots.size(); ++j) {
        const test::MotPdf& a = mots[i];
        const test::MotPdf& b = mots[j];
        // Two words overlap across when each begins before the other ends. The comparisons are
        // strict, so words whose edges just touch are accepted.
        if (std::abs(a.y - b.y) < 3 && a.x < b.droite && b.x < a.droite)
          ADD_FAILURE() << a.texte.toStdString() << " over " << b.texte.toStdString() << " at " << a.x << ", "
                        << a.y;
      }
  }
}

TEST_F(PagesParametreTest, EightPagesInOnePdfShowTheirTitlesAtTheSamePlacesAt96And600Dpi) {
  // One year with text gives the page of economic situations a sentence that can be looked for in
  // the file. It is set before the controls are built.
  conjoncture[3] = "Une année de reprise.";
  HuitPages document(Controles(), courbes);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  // The same document is drawn twice and only the resolution changes, so any difference in place
  // comes from rounding to the printer's pixels.
  const auto mots600 = ImprimerPdf(document, dossier.filePath("600.pdf"), 600);
  const auto mots96 = ImprimerPdf(document, dossier.filePath("96.pdf"), 96);
  const QString texte = test::TexteDuPdf(dossier.filePath("600.pdf"));
  for (const char* titre : {"Paramètres de la partie", "Production", "Consommation", "Social", "Conjoncture",
                            "Options", "Rapports", "Finance", "Une année de reprise."}) {
    EXPECT_TRUE(texte.contains(QString::fromUtf8(titre))) << titre;
  }
  // Each word at one resolution stands at the other within a point. The words are matched by text
  // and place, not by their order: the reader orders the charts' close values by their lines, which
  // a fraction of a point can change.
  ASSERT_EQ(mots96.size(), mots600.size());
  // Marks the words already paired. Without it, two equal values close to each other could both be
  // matched with the same word, and a missing one would go unseen.
  std::vector<bool> pris(mots96.size(), false);
  for (const test::MotPdf& mot : mots600) {
    const auto pareil = std::find_if(mots96.begin(), mots96.end(), [&](const test::MotPdf& autre) {
      // The address difference gives the word's index in `mots96`, which is what `pris` is indexed
      // by. A word then qualifies if its text is the same and it lies within one point in both
      // directions.
      return !pris[&autre - mots96.data()] && autre.texte == mot.texte && std::abs(autre.x - mot.x) <= 1.0 &&
             std::abs(autre.y - mot.y) <= 1.0;
    });
    EXPECT_NE(pareil, mots96.end()) << mot.texte.toStdString() << " at " << mot.x << ", " << mot.y;
    // A word without a partner has already been reported above; the end of the list has no index
    // to mark.
    if (pareil != mots96.end()) pris[pareil - mots96.begin()] = true;
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
