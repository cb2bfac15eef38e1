/*
 * Drives the sleep score window as a user would and checks what it shows, saves and reports. Each
 * test first writes a recording, and often a score file named after it with ".PIZ.psf", into a
 * test folder. It then opens the recording through the main window or OpenPiezoFile and checks the
 * summary grid, charts, info labels, score bytes and dialog messages. The scripted dialogs replace
 * the real ones: an answer must be queued before the click that asks for it, and every message
 * shown is recorded for the test to inspect. SetUp builds all windows and TearDown destroys them,
 * so no state carries between tests.
 */
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/Bytes.h"
#include "fixtures/PiezoFixtures.h"
#include "platform/FileDialogs.h"
#include "platform/ResultGrid.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "sleep/TestFolder.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

using TRow = std::vector<std::string>;

// One hour is 360 epochs because the window reports 1440 epochs for a four-hour recording, which
// makes each epoch 10 seconds.
constexpr int kHour = 360;  // epochs

// Four fully scored hours: hour 0 wake; hour 1: 72 epochs sleep, then wake;
// hour 2 sleep; hour 3: 108 epochs sleep, then wake.
std::vector<int8_t> FourHourStates() {
  // The counts add up to 360+72+288+360+108+252 = 1440, one state per epoch of four hours. Hour 1
  // is therefore 288/360 = 80% wake, hour 3 is 70% wake, and the mean wake is (100+80+0+70)/4 =
  // 62.5%.
  std::vector<int8_t> states;
  auto add = [&](int count, int8_t state) { states.insert(states.end(), size_t(count), state); };
  add(kHour, kWake);
  add(72, kSleep);
  add(kHour - 72, kWake);
  add(kHour, kSleep);
  add(108, kSleep);
  add(kHour - 108, kWake);
  return states;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class SleepScoreFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // form is copied from the global window pointer only after CreateWindows, so each test holds
    // the window built for it.
    CreateWindows();
    form = SleepScoreForm;
  }
  void TearDown() override { DestroyWindows(); }

  // A silent recording at one sample per second from 2026-03-14 22:30:00:
  // automatic scoring finds every epoch asleep.
  QString WriteRecording(const char* name, int hours) {
    // All samples are zero at one per second, so 4 hours gives 14400 samples and 1440 epochs.
    TPiezoFixture recording;
    recording.Rate = 1;
    recording.Samples.assign(size_t(hours) * 3600, 0);
    WritePiezoFile(folder.File(name), recording);
    return QString::fromStdString(folder.File(name));
  }

  // The recording opened as the user does it: Open, then the piezo timer's tick.
  // The messages after the locomotion window's are left for the test.
  void OpenThroughMainWindow(const QString& path, size_t laterMessages = 0) {
    // The file answer is queued first because the Open click asks for the file name during the
    // click itself.
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
    // The recording has no .ira partner: the locomotion window says so, and
    // the piezo recording is loaded all the same.
    ASSERT_EQ(dialogs.Messages.size(), 1 + laterMessages);
    // The first message always belongs to the locomotion window. It is erased so that index 0 is
    // the first message the test itself expects.
    EXPECT_EQ(dialogs.Messages[0].Text, QFileInfo(path).completeBaseName() + ".ira: Cannnot Open IR File.");
    dialogs.Messages.erase(dialogs.Messages.begin());
    // The tick is called directly instead of waiting for the timer. The assertion checks that Open
    // armed the timer, so the call follows the user's path.
    ASSERT_TRUE(MainForm->PiezoTimer->Enabled());
    MainForm->PiezoTimerTimer();
    QApplication::processEvents();
  }

  TRow Row(int row) const {
    TRow cells;
    // Reads the six columns of one summary row: block, hour, real time, wake, sleep and finished.
    for (int c = 0; c < 6; ++c) cells.push_back(form->SummarySG->Cell(c, row));
    return cells;
  }

  // Bottom-axis labels as the chart draws them.
  static QVector<QString> TickLabels(TChart& chart) {
    // Computes ticks over the axis's whole shown range, so the labels are exactly those the chart
    // would draw.
    TChartAxis& axis = chart.BottomAxis();
    QVector<double> ticks;
    QVector<QString> labels;
    axis.Ticks(QCPRange(axis.Minimum(), axis.Maximum()), ticks, &labels);
    return labels;
  }

  TTestFolder folder;
  TScriptedDialogs dialogs;
  TSleepScoreForm* form = nullptr;
};

}  // namespace

TEST_F(SleepScoreFormTest, OpenAndThePiezoTimerShowTheRecordingItsScoresAndSummary) {
  const QString path = WriteRecording("M1.piz", 4);
  const std::vector<uint8_t> params = ScoreParamsBytes(4 * kHour, 5);
  WriteScoreFixture(folder.File("M1.PIZ.psf"), params, FourHourStates());
  // Before any recording is open, the command panel is disabled.
  EXPECT_FALSE(form->CommandPanel->isEnabled());

  OpenThroughMainWindow(path);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), path);
  EXPECT_TRUE(form->CommandPanel->isEnabled());
  EXPECT_EQ(form->Session.ScoreFileName, folder.File("M1.PIZ.psf"));
  EXPECT_EQ(SleepDataForm->EpochCount, 4 * kHour);

  const std::vector<std::pair<int, std::string>> info = {
      {1, "M1.piz"}, {4, "1"}, {5, "2026-03-14"}, {6, "22:30:00"}, {8, " 0 Days and  4: 0: 0"}, {9, "1.2"}};
  for (const auto& [row, text] : info) EXPECT_EQ(form->FileSG->Cell(1, row), text) << "row " << row;
  EXPECT_EQ(form->FileSG->Cell(0, 2), "Sacle");
  for (TUpDown* fixed : {form->RDayUpDown, form->RMinUpDown, form->RSecUpDown})
    EXPECT_EQ(fixed->maximum(), 0);
  EXPECT_EQ(form->RHourUpDown->Position(), 4);
  EXPECT_EQ(form->RHourUpDown->minimum(), 4);
  EXPECT_EQ(form->RHourUpDown->maximum(), 4);
  EXPECT_EQ(form->AnalysisHourUpDown->Position(), 4);
  EXPECT_EQ(InfoForm->RecordingStartDateLabel->text(), "Recording Start Date: 2026-03-14");
  EXPECT_EQ(InfoForm->RecordingStartTimeLabel->text(), "Recording Start Time: 22:30:00");
  // A 22:30 start plus 4 hours ends at 02:30 the next day. RecEnd and RecStart differ by 4/24
  // because they count in days.
  EXPECT_EQ(InfoForm->RecordingEndDateLabel->text(), "Recording End Date: 2026-03-15");
  EXPECT_EQ(InfoForm->RecordingEndTimeLabel->text(), "Recording End Time: 02:30:00");
  EXPECT_NEAR(InfoForm->RecEnd - InfoForm->RecStart, 4.0 / 24, 1e-9);

  // The score file's states stand; every epoch was scored, so nothing changed.
  EXPECT_EQ(std::vector<int8_t>(form->Scores.States.begin(), form->Scores.States.begin() + 4 * kHour),
            FourHourStates());
  EXPECT_EQ(Row(0), (TRow{"Block", "Hour", "Real Time", "Wake (%)", "Sleep (%)", "Finished"}));
  EXPECT_EQ(Row(1), (TRow{"1", "0", "22:30", "100.0", "  0.0", "Yes"}));
  // Block 4 is hour 3, whose real time is 22:30 + 3 h = 1:30. Its sleep is 108/360 = 30%.
  EXPECT_EQ(Row(4), (TRow{"4", "3", " 1:30", " 70.0", " 30.0", "Yes"}));
  EXPECT_EQ(Row(6), (TRow{"Mean", "", "", " 62.5", " 37.5", ""}));
  // Seven rows in all: the header, four blocks on rows 1 to 4, and the mean on row 6.
  EXPECT_EQ(form->SummarySG->RowCount(), 7);
}

TEST_F(SleepScoreFormTest, TheSummaryFollowsBlockSizeUnitAndDelay) {
  const QString path = WriteRecording("M2.piz", 4);
  WriteScoreFixture(folder.File("M2.PIZ.psf"), ScoreParamsBytes(4 * kHour), FourHourStates());
  OpenThroughMainWindow(path);

  // 30-minute blocks split four hours into eight, so the mean moves to row 10 and the grid grows
  // to 11 rows. Block 3 covers epochs 360 to 539, with 72 of its 180 epochs asleep, which gives
  // 40% sleep.
  form->BlockSizeUpDown->setValue(30);  // as the user's arrows or typing do
  EXPECT_EQ(form->SummarySG->RowCount(), 11);
  EXPECT_EQ(Row(3), (TRow{"3", "1", "23:30", " 60.0", " 40.0", "Yes"}));
  EXPECT_EQ(Row(4), (TRow{"4", "1.5", " 0: 0", "100.0", "  0.0", "Yes"}));

  // In minutes, 60% wake of a 30-minute block is 18.0. The mean row shows 62.5% and 37.5% of 30
  // minutes.
  form->MinuteRadioButton->setChecked(true);
  EXPECT_EQ(Row(0)[3], "Wake (min)");
  EXPECT_EQ(Row(3), (TRow{"3", "1", "23:30", " 18.0", " 12.0", "Yes"}));
  EXPECT_EQ(Row(10), (TRow{"Mean", "", "", " 18.8", " 11.2", ""}));

  form->PercentRadioButton->setChecked(true);
  // A 60-minute block with a 30-minute delay leaves 3.5 hours of data, which is less than the
  // analysis range, so the message appears. Block 1 starts at 23:00 and covers epochs 180 to 539:
  // 288 wake of 360 gives 80%. Blocks 2 and 3 give 50% and 20%, so the mean is 50%.
  form->BlockSizeUpDown->setValue(60);
  form->DelayMinUpDown->setValue(30);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Sleep Analysis Range Exceeds Data Length");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbOk);
  EXPECT_EQ(Row(1), (TRow{"1", "0", "23: 0", " 80.0", " 20.0", "Yes"}));
  EXPECT_EQ(Row(5), (TRow{"Mean", "", "", " 50.0", " 50.0", ""}));

  // With no block, the bottom axis still ends at 0 + 0.9, just as four blocks give 0.1 to 4.9.
  form->DelayHourUpDown->setValue(5);  // past the data: no block
  EXPECT_EQ(form->SummarySG->RowCount(), 3);
  EXPECT_EQ(Row(2), (TRow{"Mean", "", "", "", "", ""}));
  EXPECT_EQ(form->Series1.Count(), 0);
  EXPECT_DOUBLE_EQ(form->WakeChart->BottomAxis().Maximum(), 0.9);
}

TEST_F(SleepScoreFormTest, ChartPointsAxesAndTickLabels) {
  const QString path = WriteRecording("M3.piz", 4);
  WriteScoreFixture(folder.File("M3.PIZ.psf"), ScoreParamsBytes(4 * kHour), FourHourStates());
  OpenThroughMainWindow(path);

  ASSERT_EQ(form->Series1.ParentChart(), form->WakeChart);
  ASSERT_EQ(form->Series5.ParentChart(), form->SleepChart);
  const double wake[] = {100, 80, 0, 70};
  ASSERT_EQ(form->Series1.Count(), 4);
  ASSERT_EQ(form->Series5.Count(), 4);
  for (int b = 0; b < 4; ++b) {
    EXPECT_DOUBLE_EQ(form->Series1.XValue(b), b + 1);
    EXPECT_NEAR(form->Series1.YValue(b), wake[b], 1e-4);
    EXPECT_NEAR(form->Series5.YValue(b), 100 - wake[b], 1e-4);
  }
  for (TChart* chart : {form->WakeChart, form->SleepChart}) {
    EXPECT_DOUBLE_EQ(chart->BottomAxis().Minimum(), 0.1);
    EXPECT_DOUBLE_EQ(chart->BottomAxis().Maximum(), 4.9);
    EXPECT_DOUBLE_EQ(chart->LeftAxis().Maximum(), 100);
  }
  EXPECT_EQ(form->WakeChart->LeftAxis().Title, "Wake (% of time)");
  EXPECT_EQ(form->SleepChart->LeftAxis().Title, "Sleep (% of time)");

  // Block labels count from 1, elapsed-time labels count hours from 0, and real-time labels add
  // each hour to the 22:30 start.
  EXPECT_EQ(TickLabels(*form->WakeChart), (QVector<QString>{"1", "2", "3", "4"}));
  form->ElapseTimeRadioButton->setChecked(true);
  EXPECT_EQ(TickLabels(*form->SleepChart), (QVector<QString>{"0", "1", "2", "3"}));
  form->RealTimeRadioButton->setChecked(true);
  EXPECT_EQ(TickLabels(*form->WakeChart), (QVector<QString>{"22:30", "23:30", " 0:30", " 1:30"}));

  form->MinuteRadioButton->setChecked(true);
  // In minutes, block 2's 20% sleep of 60 minutes is 12, and the left axis tops out at the block
  // length of 60 minutes.
  EXPECT_NEAR(form->Series5.YValue(1), 12, 1e-4);
  EXPECT_DOUBLE_EQ(form->SleepChart->LeftAxis().Maximum(), 60);
  EXPECT_EQ(form->WakeChart->LeftAxis().Title, "Wake (minutes)");
}

TEST_F(SleepScoreFormTest, SaveWritesTheParameterBlockAndEveryEpochState) {
  const QString path = WriteRecording("M4.piz", 4);
  const std::vector<uint8_t> params = ScoreParamsBytes(4 * kHour, 9);  // reserved bytes kept
  WriteScoreFixture(folder.File("M4.PIZ.psf"), params, FourHourStates());
  OpenThroughMainWindow(path);

  // The shared dialog is given another filter beforehand, so the request shows that Save sets the
  // .psf filter and index 1 itself.
  SharedSaveDialog().Filter = "Windows Metafile (*.WMF)|*.wmf";
  SharedSaveDialog().FilterIndex = 2;
  // The answer has no extension. The file lands at saved.psf through the request's default
  // extension.
  dialogs.AnswerFile(QString::fromStdString(folder.File("saved")));
  ClickAsUser(form->FileSaveBitBtn);
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  const TFileRequest& request = dialogs.SaveRequests[0];
  EXPECT_EQ(request.FileName.toStdString(), folder.File("M4.PIZ.psf"));
  EXPECT_EQ(request.DefaultExt, "psf");
  EXPECT_EQ(request.Filter, "Piezo Score File (*.psf)|*.psf");
  EXPECT_EQ(request.FilterIndex, 1);
  // The saved bytes are the fixture's parameter block, its reserved bytes included, followed by
  // every epoch state.
  EXPECT_EQ(FileBytes(folder.File("saved.psf")), ScoreFileBytes(params, FourHourStates()));
  EXPECT_EQ(form->Session.ScoreFileName, folder.File("saved.psf"));
  // Opening the recording will not read that name: the user was asked first.
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbYes | mbNo);
  dialogs.Messages.clear();

  // Cancelled: nothing is written and the name stays.
  ClickAsUser(form->FileSaveBitBtn);
  EXPECT_EQ(form->Session.ScoreFileName, folder.File("saved.psf"));

  // A file that cannot be written is reported; the name chosen is kept.
  const QString unwritable = QString::fromStdString(folder.File("no such folder/x.psf"));
  dialogs.AnswerFile(unwritable);
  ClickAsUser(form->FileSaveBitBtn);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "Cannot save score file " + unwritable + ".");
  EXPECT_EQ(dialogs.Messages[1].Caption, "Error Message");
}

TEST_F(SleepScoreFormTest, ReopeningKeepsSavedScoresAndAutoScoreReplacesThem) {
  const QString path = WriteRecording("M5.piz", 2);
  const std::string scoreFile = folder.File("M5.PIZ.psf");
  // 103 bytes is one short of the 104-byte parameter block that every saved file starts with, so
  // the file is refused and a second message is expected.
  WriteFileBytes(scoreFile, std::vector<uint8_t>(103, 1));  // shorter than a parameter block: not read
  OpenThroughMainWindow(path, 1);
  EXPECT_EQ(Row(1), (TRow{"1", "0", "22:30", "  0.0", "100.0", "Yes"}));  // silent: asleep
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("The score file " + QString::fromStdString(scoreFile) + " is not used"));
  dialogs.Messages.clear();

  // Corrections as the raw-data viewer makes them: the first hour awake.
  std::fill(form->Scores.States.begin(), form->Scores.States.begin() + kHour, kWake);
  form->ShowSleepSummary();
  dialogs.AnswerFile(QString::fromStdString(scoreFile));
  form->FileSaveBitBtnClick();
  EXPECT_EQ(FileBytes(scoreFile).size(), 104u + 2 * kHour);

  // Reopening reads the saved file. Hour 0 now shows as wake, while the automatic scoring had
  // found it asleep.
  ASSERT_TRUE(form->OpenPiezoFile(path));
  EXPECT_EQ(Row(1), (TRow{"1", "0", "22:30", "100.0", "  0.0", "Yes"}));
  EXPECT_EQ(Row(2), (TRow{"2", "1", "23:30", "  0.0", "100.0", "Yes"}));

  // The corrections read back are the user's: Auto Score asks first.
  dialogs.AnswerMessage(mbYes);
  ClickAsUser(form->ScoreBitBtn);
  EXPECT_EQ(Row(1), (TRow{"1", "0", "22:30", "  0.0", "100.0", "Yes"}));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_TRUE(dialogs.Messages[0].Text.startsWith(
      "Epochs of M5.piz were scored by hand: the automatic scores differ in 360 epochs."))
      << dialogs.Messages[0].Text.toStdString();
}

TEST_F(SleepScoreFormTest, ARefusedFileIsReportedAndTheLoadedRecordingStays) {
  const QString path = WriteRecording("M6.piz", 1);
  ASSERT_TRUE(form->OpenPiezoFile(path));
  // The table text is kept so that each refused open can be shown to leave the summary untouched.
  const std::string table = form->SummarySG->Table().Text();
  WriteFileBytes(folder.File("bad.piz"), {0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 'L', 0});

  // A malformed file and a missing one must both fail, report one message each, and leave the
  // loaded recording's title, name and summary as they were.
  for (const std::string name : {"bad.piz", "missing.piz"}) {
    SCOPED_TRACE(name);
    dialogs.Messages.clear();
    EXPECT_FALSE(form->OpenPiezoFile(QString::fromStdString(folder.File(name))));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Session.PiezoFileName, path.toStdString());
    EXPECT_EQ(form->SummarySG->Table().Text(), table);
  }
  // Messages are cleared at the start of each pass, so this is the text from the missing file.
  EXPECT_EQ(dialogs.Messages[0].Text, "Cannot open piezo file.");
}

// A recording cut short of the length its header gives opens as what it
// holds, and the user is told once, by name, how much of it is there.
TEST_F(SleepScoreFormTest, ARecordingCutShortSaysOnceHowMuchOfItIsThere) {
  TPiezoFixture recording;
  recording.Rate = 1;
  // The body holds 7230 seconds while the header value claims 14400, so the file is read as 2
  // hours and 30 seconds.
  recording.Samples.assign(size_t(2) * 3600 + 30, 0);
  recording.Value = 4 * 3600;
  WritePiezoFile(folder.File("cut.piz"), recording);
  const QString path = QString::fromStdString(folder.File("cut.piz"));

  OpenThroughMainWindow(path, 1);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "cut.piz: the file ends after 7230 of the 14400 seconds its header gives.");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->RHourUpDown->Position(), 2);
  EXPECT_EQ(form->RSecUpDown->Position(), 30);
  EXPECT_EQ(Row(2), (TRow{"2", "1", "23:30", "  0.0", "100.0", "Yes"}));
}

TEST_F(SleepScoreFormTest, CloseFromTheMainWindowClearsTheSleepWindow) {
  const QString path = WriteRecording("M7.piz", 2);
  OpenThroughMainWindow(path);

  // Not the active window: the recording is closed all the same.
  MainForm->activateWindow();
  QApplication::processEvents();
  ClickAsUser(MainForm->CloseBitBtn);
  EXPECT_FALSE(form->CommandPanel->isEnabled());
  EXPECT_EQ(form->WakeChart->SeriesCount(), 0);

  OpenThroughMainWindow(path);
  // The info tool panel is enabled by hand so that the check below can see Close disable it.
  InfoForm->ResultToolPanel->setEnabled(true);
  form->ShowForm();
  QApplication::processEvents();
  ASSERT_TRUE(form->IsActive());
  MainForm->CloseBitBtnClick();
  EXPECT_FALSE(form->CommandPanel->isEnabled());
  EXPECT_FALSE(InfoForm->ResultToolPanel->isEnabled());
  EXPECT_EQ(form->WakeChart->SeriesCount(), 0);
  EXPECT_EQ(form->SleepChart->SeriesCount(), 0);
  EXPECT_EQ(form->SummarySG->Cell(0, 0), "");
  EXPECT_EQ(form->SummarySG->Cell(3, 1), "");

  // The options show nothing of a closed recording, and check no range.
  form->MinuteRadioButton->setChecked(true);
  form->DelayHourUpDown->setValue(3);
  EXPECT_EQ(form->SummarySG->Cell(0, 0), "");
  EXPECT_EQ(form->WakeChart->SeriesCount(), 0);
  EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(SleepScoreFormTest, CopyAndRawDataCommands) {
  struct TViewerDouble : TSleepDataForm {
    using TSleepDataForm::TSleepDataForm;
    int Pages = 0;
    void ShowSleepPage() override { ++Pages; }
  } viewer(form->Session, MainForm);
  TSleepDataForm* real = SleepDataForm;
  SleepDataForm = &viewer;
  ASSERT_TRUE(form->OpenPiezoFile(WriteRecording("M8.piz", 2)));
  EXPECT_EQ(viewer.EpochCount, 2 * kHour);
  ClickAsUser(form->RawDataButton);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(viewer.Pages, 1);
  SleepDataForm = real;

  const QList<QAction*> items = form->CopyPopupMenu->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Copy Summary to Clipboard");
  EXPECT_EQ(items[1]->text(), "Copy Wake Plot to Clipboard");
  EXPECT_EQ(items[2]->text(), "Copy Sleep Plot to  Clipboard");
  // Copying the summary must put on the clipboard exactly the grid's table text.
  items[0]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), form->SummarySG->Table().Text());
  items[1]->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}
