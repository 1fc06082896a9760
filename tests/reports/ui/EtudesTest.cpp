// The market-studies viewer offscreen: its tabs, the studies it paints for no firm and the size of
// its paint boxes.

#include "reports/ui/Etudes.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "reports/EtudesMarche.h"
#include "services/ChangementLangue.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreEtudes : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreAnnees = 10;
    AnneeCourante = 2;
    NomEntreprise[0] = "Cycles Martin";
    PrixEtude = 2500;
    for (SerieAnnuelleEntier* n : {&NA, &NB, &NC}) (*n)[AnneeCourante] = 2;
  }
  // Some pixel of the box is not white: a study is drawn on it.
  static bool ADessine(QWidget* boite) {
    QImage image(boite->size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    boite->render(&image);
    bool dessine = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dessine = dessine || image.pixel(x, y) != qRgb(255, 255, 255);
    return dessine;
  }

  test::ServicesDeTest services{"00"};
};

TEST_F(FenetreEtudes, OpensOnTheSalesStudyWithBothStudiesWhenTheModuleIsOn) {
  ModuleEtudesMarche = 1;
  TFEtudes f(nullptr);
  f.PageC->setCurrentWidget(f.TS2);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.PageC->currentWidget(), f.TS1);
  EXPECT_TRUE(f.PageC->isTabVisible(f.PageC->indexOf(f.TS2)));
  EXPECT_EQ(f.windowTitle().toStdString(), Msg("Etudes_Titre"));
  EXPECT_EQ(f.PageC->tabText(0).toStdString(), Msg("Etudes_OngletVente"));
  EXPECT_EQ(f.BoutonRetour->text().toStdString(), Msg("Etudes_Retour"));
  EXPECT_TRUE(ADessine(f.PBVente));
  EXPECT_TRUE(ADessine(f.PBMotivation));
  // Both studies fit their designed box at the window's font.
  EXPECT_EQ(f.HauteurPolice(), 11);
  EXPECT_EQ(f.PBVente->height(), 546);
  EXPECT_EQ(f.PBMotivation->height(), 546);
}

// Read through the accessibility layer, in either language: every control the keyboard reaches
// is named, a study's scrolling area by its tab, and the sales study is heard, a product's sentence
// on a line of its own.
TEST_F(FenetreEtudes, EveryControlIsNamedAndTheSalesStudyIsRead) {
  ModuleEtudesMarche = 1;
  TFEtudes f(nullptr);
  f.show();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    std::set<std::string> sansNom;
    for (QWidget* onglet : {f.TS1, f.TS2}) {
      f.PageC->setCurrentWidget(onglet);
      QApplication::processEvents();
      for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface == nullptr || iface->text(QAccessible::Name).trimmed().isEmpty())
          sansNom.insert(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
      }
    }
    EXPECT_EQ(sansNom, std::set<std::string>{});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.ScrollBox1)->text(QAccessible::Name).toStdString(),
              Msg("Etudes_OngletVente"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.ScrollBox)->text(QAccessible::Name).toStdString(),
              Msg("Etudes_OngletMotivation"));

    f.PageC->setCurrentWidget(f.TS1);
    QApplication::processEvents();
    QAccessibleInterface* dessin = QAccessible::queryAccessibleInterface(f.PBVente);
    ASSERT_NE(dessin, nullptr);
    EXPECT_EQ(dessin->role(), QAccessible::Document);
    std::vector<std::string> lues;
    for (int i = 0; i < dessin->childCount(); ++i)
      lues.push_back(dessin->child(i)->text(QAccessible::Name).toStdString());
    EXPECT_NE(std::find(lues.begin(), lues.end(), PhraseEtudeVentes(0)), lues.end()) << PhraseEtudeVentes(0);
  }
  services.catalogue.ChangerLangue("00");
  RetraduireFenetres();
}

TEST_F(FenetreEtudes, WithoutTheMarketStudyModuleOnlyTheSalesStudyShows) {
  ModuleEtudesMarche = 0;
  ModuleEtudes = 1;
  TFEtudes f(nullptr);
  f.show();
  EXPECT_FALSE(f.PageC->isTabVisible(f.PageC->indexOf(f.TS2)));
  EXPECT_TRUE(f.PageC->isTabVisible(f.PageC->indexOf(f.TS1)));
}

TEST_F(FenetreEtudes, ATallerStudyMakesItsBoxGrowPastItsDesignedHeight) {
  TFEtudes f(nullptr);
  // A large font: the motivation study of three products takes 32 lines of 27 pixels.
  QFont grande = f.font();
  grande.setPixelSize(18);
  f.setFont(grande);
  f.show();
  ASSERT_EQ(f.HauteurPolice(), 18);
  EXPECT_EQ(f.PBMotivation->height(), 32 * 27);
  EXPECT_GT(f.PBMotivation->height(), 546);
  // No product sold: only the heading, the designed height stays.
  for (SerieAnnuelleEntier* n : {&NA, &NB, &NC}) (*n)[AnneeCourante] = 0;
  EXPECT_EQ(f.PBMotivation->HauteurEtude(18), 546);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
