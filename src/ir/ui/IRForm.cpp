/*
 * Builds the locomotion window and wires its controls to the analysis. The constructor lays out
 * the top bar, left panel and pages, connects the handlers, sets the cage geometry and label
 * tables, and then subscribes to the session. Most option handlers clear the cage chart, rebuild
 * the zone grid when it depends on the changed control, and run the analysis again, which does
 * nothing without a loaded recording. Species and mode decide the cage geometry and the default
 * zone grid. The summary radio buttons decide which result grids are refilled and shown.
 */
#include "ir/ui/IRForm.h"

#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

TIRForm* IRForm = nullptr;

TIRForm::TIRForm(TBeamSession& session, QWidget* owner)
    : TForm(TFormKind::MdiChild, owner, "IRForm", "Locomotion", {1280, 760}),
      Session(session),
      SubjectData(session.SubjectData) {
  auto* layout = new QVBoxLayout(ScrollingClientArea());
  auto* topBar = NewControl<QWidget>("TopPanel");
  BuildTopBar(topBar);
  layout->addWidget(topBar);
  auto* body = new QHBoxLayout;
  body->addWidget(BuildLeftPanel());
  body->addWidget(BuildPages(), 1);
  layout->addLayout(body, 1);
  ConnectHandlers();
  ConnectOptionHandlers();
  ConnectReplayHandlers();
  ConnectChartHandlers();
  BuildExportMenus();
  InitIRForm();
  InitLabelTables();
  setWindowTitle("Locomotion");
  // Subscribed last, so that any news, request or options query finds the controls already built
  // and initialised.
  newsSubscription_ = Session.OnNews([this](TBeamNews news) { TakeNews(news); });
  requestSubscription_ = Session.OnRequest([this](const TBeamRequest& request) { TakeRequest(request); });
  // Answers with ChosenOptions, so another window's analysis uses the top beams the user ticked,
  // not the boxes a metal top cleared.
  optionsSubscription_ = Session.OnOptionsWanted([this](TLocomotionOptions& options) { options = ChosenOptions(); });
}

void TIRForm::ConnectHandlers() {
  OnMouseUp(RearCountCheckBox, [this] { RearCountCheckBoxMouseUp(); });
  OnMouseUp(CageTopCheckBox, [this] {
    ResetCageChart();
    RunAnalysis();
  });
  // The index is captured by value, so each box's handler updates only its own entry of
  // ChosenTopBeams.
  for (size_t i = 0; i < HSCheckBox.size(); ++i)
    OnMouseUp(HSCheckBox[i], [this, i] {
      ChosenTopBeams[i] = HSCheckBox[i]->isChecked() ? 1 : 0;
      ResetCageChart();
      SetZoneGrid(RegionColsUpDown->Position(), RegionRowsUpDown->Position());
      RunAnalysis();
    });
  // Both spinners share one handler that reads both positions, so changing one keeps the other's
  // count.
  for (TUpDown* zones : {RegionColsUpDown, RegionRowsUpDown})
    zones->OnChange([this] {
      ResetCageChart();
      SetZoneGrid(RegionColsUpDown->Position(), RegionRowsUpDown->Position());
      RunAnalysis();
    });
  BlockSizeMinUpDown->OnChange([this] {
    ResetCageChart();
    RunAnalysis();
  });
  SmoothUpDown->OnChange([this] { RunAnalysis(); });
  OnClick(MouseRadioButton, [this] { SpeciesClick(); });
  OnClick(RatRadioButton, [this] { SpeciesClick(); });
  OnMouseUp(LocomotionRadioButton, [this] { SetLocomotionMode(); });
  OnClick(LightDarkRadioButton, [this] { SetLightDarkMode(); });
  OnClick(SocialRadioButton, [this] { SetSocialMode(); });
  OnClick(ConciseSummaryRadioButton, [this] {
    ResetCageChart();
    LightDarkChartPanel->setVisible(false);
    ShowConciseSummary();
  });
  OnClick(CompleteSummaryRadioButton, [this] {
    ResetCageChart();
    LightDarkChartPanel->setVisible(false);
    ShowCompleteSummary();
  });
  OnClick(LightDarkBoxSummaryRadioButton, [this] { ShowLightDarkResults(); });
  // Checks for a loaded recording itself: RunAnalysis would return early anyway, but the chart
  // reset and concise summary would still run.
  OnClick(ComputeBitBtn, [this] {
    if (!IsRecordingLoaded()) return;
    ResetCageChart();
    RunAnalysis();
    ShowConciseSummary();
  });
}

void TIRForm::InitIRForm() {
  TrailingSeconds = 10;
  ShowSensors = 1;
  SetCageGeometry();
}

TSpecies TIRForm::Species() const { return RatRadioButton->isChecked() ? TSpecies::Rat : TSpecies::Mouse; }

TAnalysisMode TIRForm::Mode() const {
  if (LightDarkRadioButton->isChecked()) return TAnalysisMode::LightDark;
  if (SocialRadioButton->isChecked()) return TAnalysisMode::Social;
  return TAnalysisMode::Locomotion;
}

void TIRForm::SetCageGeometry() {
  const TSpeciesGeometry& g = SpeciesGeometry(Species());
  CageOutline.Set(0, 0, g.CageLength, g.CageWidth);
  ApplySpeciesGeometry(SubjectData, Species());
  for (TChartAxis* axis : {&CageChart->BottomAxis(), &CageChart->LeftAxis()}) {
    axis->SetAutomatic(false);
    axis->SetIncrement(g.ChartIncrement);
  }
  // Both axes start at -1, leaving a margin around the cage drawn from 0.
  CageChart->BottomAxis().SetMinMax(-1, g.ChartMaxX);
  CageChart->LeftAxis().SetMinMax(-1, g.ChartMaxY);
  Series4.SetBounds(0, 0, g.CageLength, g.CageWidth);
  CageChart->Invalidate();  // the beam markers of the species
  // The zone grid goes back to the mode's default whenever the geometry is set, replacing counts
  // the user chose.
  const TZoneGridSize zones = DefaultZoneGrid(Mode());
  RegionColsUpDown->SetPosition(int16_t(zones.Cols));
  RegionRowsUpDown->SetPosition(int16_t(zones.Rows));
  SetZoneGrid(zones.Cols, zones.Rows);
  Setup3DGrid(8, 6);
}

void TIRForm::SetZoneGrid(int cols, int rows) {
  const TZoneGridSize built = BuildZoneLayout(SubjectData, Species(), Mode(), cols, rows);
  ResetCageChart();
  LabelZoneGrid(built);
}

void TIRForm::LabelZoneGrid(const TZoneGridSize& grid) {
  ActRegionSG->SetColCount(grid.Cols);
  ActRegionSG->SetRowCount(grid.Rows);
  // Six pixels are kept back for the frame; for example, a 306-pixel-wide grid with 3 columns gets
  // 100-pixel columns.
  ActRegionSG->SetDefaultColWidth((ActRegionSG->width() - 6) / grid.Cols);
  ActRegionSG->SetDefaultRowHeight((ActRegionSG->height() - 6) / grid.Rows);
  // Zones are numbered row by row from Z1: with 3 columns, row 1 column 0 is Z4.
  for (int r = 0; r < grid.Rows; ++r)
    for (int c = 0; c < grid.Cols; ++c)
      ActRegionSG->SetCell(c, r, "Z" + std::to_string(r * grid.Cols + c + 1));
  ZoneGridSet = 1;
}

void TIRForm::Setup3DGrid(int cols, int rows) { SetupOccupancyGrid(SubjectData, Species(), cols, rows); }

void TIRForm::RearCountCheckBoxMouseUp() { SubjectData.SetRearing(RearCountCheckBox->isChecked() ? 1 : 0); }

void TIRForm::SpeciesClick() {
  SetCageGeometry();
  CageChart->Invalidate();
  ResetCageChart();
  RunAnalysis();
  // In the light-dark layout the light-dark summary and its charts replace the concise summary.
  if (LightDarkRadioButton->isChecked()) {
    ShowLightDarkBoxSummary();
    LightDarkChartPanel->setVisible(true);
  } else {
    ShowConciseSummary();
  }
}

void TIRForm::ShowLightDarkResults() {
  ResetCageChart();
  ShowLightDarkBoxSummary();
  LightDarkChartPanel->setVisible(true);
}

void TIRForm::ShowCompleteSummary() {
  // CompleteDataSG is always refilled, so the workbook stays current; DataSG shows it only when
  // that summary is chosen.
  if (CompleteSummaryRadioButton->isChecked())
    FillCompleteSummary({CompleteDataSG, DataSG});
  else
    FillCompleteSummary({CompleteDataSG});
}

void TIRForm::ShowConciseSummary() { FillConciseSummary({DataSG, ConciseDataSG}); }

void TIRForm::ShowLightDarkBoxSummary() { FillLightDarkSummary({DataSG, LightDarkDataSG}); }


