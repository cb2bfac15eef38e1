#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One event of a rotarod recording, 8 bytes in the file.
struct TRotor {
  int32_t Time = 0;  // ms from the recording start
  uint8_t Mask = 0;  // bit 0 rod sensor, bit 1 motor, bits 4-6 a fall in lane 1-3
  uint8_t Flag = 0;  // bit 0 S-flag, bit 1 M-flag
};

// One run of an animal on the rod: from the trial start to its fall.
struct TRun {
  float Start = 0;      // s
  float Fall = 0;       // s
  float TimeOnRod = 0;  // s, Fall - Start
};

// One lane of the rod and the runs of its animal.
struct TLane {
  TLane() { ResetLane(); }

  int32_t Capacity = 20;  // runs the lane has room for before it grows
  int32_t RunCount = 0;
  double MeanTime = 0;  // s
  double SDTime = 0;    // s, sample standard deviation
  std::vector<TRun> Runs;

  void SetLaneCapacity(int32_t n);
  // No runs; the room is kept.
  void ResetLane();
  // Mean and sample standard deviation of the runs' time on the rod
  // (0 without runs; the deviation 0 with one run).
  void ComputeLaneStats();
  // Records a run, growing the lane past its capacity when a session has
  // more runs.
  void AddRun(const TRun& run);
};

// The events and lanes of one rotarod recording.
struct TRotorDaq {
  TRotorDaq();

  int32_t RecordCount = 0;
  int32_t RunCapacity = 20;
  int32_t BlockSize = 60;
  int32_t TrialBlockSize = 10;
  int32_t LanesUsed = 0;
  int32_t LaneMask = 0;  // bit 0, 1, 2: lane 1, 2, 3 in use
  std::vector<TRotor> Records;
  std::array<TLane, 3> Lanes;

  void SetRunCapacity(int32_t n);
  void ResetLanes();
};
