/*
 * Renders three event windows from generated sessions and saves grabs of them as PNG files. The
 * session files go into a TTestFolder, and each window is opened through its form's own open
 * method rather than the main window. Where a window has block settings it is reanalysed with
 * two-minute blocks, then grabbed after its radio buttons and tabs are switched. CreateWindows and
 * DestroyWindows bracket the whole run.
 */
#include "app/MainForm.h"
#include "app/Windows.h"
#include "sleep/TestFolder.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"
#include "fixtures/EventSessions.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// processEvents lets pending layout and painting run before the grab. A failed save fails the
// test, but the later grabs still run.
void Save(QWidget* window, const QString& folder, const char* name) {
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
}

// Two-minute blocks over the whole session, then Calculate.
void TwoMinuteBlocks(TStimulationForm* form) {
  form->BlockHourUpDown->SetPosition(0);
  form->BlockMinUpDown->SetPosition(2);
  form->CalculateButton->click();
}

}  // namespace

// Renders the water lick, foot fault and rotor rod windows with the sample sessions into
// the folder named by MUROVAN_SCREENSHOT_DIR (docs/); skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT_DIR=$PWD/docs
//     build/sanitize/tests/events_ui_event_forms_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_EventWindows) {
  // With the variable unset, the current folder is used, and mkpath creates the folder if it is
  // missing.
  const QString folder = qEnvironmentVariable("MUROVAN_SCREENSHOT_DIR", ".");
  QDir().mkpath(folder);
  TTestFolder files;
  WriteEventFile(files.File("water-lick.stm"), LickSession(1200, 21));
  WriteEventFile(files.File("foot-fault.evt"), FootFaultSession(600, 22));
  WriteEventFile(files.File("rotarod.rot"), RotarodSession(23));
  CreateWindows();

  // The lick plot is grabbed right after choosing real-time labels; only then is tab 0 selected
  // for the summary grab.
  LickForm->resize(1100, 640);
  LickForm->OpenStimulationFile(QString::fromStdString(files.File("water-lick.stm")));
  TwoMinuteBlocks(LickForm);
  LickForm->RealTimeRadioButton->click();
  Save(LickForm, folder, "water-lick-plot.png");
  LickForm->PageControl->setCurrentIndex(0);
  Save(LickForm, folder, "water-lick-summary.png");

  FootForm->resize(1100, 640);
  FootForm->OpenStimulationFile(QString::fromStdString(files.File("foot-fault.evt")));
  TwoMinuteBlocks(FootForm);
  Save(FootForm, folder, "foot-fault-summary.png");
  // The foot fault summary is grabbed on the tab the window opens on. The plot is grabbed after
  // choosing elapsed-time labels and tab 2.
  FootForm->ElapseTimeRadioButton->click();
  FootForm->PageControl->setCurrentIndex(2);
  Save(FootForm, folder, "foot-fault-plot.png");

  RotorForm->resize(1100, 600);
  RotorForm->OpenRotorFile(QString::fromStdString(files.File("rotarod.rot")));
  Save(RotorForm, folder, "rotarod-window.png");
  DestroyWindows();
}
