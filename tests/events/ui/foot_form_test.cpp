/*
 * Drives the foot fault window as a user does. A file opened from the main window is handed to
 * FootForm, which fills its info grid, result blocks, drop list and plot. The later tests set a
 * duration by hand and open refused files over a loaded one.
 */
#include "events/ui/EventWindowTest.h"
#include "events/ui/FootForm.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten minutes from 23:55:00: two drops in the first five minutes (the first
// with a shock, and a shock that continues it), one in the second.
TEventFileFixture TenMinuteDrops() {
  // Records are in ms. The shock at 5400 ms continues the drop from 5000 ms, so the drop list
  // shows three drops, at 5-5, 61-62 and 400-400 s.
  TEventFileFixture f;
  f.Type = 'F';
  f.Hour = 23;
  f.Minute = 55;
  f.RecordingSeconds = 600;
  f.Records = {ShockOnset(5000), Offset(5200), ShockOnset(5400), Offset(5500), Onset(61000),
               Offset(62500),    Onset(400000), Offset(400300)};
  return f;
}

using FootFormTest = TEventWindowTest;

TEST_F(FootFormTest, OpenHandsAnEvtFileToTheFootFaultWindowWhichAnalysesIt) {
  MainForm->FootFaultBitBtn->click();
  // Five-minute blocks set before opening split the ten minutes into two blocks, the second
  // starting at midnight.
  FootForm->BlockHourUpDown->SetPosition(0);
  FootForm->BlockMinUpDown->SetPosition(5);
  Open("grid.evt", TenMinuteDrops());
  ASSERT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(FootForm->isVisible());
  EXPECT_EQ(FootForm->windowTitle(), "Foot Drop [grid.evt]");
  EXPECT_EQ(FootForm->PageControl->currentIndex(), 0);
  EXPECT_EQ(Row(FootForm->InfoSG, 2, 2), (TRow{"Protocol", "Foot Drop List"}));
  EXPECT_EQ(Row(FootForm->InfoSG, 6, 2), (TRow{"End Time", "00:05:00"}));
  EXPECT_EQ(Row(FootForm->InfoSG, 5, 2), (TRow{"End Date", "2026-03-17"}));

  const TStringGrid* results = FootForm->ResultsSG;
  EXPECT_EQ(results->ColCount(), 6);
  EXPECT_EQ(Row(results, 0, 6), (TRow{"Block", "Time", "Elapse", "Drops", "Shocks", ""}));
  EXPECT_EQ(Row(results, 1, 6), (TRow{"Sum", "", "", "3", "2", ""}));
  EXPECT_EQ(Row(results, 3, 6), (TRow{"1", "23:55:00", "00:00-00:05", "2", "1", ""}));
  EXPECT_EQ(Row(results, 4, 6), (TRow{"2", "00:00:00", "00:05-00:10", "1", "0", ""}));

  const TStringGrid* drops = FootForm->FootDropListSG;
  EXPECT_EQ(Row(drops, 0, 3), (TRow{"Drop", "Start", "End"}));
  EXPECT_EQ(Row(drops, 1, 3), (TRow{"1", "5", "5"}));
  EXPECT_EQ(Row(drops, 2, 3), (TRow{"2", "61", "62"}));
  EXPECT_EQ(Row(drops, 3, 3), (TRow{"3", "400", "400"}));
  // The plot has one point per block, and block 1 holds two drops.
  EXPECT_EQ(FootForm->PlotSeries->Count(), 2);
  EXPECT_EQ(FootForm->PlotSeries->YValue(0), 2);
}

TEST_F(FootFormTest, TheDurationEndsTheAnalysisWithoutShorteningTheRecords) {
  Open("grid.evt", TenMinuteDrops());
  FootForm->DurationMinUpDown->SetPosition(6);
  FootForm->DurationSecUpDown->SetPosition(40);  // 400 s: the drop at 400 s is left out
  ClickAsUser(FootForm->CalculateButton);
  // The analysis stops at AnalysisEnd, so DropCount falls to 2, while RecordCount and the eighth
  // row of the record list still hold the last record.
  EXPECT_EQ(FootForm->FootDrops.AnalysisEnd, 400);
  EXPECT_EQ(FootForm->FootDrops.DropCount, 2);
  EXPECT_EQ(FootForm->FootDrops.RecordCount, 8);
  EXPECT_EQ(FootForm->RecordListSG->Cell(1, 8), "400300");
}

TEST_F(FootFormTest, ARefusedFileLeavesTheLoadedOne) {
  Open("grid.evt", TenMinuteDrops());
  Open(QString::fromStdString(folder.File("none.evt")));
  TEventFileFixture late = TenMinuteDrops();
  late.RecordingSeconds = 300;
  Open("late.evt", late);
  // There are only two messages: the first open succeeds, and the missing file and the one whose
  // record 7 lies past its 300 s give one message each.
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Text, "none.evt: Cannot Open Foot Drop File.");
  EXPECT_EQ(dialogs.Messages[1].Text,
            "late.evt: record 7 (400000 ms) lies after the recording's end (300 s).");
  EXPECT_EQ(FootForm->windowTitle(), "Foot Drop [grid.evt]");
  EXPECT_EQ(FootForm->FootDrops.RecordCount, 8);
}

}  // namespace
