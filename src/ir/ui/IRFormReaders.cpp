// The locomotion window's side of reading .ira recordings: what a load shows
// and how it prepares the analysis.
#include "ir/ui/IRForm.h"

#include <algorithm>

#include "app/ExpInfoForm.h"
#include "common/Cp1252.h"
#include "group/ui/SummaryForm.h"
#include "ir/file/IRLoader.h"
#include "ir/file/RecordingTimes.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/ProtocolMode.h"
#include "ir/ui/FreezForm.h"
#include "platform/BusyCursor.h"
#include "platform/DialogSeam.h"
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

std::string LocalPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QString HeaderText(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

QDate ToQDate(const TCalendarDate& d) { return QDate(d.Year, d.Month, d.Day); }
QTime ToQTime(const TClockTime& t) { return QTime(t.Hour, t.Minute, t.Second); }

}  // namespace

void TIRForm::OpenIRFile(const QString& fileName) {
  const TBusyCursor busy;
  // The whole file is read before anything changes, so a refused file leaves
  // the loaded recording and everything the window shows of it.
  TIRResult<TIRRecording> read = ReadIRFile(LocalPath(fileName));
  if (!read.Ok()) {
    MessageBox(read.Error == TIRFileError::CannotOpen ? QString("Cannnot Open IR File")
                                                      : QString::fromStdString(read.Message),
               "Message");
    return;
  }
  CloseIRFile();
  const TIRLoaded loaded =
      CommitIRRecording(SubjectData, std::move(read.Value), SpeciesGeometry(Species()).Beams, true);
  const TIRFileInfo& info = loaded.Info;
  EntryRecord = 0;
  IRFileName = fileName;
  IRBaseName = BaseNameOf(fileName);
  IdBlock = info.IdBlock;
  Label25->setText(QString::number(info.Version));
  CageTopCheckBox->setChecked(SubjectData.Header.MetalTop());
  ShowIRFileInfo();
  RecordScrollBar->setMaximum(SubjectData.RecordCount - 1);
  SetProtocolMode();
  InitAnalysisWindow();
  EntryRecordLabel->setText("Entry Record = " + QString::number(EntryRecord));
  EntryToBoxLabel->setText("Latency To Box (sec)= " + QString::number(double(EntryRecord) / SubjectData.RecordRate));
  Replay.RangeListEnabled = true;
  ShowReplayState();
  if (SubjectData.RecordingSeconds <= 2000) {
    const int64_t marks = std::min<int64_t>(int64_t(SubjectData.RecordCount) + 2, TFreez::kMostRecords);
    SubjectData.Freez.Points.resize(size_t(marks));
    if (FreezForm) FreezForm->SetupFreezeTable();
  }
  // The one analysis of the load, with the layout the protocol code chose.
  if (FileProtocol == "LIGH") {
    SetLightDarkMode();
    ShowLightDarkResults();
  } else {
    RunAnalysis();
  }
}

bool TIRForm::LoadIRFileForGroup(const QString& fileName, int32_t delaySeconds, int32_t endSeconds) {
  const TIRResult<TIRLoaded> loaded = LoadIRRecordingForGroup(
      SubjectData, LocalPath(fileName), SpeciesGeometry(Species()).Beams, delaySeconds, endSeconds);
  if (!loaded.Ok()) return false;
  EntryRecord = loaded.Value.EntryRecord;
  IRFileName = fileName;
  IRBaseName = BaseNameOf(fileName);
  IdBlock = loaded.Value.Info.IdBlock;
  CageTopCheckBox->setChecked(SubjectData.Header.MetalTop());
  ShowIRFileInfo();
  RecordScrollBar->setMaximum(SubjectData.RecordCount - 1);
  setWindowTitle(fileName);
  Replay.RangeListEnabled = true;
  ShowReplayState();
  return true;
}

int32_t TIRForm::ProbeIRFileLength(const QString& fileName) {
  const TIRResult<TIRFileInfo> probe = ProbeIRFile(LocalPath(fileName));
  if (probe.Ok()) return probe.Value.RecordingSeconds;
  MessageBox(probe.Error == TIRFileError::CannotOpen ? QString("Cannot open file")
                                                     : QString::fromStdString(probe.Message),
             "Error message");
  return 0;
}

void TIRForm::CloseIRFile() {
  if (!IsRecordingLoaded()) return;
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
  for (int row = 1; row < FileInfoSG->RowCount(); ++row) FileInfoSG->SetCell(1, row, "");
  setWindowTitle("Locomotion");
  SubjectData.Freez.Clear();
  if (FreezForm) FreezForm->ClearFreezeTable();
  SubjectData.File.clear();
}

void TIRForm::SetDefaultBlockSize(int64_t lengthSeconds) {
  const TBlockSize b = DefaultBlockSize(lengthSeconds, FileProtocol.toStdString());
  BlockSizeSecUpDown->SetPosition(int16_t(b.Seconds));
  BlockSizeHourUpDown->SetPosition(int16_t(b.Hours));
  BlockSizeMinUpDown->SetPosition(int16_t(b.Minutes));
}

void TIRForm::SetProtocolMode() {
  FileProtocol = QString::fromStdString(SubjectData.Header.Protocol);
  if (ExpInfoForm) ExpInfoForm->ProtocolLabel->setText("Protocol: " + FileProtocol);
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
  if (mode.ShowsFreezing && FreezForm) {
    FreezForm->ShowForm();
    FreezForm->SetupFreezeTable();
  }
}

void TIRForm::ShowRecordingLength() {
  const TDurationParts length = SplitDuration(SubjectData.RecordingSeconds);
  DataDayUpDown->SetPosition(int16_t(length.Days));
  DataHourUpDown->SetPosition(int16_t(length.Hours));
  DataMinUpDown->SetPosition(int16_t(length.Minutes));
  DataSecUpDown->SetPosition(int16_t(length.Seconds));
}

void TIRForm::ShowIRFileInfo() {
  const IRFileHeader& h = SubjectData.Header;
  const TRecordingTimes t = ComputeRecordingTimes(h, SubjectData.RecordingSeconds);
  ShowRecordingLength();
  RecStart = QDateTime(ToQDate(t.StartDate), ToQTime(t.StartTime));
  if (ExpInfoForm) {
    ExpInfoForm->SubjectLabel->setText(HeaderText(h.Subject));
    ExpInfoForm->ResearcherLabel->setText(HeaderText(h.Researcher));
    ExpInfoForm->ExpLabel->setText(HeaderText(h.Experiment));
    ExpInfoForm->CommentLabel->setText(HeaderText(h.Comment));
  }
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
  CheckAnalysisWindow(PlanAnalysis(AnalysisRequest()).Window, false);
}

void TIRForm::InitAnalysisWindow() {
  ShowRecordingLength();
  DelaySeconds = 0;
  for (TUpDown* u : {DelayDayUpDown, DelayHourUpDown, DelayMinUpDown, DelaySecUpDown}) u->SetPosition(0);
  AnalysisSeconds = SubjectData.RecordingSeconds - DelaySeconds;
  const TDurationParts length = SplitDuration(AnalysisSeconds);
  AnalysisDayUpDown->SetPosition(int16_t(length.Days));
  AnalysisHourUpDown->SetPosition(int16_t(length.Hours));
  AnalysisMinUpDown->SetPosition(int16_t(length.Minutes));
  AnalysisSecUpDown->SetPosition(int16_t(length.Seconds));
  SetDefaultBlockSize(AnalysisSeconds);
}

bool TIRForm::DrivenByGroup() const { return SummaryForm && SummaryForm->DrivingLocomotion; }

bool TIRForm::CheckAnalysisWindow(const TAnalysisWindowCheck& window, bool showMessages) {
  DelaySeconds = window.DelaySeconds;
  AnalysisSeconds = window.AnalysisSeconds;
  FirstRecord = window.FirstRecord;
  EndRecord = window.EndRecord;
  if (showMessages && window.DelayTooShort)
    MessageBox("Analysis Delay is too short. Animal has not been detected.", "Message");
  if (showMessages && window.ExceedsData)
    MessageBox("Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length.", "Message");
  if (window.Fits()) StartTimeOfDay = StartTimePicker->time().msecsSinceStartOfDay() / 86400000.0;
  return window.Fits();
}
