/*
 * Exercises the tail suspension window on synthetic .SGG signals sampled 100 times a second, with
 * 0 for stillness and 1000 for struggling. Opening a file analyses it at once from the default
 * start of 120 s over four one-minute blocks. The start combo, the threshold track bar and
 * up-down, the seconds/percent radio buttons and Calculate then steer the results grid, the chart
 * and the trace view. Editing the start, or a refusal, clears the results, and only Calculate
 * fills them again; the threshold controls redraw the trace without recalculating. Refused and
 * missing files, saving, copying, closing and keyboard use are covered too.
 */
#include "events/ui/EventWindowTest.h"
#include "events/ui/TailForm.h"
#include "events/ui/TailTraceView.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "support/WorkbookReader.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <functional>

namespace {

// A struggling signal of 1000 with still stretches of 0: 30 s in minute 1,
// 12 s in minute 3, 6 s in minute 5 and all of minute 6 count as immobile.
TEventFileFixture Session(int seconds = 360) {
  TEventFileFixture f;
  f.Type = 'T';
  f.SamplesPerSecond = 100;
  f.BytesPerSample = 2;
  f.Samples.assign(size_t(seconds) * 100, 1000);
  // Each pair is a first sample and a count. The results count a still run of n samples as
  // (n-1)/100 s, so 3001 gives 30.00, 1201 gives 12.00 and the final 6000 gives 59.99.
  const int still[][2] = {{1000, 3001}, {12000, 1201}, {24000, 601}, {30000, 6000}};
  for (const auto& [from, length] : still)
    for (int i = from; i < from + length && i < seconds * 100; ++i) f.Samples[size_t(i)] = 0;
  return f;
}

class TailFormTest : public TEventWindowTest {
 protected:
  void SetUp() override {
    TEventWindowTest::SetUp();
    // A fixed window size gives the trace view a known width, the Panel width less 40, which the
    // first test checks.
    TailForm->resize(1000, 720);
  }
};

TEST_F(TailFormTest, OpenHandsAnSggFileToTheWindowWhichAnalysesIt) {
  ClickAsUser(MainForm->TailSuspensionBitBtn);
  EXPECT_TRUE(TailForm->isVisible());
  EXPECT_FALSE(TailForm->HeaderPanel->isEnabled());
  Open(std::string("hang.SGG"), Session());
  ASSERT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  EXPECT_EQ(TailForm->windowTitle(), "Tail Suspension [hang.SGG]");
  EXPECT_TRUE(TailForm->HeaderPanel->isEnabled());
  EXPECT_EQ(TailForm->DataLengthEdit->text(), "360");
  EXPECT_EQ(TailForm->TimeThresholdUpDown->text(), "2,000");
  EXPECT_EQ(Row(TailForm->InfoSG, 0), (TRow{"Stimulation File Info", "Value"}));
  EXPECT_EQ(Row(TailForm->InfoSG, 1), (TRow{"File Name", "hang.SGG"}));
  EXPECT_EQ(Row(TailForm->InfoSG, 7), (TRow{"Recording Length", " 0 Day: 0: 6: 0"}));
  EXPECT_EQ(Row(TailForm->InfoSG, 8), (TRow{"Number of Records", "36000"}));

  // The default start of 120 s: blocks 3 to 6.
  EXPECT_EQ(Row(TailForm->ResultsSG, 0), (TRow{"Block", "Minutes", "Inactive (sec)", "Inactive (%)"}));
  // Minute 3 holds 12 still seconds out of 60, which is 20 %.
  EXPECT_EQ(Row(TailForm->ResultsSG, 1), (TRow{"3", "3", "12.00", "20.00"}));
  EXPECT_EQ(Row(TailForm->ResultsSG, 4), (TRow{"6", "6", "59.99", "99.98"}));
  // The sum is 12 + 0 + 6 + 59.99 = 77.99 s, and 77.99 over the 240 analysed seconds gives 32.50
  // %.
  EXPECT_EQ(Row(TailForm->ResultsSG, 5), (TRow{"Sum/Mean", "[ 3- 6]", "77.99", "32.50"}));
  // From a start of 120 s, no minute-range rows follow the Sum/Mean row; a start of 0 adds them,
  // as a later test shows.
  EXPECT_EQ(TailForm->ResultsSG->Cell(0, 6), "");

  ASSERT_EQ(TailForm->Series1.Count(), 4);
  EXPECT_EQ(TailForm->Series1.XValue(0), 3);
  EXPECT_NEAR(TailForm->Series1.YValue(0), 20, 1e-9);
  EXPECT_EQ(TailForm->Chart->LeftAxis().Title, "Inactive (%)");
  EXPECT_EQ(TailForm->Chart->BottomAxis().Title, "Time (minutes)");
  // The axis runs one block beyond each end of blocks 3 to 6.
  EXPECT_EQ(TailForm->Chart->BottomAxis().Minimum(), 2);
  EXPECT_EQ(TailForm->Chart->BottomAxis().Maximum(), 7);
  ClickAsUser(TailForm->TimeRadioButton);
  EXPECT_EQ(TailForm->Chart->LeftAxis().Title, "Inactive (sec)");
  // Switching to seconds replots the same blocks, so the fourth point is minute 6's 59.99 s.
  EXPECT_NEAR(TailForm->Series1.YValue(3), 59.99, 1e-9);

  const TTailTraceView* image = TailForm->Image;
  ASSERT_TRUE(image->HasTrace());
  EXPECT_EQ(image->Layout().Width, TailForm->Panel->width() - 40);
  EXPECT_FALSE(image->Trace().empty());
  EXPECT_EQ(image->Threshold(), 5);
  // The track bar reads inverted: its value of 95 stands for a threshold of 100 - 95 = 5.
  EXPECT_EQ(TailForm->ThTrackBar->value(), 95);
}

TEST_F(TailFormTest, TheTrackBarMovesTheThresholdLineButNotTheResultsUntilCalculate) {
  Open(std::string("hang.sgg"), Session());
  TailForm->ThTrackBar->setValue(70);
  // 70 on the bar becomes 100 - 70 = 30 in the up-down, the trace and DrawnThreshold alike.
  EXPECT_EQ(TailForm->ThresholdUpDown->Position(), 30);
  EXPECT_EQ(TailForm->Image->Threshold(), 30);
  EXPECT_EQ(TailForm->DrawnThreshold, 30);
  // The results still show minute 3's 12.00 s, because the new threshold waits for Calculate.
  EXPECT_EQ(TailForm->ResultsSG->Cell(2, 1), "12.00");
  // Past the threshold's 50 % the bar returns to it.
  TailForm->ThTrackBar->setValue(20);
  // A bar value of 20 would mean 80, which is beyond the limit of 50, so the up-down stops at 50
  // and pushes the bar back to 50.
  EXPECT_EQ(TailForm->ThresholdUpDown->Position(), 50);
  EXPECT_EQ(TailForm->ThTrackBar->value(), 50);
  // The up-down moves the bar as the user steps it.
  TabToAsUser(TailForm->ThresholdUpDown);
  KeyAsUser(Qt::Key_Down);
  // One step down in the up-down gives 49, and the bar shows 100 - 49 = 51.
  EXPECT_EQ(TailForm->ThTrackBar->value(), 51);
  EXPECT_EQ(TailForm->Image->Threshold(), 49);
}

TEST_F(TailFormTest, ChangingTheStartClearsTheResultsAndABadStartIsRefused) {
  Open(std::string("hang.sgg"), Session(300));
  // 300 s from 120 leave three minutes to analyse; the control keeps 240.
  EXPECT_EQ(Row(TailForm->ResultsSG, 4), (TRow{"Sum/Mean", "[ 3- 5]", "18.00", "10.00"}));
  // The Sum/Mean above is 12 + 0 + 6 = 18 s over 180 s, which is 10 %. The up-down still shows the
  // chosen 240 rather than the 180 s actually used.
  EXPECT_EQ(TailForm->AnalysisLengthUpDown->Position(), 240);
  TailForm->StartTimeComboBox->setEditText("0");
  // Editing the start alone empties both the grid and the chart.
  EXPECT_EQ(TailForm->ResultsSG->Cell(0, 4), "");
  EXPECT_EQ(TailForm->Series1.Count(), 0);
  ClickAsUser(TailForm->CalculateButton);
  // From a start of 0, blocks 1 to 4 hold 30 + 0 + 12 + 0 = 42 s, which is 17.50 % of 240 s.
  EXPECT_EQ(Row(TailForm->ResultsSG, 5), (TRow{"Sum/Mean", "[ 1- 4]", "42.00", "17.50"}));
  // The minute-range rows take their percentage of 120 s: 30 s is 25 % and 12 s is 10 %.
  EXPECT_EQ(Row(TailForm->ResultsSG, 6), (TRow{"Min 1-2", "[1-2]", "30.00", "25.00"}));
  EXPECT_EQ(Row(TailForm->ResultsSG, 7), (TRow{"Min 3-6", "[3-6]", "12.00", "10.00"}));

  // Four starts are refused, each with a message and an empty grid: one between minute marks, a
  // negative one, a non-number, and one at the end of the 300 s file.
  for (const char* start : {"90", "-60", "abc", "300"}) {
    dialogs.Messages.clear();
    TailForm->StartTimeComboBox->setEditText(start);
    ClickAsUser(TailForm->CalculateButton);
    ASSERT_EQ(dialogs.Messages.size(), 1u) << start;
    EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
    EXPECT_EQ(TailForm->ResultsSG->Cell(0, 1), "") << start;
  }
}

// A start near the end cuts one analysis short; the length the user chose
// holds for the starts and files that follow.
TEST_F(TailFormTest, TheLengthCapHoldsForOneAnalysisOnly) {
  Open(std::string("hang.sgg"), Session());
  struct TStep {
    const char* Start;
    const char* Range;  // of the Sum/Mean row
    int Blocks;
  } const steps[] = {{"300", "[ 6- 6]", 1}, {"0", "[ 1- 4]", 4}, {"+60", "[ 2- 5]", 4}, {"180", "[ 4- 6]", 3}};
  for (const TStep& step : steps) {
    TailForm->StartTimeComboBox->setEditText(step.Start);
    ClickAsUser(TailForm->CalculateButton);
    ASSERT_TRUE(dialogs.Messages.empty()) << step.Start << ": " << dialogs.Messages[0].Text.toStdString();
    // Row with a third argument of 2 compares only the first two columns.
    EXPECT_EQ(Row(TailForm->ResultsSG, step.Blocks + 1, 2), (TRow{"Sum/Mean", step.Range})) << step.Start;
    EXPECT_EQ(TailForm->Series1.Count(), step.Blocks) << step.Start;
    // The up-down keeps 240 even when a shorter length was analysed.
    EXPECT_EQ(TailForm->AnalysisLengthUpDown->Position(), 240) << step.Start;
  }
  // A longer file opened after the short analysis gets the whole 240 s.
  Open(std::string("long.sgg"), Session(600));
  // The start left at 180 covers blocks 4 to 7 of the 600 s file, the full four blocks.
  EXPECT_EQ(Row(TailForm->ResultsSG, 5, 2), (TRow{"Sum/Mean", "[ 4- 7]"}));
  EXPECT_EQ(TailForm->Series1.Count(), 4);
}

// Whatever cleared the results, switching the chart between seconds and
// percent draws nothing until Calculate.
TEST_F(TailFormTest, ClearedResultsStayClearedUntilCalculate) {
  struct TClearing {
    const char* What;
    std::function<void()> Clear;
    size_t Messages;
  } const clearings[] = {
      {"a start change", [] { TailForm->StartTimeComboBox->setEditText("0"); }, 0},
      {"a refused Calculate",
       [] {
         TailForm->StartTimeComboBox->setEditText("90");
         ClickAsUser(TailForm->CalculateButton);
       },
       1},
      {"a file too short for the start",
       [this] {
         // A start of 180 in a 200 s file leaves nothing to analyse. This lambda captures this
         // because Open is a fixture member.
         TailForm->StartTimeComboBox->setEditText("180");
         Open(std::string("short.sgg"), Session(200));
       },
       1},
  };
  for (const TClearing& c : clearings) {
    SCOPED_TRACE(c.What);
    dialogs.Messages.clear();
    // Each case reopens the default session, which analyses four blocks from 120 s.
    Open(std::string("hang.sgg"), Session());
    ASSERT_EQ(TailForm->Series1.Count(), 4);
    c.Clear();
    EXPECT_EQ(dialogs.Messages.size(), c.Messages);
    for (QRadioButton* radio : {TailForm->TimeRadioButton, TailForm->PercentTimeRadioButton}) {
      ClickAsUser(radio);
      EXPECT_EQ(TailForm->Series1.Count(), 0);
      EXPECT_EQ(TailForm->ResultsSG->Cell(0, 1), "");
    }
    TailForm->StartTimeComboBox->setEditText("0");
    ClickAsUser(TailForm->CalculateButton);
    EXPECT_NE(TailForm->Series1.Count(), 0);
    EXPECT_EQ(TailForm->ResultsSG->Cell(0, 1), "1");
    // Restores the default start so that the next case's Open again yields four blocks.
    TailForm->StartTimeComboBox->setEditText("120");
  }
}

TEST_F(TailFormTest, ARefusedFileIsReportedAndKeepsTheLoadedSignal) {
  Open(std::string("good.sgg"), Session());
  TEventFileFixture slow = Session();
  // Halving the sample rate makes the file unacceptable to the window.
  slow.SamplesPerSecond = 50;
  Open(std::string("slow.sgg"), slow);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text.toStdString(),
            "slow.sgg: the signal has 50 samples per second (tail suspension files have 100).");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_EQ(TailForm->windowTitle(), "Tail Suspension [good.sgg]");
  // The earlier file's results, such as minute 3's 12.00 s, stay in place.
  EXPECT_EQ(TailForm->ResultsSG->Cell(2, 1), "12.00");

  TailForm->OpenTailFile(QString::fromStdString(folder.File("missing.sgg")));
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "missing.sgg: Cannot Open Tail Suspension File.");
  // The 36000 samples are the earlier 360 s session, which is still loaded.
  EXPECT_EQ(TailForm->TailData.Samples.size(), 36000u);
}

TEST_F(TailFormTest, SavesAsTestXlsThroughTheSaveDialogCopiesAndCloseClears) {
  Open(std::string("hang.sgg"), Session());
  const QString workbook = QString::fromStdString(folder.File("tail.xls"));
  dialogs.AnswerFile(workbook);
  TailForm->SaveResultstoExcelFile1Click();
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  // The proposed name is Test.xls rather than a name built from hang.sgg.
  EXPECT_EQ(dialogs.SaveRequests[0].FileName, "Test.xls");
  const std::vector<TReadSheet> sheets = ReadWorkbook(workbook);
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].Cells.at({2, 0}).Text, "Inactive (sec)");
  // Row 1 of the sheet's seconds column is minute 3's 12 still seconds.
  EXPECT_EQ(sheets[0].Cells.at({2, 1}).Number, 12);

  TailForm->CopyResultstoClipboard1Click();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("\r\nSum/Mean\t[ 3- 6]\t77.99\t32.50\r\n"));

  ClickAsUser(MainForm->CloseBitBtn);
  // Closing from the main form empties both grids, the chart and the trace, and disables the
  // header again.
  EXPECT_EQ(TailForm->ResultsSG->Cell(2, 1), "");
  EXPECT_EQ(TailForm->InfoSG->Cell(1, 1), "");
  EXPECT_EQ(TailForm->Series1.Count(), 0);
  EXPECT_FALSE(TailForm->Image->HasTrace());
  EXPECT_FALSE(TailForm->HeaderPanel->isEnabled());
}

TEST_F(TailFormTest, TheKeyboardDoesWhatTheMouseDoes) {
  Open(std::string("hang.sgg"), Session());
  TailForm->activateWindow();
  TabToAsUser(TailForm->StartTimeComboBox);
  // Ctrl+A selects the start text so that typing 0 replaces it; the edit alone empties the grid.
  KeyAsUser(Qt::Key_A, "", Qt::ControlModifier);
  KeyAsUser(Qt::Key_0, "0");
  EXPECT_EQ(TailForm->StartTimeComboBox->currentText(), "0");
  EXPECT_EQ(TailForm->ResultsSG->Cell(0, 1), "");
  TabToAsUser(TailForm->CalculateButton);
  KeyAsUser(Qt::Key_Space, " ");
  // Space on the focused button calculates: minute 1 holds 30 still seconds, which is 50 %.
  EXPECT_EQ(Row(TailForm->ResultsSG, 1), (TRow{"1", "1", "30.00", "50.00"}));
  TabToAsUser(TailForm->ThTrackBar);
  KeyAsUser(Qt::Key_Up);
  // Up on the inverted bar lowers it to 94, which is a threshold of 100 - 94 = 6.
  EXPECT_EQ(TailForm->ThTrackBar->value(), 94);
  EXPECT_EQ(TailForm->Image->Threshold(), 6);
  TabToAsUser(TailForm->TimeRadioButton);
  KeyAsUser(Qt::Key_Space, " ");
  EXPECT_EQ(TailForm->Chart->LeftAxis().Title, "Inactive (sec)");
}

}  // namespace
