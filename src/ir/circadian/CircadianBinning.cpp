/*
 * Fills the circadian data in two calls that must come in this order. PrepareCircadianData sizes
 * the day and bin lists from the light onset through the end of the recording, then zeroes them.
 * BinActivity walks the subject's records and adds each moving or rearing one to the bin and the
 * day that its onset-based time falls in.
 */
#include "ir/circadian/CircadianBinning.h"

#include <algorithm>
#include <limits>

#include "ir/model/SubjectData.h"

namespace {

int32_t SecondOfDay(int32_t hour, int32_t minute, int32_t second) { return hour * 3600 + minute * 60 + second; }

}  // namespace

void PrepareCircadianData(TCircadianData& data, const TCircadianSource& source) {
  // BinMinutes is raised to at least 1, so BinLength is at least 60 and the divisions by it never
  // see zero.
  data.BinLength = std::max(source.BinMinutes, 1) * 60;
  const int64_t samples = int64_t(data.BinLength) * std::max(source.RecordRate, 1);
  data.SamplesPerBin = int32_t(std::min<int64_t>(samples, std::numeric_limits<int32_t>::max()));
  data.RecordingLength = std::max(source.RecordingSeconds, 0);
  data.RecordCount = std::max(source.RecordCount, 0);
  data.RecStartHour = source.StartHour;
  data.RecStartMin = source.StartMinute;
  data.RecStartSec = source.StartSecond;
  data.OnsetHour = source.OnsetHour;
  data.OnsetMin = source.OnsetMinute;
  data.OnsetSec = source.OnsetSecond;
  const int32_t d = SecondOfDay(source.StartHour, source.StartMinute, source.StartSecond) -
                    SecondOfDay(source.OnsetHour, source.OnsetMinute, source.OnsetSecond);
  // A start earlier in the day than the onset belongs to the previous day's onset. Start 06:00
  // with onset 07:00 gives -3600, so Delay is 82800.
  data.Delay = d < 0 ? d + kSecondsPerDay : d;
  const int64_t end = int64_t(data.Delay) + data.RecordingLength;
  // Partial days round up: Delay 82800 plus a 7200 s recording ends at 90000, which is one day
  // with 3600 left over, so Days is 2.
  data.Days = int32_t(end / kSecondsPerDay + (end % kSecondsPerDay != 0 ? 1 : 0));
  data.Span = data.Days * kSecondsPerDay;
  data.SetBinCount(data.Span / data.BinLength);
  data.SetDayCount(data.Span / kSecondsPerDay);
  // This comes after SetDayCount so that day rows added by its resize also get their BinsPerDay.
  data.SetDayLength(kSecondsPerDay);
  data.ClearCounters();
}

void BinActivity(TCircadianData& data, const TSubjectData& subject) {
  const int32_t recordRate = subject.RecordRate;
  if (recordRate < 1 || data.BinLength < 1) return;
  const int64_t n = std::min<int64_t>(std::max(subject.RecordCount, 0), int64_t(subject.Points.size()));
  const int64_t first = int64_t(data.Delay) * recordRate;
  const int64_t bins = int64_t(data.Segments.size()), days = int64_t(data.DataBlocks.size());
  for (int64_t i = 0; i < n; ++i) {
    const TTrackEntry& e = subject.Points[size_t(i)];
    if (!e.Moved && !e.Rearing) continue;
    const TDataPoint p = subject.PointAt(size_t(i));
    // At rate 4 with Delay 10, record 6 is timed at (40 + 6) / 4, which is second 11.
    const int64_t t = (first + i) / recordRate;
    const int64_t bin = t / data.BinLength, day = t / kSecondsPerDay;
    if (bin >= bins || day >= days) continue;
    TSegments& b = data.Segments[size_t(bin)];
    TDataBlock& dayBlock = data.DataBlocks[size_t(day)];
    if (p.Moved) {
      ++b.ActivityCount;
      ++dayBlock.ActivityCount;
      // Summed in double and kept in single precision, record by record.
      b.Distance += p.Distance;
      dayBlock.Distance += p.Distance;
    }
    if (p.Rearing) {
      ++b.RearingCount;
      ++dayBlock.RearingCount;
    }
  }
}
