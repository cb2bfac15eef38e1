#pragma once

#include "common/chartsettings/ChartLook.h"

#include <QColor>

class TChart;
class TChartAxis;
class TChartSeries;

// Colours between the toolkit and 0x00RRGGBB (opaque).
TRgb ToRgb(const QColor& color);
QColor ToColor(TRgb rgb);

// Reads and writes the settings surface that the chart configuration edits.
// Reading then writing without a change leaves the chart as it was.

TChartLook ReadChartLook(TChart& chart);
void WriteChartLook(const TChartLook& look, TChart& chart);

TAxisLook ReadAxisLook(const TChartAxis& axis);
// The range is written as a pair, so it must already be consistent (the
// axis refuses it otherwise).
void WriteAxisLook(const TAxisLook& look, TChartAxis& axis);

// Line width and symbols are read from and written to line and point series
// (the line width also of fast-line series); other series keep theirs.
TSeriesLook ReadSeriesLook(const TChartSeries& series);
void WriteSeriesLook(const TSeriesLook& look, TChartSeries& series);
