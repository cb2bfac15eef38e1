#pragma once

#include "ir/session/BeamSession.h"
#include "platform/Forms.h"

#include <QString>

#include <cstdint>

class QPushButton;
class QWidget;
class TSleepSession;
class TTimer;

// The main window: the frame of the multiple-document interface with the
// tool strip of test buttons. A test button records the chosen test (a flag
// and a protocol code), prepares the open dialog for its file type and shows
// its window; Open hands an event recording to its window, and loads any
// other choice as a recording pair by base name (NAME.ira into the
// locomotion window, NAME.piz into the sleep score window); Close closes the
// recordings and clears the analysis windows.
class TMainForm : public TMdiFrame {
 public:
  TMainForm(TBeamSession& beamSession, TSleepSession& sleep);

  // The infrared recording the Open button loads; the pain and itch test
  // has its analyses list the positions.
  TBeamSession& BeamSession;

  // Controls.
  QWidget* ToolPanel;
  QWidget* FilePanel;
  QPushButton* FileOpenBitBtn;
  QPushButton* CloseBitBtn;
  QPushButton* ExpInforButton;
  QWidget* Panel1;
  QWidget* InfoPanel;
  QPushButton* LocomotionBitBtn;
  QPushButton* SleepWakeBitBtn;
  QPushButton* DrinkingBitBtn;
  QPushButton* FeedingBitBtn;
  QPushButton* CircadianBitBtn;
  QPushButton* CoordinationBitBtn;
  QPushButton* FootFaultBitBtn;
  QPushButton* TremorBitBtn;
  QPushButton* PainItchBitBtn;
  QPushButton* LightDarkBitBtn;
  QPushButton* ConflictDrinkingBitBtn;
  QPushButton* TailSuspensionBitBtn;
  QPushButton* SucrosePreferenceBitBtn;
  QPushButton* PassiveAvoidanceBitBtn;
  QPushButton* ActiveAvoidanceBitBtn;
  QPushButton* FearConditioningBitBtn;
  QPushButton* SocialBitBtn;
  QWidget* ToolsPanel;
  QPushButton* FilterBitBtn;  // shows the Butterworth filter window
  TTimer* MainTimer;
  TTimer* PiezoTimer;

  // Fields.
  QString FileName;     // the file being loaded: NAME.ira, then NAME.piz
  QString BaseName;     // the chosen path without its extension
  QString DefaultExt;   // extension of the chosen test
  QString ProtocolCode; // four-letter code of the chosen test
  uint8_t SpareFlags[2] = {0, 0};  // cleared with the test flags; nothing reads them
  // One flag per test of the four-by-four test grid (row x 4 + column,
  // Circadian Rhythm left out); 1 once the test's button was pressed.
  uint8_t TestFlags[16] = {};

  void ResetTestFlags();
  // Makes the locomotion window visible and loads the .ira file into it.
  void LoadIRRecording(const QString& fileName);
  // Hands a .piz file of an accepted version and type to the sleep score
  // window. False when the file is there but was not loaded, being broken or
  // refused (the user has been told): the sleep score window keeps what it
  // showed.
  bool OpenPiezoRecording(const QString& fileName);

  void FileOpenBitBtnClick();
  void CloseBitBtnClick();
  void ExpInforButtonClick();
  void FilterBitBtnClick();
  void LocomotionBitBtnClick();
  void SleepWakeBitBtnClick();
  void DrinkingBitBtnClick();
  void CircadianBitBtnClick();
  void CoordinationBitBtnClick();
  void FootFaultBitBtnClick();
  void PainItchBitBtnClick();
  void LightDarkBitBtnClick();
  void TailSuspensionBitBtnClick();
  void PassiveAvoidanceBitBtnClick();
  void ActiveAvoidanceBitBtnClick();
  void FearConditioningBitBtnClick();
  void SocialBitBtnClick();
  void MainTimerTimer();
  void PiezoTimerTimer();

 protected:
  // The program ends only once the sleep scores typed by hand are saved or
  // the user has let them go.
  bool CloseQuery() override;

 private:
  void BuildToolPanel();

  // Whether the piezo load that started PiezoTimer succeeded.
  bool piezoLoaded_ = false;
  // Its start flag goes back to 1 with the test flags.
  TSleepSession& sleep_;
};

extern TMainForm* MainForm;
