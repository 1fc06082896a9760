// Entry point of the test programs that need Qt: widgets run on the offscreen platform, so the
// tests need no display.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Imprimante.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // A test that ran the program leaves the print system's question in its thread, which may still
  // be loading the print system when the tests are done: the process ends as the program's does,
  // without destroying what that thread uses.
  return tn::TerminerProcessus(RUN_ALL_TESTS());
}
