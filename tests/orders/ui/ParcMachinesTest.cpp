// The machine-park window with a full park, in both languages: its rows stand one under the other
// without covering each other, and its headers stand inside the group's frame, over their column
// and above the first row.

#include "orders/ui/ParcMachines.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "platform/LecteurEcran.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Two firms in their second year; the park's window shown in each language.
class FenetreParcMachines : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    AnneeCourante = 2;
  }

  // Builds fresh services and a fresh window for each language code and hands the window to
  // `verifier`; both are destroyed at the end of the pass, so a check must not keep widget
  // pointers beyond its call. A failed ASSERT inside a lambda leaves only that call, so the other
  // language is still checked.
  template <typename F>
  static void DansChaqueLangue(F&& verifier) {
    for (const char* langue : {"00", "01"}) {
      SCOPED_TRACE(langue);
      test::ServicesDeTest services{std::string(langue)};
      services.AjouterMonnaieDemarrage();
      // Declared after `services`, so the window is destroyed before the currencies it was built
      // with.
      TFParcMachines f(nullptr, services.monnaies);
      f.FormShow();
      f.show();
      verifier(f);
    }
  }
};

TEST_F(FenetreParcMachines, AFullParkStandsInRowsUnderHeadersInsideTheFrameInBothLanguages) {
  // Every age of both kinds gets a non-zero count, 1 to 4 for the classic machines and 2 to 5 for
  // the modern ones: four ages times two kinds fill eight rows.
  for (int age = 0; age < 4; ++age) {
    MACHINESCLASSIQUESDAGENU[0][1][age] = 1.0f + static_cast<float>(age);
    MACHINESMODERNESDAGENU[0][1][age] = 2.0f + static_cast<float>(age);
  }
  DansChaqueLangue([](TFParcMachines& f) {
    // Lets pending layout and show events run before any geometry is read.
    QApplication::processEvents();

    std::vector<QLineEdit*> champs;
    for (QLineEdit* e : f.GroupBox->findChildren<QLineEdit*>())
      if (e->isVisible()) champs.push_back(e);
    // Six boxes in each of the eight rows; the indexes up to 7 used below rest on this count.
    ASSERT_EQ(champs.size(), 6u * 8u);
    // Starting `j` after `i` compares each pair once and never a box with itself.
    for (std::size_t i = 0; i < champs.size(); ++i)
      for (std::size_t j = i + 1; j < champs.size(); ++j)
        EXPECT_FALSE(champs[i]->geometry().intersects(champs[j]->geometry()))
            << champs[i]->objectName().toStdString() << " covers " << champs[j]->objectName().toStdString();

    const QRect dedans = f.GroupBox->contentsRect();
    EXPECT_LE(f.EditValeur[7]->geometry().bottom(), dedans.bottom());
    EXPECT_LE(f.GroupBox->geometry().bottom(), f.BoutonOK->y());
    EXPECT_LE(f.BoutonOK->geometry().bottom(), f.height());
    // Indexed like the headers in `L`: seven headers stand over six columns of boxes, so headers 3
    // and 4 are both measured against `EditRend`.
    const std::vector<QLineEdit*> colonnes = {f.EditNombre[0], f.EditType[0], f.EditAge[0],   f.EditRend[0],
                                              f.EditRend[0],   f.EditCAP[0],  f.EditValeur[0]};
    for (int i = 0; i < 7; ++i) {
      const QLabel* entete = f.L[static_cast<std::size_t>(i)];
      SCOPED_TRACE(entete->objectName().toStdString());
      EXPECT_GE(entete->y(), dedans.top()) << "on the frame's title or rule";
      // `bottom()` is the last pixel row inside the rectangle: with a first row at y = 40, a
      // header may end at 39.
      EXPECT_LE(entete->geometry().bottom(), f.EditNombre[0]->y() - 1) << "on the first row";
      const QRect colonne = colonnes[static_cast<std::size_t>(i)]->geometry();
      // Centres are whole pixels, so rounding alone can set two aligned widgets one pixel apart.
      EXPECT_LE(std::abs(entete->geometry().center().x() - colonne.center().x()), 1);
    }
    EXPECT_TRUE(f.EditValeur[0]->alignment() & Qt::AlignRight);
    EXPECT_FALSE(f.EditType[0]->alignment() & Qt::AlignRight);
  });
}

// Each figure is read by its column's header and its row: twelve figures of two rows were all read
// by the group's title.
TEST_F(FenetreParcMachines, EachFigureIsReadByItsColumnAndItsRow) {
  // One classic and one modern machine count, at different ages, give the two rows read below.
  MACHINESCLASSIQUESDAGENU[0][1][0] = 2.0f;
  MACHINESMODERNESDAGENU[0][1][1] = 1.0f;
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  DansChaqueLangue([](TFParcMachines& f) {
    // Emptied for each language, since names need to differ only within one window.
    std::set<QString> noms;
    for (int r = 0; r < 2; ++r)
      for (const auto& [colonne, entete] :
           {std::pair{&f.EditNombre, f.L[0]}, std::pair{&f.EditType, f.L[1]}, std::pair{&f.EditAge, f.L[2]},
            std::pair{&f.EditRend, f.L[4]}, std::pair{&f.EditCAP, f.L[5]},
            std::pair{&f.EditValeur, f.L[6]}}) {
        QLineEdit* champ = (*colonne)[static_cast<std::size_t>(r)];
        ASSERT_TRUE(champ->isVisible());
        const QString nom = QAccessible::queryAccessibleInterface(champ)->text(QAccessible::Name);
        EXPECT_TRUE(nom.contains(entete->text())) << nom.toStdString();
        // Rows are named from 1, so index 0 must be read with "1".
        EXPECT_TRUE(nom.contains(QString::number(r + 1))) << nom.toStdString();
        EXPECT_NE(nom, f.GroupBox->title());
        EXPECT_TRUE(noms.insert(nom).second) << nom.toStdString() << " twice";
      }
  });
  // The accessibility state belongs to the whole process, so it is switched off for the tests that
  // follow.
  QAccessible::setActive(false);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
