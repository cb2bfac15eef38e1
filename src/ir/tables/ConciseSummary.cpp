/*
 * Builds the concise locomotion summary through BuildBlockSummary with 12 overall columns and 9
 * zone columns. The lambda fills activity, travel, speed and rear counts from column 4 onward, and
 * fills the three rotation columns only on overall rows.
 */
#include "ir/tables/ResultTables.h"

#include "common/NumberText.h"
#include "ir/model/SubjectData.h"
#include "ir/tables/CellText.h"
#include "ir/tables/SummaryLayout.h"

namespace {

const std::vector<const char*> kOverallHeadings = {"Block",       "Time",           "Elapse",      "Occupancy (min)",
                                                   "Act Counts",  "Act Time (min)", "Travel (cm)", "Velocity (cm/s)",
                                                   "Rear Counts", "L-Rotations",    "R-Rotations", "Net Rotations"};

const std::vector<const char*> kZoneHeadings = {"Block",           "Real Time",       "Elapse",
                                                "Occupancy (min)", "Act Counts",      "Act (min)",
                                                "Travel (cm)",     "Velocity (cm/s)", "Rear Counts"};

}  // namespace

TTextTable BuildConciseSummary(const TSubjectData& subject, const TAnalysisSettings& settings) {
  return BuildBlockSummary(subject, settings, kOverallHeadings, kZoneHeadings, [](TTextTable& t, const TSummaryRow& r) {
    const TBlockData& b = r.Results;
    const int row = r.Row;
    t.SetCell(4, row, std::to_string(b.ActiveRecords));
    t.SetCell(5, row, FixedText("%7.2f", b.GetActTime(60)));
    t.SetCell(6, row, FixedText("%7.1f", b.GetTravelDistance(10)));
    t.SetCell(7, row, FixedText("%7.2f", b.GetTravelSpeed() * 0.1));
    // Rear records are an integer, padded to width 4 by FormatC; FixedText's negative-zero check
    // is not needed for an integer.
    t.SetCell(8, row, FormatC("%4d", b.RearRecords));
    if (r.InZone) return;  // zones have no turn results
    // Rotations are negated as in the complete summary; a total of 0.0 becomes -0.0, which
    // FixedText prints as "   0.0" rather than "  -0.0".
    t.SetCell(9, row, FixedText("%6.1f", -b.RotationsPositive));
    t.SetCell(10, row, FixedText("%6.1f", -b.RotationsNegative));
    t.SetCell(11, row, FixedText("%6.1f", -(b.RotationsPositive + b.RotationsNegative)));
  });
}
