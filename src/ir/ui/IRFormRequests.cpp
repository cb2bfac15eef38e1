// What other windows ask of the locomotion window through the beam session:
// the group window's data type, zone grid and the run's last recording.
#include "ir/ui/IRForm.h"

#include "platform/DurationUpDown.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>

// For the zone grid, the up-downs are set before SetZoneGrid so the controls show the grid
// applied. The mode change runs under Drive. A stop request is ignored when nothing is playing.
void TIRForm::TakeRequest(const TBeamRequest& request) {
  switch (request.Ask) {
    case TBeamAsk::ZoneGrid:
      RegionColsUpDown->SetPosition(int16_t(request.ZoneGrid.Cols));
      RegionRowsUpDown->SetPosition(int16_t(request.ZoneGrid.Rows));
      SetZoneGrid(request.ZoneGrid.Cols, request.ZoneGrid.Rows);
      break;
    case TBeamAsk::Mode:
      Drive([this, &request] { TakeMode(request); });
      break;
    case TBeamAsk::ShowSubject:
      ShowSubject(request);
      break;
    case TBeamAsk::StopReplay:
      if (Replay.Playing) StopPlayback();
      break;
  }
}

// Only Locomotion calls a mode setter here. LightDark and Social set their button, and the block
// size only when the request carries one.
void TIRForm::TakeMode(const TBeamRequest& request) {
  switch (request.Mode) {
    case TAnalysisMode::Locomotion:
      // The window gets its own layout back and shows its concise summary,
      // as its own Locomotion button does.
      LocomotionRadioButton->setChecked(true);
      RegionDefinitionGroupBox->setEnabled(true);
      LightDarkBoxSummaryRadioButton->setVisible(false);
      LightDarkBoxSummaryRadioButton->setChecked(false);
      ConciseSummaryRadioButton->setChecked(true);
      SetLocomotionMode();
      break;
    case TAnalysisMode::LightDark:
      LightDarkRadioButton->setChecked(true);
      if (request.Block) SetBlockSize(*request.Block);
      LightDarkBoxSummaryRadioButton->setVisible(true);
      LightDarkBoxSummaryRadioButton->setChecked(true);
      break;
    case TAnalysisMode::Social:
      SocialRadioButton->setChecked(true);
      if (request.Block) SetBlockSize(*request.Block);
      break;
  }
}

// If the load fails, nothing else of the request is applied. TopBeams must hold at least as many
// entries as HSCheckBox. The delay changes only when given, and the analysis runs under Drive.
void TIRForm::ShowSubject(const TBeamRequest& request) {
  if (!LoadIRFileForGroup(QFile::decodeName(QByteArray::fromStdString(request.Path)), request.WindowDelay,
                          request.WindowEnd))
    return;
  if (request.Block) SetBlockSize(*request.Block);
  Analysis->SetSeconds(request.LengthSeconds);
  for (size_t i = 0; i < HSCheckBox.size(); ++i) HSCheckBox[i]->setChecked(request.TopBeams[i] != 0);
  if (request.DelaySeconds) Delay->SetSeconds(*request.DelaySeconds);
  Drive([this] { RunAnalysis(); });
}

void TIRForm::SetBlockSize(const TBlockSize& block) {
  BlockSizeHourUpDown->SetPosition(int16_t(block.Hours));
  BlockSizeMinUpDown->SetPosition(int16_t(block.Minutes));
  BlockSizeSecUpDown->SetPosition(int16_t(block.Seconds));
}

// Driven is true only while the action runs. An exception resets it before being rethrown, so a
// failure cannot leave it set.
void TIRForm::Drive(const std::function<void()>& action) {
  Driven = true;
  try {
    action();
  } catch (...) {
    Driven = false;
    throw;
  }
  Driven = false;
}
