// The report window's decisions without the window: the firm buttons and the navigation, the firm
// band, the tabs and buttons of each edition, the units of a tab and the paint box's height.

#include "reports/FenetreRapports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "model/GameData.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Each test sets the game state it needs (number of firms, colours, names, years), then picks a
// firm with Choisir and reads back what the window object answers. The small case structs hold one
// expected row per situation, and SCOPED_TRACE names the failing row. Painting goes to recording
// canvases and printers, whose texts or page counts are examined afterwards. The rules on
// editions, font units and box height are free functions, called without the window.
class FenetreRapportsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Tests start with no currency attached; the unit label test attaches its own manager.
    fenetre.rapport.monnaie = nullptr;
  }
  FenetreRapports fenetre;
};

// One row of the navigation table: the firms in play, the one chosen, and what the buttons and
// both arrows must then show.
struct CasNavigation {
  int entreprises;
  int courante;  // 0-based
  int boutonsVisibles;
  bool precedent;
  bool suivant;
};

TEST_F(FenetreRapportsTest, ButtonsOfTheFirmsInPlayAndArrowsHiddenAtTheEnds) {
  const CasNavigation cas[] = {
      {2, 0, 2, false, true},
      {2, 1, 2, true, false},
      {10, 9, 10, true, false},
      {10, 4, 10, true, true},
  };
  for (const CasNavigation& c : cas) {
    SCOPED_TRACE(std::to_string(c.entreprises) + " firms, on firm " + std::to_string(c.courante + 1));
    NombreEntreprises = c.entreprises;
    // A new window for each row, built once the number of firms is set, so no choice carries over:
    // firm index 9 of the third row would not exist in a game of two.
    FenetreRapports f;
    f.Choisir(c.courante);
    // Everything below depends on the choice having been taken, so a refusal ends the test here.
    ASSERT_EQ(f.Entreprise(), c.courante);
    int visibles = 0;
    // Runs over every button slot, not just the firms in play: with 2 firms, the slots from index
    // 2 on must report themselves hidden.
    for (int k = 0; k < FenetreRapports::NB_BOUTONS; ++k) {
      const BoutonEntreprise b = f.Bouton(k);
      EXPECT_EQ(b.visible, k < c.entreprises) << "button " << k + 1;
      visibles += b.visible;
      EXPECT_EQ(b.gras, k == c.courante) << "button " << k + 1;
    }
    EXPECT_EQ(visibles, c.boutonsVisibles);
    EXPECT_EQ(f.PrecedentVisible(), c.precedent);
    EXPECT_EQ(f.SuivantVisible(), c.suivant);
  }
}

TEST_F(FenetreRapportsTest, TheCurrentFirmsButtonTakesItsColourTheOthersBlack) {
  NombreEntreprises = 3;
  CouleurEntreprise[1] = RVB(200, 30, 40);
  fenetre.Choisir(1);
  EXPECT_EQ(fenetre.Bouton(1).couleur, RVB(200, 30, 40));
  EXPECT_EQ(fenetre.Bouton(0).couleur, COULEUR_NOIR);
  EXPECT_FALSE(fenetre.Bouton(0).gras);
}

TEST_F(FenetreRapportsTest, NavigationStaysAmongTheFirmsInPlay) {
  NombreEntreprises = 3;
  EXPECT_FALSE(fenetre.Precedent());
  EXPECT_EQ(fenetre.Entreprise(), 0);
  EXPECT_TRUE(fenetre.Suivant());
  EXPECT_TRUE(fenetre.Suivant());
  // The two moves above went from 0 to 1 to 2, the last of three firms. A refused move returns
  // false and leaves the choice where it was.
  EXPECT_FALSE(fenetre.Suivant());
  EXPECT_EQ(fenetre.Entreprise(), 2);
  EXPECT_FALSE(fenetre.Choisir(3)) << "the button of a firm out of play is never shown";
  EXPECT_TRUE(fenetre.Choisir(0));
  EXPECT_EQ(fenetre.Entreprise(), 0);
}

TEST_F(FenetreRapportsTest, BandTextIsWhiteOnDarkColoursBlackOnLightOnesAndNamesTheFirm) {
  const test::ServicesDeTest services{"00"};
  NombreEntreprises = 3;
  NomEntreprise[2] = "Vélos du Nord";
  // The largest channel alone cannot decide the text colour: pure blue reaches 255 and takes
  // white, while mid grey stops at 128 and takes black.
  const struct {
    Couleur couleur;
    Couleur texte;
  } cas[] = {{COULEUR_NOIR, COULEUR_BLANC},      {RVB(128, 0, 0), COULEUR_BLANC},
             {RVB(0, 0, 255), COULEUR_BLANC},    {RVB(0, 0, 128), COULEUR_BLANC},
             {RVB(0, 128, 0), COULEUR_BLANC},    {RVB(128, 128, 128), COULEUR_NOIR},
             {RVB(255, 255, 0), COULEUR_NOIR},   {RVB(0, 255, 255), COULEUR_NOIR},
             {RVB(192, 192, 192), COULEUR_NOIR}, {COULEUR_BLANC, COULEUR_NOIR}};
  fenetre.Choisir(2);
  for (const auto& c : cas) {
    // The colour changes after the firm was chosen, so the band must read it at each call rather
    // than keep the one found by Choisir.
    CouleurEntreprise[2] = c.couleur;
    EXPECT_EQ(fenetre.CouleurBandeau(), c.couleur);
    EXPECT_EQ(fenetre.CouleurTexteBandeau(), c.texte) << std::hex << c.couleur;
  }
  // Index 2 is shown as firm 3, and the space before the colon is a no-break one.
  EXPECT_EQ(fenetre.TexteEntreprise(), Msg("Rapports_Entreprise_maj") + " 3\u00a0: Vélos du Nord");
}

TEST_F(FenetreRapportsTest, YearLabelIsTheCalendarYearOfTheReports) {
  AnneeInitiale = 2022;
  // Years played count from 1, so the label is 2022 + 3 - 1 = 2024.
  AnneeCourante = 3;
  EXPECT_EQ(FenetreRapports::TexteAnnee(), "2024");
}

TEST_F(FenetreRapportsTest, UnitIsTheDisplayCurrencysUnitLabelThenItsSymbol) {
  const test::ServicesDeTest services{"00"};
  GestionnaireMonnaie monnaies;
  monnaies.AjouteMonnaie("Euro", "€", 0);
  monnaies.SetUnite("Euro", 3);
  monnaies.SetMonnaieCourante(0);
  fenetre.rapport.monnaie = &monnaies;
  EXPECT_EQ(fenetre.TexteUnite(), monnaies.LibelleUniteCourante() + "€");
  // Guards the comparison above, which an empty label would satisfy with the symbol alone.
  EXPECT_FALSE(monnaies.LibelleUniteCourante().empty());
}

TEST_F(FenetreRapportsTest, PaintBoxTakesTwentyPixelsPerWholeLineReached) {
  // The fraction is dropped before multiplying: 37.9 gives 37 lines, 37 x 20 = 740, where rounding
  // would give 760.
  EXPECT_EQ(HauteurBoite(37.9f), 740);
  EXPECT_EQ(HauteurBoite(38), 760);
  EXPECT_EQ(HauteurBoite(0.5f), 0);
}

TEST_F(FenetreRapportsTest, TabUnitsComeFromTheFontsPixelHeight) {
  // 8 points on a 96 dpi screen: 11 pixels, a line of 16.
  EXPECT_EQ(HauteurPolicePixels(8, 96), 11);
  // The column unit is the font height itself. Both line heights tested here fit one and a half
  // times that height, cut to a whole pixel: 16.5 to 16, and 19.5 to 19.
  const UnitesRapport u = UnitesOnglet(11);
  EXPECT_EQ(u.uniteX, 11);
  EXPECT_EQ(u.hauteurLigne, 16);
  // Column 10, line 3 of a tab.
  EXPECT_EQ(Pixel(10, u.uniteX), 110);
  EXPECT_EQ(Pixel(3, u.hauteurLigne), 48);
  // A larger screen font: 8 points at 120 dpi are 13 pixels, lines of 19.
  EXPECT_EQ(HauteurPolicePixels(8, 120), 13);
  EXPECT_EQ(UnitesOnglet(13).hauteurLigne, 19);
}

struct CasEdition {
  int edition;
  const char* cleImprimer;
  bool climat;
  int premierOnglet;
  int actif;
};

// Editions 7 and 8 still open on the synthesis, although RapportSimplifieImpose holds for them as
// it does for 6; only the row of edition 6 brings the simplified tab to the front.
TEST_F(FenetreRapportsTest, CaptionsButtonsAndTabsByEdition) {
  // clang-format off
  const CasEdition cas[] = {
      {1, "Rapports_Imprimer_export", false, ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
      {3, "Rapports_Imprimer_export", true,  ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
      {5, "Rapports_Imprimer",        false, ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
      {6, "Rapports_Imprimer",        false, ONGLET_SIMPLIFIE, ONGLET_SIMPLIFIE},
      {7, "Rapports_Imprimer",        false, ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
      {8, "Rapports_Imprimer",        false, ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
      {9, "Rapports_Imprimer",        true,  ONGLET_SYNTHESE,  ONGLET_SYNTHESE},
  };
  // clang-format on
  for (const CasEdition& c : cas) {
    SCOPED_TRACE("edition " + std::to_string(c.edition));
    EXPECT_STREQ(CleBoutonImprimer(c.edition), c.cleImprimer);
    EXPECT_EQ(ExplicationClimatOfferte(c.edition), c.climat);
    const DispositionOnglets d = Disposition(c.edition);
    // Stops before front() is called on a list that might be empty.
    ASSERT_EQ(d.ordre.size(), static_cast<std::size_t>(NB_ONGLETS_RAPPORT));
    EXPECT_EQ(d.ordre.front(), c.premierOnglet);
    EXPECT_EQ(d.actif, c.actif);
    // The other tabs keep the design's order.
    std::vector<int> autres;
    // The first tab is left out because an edition may move it; the remaining tab numbers must
    // still rise.
    for (int k : d.ordre)
      if (k != c.premierOnglet) autres.push_back(k);
    EXPECT_TRUE(std::is_sorted(autres.begin(), autres.end()));
  }
}

TEST_F(FenetreRapportsTest, TabsInTheDesignsOrderWithTheirCaptionsAndPaintBoxes) {
  const test::ServicesDeTest services{"00"};
  // The position of a key here is its tab number, so a tab added or moved in OngletsRapport needs
  // the same change in this list.
  const char* const cles[] = {"Rapports_Synthese",
                              "Rapports_Comptable",
                              "Rapports_Financier",
                              "Rapports_RH",
                              "Rapports_Technique_et_scientifique",
                              "Rapports_Commercial",
                              "Rapports_Financier_Previsions",
                              "Rapports_Simplifie"};
  ASSERT_EQ(OngletsRapport().size(), std::size(cles));
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    EXPECT_STREQ(OngletsRapport()[k].cle, cles[k]);
    EXPECT_NE(Msg(cles[k]), "") << cles[k];
  }
  EXPECT_STREQ(OngletsRapport()[ONGLET_FINANCIER].paintBox, "PBFinancier");
  EXPECT_STREQ(OngletsRapport()[ONGLET_PREVISIONS].scrollBox, "ScrollBox6");
}

TEST_F(FenetreRapportsTest, SectionsThatCountPagesStartFromPageOne) {
  NombreEntreprises = 2;
  test::ImprimanteEnregistreuse imprimante;
  Canvas& canvas = imprimante.CanvasImprimante();
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    SCOPED_TRACE(OngletsRapport()[k].tabSheet);
    // Any start value other than 1 would do: a tab flagged remetPage must end on page 1, and an
    // unflagged one must not.
    fenetre.rapport.NumeroPage = 7;
    fenetre.Peindre(k, canvas, UnitesOnglet(11));
    EXPECT_EQ(fenetre.rapport.NumeroPage == 1, OngletsRapport()[k].remetPage);
  }
}

// The simplified tab breaks its pages as the window's output does: a window given an output of its
// own (the pictures of the manual) never turns to the run's printer.
TEST_F(FenetreRapportsTest, TheSimplifiedTabPagesFollowTheOutputTheWindowWasGiven) {
  NombreEntreprises = 2;
  test::ImprimanteEnregistreuse pleine;
  test::ImprimanteEnregistreuse demi;
  demi.hauteur = pleine.hauteur / 2;
  int lignes[2] = {};
  int k = 0;
  for (test::ImprimanteEnregistreuse* sortie : {&pleine, &demi}) {
    fenetre.sortie = sortie;
    // This canvas belongs to neither printer, so a difference in lines per page can only come from
    // the output given to the window.
    test::CanvasEnregistreur canvas;
    fenetre.Peindre(ONGLET_SIMPLIFIE, canvas, UnitesOnglet(11));
    lignes[k++] = fenetre.rapport.LignesParPage;
  }
  // Without this, a count of zero for the half page would pass the comparison below.
  EXPECT_GT(lignes[1], 0);
  EXPECT_LT(lignes[1], lignes[0]);
}

TEST_F(FenetreRapportsTest, ATabOnTheStateBeforeTheFirstYearReadsThatStateAsTheYearBefore) {
  NombreEntreprises = 2;
  AnneeCourante = 0;
  calculInteretsSimplifies = 0;
  afficherRapportVariationTresorerie = 1;
  // Firm 2's year before index 0 would lie where firm 1's last year lies: mark it there.
  PourChaqueElement([](Famille, std::string_view, auto& element) {
    // Only tables of firms by years are marked; the other element types skip the assignment at
    // compile time.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(element)>, TableauEntrepriseAnnee>)
      element[0][NB_ANNEES_SLOTS - 1] = 987654;
  });
  // Opening cash of 5000 less an overdraft of 1000 gives the 4 000 looked for on the financial
  // tab.
  BANQUE[1][0] = 5000;
  Decouvert[1][0] = 1000;
  // The second firm is needed: the slot before its year 0 is the first firm's last year, which
  // holds the mark.
  ASSERT_TRUE(fenetre.Choisir(1));
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) {
    SCOPED_TRACE(OngletsRapport()[k].tabSheet);
    test::CanvasEnregistreur canvas;
    fenetre.Peindre(k, canvas, UnitesOnglet(11));
    // Searching for the first three digits finds the mark even when its thousands are set apart.
    for (const test::Trace& t : canvas.DeType(test::Trace::Type::Texte))
      EXPECT_EQ(t.texte.find("987"), std::string::npos) << t.texte;
    // Last year's treasury is the opening cash less the opening overdraft.
    if (k == ONGLET_FINANCIER) {
      EXPECT_NE(canvas.Texte("4 000"), nullptr);
    }
  }
}

TEST_F(FenetreRapportsTest, PrinterRefusingPortraitWritesOneErrorLineAndNothingElse) {
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
  CreerDossierTravail();
  services.OuvrirJournal();
  // Reads the journal afresh at each call and counts matching lines since it was opened, so the
  // totals below accumulate.
  const auto lignesErreur = [] {
    std::ifstream f(DossierDocuments() + NOM_FICHIER_LOG);
    std::stringstream contenu;
    contenu << f.rdbuf();
    std::string ligne;
    int n = 0;
    while (std::getline(contenu, ligne))
      n += ligne.find(" -ERR- Impossible d'initialiser l'imprimante") != std::string::npos;
    return n;
  };

  test::ImprimanteEnregistreuse imprimante;
  // Starting in landscape makes the portrait found afterwards the work of PreparerImprimante.
  imprimante.SetOrientation(OrientationPage::Paysage);
  FenetreRapports::PreparerImprimante(imprimante);
  EXPECT_EQ(imprimante.GetOrientation(), OrientationPage::Portrait);
  EXPECT_EQ(lignesErreur(), 0);

  // Landscape is set again before the refusal is switched on, so the printer really has an
  // orientation to change.
  imprimante.SetOrientation(OrientationPage::Paysage);
  imprimante.refuserOrientation = true;
  FenetreRapports::PreparerImprimante(imprimante);
  EXPECT_EQ(lignesErreur(), 1);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the user sees nothing";
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
