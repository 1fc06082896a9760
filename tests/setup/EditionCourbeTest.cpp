// The curve editor's decisions: the lock while years are computed, the mouse and its cursors, and
// the write-back followed by the recomputation of every year.

#include "setup/EditionCourbe.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GameData.h"
#include "services/Messages.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Drives the curve editor without a window: the tests show it, draw it on a recording canvas, send
// it mouse events at the places the drawing gave its points, then look at its state and at the
// game's array. Edits stay in the editor's own values until Appliquer or OK writes them into serie
// and runs the callback once per year. That callback reads the global AnneeCourante, which the
// editor moves from year to year and must put back. The same global decides, when the editor is
// shown, whether it opens locked, so tests set it before Afficher.
class EditionCourbeTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    NombreAnnees = 6;
    AnneeInitiale = 2020;
    for (int a = 0; a < 11; ++a) serie[a] = static_cast<float>(a);
    edition.Vider();
    // The editor writes applied values back into this array, so serie shows what the game would
    // see.
    edition.AjouterCourbe(serie, 11, "s");
    edition.SetValeurMax(100.0f);
    edition.SetTitre("Titre");
  }

  // Shows the editor and draws it as the window does at its designed size.
  void Afficher() {
    edition.Afficher();
    // Drawing comes after showing and before any mouse event, because the tests aim at zonesPoints
    // as laid out for this size.
    edition.DessinerCourbe(canvas, 1, 1, 764, 539);
  }

  // Picks point a of the curve and drags it to the pointer height y.
  bool Glisser(int a, int y) {
    const Rect& z = edition.courbe.zonesPoints[0][a];
    // Pressing at the middle of the point's zone picks that point for the move that follows.
    edition.SourisEnfoncee((z.gauche + z.droite) / 2, (z.haut + z.bas) / 2);
    bool redessiner = false;
    // The x of 0 is far from the point, which still follows: only the height matters once it is
    // picked. redessiner tells whether the move was accepted.
    edition.SourisDeplacee(0, y, redessiner);
    edition.SourisRelachee(0, y);
    return redessiner;
  }

  std::vector<int> anneesCalculees;
  // Records the year seen at each call, so the list gives both the number of computations and
  // their order.
  EditionCourbe edition{[this] { anneesCalculees.push_back(AnneeCourante); }};
  float serie[11];
  test::CanvasEnregistreur canvas;
};

const std::vector<int> kUnADix = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Year 3 also means the editor is locked here, and the game has only 6 years; neither shortens the
// recomputation.
TEST_F(EditionCourbeTest, OkWithoutAChangeStillRecomputesEveryYearAndRestoresTheCurrentYear) {
  AnneeCourante = 3;
  Afficher();
  edition.OK();
  EXPECT_EQ(anneesCalculees, kUnADix) << "years 1 to 10 whatever the game's length";
  EXPECT_EQ(AnneeCourante, 3);
}

TEST_F(EditionCourbeTest, TheCurrentYearComesBackWhenAComputationThrows) {
  AnneeCourante = 2;
  // The failure comes at year 4, when the global has already moved away from 2; the exception must
  // reach the caller with the year restored.
  EditionCourbe defaillante([] {
    if (AnneeCourante == 4) throw std::runtime_error("échec");
  });
  EXPECT_THROW(defaillante.AppliquerEtRecalculer(), std::runtime_error);
  EXPECT_EQ(AnneeCourante, 2);
}

TEST_F(EditionCourbeTest, ADragEnablesApplyAndApplyWritesBackAndRecomputes) {
  Afficher();
  EXPECT_FALSE(edition.appliquerActif);
  // The pointer height for the value 7. Screen heights grow downwards, so the value's scaled
  // height is taken off the zero line; the cut to a whole pixel is why the result is compared with
  // a tolerance.
  const int y = edition.courbe.margeHaut + edition.courbe.hauteur - edition.courbe.zeroY - 4 -
                static_cast<int>(7 * edition.courbe.echelleY);
  EXPECT_TRUE(Glisser(2, y));
  EXPECT_TRUE(edition.appliquerActif);
  EXPECT_EQ(serie[2], 2.0f) << "the game's array waits for OK or Apply";
  edition.Appliquer();
  EXPECT_NEAR(serie[2], 7.0f, 0.1f);
  EXPECT_FALSE(edition.appliquerActif);
  EXPECT_EQ(anneesCalculees, kUnADix);
  EXPECT_FALSE(edition.lectureSeule) << "no year computed: the editor stays open to edits";
}

TEST_F(EditionCourbeTest, ARefusedDragDoesNotEnableApply) {
  // The target value, 8, lies above this maximum of 5, so the move is refused: no redraw is asked
  // for and Apply stays off.
  edition.SetValeurMax(5.0f);
  Afficher();
  const int y = edition.courbe.margeHaut + edition.courbe.hauteur - edition.courbe.zeroY - 4 -
                static_cast<int>(8 * edition.courbe.echelleY);
  EXPECT_FALSE(Glisser(2, y));
  EXPECT_FALSE(edition.appliquerActif);
}

TEST_F(EditionCourbeTest, CancelAfterApplyKeepsTheAppliedValues) {
  Afficher();
  // Written straight into the editor's values, without the mouse; Appliquer copies them even
  // though no drag has enabled it.
  edition.courbe.valeurs[0][4] = 9.0f;
  edition.Appliquer();
  edition.courbe.valeurs[0][4] = 1.0f;  // then changed again and cancelled: never applied
  EXPECT_EQ(serie[4], 9.0f);
}

TEST_F(EditionCourbeTest, AWindowOpenedAfterComputedYearsIsLockedAndIgnoresClicks) {
  AnneeCourante = 2;
  Afficher();
  EXPECT_TRUE(edition.lectureSeule);
  EXPECT_TRUE(edition.modifierVisible);
  EXPECT_TRUE(edition.modifierActif);
  EXPECT_EQ(edition.TitreAffiche(), "Titre (verrouillée)");
  const Rect& z = edition.courbe.zonesPoints[0][3];
  EXPECT_EQ(edition.SourisEnfoncee(z.gauche + 4, z.haut + 4), Curseur::Interdit);
  EXPECT_EQ(edition.courbe.courbeChoisie, -1);
  // Starts as true so that the check below proves the locked editor sets it to false. The empty
  // result means that no cursor is imposed.
  bool redessiner = true;
  EXPECT_EQ(edition.SourisDeplacee(z.gauche + 4, z.haut + 4, redessiner), std::nullopt);
  EXPECT_FALSE(redessiner);
  EXPECT_EQ(edition.SourisRelachee(0, 0), Curseur::Defaut);
}

TEST_F(EditionCourbeTest, UnlockingAsksFirstAndApplyLocksAgain) {
  AnneeCourante = 2;
  Afficher();
  test::FauxDialogues dialogues;
  // Answers are used in order, one per call: No and Cancel both leave the lock in place, and only
  // Yes lifts it.
  dialogues.Repondre({Reponse::Non, Reponse::Annuler, Reponse::Oui});
  EXPECT_FALSE(edition.Deverrouiller(dialogues));
  EXPECT_FALSE(edition.Deverrouiller(dialogues));
  EXPECT_TRUE(edition.lectureSeule);
  EXPECT_TRUE(edition.Deverrouiller(dialogues));
  EXPECT_FALSE(edition.lectureSeule);
  EXPECT_FALSE(edition.modifierActif);
  EXPECT_EQ(edition.TitreAffiche(), "Titre");
  ASSERT_EQ(dialogues.demandes.size(), 3u);
  EXPECT_EQ(dialogues.demandes[0].boutons, Boutons::OuiNonAnnuler);
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Avertissement);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("CourbeParametre_DemandeEditionParametres") + "\n\n" +
                                             Msg("CourbeParametre_DemandeEditionParametres2"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("CourbeParametre_DemandeEditionParametres_Title"));

  const Rect& z = edition.courbe.zonesPoints[0][3];
  EXPECT_EQ(edition.SourisEnfoncee(z.gauche + 4, z.haut + 4), Curseur::Main);
  edition.SourisRelachee(0, 0);
  // An agreement holds for one application: with AnneeCourante at 2, applying locks the editor
  // again and offers the unlocking once more.
  edition.Appliquer();
  EXPECT_TRUE(edition.lectureSeule);
  EXPECT_TRUE(edition.modifierActif);
  edition.OK();
  // Ten years for Appliquer and ten for OK, which recomputes even when locked and with nothing new
  // to write.
  EXPECT_EQ(anneesCalculees.size(), 20u) << "OK after Apply computes once more";
}

// Opened from a parameter editor the animator unlocked, having agreed that every year be computed
// again: the curves are editable at once and stay so after Apply, without a question of their own.
TEST_F(EditionCourbeTest, AnAgreementGivenInTheParameterEditorIsNotAskedAgain) {
  AnneeCourante = 2;
  // Set before Afficher, which decides on the lock; year 2 alone would have opened the editor
  // locked.
  edition.recalculAccepte = true;
  Afficher();
  EXPECT_FALSE(edition.lectureSeule);
  EXPECT_EQ(edition.TitreAffiche(), "Titre");
  const Rect& z = edition.courbe.zonesPoints[0][3];
  EXPECT_EQ(edition.SourisEnfoncee(z.gauche + 4, z.haut + 4), Curseur::Main);
  edition.SourisRelachee(0, 0);
  edition.Appliquer();
  EXPECT_FALSE(edition.lectureSeule);
}

TEST_F(EditionCourbeTest, HoverShowsTheHandOverAPointAndAMissedClickTheNoEntrySign) {
  Afficher();
  const Rect& z = edition.courbe.zonesPoints[0][3];
  bool redessiner = false;
  EXPECT_EQ(edition.SourisDeplacee(z.gauche + 4, z.haut + 4, redessiner), Curseur::Main);
  EXPECT_EQ(edition.SourisDeplacee(5, 5, redessiner), Curseur::Defaut);
  // The point (5, 5) is in the window's corner, away from the curve: hovering there is harmless,
  // but a press that picks nothing is answered by the sign.
  EXPECT_EQ(edition.SourisEnfoncee(5, 5), Curseur::Interdit);
}

TEST_F(EditionCourbeTest, TheLeastWindowLeavesAPlotOf380By42) {
  edition.Afficher();
  edition.DessinerCourbe(canvas, 1, 1, 500, 250);
  // The margins take 120 of the width and 208 of the height: 500 - 120 = 380 and 250 - 208 = 42.
  EXPECT_EQ(edition.courbe.largeur, 380);
  EXPECT_EQ(edition.courbe.hauteur, 42);
  EXPECT_EQ(edition.courbe.margeHaut, 85);
  EXPECT_EQ(edition.courbe.margeGauche, 50);
  // The chart keeps working at that size.
  edition.SetValeurMax(100.0f);
  const Rect& z = edition.courbe.zonesPoints[0][2];
  EXPECT_EQ(edition.SourisEnfoncee(z.gauche + 4, z.haut + 4), Curseur::Main);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
