#pragma once

#include "events/model/FootDrops.h"
#include "events/ui/StimulationForm.h"

// The foot fault window: foot drops and shocks per time block.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TFootForm : public TStimulationForm {
 public:
  explicit TFootForm(QWidget* owner);

  TUpDown*& FootDropIntervalUpDown = IntervalUpDown;
  TResultGrid*& FootDropListSG = ListSG;
  TChart*& FootDropChart = Chart;

  TFootDrops FootDrops;

  void RunFootDropAnalysis();
  // The interval, the blocks, and the analysis end: the end of the analysed
  // duration.
  bool ReadFootDropParameters();
  void ShowFootDropResults();
  void PlotFootDropResults() { PlotResults(); }
  // Clears the block summary, the drop list and the record list.
  virtual void ClearFootDropResults();

 protected:
  TStimulationDaq& Daq() override { return FootDrops; }
  bool ReadParameters() override { return ReadFootDropParameters(); }
  void Detect() override { FootDrops.DetectFootDrops(); }
  void ShowResults() override { ShowFootDropResults(); }
  int BlockCount() const override { return FootDrops.BlockCount; }
  int BlockValue(int block) const override { return FootDrops.Blocks[size_t(block)].Drops; }
};

extern TFootForm* FootForm;
