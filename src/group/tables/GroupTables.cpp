/*
 * Builds the group result tables as text grids from a computed run: per-group summaries of means
 * and standard errors, and per-subject lists, for locomotion and light-dark runs. Each table
 * writes its cells through TRowWriter, which places strings left to right along one row. The
 * caller carries the running row index and leaves a blank row between sections. Block times come
 * from BlockRangeText, which turns the block length and the run's period into hour:minute ranges,
 * and numbers come from Number. The light-dark tables read values 8 to 10 of zones 0 and 1, and
 * give an empty table or headings only when the run has fewer.
 */
#include "group/tables/GroupTables.h"

#include "common/Duration.h"
#include "ir/tables/CellText.h"

#include <algorithm>

namespace {

std::string Number(double value) { return FixedText("%7.2f", value); }

std::string RangeText(int64_t startMinutes, int64_t endMinutes) {
  // Minutes are turned into seconds for ElapsedText.
  return ElapsedText(startMinutes * 60) + "--" + ElapsedText(endMinutes * 60);
}

// Only whole minutes count: a period of 5430 seconds gives 90.
int64_t PeriodMinutes(const TDataType& run) { return run.AnalysisSeconds / 60; }

// Writes cells left to right from a column of one row.
class TRowWriter {
 public:
  TRowWriter(TTextTable& table, int row, int col = 0) : table_(table), row_(row), col_(col) {}
  TRowWriter& operator<<(const std::string& text) {
    // Each written cell moves the column one to the right.
    table_.SetCell(col_++, row_, text);
    return *this;
  }
  // Skipped columns keep whatever they held, which leaves cells of the second heading row blank
  // under columns already named above.
  TRowWriter& Skip(int cols = 1) {
    col_ += cols;
    return *this;
  }

 private:
  TTextTable& table_;
  int row_, col_;
};

const char* const kMotionHeadings[] = {"Act Counts",      "Act Time",   "Move (cm)",   "Speed (cm/s)",
                                       "Rear Time (min)", "Left Turns", "Right Turns", "Net Turns"};

// The two heading rows of a locomotion section with values mean/SE pairs.
int MotionHeadings(TTextTable& t, int row, int values) {
  TRowWriter top(t, row);
  top << "Time" << "Elapse" << "Treatment" << "Zone";
  // Each value heading is followed by an empty cell, because each value takes two columns, mean
  // and SE.
  for (int k = 0; k < values; ++k) top << kMotionHeadings[k] << "";
  TRowWriter second(t, row + 1);
  second << "Block" << "Time";
  // Leaves the Treatment and Zone columns empty in the second row.
  second.Skip(2);
  for (int k = 0; k < values; ++k) second << "Mean" << "SE";
  // Returns the first row below the headings.
  return row + 2;
}

void MeanAndSem(TRowWriter& w, const TBlocks& mean, const TBlocks& sem, int values) {
  // Reads the first values entries of both vectors, which must hold at least that many.
  for (int k = 0; k < values; ++k) w << Number(mean.Values[size_t(k)]) << Number(sem.Values[size_t(k)]);
}

const char* const kLightDarkHeadings[] = {"Dark-Time", "Light-Time", "Dark-Entries", "Light-Entries"};

// The heading rows of the whole-period table and, again, of each group's
// block table (whose latency column stays empty).
int LightDarkHeadings(TTextTable& t, int row) {
  TRowWriter top(t, row);
  top << "Time" << "Elapse" << "Treatment";
  // Latency gets no empty partner cell in the top row, yet the second row still writes five
  // Mean/SE pairs: one for each of the four headings and one for latency.
  for (const char* h : kLightDarkHeadings) top << h << "";
  top << "Latency";
  TRowWriter second(t, row + 1);
  second << "Block" << "Time";
  second.Skip();
  for (int k = 0; k < 5; ++k) second << "Mean" << "SE";
  return row + 2;
}

// Time and entries of both zones, mean and SE, from a zone's whole values or
// from one of its blocks.
template <class Pick>
void LightDarkCells(TRowWriter& w, const TGroup& g, Pick pick) {
  // The order is time of zone 0, time of zone 1, entries of zone 0, entries of zone 1, which
  // matches the four headings when zone 0 is dark and zone 1 light, as ZoneName names them.
  for (int v : {8, 9})
    for (int z : {0, 1})
      w << Number(pick(g.Mean.Zones[size_t(z)])[size_t(v)]) << Number(pick(g.Sem.Zones[size_t(z)])[size_t(v)]);
}

}  // namespace

std::string BlockRangeText(const TDataType& run, int32_t b) {
  const int64_t m = run.BlockMinutes;
  // The end is clamped to the period: with 60-minute blocks and a 150-minute period, block index 2
  // runs from 120 to 150 minutes, 02:00--02:30.
  return RangeText(b * m, std::min((b + 1) * m, PeriodMinutes(run)));
}

std::string PeriodRangeText(const TDataType& run) { return RangeText(0, PeriodMinutes(run)); }

TTextTable LocomotionSummary(const TDataType& run) {
  TTextTable t;
  int row = 0;
  for (const TGroup& g : run.Groups) {
    // First section: for each group, its headings, then one row per block with all whole-cage
    // values, then a blank row.
    row = MotionHeadings(t, row, kLocomotionValueCount);
    for (int32_t b = 0; b < run.BlockCount; ++b, ++row) {
      TRowWriter w(t, row);
      w << std::to_string(b + 1) << BlockRangeText(run, b) << g.Treatment << "All";
      MeanAndSem(w, g.Mean.Blocks[size_t(b)], g.Sem.Blocks[size_t(b)], kLocomotionValueCount);
    }
    ++row;
  }
  for (const TGroup& g : run.Groups) {
    // Second section: zone rows show only the first 5 values, and zones vary fastest, so block 1
    // lists every zone before block 2 starts.
    row = MotionHeadings(t, row, 5);
    for (int32_t b = 0; b < run.BlockCount; ++b)
      for (int32_t z = 0; z < run.ZoneCount; ++z, ++row) {
        TRowWriter w(t, row);
        w << std::to_string(b + 1) << BlockRangeText(run, b) << g.Treatment << std::to_string(z + 1);
        MeanAndSem(w, g.Mean.Zones[size_t(z)].Blocks[size_t(b)], g.Sem.Zones[size_t(z)].Blocks[size_t(b)], 5);
      }
    ++row;
  }
  return t;
}

TTextTable LightDarkSummary(const TDataType& run) {
  TTextTable t;
  // Without two zones and values up to index 10 the table stays empty, since the cells below read
  // zone 1 and value 10.
  if (run.ZoneCount < 2 || run.ValueCount < kLightDarkValueCount) return t;
  int row = LightDarkHeadings(t, 0);
  for (const TGroup& g : run.Groups) {
    TRowWriter w(t, row++);
    w << "All Blocks" << PeriodRangeText(run) << g.Treatment;
    LightDarkCells(w, g, [](const TRegions& z) -> const std::vector<double>& { return z.Values; });
    // The whole-period latency is taken from zone 0 only.
    w << Number(g.Mean.Zones[0].Values[10]) << Number(g.Sem.Zones[0].Values[10]);
  }
  ++row;
  for (const TGroup& g : run.Groups) {
    // Each group's block table gets its own headings; its rows fill eight cells after Treatment,
    // so the latency pair stays empty.
    row = LightDarkHeadings(t, row);
    for (int32_t b = 0; b < run.BlockCount; ++b) {
      TRowWriter w(t, row++);
      w << std::to_string(b + 1) << BlockRangeText(run, b) << g.Treatment;
      LightDarkCells(w, g, [b](const TRegions& z) -> const std::vector<double>& { return z.Blocks[size_t(b)].Values; });
    }
    ++row;
  }
  return t;
}

TTextTable LocomotionList(const TDataType& run) {
  TTextTable t;
  TRowWriter head(t, 0);
  head << "Row" << "Subject" << "File" << "Treatment" << "Block" << "Time";
  for (const char* h : kMotionHeadings) head << h;
  int row = 1;
  // The Row cell and the grid row share one counter, which starts at 1 below the heading row.
  for (const TGroup& g : run.Groups)
    for (const TSubjects& s : g.Subjects)
      for (int32_t b = 0; b < run.BlockCount; ++b, ++row) {
        TRowWriter w(t, row);
        w << std::to_string(row) << std::to_string(s.SubjectNo) << s.FileName << g.Treatment << std::to_string(b + 1)
          << BlockRangeText(run, b);
        for (int k = 0; k < kLocomotionValueCount; ++k) w << Number(s.Blocks[size_t(b)].Values[size_t(k)]);
      }
  return t;
}

namespace {

const char* ZoneName(int z) { return z == 0 ? "Dark Zone" : "Light Zone"; }

// Writes the row counter as the Row cell, then subject number, file and treatment.
void LightDarkSubjectCells(TRowWriter& w, const TGroup& g, const TSubjects& s, int row) {
  w << std::to_string(row) << std::to_string(s.SubjectNo) << s.FileName << g.Treatment;
}

void LightDarkBlockRow(TTextTable& t, int& row, const TDataType& run, const TGroup& g, const TSubjects& s, int32_t b,
                       int z) {
  TRowWriter w(t, row);
  LightDarkSubjectCells(w, g, s, row);
  const std::vector<double>& v = s.Zones[size_t(z)].Blocks[size_t(b)].Values;
  w << std::to_string(b + 1) << BlockRangeText(run, b) << ZoneName(z) << Number(v[8]) << Number(v[9]);
  // The caller's row advances through the reference, so consecutive calls fill consecutive rows.
  ++row;
}

}  // namespace

TTextTable LightDarkList(const TDataType& run, TListStyle style) {
  TTextTable t;
  TRowWriter head(t, 0);
  head << "Row" << "Subject" << "File" << "Treatment" << "Block" << "Time" << "Zone" << "Occupancy"
       << "Zone Entries" << "Leatency";
  // A run without both zones or enough values keeps only the heading row.
  if (run.ZoneCount < 2 || run.ValueCount < kLightDarkValueCount) return t;
  int row = 1;
  // Whole-period rows go zone by zone: every subject's dark row comes first, then every subject's
  // light row, and only dark rows get a latency.
  for (int z : {0, 1})
    for (const TGroup& g : run.Groups)
      for (const TSubjects& s : g.Subjects) {
        TRowWriter w(t, row);
        LightDarkSubjectCells(w, g, s, row);
        const std::vector<double>& v = s.Zones[size_t(z)].Values;
        w << "All blocks" << PeriodRangeText(run) << ZoneName(z) << Number(v[8]) << Number(v[9]);
        if (z == 0) w << Number(v[10]);
        ++row;
      }
  ++row;
  // ByGroup keeps each subject's blocks together, with dark and light rows alternating, while
  // ByZone lists every dark block row before any light one.
  if (style == TListStyle::ByGroup) {
    for (const TGroup& g : run.Groups)
      for (const TSubjects& s : g.Subjects)
        for (int32_t b = 0; b < run.BlockCount; ++b)
          for (int z : {0, 1}) LightDarkBlockRow(t, row, run, g, s, b, z);
  } else {
    for (int z : {0, 1})
      for (const TGroup& g : run.Groups)
        for (const TSubjects& s : g.Subjects)
          for (int32_t b = 0; b < run.BlockCount; ++b) LightDarkBlockRow(t, row, run, g, s, b, z);
  }
  return t;
}
