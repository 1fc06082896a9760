// The curve editor window: its layout at any size, the mouse with its cursors and the immediate
// repaint of a drag, the lock, and OK, Apply and Cancel.

#include "setup/ui/CourbeParametre.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "model/GameData.h"
#include "services/Messages.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Sets up a five-year game and a curve whose value at each point equals its index, so an untouched
// point 3 reads 3. The series belongs to the fixture and the window writes back into it, so it has
// to outlive the window; the tests keep the window in a local variable for that.
class FenetreCourbeTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    NombreAnnees = 5;
    AnneeInitiale = 2021;
    NomProduitA = "Vélo";
    for (int a = 0; a < 11; ++a) serie[a] = static_cast<float>(a);
  }

  // A window on one curve of whole numbers up to 100, shown and painted.
  std::unique_ptr<TFCourbeParametre> Ouvrir() {
    // The callback notes the current year at each recomputation, so the size of the list tells how
    // many times the window asked for one.
    auto f =
        std::make_unique<TFCourbeParametre>(nullptr, [this] { anneesCalculees.push_back(AnneeCourante); });
    f->Vider();
    f->SetEntier(true);
    f->AjouterCourbe(serie, 11, "Série");
    f->SetTitre("Titre");
    f->SetLegende("Légende");
    f->SetValeurMax(100.0f);
    f->show();
    f->Zone->grab();  // paints the chart: its hit areas exist from now on
    return f;
  }

  // The middle of the hit area of point a on the first curve, in Zone's coordinates. The areas
  // come from the last painting, so call this again after a resize or a drag instead of keeping
  // the result.
  QPoint Centre(TFCourbeParametre& f, int a) {
    const Rect& z = f.Edition().courbe.zonesPoints[0][a];
    return QPoint((z.gauche + z.droite) / 2, (z.haut + z.bas) / 2);
  }

  test::FauxDialogues dialogues;
  std::vector<int> anneesCalculees;
  float serie[11];
};

TEST_F(FenetreCourbeTest, LaysOutItsButtonsFromTheWindowSizeAndKeepsWorkingAtTheLeastSize) {
  auto f = Ouvrir();
  EXPECT_EQ(f->windowTitle().toStdString(), "Légende");
  EXPECT_EQ(f->LargeurFenetre(), 756 + HORS_CLIENT_LARGEUR);
  EXPECT_EQ(f->HauteurFenetre(), 489 + HORS_CLIENT_HAUTEUR);
  f->resize(f->minimumSize());
  EXPECT_EQ(f->LargeurFenetre(), 500);
  EXPECT_EQ(f->HauteurFenetre(), 250);
  // The buttons are placed from the right and bottom edges, except the print button, which keeps
  // 20 from the left. Here OK lands at 216, 164.
  EXPECT_EQ(f->BOK->pos(), QPoint(500 - 284, 250 - 86));
  EXPECT_EQ(f->BAnnuler->pos(), QPoint(500 - 200, 250 - 84));
  EXPECT_EQ(f->BoutonAppliquer->pos(), QPoint(500 - 120, 250 - 84));
  EXPECT_EQ(f->BoutonImprimer->pos(), QPoint(20, 250 - 84));
  EXPECT_EQ(f->BoutonModifier->pos(), QPoint(500 - 400, 250 - 84));
  EXPECT_LE(f->BoutonAppliquer->geometry().bottom(), f->Zone->height()) << "nothing cut at the bottom";
  // Painting again brings the chart's measures and hit areas to the new size before Centre reads
  // them.
  f->Zone->grab();
  EXPECT_EQ(f->Edition().courbe.largeur, 380);
  EXPECT_EQ(f->Edition().courbe.hauteur, 42);
  QTest::mouseMove(f->Zone, Centre(*f, 2));
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(FenetreCourbeTest, ADragRepaintsAtOnceEnablesApplyAndApplyWritesBack) {
  auto f = Ouvrir();
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
  QTest::mouseMove(f->Zone, Centre(*f, 3));
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(f->Zone, Qt::LeftButton, {}, Centre(*f, 3));
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::PointingHandCursor);
  // A reference to the live curve, so the checks after the drag see the new values and areas.
  const CourbeParametrable& k = f->Edition().courbe;
  // Turns a value into a height on the chart: the zero line less the value times the scale. The
  // pointer goes four pixels above the height of 8.5, and the whole-number curve must settle on 8.
  const int y = k.margeHaut + k.hauteur - k.zeroY - 4 - static_cast<int>(8.5f * k.echelleY);
  QTest::mouseMove(f->Zone, QPoint(Centre(*f, 3).x(), y));
  QTest::mouseRelease(f->Zone, Qt::LeftButton, {}, QPoint(Centre(*f, 3).x(), y));
  EXPECT_EQ(k.valeurs[0][3], 8.0f);
  EXPECT_EQ(k.zonesPoints[0][3].haut + 4,
            k.margeHaut + k.hauteur - k.zeroY - static_cast<int>(8 * k.echelleY))
      << "the chart was drawn again at the new value";
  EXPECT_TRUE(f->BoutonAppliquer->isEnabled());
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::ArrowCursor);
  // The drag changes the window's own values; the caller's series keeps its 3 until Apply.
  EXPECT_EQ(serie[3], 3.0f);
  f->BoutonAppliquer->click();
  EXPECT_EQ(serie[3], 8.0f);
  EXPECT_FALSE(f->BoutonAppliquer->isEnabled());
  EXPECT_EQ(anneesCalculees.size(), 10u);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(FenetreCourbeTest, OkRecomputesAndClosesCancelAfterApplyKeepsTheAppliedValues) {
  AnneeCourante = 4;
  {
    auto f = Ouvrir();
    // Nothing was edited, yet OK recomputes as many times as Apply does after a drag.
    f->BOK->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(anneesCalculees.size(), 10u);
    // The callback reads AnneeCourante, so a recomputation that moved it and did not put it back
    // would show here.
    EXPECT_EQ(AnneeCourante, 4);
  }
  auto f = Ouvrir();
  f->Edition().courbe.valeurs[0][2] = 6.0f;
  // Writing straight into the values bypasses the mouse, so the button is enabled by hand: click()
  // does nothing on a disabled button.
  f->BoutonAppliquer->setEnabled(true);
  f->BoutonAppliquer->click();
  f->Edition().courbe.valeurs[0][2] = 1.0f;
  f->BAnnuler->click();
  EXPECT_EQ(f->result(), QDialog::Rejected);
  // 6 is the applied value. The later 1 is dropped by Cancel, and the first value, 2, does not
  // come back.
  EXPECT_EQ(serie[2], 6.0f);
}

TEST_F(FenetreCourbeTest, ALockedWindowIgnoresClicksUntilTheAnimatorConfirms) {
  // With this current year the window opens locked, as its title then says.
  AnneeCourante = 2;
  auto f = Ouvrir();
  EXPECT_EQ(f->LTitre->text().toStdString(), "Titre (verrouillée)");
  EXPECT_TRUE(f->BoutonModifier->isVisible());
  EXPECT_TRUE(f->BoutonModifier->isEnabled());
  QTest::mousePress(f->Zone, Qt::LeftButton, {}, Centre(*f, 3));
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(f->Edition().courbe.courbeChoisie, -1);
  // Ends the refused press, so that the one after unlocking starts a new gesture.
  QTest::mouseRelease(f->Zone, Qt::LeftButton, {}, Centre(*f, 3));

  // The answer is queued before the click, because the click itself asks the question.
  dialogues.Repondre({Reponse::Oui});
  f->BoutonModifier->click();
  EXPECT_EQ(f->LTitre->text().toStdString(), "Titre");
  EXPECT_FALSE(f->BoutonModifier->isEnabled());
  QTest::mousePress(f->Zone, Qt::LeftButton, {}, Centre(*f, 3));
  EXPECT_EQ(f->Zone->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(f->Edition().courbe.courbeChoisie, 0);
}

// The menu entry behaves as Cancel: the edited 6 is dropped, the series keeps its 2 and no year is
// recomputed.
TEST_F(FenetreCourbeTest, TheMenuReturnsWithoutApplying) {
  auto f = Ouvrir();
  f->Edition().courbe.valeurs[0][2] = 6.0f;
  EXPECT_EQ(f->MenuRetourauxParamtrages->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  f->MenuRetourauxParamtrages->trigger();
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_EQ(serie[2], 2.0f);
  EXPECT_TRUE(anneesCalculees.empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
