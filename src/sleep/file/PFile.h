#pragma once

#include <cstdint>
#include <vector>

#include "sleep/file/ShownSignal.h"

// Samples past the end of a recording that stay addressable: 30 minutes, so a
// page of the raw-data viewer drawn past the end stays inside the samples.
inline constexpr int kPaddingSeconds = 1800;

// A loaded piezo recording. The file itself is closed once read.
class TPFile {
 public:
  int RecordingSeconds = 0;
  int SampleCount = 0;
  int SamplesPerEpoch = 0;
  int EpochCount = 0;  // whole epochs; samples after the last belong to none
  int EpochSeconds = 10;
  int64_t FileSize = 0;
  int64_t DataBytes = 0;
  int LengthSeconds = 0;
  // Day-number form: whole days since 1899-12-30, and the fraction of a day.
  // Both 0 when the header's date or time words name no calendar date or time.
  double StartDate = 0.0;
  double StartTime = 0.0;
  // Signed 8-bit samples followed by the padding.
  std::vector<int8_t> RawSamples;
  // The float signal shown (and measured by scoring), derived from RawSamples:
  // Shown over samples 0 .. SampleCount - 1, PaddingShown over the padding.
  // Loading shows the samples as read; automatic scoring replaces the
  // recording's part by its activity and leaves the padding as it was shown;
  // the viewer's buttons show the samples or its converted signal throughout.
  TShownSignal Shown = TShownSignal::Raw;
  TShownSignal PaddingShown = TShownSignal::Raw;

  // The shown signal's length: as many values as RawSamples holds.
  int64_t ShownLength() const { return int64_t(RawSamples.size()); }
  // The shown signal's values from .. to - 1, both cut to 0 .. ShownLength().
  std::vector<float> ShownSamples(int64_t from, int64_t to) const;
  // The shown signal becomes the samples as read, throughout.
  void CopySamples();
  // The shown signal becomes the viewer's converted signal, throughout.
  void ConvertSamples();
};
