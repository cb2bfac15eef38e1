// Calculate: the group run from the grids to the result pages.
#include "group/ui/SummaryForm.h"

#include "common/Duration.h"
#include "common/NumberText.h"
#include "group/run/GroupRun.h"
#include "group/run/GroupSetup.h"
#include "platform/DialogSeam.h"
#include "platform/Progress.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {

// Negative values become 0, and anything above 2147483647 becomes 2147483647. For example,
// 3000000000 gives 2147483647.
int32_t ClampToInt32(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Sleep-wake and foot-drop are not told apart here; both come out as locomotion.
TAnalysisMode TSummaryForm::DataMode() const {
  if (LightDarkBoxRadioButton->isChecked()) return TAnalysisMode::LightDark;
  if (SocialRadioButton->isChecked()) return TAnalysisMode::Social;
  return TAnalysisMode::Locomotion;
}

TGroupSetupInput TSummaryForm::SetupInput() const {
  TGroupSetupInput in;
  // Rows 1 to FileCount, read by column number: 1 name, 6 folder, 2 index, 4 subject, 7 to 9
  // delays and 10 length in seconds, the same layout the file grid uses.
  for (int r = 1; r <= FileCount && r < FileSG->RowCount(); ++r)
    in.Files.push_back({FileSG->Cell(1, r), FileSG->Cell(6, r), FileSG->Cell(2, r), FileSG->Cell(4, r),
                        FileSG->Cell(7, r), FileSG->Cell(8, r), FileSG->Cell(9, r), FileSG->Cell(10, r)});
  // The treatment count comes from the spinner and the names from group-grid column 1.
  for (int t = 1; t <= TreatmentNumUpDown->Position(); ++t) in.Treatments.push_back(GroupSG->Cell(1, t));
  in.PeriodDays = TotalDayUpDown->Position();
  in.PeriodHours = TotalHourUpDown->Position();
  in.PeriodMinutes = TotalMinUpDown->Position();
  in.BlockHours = BlockHourUpDown->Position();
  in.BlockMinutes = BlockMinUpDown->Position();
  in.Mode = DataMode();
  // The zone count is columns times rows: a 3-by-3 grid gives 9 zones, and the light-dark grid
  // gives 2.
  in.ZoneCount = RegionColsUpDown->Position() * RegionRowsUpDown->Position();
  return in;
}

TGroupAnalysis TSummaryForm::RunSettings(const TGroupSetupInput& in) const {
  TGroupAnalysis analysis;
  // The top beams as the user chose them: a metal top of a recording the
  // locomotion window showed must not carry into this run.
  analysis.Options = Session.ChosenOptions();
  analysis.CountRearing = Session.SubjectData.CountRearing;
  analysis.Options.Mode = in.Mode;
  analysis.Options.ZoneGrid = {RegionColsUpDown->Position(), RegionRowsUpDown->Position()};
  analysis.BlockHours = in.BlockHours;
  analysis.BlockMinutes = in.BlockMinutes;
  // The period is worked out in minutes from the setup input and stored in seconds.
  analysis.PeriodSeconds = AnalysisPeriodMinutes(in) * 60;
  return analysis;
}

void TSummaryForm::CalculateBitBtnClick() {
  // A click while a run is in progress is ignored. A replay is stopped before the grids are read,
  // so it does not run alongside the analysis.
  if (Running) return;
  TBeamRequest stop;
  stop.Ask = TBeamAsk::StopReplay;
  Session.Ask(stop);
  const TGroupSetupInput input = SetupInput();
  const TGroupAnalysis analysis = RunSettings(input);
  // Every recording is checked, in grid order, before any is analysed.
  TGroupSetup setup = ValidateGroupSetup(
      input, [&analysis](const TSubjects& subject) { return CheckSubjectRecording(subject, analysis); });
  // The " n" column is filled before any message is shown, so the counts are visible while the
  // user reads them.
  for (int32_t g = 0; g < setup.Model.GroupCount; ++g)
    GroupSG->SetCell(2, g + 1, std::to_string(setup.Model.Groups[size_t(g)].SubjectCount));
  for (const TSetupMessage& m : setup.Messages)
    MessageBox(QString::fromStdString(m.Text), QString::fromStdString(m.Caption));
  // A conversion error is thrown only after every setup message has been shown. A setup that is
  // not OK ends here, with nothing analysed.
  if (!setup.ConversionError.empty()) throw EConvertError(setup.ConversionError);
  if (!setup.Ok) return;

  const std::vector<TRunFailure> failures = RunAndShowResults(setup.Model, analysis);
  // One message per failed file. If any file failed, ShowResults was skipped, so the pages keep
  // the earlier results.
  for (const TRunFailure& f : failures) {
    const QString name = QString::fromStdString(f.FileName);
    if (f.Error == TSubjectRunError::CannotOpen)
      MessageBox("Cannot open file " + name, "Error message");
    else
      MessageBox("Analysis period exceeds data range in file: " + name, "Message");
  }
}

void TSummaryForm::ShowResults(TDataType& model, const TGroupAnalysis& analysis) {
  // This runs before the model is moved into Model below, because it reads the caller's model.
  ShowLastSubject(model, analysis);
  // A social run has no group results: what the pages show stays.
  const TAnalysisMode mode = analysis.Options.Mode;
  if (mode != TAnalysisMode::Social) {
    // Move-assigned, so the caller's model is left moved-from; statistics are computed on the
    // stored copy.
    Model = std::move(model);
    Model.ComputeStatistics();
    if (mode == TAnalysisMode::LightDark) {
      ShowLightDarkSummary();
      ListLightDarkData();
    } else {
      ShowLocomotionSummary();
      ListLocomotionData();
    }
    // Setting the flag before RedrawCharts lets the chart radios and zone picks redraw from now
    // on.
    Calculated = 1;
    RedrawCharts();
  }
  PageControl->setCurrentWidget(SummaryTab);
}

// The same controls are switched off at the start of a run and back on by EndRun.
void TSummaryForm::SetRunControlsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           SaveBitBtn, CopyBitBtn, ShowOrganizerRadioButton, HideOrganizerRadioButton, CalculateBitBtn,
           LocomotionRadioButton, LightDarkBoxRadioButton, SocialRadioButton, SleepWakeRadioButton,
           FootDropRadioButton, DataOrganizerPanel, PageControl})
    w->setEnabled(enabled);
}

std::vector<TRunFailure> TSummaryForm::RunAndShowResults(TDataType& model, const TGroupAnalysis& analysis) {
  // EndRun runs on both the normal and the exception path, so an error never leaves the window
  // locked. The exception is rethrown once the controls are back.
  Running = true;
  SetRunControlsEnabled(false);
  ProgressLabel->setVisible(true);
  std::vector<TRunFailure> failures;
  try {
    // From the first recording until the results are on screen, what the
    // user clicks or types is dropped, so nothing changes the grids, starts
    // a second run or arrives late, after the run. The windows keep painting
    // between recordings.
    TProgress work;
    auto progress = [this, &work](int done, int total, const std::string& name) {
      ProgressLabel->setText(
          QString("Analysing file %1 of %2: %3").arg(done).arg(total).arg(QString::fromStdString(name)));
      work.LetWindowsPaint();
    };
    failures = AnalyseGroupFiles(model, analysis, progress);
    // Results are shown only when every file was analysed.
    if (failures.empty()) ShowResults(model, analysis);
  } catch (...) {
    EndRun();
    throw;
  }
  EndRun();
  return failures;
}

void TSummaryForm::EndRun() {
  Running = false;
  SetRunControlsEnabled(true);
  ProgressLabel->setVisible(false);
}

// Picks the last subject of the last group that has any. Its window runs from its delay to its
// delay plus its analysis length, in seconds, both clamped to int32.
void TSummaryForm::ShowLastSubject(const TDataType& model, const TGroupAnalysis& analysis) {
  const TSubjects* last = nullptr;
  for (const TGroup& g : model.Groups)
    if (!g.Subjects.empty()) last = &g.Subjects.back();
  if (!last) return;
  const QString path = QDir(QString::fromStdString(last->Folder)).filePath(QString::fromStdString(last->FileName));
  const int64_t delay = last->DelaySeconds;
  TBeamRequest request;
  request.Ask = TBeamAsk::ShowSubject;
  request.Path = QFile::encodeName(path).toStdString();
  request.WindowDelay = ClampToInt32(delay);
  request.WindowEnd = ClampToInt32(delay + last->AnalysisSeconds);
  request.Block = TBlockSize{BlockHourUpDown->Position(), BlockMinUpDown->Position(), 0};
  // The length is the analysis period from the day, hour and minute spinners.
  request.LengthSeconds =
      DurationSeconds(TotalDayUpDown->Position(), TotalHourUpDown->Position(), TotalMinUpDown->Position(), 0);
  request.TopBeams = analysis.Options.TopBeams;
  // A light-dark test has no delay: the one shown stays.
  if (analysis.Options.Mode != TAnalysisMode::LightDark) request.DelaySeconds = delay;
  Session.Ask(request);
}
