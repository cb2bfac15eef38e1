#pragma once

#include "platform/Forms.h"

#include <array>

class TChartSeries;

// The score data window: wake and sleep per time block of a piezo recording.
class TInfoForm : public TForm {
 public:
  explicit TInfoForm(QWidget* owner);

  // The results page's tool panel; disabled in the form.
  QWidget* ResultToolPanel;

  // The charts' series, picked by the chart configuration by list position:
  // wake, active wake and quiet wake; sleep.
  std::array<TChartSeries*, 3> WakeSeries{};
  std::array<TChartSeries*, 1> SleepSeries{};
  // Redraws both charts from the score results.
  virtual void PlotScoreCharts() {}
};

extern TInfoForm* InfoForm;
