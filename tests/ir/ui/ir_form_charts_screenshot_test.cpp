#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kSamples = std::filesystem::path(__FILE__).parent_path() / "../../../samples";

void Save(const QString& folder, const QString& name) {
  QApplication::processEvents();
  QApplication::processEvents();  // a resized frame lays its child out in two rounds
  EXPECT_TRUE(MainForm->grab().save(QDir(folder).filePath(name)));
}

void SavePages(const QString& folder, const QString& name) {
  IRForm->PageControl->setCurrentWidget(IRForm->ResultChartTabSheet);
  Save(folder, name + "-plot.png");
  IRForm->PageControl->setCurrentWidget(IRForm->DataSummaryTabSheet);
  Save(folder, name + "-summary.png");
  ClickAsUser(MainForm->LightDarkBitBtn);
  Save(folder, name + "-light-dark.png");
}

}  // namespace


// Renders the locomotion window's charts for the samples and for a week in
// one-minute blocks, at the laptop size the README pictures use, into the
// folder named by MUROVAN_SCREENSHOT_DIR, for a look at the axes and labels;
// skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT_DIR=/tmp/charts
//     build/sanitize/tests/ir_ui_ir_form_charts_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_LocomotionChartsAtEveryDataSize) {
  const QString folder = qEnvironmentVariable("MUROVAN_SCREENSHOT_DIR", ".");
  QDir().mkpath(folder);
  TScriptedDialogs dialogs;  // a message must not wait for a click no one gives
  CreateWindows();
  MainForm->showNormal();
  MainForm->resize(1327, 743);
  for (const char* sample : {"open-field", "light-dark"}) {
    IRForm->OpenIRFile(QString::fromStdString((kSamples / (std::string(sample) + ".ira")).string()));
    for (const TMessage& m : dialogs.Messages) ADD_FAILURE() << m.Text.toStdString();
    dialogs.Messages.clear();
    SavePages(folder, sample);
  }

  TIrTestFolder files;
  TIraFixture week;
  week.Records = SimulatedAnimal(7 * 86400 * 4, 9);
  const std::string file = files.Path("week.ira");
  week.Write(file);
  IRForm->OpenIRFile(QString::fromStdString(file));
  IRForm->BlockSizeHourUpDown->SetPosition(0);
  IRForm->BlockSizeSecUpDown->SetPosition(0);
  IRForm->BlockSizeMinUpDown->SetPosition(1);
  IRForm->ComputeBitBtn->click();
  SavePages(folder, "week");

  MainForm->resize(1024, 600);
  Save(folder, "week-1024x600.png");
  DestroyWindows();
}
