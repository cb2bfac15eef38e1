#include "app/MainForm.h"
#include "app/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// Renders the main window as it starts, at its form size, into the PNG named
// by MUROVAN_SCREENSHOT. Run by scripts/screenshot.sh; skipped in the test run.
TEST(Screenshot, DISABLED_MainWindow) {
  const QString path = qEnvironmentVariable("MUROVAN_SCREENSHOT", "main-window.png");
  CreateWindows();
  MainForm->showNormal();
  MainForm->resize(1327, 743);
  QApplication::processEvents();
  QDir().mkpath(QFileInfo(path).path());
  EXPECT_TRUE(MainForm->grab().save(path));
  DestroyWindows();
}
