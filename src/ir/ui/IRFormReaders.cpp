// The locomotion window's side of reading .ira recordings: what a load shows
// and how it prepares the analysis.
#include "ir/ui/IRForm.h"

#include "ir/file/RecordingTimes.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/ProtocolMode.h"
#include "platform/BusyCursor.h"
#include "platform/DialogSeam.h"
#include "platform/DurationUpDown.h"
#include "platform/Handlers.h"
#include "platform/Paths.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/plot3d/Plot3D.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimeEdit>

#include <string>

namespace {

// Encodes a Qt file name into the local 8-bit file-system encoding, which is the byte string form
// the session's open and load calls take.
std::string LocalPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// These are plain field copies: QDate and QTime built from out-of-range fields come out invalid
// rather than clamped.
QDate ToQDate(const TCalendarDate& d) { return QDate(d.Year, d.Month, d.Day); }
QTime ToQTime(const TClockTime& t) { return QTime(t.Hour, t.Minute, t.Second); }

}  // namespace

// Reverses the encoding used by LocalPath, so the session's stored byte path reads back as the
// same Qt string.
QString TIRForm::IRFileName() const { return QFile::decodeName(QByteArray::fromStdString(Session.IRFileName)); }

QString TIRForm::IRBaseName() const { return BaseNameOf(IRFileName()); }

// The busy cursor lasts until the open returns. A failed open shows only the session's message.
// The method changes no window state itself; the views change through TakeNews.
void TIRForm::OpenIRFile(const QString& fileName) {
  const TBusyCursor busy;
  const TIRResult<TIRLoaded> opened = Session.Open(LocalPath(fileName), SpeciesGeometry(Species()).Beams);
  if (!opened.Ok()) MessageBox(QString::fromStdString(opened.Message), "Message");
}

// Unlike OpenIRFile, this shows no message and no busy cursor. The caller learns of a failure only
// from the returned bool, and ShowSubject stops there on false.
bool TIRForm::LoadIRFileForGroup(const QString& fileName, int32_t delaySeconds, int32_t endSeconds) {
  return Session.LoadForGroup(LocalPath(fileName), SpeciesGeometry(Species()).Beams, delaySeconds, endSeconds)
      .Ok();
}

void TIRForm::CloseIRFile() { Session.Close(); }

// Opened clears before it shows, so no chart, grid or replay state of the previous recording mixes
// with the new one.
void TIRForm::TakeNews(TBeamNews news) {
  switch (news) {
    case TBeamNews::Opened:
      // Nothing of the recording it replaced may stay.
      ClearRecording();
      ShowOpenedRecording();
      break;
    case TBeamNews::LoadedForGroup:
      ShowGroupRecording();
      break;
    case TBeamNews::Closed:
      ClearRecording();
      break;
    case TBeamNews::Analysed:
      break;  // this window presents the analyses it runs itself
  }
}

// SetProtocolMode must run before InitAnalysisWindow and before the protocol test below. It sets
// FileProtocol, which SetDefaultBlockSize reads when choosing the block size.
void TIRForm::ShowOpenedRecording() {
  Label25->setText(QString::number(Session.Version));
  CageTopCheckBox->setChecked(SubjectData.Header.MetalTop());
  ShowIRFileInfo();
  // The scroll bar spans record indices 0 to RecordCount - 1; for 1200 records that is 0 to 1199.
  RecordScrollBar->setMaximum(SubjectData.RecordCount - 1);
  SetProtocolMode();
  InitAnalysisWindow();
  EntryRecordLabel->setText("Entry Record = " + QString::number(Session.EntryRecord));
  // The division is in double, so an entry record of 150 at 10 records per second shows 15
  // seconds.
  EntryToBoxLabel->setText("Latency To Box (sec)= " +
                           QString::number(double(Session.EntryRecord) / SubjectData.RecordRate));
  Replay.RangeListEnabled = true;
  ShowReplayState();
  // The one analysis of the load, with the layout the protocol code chose.
  if (FileProtocol == "LIGH") {
    SetLightDarkMode();
    ShowLightDarkResults();
  } else {
    RunAnalysis();
  }
}

// A group load sets no protocol mode, resets no analysis window and runs no analysis. ShowSubject
// sets the block, length and delay afterwards and then analyses.
void TIRForm::ShowGroupRecording() {
  CageTopCheckBox->setChecked(SubjectData.Header.MetalTop());
  ShowIRFileInfo();
  RecordScrollBar->setMaximum(SubjectData.RecordCount - 1);
  setWindowTitle(IRFileName());
  Replay.RangeListEnabled = true;
  ShowReplayState();
}

void TIRForm::ClearRecording() {
  ResetCageChart();
  ActChart->RemoveAllSeries();
  TravelChart->RemoveAllSeries();
  ClearLightDarkCharts();
  CageChart->SetDrawnContent(false);
  TraceTimeRangeListBox->clear();
  // The replay starts again from nothing: no range, timer off, list disabled.
  Replay = TReplay{};
  ShowReplayState();
  Plot3D->Clear();
  for (TResultGrid* grid : {DataSG, CompleteDataSG, LightDarkDataSG, ConciseDataSG, ListSG}) grid->Clear();
  // Row 0 ("Value") and the labels in column 0 stay; only the values in rows 1 and below are
  // emptied.
  for (int row = 1; row < FileInfoSG->RowCount(); ++row) FileInfoSG->SetCell(1, row, "");
  setWindowTitle("Locomotion");
}

void TIRForm::SetDefaultBlockSize(int64_t lengthSeconds) {
  const TBlockSize b = DefaultBlockSize(lengthSeconds, FileProtocol.toStdString());
  BlockSizeSecUpDown->SetPosition(int16_t(b.Seconds));
  BlockSizeHourUpDown->SetPosition(int16_t(b.Hours));
  BlockSizeMinUpDown->SetPosition(int16_t(b.Minutes));
}

// FileProtocol is set first because later steps of the load test it. Locomotion reapplies its
// layout even when its button is already checked. Social and light-dark apply theirs only when
// switching from another mode.
void TIRForm::SetProtocolMode() {
  FileProtocol = QString::fromStdString(SubjectData.Header.Protocol);
  const TProtocolMode mode = ProtocolModeFor(SubjectData.Header.Protocol);
  if (mode.SetsZoneGrid) SetZoneGrid(mode.ZoneCols, mode.ZoneRows);
  switch (mode.Radio) {
    case TProtocolRadio::Locomotion:
      // A locomotion recording after a light-dark one gets its own zones back.
      // The load applies the mode's layout itself and analyses once at its end.
      SetCheckedQuietly(LocomotionRadioButton, true);
      RegionDefinitionGroupBox->setEnabled(true);
      ApplyLocomotionLayout();
      break;
    case TProtocolRadio::Social:
      if (!SocialRadioButton->isChecked()) {
        SetCheckedQuietly(SocialRadioButton, true);
        ApplySocialLayout();
      }
      break;
    case TProtocolRadio::LightDark:
      if (!LightDarkRadioButton->isChecked()) {
        SetCheckedQuietly(LightDarkRadioButton, true);
        ApplyLightDarkLayout();
      }
      break;
    case TProtocolRadio::None:
      break;
  }
}

void TIRForm::ShowRecordingLength() { Data->SetSeconds(SubjectData.RecordingSeconds); }

// RecStart keeps the recording's start as one date-time for later use by the window.
void TIRForm::ShowIRFileInfo() {
  const TRecordingTimes t = Session.Times();
  ShowRecordingLength();
  RecStart = QDateTime(ToQDate(t.StartDate), ToQTime(t.StartTime));
  const char* const names[] = {"IR File Info", "Start Date", "Start Time", "End Date",
                               "End Time", "Recording Length", "Number of Records"};
  for (int row = 0; row < 7; ++row) FileInfoSG->SetCell(0, row, names[row]);
  FileInfoSG->SetCell(1, 0, "Value");
  FileInfoSG->SetCell(1, 1, FormatDate(t.StartDate));
  FileInfoSG->SetCell(1, 2, FormatClock(t.StartTime));
  FileInfoSG->SetCell(1, 3, FormatDate(t.EndDate));
  FileInfoSG->SetCell(1, 4, FormatClock(t.EndTime));
  FileInfoSG->SetCell(1, 5, FormatRecordingLength(t.Length));
  FileInfoSG->SetCell(1, 6, std::to_string(SubjectData.RecordCount));
  StartDatePicker->setDate(ToQDate(t.StartDate));
  StartTimePicker->setTime(ToQTime(t.StartTime));
  EndDatePicker->setDate(ToQDate(t.EndDate));
  EndTimePicker->setTime(ToQTime(t.EndTime));
  // This recomputes the analysis window from the current request without messages, so
  // DelaySeconds, AnalysisSeconds, FirstRecord and EndRecord match the newly loaded recording.
  CheckAnalysisWindow(PlanAnalysis(AnalysisRequest()).Window, false);
}

// The delay restarts at 0 and the analysis covers the whole recording. For example, a 3600 s
// recording gets a 3600 s analysis and the default block size for 3600 s under its protocol.
void TIRForm::InitAnalysisWindow() {
  ShowRecordingLength();
  DelaySeconds = 0;
  Delay->SetSeconds(DelaySeconds);
  AnalysisSeconds = SubjectData.RecordingSeconds - DelaySeconds;
  Analysis->SetSeconds(AnalysisSeconds);
  SetDefaultBlockSize(AnalysisSeconds);
}

// The window values are stored even when they do not fit, and both messages can show on one call.
bool TIRForm::CheckAnalysisWindow(const TAnalysisWindowCheck& window, bool showMessages) {
  DelaySeconds = window.DelaySeconds;
  AnalysisSeconds = window.AnalysisSeconds;
  FirstRecord = window.FirstRecord;
  EndRecord = window.EndRecord;
  if (showMessages && window.DelayTooShort)
    MessageBox("Analysis Delay is too short. Animal has not been detected.", "Message");
  if (showMessages && window.ExceedsData)
    MessageBox("Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length.", "Message");
  // The start time is kept as a fraction of a day. For example, 12:00:00 gives 43200000 / 86400000
  // = 0.5. It is updated only when the window fits.
  if (window.Fits()) StartTimeOfDay = StartTimePicker->time().msecsSinceStartOfDay() / 86400000.0;
  return window.Fits();
}
