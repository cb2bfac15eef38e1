#pragma once

#include "common/TextTable.h"
#include "events/model/Lick.h"

// The water lick window's block summary: headings, the "Sum/Mean" row, an
// empty row, then a row per block; 8 columns, at least 26 rows.
TTextTable BuildLickSummary(const TLick& lick);

// "Lick", "Start (s)", "End (s)", "Bout", "Shock" over a row per lick.
TTextTable BuildLickList(const TLick& lick);
