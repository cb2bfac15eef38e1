#pragma once

#include <string>
#include <vector>

class TTextTable;

// The locomotion window's result charts take their values from the text of
// the result tables, each cell read back as a number, so that a chart shows
// what its table shows.

// One series' points: y of block b (x = b) read from column Column.
struct TChartSeriesData {
  int Series = 0;  // index into the chart's series table
  int Column = 0;
  std::vector<double> Values;
};

// The series a chart gets, in order. A cell that is not a number ends the
// reading: the series read so far are kept (the last one up to that block)
// and Error holds the conversion error's text.
struct TChartData {
  std::vector<TChartSeriesData> Series;
  std::string Error;
};

// Section 0 is the whole cage; section s the zone labelled "Z" s, picked
// from the zone grid's cell (col, row) of a grid with cols columns.
int ChartSection(bool singleZone, int col, int row, int cols);
// Row of block b of a section in the complete summary.
int CompleteSummaryRow(int section, int block, int blockCount);

enum class TActivityUnit { Count, Minute, Percent };
enum class TTravelQuantity { Distance, Time };

// Activity chart: total activity, horizontal and vertical (rearing) counts,
// minutes or percent of time (complete-summary columns 4, 7, 15 and the two
// after each).
TChartData ActivityChartData(const TTextTable& complete, int blockCount, int section, TActivityUnit unit);
// Travel chart: gross move (column 10, or 11 in minutes); in minutes also
// the fine move (column 14).
TChartData TravelChartData(const TTextTable& complete, int blockCount, int section, TTravelQuantity quantity);

enum class TLightDarkBars { Light, Dark, Both };

// Light-dark charts from the light-dark summary: series 0 the light box
// (zone 1), series 1 the dark box (zone 0); times in columns 5 and 4,
// entries in columns 7 and 6.
TChartData LightDarkTimeData(const TTextTable& lightDark, int blockCount, TLightDarkBars bars);
TChartData LightDarkEntryData(const TTextTable& lightDark, int blockCount, TLightDarkBars bars);

// The left axis of a light-dark chart, from 0.
struct TValueAxis {
  std::string Title;  // empty: the title stays
  double Maximum = 0;
  double Increment = 0;
  bool operator==(const TValueAxis&) const = default;
};
// The minutes a block covers (a part minute counts whole), or percent in steps of 20.
TValueAxis LightDarkTimeAxis(int blockLength, bool percent);
// Up to one entry per 10 seconds of a block (a part counts whole).
TValueAxis LightDarkEntryAxis(int blockLength);

enum class TTimeAxisLabels { Block, RealTime, ElapseTime };

// The bottom-axis label of point b of the activity and travel charts: the
// block's number, clock time ("HH:mm") or elapsed time from the complete
// summary.
std::string TimeAxisLabel(const TTextTable& complete, TTimeAxisLabels labels, int point);
