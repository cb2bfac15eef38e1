#pragma once

#include "ir/session/BeamSession.h"
#include "platform/Forms.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/LineSeries.h"

#include <cstdint>

class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TChart;
class TResultGrid;
class TUpDown;

// The freezing window: the stage table of a fear-conditioning recording,
// whose stage lengths the user may edit, freezing bouts found with a
// threshold, and freezing per stage and per minute as a table and two
// charts. It works on the freezing detector of the beam session's
// recording, and sets up its table for a fear-conditioning recording or one
// short enough as the session opens it.
// The operations the main window calls are virtual so that its tests can
// watch the calls.
class TFreezForm : public TForm {
 public:
  TFreezForm(TBeamSession& session, QWidget* owner);

  TBeamSession& Session;

  // Controls.
  QWidget* LeftPanel;
  QPushButton* ComputeButton;
  QPushButton* CopyBitBtn;
  QLabel* Label1;
  TUpDown* MiniFreezUpDown;
  QLabel* DataLengthLabel;
  TResultGrid* FreezSG;
  TChart* FreezChart;
  TChart* FreezingStageChart;
  TFastLineSeries FastLineSeries1;  // freezing per minute
  TBarSeries Series2;               // freezing per stage
  QRadioButton* PercentRadioButton;
  QRadioButton* NumberRadioButton2;
  QMenu* CopyPopupMenu;

  // Seconds the table was set up for: 300 (one contextual stage) or 900
  // (three stages); 0 before the first set-up. The stage count follows it
  // whatever lengths the user types.
  int32_t LayoutLength = 0;

  // Sets up the stage table from the recording's length.
  virtual void SetupFreezeTable();
  // Stage lengths and threshold into the detector; false, with a message,
  // when the stages cannot be computed (the detector is left as it was).
  bool ReadFreezeStages();
  void ShowFreezeResults();
  void PlotFreezeCharts();
  // Empties the table; the layout comes back with the next set-up.
  void ClearFreezeTable();

  void ComputeButtonClick();
  void CopyBitBtnClick();
  void CopyDatatoClipboard1Click();
  void CopyPlottoClipboard1Click();
  void CopyFreezevsStagePlottoClipboard1Click();

 private:
  QWidget* BuildLeftPanel();
  QWidget* BuildChartPanel();
  void TakeNews(TBeamNews news);

  // The table holds stages: not before the first set-up, nor after a clear
  // (Close, which a recording too long for an automatic set-up follows).
  bool hasStages_ = false;
  TBeamSession::TNewsListeners::TSubscription newsSubscription_;
};

extern TFreezForm* FreezForm;
