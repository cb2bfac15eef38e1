#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The look of a chart as the chart configuration dialog edits it, without any
// window toolkit: the dialog reads it from a chart, shows it, takes the user's
// edits into it and writes it back.

// A colour as 0x00RRGGBB.
struct TRgb {
  uint32_t Value = 0;
  bool operator==(const TRgb&) const = default;
};

struct TFontLook {
  std::string Name;
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TRgb Color;
  bool operator==(const TFontLook&) const = default;
};

// Indexed like the chart's axes: bottom, left, top, right.
enum TAxisIndex { BottomAxis = 0, LeftAxis, TopAxis, RightAxis };

struct TChartLook {
  std::string TitleText;  // the title's lines joined by "\n"
  bool TitleVisible = true;
  bool TitleAdjustFrame = true;
  TFontLook TitleFont;  // every field used
  std::string LegendFontName;
  TRgb PanelColor;
  TRgb BackColor;
  int MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;  // percent
  bool LegendVisible = true;
  bool LegendResizeChart = true;
  std::array<bool, 4> AxisVisible{};  // by TAxisIndex
  bool operator==(const TChartLook&) const = default;
};

// The numbers of an axis that the dialog edits as text.
struct TAxisScale {
  double Minimum = 0;
  double Maximum = 0;
  double Increment = 0;
  int TickLength = 0;
  bool operator==(const TAxisScale&) const = default;
};

struct TAxisLook {
  std::string Title;
  TFontLook TitleFont;  // name, size and colour used
  bool Automatic = true;
  TAxisScale Scale;
  bool LabelsVisible = true;
  std::string LabelsFontName;
  int LabelsFontSize = 8;
  int LabelsAngle = 0;  // degrees
  bool operator==(const TAxisLook&) const = default;
};

struct TSeriesLook {
  bool Active = true;
  TRgb Color;
  int LineWidth = 1;
  bool PointVisible = true;
  int PointStyle = 0;  // the index in PointStyleNames
  int PointWidth = 4;
  int PointHeight = 4;
  TRgb PointPenColor;
  // None: each symbol is filled with its point's colour.
  std::optional<TRgb> PointBrushColor;
  bool OnTopAxis = false;    // else bottom
  bool OnRightAxis = false;  // else left
  bool operator==(const TSeriesLook&) const = default;
};

// The symbol styles, in the order of their style numbers.
inline constexpr std::array<const char*, 9> PointStyleNames = {
    "Square", "Circle", "Triangle", "Down Triangel", "Cross",
    "Diagonal Cross", "Star", "Diamond", "Small Dot"};
