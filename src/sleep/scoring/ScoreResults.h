#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/TextTable.h"
#include "sleep/scoring/SleepSummary.h"

// The score data window's results: minutes per time block of each epoch
// state, in three results that feed its curves (the first the sleep curve,
// the second the wake curve, the third the active- and quiet-wake curves).

struct TState {
  int BlockLength = 0;          // seconds per block
  std::vector<double> Minutes;  // minutes in the state, one per block
};

struct TResult {
  int BlockCount = 0;
  int BlockLength = 0;  // seconds per block
  // Indexed by epoch state code; codes 1 and 2 are read.
  std::vector<TState> States;
};

struct TSubject {
  TResult FirstResult, SecondResult, ThirdResult;
};

// Minutes of the state in the block, or 0 when the result has no such state
// or block; an absent state reads as none of its time.
double MinutesOf(const TResult& result, int stateCode, int block);

// The share of a block spent in the state, in percent; 0 for a block length
// of 0 or a block the state has no minutes for.
double PercentOfTime(const TState& state, int block);
double PercentOfTime(const TResult& result, int stateCode, int block);

// What the time column of the block labels counts: the clock time of the
// block's start (from clockStart, seconds of the day at block 1, wrapped at
// midnight) or the time since the first block (hours not wrapped).
enum class TBlockClock { RealTime, ElapsedTime };

// One row per block of the result: the block number from 1 and "%02d:%02d"
// hours and minutes of the block's start.
std::vector<std::array<std::string, 2>> BlockLabelRows(const TResult& result, TBlockClock clock, int clockStart);

// The score data window's two charts: the value axis of both, and one point
// per block at x = block number (1-based) for each curve. The wake curves
// run over the second result's blocks, the sleep curve over the first's.
struct TScoreChartData {
  double ValueMinimum = -5, ValueMaximum = 105, ValueIncrement = 20;
  std::string WakeTitle, SleepTitle;
  std::vector<TSummaryPoint> Wake, ActiveWake, QuietWake, Sleep;
  // The block axis reaches one past the last block, and at least to 25.
  double BlockMaximum = 25;
};
TScoreChartData ScoreChartData(const TSubject& subject, TSummaryUnit unit);

// The block axis's label of point index, from a table of block labels with
// a header row: the block number (column 0) or the time (column 1); empty
// for a point without a row.
std::string BlockAxisLabel(const TTextTable& table, bool blockNumbers, int index);
