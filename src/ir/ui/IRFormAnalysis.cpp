// The analysis driver: reads the window's options, runs the analysis and
// refreshes the results.
#include "ir/ui/IRForm.h"

#include "app/MainForm.h"
#include "platform/BusyCursor.h"
#include "platform/DialogSeam.h"
#include "platform/Progress.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cmath>

TBlockPlan TIRForm::PlanBlocks(int64_t windowRecords) const {
  return PlanTimeBlocks(BlockSizeHourUpDown->Position(), BlockSizeMinUpDown->Position(),
                        BlockSizeSecUpDown->Position(), AnalysisSeconds, windowRecords,
                        SubjectData.Header.RecordRate);
}

bool TIRForm::AcceptBlockPlan(const TBlockPlan& plan) {
  switch (plan.Refusal) {
    case TBlockRefusal::None:
      return true;
    case TBlockRefusal::ZeroLength:
      MessageBox("Block size must be greater than 0 minute", "Error Message");
      return false;
    case TBlockRefusal::TooManyBlocks:
      MessageBox(QString("The analysis would make more than %1 time blocks. Choose a longer block size or a "
                         "shorter analysis period.")
                     .arg(kMaxTimeBlocks),
                 "Error Message");
      return false;
  }
  return false;
}

TLocomotionOptions TIRForm::AnalysisOptions() const {
  TLocomotionOptions options;
  options.Species = Species();
  options.Mode = Mode();
  for (size_t i = 0; i < HSCheckBox.size(); ++i) options.TopBeams[i] = HSCheckBox[i]->isChecked() ? 1 : 0;
  options.SpeedThreshold = SpeedThresholdUpDown->Position();
  options.SmoothHalfWindow = SmoothUpDown->Position();
  options.ZoneGrid = {RegionColsUpDown->Position(), RegionRowsUpDown->Position()};
  return options;
}

void TIRForm::RunAnalysis() {
  // Option handlers change the set-up at any time; only a loaded recording
  // is analysed again.
  if (!IsRecordingLoaded()) return;
  if (!CheckAnalysisWindow()) return;
  if (Mode() == TAnalysisMode::LightDark) {
    // A light-dark test starts when the animal first moves, not after the delay.
    FirstRecord = EntryRecord;
    EndRecord = EntryRecord + AnalysisSeconds * SubjectData.RecordRate;
    if (EndRecord > SubjectData.RecordCount) {
      MessageBox("Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length.", "Message");
      return;
    }
  }
  // Refused before anything changes, so the previous results stay.
  if (!AcceptBlockPlan(PlanBlocks(EndRecord - FirstRecord))) return;
  SubjectData.CageTop = CageTopCheckBox->isChecked() ? 1 : 0;
  SubjectData.SetAnalysisWindow(FirstRecord, EndRecord);
  AnalyzeIRData();
}

void TIRForm::AnalyzeIRData() {
  const TBusyCursor busy;
  const TBlockPlan blocks = PlanBlocks(int64_t(SubjectData.WindowLast) - SubjectData.WindowFirst);
  if (!AcceptBlockPlan(blocks)) return;
  if (CageTopCheckBox->isChecked()) {
    HSCheckBox[2]->setChecked(false);
    HSCheckBox[3]->setChecked(false);
  }
  // The window paints between the steps of a long analysis, never inside one.
  TProgress progress;
  progress.Step("Analysing");
  TLocomotionOptions options = AnalysisOptions();
  options.Blocks = blocks;
  const TZoneGridSize zones = AnalyzeLocomotion(SubjectData, options);
  ResetCageChart();
  LabelZoneGrid(zones);

  AnalysisDone = 1;
  LastAnalysis = SettingsOfAnalysis(SubjectData, DelaySeconds, AnalysisSeconds,
                                    int32_t(std::llround(StartTimeOfDay * 86400)));
  progress.Step("Filling the tables", 3);
  LightDarkChartPanel->setVisible(false);
  // The grids the workbook takes are all refilled, shown or not, so that one
  // workbook never mixes two analyses.
  ShowCompleteSummary();
  progress.Advance(1);
  if (ConciseSummaryRadioButton->isChecked())
    ShowConciseSummary();
  else
    FillConciseSummary({ConciseDataSG});
  progress.Advance(2);
  if (LightDarkBoxSummaryRadioButton->isChecked()) {
    ShowLightDarkBoxSummary();
    PlotLightDarkCharts();
  } else {
    FillLightDarkSummary({LightDarkDataSG});
  }
  if (MainForm && MainForm->TestFlags[7]) FillDataList();
  progress.Step("Drawing the charts");
  PlotActivityChart();
  PlotTravelChart();
  Plot3DGrid();
  // The replay runs over the new analysis window only.
  SetPlayWindow();
  setWindowTitle(IRFileName);
}
