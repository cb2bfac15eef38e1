#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/Handlers.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "support/UserInput.h"

namespace {

void Save(const QString& folder, const char* name) {
  QApplication::processEvents();
  EXPECT_TRUE(MainForm->grab().save(QDir(folder).filePath(name)));
}

}  // namespace

// Renders the locomotion window's graphic pages with a two-hour recording
// into the folder named by MUROVAN_SCREENSHOT_DIR (docs/): the replay and the
// trace on the cage drawing, the result charts, the 3-D occupancy plot and
// the light-dark charts; skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT_DIR=$PWD/docs
//     build/sanitize/tests/ir_ui_ir_form_pages_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_LocomotionPages) {
  const QString folder = qEnvironmentVariable("MUROVAN_SCREENSHOT_DIR", ".");
  QDir().mkpath(folder);
  TIrTestFolder files;
  TIraFixture f;
  f.Subject = "Mouse 12";
  f.Records = SimulatedAnimal(2 * 3600 * 4, 3);
  const std::string file = files.Path("M12-open-field.ira");
  f.Write(file);
  CreateWindows();
  MainForm->showNormal();
  MainForm->resize(1327, 743);
  IRForm->OpenIRFile(QString::fromStdString(file));

  IRForm->PageControl->setCurrentWidget(IRForm->TravelPatternTabSheet);
  IRForm->PlayBitBtn->click();
  for (int k = 0; k < 1203; ++k) IRForm->PlayTimerTimer();
  Save(folder, "locomotion-replay.png");

  IRForm->StopBitBtn->click();
  SetListIndex(IRForm->TraceTimeRangeListBox, 2);
  IRForm->TraceBitBtn->click();
  Save(folder, "locomotion-trace.png");

  IRForm->TravelPageControl->setCurrentIndex(1);
  Save(folder, "locomotion-3d.png");

  IRForm->PageControl->setCurrentWidget(IRForm->ResultChartTabSheet);
  ClickAsUser(IRForm->MoveTimeRadioButton);
  ClickAsUser(IRForm->TXRealTimeRadioButton);
  Save(folder, "locomotion-plot.png");

  IRForm->PageControl->setCurrentWidget(IRForm->DataSummaryTabSheet);
  IRForm->LightDarkRadioButton->setChecked(true);
  Save(folder, "locomotion-light-dark.png");
  DestroyWindows();
}
