// The locomotion window's analysis modes: each sets its zone layout and
// block size, then analyses and shows its results.
#include "ir/ui/IRForm.h"

#include "platform/Handlers.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QGroupBox>
#include <QRadioButton>

void TIRForm::ApplyLocomotionLayout() {
  RegionColsUpDown->SetPosition(3);
  RegionRowsUpDown->SetPosition(3);
  SetZoneGrid(3, 3);
}

void TIRForm::ApplyLightDarkLayout() {
  RegionDefinitionGroupBox->setEnabled(false);
  RegionColsUpDown->SetPosition(2);
  RegionRowsUpDown->SetPosition(1);
  BlockSizeMinUpDown->SetPosition(5);
  SetZoneGrid(2, 1);
}

void TIRForm::ApplySocialLayout() {
  RegionColsUpDown->SetPosition(3);
  RegionRowsUpDown->SetPosition(1);
  RegionDefinitionGroupBox->setEnabled(true);
  BlockSizeMinUpDown->SetPosition(5);
  LightDarkBoxSummaryRadioButton->setVisible(false);
  SetZoneGrid(3, 1);
  ConciseSummaryRadioButton->setChecked(true);
}

void TIRForm::SetLocomotionMode() {
  ApplyLocomotionLayout();
  CageChart->Invalidate();
  RunAnalysis();
  ShowConciseSummary();
  ResetCageChart();
}

void TIRForm::SetLightDarkMode() {
  const bool wasPlaying = Replay.Playing;
  if (wasPlaying) StopPlayback();
  // Called from the test buttons too: the radio button, and with it the
  // zones' names and the headings, follow the mode.
  SetCheckedQuietly(LightDarkRadioButton, true);
  ApplyLightDarkLayout();
  CageChart->Invalidate();
  RunAnalysis();
  ResetCageChart();
  ShowLightDarkBoxSummary();
  LightDarkChartPanel->setVisible(true);
  PlotLightDarkCharts();
  if (wasPlaying) StartPlayback(Replay.PlayDirection, Replay.PlaySpeed);
}

void TIRForm::SetSocialMode() {
  const bool wasPlaying = Replay.Playing;
  if (wasPlaying) StopPlayback();
  if (SocialRadioButton->isChecked()) {
    ApplySocialLayout();
    CageChart->Invalidate();
    RunAnalysis();
  }
  if (wasPlaying) StartPlayback(Replay.PlayDirection, Replay.PlaySpeed);
}
