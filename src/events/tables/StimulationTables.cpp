/*
 * Builds the tables and texts that the water lick and foot fault windows share: the file info
 * grid, the raw record list, and the per-block time texts. The summaries place those time texts in
 * columns 1 and 2, and BlockAxisLabel reads them back.
 */
#include "events/tables/StimulationTables.h"

#include <algorithm>

#include "common/DayDateTime.h"
#include "common/Duration.h"
#include "common/NumberText.h"
#include "events/file/EventFileTimes.h"

TTextTable BuildStimulationFileInfo(const std::string& fileName, const std::string& protocol,
                                    const TStimulationFile& file, int recordCount) {
  const TEventFileTimes times = EventFileTimesOf(file.Header, file.RecordingSeconds);
  const std::string rows[][2] = {
      {"Stimulation File Info", "Value"},
      {"File Name", fileName},
      {"Protocol", protocol},
      {"Start Date", times.StartDate},
      {"Start Time", times.StartTime},
      {"End Date", times.EndDate},
      {"End Time", times.EndTime},
      {"Recording Length", times.Length},
      {"Number of Records", FormatC("%d", recordCount)},
  };
  // The nine rows fill a 2 by 10 table, and the last row stays empty.
  TTextTable table(2, 10);
  for (int r = 0; r < int(std::size(rows)); ++r)
    for (int c = 0; c < 2; ++c) table.SetCell(c, r, rows[r][c]);
  return table;
}

TTextTable BuildStimulationRecordList(const TStimulationDaq& daq, int colCount, int minRows) {
  // RecordCount is clamped to the records present, so a larger count lists only the records that
  // exist.
  const int count = std::clamp(daq.RecordCount, 0, int(daq.Records.size()));
  TTextTable table(colCount, std::max(minRows, count + 1));
  const char* const headings[] = {"Record", "Offset", "Mask", "Flag"};
  for (int c = 0; c < 4; ++c) table.SetCell(c, 0, headings[c]);
  for (int i = 0; i < count; ++i) {
    const TStimulationTypeTable& r = daq.Records[size_t(i)];
    table.SetCell(0, i + 1, FormatC("%d", i + 1));
    table.SetCell(1, i + 1, FormatC("%d", r.Offset));
    table.SetCell(2, i + 1, FormatC("%u", unsigned(r.Mask)));
    table.SetCell(3, i + 1, FormatC("%u", unsigned(r.Flag)));
  }
  return table;
}

std::string BlockRealTime(int startSecondOfDay, int block, int blockLength) {
  // The sum is 64-bit and then wraps at a day: start 81,000 s with block 2 of 3,600 s gives 88,200
  // % 86,400 = 1,800 s after midnight.
  return TimeText(int((int64_t(startSecondOfDay) + int64_t(block) * blockLength) % kSecondsPerDay));
}

std::string BlockElapsedTime(int block, int blockLength) {
  // Block k spans k × length to (k + 1) × length seconds, computed in 64 bits.
  const int64_t start = int64_t(block) * blockLength;
  return ElapsedSpanText(start, start + blockLength);
}

std::string BlockAxisLabel(const TTextTable& summary, TBlockLabel label, int index) {
  if (index < 0) return {};
  // Block k sits at row k + 3, and the enum value of the label picks the column read.
  const std::string text = summary.Cell(int(label), index + 3);
  // "HH:mm:ss" keeps "HH:mm"; a shorter text stays whole.
  return label == TBlockLabel::RealTime ? text.substr(0, 5) : text;
}
