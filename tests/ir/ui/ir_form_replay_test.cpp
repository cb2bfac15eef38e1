// The locomotion window's replay, cage drawing, result charts, chart
// configuration hand-over and 3-D plot, driven through the real handlers;
// the replay timer's handler is called by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <span>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/Windows.h"
#include "common/TextTable.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "platform/plot3d/Plot3D.h"
#include "support/UserInput.h"

namespace {

// Each test builds the application's windows afresh in SetUp and destroys them in TearDown, so
// replay state, chart series and dialog targets do not carry over between tests; form is only a
// shorter name for the global IRForm.
class IRFormReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    form = IRForm;
  }
  void TearDown() override { DestroyWindows(); }

  // An hour at 4 records per second from 2026-12-14 09:00:00, analysed in
  // its default 5-minute blocks: the window is records 0 .. 14399.
  void OpenHour() {
    TIraFixture f;
    // 60 x 60 x 4 = 14400 records, one hour at four records per second.
    f.Records = SimulatedAnimal(60 * 60 * 4, 5);
    const std::string path = folder.Path("mouse.ira");
    f.Write(path);
    form->OpenIRFile(QString::fromStdString(path));
    ASSERT_TRUE(form->IsRecordingLoaded());
    // 300-second blocks split the hour into 12, the count of values the chart tests compare; at
    // four records per second each block spans 1200 records.
    ASSERT_EQ(form->SubjectData.BlockLength, 300);
    // EndRecord is one past the last record, 14399, which Rewind starts from.
    ASSERT_EQ(form->EndRecord, 14400);
  }
  // The page shown, so that its controls have their place for a user's click.
  void ShowPage(QWidget* page) {
    // A fixed window size keeps control positions and the chart heights checked later the same in
    // every run.
    MainForm->showNormal();
    MainForm->resize(1327, 743);
    form->PageControl->setCurrentWidget(page);
    // Lets pending show and layout events run before any click is aimed at a control.
    QApplication::processEvents();
  }
  int Position() const { return form->RecordScrollBar->value(); }
  bool TimerOn() const { return form->PlayTimer->isActive(); }
  // Calls the timer's handler directly, so the replay advances n steps at once whether or not the
  // timer is running.
  void Ticks(int n) {
    for (int k = 0; k < n; ++k) form->PlayTimerTimer();
  }
  // Pixels of a colour in the cage chart as it draws itself now.
  int Pixels(QColor colour) const {
    // Counts exact colour matches in a fresh rendering; edge pixels of other shades are not
    // counted, so tests only compare with zero.
    const QImage image = form->CageChart->ToImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }
  std::vector<double> Values(const TChartSeries* s) const {
    std::vector<double> v;
    for (int k = 0; k < s->Count(); ++k) v.push_back(s->YValue(k));
    return v;
  }
  // Row 0 of the grids holds headings, so block values start at firstRow 1.
  std::vector<double> Column(const TResultGrid* grid, int col, int firstRow, int n) const {
    std::vector<double> v;
    for (int k = 0; k < n; ++k) v.push_back(grid->Table().Number(col, firstRow + k));
    return v;
  }

  TIRForm* form = nullptr;
  TIrTestFolder folder;
};

TEST_F(IRFormReplayTest, ButtonsAndTimerDrivenByHand) {
  OpenHour();
  ShowPage(form->TravelPatternTabSheet);
  ClickAsUser(form->PlayBitBtn);
  EXPECT_TRUE(TimerOn());
  // 250 ms per tick at normal speed; FF2X halves it to 125 and FF sets 25, as checked below.
  EXPECT_EQ(form->PlayTimer->interval(), 250);
  EXPECT_FALSE(form->TraceTimeRangeListBox->isEnabled());
  Ticks(4);
  // After four ticks from record 0 the scroll bar stands at 3.
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(form->PlayTimeStaticText->text(), "2026-12-14 09:00:01");
  ClickAsUser(form->PauseBitBtn);
  EXPECT_FALSE(TimerOn());
  EXPECT_TRUE(form->Replay.Playing);
  ClickAsUser(form->PlayBitBtn);  // resumes where it paused
  // The position moves from 3 to 4 on this click alone, without a tick.
  EXPECT_EQ(Position(), 4);
  ClickAsUser(form->FF2XBitBtn);
  EXPECT_EQ(form->PlayTimer->interval(), 125);
  ClickAsUser(form->FFBitBtn);
  EXPECT_EQ(form->PlayTimer->interval(), 25);
  ClickAsUser(form->StopBitBtn);
  EXPECT_FALSE(TimerOn());
  EXPECT_EQ(Position(), 0);
  EXPECT_TRUE(form->TraceTimeRangeListBox->isEnabled());

  ClickAsUser(form->RewindBitBtn);  // from the window's last record
  EXPECT_EQ(Position(), 14399);
  // Stop leaves the last fast-forward interval in place.
  EXPECT_EQ(form->PlayTimer->interval(), 25);
  form->RecordScrollBar->setValue(2);  // scrubbing moves the replay with it
  Ticks(2);
  EXPECT_FALSE(TimerOn());  // halted at the first record + 1, drawing in place
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(form->Replay.PlayRecord, 1);

  ClickAsUser(form->PlayBitBtn);
  form->RecordScrollBar->setValue(14398);
  Ticks(2);  // shows record 14398, then reaches the end
  // From 14398 the first tick shows that record and the second reaches the end, which stops the
  // replay as Stop does: timer off, position back to 0 and the range list enabled again.
  EXPECT_FALSE(TimerOn());
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(form->Replay.Playing);
  EXPECT_TRUE(form->TraceTimeRangeListBox->isEnabled());
}

TEST_F(IRFormReplayTest, CageDrawingShowsTheReplayAndTheTrace) {
  // No recording is loaded yet, so the cage chart draws no green at all.
  EXPECT_EQ(Pixels(Qt::green), 0);  // nothing before the first analysis
  OpenHour();
  ShowPage(form->TravelPatternTabSheet);
  EXPECT_GT(Pixels(Qt::green), 0);  // the beam markers, all clear
  EXPECT_EQ(Pixels(Qt::red), 0);
  ClickAsUser(form->PlayBitBtn);
  Ticks(200);
  EXPECT_GT(Pixels(Qt::red), 0);  // the trailing trace
  ClickAsUser(form->ClearBitBtn);
  EXPECT_FALSE(form->Replay.Playing);

  // Block 3 of 5 minutes: records 2400 .. 3599.
  SetListIndex(form->TraceTimeRangeListBox, 3);
  ClickAsUser(form->TraceBitBtn);
  // Each block spans 300 s x 4 = 1200 records, so list entry 3 (entry 0 is all blocks) covers 2 x
  // 1200 = 2400 up to 3600, one past its last record.
  EXPECT_EQ(form->Replay.Range, (TRecordRange{2400, 3600}));
  // Trace moves the scroll bar to the range's first record.
  EXPECT_EQ(Position(), 2400);
  EXPECT_GT(Pixels(Qt::red), 0);

  ClickAsUser(form->ClearBitBtn);
  // The sensors start shown, so this first click hides them: the axes shrink to 0 .. 21 by 0 ..
  // 13, Series4 goes inactive and no green marker remains; the second click restores the -1 .. 22
  // margin.
  ClickAsUser(form->ShowSensorCheckBox);
  EXPECT_EQ(form->CageChart->BottomAxis().Minimum(), 0);
  EXPECT_EQ(form->CageChart->BottomAxis().Maximum(), 21);
  EXPECT_EQ(form->CageChart->LeftAxis().Maximum(), 13);
  EXPECT_FALSE(form->Series4.Active());
  EXPECT_EQ(Pixels(Qt::green), 0);
  ClickAsUser(form->ShowSensorCheckBox);
  EXPECT_EQ(form->CageChart->BottomAxis().Minimum(), -1);
  EXPECT_EQ(form->CageChart->BottomAxis().Maximum(), 22);
}

TEST_F(IRFormReplayTest, ScrubbingShowsTheReplayUnlessATraceIsShown) {
  OpenHour();
  // The scroll bar's enter handler is called directly; with no trace shown it switches to replay,
  // so scrubbing then sets PlayRecord.
  form->RecordScrollBarEnter();
  EXPECT_TRUE(form->Replay.Playing);
  form->RecordScrollBar->setValue(500);
  EXPECT_EQ(form->Replay.PlayRecord, 500);
  EXPECT_GT(Pixels(Qt::red), 0);
  ClickAsUser(form->TraceBitBtn);
  // Once a trace is shown, entering the scroll bar no longer starts the replay.
  form->RecordScrollBarEnter();
  EXPECT_FALSE(form->Replay.Playing);
}

TEST_F(IRFormReplayTest, ChartsReadTheirGridsInEachMode) {
  OpenHour();
  ShowPage(form->ResultChartTabSheet);
  const TResultGrid* grid = form->CompleteDataSG;
  ASSERT_EQ(form->ActChart->SeriesCount(), 3);
  // Twelve blocks from the whole-cage rows 1 .. 12; series 0 reads column 4 and series 2 column
  // 15.
  EXPECT_EQ(Values(form->ActSeries[0]), Column(grid, 4, 1, 12));
  EXPECT_EQ(Values(form->ActSeries[2]), Column(grid, 15, 1, 12));
  ClickAsUser(form->MinRadioButton);
  EXPECT_EQ(Values(form->ActSeries[1]), Column(grid, 8, 1, 12));

  // Zone Z8 of the 3 x 3 grid: column 1, row 2; its blocks from row 8 x 15 + 1.
  form->ActRegionSG->SetCurrentCell(1, 2);
  ClickAsUser(form->SingleRegionActRadioButton);
  EXPECT_EQ(Values(form->ActSeries[0]), Column(grid, 5, 121, 12));
  ASSERT_EQ(form->TravelChart->SeriesCount(), 1);
  EXPECT_EQ(Values(form->TravelSeries[0]), Column(grid, 10, 121, 12));
  ClickAsUser(form->MoveTimeRadioButton);
  // Move Time adds a second travel series, read from column 14.
  ASSERT_EQ(form->TravelChart->SeriesCount(), 2);
  EXPECT_EQ(Values(form->TravelSeries[1]), Column(grid, 14, 121, 12));

  const struct {
    QRadioButton* button;
    QString label;
  } labels[] = {{form->TXRealTimeRadioButton, "09:10"},
                {form->TXTimeFromStartRadioButton, "00:10"},
                {form->TXBlockRadioButton, "3"}};
  for (const auto& l : labels) {
    SCOPED_TRACE(l.label.toStdString());
    l.button->setChecked(true);  // the labels follow the buttons at the next drawing
    QString text = "?";
    // Calls the label hook directly for value index 2, the third block: 09:00 + 2 x 5 min gives
    // 09:10 in real time, 00:10 from the start and block number 3.
    form->ActChart->OnGetAxisLabel(*form->ActChart, form->ActChart->BottomAxis(), form->ActSeries[0], 2, text);
    EXPECT_EQ(text, l.label);
    text = "?";
    // A left-axis request with no series leaves the text as it was.
    form->TravelChart->OnGetAxisLabel(*form->TravelChart, form->TravelChart->LeftAxis(), nullptr, 2, text);
    EXPECT_EQ(text, "?");  // the left axis keeps its values
  }
}

TEST_F(IRFormReplayTest, LightDarkCharts) {
  OpenHour();
  ShowPage(form->DataSummaryTabSheet);
  form->LightDarkRadioButton->setChecked(true);  // its click handler: the light-dark mode
  const TResultGrid* grid = form->LightDarkDataSG;
  TChart* time = form->LightDarkTimeChart;
  TChart* entries = form->LightDarkEntryChart;
  // Rows 1 .. BlockCount of the light-dark grid, one per block.
  const int blocks = form->SubjectData.BlockCount;
  ASSERT_EQ(time->SeriesCount(), 2);
  EXPECT_EQ(Values(time->Series(0)), Column(grid, 5, 1, blocks));
  // The first time series reads column 5 and the second column 4, so series order differs from
  // column order.
  EXPECT_EQ(Values(time->Series(1)), Column(grid, 4, 1, blocks));
  EXPECT_EQ(Values(entries->Series(0)), Column(grid, 7, 1, blocks));
  EXPECT_EQ(time->LeftAxis().Title, "Time (Min)");
  // A maximum of 5 minutes matches the 300-second block.
  EXPECT_EQ(time->LeftAxis().Maximum(), 5);
  EXPECT_EQ(entries->LeftAxis().Maximum(), 30);
  ClickAsUser(form->bPercentRadioButton);
  EXPECT_EQ(time->LeftAxis().Title, "Percent Time");
  // Percent mode fixes the time axis at 0 .. 100 in steps of 20.
  EXPECT_EQ(time->LeftAxis().Maximum(), 100);
  EXPECT_EQ(time->LeftAxis().Increment(), 20);
  ClickAsUser(form->bDarkBarRadioButton);
  // Dark bars alone leave one series on each chart, both titled Dark.
  ASSERT_EQ(time->SeriesCount(), 1);
  EXPECT_EQ(time->Series(0)->Title, "Dark");
  EXPECT_EQ(entries->Series(0)->Title, "Dark");
}

TEST_F(IRFormReplayTest, DoubleClickHandsTheChartToTheConfigurationDialog) {
  OpenHour();
  // A light-dark chart lists the activity chart's series.
  struct Case {
    TChart* chart;
    std::span<TChartSeries* const> table;
    int entries;
  } cases[] = {{form->ActChart, form->ActSeries, 3},
               {form->LightDarkTimeChart, form->ActSeries, 3},
               {form->TravelChart, form->TravelSeries, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart->objectName().toStdString());
    // The double-click handler is called directly; it hands the configuration dialog the chart,
    // its series table and a redraw request, and preselects the table's first series.
    c.chart->OnDblClick(*c.chart);
    EXPECT_EQ(PlotConfigForm->TargetChart, c.chart);
    ASSERT_EQ(PlotConfigForm->ListedSeries.size(), c.table.size());
    for (size_t i = 0; i < c.table.size(); ++i) EXPECT_EQ(PlotConfigForm->ListedSeries[i].Series, c.table[i]);
    EXPECT_TRUE(PlotConfigForm->Redraw);
    EXPECT_EQ(PlotConfigForm->SeriesListBox->count(), c.entries);
    EXPECT_EQ(PlotConfigForm->SelectedSeries, c.table[0]);
  }
  // OK calls the travel chart back: rebuilt from its grid, in the colour just chosen.
  form->TravelChart->RemoveAllSeries();
  ClickAsUser(PlotConfigForm->OKButton);
  EXPECT_EQ(form->TravelChart->SeriesCount(), 1);
  EXPECT_EQ(form->TravelSeries[0]->Count(), 12);
}

TEST_F(IRFormReplayTest, OccupancyPlotWithAndWithoutMargin) {
  OpenHour();
  // A reference to the plot's matrix, so the refill by Plot3DGrid below shows through it.
  const TMatrix& m = form->Plot3D->Matrix();
  EXPECT_EQ(m.Columns(), 10);
  EXPECT_EQ(m.Rows(), 8);
  double sum = 0;
  // The matrix is indexed from 1 in both directions.
  for (int r = 1; r <= m.Rows(); ++r)
    for (int c = 1; c <= m.Columns(); ++c) sum += m.Value(c, r);
  EXPECT_NEAR(sum, 3600, 1);  // an hour of occupancy, in seconds
  // Without the margin the grid loses two columns and two rows, 10 x 8 becoming 8 x 6.
  form->MarginCheckBox->setChecked(false);
  SetListIndex(form->TraceTimeRangeListBox, 2);
  form->Plot3DGrid();
  EXPECT_EQ(m.Columns(), 8);
  EXPECT_EQ(m.Rows(), 6);
  double block = 0;
  for (int r = 1; r <= m.Rows(); ++r)
    for (int c = 1; c <= m.Columns(); ++c) block += m.Value(c, r);
  // One 5-minute block holds 300 seconds of occupancy.
  EXPECT_NEAR(block, 300, 1);
  // List entry 2 is block 2, whose grid sits at index 1 of BlockGrids; its peak becomes the matrix
  // maximum.
  EXPECT_EQ(m.MaxValue(), form->SubjectData.Grid.BlockGrids[1].MaxValue);
}

TEST_F(IRFormReplayTest, ActivityChartTakesTheUpperHalfOfItsPage) {
  // No recording is opened: the split depends only on the page layout.
  ShowPage(form->ResultChartTabSheet);
  EXPECT_EQ(form->ActChart->height(), form->ResultChartTabSheet->height() / 2);
}

}  // namespace
