/*
 * Keeps each rotarod lane's runs and their time-on-rod statistics. TRotorDaq sets every lane's
 * room at construction and resets all lanes together.
 */
#include "events/rotor/RotorDaq.h"

#include <algorithm>

#include "common/stats/Statistics.h"

void TLane::SetLaneCapacity(int32_t n) {
  // A negative room becomes 0; reserve only sizes the storage, so AddRun can still grow past it.
  Capacity = std::max(0, n);
  Runs.reserve(size_t(Capacity));
}

void TLane::ResetLane() {
  Capacity = 20;
  RunCount = 0;
  Runs.clear();
}

void TLane::ComputeLaneStats() {
  std::vector<double> times(static_cast<size_t>(RunCount));
  // The times are copied to doubles for the statistics helpers; AddRun keeps RunCount equal to
  // Runs.size().
  for (int i = 0; i < RunCount; ++i) times[size_t(i)] = Runs[size_t(i)].TimeOnRod;
  MeanTime = ArrayMean(times.data(), RunCount);
  SDTime = ArraySD(times.data(), RunCount);
}

void TLane::AddRun(const TRun& run) {
  Runs.push_back(run);
  RunCount = int32_t(Runs.size());
}

TRotorDaq::TRotorDaq() {
  SetRunCapacity(20);
  ResetLanes();
}

void TRotorDaq::SetRunCapacity(int32_t n) {
  RunCapacity = n;
  for (TLane& lane : Lanes) lane.SetLaneCapacity(n);
}

void TRotorDaq::ResetLanes() {
  for (TLane& lane : Lanes) lane.ResetLane();
}
