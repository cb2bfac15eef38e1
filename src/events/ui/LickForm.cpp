/*
 * The water lick window is a TStimulationForm set up by kLickLook. It reads the bout interval and
 * the block parameters into TLick, runs lick detection only when that succeeds, and fills the
 * summary, the lick list, the record list and the plot. Unlike the foot window, it sets no
 * analysis end and showing the results does not clear the grids first.
 */
#include "events/ui/LickForm.h"

#include "events/tables/LickTables.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"

TLickForm* LickForm = nullptr;

namespace {

// Unlike the foot look, this one passes true, the Stimulation file type and a message for files
// that are too short.
const TStimulationFormLook kLickLook = {
    "LickForm",
    "Water Lick ",
    "WaterLickChart",
    "Water Lick",
    "Water Lick Detection Parameters",
    "LickIntervalUpDown",
    "Minimal Lick Burst Interval (ms)  ",
    200,
    1000,
    300,
    "LickListSG",
    "Lick List  ",
    6,
    6,
    "Copy Result Summary to Clipboard",
    true,
    TEventFileType::Stimulation,
    "Water Lick [",
    "Water Lick List",
    "Cannot Open Water Lick File",
    "STM file is too short",
};

}  // namespace

TLickForm::TLickForm(QWidget* owner) : TStimulationForm(owner, kLickLook) {}

void TLickForm::RunLickAnalysis() {
  // Detection runs only when the parameters could be read.
  if (ReadLickParameters()) Lick.DetectLicks();
}

bool TLickForm::ReadLickParameters() {
  int32_t blockLength = 0, blockCount = 0;
  int64_t duration = 0;
  if (!ReadBlockParameters(blockLength, blockCount, duration)) return false;
  // The interval spinner's position becomes the gap that separates bouts.
  Lick.BoutInterval = LickIntervalUpDown->Position();
  Lick.BlockLength = blockLength;
  Lick.BlockCount = blockCount;
  Lick.Blocks.resize(size_t(blockCount));
  return true;
}

void TLickForm::ShowLickResults() {
  ShowTable(ResultsSG, BuildLickSummary(Lick));
  ShowTable(LickListSG, BuildLickList(Lick));
  ShowRecordList();
  PlotLickResults();
}

// The record list is left as it is here.
void TLickForm::ClearLickResults() {
  ResultsSG->Clear();
  LickListSG->Clear();
}
