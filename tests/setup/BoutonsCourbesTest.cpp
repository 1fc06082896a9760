// The curve buttons of the parameter editor: the editor each one configures, its titles, and what
// the button writes back once the editor has closed.

#include "setup/BoutonsCourbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Curves.h"
#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "setup/EditionCourbe.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/CanvasEnregistreur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

// Runs each button on a six-year game starting in 2020 with three named products. The tests go
// through Ouvrir, then Glisser or a direct change of the chart's values, then Appliquer, OK or
// TerminerCourbe, and compare the chart with the game arrays.
class BoutonsCourbesTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    NombreAnnees = 6;
    AnneeInitiale = 2020;
    AnneeCourante = 0;
    NomProduitA = "Vélo";
    NomProduitB = "Trottinette";
    NomProduitC = "Roller";
  }

  // A fresh editor configured for the button, shown and drawn at the window's designed size.
  EditionCourbe& Ouvrir(BoutonCourbe bouton, ContexteBoutonCourbe contexte = {}) {
    // The order matters: the editor is configured before it is shown, and the drawing comes last
    // because it sets the scales and hit areas that Glisser reads. Replacing the editor destroys
    // the previous one, so a reference returned by an earlier call no longer holds.
    edition = std::make_unique<EditionCourbe>([] {});
    ConfigurerCourbe(bouton, *edition, contexte);
    edition->Afficher();
    canvas = CanvasEnregistreur();
    edition->DessinerCourbe(canvas, 1, 1, 764, 539);
    return *edition;
  }

  // Drags point a of curve c to the value v, or the next pixel above it (the pointer lies 4 pixels
  // above the point's centre).
  bool Glisser(int c, int a, float v) {
    CourbeParametrable& k = edition->courbe;
    const Rect& z = k.zonesPoints[c][a];
    // Pressing at the centre of the point's hit area picks it, which the editor reports with the
    // hand cursor. Any other cursor means nothing was picked, and the drag ends there as a
    // failure.
    if (edition->SourisEnfoncee((z.gauche + z.droite) / 2, (z.haut + z.bas) / 2) != Curseur::Main)
      return false;
    bool redessiner = false;
    // The x of 0 is of no account, since a drag reads the pointer's height and keeps the year
    // picked. Rounding up with ceil puts the value read back at or just above v, so that the later
    // cut to whole percents or hundredths lands on v and not one step below it.
    edition->SourisDeplacee(
        0, k.margeHaut + k.hauteur - k.zeroY - 4 - static_cast<int>(std::ceil(v * k.echelleY)), redessiner);
    edition->SourisRelachee(0, 0);
    // An accepted step asks for a redraw and a refused one does not, so this flag tells the caller
    // whether the value was taken.
    return redessiner;
  }

  // Held by pointer so that a test can destroy the editor before it calls TerminerCourbe, as
  // happens when the window has closed.
  std::unique_ptr<EditionCourbe> edition;
  CanvasEnregistreur canvas;
};

// What one button must set on the chart. Maxima are in stored units, so 2.0 on a percentage curve
// stands for 200 %. With a first year of 0, nombreAnnees is the last index: 4 gives the five ages
// 0 to 4.
struct Reglages {
  BoutonCourbe bouton;
  const char* nom;
  int courbes;
  int nombreAnnees;  // in a six-year game
  int premiereAnnee;
  int anneeInitiale;  // from the game's first year 2020
  bool pourcentage, entier, deuxDecimales, valeurMaxFixe;
  float valeurMax;
  int modifiable;
  const char* legende;
};

// clang-format off
const Reglages kReglages[] = {
  {BoutonCourbe::ECPA, "ECPA", 4, 6, 1, 2020, false, false, true, false, 1.0f, 1, "Parametre_InfluenceRelativePrixPubQualitéFidélité"},
  {BoutonCourbe::ECPB, "ECPB", 4, 6, 1, 2020, false, false, true, false, 1.0f, 1, "Parametre_InfluenceRelativePrixPubQualitéFidélité"},
  {BoutonCourbe::ECPC, "ECPC", 4, 6, 1, 2020, false, false, true, false, 1.0f, 1, "Parametre_InfluenceRelativePrixPubQualitéFidélité"},
  {BoutonCourbe::Demande, "Demande", 3, 6, 1, 2020, false, false, false, false, 1000.0f, 0, "Parametre_DemandeThéoriqueMarchéEnProduit"},
  {BoutonCourbe::Prix, "Prix", 3, 6, 1, 2020, false, true, false, false, 1000.0f, 0, "Parametre_PrixMoyensThéoriquesDesProduits"},
  {BoutonCourbe::Vieillissement, "Vieillissement", 1, 4, 0, 0, true, false, false, false, 2.0f, 0, "Parametre_CourbeDeVieillisementDesMachines"},
  {BoutonCourbe::ExperienceOuvrier, "ExperienceOuvrier", 1, 10, 0, 0, true, false, false, false, 200.0f, 0, "Parametre_CourbeExperienceOuvrier"},
  {BoutonCourbe::HausseSalaireEsperee, "HausseSalaireEsperee", 1, 10, 0, 2019, true, false, false, true, 0.1f, 0, "Parametre_CourbeHausseSalaireEsperee"},
  {BoutonCourbe::SemainesTravailAnnuel, "SemainesTravailAnnuel", 1, 6, 1, 2020, false, true, false, false, 52.0f, 0, "Parametre_CourbeSemainesTravailAnnuel"},
  {BoutonCourbe::DelaiPaiementClients, "DelaiPaiementClients", 1, 6, 1, 2020, false, true, false, true, 6.0f, 0, "Parametre_CourbeDelaiPaiementClients"},
  {BoutonCourbe::DelaiPaiementFournisseurs, "DelaiPaiementFournisseurs", 1, 6, 1, 2020, false, true, false, true, 6.0f, 0, "Parametre_CourbeDelaiPaiementFournisseurs"},
  {BoutonCourbe::ClimatSocial, "ClimatSocial", 7, 6, 1, 2020, true, false, false, false, 1.0f, 1, "Parametre_ClimatSocial"},
};
// clang-format on

class ReglagesBouton : public BoutonsCourbesTest, public ::testing::WithParamInterface<Reglages> {};

// Runs once for each row of kReglages. The editor is opened with an empty context, so a title must
// be produced even without a multiplier text or a currency manager.
TEST_P(ReglagesBouton, ConfiguresTheEditorAsTheButtonSays) {
  const Reglages& r = GetParam();
  const CourbeParametrable& k = Ouvrir(r.bouton).courbe;
  EXPECT_EQ(k.nombreCourbes, r.courbes);
  EXPECT_EQ(k.nombreAnnees, r.nombreAnnees);
  EXPECT_EQ(k.premiereAnnee, r.premiereAnnee);
  EXPECT_EQ(k.anneeInitiale, r.anneeInitiale);
  EXPECT_EQ(k.pourcentage, r.pourcentage);
  EXPECT_EQ(k.entier, r.entier);
  EXPECT_EQ(k.deuxDecimales, r.deuxDecimales);
  EXPECT_EQ(k.valeurMaxFixe, r.valeurMaxFixe);
  EXPECT_FLOAT_EQ(k.valeurMax, r.valeurMax);
  EXPECT_EQ(k.modifiable, r.modifiable);
  EXPECT_EQ(edition->legende, Msg(r.legende));
  EXPECT_FALSE(edition->titre.empty());
  // Each curve needs a label that is real text: neither empty nor carrying the !msg!! marker.
  for (int c = 0; c < k.nombreCourbes; ++c) {
    EXPECT_FALSE(k.libelles[c].empty()) << c;
    EXPECT_EQ(k.libelles[c].find("!msg!!"), std::string::npos) << k.libelles[c];
  }
}

// The suite takes its case names from nom because GoogleTest accepts only ASCII letters, digits
// and underscores there, and each name must be unique. The accented message keys would not do.
INSTANTIATE_TEST_SUITE_P(Boutons, ReglagesBouton, ::testing::ValuesIn(kReglages),
                         [](const auto& info) { return std::string(info.param.nom); });

// Text that is no number, or is empty, falls back to 100, while a number above 100000 is brought
// down to that bound. The 23-digit case is too large for the built-in integer types and must still
// end at the bound, not at the fallback.
TEST_F(BoutonsCourbesTest, TheDemandTitleShowsTheMultiplierAsTypedWithinItsBound) {
  struct Cas {
    const char* texte;
    const char* n;
  };
  // Read as the parameter editor reads a count: blanks around it taken, a separator refused.
  for (const Cas& cas :
       {Cas{"abc", "100"}, Cas{"", "100"}, Cas{"250000", "100000"}, Cas{"1000", "1000"},
        Cas{"99999999999999999999999", "100000"}, Cas{" 1000 ", "1000"}, Cas{"1,000", "100"}}) {
    SCOPED_TRACE(cas.texte);
    EXPECT_EQ(TitreDemande(cas.texte), std::string("(* ") + cas.n + " * nombre d'entreprises)");
  }
  // The same fallback must come through the configuration of the button, which takes the text from
  // its context. The demand title needs no currency manager, hence the null pointer.
  EXPECT_EQ(Ouvrir(BoutonCourbe::Demande, {"abc", nullptr}).titre, "(* 100 * nombre d'entreprises)");
}

// The dollar is the current currency and the euro the reference, so a title built from the
// displayed currency would show the dollar sign. The unit of 3 set on the euro goes with the
// thousands expected in the title.
TEST_F(BoutonsCourbesTest, ThePriceTitleNamesTheReferenceCurrencyNotTheDisplayedOne) {
  GestionnaireMonnaie monnaies;
  monnaies.AjouteMonnaie("Euro", "\xE2\x82\xAC", 0);
  monnaies.AjouteMonnaie("Dollar", "$", 1);
  monnaies.SetUnite("Euro", 3);
  monnaies.SetMonnaieReference(0);
  monnaies.SetMonnaieCourante(1);
  EXPECT_EQ(Ouvrir(BoutonCourbe::Prix, {"", &monnaies}).titre, "(en milliers \xE2\x82\xAC)");
}

TEST_F(BoutonsCourbesTest, WithOneProductThePriceAndDemandWindowsStillHoldThreeCurves) {
  NombreProduits = 1;
  for (BoutonCourbe b : {BoutonCourbe::Prix, BoutonCourbe::Demande}) {
    const CourbeParametrable& k = Ouvrir(b).courbe;
    ASSERT_EQ(k.nombreCourbes, 3);
    EXPECT_EQ(k.libelles[2], "Roller");
  }
  // The last editor opened is the one for demand. Its second curve points straight into row 1 of
  // Demande, whereas the prices are edited in one array per product and copied to their rows
  // afterwards.
  EXPECT_EQ(edition->courbe.cibles[1], &Demande[1][0]);
}

TEST_F(BoutonsCourbesTest, TheAgeingWindowShowsAgesZeroToFourInPercentAndRefusesAbove200) {
  contrend[0] = 1.0f;
  contrend[1] = 0.9f;
  contrend[2] = 0.8f;
  contrend[3] = 0.7f;
  contrend[4] = 0.6f;
  Ouvrir(BoutonCourbe::Vieillissement);
  for (const char* age : {"0", "1", "2", "3", "4"}) {
    const Trace* t = canvas.Texte(age);
    ASSERT_NE(t, nullptr) << age;
  }
  // Graduations in percent, on round steps, the top one at the highest value (100 %).
  for (const char* graduation : {"20", "40", "60", "80", "100"})
    EXPECT_NE(canvas.Texte(graduation), nullptr) << graduation;
  EXPECT_NE(canvas.Texte(std::string("90") + SeparateurDecimal() + "00"), nullptr);
  // The stored maximum is 2.0, so 2.05 is refused and the point keeps its value, while 1.5 is
  // taken although it lies above the highest graduation drawn, 100 %. The axis does not limit a
  // drag.
  EXPECT_FALSE(Glisser(0, 0, 2.05f)) << "above 200 %";
  EXPECT_TRUE(Glisser(0, 0, 1.5f));
  EXPECT_NEAR(edition->courbe.valeurs[0][0], 1.5f, 1e-6f);
}

TEST_F(BoutonsCourbesTest, RaisingAPriceWeightLowersRigidityByAsMuch) {
  for (int a = 0; a < 11; ++a) {
    PONDRIGA[a] = 0.25f;
    PONDPXA[a] = 0.25f;
    PONDCOA[a] = 0.25f;
    PONDQLA[a] = 0.25f;
  }
  // The four weights are equal, so their circles coincide. A press there picks curve 1, the price:
  // curve 0, the rigidity, does not answer the mouse in a balanced chart, and the lowest of the
  // others wins.
  Ouvrir(BoutonCourbe::ECPA);
  ASSERT_TRUE(Glisser(1, 3, 0.30f));
  EXPECT_NEAR(edition->courbe.valeurs[1][3], 0.30f, 1e-6f);
  EXPECT_NEAR(edition->courbe.valeurs[0][3], 0.20f, 1e-6f);
  // From 0.30 to 0.55 the price would need 0.25 more, but rigidity has only 0.20 left at that
  // year.
  EXPECT_FALSE(Glisser(1, 3, 0.55f)) << "rigidity would fall below 0";
}

TEST_F(BoutonsCourbesTest, CancelAfterApplyCopiesTheAppliedWeightsIntoTheirProductsFileRow) {
  // Clearing comes before the weights are filled in. Product A's price weight is then given 0.7,
  // so that a copy made for the wrong product would show as 0.7 in row 0 instead of 0.
  RemettreAZero(Famille::Courbe);
  for (int a = 0; a < 11; ++a) {
    PONDRIGB[a] = 0.5f;
    PONDPXB[a] = 0.2f;
    PONDCOB[a] = 0.1f;
    PONDQLB[a] = 0.2f;
    PONDPXA[a] = 0.7f;
  }
  Ouvrir(BoutonCourbe::ECPB);
  // Communication goes from 0.1 to 0.3 at year 4, and rigidity pays for it, from 0.5 to 0.3. Price
  // is not touched and year 5 keeps its 0.1.
  ASSERT_TRUE(Glisser(2, 4, 0.3f));
  edition->Appliquer();
  // Applying has already put the weights into the working arrays, so cancelling loses nothing of
  // them. TerminerCourbe then copies those arrays to row 1 without needing the editor.
  edition.reset();  // the animator cancels
  TerminerCourbe(BoutonCourbe::ECPB);
  EXPECT_NEAR(PonderationCommunication[1][4], 0.3f, 1e-6f);
  EXPECT_NEAR(PonderationRigidite[1][4], 0.3f, 1e-6f);
  EXPECT_FLOAT_EQ(PonderationPrix[1][4], 0.2f);
  EXPECT_FLOAT_EQ(PonderationCommunication[1][5], 0.1f);
  EXPECT_EQ(PonderationPrix[0][4], 0.0f) << "the other products' rows stay";
}

// The copy to the rows does not depend on anything having been applied. Row 2 must end as 40 to
// 50, the values the working array of product C held when the editor opened.
TEST_F(BoutonsCourbesTest, CancelWithoutApplyMakesTheFileRowsEqualTheWorkingArrays) {
  for (int a = 0; a < 11; ++a) PrixMoyensTheoriquesC[a] = 40.0f + a;
  Ouvrir(BoutonCourbe::Prix);
  edition.reset();
  TerminerCourbe(BoutonCourbe::Prix);
  for (int a = 0; a < 11; ++a) EXPECT_EQ(PrixMoyensTheoriques[2][a], 40.0f + a);
}

TEST_F(BoutonsCourbesTest, InASixYearGameTheYearlySeriesShowPointsZeroToSixAndKeepTheRest) {
  for (BoutonCourbe b : {BoutonCourbe::SemainesTravailAnnuel, BoutonCourbe::DelaiPaiementClients,
                         BoutonCourbe::DelaiPaiementFournisseurs, BoutonCourbe::ClimatSocial}) {
    SCOPED_TRACE(static_cast<int>(b));
    EditionCourbe& e = Ouvrir(b);
    EXPECT_EQ(e.courbe.nombreAnnees, 6);
    EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse).size(),
              static_cast<std::size_t>(6 * e.courbe.nombreCourbes))
        << "index 0 is drawn but cannot be dragged";
    const int c = e.courbe.nombreCourbes - 1;
    // The target pointer leads into the game array and not into the editor, so it stays valid when
    // the second Ouvrir destroys the first editor. The 3 has to be written before that call,
    // because the chart copies the values as it is configured.
    float* cible = e.courbe.cibles[c];
    // The game holds 3 in year 8 when the editor opens; year 6, shown, is changed there.
    cible[8] = 3.0f;
    EditionCourbe& reouverte = Ouvrir(b);
    reouverte.courbe.valeurs[c][6] = 5.0f;
    reouverte.OK();
    EXPECT_EQ(cible[8], 3.0f) << "years 7 to 10 kept as they were";
    EXPECT_EQ(cible[6], 5.0f) << "year 6 written back";
  }
  // These two curves run to index 10 whatever the length of the game, and their first year is 0,
  // so index 0 has a circle too: 11 in all.
  for (BoutonCourbe b : {BoutonCourbe::ExperienceOuvrier, BoutonCourbe::HausseSalaireEsperee}) {
    EXPECT_EQ(Ouvrir(b).courbe.nombreAnnees, 10);
    EXPECT_EQ(canvas.DeType(Trace::Type::Ellipse).size(), 11u);
  }
}

// The initial year is 2019 with first index 0, so index 1 reads 2020 and index 10 reads 2029.
// Index 0 would read 2019 but for its own label, 0.
TEST_F(BoutonsCourbesTest, TheWageRiseLabelsItsFirstPointZeroAndLetsItBeDragged) {
  for (int a = 0; a < 11; ++a) HausseSalaireEsperee[a] = 0.03f;
  Ouvrir(BoutonCourbe::HausseSalaireEsperee);
  // A graduation can also read 0, so the text alone proves nothing. The label of the first year is
  // told apart by its place, 2 pixels left of the value axis.
  bool zeroSousLePoint = false;
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (t.texte == "0" && t.points[0].x == MARGE_GAUCHE_COURBE - 2) zeroSousLePoint = true;
  EXPECT_TRUE(zeroSousLePoint);
  EXPECT_NE(canvas.Texte("2020"), nullptr);
  EXPECT_NE(canvas.Texte("2029"), nullptr);
  EXPECT_EQ(canvas.Texte("2019"), nullptr);
  EXPECT_TRUE(Glisser(0, 0, 0.05f));
  EXPECT_NEAR(edition->courbe.valeurs[0][0], 0.05f, 1e-6f);
  EXPECT_FALSE(Glisser(0, 2, 0.12f)) << "above the 10 % maximum";
}

TEST_F(BoutonsCourbesTest, AClimateRaiseBeyondTheWageWeightIsRefused) {
  for (int a = 0; a < 11; ++a) {
    PONDCLIMATSAL[a] = 0.10f;
    PONDCLIMATPOUVOIRDACHAT[a] = 0.30f;
    PONDCLIMATBAISSESAL[a] = 0.20f;
    PONDCLIMATEMBAUCHE[a] = 0.10f;
    PONDCLIMATANCIEN[a] = 0.10f;
    PONDCLIMATSOUSACT[a] = 0.10f;
    PONDCLIMATPARTAGEVA[a] = 0.10f;
  }
  Ouvrir(BoutonCourbe::ClimatSocial);
  EXPECT_FALSE(Glisser(2, 3, 0.35f)) << "a raise of 0.15 with 0.10 left on the wage weight";
  EXPECT_TRUE(Glisser(2, 3, 0.25f));
  EXPECT_NEAR(edition->courbe.valeurs[0][3], 0.05f, 1e-6f);
  edition->OK();
  EXPECT_NEAR(PONDCLIMATSAL[3], 0.05f, 1e-6f);
  EXPECT_NEAR(PONDCLIMATBAISSESAL[3], 0.25f, 1e-6f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
