#include "app/MainForm.h"
#include "app/Windows.h"
#include "ir/ui/CircadianForm.h"
#include "platform/chart/Chart.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

}  // namespace

// Renders the circadian window as a new user sees it with
// samples/circadian.ira, the last day rolled over and a phase line drawn
// across the onsets of the four days, into the PNG named by MUROVAN_SCREENSHOT
// (docs/circadian-window.png); skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT=$PWD/docs/circadian-window.png
//     build/sanitize/tests/ir_ui_circadian_form_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_CircadianWindow) {
  const QString path = qEnvironmentVariable("MUROVAN_SCREENSHOT", "circadian-window.png");
  TScriptedDialogs dialogs;
  CreateWindows();
  MainForm->showNormal();
  ClickAsUser(MainForm->LocomotionBitBtn);
  dialogs.AnswerFile(QString::fromStdString((kSamples / "circadian.ira").string()));
  ClickAsUser(MainForm->FileOpenBitBtn);
  ClickAsUser(MainForm->CircadianBitBtn);
  QApplication::processEvents();
  TChart& chart = *CircadianForm->CChart;
  auto at = [&](double hour, double row) {
    return QPoint(chart.BottomAxis().CalcPosValue(hour), chart.LeftAxis().CalcPosValue(row));
  };
  CircadianForm->RollOverCheckBox->click();
  DragAsUser(&chart, at(12, 1), at(10.5, 4));
  QApplication::processEvents();
  QDir().mkpath(QFileInfo(path).path());
  EXPECT_TRUE(CircadianForm->grab().save(path));
  DestroyWindows();
}
