#pragma once

#include "common/TextTable.h"

#include <array>
#include <cstdint>
#include <string>

struct TFreez;

// The freezing window's table: the stages on top (one "Contextual" stage of
// 300 s, or "Pre-Shock", "Tone-Shock" and "After Shock" of 300 s each, then
// "Sum"), the minutes below it. The user may edit the stage lengths.

constexpr int kFreezTableCols = 5;
constexpr int kFreezTableRows = 25;

// The table as set up for a recording of recordCount records (four a
// second). A recording of 900 s or more gets the three stages, one of 300 s
// or more the contextual stage; a shorter one keeps the previous layout
// (previousLength, 0 before the first: three stages).
struct TFreezLayout {
  int32_t Length = 900;  // seconds the stages add up to: 300 or 900
  std::string DataLengthText;
  // The per-minute chart's time axis: the layout's minutes with a margin.
  double MinuteAxisMinimum = 0.8, MinuteAxisMaximum = 15.2;
  TTextTable Table;
};
TFreezLayout FreezTableLayout(int32_t recordCount, int32_t previousLength);

// Percent of a time in single precision, as the detector keeps its times:
// the double of the same sum can print one hundredth lower ("14.37" for
// "14.38"); 0 when whole is 0 or less.
float FreezPercent(float part, int32_t whole);
// A time or percent as the table prints it ("%7.2f").
std::string FreezCellText(float value);

// Stage count of a layout; the row of its "Sum".
int FreezStageCount(int32_t layoutLength);
int FreezSumRow(int stageCount);

// Stage lengths as the user left them in the table, or why they cannot be
// used (Error not empty): a length of 0 or less, a total over 900 s, or a
// total longer than the analysed records (analysedRecords, four a second)
// reach. A cell that is not a whole number throws EConvertError.
struct TFreezStages {
  int StageCount = 0;
  std::array<int32_t, 3> Lengths{};
  int32_t Total = 0;
  std::string Error;
};
TFreezStages ReadFreezStages(const TTextTable& table, int32_t layoutLength, int64_t analysedRecords);

// The stages and threshold into the detector, ready for TFreez::Compute.
void ApplyFreezStages(TFreez& freez, const TFreezStages& stages, int32_t threshold);

// The detector's results into the table: per stage, the sum, then the whole
// minute area (minutes, "Freezing (n)" and "Mean (Sec)") written afresh.
void WriteFreezResults(TTextTable& table, const TFreez& freez);
