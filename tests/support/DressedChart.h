#pragma once

#include <QStringList>

#include <array>

class TChart;
class TLineSeries;

// Sets everything the chart set-up dialog edits on a chart and its three line
// series to something other than the defaults, with fonts of the first two
// installed families, so that the dialog shows where each setting lands.
void DressChart(TChart& chart, const std::array<TLineSeries*, 3>& series, const QStringList& families);
