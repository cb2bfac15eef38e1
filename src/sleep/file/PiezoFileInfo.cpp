/*
 * Builds the text rows and the recording start and end values that describe a loaded piezo file.
 * The rows come straight from the header fields and the file length, and SetDates adds the start
 * and end in day-number form and as labels. A header whose start words fail the date or time
 * checks gets "-" labels and keeps the zero day numbers.
 */
#include "sleep/file/PiezoFileInfo.h"

#include <cstdio>

#include "common/DayDateTime.h"

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Text longer than 127 characters is cut off by snprintf.
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

void SetDates(const TPiezoHeader& header, int lengthSeconds, TPiezoFileInfo& info) {
  int64_t startDay = 0;
  int startSecond = 0;
  if (!DayNumberOfDate(header.Year, header.Month, header.Day, startDay) ||
      !SecondsOfDayOf(header.Hour, header.Minute, header.Second, startSecond)) {
    info.StartDateLabel = "Recording Start Date: -";
    info.StartTimeLabel = "Recording Start Time: -";
    info.EndDateLabel = "Recording End Date: -";
    info.EndTimeLabel = "Recording End Time: -";
    return;
  }
  // The end in whole seconds, so no day fraction is ever truncated.
  const int64_t end = int64_t(startDay) * kSecondsPerDay + startSecond + lengthSeconds;
  const int64_t endDay = end / kSecondsPerDay;
  const int endSecond = int(end % kSecondsPerDay);
  info.RecStartDate = double(startDay);
  info.RecStartTime = double(startSecond) / kSecondsPerDay;
  info.RecStart = info.RecStartDate + info.RecStartTime;
  info.RecEndDate = double(endDay);
  info.RecEndTime = double(endSecond) / kSecondsPerDay;
  info.RecEnd = info.RecEndDate + info.RecEndTime;
  info.StartDateLabel = "Recording Start Date: " + DateText(startDay);
  info.StartTimeLabel = "Recording Start Time: " + TimeText(startSecond);
  info.EndDateLabel = "Recording End Date: " + DateText(endDay);
  info.EndTimeLabel = "Recording End Time: " + TimeText(endSecond);
}

}  // namespace

TPiezoFileInfo MakePiezoFileInfo(const std::string& piezoPath, const TPiezoHeader& header,
                                 const TPFile& file, int32_t fileVersion) {
  TPiezoFileInfo info;
  info.Length = SplitLength(file.LengthSeconds);
  const TLengthParts& l = info.Length;
  const uint32_t version = uint32_t(fileVersion);
  info.Rows = {
      {"File", "Information"},
      {"Name", FileNamePart(piezoPath)},
      {"Sacle", Format("%.15g", header.Scale)},
      {"Chs", Format("%d", header.Channels)},
      {"Rate", Format("%d", header.SamplesPerSecond)},
      // The same fixed date and time forms as every other window.
      {"Start Date", Format("%04d-%02d-%02d", header.Year, header.Month, header.Day)},
      {"Start Time", Format("%02d:%02d:%02d", header.Hour, header.Minute, header.Second)},
      {"Size (bytes)", Format("%lld", static_cast<long long>(file.FileSize))},
      {"Length", Format("%2d Days and %2d:%2d:%2d", l.Days, l.Hours, l.Minutes, l.Seconds)},
      {"File Version", Format("%u.%u", version >> 16, version & 0xFFFFu)},
      {"Experiment", header.Experiment},
      {"Researcher", header.Researcher},
      {"Subject", header.Subject},
  };
  SetDates(header, file.LengthSeconds, info);
  return info;
}
