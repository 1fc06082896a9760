#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/PreparationFenetres.h"

namespace tn {
namespace {

// The preparation waits for the window's first paint, whatever the messages handled before it: a
// start that ran it earlier would hold the main window's first paint back.
TEST(PreparationFenetres, RunsOnlyOnceTheWindowHasBeenPainted) {
  ASSERT_FALSE(PremieresFenetresPreparees());
  QWidget fenetre;
  fenetre.resize(200, 100);
  PreparerApresPremierAffichage(&fenetre);
  QApplication::processEvents();
  QApplication::sendPostedEvents();
  EXPECT_FALSE(PremieresFenetresPreparees()) << "prepared before the window was shown";

  fenetre.show();
  QApplication::sendPostedEvents();
  EXPECT_FALSE(PremieresFenetresPreparees()) << "prepared on showing, before any paint";
  // The paint itself does not prepare: it comes after, from the message loop.
  fenetre.repaint();
  EXPECT_FALSE(PremieresFenetresPreparees()) << "prepared within the window's first paint";
  for (int k = 0; k < 10 && !PremieresFenetresPreparees(); ++k) QApplication::processEvents();
  EXPECT_TRUE(PremieresFenetresPreparees());
}

// A window area adds its own first drawing, which runs with the model window's, at each preparation.
TEST(PreparationFenetres, RunsTheDrawingsTheAreasAdd) {
  static int fois = 0;
  AjouterPreparation([] { ++fois; });
  PreparerPremieresFenetres();
  EXPECT_EQ(fois, 1);
  PreparerPremieresFenetres();
  EXPECT_EQ(fois, 2);
}

}  // namespace
}  // namespace tn
