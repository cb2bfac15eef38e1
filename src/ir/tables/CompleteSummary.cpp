/*
 * Builds the complete locomotion summary by handing two heading lists and a row writer to
 * BuildBlockSummary. BuildBlockSummary lays out the overall and per-zone sections and writes
 * columns 0 to 3 of each row. The lambda then fills columns 4 to 18 from that row's block results,
 * and adds the three rotation columns on overall rows only, where the longer heading list names
 * them.
 */
#include "ir/tables/ResultTables.h"

#include "ir/model/SubjectData.h"
#include "ir/tables/CellText.h"
#include "ir/tables/SummaryLayout.h"

namespace {

// One heading per column; the number of headings sets the table width in BuildBlockSummary, so a
// heading added here without a matching cell in the lambda leaves an empty column.
const std::vector<const char*> kOverallHeadings = {"Block",
                                                   "Time",
                                                   "Time",
                                                   "Occupancy (min)",
                                                   "Act Counts",
                                                   "Act (min)",
                                                   "Act (%)",
                                                   "H-Move (counts)",
                                                   "H-Move (min)",
                                                   "H-Move (%)",
                                                   "Travel (cm)",
                                                   "Travel (min)",
                                                   "Travel (cm/s)",
                                                   "Fine Move (cm)",
                                                   "Fine Move (min)",
                                                   "Rear (counts)",
                                                   "Rear time (min)",
                                                   "Rear time (%)",
                                                   "% of Rear/Act",
                                                   "L-Rotations",
                                                   "R-Rotations",
                                                   "Net-Rotations"};

// Written under each "Zone <n>" label; the list ends at the rearing-per-activity column because
// zone rows get no rotation cells.
const std::vector<const char*> kZoneHeadings = {"Block",         "Time",           "Elapse",          "Occupancy (min)",
                                                "Act Counts",    "Act (min)",      "Act (%)",         "H-Move Counts",
                                                "H-Move (min)",  "H-Move (%)",     "Travel (cm)",     "Travel (min)",
                                                "Travel (cm/s)", "Fine Move (cm)", "Fine Move (min)", "Rear Counts",
                                                "Rear (min)",    "Rear (%)",       "% Rear/Act"};

}  // namespace

TTextTable BuildCompleteSummary(const TSubjectData& subject, const TAnalysisSettings& settings) {
  // The block length in seconds is the divisor of the movement and rearing percentages; a length
  // of 0 makes them 0.00 through PercentOf.
  const double length = settings.BlockLength;
  return BuildBlockSummary(
      subject, settings, kOverallHeadings, kZoneHeadings, [&](TTextTable& t, const TSummaryRow& r) {
        const TBlockData& b = r.Results;
        const int row = r.Row;
        t.SetCell(4, row, std::to_string(b.ActiveRecords));
        t.SetCell(5, row, FixedText("%7.2f", b.GetActTime(60)));
        t.SetCell(6, row, FixedText("%7.2f", b.GetActPercent()));
        t.SetCell(7, row, FixedText("%7.1f", b.GetMoveCount()));
        t.SetCell(8, row, FixedText("%7.1f", b.GetMoveTime(60)));
        t.SetCell(9, row, FixedText("%7.2f", PercentOf(b.MoveTime, length)));
        t.SetCell(10, row, FixedText("%7.1f", b.GetTravelDistance(10)));
        t.SetCell(11, row, FixedText("%7.1f", b.GetTravelTime(60)));
        t.SetCell(12, row, FixedText("%7.2f", b.GetTravelSpeed() * 0.1));
        t.SetCell(13, row, FixedText("%7.1f", b.GetFineMoveDistance(10)));
        t.SetCell(14, row, FixedText("%7.1f", b.GetFineMoveTime(60)));
        t.SetCell(15, row, std::to_string(b.RearRecords));
        t.SetCell(16, row, FixedText("%7.2f", b.GetRearTime(60)));
        t.SetCell(17, row, FixedText("%7.2f", PercentOf(b.RearTime, length)));
        // Rearing as a share of activity needs an activity time above 0; otherwise the cell reads
        // "No data" instead of the 0.00 that PercentOf would give.
        t.SetCell(18, row, b.ActTime > 0 ? FixedText("%7.2f", PercentOf(b.RearTime, b.ActTime)) : "No data");
        if (r.InZone) return;  // zones have no turn results
        // Each rotation total is shown negated: RotationsPositive 2.5 and RotationsNegative -1.0
        // print as "  -2.5", "   1.0" and a net of "  -1.5". A total of 0.0 negates to -0.0, which
        // FixedText prints as "   0.0".
        t.SetCell(19, row, FixedText("%6.1f", -b.RotationsPositive));
        t.SetCell(20, row, FixedText("%6.1f", -b.RotationsNegative));
        t.SetCell(21, row, FixedText("%6.1f", -(b.RotationsPositive + b.RotationsNegative)));
      });
}
