/*
 * Decodes a record's beam bytes, where a clear bit is an interrupted beam. It gives the centroids
 * of the interrupted X and Y beams, the per-beam states of one row, and the top-beam rearing test.
 * The rearing test first turns the enable flags into a mask, so a walk over many records can build
 * it once with RearingBeamMask and then use the mask overload for each record.
 */
#include "ir/model/BeamDecoding.h"

#include <algorithm>

namespace {

// Sum and number of interrupted beams among the first count bits.
bool MeanInterrupted(uint8_t byte, int count, double& mean) {
  if (count <= 0) return false;
  // Capping count at 8 keeps the shift inside the byte.
  count = std::min(count, 8);
  int sum = 0, n = 0;
  for (int k = 0; k < count; ++k)
    if (!(byte & (1u << k))) {
      sum += k;
      ++n;
    }
  if (n < 1) return false;
  mean = double(sum) / n;
  return true;
}

}  // namespace

bool BeamCentroidX(const TRecord& record, int count, double& x) {
  return MeanInterrupted(record.X, count, x);
}

bool BeamCentroidY(const TRecord& record, int count, double& y) {
  double mean;
  if (!MeanInterrupted(record.Y, count, mean)) return false;
  // Example: count 8 and mean 1.5 give y = 5.5.
  y = count - mean - 1;
  return true;
}

bool DecodeBeamByte(const TRecord& record, int row, int count, int32_t* states) {
  const uint8_t byte = row == 0 ? record.X : row == 1 ? record.Y : row == 10 ? record.Top : 0;
  count = std::clamp(count, 0, 8);
  for (int k = 0; k < count; ++k) states[k] = (byte & (1u << k)) ? 0 : 1;
  return true;
}

uint8_t RearingBeamMask(bool metalTop, std::array<uint8_t, 8>& enabled) {
  // This writes through the caller's array, so the flags stay cleared for later calls.
  if (metalTop) enabled[3] = enabled[4] = 0;
  uint8_t mask = 0;
  for (int k = 0; k < 8; ++k)
    if (enabled[k] == 1) mask |= uint8_t(1u << k);
  return mask;
}

bool AnyTopBeamInterrupted(const TRecord& record, bool metalTop, std::array<uint8_t, 8>& enabled) {
  return AnyTopBeamInterrupted(record, RearingBeamMask(metalTop, enabled));
}
