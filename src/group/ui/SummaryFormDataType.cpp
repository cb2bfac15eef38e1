// The group window's data types and zone grid, which it passes on to the
// locomotion window at once.
#include "group/ui/SummaryForm.h"

#include "ir/ui/IRForm.h"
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
  if (!IRForm) return;
  IRForm->RegionColsUpDown->SetPosition(int16_t(cols));
  IRForm->RegionRowsUpDown->SetPosition(int16_t(rows));
  IRForm->SetZoneGrid(cols, rows);
}

void TSummaryForm::LocomotionRadioButtonClick() {
  SetFileMask("*.ira");
  RegionDefinitionGroupBox->setEnabled(true);
  if (IRForm)
    DriveLocomotion([] {
      // The locomotion window gets its own layout back and shows its concise
      // summary, as its own Locomotion button does.
      IRForm->LocomotionRadioButton->setChecked(true);
      IRForm->RegionDefinitionGroupBox->setEnabled(true);
      IRForm->LightDarkBoxSummaryRadioButton->setVisible(false);
      IRForm->LightDarkBoxSummaryRadioButton->setChecked(false);
      IRForm->ConciseSummaryRadioButton->setChecked(true);
      IRForm->SetLocomotionMode();
    });
  // Both windows' zone grids agree, so the run analyses what this window shows.
  SetZoneGrid(3, 3);
}

void TSummaryForm::LightDarkBoxRadioButtonClick() {
  SetFileMask("*.ira");
  // A light-dark box has its two compartments; the zone grid is not the
  // user's to change.
  RegionDefinitionGroupBox->setEnabled(false);
  if (IRForm)
    DriveLocomotion([this] {
      IRForm->LightDarkRadioButton->setChecked(true);
      SetOneMinuteBlocks();
      IRForm->LightDarkBoxSummaryRadioButton->setVisible(true);
      IRForm->LightDarkBoxSummaryRadioButton->setChecked(true);
    });
  SetZoneGrid(2, 1);
}

void TSummaryForm::SocialRadioButtonClick() {
  SetFileMask("*.ira");
  RegionDefinitionGroupBox->setEnabled(true);
  if (IRForm)
    DriveLocomotion([this] {
      IRForm->SocialRadioButton->setChecked(true);
      SetOneMinuteBlocks();
    });
  SetZoneGrid(3, 1);
}

void TSummaryForm::SetOneMinuteBlocks() {
  IRForm->BlockSizeHourUpDown->SetPosition(0);
  IRForm->BlockSizeMinUpDown->SetPosition(1);
  IRForm->BlockSizeSecUpDown->SetPosition(0);
}

void TSummaryForm::DriveLocomotion(const std::function<void()>& action) {
  DrivingLocomotion = true;
  try {
    action();
  } catch (...) {
    DrivingLocomotion = false;
    throw;
  }
  DrivingLocomotion = false;
}
