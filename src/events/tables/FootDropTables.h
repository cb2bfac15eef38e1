#pragma once

#include "common/TextTable.h"
#include "events/model/FootDrops.h"

// The foot fault window's block summary: headings, the "Sum" row, an empty
// row, then a row per block; 6 columns, at least 26 rows.
TTextTable BuildFootDropSummary(const TFootDrops& drops);

// "Drop", "Start", "End" (whole seconds) over a row per drop; at least 500
// rows of 5 columns.
TTextTable BuildFootDropList(const TFootDrops& drops);
