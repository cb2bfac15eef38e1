#pragma once

#include <string>
#include <vector>

#include "common/TextTable.h"
#include "sleep/scoring/Scores.h"

// Wake and sleep per time block of the analysis, as the sleep score window's
// summary table and charts show them.

enum class TSummaryUnit { Percent, Minutes };

// What the charts' bottom-axis labels show: the table column they come from.
enum class TTickLabel { Block = 0, ElapsedTime = 1, RealTime = 2 };

struct TSummaryPoint {
  double X = 0, Y = 0;
  bool operator==(const TSummaryPoint&) const = default;
};

struct TSleepSummary {
  int BlockCount = 0;
  // Columns "Block", "Hour", "Real Time", wake, sleep, "Finished"; a row per
  // block from row 1, an empty row, then the "Mean" row.
  TTextTable Table;
  // One point per block at x = block number (1-based), in the table's unit.
  std::vector<TSummaryPoint> Wake, Sleep;
  double XMinimum = 0.1, XMaximum = 0.9;
  double YMaximum = 100;  // 100 %, or the block length in minutes
  std::string WakeTitle, SleepTitle;
};

// Counts the epoch states of scores.States in blocks of blockMinutes from the
// analysis delay on (scores.DelaySeconds, set by SetAnalysisRange), for the
// epochs of the parameter block's epoch count. Only whole blocks of the data
// after the delay are shown; a delay at or past the end of the data gives no
// block. A block's sleep is the share of its time scored sleep; its wake is
// the rest, unscored epochs included. Also fills scores.BlockSeconds,
// BlockWake, BlockSleep (as percentages) and BlockScored.
TSleepSummary BuildSleepSummary(TScores& scores, int blockMinutes, TSummaryUnit unit);

// The bottom-axis label of the point at pointIndex: the text of the table's
// column for the label mode, in the point's row.
std::string TickLabelOf(const TTextTable& table, TTickLabel mode, int pointIndex);
