#pragma once

#include "platform/Forms.h"

#include <array>

class QLabel;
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

  // The loaded piezo recording's start and end, written by the sleep score window.
  QLabel* RecordingStartDateLabel;
  QLabel* RecordingStartTimeLabel;
  QLabel* RecordingEndDateLabel;
  QLabel* RecordingEndTimeLabel;
  // The same in day-number form (whole days since 1899-12-30, the fraction the time).
  double RecStartDate = 0, RecStartTime = 0, RecEndDate = 0, RecEndTime = 0, RecStart = 0, RecEnd = 0;
};

extern TInfoForm* InfoForm;
