// The score data window's charts and block labels, its analysis range, and
// its copies and metafile saves.
#include "sleep/ui/InfoForm.h"

#include "common/DayDateTime.h"
#include "platform/DialogSeam.h"
#include "platform/DurationUpDown.h"
#include "platform/FileDialogs.h"
#include "platform/Paths.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "sleep/scoring/AnalysisRange.h"
#include "sleep/scoring/ScoreRange.h"
#include "sleep/ui/AnalysisSpans.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

// The span the four fields show, a number typed but not yet entered included:
// a button pressed without taking the focus (as through the accessibility
// bus) leaves it unentered. Entering it here runs no change handler, so the
// range is checked once.
TLengthParts SpanOf(const TDurationUpDown& span) {
  // Takes each of the four parts (day, hour, minute, second) in turn.
  for (TUpDown* part : {span.Day, span.Hour, span.Min, span.Sec}) {
    // The blocker lives for one pass of the loop, so each field's signals come back as soon as its
    // text is taken.
    const QSignalBlocker quiet(part);
    part->interpretText();
  }
  // The span is read only after every field has taken its text.
  return SpanParts(span);
}

// Both charts take their value scale and block range from the same chart data, so the wake and
// sleep charts line up; only the title differs.
void ShowValueAxis(TChart& chart, const TScoreChartData& data, const std::string& title) {
  TChartAxis& values = chart.LeftAxis();
  values.SetMinMax(data.ValueMinimum, data.ValueMaximum);
  values.SetIncrement(data.ValueIncrement);
  values.Title = QString::fromStdString(title);
  // The bottom axis runs from 0 to the data's block maximum, whatever points the series hold.
  chart.BottomAxis().SetMinMax(0, data.BlockMaximum);
}

void ShowPoints(TChartSeries& series, const std::vector<TSummaryPoint>& points) {
  // Points get no label and keep the series' own colour; callers clear the series first, so each
  // call adds a fresh set.
  for (const TSummaryPoint& p : points) series.AddXY(p.X, p.Y, QString(), series.SeriesColor());
}

// A picker set from code runs no handler.
void ShowDayNumber(QDateEdit* date, QTimeEdit* time, double days) {
  const QSignalBlocker quietDate(date), quietTime(time);
  date->setDate(QDate::fromString(QString::fromStdString(DayNumberDateText(days)), "yyyy-MM-dd"));
  time->setTime(QTime::fromString(QString::fromStdString(DayNumberTimeText(days)), "HH:mm:ss"));
}

}  // namespace

void TInfoForm::PlotScoreCharts() {
  // All four series are emptied first, so a replot never stacks new points on old ones.
  for (TChartSeries* series : {&Series1, &Series2, &Series3, &Series5}) series->Clear();
  CurrentResult = &Subject.SecondResult;
  // The radio button picks only the unit; ScoreChartData computes every value from Subject.
  const TSummaryUnit unit = MinuteRadioButton->isChecked() ? TSummaryUnit::Minutes : TSummaryUnit::Percent;
  const TScoreChartData data = ScoreChartData(Subject, unit);
  ShowValueAxis(*WChart, data, data.WakeTitle);
  ShowPoints(Series1, data.Wake);
  ShowPoints(Series2, data.ActiveWake);
  ShowPoints(Series3, data.QuietWake);
  ShowValueAxis(*SChart, data, data.SleepTitle);
  // When the call ends, CurrentResult is the first result, so block labels filled afterwards
  // follow it.
  CurrentResult = &Subject.FirstResult;
  ShowPoints(Series5, data.Sleep);
  WChart->Invalidate();
  SChart->Invalidate();
}

void TInfoForm::WChartGetAxisLabel(TChartAxis& axis, int index, QString& label) {
  // Each chart passes itself, so the bottom-axis test compares against that chart's own axis.
  BlockAxisLabel(*WChart, axis, index, label);
}

void TInfoForm::SChartGetAxisLabel(TChartAxis& axis, int index, QString& label) {
  BlockAxisLabel(*SChart, axis, index, label);
}

void TInfoForm::BlockAxisLabel(TChart& chart, TChartAxis& axis, int index, QString& label) {
  // Only the bottom axis gets block labels; for other axes label is left untouched.
  if (&axis != &chart.BottomAxis()) return;
  // Labels are read from the results grid that FillBlockLabels writes, and the block button's
  // state is passed along with the point index.
  label = QString::fromStdString(::BlockAxisLabel(ResultsSG->Table(), BlockRadioButton->isChecked(), index));
}

void TInfoForm::FillBlockLabels(TBlockClock clock) {
  // Nothing is written before a plot has set a result.
  if (!CurrentResult) return;
  const auto rows = BlockLabelRows(*CurrentResult, clock, ClockStart);
  for (size_t k = 0; k < rows.size(); ++k) {
    // Row k of the label rows goes to grid row k + 1, leaving row 0 as it is; columns 0 and 1 take
    // the row's two texts.
    ResultsSG->SetCell(0, int(k) + 1, rows[k][0]);
    ResultsSG->SetCell(1, int(k) + 1, rows[k][1]);
  }
}

// The grid is not rewritten here; the replot makes the axis read the button's new state.
void TInfoForm::BlockRadioButtonMouseUp() { PlotScoreCharts(); }

void TInfoForm::RealTimeRadioButtonMouseUp() {
  // The grid is filled before the replot, because the axis labels are read from it.
  FillBlockLabels(TBlockClock::RealTime);
  PlotScoreCharts();
}

void TInfoForm::ElapseTimeRadioButtonMouseUp() {
  FillBlockLabels(TBlockClock::ElapsedTime);
  PlotScoreCharts();
}

// The same message whether the user asked for the check or changed the range:
// either way the length is cut, and the user should know why.
bool TInfoForm::CheckAnalysisRange([[maybe_unused]] bool report) {
  // The length is read from the session at every check, so a recording loaded since the last check
  // is used.
  RecordingLength = Session.PFile.LengthSeconds;
  const TScoreRangeCheck check =
      CheckScoreRange(RecordingLength, SpanOf(*DelaySpan), SpanOf(*AnalysisSpan));
  if (!check.Exceeds) return true;
  // The button the user presses is not read.
  MessageBox(QString::fromStdString(check.Message), "Message", mbOk | mbCancel);
  // Example: a recording of 86400 s with a 3600 s delay and an 86400 s analysis is cut to 82800 s.
  AnalysisSpan->SetSeconds(SecondsOf(check.Length));
  return true;
}

uint8_t TInfoForm::SetScoreRange() {
  const TScoreRange range =
      ScoreRangeOf(SpanOf(*DelaySpan), SpanOf(*AnalysisSpan));
  // Every range field is overwritten even when messages report faults, so callers must test the
  // return value before using them.
  AnalysisSeconds = range.AnalysisSeconds;
  DelaySeconds = range.DelaySeconds;
  RangeStart = range.RangeStart;
  RangeEnd = range.RangeEnd;
  RangeLength = range.RangeLength;
  EpochSeconds = range.EpochSeconds;
  StartEpoch = range.StartEpoch;
  EndEpoch = range.EndEpoch;
  EpochCount = range.EpochCount;
  // Each message gets its own box, one after another.
  for (const std::string& message : range.Messages) MessageBox(QString::fromStdString(message), "Message");
  return range.Messages.empty() ? 1 : 0;
}

void TInfoForm::ShowRecordingTimes() {
  const TPiezoFileInfo& info = Session.FileInfo;
  // ShowScoreData later places the pickers from RecStart and RecEnd copied here.
  RecStartDate = info.RecStartDate;
  RecStartTime = info.RecStartTime;
  RecStart = info.RecStart;
  RecEndDate = info.RecEndDate;
  RecEndTime = info.RecEndTime;
  RecEnd = info.RecEnd;
  RecordingStartDateLabel->setText(QString::fromStdString(info.StartDateLabel));
  RecordingStartTimeLabel->setText(QString::fromStdString(info.StartTimeLabel));
  RecordingEndDateLabel->setText(QString::fromStdString(info.EndDateLabel));
  RecordingEndTimeLabel->setText(QString::fromStdString(info.EndTimeLabel));
}

void TInfoForm::ShowScoreData() {
  // Without a loaded recording the pickers keep what they show.
  if (RecStart != 0) ShowDayNumber(StartDatePicker, StartTimePicker, RecStart);
  if (RecEnd != 0) ShowDayNumber(EndDatePicker, EndTimePicker, RecEnd);
  ShowForm();
}

void TInfoForm::CopyResultstoClipboard1Click() { ResultsSG->CopyToClipboard(); }

void TInfoForm::CopyScoreListtoClipboard1Click() { ScoreListSG->CopyToClipboard(); }

// Only the selected text of the notes is copied.
void TInfoForm::CopyExperimentalNotestoClipboard1Click() { Memo->copy(); }

void TInfoForm::WChartDblClick() {
  // Nothing happens while the plot configuration window does not exist. When it does, it gets the
  // chart, its series by name and a replot to run after changes.
  if (PlotConfigForm)
    PlotConfigForm->ConfigureChart(WChart, NamedSeries({"Wake", "Ative Wake", "Quiet Wake"}, WakeSeries),
                                   [this] { PlotScoreCharts(); });
}

void TInfoForm::SChartDblClick() {
  if (PlotConfigForm)
    PlotConfigForm->ConfigureChart(SChart, NamedSeries({"Sleep"}, SleepSeries), [this] { PlotScoreCharts(); });
}

// The proposed names start with the loaded recording's path without its
// extension, as the locomotion window's do; bare suffixes without one.
void TInfoForm::SaveChartAsMetafile(TChart* chart, const QString& suffix) {
  // The stored path is decoded from file-system bytes before its extension is dropped.
  const QString base = BaseNameOf(QFile::decodeName(QByteArray::fromStdString(Session.PiezoFileName)));
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = "Windows Metafile (*.WMF)|*.wmf";
  dialog.FileName = base + suffix;
  // A cancelled dialog writes nothing.
  if (dialog.Execute()) chart->SaveToMetafile(dialog.FileName);
}

void TInfoForm::SleepChartMenuItemClick() { SaveChartAsMetafile(SChart, "-Sleep.WMF"); }

// The segment and page saves both write the sleep score window's chart and differ only in the
// suggested name.
void TInfoForm::SaveSegmentChartClick() { SaveChartAsMetafile(SleepScoreChart, "-Segment.WMF"); }

void TInfoForm::SavePageChart1Click() { SaveChartAsMetafile(SleepScoreChart, "-Page.WMF"); }
