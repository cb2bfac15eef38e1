/*
 * Keeps the day and bin lists in step with the data's geometry. Each setter resizes or rewrites
 * the list it owns and copies the current DayLength, BinLength and BinsPerDay into the entries.
 * Because of this, the order of the setter calls decides which entries see which values.
 */
#include "ir/circadian/CircadianData.h"

#include <algorithm>

TCircadianData::TCircadianData() { SetDayLength(kSecondsPerDay); }

void TCircadianData::ClearCounters() {
  for (TDataBlock& day : DataBlocks) {
    day.ActivityCount = day.RearingCount = 0;
    day.Distance = 0.0f;
  }
  for (TSegments& bin : Segments) {
    bin.ActivityCount = bin.RearingCount = 0;
    bin.Distance = 0.0f;
  }
}

void TCircadianData::SetDayCount(int32_t n) {
  DayCount = std::max(n, 0);
  DataBlocks.resize(size_t(DayCount));
  for (TDataBlock& day : DataBlocks) day.DayLength = DayLength;
}

void TCircadianData::SetDayLength(int32_t seconds) {
  DayLength = seconds;
  for (TDataBlock& day : DataBlocks) {
    day.DayLength = seconds;
    // This is zero while BinLength is not positive, so the division never runs with a zero
    // divisor.
    day.BinsPerDay = BinLength > 0 ? seconds / BinLength : 0;
  }
}

void TCircadianData::SetBinCount(int32_t n) {
  BinCount = std::max(n, 0);
  Segments.resize(size_t(BinCount));
  for (TSegments& bin : Segments) {
    bin.BinLength = BinLength;
    bin.Samples = SamplesPerBin;
  }
  BinsPerDay = BinLength > 0 ? DayLength / BinLength : 0;
  for (TDataBlock& day : DataBlocks) {
    day.DayLength = DayLength;
    day.BinsPerDay = BinsPerDay;
    day.BinLength = BinLength;
  }
}
