#pragma once

#include <cstdint>

// The Start and Length controls of the locomotion window (up-down positions,
// signed 16-bit).
struct TAnalysisRangeControls {
  int16_t DelayDay = 0, DelayHour = 0, DelayMin = 0, DelaySec = 0;
  int16_t LengthDay = 0, LengthHour = 0, LengthMin = 0, LengthSec = 0;
};

// The two findings of the analysis-window check and the window it computed.
struct TAnalysisWindowCheck {
  int64_t DelaySeconds = 0;
  int64_t AnalysisSeconds = 0;
  int64_t FirstRecord = 0;
  int64_t EndRecord = 0;  // the record after the last
  // The window starts before the animal was detected ("Analysis Delay is too
  // short. Animal has not been detected."); never set while the summary
  // window is the active window.
  bool DelayTooShort = false;
  // The window runs past the records ("Analysis period exceeds data length.
  // Reduce Analysis Delay or Analysis Length.").
  bool ExceedsData = false;

  bool Fits() const { return !DelayTooShort && !ExceedsData; }
};

TAnalysisWindowCheck CheckAnalysisWindow(const TAnalysisRangeControls& controls, int32_t recordRate,
                                         int32_t recordCount, int32_t entryRecord, bool summaryWindowActive);
// The same check of a delay and length in seconds.
TAnalysisWindowCheck CheckAnalysisSpan(int64_t delaySeconds, int64_t analysisSeconds, int32_t recordRate,
                                       int32_t recordCount, int32_t entryRecord, bool summaryWindowActive);
