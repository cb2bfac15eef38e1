#pragma once

#include "platform/Forms.h"
#include "sleep/session/SleepSession.h"
#include "sleep/viewer/ManualScoring.h"
#include "sleep/viewer/PageEnvelope.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPainter;
class QRadioButton;
class QSlider;
class QToolButton;
class TPaintBox;

// The raw sleep-data viewer and manual scorer: one page of 120 epochs of the
// piezo signal in the sleep score window, coloured by state, and the current
// epoch between its neighbours. Keys score the current epoch and move on;
// the states are written straight into the session's scores and saved to its
// score file at every page start and when scoring finishes.
// The window keeps the keyboard focus: none of its controls takes it.
class TSleepDataForm : public TForm {
 public:
  TSleepDataForm(TSleepSession& session, QWidget* owner);

  TSleepSession& Session;

  // Controls.
  QToolButton* ZoomIn;
  QToolButton* ZoomOut;
  QRadioButton* RawDataRadioButton;
  QRadioButton* ConvertedDataRadioButton;
  QLabel* CurrentStaticText;
  QWidget* ExpandedPanel;
  TPaintBox* ExpandedImage;
  QLabel* PSegmentLabel;
  QLabel* CSegmentLabel;
  QLabel* NSegmentLabel;
  TPaintBox* CompressedImage;
  QWidget* TrackPanel;
  QToolButton* SegBackBitBtn;
  QToolButton* PageBackBitBtn;
  QSlider* SegmentTrackBar;
  QSlider* PageTrackBar;
  QToolButton* SegmentPlayBitBtn;
  QToolButton* PagePlayBitBtn;

  int CurrentEpoch = 0;
  int FurthestEpoch = 0;
  // Whole epochs of the session's recording.
  int EpochCount = 0;
  int SamplesPerEpoch = 0;
  double Gain = 0.5;
  // Per pixel column of the page shown: the largest and smallest sample.
  TPageEnvelope Envelope;

  // A new recording was loaded: back to its first epoch, and hidden until
  // Raw Data shows it again.
  void ResetForRecording(int epochCount);

  // Starts scoring at the first epoch of the loaded recording.
  virtual void ShowSleepPage();
  void StartSleepPage();
  void DrawPageGrid();
  void DrawSleepPage();
  void DrawSegments();
  // Writes every state of the recording to the session's score file; a
  // failure is reported and the states stay in memory.
  void AutoSaveScoreFile();

  void FormKeyDown(int virtualKey);
  void SegmentTrackBarChange();
  void PageTrackBarChange();
  void SegmentPlayBitBtnClick();
  void SegBackBitBtnClick();
  void PagePlayBitBtnClick();
  void PageBackBitBtnClick();
  void ZoomInClick();
  void ZoomOutClick();
  void RawDataRadioButtonClick();
  void ConvertedDataRadioButtonClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Closing the viewer saves the hand scores typed since the last save.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolBar();
  void BuildExpandedPanel();
  void BuildTrackPanel();
  void PaintPage(QPainter& painter);
  void PaintTrace(QPainter& painter);
  void Redraw();
  // Bars and time text follow the current epoch; the bars' handlers do not run.
  void ShowPosition();
  void ShowSegmentInfo();
  void StepBar(QSlider* bar, int step);
  void ClearActiveControl();
  void SessionChanged(TSleepNews news);

  int shownPage_ = 0;
  bool settingBars_ = false;
  TSleepSession::TNewsListeners::TSubscription subscription_;
};

extern TSleepDataForm* SleepDataForm;
