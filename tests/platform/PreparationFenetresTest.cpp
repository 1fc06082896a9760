#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/PreparationFenetres.h"
#include "tests/support/qt/StyleCompteur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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
  // The paint itself does not prepare: it comes after, from the message loop, a slice at a turn.
  fenetre.repaint();
  EXPECT_FALSE(PremieresFenetresPreparees()) << "prepared within the window's first paint";
  QApplication::processEvents();
  EXPECT_FALSE(PremieresFenetresPreparees()) << "prepared at one turn of the message loop";
  for (int k = 0; k < 10000 && !PremieresFenetresPreparees(); ++k) QApplication::processEvents();
  EXPECT_TRUE(PremieresFenetresPreparees());
}

// A window area adds its own first drawing, which runs with the model window's, at each preparation.
TEST(PreparationFenetres, RunsTheDrawingsTheAreasAdd) {
  static int fois = 0;
  AjouterPreparation([] {
    return Tranche([] {
      ++fois;
      return false;
    });
  });
  PreparerPremieresFenetres();
  EXPECT_EQ(fois, 1);
  PreparerPremieresFenetres();
  EXPECT_EQ(fois, 2);
}

// Each slice draws a control or a line of letters, never a whole window: a click that comes during
// one waits for that little only.
TEST(PreparationFenetres, DrawsLittleInEachSlice) {
  const test::BilanTranches bilan = test::MesurerTranches(&TranchesPremieresFenetres);
  EXPECT_LE(bilan.plusGrande, 48);
  // The whole window drawn, only in pieces.
  EXPECT_GT(bilan.nombre, 60);
}

// Any input stops the preparation at the slice under way, and it goes on only after a rest.
TEST(PreparationFenetres, GivesWayToInput) {
  using Saisie = std::function<QEvent*()>;
  const QPointF point(10, 10);
  const std::pair<const char*, Saisie> saisies[] = {
      {"click",
       [&] {
         return new QMouseEvent(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
       }},
      {"key", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); }},
      {"wheel",
       [&] {
         return new QWheelEvent(point, point, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
       }},
      {"mouse moved",
       [&] {
         return new QMouseEvent(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
       }},
  };
  for (const auto& [nom, saisie] : saisies) {
    QWidget fenetre;
    fenetre.show();
    int tranches = 0;
    // A rest longer than any test: the preparation never goes on by itself here.
    PreparationAuRepos preparation(
        [&tranches] {
          ++tranches;
          return true;
        },
        std::chrono::hours(1));
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    ASSERT_GT(tranches, 0) << nom << ": the preparation never ran from the event loop";
    const int avant = tranches;
    QCoreApplication::postEvent(&fenetre, saisie());
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    EXPECT_TRUE(preparation.EnAttente()) << nom;
    EXPECT_LE(tranches, avant + 1) << nom << ": slices drawn while input waited";
    EXPECT_FALSE(preparation.Finie()) << nom;
  }
}

// A preparation run to its end frees what it drew with and leaves the event loop alone.
TEST(PreparationFenetres, StopsAtItsEnd) {
  int tranches = 0;
  PreparationAuRepos preparation([&tranches] { return ++tranches < 3; }, std::chrono::milliseconds(0));
  for (int k = 0; k < 20 && !preparation.Finie(); ++k) QApplication::processEvents();
  EXPECT_TRUE(preparation.Finie());
  for (int k = 0; k < 5; ++k) QApplication::processEvents();
  EXPECT_EQ(tranches, 3);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
