/*
 * Sets up, reads back and fills the freezing window's table. FreezTableLayout picks the 300 s or
 * 900 s layout from the recording length and writes the stage and minute labels. ReadFreezStages
 * then takes the stage lengths the user may have edited, ApplyFreezStages loads them and a
 * threshold into the TFreez detector, and WriteFreezResults writes the detector's results back
 * into the same table. The stage count and the sum row follow from the layout length alone, so
 * every call must be given the same length.
 */
#include "ir/tables/FreezTable.h"

#include "common/NumberText.h"
#include "ir/model/Freez.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int32_t kContextualLength = 300;
constexpr int32_t kThreeStageLength = 900;
constexpr int32_t kStageLength = 300;

// Writes cells left to right from column 0; the columns after the given cells keep what they held.
void WriteRow(TTextTable& table, int row, std::initializer_list<std::string_view> cells) {
  int col = 0;
  for (std::string_view cell : cells) table.SetCell(col++, row, cell);
}

}  // namespace

float FreezPercent(float part, int32_t whole) { return whole > 0 ? part / float(whole) * 100.0f : 0.0f; }

std::string FreezCellText(float value) { return FormatC("%7.2f", double(value)); }

// Any length other than 300, 900 and 0 included, gives three stages.
int FreezStageCount(int32_t layoutLength) { return layoutLength == kContextualLength ? 1 : 3; }

int FreezSumRow(int stageCount) { return stageCount + 1; }

TFreezLayout FreezTableLayout(int32_t recordCount, int32_t previousLength) {
  // Whole seconds at four records a second, with the remainder dropped: 1203 records are 300 s,
  // enough for the contextual layout.
  const int32_t seconds = recordCount / TFreez::kRecordsPerSecond;
  TFreezLayout layout;
  layout.DataLengthText = "Data Length: " + std::to_string(seconds) + " Sec";
  // A 120 s recording keeps the contextual layout when previousLength is 300; any other
  // previousLength, 0 included, gives three stages.
  layout.Length = seconds >= kThreeStageLength   ? kThreeStageLength
                  : seconds >= kContextualLength ? kContextualLength
                  : previousLength == kContextualLength ? kContextualLength
                                                        : kThreeStageLength;
  TTextTable& table = layout.Table;
  table = TTextTable(kFreezTableCols, kFreezTableRows);
  WriteRow(table, 0, {"Stage", "Length (sec)", "Freezing (sec)", "Freezing (%)", "Freezing (n)"});
  if (layout.Length == kContextualLength) {
    WriteRow(table, 1, {"Contextual", "300"});
    layout.MinuteAxisMinimum = 0.9;
    layout.MinuteAxisMaximum = 5.1;
  } else {
    WriteRow(table, 1, {"Pre-Shock", "300"});
    WriteRow(table, 2, {"Tone-Shock", "300"});
    WriteRow(table, 3, {"After Shock", "300"});
    WriteRow(table, 4, {"Sum", "900"});
  }
  // The minute header sits one blank row below the sum row: row 4 for the contextual layout (sum
  // at row 2), row 6 for three stages (sum at row 4).
  const int header = FreezSumRow(FreezStageCount(layout.Length)) + 2;
  WriteRow(table, header, {"Minute", "Freezing (sec)", "Freezing (%)", "Sum (sec)", "Sum (%)"});
  // Numbers 5 minute rows for 300 s and 15 for 900 s; the 15 rows below header row 6 end at row
  // 21, inside the table's 25 rows.
  for (int m = 0; m < layout.Length / 60; ++m) table.SetCell(0, header + 1 + m, std::to_string(m + 1));
  return layout;
}

TFreezStages ReadFreezStages(const TTextTable& table, int32_t layoutLength, int64_t analysedRecords) {
  TFreezStages stages;
  stages.StageCount = FreezStageCount(layoutLength);
  int64_t total = 0;
  for (int k = 0; k < stages.StageCount; ++k) {
    // TextToInt throws on a cell that is not a whole number, and the exception passes to the
    // caller.
    const int length = TextToInt(table.Cell(1, k + 1));
    // The first length of 0 or less ends the read with Total still 0; the checks on the total run
    // only when every length is positive.
    if (length <= 0) {
      stages.Error = "Stage length must be greater than 0 second";
      return stages;
    }
    stages.Lengths[size_t(k)] = length;
    total += length;
  }
  if (total > kThreeStageLength) {
    stages.Error = "The stages add up to " + std::to_string(total) + " s; at most 900 s can be analysed.";
  } else if (total * TFreez::kRecordsPerSecond > analysedRecords) {
    stages.Error = "The stages add up to " + std::to_string(total) + " s, longer than the " +
                   std::to_string(analysedRecords / TFreez::kRecordsPerSecond) + " s analysed.";
  }
  stages.Total = int32_t(total);
  return stages;
}

void ApplyFreezStages(TFreez& freez, const TFreezStages& stages, int32_t threshold) {
  freez.Threshold = threshold;
  freez.StageCount = stages.StageCount;
  for (int k = 0; k < stages.StageCount; ++k) freez.Stages[size_t(k)].Length = stages.Lengths[size_t(k)];
  // The sum's length and DataLength both take the total, and the record and minute counts follow
  // from it: 900 s gives 3600 records and 15 minutes, and 330 s gives 1320 records and 5 whole
  // minutes.
  freez.Total.Length = freez.DataLength = stages.Total;
  freez.RecordCount = stages.Total * TFreez::kRecordsPerSecond;
  freez.MinuteCount = stages.Total / 60;
}

void WriteFreezResults(TTextTable& table, const TFreez& freez) {
  // At most three stages, the number of stage rows the table has.
  const int stageCount = std::min(freez.StageCount, 3);
  for (int k = 0; k < stageCount; ++k) {
    const TFreezBlock& stage = freez.Stages[size_t(k)];
    table.SetCell(2, k + 1, FreezCellText(stage.Freezing));
    table.SetCell(3, k + 1, FreezCellText(FreezPercent(stage.Freezing, stage.Length)));
    table.SetCell(4, k + 1, std::to_string(stage.BoutCount));
  }
  const int sumRow = FreezSumRow(stageCount);
  // The sum row is named in either layout and shows the total the stages
  // were computed with, which the user may have changed.
  WriteRow(table, sumRow, {"Sum", std::to_string(freez.Total.Length)});
  table.SetCell(2, sumRow, FreezCellText(freez.Total.Freezing));
  table.SetCell(3, sumRow, FreezCellText(FreezPercent(freez.Total.Freezing, freez.Total.Length)));
  table.SetCell(4, sumRow, std::to_string(freez.BoutCount));

  // Nothing of an earlier computation with more minutes may stay behind.
  const int firstMinuteRow = sumRow + 3;
  for (int row = firstMinuteRow; row < table.RowCount(); ++row)
    for (int col = 0; col < kFreezTableCols; ++col) table.SetCell(col, row, "");
  // Clamped to the detector's minute blocks, so rows are written only for minutes that TFreez
  // holds.
  const int minutes = std::clamp(freez.MinuteCount, 0, TFreez::kMinuteBlocks);
  for (int m = 0; m < minutes; ++m) {
    const TFreezBlock& minute = freez.Minutes[size_t(m)];
    // The minute's percent is taken over a fixed 60 s, and the cumulative percent over the time
    // elapsed up to that minute.
    WriteRow(table, firstMinuteRow + m,
             {std::to_string(m + 1), FreezCellText(minute.Freezing), FreezCellText(FreezPercent(minute.Freezing, 60)),
              FreezCellText(minute.Cumulative), FreezCellText(FreezPercent(minute.Cumulative, minute.Elapsed))});
  }
  // The bout count and the mean follow straight after the last minute row, so their rows move with
  // the minute count.
  WriteRow(table, firstMinuteRow + minutes, {"Freezing (n)", std::to_string(freez.BoutCount)});
  WriteRow(table, firstMinuteRow + minutes + 1, {"Mean (Sec)", FreezCellText(freez.MeanBout)});
}
