#pragma once

#include <cstdint>

// Records [First, End): the first and the one after the last.
struct TRecordRange {
  int64_t First = 0;
  int64_t End = 0;

  bool Empty() const { return End <= First; }
  bool Contains(int64_t record) const { return record >= First && record < End; }
  bool operator==(const TRecordRange&) const = default;
};

// The records the trace, the replay and its scroll bar run over: the whole
// analysis window for entry 0 (or no entry) of the time-range list, block n
// of the window for entry n, clipped to the window and to the records
// loaded. A block past the window gives an empty range.
TRecordRange PlayRange(TRecordRange analysisWindow, int rangeEntry, int32_t blockLength, int32_t recordRate,
                       int64_t recordCount);
