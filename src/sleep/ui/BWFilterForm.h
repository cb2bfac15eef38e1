#pragma once

#include "common/signal/BWBPF.h"
#include "common/signal/BWBSF.h"
#include "common/signal/BWHPF.h"
#include "common/signal/BWLPF.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TChart;
class TStringGrid;
class TUpDown;

// The Butterworth filter window: designs the low-pass, high-pass, band-pass
// or band-stop filter chosen in its table of settings and runs it over a
// generated test signal, drawing the signal before and after.
class TBWFilterForm : public TForm {
 public:
  explicit TBWFilterForm(QWidget* owner);

  // Controls.
  QWidget* ToolBar1;
  QPushButton* RunButton;
  QPushButton* TestDataButton;
  QPushButton* ClearButton;
  QPushButton* InitializeButton;
  QWidget* FilterPanel;
  QRadioButton* LowPassRadioButton;
  QRadioButton* HighPassRadioButton;
  QRadioButton* BandPassRadioButton;
  QRadioButton* StopPassRadioButton;
  TUpDown* LowPassOrderUpDown;
  TUpDown* HighPassOrderUpDown;
  TUpDown* BandPassOrderUpDown;
  TUpDown* StopPassOrderUpDown;
  TUpDown* LPRateUpDown;
  TUpDown* HPRateUpDown;
  TUpDown* BPRateUpDown;
  TUpDown* SPRateUpDown;
  QLineEdit* LPassCutoffNumIO;
  QLineEdit* HPassCutoffNumIO;
  QLineEdit* BandPassLowCutoffNumIO;
  QLineEdit* BandPassHighCutoffNumIO;
  QLineEdit* StopLowCutoffNumIO;
  QLineEdit* StopHighCutoffNumIO;
  TStringGrid* TestDataSG;
  QWidget* ChartPanel;
  TChart* Chart1;  // "Original EEG Data"
  TChart* Chart2;  // "Filtered EEG Data"
  TFastLineSeries Series1;
  TFastLineSeries Series2;

  int Order = 0;
  int SampleCount = 0;  // 0 until test data exist
  double Pi = 3.14159265395;
  double SampleRate = 0;
  double Cutoff1 = 0;
  double Cutoff2 = 0;
  std::vector<double> Samples;  // the test signal, filtered in place by every Run
  TBWLPF LowPass;
  TBWHPF HighPass;
  TBWBSF BandStop;
  TBWBPF BandPass;

  // Designs the filter of the checked row from that row's controls. A
  // design out of bounds is reported and refused (false); a cut-off that is
  // not a number raises the conversion error.
  bool DesignSelectedFilter();
  // Runs the designed filter over the test signal and draws the result.
  void ApplySelectedFilter();

  void RunButtonClick();
  void InitializeButtonClick();
  void TestDataButtonClick();
  void ClearButtonClick();

 private:
  void BuildToolBar();
  void BuildFilterPanel();
  QWidget* BuildDataPanel();
};

extern TBWFilterForm* BWFilterForm;
