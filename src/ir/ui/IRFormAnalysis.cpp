// The analysis driver: reads the window's options, runs the analysis and
// refreshes the results.
#include "ir/ui/IRForm.h"

#include "platform/BusyCursor.h"
#include "platform/DialogSeam.h"
#include "platform/DurationUpDown.h"
#include "platform/Progress.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cmath>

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

TLocomotionOptions TIRForm::ChosenOptions() const {
  TLocomotionOptions options = AnalysisOptions();
  options.TopBeams = ChosenTopBeams;
  return options;
}

TLocomotionRequest TIRForm::AnalysisRequest() const {
  TLocomotionRequest request;
  request.Options = AnalysisOptions();
  request.BlockHours = BlockSizeHourUpDown->Position();
  request.BlockMinutes = BlockSizeMinUpDown->Position();
  request.BlockSeconds = BlockSizeSecUpDown->Position();
  request.DelaySeconds = Delay->Seconds();
  request.AnalysisSeconds = Analysis->Seconds();
  request.MetalTop = CageTopCheckBox->isChecked();
  request.Driven = Driven;
  return request;
}

TLocomotionPlan TIRForm::PlanAnalysis(const TLocomotionRequest& request) const {
  return PlanLocomotionAnalysis({SubjectData.RecordCount, SubjectData.Header.RecordRate, Session.EntryRecord}, request);
}

void TIRForm::RunAnalysis() {
  // Option handlers change the set-up at any time; only a loaded recording
  // is analysed again.
  if (!IsRecordingLoaded()) return;
  const TLocomotionRequest request = AnalysisRequest();
  // Refused before anything changes, so the previous results stay.
  const TLocomotionPlan plan = PlanAnalysis(request);
  if (!CheckAnalysisWindow(plan.Window, true)) return;
  if (!AcceptBlockPlan(plan.Options.Blocks)) return;
  AnalyzeIRData(request);
}

void TIRForm::AnalyzeIRData(const TLocomotionRequest& request) {
  const TBusyCursor busy;
  // The window paints between the steps of a long analysis, never inside one.
  TProgress progress;
  progress.Step("Analysing");
  const TLocomotionPlan plan =
      Session.Analyse(request, DelaySeconds, AnalysisSeconds, int32_t(std::llround(StartTimeOfDay * 86400)));
  if (!plan.Fits()) return;
  // The boxes show the beams a metal top left out, and stay so.
  if (plan.MetalTop) {
    HSCheckBox[2]->setChecked(false);
    HSCheckBox[3]->setChecked(false);
  }
  ResetCageChart();
  LabelZoneGrid(plan.Zones);

  // What the cage chart draws over the cage is its data: its save is offered from now on.
  CageChart->SetDrawnContent(true);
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
  const bool lightDarkShown = LightDarkBoxSummaryRadioButton->isChecked();
  if (lightDarkShown)
    ShowLightDarkBoxSummary();
  else
    FillLightDarkSummary({LightDarkDataSG});
  // The light-dark charts follow every analysis, so that bars of an earlier
  // one are never shown or saved as this one's: drawn in the light-dark
  // layout, empty outside it.
  if (lightDarkShown || Mode() == TAnalysisMode::LightDark)
    PlotLightDarkCharts();
  else
    ClearLightDarkCharts();
  if (Session.ListsPositions) FillDataList();
  progress.Step("Drawing the charts");
  PlotActivityChart();
  PlotTravelChart();
  Plot3DGrid();
  // The replay runs over the new analysis window only.
  SetPlayWindow();
  setWindowTitle(IRFileName());
}
