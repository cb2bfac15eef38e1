// The circadian window as a user reaches it: the main window's Circadian
// Rhythm button and Open, the actogram of a home-cage recording over days, the
// phase line drawn with the mouse, the results grid, and Close.
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/SyntheticSessions.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/CircadianForm.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace {

class CircadianFormTest : public ::testing::Test {
 protected:
  // 40 hours of a home cage from 09:00 (to ZT 19 of the second day, past
  // its activity onset), written once for every test.
  static void SetUpTestSuite() {
    folder = new TIrTestFolder;
    const TSession session = MakeSession({TSessionKind::FreeRunning, 40 * 3600, 5, false, false});
    session.Ira.Write(folder->Path("home-cage.ira"));
    MakeSession({TSessionKind::HomeCage, 30 * 3600, 6, false, false}).Ira.Write(folder->Path("group-cage.ira"));
  }
  static void TearDownTestSuite() { delete folder; }

  void SetUp() override {
    CreateWindows();
    form = CircadianForm;
  }
  void TearDown() override { DestroyWindows(); }

  // Opens the home cage through the main window while the circadian window is shown.
  void OpenHomeCage() {
    ClickAsUser(MainForm->CircadianBitBtn);
    dialogs.AnswerFile(QString::fromStdString(folder->Path("home-cage.ira")));
    ClickAsUser(MainForm->FileOpenBitBtn);
    QApplication::processEvents();
  }

  // The chart pixel of an hour of the 48-hour axis and a day row's line.
  QPoint At(double hour, double row) const {
    return {form->CChart->BottomAxis().CalcPosValue(hour), form->CChart->LeftAxis().CalcPosValue(row)};
  }

  std::vector<std::string> Results(int col, int first, int last) const {
    std::vector<std::string> cells;
    for (int row = first; row <= last; ++row) cells.push_back(form->DataSG->Cell(col, row));
    return cells;
  }

  // Dark pixels inside the chart between two rows' lines and two hours.
  int DarkPixels(double hour0, double hour1, double row0, double row1) {
    const QImage image = form->CChart->ToImage();
    const QPoint a = At(hour0, row0), b = At(hour1, row1);
    int dark = 0;
    for (int y = std::min(a.y(), b.y()) + 2; y < std::max(a.y(), b.y()) - 1; ++y)
      for (int x = std::min(a.x(), b.x()) + 2; x < std::max(a.x(), b.x()) - 1; ++x)
        dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    return dark;
  }

  // The phase line as the chart draws it: red around a point of the line.
  bool RedAround(double hour, double row) {
    const QImage image = form->CChart->ToImage();
    const QPoint p = At(hour, row);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QColor c = image.pixelColor(p + QPoint(dx, dy));
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
      }
    return false;
  }

  static inline TIrTestFolder* folder = nullptr;
  TScriptedDialogs dialogs;
  TCircadianForm* form = nullptr;
};

}  // namespace

TEST_F(CircadianFormTest, OpenBinsTheRecordingFromTheLightOnset) {
  ClickAsUser(MainForm->CircadianBitBtn);
  EXPECT_TRUE(form->isVisible());
  OpenHomeCage();

  EXPECT_EQ(form->CalculatedMode, 1);
  EXPECT_EQ(form->StartTimeLabel->text(), "Recording Start Time: 09:00:00");
  const std::vector<int> start = {form->RecStartHourUpDown->Position(), form->RecStartMinUpDown->Position(),
                                  form->RecStartSecUpDown->Position()};
  EXPECT_EQ(start, (std::vector<int>{9, 0, 0}));
  const std::vector<int> length = {form->DataLengthDayUpDown->Position(), form->DataLengthHourUpDown->Position(),
                                   form->DataLengthMinUpDown->Position(), form->DataLengthSecUpDown->Position()};
  EXPECT_EQ(length, (std::vector<int>{1, 16, 0, 0}));

  // Lights on at 06:00: the recording starts at ZT 3 and touches two days.
  const TCircadianData& data = form->CircadianData;
  EXPECT_EQ(data.Delay, 3 * 3600);
  EXPECT_EQ(data.Days, 2);
  EXPECT_EQ(data.BinCount, 2 * 288);
  EXPECT_EQ(form->CChart->LeftAxis().Maximum(), 2.5);
  EXPECT_EQ(form->CChart->RightAxis().Maximum(), 3.5);

  const std::vector<TTrackEntry>& points = IRForm->SubjectData.Points;
  const int moved = int(std::count_if(points.begin(), points.end(), [](const TTrackEntry& p) { return p.Moved; }));
  int binned = 0, dayCounts = 0;
  for (const TSegments& b : data.Segments) binned += b.ActivityCount;
  for (const TDataBlock& d : data.DataBlocks) dayCounts += d.ActivityCount;
  EXPECT_GT(moved, 0);
  EXPECT_EQ(binned, moved);
  EXPECT_EQ(dayCounts, moved);
  for (int b = 0; b < 36; ++b) EXPECT_EQ(data.Segments[size_t(b)].ActivityCount, 0) << "before the start, bin " << b;

  // The rhythm shows: day 2 is far busier in the dark (ZT 12-24) than in the light.
  auto sum = [&](int from, int to) {
    int n = 0;
    for (int b = from; b < to; ++b) n += data.Segments[size_t(b)].ActivityCount;
    return n;
  };
  EXPECT_GT(sum(288 + 144, 2 * 288), 5 * sum(288, 288 + 144));
}

TEST_F(CircadianFormTest, BottomAxisReadsTwoDaysOfHours) {
  ClickAsUser(MainForm->CircadianBitBtn);
  // However many labels the chart's width leaves room for, each names the
  // hour of the day at its place on the 48-hour axis.
  for (int width : {1800, 700}) {
    form->CChart->resize(width, 500);
    QVector<double> ticks;
    QVector<QString> labels;
    form->CChart->BottomAxis().Ticks(QCPRange(0, 48), ticks, &labels);
    ASSERT_GE(ticks.size(), 7);
    EXPECT_EQ(ticks.front(), 0.0);
    EXPECT_EQ(ticks.back(), 48.0);
    EXPECT_TRUE(ticks.contains(24.0));
    for (int i = 0; i < ticks.size(); ++i) EXPECT_EQ(labels[i], QString::number(int(ticks[i]) % 24)) << ticks[i];
    if (width == 1800) {
      EXPECT_EQ(ticks.size(), 25);
    }
  }
}

TEST_F(CircadianFormTest, PhaseLineDrawnWithTheMouseGivesItsResults) {
  OpenHomeCage();
  // Onsets an hour earlier a day later.
  DragAsUser(form->CChart, At(12, 1), At(11, 2));
  EXPECT_EQ(form->PhaseDay1, 1);
  EXPECT_EQ(form->PhaseDay2, 2);
  EXPECT_EQ(form->PhaseLineShown, 1);
  EXPECT_EQ(form->Dragging, 0);
  EXPECT_TRUE(form->FreeRunCheckBox->isChecked());
  EXPECT_EQ(Results(1, 0, 2), (std::vector<std::string>{"Constant Dark", "1", "2"}));
  EXPECT_NEAR(std::stod(form->DataSG->Cell(1, 4)), -60.0, 6.0);
  EXPECT_NEAR(std::stod(form->DataSG->Cell(1, 6)), 22.96, 0.1);
  EXPECT_EQ(form->DataSG->RowCount(), 2 + 13);
  EXPECT_EQ(Results(0, 10, 13), (std::vector<std::string>{"Days", "Day 1: ", "Day 2: ", "Note on Day1 & Day 2"}));
  EXPECT_EQ(form->DataSG->Cell(1, 12), std::to_string(form->CircadianData.DataBlocks[1].ActivityCount));
  EXPECT_EQ(form->PhaseLabel->text(), "");

  // Locked, the mouse draws nothing.
  const std::string period = form->DataSG->Cell(1, 6);
  form->LockCheckBox->setChecked(true);
  DragAsUser(form->CChart, At(2, 0), At(30, 2));
  EXPECT_EQ(form->PhaseDay1, 1);
  EXPECT_EQ(form->DataSG->Cell(1, 6), period);
  form->LockCheckBox->setChecked(false);

  // A click without a move ends at the previous line's end.
  const float end = form->PhaseX2;
  ClickAsUser(form->CChart);
  EXPECT_EQ(form->PhaseX2, end);
  EXPECT_EQ(form->PhaseDay2, 2);
  ASSERT_LT(form->PhaseDay1, 2);
  EXPECT_EQ(Results(1, 1, 2), (std::vector<std::string>{std::to_string(form->PhaseDay1), "2"}));
}

TEST_F(CircadianFormTest, PhaseLineDrawnWithTheKeyboard) {
  OpenHomeCage();
  auto press = [&](int key, int times) {
    for (int i = 0; i < times; ++i) KeyAsUser(key);
  };
  TabToAsUser(form->CChart);
  ASSERT_TRUE(form->CChart->hasFocus());
  press(Qt::Key_Down, 1);
  press(Qt::Key_Right, 12 * 12);  // twelve hours of 5-minute bins
  press(Qt::Key_Return, 1);
  EXPECT_EQ(form->Dragging, 1);
  press(Qt::Key_Down, 3);  // no row below the last
  press(Qt::Key_Left, 12);
  press(Qt::Key_Up, 9);  // nor above the first
  press(Qt::Key_Down, 2);
  press(Qt::Key_Return, 1);
  EXPECT_EQ(form->Dragging, 0);
  EXPECT_EQ(Results(1, 1, 6), (std::vector<std::string>{"1", "2", "    0.96", "  -60.00", "  -62.61", "  22.957"}));
}

// The walk a keyboard user takes from the options: the filled results grid
// is one stop, not one per cell, on the way to the actogram.
TEST_F(CircadianFormTest, TabReachesTheActogramPastTheResultsGrid) {
  OpenHomeCage();
  TabToAsUser(form->FreeRunCheckBox);
  int presses = 0;
  while (!form->CChart->hasFocus() && presses < 10) {
    KeyAsUser(Qt::Key_Tab);
    ++presses;
  }
  EXPECT_TRUE(form->CChart->hasFocus());
  EXPECT_LE(presses, 3);
}

TEST_F(CircadianFormTest, ALineOverNoTimeIsReportedAndKeepsTheResults) {
  OpenHomeCage();
  DragAsUser(form->CChart, At(12, 1), At(11, 2));
  const std::vector<std::string> before = Results(1, 0, 8);
  DragAsUser(form->CChart, At(10, 2), At(10, 2));
  EXPECT_EQ(form->PhaseLabel->text(), "Sorry! PhaseShift cannot be determined!");
  EXPECT_EQ(Results(1, 0, 8), before);
}

TEST_F(CircadianFormTest, RollOverGivesTheLastDayARowOfItsOwn) {
  OpenHomeCage();
  // Row 1 (the line labelled 2) holds day 2 on its left half only with roll-over.
  EXPECT_EQ(DarkPixels(0.5, 23.5, 1, 2), 0);
  EXPECT_GT(DarkPixels(24.5, 47.5, 0, 1), 0) << "day 2 on the right half of the row above";
  form->RollOverCheckBox->click();
  EXPECT_GT(DarkPixels(0.5, 23.5, 1, 2), 0);
}

TEST_F(CircadianFormTest, BarScaleTestPatternAndCalculate) {
  OpenHomeCage();
  const float scale = form->BarScale;
  EXPECT_NEAR(scale, float(form->RowHeight) / 1200, 1e-6);  // a bin of 1200 moving records fills a row
  ClickAsUser(form->YPlusBitBtn);
  ClickAsUser(form->YMinusBitBtn);
  EXPECT_FLOAT_EQ(form->BarScale, scale * 1.1f * 0.9f);

  ClickAsUser(form->TestButton);
  EXPECT_EQ(form->CalculatedMode, 0);
  EXPECT_EQ(form->TestPatternOn, 1);
  EXPECT_EQ(form->CChart->LeftAxis().Maximum(), 30.5);
  EXPECT_GT(DarkPixels(0.5, 47.5, 29, 30), 0) << "30 rows of bars";

  ClickAsUser(form->CalculateButton);
  EXPECT_EQ(form->CalculatedMode, 1);
  EXPECT_EQ(form->CChart->LeftAxis().Maximum(), 2.5);
  EXPECT_EQ(form->CircadianData.Days, 2);
}

TEST_F(CircadianFormTest, ABinSizeChosenByKeyboardBinsAgain) {
  OpenHomeCage();
  EXPECT_EQ(form->BinSizeComboBox->currentText(), "5");
  TabToAsUser(form->BinSizeComboBox);
  KeyAsUser(Qt::Key_Down);
  EXPECT_EQ(form->BinSizeComboBox->currentText(), "6");
  EXPECT_EQ(form->CircadianData.BinLength, 360);
  EXPECT_EQ(form->CircadianData.BinCount, 2 * 240);
  EXPECT_FALSE(form->BinSizeComboBox->isEditable());
}

TEST_F(CircadianFormTest, CloseClearsTheResultsAndTheCounts) {
  OpenHomeCage();
  DragAsUser(form->CChart, At(12, 1), At(11, 2));
  ASSERT_EQ(form->DataSG->Cell(0, 0), "Free Run");
  ClickAsUser(MainForm->CloseBitBtn);
  EXPECT_EQ(form->DataSG->Cell(0, 0), "");
  for (const TDataBlock& d : form->CircadianData.DataBlocks) EXPECT_EQ(d.ActivityCount, 0);
  EXPECT_EQ(form->CircadianData.Days, 2) << "the rows stay, empty";

  // Calculate without a recording changes nothing but the mode.
  ClickAsUser(form->CalculateButton);
  EXPECT_EQ(form->CircadianData.Days, 2);

  // With no recording loaded, Close still clears the results of a line
  // drawn over the test pattern.
  ClickAsUser(form->TestButton);
  DragAsUser(form->CChart, At(12, 1), At(11, 2));
  ASSERT_EQ(form->DataSG->Cell(0, 0), "Free Run");
  ClickAsUser(MainForm->CloseBitBtn);
  EXPECT_EQ(form->DataSG->Cell(0, 0), "");
}

// The group run leaves its last recording in the locomotion window: the
// shown actogram follows it, as Calculate would.
TEST_F(CircadianFormTest, AGroupRunsLoadIsBinnedInTheShownActogram) {
  OpenHomeCage();
  ASSERT_EQ(form->DataLengthHourUpDown->Position(), 16);
  TBeamRequest last;
  last.Ask = TBeamAsk::ShowSubject;
  last.Path = folder->Path("group-cage.ira");
  last.WindowEnd = 20 * 3600;
  last.Block = TBlockSize{1, 0, 0};
  last.LengthSeconds = 20 * 3600;
  last.DelaySeconds = 0;
  form->Session.Ask(last);
  ASSERT_EQ(form->Session.IRFileName, last.Path);
  ASSERT_EQ(form->Session.AnalysisDone, 1);

  const std::vector<int> length = {form->DataLengthDayUpDown->Position(), form->DataLengthHourUpDown->Position()};
  EXPECT_EQ(length, (std::vector<int>{1, 6}));
  const std::vector<TTrackEntry>& points = form->Session.SubjectData.Points;
  const int moved = int(std::count_if(points.begin(), points.end(), [](const TTrackEntry& p) { return p.Moved; }));
  int binned = 0;
  for (const TSegments& b : form->CircadianData.Segments) binned += b.ActivityCount;
  EXPECT_GT(moved, 0);
  EXPECT_EQ(binned, moved);
  const int32_t days = form->CircadianData.Days;
  ClickAsUser(form->CalculateButton);
  int recounted = 0;
  for (const TSegments& b : form->CircadianData.Segments) recounted += b.ActivityCount;
  EXPECT_EQ(recounted, binned);
  EXPECT_EQ(form->CircadianData.Days, days);
}

// A hidden window keeps what it showed until it is shown again.
TEST_F(CircadianFormTest, AHiddenWindowBinsNothingAtOpen) {
  dialogs.AnswerFile(QString::fromStdString(folder->Path("home-cage.ira")));
  ClickAsUser(MainForm->FileOpenBitBtn);
  ASSERT_TRUE(IRForm->IsRecordingLoaded());
  EXPECT_EQ(form->DataBinned, 0);
  EXPECT_EQ(form->CalculatedMode, 0);
}

TEST_F(CircadianFormTest, EveryActiveBinShowsABarOfItsHeightRoundedUp) {
  // The sample a new user opens, in a window wide enough that every 5-minute
  // bin has columns of its own to measure, and as low as the window goes.
  ClickAsUser(MainForm->CircadianBitBtn);
  // Sized once shown: showing fits a window to the screen.
  form->resize(3200, 200);
  dialogs.AnswerFile(QString::fromStdString((std::filesystem::path(MUROVAN_SAMPLES_DIR) / "circadian.ira").string()));
  ClickAsUser(MainForm->FileOpenBitBtn);
  QApplication::processEvents();
  const TCircadianData& data = form->CircadianData;
  ASSERT_GE(data.Days, 4);
  const int rowHeight = form->RowHeight;
  ASSERT_GT(rowHeight, 20);
  const QImage image = form->CChart->ToImage();
  const TChartAxis& hours = form->CChart->BottomAxis();
  const TChartAxis& days = form->CChart->LeftAxis();
  const int32_t bpd = data.BinsPerDay;
  int subPixel = 0, fractional = 0;
  std::vector<std::string> wrong;
  // The left halves: day d + 1 in row d, for every day but the last.
  for (int32_t b = 0; b < data.BinCount - bpd; ++b) {
    const int32_t count = data.Segments[size_t(b)].ActivityCount;
    const int32_t row = b / bpd, column = b % bpd;
    const int x0 = hours.CalcPosValue(24.0 * column / bpd), x1 = hours.CalcPosValue(24.0 * (column + 1) / bpd);
    ASSERT_GE(x1 - x0, 3);
    const int x = (x0 + x1) / 2, base = days.CalcPosValue(row + 1);
    int drawn = 0;
    while (drawn < rowHeight && qGray(image.pixel(x, base - 1 - drawn)) < 64) ++drawn;
    // count x scale pixels, a bin of 1200 moving records one row, rounded up
    const int expected = std::min((count * rowHeight + 1199) / 1200, rowHeight);
    if (drawn != expected)
      wrong.push_back("bin " + std::to_string(b) + ": " + std::to_string(count) + " moving records drawn " +
                      std::to_string(drawn) + " pixels high, not " + std::to_string(expected));
    subPixel += count > 0 && count * rowHeight < 1200 ? 1 : 0;
    fractional += count * rowHeight % 1200 != 0 ? 1 : 0;
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " bars, the first " << wrong.front();
  EXPECT_GT(subPixel, 0) << "bins under a pixel tall";
  EXPECT_GT(fractional, subPixel) << "bars of a fractional height";
}

TEST_F(CircadianFormTest, NewBarsTakeTheOldPhaseLineAndItsResultsAway) {
  OpenHomeCage();
  auto drawLine = [&] {
    DragAsUser(form->CChart, At(12, 1), At(11, 2));
    ASSERT_TRUE(RedAround(11.5, 1.5));
    ASSERT_EQ(form->DataSG->Cell(0, 0), "Free Run");
  };
  drawLine();
  // The same bars again (the main window's button, Calculate unchanged) keep it.
  const std::vector<std::string> results = Results(1, 0, 8);
  ClickAsUser(MainForm->CircadianBitBtn);
  ClickAsUser(form->CalculateButton);
  EXPECT_TRUE(RedAround(11.5, 1.5));
  EXPECT_EQ(Results(1, 0, 8), results);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a later light onset, calculated",
       [&] {
         TabToAsUser(form->LightOnsetHourUpDown);
         KeyAsUser(Qt::Key_Up);
         ClickAsUser(form->CalculateButton);
       }},
      {"another bin size",
       [&] {
         TabToAsUser(form->BinSizeComboBox);
         KeyAsUser(Qt::Key_Down);
       }},
      {"the test pattern", [&] { ClickAsUser(form->TestButton); }},
      {"Close", [&] { ClickAsUser(MainForm->CloseBitBtn); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickAsUser(form->CalculateButton);
    drawLine();
    c.change();
    EXPECT_FALSE(RedAround(11.5, 1.5));
    EXPECT_EQ(form->PhaseLineShown, 0);
    EXPECT_EQ(form->Series1.Count() + form->Series2.Count(), 0);
    EXPECT_EQ(Results(1, 0, 8), std::vector<std::string>(9, ""));
    EXPECT_EQ(form->PhaseLabel->text(), "");
  }
}
