/*
 * The foot fault window is a TStimulationForm set up by kFootLook. This file fills the TFootDrops
 * model from the controls, runs detection and shows the results. The parameters must be read
 * before DetectFootDrops runs, and showing the results clears the previous grids first.
 */
#include "events/ui/FootForm.h"

#include "events/tables/FootDropTables.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"

#include <algorithm>
#include <climits>

TFootForm* FootForm = nullptr;

namespace {

// Aggregate initialisation is positional, so the values must follow the order of
// TStimulationFormLook's members.
const TStimulationFormLook kFootLook = {
    "FootForm",
    "Foot Fault",
    "FootDropChart",
    "Foot Fault",
    "Foot Drop Detection Parameters",
    "FootDropIntervalUpDown",
    "Minimal Drop Interval (ms)  ",
    100,
    1000,
    500,
    "FootDropListSG",
    "Foot Fault List  ",
    5,
    5,
    "Copy Results to Clipboard",
    false,
    TEventFileType::FootFault,
    "Foot Drop [",
    "Foot Drop List",
    "Cannot Open Foot Drop File",
    nullptr,
};

}  // namespace

TFootForm::TFootForm(QWidget* owner) : TStimulationForm(owner, kFootLook) {}

void TFootForm::RunFootDropAnalysis() {
  // Detection runs only when the block parameters could be read.
  if (ReadFootDropParameters()) FootDrops.DetectFootDrops();
}

bool TFootForm::ReadFootDropParameters() {
  int32_t blockLength = 0, blockCount = 0;
  int64_t duration = 0;
  if (!ReadBlockParameters(blockLength, blockCount, duration)) return false;
  FootDrops.DropInterval = FootDropIntervalUpDown->Position();
  FootDrops.BlockLength = blockLength;
  FootDrops.BlockCount = blockCount;
  // The block list is given exactly as many entries as there are blocks.
  FootDrops.Blocks.resize(size_t(blockCount));
  // The duration is 64-bit; clamping it to INT_MAX keeps the 32-bit cast from wrapping to a
  // negative end.
  FootDrops.AnalysisEnd = int32_t(std::min<int64_t>(duration, INT_MAX));
  return true;
}

void TFootForm::ShowFootDropResults() {
  // This clear is virtual so tests can see it; it runs first so that cells left over from a longer
  // earlier result are removed.
  ClearFootDropResults();
  ShowTable(ResultsSG, BuildFootDropSummary(FootDrops));
  ShowTable(FootDropListSG, BuildFootDropList(FootDrops));
  ShowRecordList();
  PlotFootDropResults();
}

void TFootForm::ClearFootDropResults() {
  ResultsSG->Clear();
  FootDropListSG->Clear();
  RecordListSG->Clear();
}
