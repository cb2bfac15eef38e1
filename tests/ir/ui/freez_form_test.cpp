// The freezing window on recordings the locomotion window has analysed:
// table set-up, Calculate, the table and charts it fills, the refusals, the
// copy menu, and the road from the main window with the sample recording.
#include "app/MainForm.h"
#include "fixtures/IraWriter.h"
#include "ir/tables/TableFixtures.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "ir/ui/IRFormFixture.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

const std::filesystem::path kSamples = std::filesystem::path(MUROVAN_SAMPLES_DIR);

// A mouse that sits still for the given spans of seconds and otherwise steps
// between two beams at every record, so that every one-second check sees it
// move.
TIraFixture StillSpans(int seconds, const std::vector<std::pair<int, int>>& stillSeconds,
                       const std::string& protocol = "LOCO") {
  TIraFixture f;
  f.Protocol = protocol;
  const uint8_t y = BeamByte({2});
  for (int r = 0; r < seconds * 4; ++r) {
    bool still = false;
    for (auto [from, to] : stillSeconds) still = still || (r >= from * 4 && r < to * 4);
    f.Run(1, BeamByte({still || r % 2 == 0 ? 3 : 4}), kNoBeam, y);
  }
  return f;
}

class FreezFormTest : public TIRFormFixture {
 protected:
  void SetUp() override {
    TIRFormFixture::SetUp();
    freez = FreezForm;
  }

  void Open(const std::string& name, const TIraFixture& fixture) { form->OpenIRFile(Write(name, fixture)); }

  // As a new user does it: Fear Conditioning, Open, the sample, Calculate.
  void CalculateTheSample() {
    ClickAsUser(MainForm->FearConditioningBitBtn);
    dialogs.AnswerFile(QString::fromStdString((kSamples / "fear-conditioning.ira").string()));
    ClickAsUser(MainForm->FileOpenBitBtn);
    ClickAsUser(freez->ComputeButton);
  }
  void Calculate(int threshold) {
    freez->MiniFreezUpDown->SetPosition(int16_t(threshold));
    ClickAsUser(freez->ComputeButton);
  }
  Texts Row(int row) const { return RowCells(freez->FreezSG->Table(), row); }
  std::vector<std::pair<double, double>> Points(const TChartSeries& series) const {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < series.Count(); ++i) points.push_back({series.XValue(i), series.YValue(i)});
    return points;
  }
  std::vector<int> ActiveMarks() const {
    std::vector<int> marks;
    const auto& points = form->SubjectData.Freez.Points;
    for (size_t r = 0; r < points.size(); ++r)
      if (points[r].Active) marks.push_back(int(r));
    return marks;
  }

  TFreezForm* freez = nullptr;
};

}  // namespace

// The hand-worked recording: 300 s, still in seconds 0-10, 124-135 and
// 180-209. The analysis marks the one-second checks at which the mouse moved:
// records 43, 47, ... 491, then 543, ... 715, then 839, ... Threshold 10:
//   records 1-42 still (42 records, 10 s): a bout from record 0, ended by
//     record 43, marked over records 0-39: 10 s in minute 1;
//   records 492-542 (51, 12 s): a bout marked over 492-539, minute 3;
//   records 716-838 (123, 30 s): a bout marked over 716-835: 1 s in minute
//     3 (716-719), 29 s in minute 4.
// 52 s in all, three bouts, a mean of 17.33 s.
TIraFixture HandWorked(const std::string& protocol = "LOCO") {
  return StillSpans(300, {{0, 11}, {124, 136}, {180, 210}}, protocol);
}

TEST_F(FreezFormTest, ContextualRecordingHandWorked) {
  Open("context.ira", HandWorked("TONE"));
  EXPECT_TRUE(freez->isVisible());
  EXPECT_EQ(freez->DataLengthLabel->text(), "Data Length: 300 Sec");
  EXPECT_EQ(Row(1), (Texts{"Contextual", "300", "", "", ""}));
  const std::vector<int> marks = ActiveMarks();
  ASSERT_GE(marks.size(), 3u);
  EXPECT_EQ(std::vector<int>(marks.begin(), marks.begin() + 3), (std::vector<int>{43, 47, 51}));
  EXPECT_TRUE(std::find(marks.begin(), marks.end(), 491) != marks.end());
  EXPECT_TRUE(std::find(marks.begin(), marks.end(), 543) != marks.end());
  EXPECT_TRUE(std::find_if(marks.begin(), marks.end(), [](int r) { return r > 491 && r < 543; }) == marks.end());
  EXPECT_TRUE(std::find_if(marks.begin(), marks.end(), [](int r) { return r > 715 && r < 839; }) == marks.end());

  Calculate(10);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(Row(1), (Texts{"Contextual", "300", "  52.00", "  17.33", "3"}));
  EXPECT_EQ(Row(2), (Texts{"Sum", "300", "  52.00", "  17.33", "3"}));
  EXPECT_EQ(Row(4), (Texts{"Minute", "Freezing (sec)", "Freezing (%)", "Sum (sec)", "Sum (%)"}));
  EXPECT_EQ(Row(5), (Texts{"1", "  10.00", "  16.67", "  10.00", "  16.67"}));
  // A minute without freezing carries the sum of those before it.
  EXPECT_EQ(Row(6), (Texts{"2", "   0.00", "   0.00", "  10.00", "   8.33"}));
  EXPECT_EQ(Row(7), (Texts{"3", "  13.00", "  21.67", "  23.00", "  12.78"}));
  EXPECT_EQ(Row(8), (Texts{"4", "  29.00", "  48.33", "  52.00", "  21.67"}));
  EXPECT_EQ(Row(9), (Texts{"5", "   0.00", "   0.00", "  52.00", "  17.33"}));
  EXPECT_EQ(Row(10), (Texts{"Freezing (n)", "3", "", "", ""}));
  EXPECT_EQ(Row(11), (Texts{"Mean (Sec)", "  17.33", "", "", ""}));

  EXPECT_EQ(freez->FreezChart->BottomAxis().Minimum(), 0.9);
  EXPECT_EQ(freez->FreezChart->BottomAxis().Maximum(), 5.1);
  const auto minutes = Points(freez->FastLineSeries1);
  ASSERT_EQ(minutes.size(), 5u);
  const double expected[] = {100 / 6.0, 0, 130 / 6.0, 290 / 6.0, 0};
  for (size_t m = 0; m < 5; ++m) {
    EXPECT_EQ(minutes[m].first, double(m + 1));
    EXPECT_NEAR(minutes[m].second, expected[m], 1e-4);
  }
  EXPECT_EQ(Points(freez->Series2), (std::vector<std::pair<double, double>>{{1, 17.33}}));
  EXPECT_EQ(freez->Series2.Label(0), "Contextual");
  EXPECT_EQ(freez->FreezingStageChart->LeftAxis().Title, "Freezing Time (%)");

  // Number: the bouts on an axis of ten.
  ClickAsUser(freez->NumberRadioButton2);
  EXPECT_EQ(Points(freez->Series2), (std::vector<std::pair<double, double>>{{1, 3}}));
  EXPECT_EQ(freez->FreezingStageChart->LeftAxis().Title, "Freezing Number");
  EXPECT_EQ(freez->FreezingStageChart->LeftAxis().Maximum(), 10);
  EXPECT_EQ(freez->FreezingStageChart->LeftAxis().Increment(), 1);
}

// A first Calculate that finds no bout leaves the run it followed last; the
// next, with a lower threshold, must still start its first bout at record 0.
TEST_F(FreezFormTest, ASecondCalculateWithAnotherThreshold) {
  Open("stale.ira", StillSpans(300, {{0, 11}, {124, 136}}));
  Calculate(13);
  EXPECT_EQ(Row(10), (Texts{"Freezing (n)", "0", "", "", ""}));
  Calculate(10);
  EXPECT_EQ(Row(5), (Texts{"1", "  10.00", "  16.67", "  10.00", "  16.67"}));
  EXPECT_EQ(Row(7), (Texts{"3", "  12.00", "  20.00", "  22.00", "  12.22"}));
  EXPECT_EQ(Row(9), (Texts{"5", "   0.00", "   0.00", "  22.00", "   7.33"}));
  EXPECT_EQ(Row(10), (Texts{"Freezing (n)", "2", "", "", ""}));
}

// A refused Calculate says why and leaves the results of the last one.
TEST_F(FreezFormTest, StagesThatCannotBeComputedAreRefused) {
  Open("context.ira", HandWorked());
  Calculate(10);
  const TTextTable before = freez->FreezSG->Table();
  const struct {
    const char* length;
    const char* message;
    const char* caption;
  } cases[] = {
      {"0", "Stage length must be greater than 0 second", "Message"},
      {"-30", "Stage length must be greater than 0 second", "Message"},
      {"360", "The stages add up to 360 s, longer than the 300 s analysed.", "Message"},
      {"abc", "'abc' is not a valid integer value", "Murovan2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    freez->FreezSG->SetCell(1, 1, c.length);
    dialogs.Messages.clear();
    Calculate(5);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, c.message);
    EXPECT_EQ(dialogs.Messages[0].Caption, c.caption);
    for (int r = 2; r < 25; ++r) EXPECT_EQ(Row(r), RowCells(before, r)) << "row " << r;
    EXPECT_EQ(form->SubjectData.Freez.Threshold, 10);
  }
  // A shorter stage is computed: 240 s, four minutes.
  freez->FreezSG->SetCell(1, 1, "240");
  dialogs.Messages.clear();
  Calculate(10);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(Row(2), (Texts{"Sum", "240", "  52.00", "  21.67", "3"}));
  EXPECT_EQ(Row(9), (Texts{"Freezing (n)", "3", "", "", ""}));
  EXPECT_EQ(Row(11), Texts(5, ""));
  EXPECT_EQ(Points(freez->FastLineSeries1).size(), 4u);
}

TEST_F(FreezFormTest, CalculateWithoutARecordingSaysSo) {
  ClickAsUser(MainForm->FearConditioningBitBtn);
  EXPECT_TRUE(freez->isVisible());
  EXPECT_EQ(freez->DataLengthLabel->text(), "Data Length: 0 Sec");
  EXPECT_EQ(Row(4), (Texts{"Sum", "900", "", "", ""}));
  ClickAsUser(freez->ComputeButton);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "No analysed recording: open a recording in the locomotion window first.");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_EQ(Row(4), (Texts{"Sum", "900", "", "", ""}));
}

// A recording over 2000 s gets no stage table when it opens; Calculate sets
// up the one Fear Conditioning would, for it, and computes, whether the
// window was never used or was emptied by Close.
TEST_F(FreezFormTest, CalculateSetsUpTheTableOfALongRecording) {
  const struct {
    const char* what;
    std::function<void()> before;
  } cases[] = {
      {"first use", [] {}},
      {"after Close",
       [this] {
         Open("context.ira", HandWorked());
         Calculate(10);
         ClickAsUser(MainForm->CloseBitBtn);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    Open("long.ira", StillSpans(2400, {{0, 11}, {124, 136}, {180, 210}}));
    EXPECT_EQ(Row(1), Texts(5, ""));
    dialogs.Messages.clear();
    Calculate(10);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(freez->DataLengthLabel->text(), "Data Length: 2400 Sec");
    // The hand-worked bouts of the first five minutes, then none.
    EXPECT_EQ(Row(1), (Texts{"Pre-Shock", "300", "  52.00", "  17.33", "3"}));
    EXPECT_EQ(Row(2), (Texts{"Tone-Shock", "300", "   0.00", "   0.00", "0"}));
    EXPECT_EQ(Row(4), (Texts{"Sum", "900", "  52.00", "   5.78", "3"}));
    EXPECT_EQ(Row(10), (Texts{"4", "  29.00", "  48.33", "  52.00", "  21.67"}));
    EXPECT_EQ(Row(22), (Texts{"Freezing (n)", "3", "", "", ""}));
    EXPECT_EQ(Points(freez->FastLineSeries1).size(), 15u);
    ClickAsUser(MainForm->CloseBitBtn);
  }
}

// Closing the recording empties the table and the charts.
TEST_F(FreezFormTest, CloseClearsTheWindow) {
  Open("context.ira", HandWorked());
  Calculate(10);
  ClickAsUser(MainForm->CloseBitBtn);
  EXPECT_EQ(freez->FreezSG->Table().Text(), TTextTable(5, 25).Text());
  EXPECT_EQ(freez->FreezChart->SeriesCount(), 0);
  EXPECT_EQ(freez->FreezingStageChart->SeriesCount(), 0);
  // Switching the unit of empty charts draws nothing.
  ClickAsUser(freez->NumberRadioButton2);
  EXPECT_EQ(freez->FreezingStageChart->SeriesCount(), 0);
}

TEST_F(FreezFormTest, CopyMenu) {
  Open("context.ira", HandWorked());
  Calculate(10);
  ClickAsUser(freez->CopyBitBtn);
  const QList<QAction*> items = freez->CopyPopupMenu->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Copy Data to Clipboard");
  EXPECT_EQ(items[1]->text(), "Copy Freeze vs Time Plot to Clipboard");
  EXPECT_EQ(items[2]->text(), "Copy Freeze vs  Stage Plot to Clipboard");
  freez->CopyPopupMenu->hide();
  items[0]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), freez->FreezSG->Table().Text());
  items[1]->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
  items[2]->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// The window keeps its size whatever asks it to change.
TEST_F(FreezFormTest, FixedSize) {
  freez->ShowForm();
  freez->resize(1200, 900);
  QApplication::processEvents();
  EXPECT_EQ(freez->size(), QSize(900, 640));
}

// A new user's road from the main window with the sample recording.
TEST_F(FreezFormTest, TheSampleThroughTheMainWindow) {
  CalculateTheSample();
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(freez->isVisible());
  EXPECT_EQ(freez->DataLengthLabel->text(), "Data Length: 900 Sec");
  // Freezing through and after the tones at 2:00 and 4:30, 7:00 and 9:30, and
  // 12:00, and in the rests of the later minutes.
  EXPECT_EQ(Row(1), (Texts{"Pre-Shock", "300", "  71.00", "  23.67", "1"}));
  EXPECT_EQ(Row(2), (Texts{"Tone-Shock", "300", " 203.00", "  67.67", "4"}));
  EXPECT_EQ(Row(3), (Texts{"After Shock", "300", " 167.00", "  55.67", "5"}));
  EXPECT_EQ(Row(4), (Texts{"Sum", "900", " 441.00", "  49.00", "10"}));
  EXPECT_EQ(Row(9), (Texts{"3", "  39.00", "  65.00", "  39.00", "  21.67"}));
  // The fourth minute holds no freezing: the running sum stays at 39 s.
  EXPECT_EQ(Row(10), (Texts{"4", "   0.00", "   0.00", "  39.00", "  16.25"}));
  EXPECT_EQ(Row(11)[3], "  71.00");
  EXPECT_EQ(Row(22), (Texts{"Freezing (n)", "10", "", "", ""}));
  EXPECT_EQ(Row(23), (Texts{"Mean (Sec)", "  44.10", "", "", ""}));
  EXPECT_EQ(Points(freez->FastLineSeries1).size(), 15u);
  EXPECT_EQ(Points(freez->Series2), (std::vector<std::pair<double, double>>{{1, 23.67}, {2, 67.67}, {3, 55.67}}));

  // Stages of 60, 60 and 780 s: the first takes the freezing of minutes 1 to
  // 5, more than its 60 s, and its bar still shows on the chart.
  const char* lengths[] = {"60", "60", "780"};
  for (int k = 0; k < 3; ++k) freez->FreezSG->SetCell(1, k + 1, lengths[k]);
  ClickAsUser(freez->ComputeButton);
  EXPECT_EQ(Row(1), (Texts{"Pre-Shock", "60", "  71.00", " 118.33", "0"}));
  EXPECT_GT(freez->FreezingStageChart->LeftAxis().ShownMaximum(), 118.33);

  // Three stages that add up to more than 900 s are refused.
  dialogs.Messages.clear();
  freez->FreezSG->SetCell(1, 2, "120");
  ClickAsUser(freez->ComputeButton);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "The stages add up to 960 s; at most 900 s can be analysed.");
  EXPECT_EQ(Row(1)[3], " 118.33");
}

// The same work by keyboard: the threshold, Calculate, the unit.
TEST_F(FreezFormTest, ByKeyboard) {
  Open("context.ira", HandWorked());
  freez->ShowForm();
  QApplication::processEvents();
  freez->MiniFreezUpDown->SetPosition(9);
  TabToAsUser(freez->MiniFreezUpDown);
  KeyAsUser(Qt::Key_Up);
  EXPECT_EQ(freez->MiniFreezUpDown->Position(), 10);
  TabToAsUser(freez->ComputeButton);
  KeyAsUser(Qt::Key_Space, " ");
  EXPECT_EQ(Row(1), (Texts{"Contextual", "300", "  52.00", "  17.33", "3"}));
  TabToAsUser(freez->PercentRadioButton);
  KeyAsUser(Qt::Key_Right);
  EXPECT_TRUE(freez->NumberRadioButton2->isChecked());
  EXPECT_EQ(Points(freez->Series2), (std::vector<std::pair<double, double>>{{1, 3}}));
}
