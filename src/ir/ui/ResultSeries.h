#pragma once

#include "platform/chart/BarSeries.h"
#include "platform/chart/LineSeries.h"

// The series of the locomotion window's result charts, with the look of the
// window's design. They live outside the charts: the chart routines detach
// them all and attach the wanted ones again, and the chart configuration
// dialog edits them by their place in the window's series tables.
struct TResultSeries {
  TLineSeries Series7;   // "Total Activity"
  TLineSeries Series8;   // "Horizontal"
  TLineSeries Series9;   // "Vertical"
  TLineSeries Series10;  // "Gross Move"
  TLineSeries Series11;  // "Fine Move"
  TBarSeries Series12;   // "Light" time
  TBarSeries Series13;   // "Dark" time
  TBarSeries BarSeries1; // "Light" entries
  TBarSeries BarSeries2; // "Dark" entries

  TResultSeries();
};
