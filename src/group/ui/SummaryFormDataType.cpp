// The group window's data types and zone grid, which it passes on to the
// locomotion window at once.
#include "group/ui/SummaryForm.h"

#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QGroupBox>
#include <QRadioButton>

#include <string>

void TSummaryForm::ConnectDataTypeHandlers() {
  OnClick(LocomotionRadioButton, [this] { LocomotionRadioButtonClick(); });
  OnClick(LightDarkBoxRadioButton, [this] { LightDarkBoxRadioButtonClick(); });
  OnClick(SocialRadioButton, [this] { SocialRadioButtonClick(); });
  OnClick(SleepWakeRadioButton, [this] { SetFileMask("*.piz"); });
  OnClick(FootDropRadioButton, [this] { SetFileMask("*.piz"); });
  RegionColsUpDown->OnChange([this] { SetZoneGrid(RegionColsUpDown->Position(), RegionRowsUpDown->Position()); });
  RegionRowsUpDown->OnChange([this] { SetZoneGrid(RegionColsUpDown->Position(), RegionRowsUpDown->Position()); });
}

void TSummaryForm::SetZoneGrid(int cols, int rows) {
  RegionColsUpDown->SetPosition(int16_t(cols));
  RegionRowsUpDown->SetPosition(int16_t(rows));
  ActRegionSG->SetColCount(cols);
  ActRegionSG->SetRowCount(rows);
  ActRegionSG->setFixedSize(cols * ActRegionSG->ColWidth(0) + 4, rows * ActRegionSG->DefaultRowHeight() + 4);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) ActRegionSG->SetCell(c, r, "Z" + std::to_string(r * cols + c + 1));
  TBeamRequest request;
  request.Ask = TBeamAsk::ZoneGrid;
  request.ZoneGrid = {cols, rows};
  Session.Ask(request);
}

void TSummaryForm::LocomotionRadioButtonClick() {
  SetFileMask("*.ira");
  RegionDefinitionGroupBox->setEnabled(true);
  AskMode(TAnalysisMode::Locomotion);
  // Both windows' zone grids agree, so the run analyses what this window shows.
  SetZoneGrid(3, 3);
}

void TSummaryForm::LightDarkBoxRadioButtonClick() {
  SetFileMask("*.ira");
  // A light-dark box has its two compartments; the zone grid is not the
  // user's to change.
  RegionDefinitionGroupBox->setEnabled(false);
  AskMode(TAnalysisMode::LightDark);
  SetZoneGrid(2, 1);
}

void TSummaryForm::SocialRadioButtonClick() {
  SetFileMask("*.ira");
  RegionDefinitionGroupBox->setEnabled(true);
  AskMode(TAnalysisMode::Social);
  SetZoneGrid(3, 1);
}

void TSummaryForm::AskMode(TAnalysisMode mode) {
  TBeamRequest request;
  request.Ask = TBeamAsk::Mode;
  request.Mode = mode;
  // Light-dark and social tests are looked at minute by minute.
  if (mode != TAnalysisMode::Locomotion) request.Block = TBlockSize{0, 1, 0};
  Session.Ask(request);
}
