#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include <gtest/gtest.h>

// Renders the main window with a two-hour locomotion recording loaded, on
// the travel pattern page, into the PNG named by MUROVAN_SCREENSHOT
// (docs/locomotion-window.png); skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT=$PWD/docs/locomotion-window.png
//     build/sanitize/tests/ir_ui_ir_form_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_LocomotionWindow) {
  const QString path = qEnvironmentVariable("MUROVAN_SCREENSHOT", "locomotion-window.png");
  TIrTestFolder folder;
  TIraFixture f;
  f.Subject = "Mouse 12";
  f.Records = SimulatedAnimal(2 * 3600 * 4, 3);
  const std::string file = folder.Path("M12-open-field.ira");
  f.Write(file);
  CreateWindows();
  MainForm->showNormal();
  MainForm->resize(1327, 743);
  IRForm->OpenIRFile(QString::fromStdString(file));
  IRForm->PageControl->setCurrentIndex(1);  // the cage chart
  QApplication::processEvents();
  QDir().mkpath(QFileInfo(path).path());
  EXPECT_TRUE(MainForm->grab().save(path));
  DestroyWindows();
}
