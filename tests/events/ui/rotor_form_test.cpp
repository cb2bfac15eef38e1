/*
 * Drives the rotor rod window through the shared event-window fixture, where Open hands a fixture
 * recording to the window under a given name. A two-trial .ROT file is checked through the trial
 * table, its Mean and SD rows, and the run chart. Further tests cover replacing the file and
 * refusing an empty one, the workbook and metafile saves, the clipboard copy, the save menu's
 * enabled items and the chart's configuration dialog. Saves are steered by queuing an answer on
 * the dialog stub before triggering them, and the stub records each proposed name and filter.
 */
#include "events/ui/EventWindowTest.h"
#include "events/ui/RotorForm.h"
#include "platform/ResultGrid.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "platform/metafile/WmfReader.h"
#include "support/WorkbookReader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lanes 1 and 2 in use: two trials; lane 1 falls in both, lane 2 in the first.
TEventFileFixture TwoTrials() {
  TEventFileFixture f;
  f.Type = 'R';
  f.LaneMask = 3;
  // Times are in milliseconds, as the trial table reads them: 25500 - 10000 gives lane 1's 15.5 s,
  // 40000 - 10000 gives lane 2's 30.0 s, and 61000 - 60000 gives lane 1's 1.0 s in the second
  // trial.
  f.Records = {{10000, 0x03, 0x03}, {25500, 0x10, 0}, {40000, 0x20, 0}, {60000, 0x03, 0x03}, {61000, 0x10, 0}};
  return f;
}

using RotorFormTest = TEventWindowTest;

TEST_F(RotorFormTest, OpenHandsARotFileToTheRotorRodWindowWhichExtractsTheTrials) {
  MainForm->CoordinationBitBtn->click();
  Open("rod.ROT", TwoTrials());
  ASSERT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(RotorForm->isVisible());
  EXPECT_EQ(RotorForm->windowTitle(), "Rotor Rod [rod.ROT]");
  EXPECT_EQ(RotorForm->RotorBaseName, QString::fromStdString(folder.File("rod")));
  EXPECT_EQ(RotorForm->LaneLabel->text(), "Lanes Used: n=2");
  EXPECT_EQ(Row(RotorForm->FileInfoSG, 0), (TRow{"File Property", "Value"}));
  EXPECT_EQ(Row(RotorForm->FileInfoSG, 6), (TRow{"Number of Records", "5"}));
  EXPECT_EQ(Row(RotorForm->FileInfoSG, 5), (TRow{"Recording Length", " 0 Day: 0: 1: 2"}));

  EXPECT_EQ(Row(RotorForm->DataSG, 1), (TRow{"1", "   10.0", "   15.5", "   30.0", ""}));
  EXPECT_EQ(Row(RotorForm->DataSG, 2), (TRow{"2", "   60.0", "    1.0", "", ""}));
  EXPECT_EQ(RotorForm->DataSG->Cell(0, 3), "Mean");
  // Lane 1's trials of 15.5 and 1.0 differ by 14.5, so the n-1 standard deviation is 14.5 / √2 ≈
  // 10.25, shown as 10.3. Lane 2's single trial and the empty lane 3 both show 0.0, and the
  // start-time column gets no SD.
  EXPECT_EQ(Row(RotorForm->DataSG, 4), (TRow{"SD", "", "   10.3", "    0.0", "    0.0"}));
  EXPECT_EQ(RotorForm->EventDataSG->Cell(9, 2), "   15.5");

  // There is one series per lane; lane 3 has no trials, so its series stays empty.
  ASSERT_EQ(RotorForm->SummaryChart->SeriesCount(), 3);
  EXPECT_EQ(RotorForm->Series1.Count(), 2);
  EXPECT_EQ(RotorForm->Series1.XValue(1), 1);
  EXPECT_FLOAT_EQ(float(RotorForm->Series1.YValue(0)), 15.5f);
  EXPECT_EQ(RotorForm->Series3.Count(), 0);
  EXPECT_EQ(RotorForm->PageControl->count(), 4);
  EXPECT_FALSE(RotorForm->PageControl->isTabVisible(1));
}

TEST_F(RotorFormTest, ANewFileReplacesTheRunsAndARefusedOneKeepsThem) {
  Open("rod.rot", TwoTrials());
  TEventFileFixture one = TwoTrials();
  // Keeping only the first two records leaves a single trial, lane 1 at 15.5 s, so the Mean row
  // moves up to row 2.
  one.Records.resize(2);
  Open("one.rot", one);
  EXPECT_EQ(RotorForm->DataSG->Cell(2, 1), "   15.5");
  EXPECT_EQ(RotorForm->DataSG->Cell(1, 2), "");  // the old second run is gone
  EXPECT_EQ(RotorForm->DataSG->Cell(0, 2), "Mean");

  TEventFileFixture empty = TwoTrials();
  empty.Records.clear();
  // A file with no records is refused with a message, and the window goes on showing one.rot and
  // its two records.
  Open("empty.rot", empty);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "empty.rot: No Rotor Data.");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_EQ(RotorForm->windowTitle(), "Rotor Rod [one.rot]");
  EXPECT_EQ(RotorForm->RotorDaq.RecordCount, 2);
}

TEST_F(RotorFormTest, SavesTheTwoSheetsAndTheRunChartAndCopiesTheTables) {
  Open("rod.rot", TwoTrials());
  const QString workbook = QString::fromStdString(folder.File("rod-runs.xls"));
  dialogs.AnswerFile(workbook);
  RotorForm->SaveBlockSummaryasExcelFile1Click();
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  // The proposed name comes from RotorBaseName with an upper-case XLS extension, not from the path
  // the dialog answers with.
  EXPECT_EQ(dialogs.SaveRequests[0].FileName, QString::fromStdString(folder.File("rod.XLS")));
  EXPECT_EQ(dialogs.SaveRequests[0].Filter, "Excel document (*.XLS)|*.xls");
  const std::vector<TReadSheet> sheets = ReadWorkbook(workbook);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Name, "Sheet1");
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  // Sheet2 carries the trial table: the Lane1 heading and lane 1's first trial time.
  EXPECT_EQ(sheets[1].Cells.at({2, 0}).Text, "Lane1");
  EXPECT_EQ(sheets[1].Cells.at({2, 1}).Number, 15.5);

  const QString metafile = QString::fromStdString(folder.File("runs.wmf"));
  dialogs.AnswerFile(metafile);
  // The suffix is appended to the base name to form the proposed metafile name.
  RotorForm->SaveChartToMetafile(RotorForm->SummaryChart, "-Run Trial Plot.WMF");
  EXPECT_EQ(dialogs.SaveRequests[1].FileName, QString::fromStdString(folder.File("rod-Run Trial Plot.WMF")));
  EXPECT_GT(QFileInfo(metafile).size(), 100);

  RotorForm->DataSG->CopyToClipboard();
  // The copy is TAB-separated with CR LF row ends, headed by the trial table's column names.
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Trials\tStart Time\tLane1\tLane2\tLane3\r\n1\t"));
}

// The block and scatter charts are filled by nothing: their saves stay
// greyed. The run chart, narrow on the screen, saves at a size a slide can show.
TEST_F(RotorFormTest, OnlyChartsWithDataAreSavedAndAtASlideSize) {
  // Opens the save popup as a user would and lists the texts of its enabled items, then hides it
  // so the next call starts from a closed menu.
  const auto enabledItems = [] {
    ClickAsUser(RotorForm->SaveBitBtn);
    QStringList enabled;
    for (QAction* action : RotorForm->SavePopupMenu->actions())
      if (action->isEnabled()) enabled << action->text();
    RotorForm->SavePopupMenu->hide();
    return enabled;
  };
  const QString workbook = "Save Data and Summary to Excel File";
  const QString runs = "Save Run Trial Plot to Windows Metafile";
  // Before any file is open, only the workbook save is enabled.
  EXPECT_EQ(enabledItems(), QStringList{workbook});
  Open("rod.rot", TwoTrials());
  EXPECT_EQ(enabledItems(), (QStringList{workbook, runs}));

  const QString metafile = QString::fromStdString(folder.File("runs.wmf"));
  dialogs.AnswerFile(metafile);
  for (QAction* action : RotorForm->SavePopupMenu->actions())
    if (action->text() == runs) action->trigger();
  QFile file(metafile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TWmfFile wmf = ReadWmf(file.readAll());
  ASSERT_EQ(wmf.Error, "");
  EXPECT_GE(wmf.Width, 800);
  EXPECT_GE(wmf.Height, 600);
  // The metafile's size follows TChart::MetafileSize of the on-screen chart, which the two checks
  // above hold to at least 800 by 600.
  EXPECT_EQ(QSize(wmf.Width, wmf.Height), TChart::MetafileSize(RotorForm->SummaryChart->size()));
}

TEST_F(RotorFormTest, DoubleClickingTheRunChartOpensItsConfiguration) {
  Open("rod.rot", TwoTrials());
  // The handler is called directly with the run chart as its sender.
  RotorForm->SummaryChart->OnDblClick(*RotorForm->SummaryChart);
  EXPECT_TRUE(PlotConfigForm->isVisible());
  EXPECT_FALSE(PlotConfigForm->Redraw);
  EXPECT_EQ(PlotConfigForm->TargetChart, RotorForm->SummaryChart);
  EXPECT_EQ(PlotConfigForm->SelectedSeries, nullptr);
}

}  // namespace
