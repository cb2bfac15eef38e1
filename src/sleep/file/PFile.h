#pragma once

#include <cstdint>
#include <vector>

// Samples past the end of a recording that stay addressable: 30 minutes, so a
// page of the raw-data viewer drawn past the end stays inside the vectors.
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
  // Signed 8-bit samples followed by the padding; Samples is their float copy
  // until automatic scoring overwrites it with the activity signal.
  std::vector<int8_t> RawSamples;
  std::vector<float> Samples;

  void CopySamples(int n);
};
