// The wait dialog: its caption at each showing, and a close box that only hides it.

#include "shell/ui/WaitDialog.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include "services/Messages.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(WaitDialog, OnlyHidesAndKeepsItsCaption) {
  const test::ServicesDeTest services{"00"};
  TFWaitDialog attente(nullptr);
  attente.show();
  EXPECT_EQ(attente.windowTitle().toStdString(), Msg("WaitDialogTitre"));
  EXPECT_EQ(attente.ProgressBar->maximum(), 100);
  attente.close();
  EXPECT_FALSE(attente.isVisible());
  attente.ProgressBar->setValue(60);  // the caller's later steps still work
  attente.show();
  EXPECT_EQ(attente.windowTitle().toStdString(), Msg("WaitDialogTitre"));
  EXPECT_EQ(attente.ProgressBar->value(), 60);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
