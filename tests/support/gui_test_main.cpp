#include "platform/Application.h"

#include <gtest/gtest.h>

// Window tests run headless: the offscreen platform, on a desktop screen
// with room for every window at its form size, unless told otherwise.
int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MUROVAN_DESKTOP_SCREEN);
  ::testing::InitGoogleTest(&argc, argv);
  TApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
