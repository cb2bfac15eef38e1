/*
 * Drives the results window and the segment information window as a user would, through simulated
 * clicks and keys, with scripted dialogs answering every file and message prompt. Each test gets
 * all windows created fresh in SetUp and destroyed in TearDown, and `form` points at the shared
 * results window. OpenOpenField writes an hour-long sample recording, opens it through the main
 * window's Open button and fires the piezo timer handler by hand, so the sleep score window is up
 * before a test goes on. The tests then check the recording-time labels, range checks and their
 * messages, epoch ranges, chart ticks and values, the plot configuration dialog, and the copy and
 * save menus.
 */
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/ScoreResultFixtures.h"
#include "fixtures/SyntheticSessions.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "sleep/TestFolder.h"
#include "sleep/scoring/SegmentInfo.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Seconds in an hour; recording lengths and ClockStart are counted in seconds, so RecordingLength
// of a one-hour sample equals this.
constexpr int kHour = 3600;

// The open-field sample as the sample writer makes it: an hour of beam and
// floor-sensor recording from 2026-03-16 10:00.
void WriteOpenField(const std::string& base) {
  // Both files share one base name; the test opens only the .ira and expects the piezo recording
  // to follow from it.
  const TSession session = MakeSession({TSessionKind::OpenField, kHour, 11, false, true});
  session.Ira.Write(base + ".ira");
  WritePiezoFile(base + ".piz", session.Piezo);
}

// Three hour-long blocks in each of three results, the first two identical; for example 45 minutes
// of a 60-minute block shows as 75 percent on the percent charts.
void FillThreeHours(TSubject& subject) {
  subject.FirstResult = HourBlocks({15, 45, 30}, {45, 15, 30});
  subject.SecondResult = HourBlocks({15, 45, 30}, {45, 15, 30});
  subject.ThirdResult = HourBlocks({10, 30, 20}, {5, 15, 10});
}

// Asks the bottom axis's ticker for the labels it would draw over the axis's current range, so the
// test sees the labels without painting.
QVector<QString> TickLabels(TChart& chart) {
  TChartAxis& axis = chart.BottomAxis();
  QVector<double> ticks;
  QVector<QString> labels;
  axis.Ticks(QCPRange(axis.Minimum(), axis.Maximum()), ticks, &labels);
  return labels;
}

// A left-button double click at the widget's centre, delivered synchronously with sendEvent so its
// handler has run when this returns.
void DoubleClick(QWidget* control) {
  const QPointF at(control->width() / 2.0, control->height() / 2.0);
  QMouseEvent event(QEvent::MouseButtonDblClick, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control, &event);
}

// Exact text match, so the double spaces in some item captions must be kept; a missing item is
// recorded as a non-fatal test failure.
QAction* Item(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  ADD_FAILURE() << "no menu item " << text.toStdString();
  return nullptr;
}

class InfoFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All windows are built anew for each test, so no state carries over between tests.
    CreateWindows();
    form = InfoForm;
  }
  void TearDown() override { DestroyWindows(); }

  // Open with the sample's beam recording, then the piezo timer's tick.
  void OpenOpenField() {
    base = QString::fromStdString(folder.File("open-field"));
    WriteOpenField(base.toStdString());
    // The file dialog is scripted before the click that opens it.
    dialogs.AnswerFile(base + ".ira");
    ClickAsUser(MainForm->FileOpenBitBtn);
    ASSERT_TRUE(MainForm->PiezoTimer->Enabled());
    // Called directly rather than waiting for the timer to fire, so the load finishes before the
    // next assertion.
    MainForm->PiezoTimerTimer();
    QApplication::processEvents();
    ASSERT_TRUE(SleepScoreForm->isVisible());
    // Messages raised while loading are dropped so each test sees only its own.
    dialogs.Messages.clear();
  }

  // Order is day, hour, minute, second; each value is narrowed to int16_t for the up-down control.
  void SetSpan(std::array<TUpDown*, 4> upDowns, std::array<int, 4> values) {
    for (int i = 0; i < 4; ++i) upDowns[size_t(i)]->SetPosition(int16_t(values[size_t(i)]));
  }
  std::array<TUpDown*, 4> Delay() const {
    return {form->DelayDayUpDown, form->DelayHourUpDown, form->DelayMinUpDown, form->DelaySecUpDown};
  }
  std::array<TUpDown*, 4> Analysis() const {
    return {form->AnalysisDayUpDown, form->AnalysisHourUpDown, form->AnalysisMinUpDown, form->AnalysisSecUpDown};
  }
  std::array<int, 4> AnalysisShown() const {
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) values[size_t(i)] = Analysis()[size_t(i)]->Position();
    return values;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const TMessage& m : dialogs.Messages) texts.push_back(m.Text.toStdString());
    return texts;
  }

  TTestFolder folder;
  TScriptedDialogs dialogs;
  TInfoForm* form = nullptr;
  QString base;
};

}  // namespace

TEST_F(InfoFormTest, BothWindowsOpenFromTheSleepScoreWindowWithTheRecording) {
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(SInfoForm->isVisible());
  OpenOpenField();

  // The score data button is what shows the results window and fills its labels and pickers from
  // the recording.
  ClickAsUser(SleepScoreForm->ScoreDataButton);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->RecordingStartDateLabel->text(), "Recording Start Date: 2026-03-16");
  EXPECT_EQ(form->RecordingStartTimeLabel->text(), "Recording Start Time: 10:00:00");
  EXPECT_EQ(form->RecordingEndDateLabel->text(), "Recording End Date: 2026-03-16");
  EXPECT_EQ(form->RecordingEndTimeLabel->text(), "Recording End Time: 11:00:00");
  EXPECT_EQ(form->StartDatePicker->date(), QDate(2026, 3, 16));
  EXPECT_EQ(form->StartTimePicker->time(), QTime(10, 0, 0));
  EXPECT_EQ(form->EndTimePicker->time(), QTime(11, 0, 0));
  // Setting the pickers checked no range.
  EXPECT_TRUE(dialogs.Messages.empty());
  // Nothing fills the results: the charts stay empty.
  EXPECT_EQ(form->Series1.Count(), 0);
  EXPECT_FALSE(form->ResultToolPanel->isEnabled());

  // The segment information window lists the first epoch's parameters, and
  // follows the epoch the sleep score window is on. A keyboard user opens it.
  TabToAsUser(SleepScoreForm->SegmentInfoButton);
  KeyAsUser(Qt::Key_Space, " ");
  EXPECT_TRUE(SInfoForm->isVisible());
  const TSleepScoreForm& scores = *SleepScoreForm;
  // 360 epochs in the 3600-second recording, so each epoch spans 10 seconds.
  ASSERT_EQ(scores.PFile.EpochCount, 360);
  auto shown = [] {
    std::vector<std::array<std::string, 2>> rows;
    // Reads the first 11 rows of the grid's two columns, the name and the value.
    for (int row = 0; row < 11; ++row) rows.push_back({SInfoForm->SG->Cell(0, row), SInfoForm->SG->Cell(1, row)});
    return rows;
  };
  // The fixture computes the expected rows for epoch 0 of 360 from the same segment data.
  EXPECT_EQ(shown(), SegmentInfoRows(scores.Scores.Segs, 360, 0));
  EXPECT_EQ(SInfoForm->SG->Cell(0, 1), "Seg Mean");
  EXPECT_NE(SInfoForm->SG->Cell(1, 1), "");
  // Row 5 is empty at epoch 0 and filled at epoch 200, where neighbouring epochs exist.
  EXPECT_EQ(SInfoForm->SG->Cell(1, 5), "");

  // CurrentEpoch is set directly; ShowSegmentInfo must then be called for the grid to follow it.
  SleepScoreForm->CurrentEpoch = 200;
  SleepScoreForm->ShowSegmentInfo();
  EXPECT_EQ(shown(), SegmentInfoRows(scores.Scores.Segs, 360, 200));
  EXPECT_NE(SInfoForm->SG->Cell(1, 5), "");
  EXPECT_NE(SInfoForm->SG->Cell(1, 8), "");
  // Back to the first epoch: the neighbour rows of epoch 200 do not stay.
  SleepScoreForm->CurrentEpoch = 0;
  SleepScoreForm->ShowSegmentInfo();
  EXPECT_EQ(SInfoForm->SG->Cell(1, 5), "");
}

TEST_F(InfoFormTest, CheckRangeSaysWhenTheRangeRunsPastTheRecordingAndCutsIt) {
  OpenOpenField();
  struct TCase {
    const char* What;
    std::array<int, 4> Delay, Length;
    bool ByButton;
    bool Exceeds;
    std::array<int, 4> LengthAfter;
  };
  // The cut length is the recording less the delay: 60 minutes less 30 leaves 30, 60 less 31
  // leaves 29, a day from the start leaves 1 hour, and a 2-hour delay leaves 0.
  const TCase cases[] = {
      {"Check Range, 10 minutes after 30", {0, 0, 30, 0}, {0, 0, 10, 0}, true, false, {0, 0, 10, 0}},
      {"Check Range, an hour after 30 minutes", {0, 0, 30, 0}, {0, 1, 0, 0}, true, true, {0, 0, 30, 0}},
      {"Check Range, a day from the start", {0, 0, 0, 0}, {1, 0, 0, 0}, true, true, {0, 1, 0, 0}},
      {"Check Range, 45 minutes after 31", {0, 0, 31, 0}, {0, 0, 45, 0}, true, true, {0, 0, 29, 0}},
      {"a changed delay, report or not", {0, 0, 50, 0}, {0, 0, 30, 0}, false, true, {0, 0, 10, 0}},
      {"a delay past the end", {0, 2, 0, 0}, {0, 0, 30, 0}, false, true, {0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    dialogs.Messages.clear();
    SetSpan(Delay(), c.Delay);
    SetSpan(Analysis(), c.Length);
    if (c.ByButton) {
      ClickAsUser(form->CheckRangeButton);
    } else {
      // The user steps the delay's minutes down and up again.
      form->DelayMinUpDown->stepBy(-1);
      form->DelayMinUpDown->stepBy(1);
    }
    // The check cuts the analysis length, never the recording length.
    EXPECT_EQ(form->RecordingLength, kHour);
    if (c.Exceeds) {
      ASSERT_FALSE(dialogs.Messages.empty());
      EXPECT_EQ(dialogs.Messages.back().Text, "Analysis range is exceeding recording period");
      EXPECT_EQ(dialogs.Messages.back().Caption, "Message");
      EXPECT_EQ(dialogs.Messages.back().Buttons, mbOk | mbCancel);
    } else {
      EXPECT_TRUE(dialogs.Messages.empty());
    }
    EXPECT_EQ(AnalysisShown(), c.LengthAfter);
  }
}

// Check Range checks the range the fields show, a number typed but not yet
// entered included (the button may be pressed without taking the focus, as
// through the accessibility bus).
TEST_F(InfoFormTest, CheckRangeChecksTheRangeAsTyped) {
  OpenOpenField();
  ClickAsUser(SleepScoreForm->ScoreDataButton);
  form->activateWindow();
  // Tabs to the field, selects its text with Ctrl+A so the digits replace it, then types them one
  // by one without Return.
  const auto type = [](TUpDown* field, int minutes) {
    TabToAsUser(field);
    KeyAsUser(Qt::Key_A, "", Qt::ControlModifier);
    for (const char digit : std::to_string(minutes)) KeyAsUser(Qt::Key_0 + (digit - '0'), QString(digit));
  };
  struct TCase {
    const char* What;
    int Delay, Length;  // minutes
    bool LengthLast;    // typed last, not entered; else the delay
    bool Exceeds;
    int LengthAfter;
  } const cases[] = {
      {"45 minutes typed after a delay of 31", 31, 45, true, true, 29},
      {"a delay of 31 typed after 45 minutes", 31, 45, false, true, 29},
      {"45 minutes typed after a delay of 10", 10, 45, true, false, 45},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    SetSpan(Delay(), {0, 0, 0, 0});
    SetSpan(Analysis(), {0, 0, 10, 0});
    dialogs.Messages.clear();
    TUpDown* const last = c.LengthLast ? form->AnalysisMinUpDown : form->DelayMinUpDown;
    TUpDown* const first = c.LengthLast ? form->DelayMinUpDown : form->AnalysisMinUpDown;
    type(first, c.LengthLast ? c.Delay : c.Length);
    // Return enters the first field; that partial range fits the hour, so no message is expected
    // yet.
    KeyAsUser(Qt::Key_Return);
    ASSERT_TRUE(dialogs.Messages.empty());
    // The last value stays typed but not entered when the button is clicked.
    type(last, c.LengthLast ? c.Length : c.Delay);
    ClickAsUser(form->CheckRangeButton);
    if (c.Exceeds) {
      ASSERT_EQ(dialogs.Messages.size(), 1u);
      EXPECT_EQ(dialogs.Messages[0].Text, "Analysis range is exceeding recording period");
    } else {
      EXPECT_TRUE(dialogs.Messages.empty());
    }
    // The delay keeps the typed value; only the length is cut, for example 60 less 31 leaves 29.
    EXPECT_EQ(form->DelayMinUpDown->Position(), c.Delay);
    EXPECT_EQ(AnalysisShown(), (std::array<int, 4>{0, 0, c.LengthAfter, 0}));
  }
}

TEST_F(InfoFormTest, TheStartTimeSetsTheScoreRangeInEpochs) {
  const std::string order = "Start point must be earlier than End point";
  const std::string tens = "Differences between Recording and Analysis start times must be multiples of 10 seconds.";
  struct TCase {
    std::array<int, 4> Delay, Length;
    std::vector<std::string> Messages;
    int StartEpoch, EpochCount;
  };
  // A 1-hour delay starts at epoch 360, and 10 minutes spans 60 epochs; a 25-second delay gives
  // epoch 2 with the tens message; a zero length gives the order message and no epochs.
  const TCase cases[] = {
      {{0, 1, 0, 0}, {0, 0, 10, 0}, {}, 360, 60},
      {{0, 0, 0, 25}, {0, 0, 10, 0}, {tens}, 2, 60},
      {{0, 0, 0, 20}, {0, 0, 0, 0}, {order}, 2, 0},
      {{0, 0, 0, 25}, {0, 0, 0, 0}, {order, tens}, 2, 0},
  };
  for (const TCase& c : cases) {
    dialogs.Messages.clear();
    SetSpan(Delay(), c.Delay);
    SetSpan(Analysis(), c.Length);
    // Moving the start picker a minute forward is what runs the check here; the expected epochs
    // follow the delay and length fields.
    form->StartTimePicker->setTime(form->StartTimePicker->time().addSecs(60));
    EXPECT_EQ(MessageTexts(), c.Messages);
    EXPECT_EQ(form->StartEpoch, c.StartEpoch);
    EXPECT_EQ(form->EpochCount, c.EpochCount);
    // SetScoreRange returns 1 for a range that raised no message and 0 otherwise.
    EXPECT_EQ(form->SetScoreRange(), c.Messages.empty() ? 1 : 0);
  }
}

TEST_F(InfoFormTest, ChartsAndTheirBlockLabels) {
  FillThreeHours(form->Subject);
  // 22 hours after midnight, so the three hourly labels wrap past midnight to 00:00.
  form->ClockStart = 22 * kHour;
  form->PageControl->setCurrentIndex(1);
  form->resize(1060, 546);
  form->ShowForm();
  QApplication::processEvents();

  // Before any plot there is no current result: the labels stay unwritten.
  ClickAsUser(form->ElapseTimeRadioButton);
  EXPECT_EQ(form->ResultsSG->Cell(1, 1), "");
  // One point per hour block; the active-wake series stays inactive until the plot dialog turns it
  // on.
  EXPECT_EQ(form->Series1.Count(), 3);
  EXPECT_FALSE(form->Series2.Active());

  ClickAsUser(form->RealTimeRadioButton);
  // Column 0 numbers the blocks from 1, and column 1 holds their clock times.
  EXPECT_EQ(form->ResultsSG->Cell(0, 3), "3");
  EXPECT_EQ(form->ResultsSG->Cell(1, 1), "22:00");
  EXPECT_EQ(form->ResultsSG->Cell(1, 3), "00:00");
  EXPECT_EQ(TickLabels(*form->WChart), (QVector<QString>{"22:00", "23:00", "00:00"}));
  EXPECT_EQ(TickLabels(*form->SChart), (QVector<QString>{"22:00", "23:00", "00:00"}));

  ClickAsUser(form->ElapseTimeRadioButton);
  // Elapsed time counts from 00:00 whatever the clock start.
  EXPECT_EQ(TickLabels(*form->WChart), (QVector<QString>{"00:00", "01:00", "02:00"}));
  ClickAsUser(form->BlockRadioButton);
  EXPECT_EQ(TickLabels(*form->SChart), (QVector<QString>{"1", "2", "3"}));
  // The arrow keys move the check as a click does.
  TabToAsUser(form->BlockRadioButton);
  KeyAsUser(Qt::Key_Right);
  ASSERT_TRUE(form->RealTimeRadioButton->isChecked());
  EXPECT_EQ(TickLabels(*form->SChart), (QVector<QString>{"22:00", "23:00", "00:00"}));
  ClickAsUser(form->BlockRadioButton);

  EXPECT_EQ(form->WChart->LeftAxis().Title, "Wake (% of Time)");
  // 45 of the second block's 60 minutes shows as 75 percent.
  EXPECT_DOUBLE_EQ(form->Series1.YValue(1), 75);
  EXPECT_DOUBLE_EQ(form->Series5.YValue(0), 75);
  // 10 of 60 minutes in the third block gives 100/6 percent.
  EXPECT_DOUBLE_EQ(form->Series3.YValue(2), 100.0 / 6);
  // Checking the radio button programmatically does not replot here, so PlotScoreCharts is called
  // directly.
  form->MinuteRadioButton->setChecked(true);
  form->PlotScoreCharts();
  EXPECT_EQ(form->SChart->LeftAxis().Title, "Sleep (Minutes)");
  EXPECT_DOUBLE_EQ(form->SChart->LeftAxis().Maximum(), 63);
  EXPECT_DOUBLE_EQ(form->Series5.YValue(1), 15);

  // The wake chart takes half of the chart panel.
  QApplication::processEvents();
  // The wake chart gets half of what is left of the panel's height once 2 pixels are taken off.
  EXPECT_EQ(form->WChart->height(), (form->GraphPanel->height() - 2) / 2);
}

TEST_F(InfoFormTest, DoubleClickedChartsHandOverTheirSeriesAndRedraw) {
  FillThreeHours(form->Subject);
  form->PageControl->setCurrentIndex(1);
  form->ShowForm();
  form->PlotScoreCharts();
  QApplication::processEvents();
  // One shared dialog serves both charts; each double click retargets it.
  TPlotConfigForm& dialog = *PlotConfigForm;

  DoubleClick(form->WChart);
  EXPECT_TRUE(dialog.isVisible());
  // The dialog remembers which chart to act on and that OK should redraw it from the results.
  EXPECT_EQ(dialog.TargetChart, form->WChart);
  EXPECT_TRUE(dialog.Redraw);
  // The wake chart hands over three series, and the first is selected on opening.
  ASSERT_EQ(dialog.SeriesListBox->count(), 3);
  EXPECT_EQ(dialog.SeriesListBox->item(1)->text(), "Ative Wake");
  EXPECT_EQ(dialog.SelectedSeries, &form->Series1);
  // The user shows the hidden active-wake curve with a thicker line.
  dialog.SeriesListBox->setCurrentRow(1);
  EXPECT_EQ(dialog.SelectedSeries, &form->Series2);
  EXPECT_FALSE(dialog.ShowSeriesCheckBox->isChecked());
  dialog.ShowSeriesCheckBox->setChecked(true);
  dialog.LineThicknessUpDown->setValue(3);
  // OK applies the settings and, since Redraw is set, replots the charts from the current result.
  ClickAsUser(dialog.OKButton);
  EXPECT_TRUE(form->Series2.Active());
  EXPECT_EQ(form->Series2.LineWidth, 3);
  // OK redrew the charts from the results: the curve is there with its new look.
  EXPECT_EQ(form->Series2.Count(), 3);
  EXPECT_DOUBLE_EQ(form->Series2.YValue(1), 50);
  // After the redraw the current result is the subject's first result.
  EXPECT_EQ(form->CurrentResult, &form->Subject.FirstResult);

  DoubleClick(form->SChart);
  EXPECT_EQ(dialog.TargetChart, form->SChart);
  EXPECT_TRUE(dialog.Redraw);
  // The sleep chart hands over only its one series.
  ASSERT_EQ(dialog.SeriesListBox->count(), 1);
  EXPECT_EQ(dialog.SeriesListBox->item(0)->text(), "Sleep");
  EXPECT_EQ(dialog.SelectedSeries, &form->Series5);
  dialog.LineThicknessUpDown->setValue(4);
  dialog.GraphTitleEdit->setText("Sleep of Mouse 12");
  ClickAsUser(dialog.OKButton);
  EXPECT_EQ(form->Series5.LineWidth, 4);
  EXPECT_EQ(form->SChart->Title.Text, QStringList{"Sleep of Mouse 12"});
  EXPECT_EQ(form->Series5.Count(), 3);
  // Editing the sleep chart leaves the wake chart's series as they were.
  EXPECT_EQ(form->Series1.LineWidth, 1);
}

// A chart's save is greyed until the chart shows something: the sleep chart
// once results are shown, the sleep score window's chart once a recording is.
TEST_F(InfoFormTest, ChartSavesAreGreyedUntilTheirChartsShowData) {
  // Opens the save menu through its button each time, so the enabled state is read as the user
  // sees it, then hides the menu again.
  const auto enabled = [&](const char* item) {
    ClickAsUser(form->FileSaveBitBtn);
    const bool on = Item(form->SavePopupMenu, item)->isEnabled();
    form->SavePopupMenu->hide();
    return on;
  };
  const char* const charts[] = {"Save Sleep Chart  to Windows  Metafile", "Save Segment Chart to Windows Metafile",
                                "Save Page Chart to Windows Metafile"};
  for (const char* chart : charts) EXPECT_FALSE(enabled(chart)) << chart;
  OpenOpenField();
  form->ShowScoreData();
  // The sleep chart stays greyed until results are plotted; opening a recording alone does not
  // enable it.
  EXPECT_FALSE(enabled(charts[0]));
  EXPECT_TRUE(enabled(charts[1]));
  EXPECT_TRUE(enabled(charts[2]));
  FillThreeHours(form->Subject);
  form->PlotScoreCharts();
  for (const char* chart : charts) EXPECT_TRUE(enabled(chart)) << chart;
}

TEST_F(InfoFormTest, CopiesAndMetafileSaves) {
  OpenOpenField();
  form->ShowScoreData();
  QApplication::processEvents();

  // The chart items of the menus do nothing: they are shown greyed.
  for (const char* inert : {"Copy Segment Chart to Clipboard", "Copy Page Chart to Clipboard",
                            "Copy Wake Chart to Clipboard", "Copy Sleep Chart to Clipboard"})
    EXPECT_FALSE(Item(form->CopyPopupMenu, inert)->isEnabled()) << inert;
  EXPECT_FALSE(Item(form->SavePopupMenu, "Save Wake Chart to Windows Metafile")->isEnabled());
  EXPECT_FALSE(Item(form->SavePopupMenu, "Save Results To Excel File")->isEnabled());

  // Two cells are filled so the copied table text is not empty.
  form->ResultsSG->SetCell(0, 1, "1");
  form->ResultsSG->SetCell(1, 1, "10:00");
  Item(form->CopyPopupMenu, "Copy Results to Clipboard")->trigger();
  // Copying puts the grid's whole table text on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), form->ResultsSG->Table().Text());
  form->ScoreListSG->SetCell(3, 2, "Wake");
  Item(form->CopyPopupMenu, "Copy Score List to Clipboard")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), form->ScoreListSG->Table().Text());
  form->Memo->setPlainText("Mouse 12 slept after the lights went out");
  form->Memo->selectAll();
  // The notes item puts the memo's selected text on the clipboard.
  Item(form->SavePopupMenu, "Save Experimental Notes")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mouse 12 slept after the lights went out");

  FillThreeHours(form->Subject);  // the sleep chart shows results
  form->PlotScoreCharts();
  struct TSave {
    const char* Item;
    QString Suffix;
  };
  const TSave saves[] = {
      {"Save Sleep Chart  to Windows  Metafile", "-Sleep.WMF"},
      {"Save Segment Chart to Windows Metafile", "-Segment.WMF"},
      {"Save Page Chart to Windows Metafile", "-Page.WMF"},
  };
  for (const TSave& s : saves) {
    SCOPED_TRACE(s.Item);
    // Each save answers the dialog with its own file, so the three saves leave three files.
    const QString target = QString::fromStdString(folder.File("chart")) + s.Suffix;
    dialogs.AnswerFile(target);
    Item(form->SavePopupMenu, s.Item)->trigger();
    ASSERT_FALSE(dialogs.SaveRequests.empty());
    // The proposed name is the recording's base plus the chart's suffix, not the name the dialog
    // is answered with.
    EXPECT_EQ(dialogs.SaveRequests.back().FileName, base + s.Suffix);
    EXPECT_EQ(dialogs.SaveRequests.back().Filter, "Windows Metafile (*.WMF)|*.wmf");
    std::ifstream in(target.toStdString(), std::ios::binary);
    // Reads the whole written file as bytes.
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes[0], 0xD7);  // the placeable metafile's key
    EXPECT_EQ(bytes[1], 0xCD);
  }
  // A cancelled dialog writes nothing.
  dialogs.AnswerFile("");
  Item(form->SavePopupMenu, "Save Sleep Chart  to Windows  Metafile")->trigger();
  // Still only the three files from the saves above.
  EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList({"*.WMF"}).size(), 3);

  // Close hides the window; it keeps what it shows.
  ClickAsUser(form->CloseBitBtn);
  EXPECT_FALSE(form->isVisible());
}

