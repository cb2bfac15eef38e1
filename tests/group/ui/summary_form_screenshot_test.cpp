#include "app/MainForm.h"
#include "app/Windows.h"
#include "group/ui/SummaryForm.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

void Save(QWidget* window, const QString& folder, const char* name) {
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
}

}  // namespace

// Renders the group window with the sample groups of samples/group into the
// folder named by MUROVAN_SCREENSHOT_DIR (docs/); skipped in the test run:
//   QT_QPA_PLATFORM=offscreen MUROVAN_SCREENSHOT_DIR=$PWD/docs
//     build/sanitize/tests/group_ui_summary_form_screenshot_test --gtest_also_run_disabled_tests
TEST(Screenshot, DISABLED_GroupWindow) {
  const QString folder = qEnvironmentVariable("MUROVAN_SCREENSHOT_DIR", ".");
  QDir().mkpath(folder);
  CreateWindows();
  TSummaryForm* form = SummaryForm;
  form->ShowForm();
  form->resize(1180, 720);
  form->SetSourceFolder(QString::fromStdString(std::string(MUROVAN_SAMPLES_DIR) + "/group"));
  form->FileListBox->selectAll();
  form->AddSelectedFiles();
  form->TreatmentNumUpDown->setValue(2);
  form->GroupSG->SetCell(1, 1, "Saline");
  form->GroupSG->SetCell(1, 2, "Drug");
  for (int row = 1; row <= 6; ++row) {
    // The list is sorted by name: the drug files come first.
    form->FileSG->SetCell(2, row, row <= 3 ? "2" : "1");
    form->FileSG->SetCell(4, row, std::to_string(row <= 3 ? 23 + row : 17 + row));
  }
  form->SyncFileRows();
  Save(form, folder, "group-files.png");

  // 20 minutes in blocks of 5.
  form->TotalDayUpDown->setValue(0);
  form->TotalMinUpDown->setValue(20);
  form->BlockHourUpDown->setValue(0);
  form->BlockMinUpDown->setValue(5);
  form->CalculateBitBtnClick();
  Save(form, folder, "group-summary.png");
  form->PageControl->setCurrentWidget(form->PlotTab);
  Save(form, folder, "group-plot.png");
  DestroyWindows();
}
