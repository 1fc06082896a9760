// The start-up chime: its audio back-end is set up and torn down away from the application's
// thread, so that a slow sound server holds neither a window nor the end of the run.

#include "platform/Son.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSoundEffect>

namespace tn {
namespace {

TEST(JouerSon, PlaysInAThreadOfItsOwn) {
  JouerSon(TN_PROGRAM_DIR "/MediaData/jeuentr.wav");
  EXPECT_TRUE(QCoreApplication::instance()->findChildren<QSoundEffect*>().isEmpty())
      << "the sound's effect lives in the application's thread";
  // A missing file is ignored.
  JouerSon(TN_PROGRAM_DIR "/MediaData/absent.wav");
}

}  // namespace
}  // namespace tn
