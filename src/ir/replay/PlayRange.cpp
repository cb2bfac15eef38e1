/*
 * Starts from the whole window; for entry n of 1 or more, it takes BlockLength x RecordRate
 * records from n - 1 blocks past the window's first. It then clips that block to the window and to
 * 0 .. recordCount.
 */
#include "ir/replay/PlayRange.h"

#include <algorithm>

TRecordRange PlayRange(TRecordRange window, int rangeEntry, int32_t blockLength, int32_t recordRate,
                       int64_t recordCount) {
  TRecordRange range = window;
  if (rangeEntry >= 1) {
    // A negative length or rate counts as 0 and gives an empty block. At 60 s and 10 per second a
    // block is 600 records, so entry 3 starts 1200 records in.
    const int64_t blockRecords = int64_t(std::max(blockLength, 0)) * std::max(recordRate, 0);
    range.First = window.First + int64_t(rangeEntry - 1) * blockRecords;
    range.End = range.First + blockRecords;
    range.First = std::max(range.First, window.First);
    range.End = std::min(range.End, window.End);
  }
  range.End = std::clamp<int64_t>(range.End, 0, std::max<int64_t>(recordCount, 0));
  range.First = std::max<int64_t>(range.First, 0);
  // An empty range sits at its end, which lies inside the records.
  if (range.End < range.First) range.First = range.End;
  return range;
}
