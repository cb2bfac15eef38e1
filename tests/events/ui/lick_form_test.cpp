/*
 * Drives the water lick window through the main window with a two-hour fixture. It checks the info
 * grid, block results, lick and record lists, plot, block sizes set by hand, refused files, saving
 * to a workbook and the clipboard, chart axis labels and closing. LickFormTest adds WriteBytes so
 * that a raw, truncated file can also be opened.
 */
#include "events/ui/EventWindowTest.h"
#include "events/ui/LickForm.h"
#include "fixtures/Bytes.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "support/WorkbookReader.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two hours from 10:00:00: three licks in two bouts in the first hour (the
// third with a shock), one lick in the second.
TEventFileFixture TwoHourLicks() {
  // Records are in ms. Licks at 1.0-1.1 s, 1.35-1.4 s and 1.8-1.9 s, the last with a shock, fall
  // in hour 1, and the lick at 3600.5 s falls in hour 2.
  TEventFileFixture f;
  f.Type = 'S';
  f.RecordingSeconds = 7200;
  f.Records = {Onset(1000),      Offset(1100),  Onset(1350),      Offset(1400),
               ShockOnset(1800, 5), Offset(1900), Onset(3600500), Offset(3600600)};
  return f;
}

class LickFormTest : public TEventWindowTest {
 protected:
  // Writes the bytes as given, not through the fixture, so a file cut to 500 bytes can be opened.
  QString WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteFileBytes(folder.File(name), bytes);
    return QString::fromStdString(folder.File(name));
  }
};

TEST_F(LickFormTest, OpenHandsAnStmFileToTheWaterLickWindowWhichAnalysesIt) {
  MainForm->DrinkingBitBtn->click();
  Open("M7.STM", TwoHourLicks());
  ASSERT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(LickForm->isVisible());
  EXPECT_EQ(LickForm->windowTitle(), "Water Lick [M7.STM]");
  const std::vector<TRow> info = {
      {"Stimulation File Info", "Value"}, {"File Name", "M7.STM"},       {"Protocol", "Water Lick List"},
      {"Start Date", "2026-03-16"},       {"Start Time", "10:00:00"},    {"End Date", "2026-03-16"},
      {"End Time", "12:00:00"},           {"Recording Length", " 0 Day: 2: 0: 0"}, {"Number of Records", "8"},
  };
  for (int r = 0; r < int(info.size()); ++r) EXPECT_EQ(Row(LickForm->InfoSG, r), info[size_t(r)]) << r;
  EXPECT_EQ(LickForm->DurationHourUpDown->Position(), 2);

  const TStringGrid* results = LickForm->ResultsSG;
  EXPECT_EQ(Row(results, 0), (TRow{"Time Block", "Real Time", "Elapse time", "Lick Counts", "Lick Bouts",
                                   "Licks/Bout", "Bout Length", "Licking Shocks"}));
  EXPECT_EQ(Row(results, 1), (TRow{"Sum/Mean", "", "", "4", "3", " 1.33", " 0.20", "1"}));
  // Bout 1 runs from 1000 to 1400 ms (0.4 s) and bout 2 from 1800 to 1900 ms (0.1 s), a mean of
  // 0.25. With hour 2's 0.1 s, Sum/Mean is 0.6 / 3 = 0.20, and licks per bout are 4 / 3 = 1.33.
  EXPECT_EQ(Row(results, 3), (TRow{"1", "10:00:00", "00:00-01:00", "3", "2", "  1.5", " 0.25", "1"}));
  EXPECT_EQ(Row(results, 4), (TRow{"2", "11:00:00", "01:00-02:00", "1", "1", "  1.0", " 0.10", "0"}));
  EXPECT_EQ(Row(results, 5), TRow(8, ""));
  EXPECT_EQ(results->RowCount(), 26);

  const TStringGrid* licks = LickForm->LickListSG;
  EXPECT_EQ(licks->RowCount(), 5);
  EXPECT_EQ(Row(licks, 0), (TRow{"Lick", "Start (s)", "End (s)", "Bout", "Shock", ""}));
  EXPECT_EQ(Row(licks, 2), (TRow{"2", "     1.350", "     1.400", "", "", ""}));
  EXPECT_EQ(Row(licks, 3), (TRow{"3", "     1.800", "     1.900", "2", "1", ""}));
  EXPECT_EQ(Row(LickForm->RecordListSG, 5), (TRow{"5", "1800", "5", "2", "", ""}));

  ASSERT_EQ(LickForm->PlotSeries->Count(), 2);
  EXPECT_EQ(LickForm->PlotSeries->YValue(0), 3);
  EXPECT_EQ(LickForm->PlotSeries->XValue(1), 2);
  EXPECT_EQ(LickForm->WaterLickChart->SeriesCount(), 1);
}

TEST_F(LickFormTest, ADurationSetByHandSetsTheBlocksAndABlockOfZeroIsRefused) {
  Open("a.stm", TwoHourLicks());
  LickForm->DurationHourUpDown->SetPosition(2);
  LickForm->DurationMinUpDown->SetPosition(30);
  LickForm->BlockHourUpDown->SetPosition(0);
  // 2 h 30 min is 150 min, so 50-min blocks give three blocks, the second spanning 00:50-01:40.
  LickForm->BlockMinUpDown->SetPosition(50);  // minutes run to 59
  ClickAsUser(LickForm->CalculateButton);
  EXPECT_EQ(LickForm->Lick.BlockCount, 3);
  EXPECT_EQ(LickForm->ResultsSG->Cell(2, 4), "00:50-01:40");

  // A zero block is refused with a message, and the previous three blocks and their grid stay as
  // they were.
  LickForm->BlockMinUpDown->SetPosition(0);
  ClickAsUser(LickForm->CalculateButton);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Block size must be greater than 0 minute");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Error Message");
  EXPECT_EQ(LickForm->Lick.BlockCount, 3);
  EXPECT_EQ(LickForm->ResultsSG->Cell(2, 4), "00:50-01:40");

  // 30-s blocks with every duration field at 0 analyse the whole 7200 s: that gives 240 blocks,
  // shown in 245 rows.
  LickForm->BlockSecUpDown->SetPosition(30);
  LickForm->DurationDayUpDown->SetPosition(0);
  for (TUpDown* d : {LickForm->DurationHourUpDown, LickForm->DurationMinUpDown, LickForm->DurationSecUpDown})
    d->SetPosition(0);
  ClickAsUser(LickForm->CalculateButton);
  EXPECT_EQ(LickForm->Lick.BlockCount, 240);  // a duration of 0 is the whole recording
  EXPECT_EQ(LickForm->ResultsSG->RowCount(), 245);
}

TEST_F(LickFormTest, ARefusedFileIsReportedAndLeavesTheLoadedOneAsItWas) {
  Open("good.stm", TwoHourLicks());
  TEventFileFixture foot = TwoHourLicks();
  foot.Type = 'F';
  // The first 500 bytes of a valid file, used for the too-short refusal.
  std::vector<uint8_t> shortFile = EventFileBytes(TwoHourLicks());
  shortFile.resize(500);
  const struct {
    QString path;
    QString message;
  } cases[] = {
      {QString::fromStdString(folder.File("missing.stm")), "missing.stm: Cannot Open Water Lick File."},
      {WriteBytes("short.stm", shortFile), "short.stm: STM file is too short."},
      {Write("foot.stm", foot), "foot.stm: it is a foot fault file, not a water lick file."},
  };
  // Each refusal is checked on its own. The messages are cleared and the path is opened. Exactly
  // one message with caption "Message" is expected, while the title, record count, file name and
  // summary still show good.stm.
  for (const auto& c : cases) {
    dialogs.Messages.clear();
    Open(c.path);
    ASSERT_EQ(dialogs.Messages.size(), 1u) << c.message.toStdString();
    EXPECT_EQ(dialogs.Messages[0].Text, c.message);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
    EXPECT_EQ(LickForm->windowTitle(), "Water Lick [good.stm]");
    EXPECT_EQ(LickForm->Lick.RecordCount, 8);
    EXPECT_EQ(LickForm->InfoSG->Cell(1, 1), "good.stm");
    EXPECT_EQ(LickForm->ResultsSG->Cell(3, 1), "4");
  }
}

TEST_F(LickFormTest, SavesTheSummaryUnderTheProposedNameAndCopiesIt) {
  Open("m.stm", TwoHourLicks());
  const QString workbook = QString::fromStdString(folder.File("licks.xls"));
  // The answer is queued before the click so the save dialog returns this path. The name it
  // proposes is the window title plus .xls.
  dialogs.AnswerFile(workbook);
  LickForm->SaveResultstoExcelFile1Click();
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(dialogs.SaveRequests[0].FileName, "Water Lick [m.stm].xls");
  const std::vector<TReadSheet> sheets = ReadWorkbook(workbook);
  ASSERT_EQ(sheets.size(), 1u);
  // Cells are keyed as {column, row}. (3, 1) is the Sum/Mean lick count, stored as a number, and
  // (1, 4) is block 2's real time, stored as text.
  EXPECT_EQ(sheets[0].Cells.at({0, 0}).Text, "Time Block");
  EXPECT_EQ(sheets[0].Cells.at({3, 1}).Number, 4);
  EXPECT_EQ(sheets[0].Cells.at({1, 4}).Text, "11:00:00");

  LickForm->CopyResultstoClipboard1Click();
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith("Time Block\tReal Time\tElapse time\t"));
  // The clipboard holds tab-separated cells with CRLF row ends and keeps the grid's padded texts,
  // such as "  1.5".
  EXPECT_TRUE(text.contains("\r\n1\t10:00:00\t00:00-01:00\t3\t2\t  1.5\t 0.25\t1\r\n"));
}

TEST_F(LickFormTest, TheBlockAxisIsLabelledAsTheRadioButtonsChoose) {
  Open("m.stm", TwoHourLicks());
  TChart& chart = *LickForm->WaterLickChart;
  // Calls the chart's label handler directly for a point index, as the chart would when drawing
  // the bottom axis.
  auto label = [&](int index) {
    QString text;
    chart.OnGetAxisLabel(chart, chart.BottomAxis(), LickForm->PlotSeries, index, text);
    return text.toStdString();
  };
  // By default, index 1 is labelled with its block number, 2. Real time gives the block's start
  // without seconds.
  EXPECT_EQ(label(1), "2");
  EXPECT_EQ(chart.BottomAxis().Title, "Time Block");
  LickForm->RealTimeRadioButton->click();
  EXPECT_EQ(chart.BottomAxis().Title, "Real Time");
  EXPECT_EQ(label(1), "11:00");
  LickForm->ElapseTimeRadioButton->click();
  EXPECT_EQ(label(0), "00:00-01:00");
  EXPECT_EQ(label(5), "");  // past the blocks
}

TEST_F(LickFormTest, CloseClearsTheSummaryAndTheLickList) {
  Open("m.stm", TwoHourLicks());
  ClickAsUser(MainForm->CloseBitBtn);
  // Closing from the main window empties the summary and the lick list, while the record list
  // keeps its first record.
  EXPECT_EQ(LickForm->ResultsSG->Cell(3, 1), "");
  EXPECT_EQ(LickForm->LickListSG->Cell(1, 1), "");
  EXPECT_EQ(LickForm->RecordListSG->Cell(1, 1), "1000");
}

}  // namespace
