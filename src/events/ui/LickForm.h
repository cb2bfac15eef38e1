#pragma once

#include "events/model/Lick.h"
#include "events/ui/StimulationForm.h"

// The water lick window: licks, bouts and shocks per time block.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TLickForm : public TStimulationForm {
 public:
  explicit TLickForm(QWidget* owner);

  TUpDown*& LickIntervalUpDown = IntervalUpDown;
  TResultGrid*& LickListSG = ListSG;
  TChart*& WaterLickChart = Chart;

  TLick Lick;

  void RunLickAnalysis();
  bool ReadLickParameters();
  void ShowLickResults();
  void PlotLickResults() { PlotResults(); }
  // Clears the block summary and the lick list (their texts; the row counts stay).
  virtual void ClearLickResults();

 protected:
  TStimulationDaq& Daq() override { return Lick; }
  bool ReadParameters() override { return ReadLickParameters(); }
  void Detect() override { Lick.DetectLicks(); }
  void ShowResults() override { ShowLickResults(); }
  int BlockCount() const override { return Lick.BlockCount; }
  int BlockValue(int block) const override { return Lick.Blocks[size_t(block)].Licks; }
};

extern TLickForm* LickForm;
