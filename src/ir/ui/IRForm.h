#pragma once

#include "platform/Forms.h"

#include <QString>

#include <array>

class TChartSeries;

// The locomotion window: the infrared-beam recording, its analysis and results.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TIRForm : public TForm {
 public:
  explicit TIRForm(QWidget* owner);

  // Whether a recording is loaded (its file is open).
  virtual bool IsRecordingLoaded() const { return false; }
  // Reads an .ira recording; reports a file that cannot be opened itself.
  virtual void OpenIRFile(const QString& fileName) { (void)fileName; }
  // Closes the loaded recording, if any, and clears the window.
  virtual void CloseIRFile() {}
  virtual void RunAnalysis() {}
  virtual void ShowLightDarkResults() {}
  virtual void ResetCageChart() {}
  virtual void SetLightDarkMode() {}
  virtual void ShowConciseSummary() {}

  // The result charts' series, picked by the chart configuration by list position.
  std::array<TChartSeries*, 3> ActSeries{};
  std::array<TChartSeries*, 2> TravelSeries{};
  // Rebuild the result charts from the complete table.
  virtual void PlotActivityChart() {}
  virtual void PlotTravelChart() {}
};

extern TIRForm* IRForm;
