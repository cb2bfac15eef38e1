#pragma once

#include "common/TextTable.h"
#include "group/model/GroupModel.h"

#include <string>

// The group result tables, from a computed run. Numbers are "%7.2f" (a
// negative zero shows as zero); time ranges are hours:minutes from the start
// of the analysis period, "00:00--01:00".

// Block b's range; the last block ends at the period's end.
std::string BlockRangeText(const TDataType& run, int32_t block);
// The whole period's range.
std::string PeriodRangeText(const TDataType& run);

// Group means and standard errors per block: the whole cage (8 values) for
// every group, then every zone (the first 5 values).
TTextTable LocomotionSummary(const TDataType& run);
// Dark and light zone time, entries and the dark zone's latency over the
// whole period for every group, then per block for every group.
TTextTable LightDarkSummary(const TDataType& run);
// One row per group, subject and block with the subject's own values.
TTextTable LocomotionList(const TDataType& run);

enum class TListStyle {
  ByGroup,  // "Style 1": group, subject, block, zone (zone innermost)
  ByZone,   // "Style 2": zone, group, subject, block (zone outermost)
};
// Whole-period rows per zone, group and subject, then block rows.
TTextTable LightDarkList(const TDataType& run, TListStyle style);
