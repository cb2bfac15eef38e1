#pragma once

#include "common/TextTable.h"
#include "ir/tables/AnalysisSettings.h"

struct TSubjectData;

// The locomotion window's result tables, built from the results of the last
// analysis in subject and the settings that analysis used. Each summary has
// SummaryRowCount rows (SummaryLayout.h); other windows read cells back by
// position, so the positions are fixed.

// Overall and per-zone rows of 22 columns: activity, horizontal movement,
// travel, fine movement, rearing and rotations.
TTextTable BuildCompleteSummary(const TSubjectData& subject, const TAnalysisSettings& settings);

// Overall and per-zone rows of 12 columns: activity, travel, speed, rearing
// and rotations.
TTextTable BuildConciseSummary(const TSubjectData& subject, const TAnalysisSettings& settings);

enum class TLightDarkUnit { Minutes, Percent };

// One row per block with the time spent in each zone and the entries into
// it, zones in columns, then a "Sum" row over the whole analysis window.
TTextTable BuildLightDarkSummary(const TSubjectData& subject, const TAnalysisSettings& settings, TLightDarkUnit unit);

// The first rowCount - 1 positions of the recording, from its first record,
// numbered at the fixed 4 records per second: point, minute, second, x, y
// and the step from the previous point. rowCount rows of 8 columns.
TTextTable BuildDataList(const TSubjectData& subject, int rowCount);
