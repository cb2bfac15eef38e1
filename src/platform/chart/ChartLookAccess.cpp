/*
 * Copies a chart's look between the live chart objects and the plain TChartLook, TAxisLook and
 * TSeriesLook records. Along the way it turns Qt colours into 0x00RRGGBB values and fonts into
 * name and size fields. Each Read function fills a record from the objects, and each Write
 * function puts a whole record back, so callers read, change fields, then write. WriteChartLook
 * ends with Invalidate. WriteSeriesLook redraws through the series' colour and activity setters.
 * WriteAxisLook leaves the redraw to its caller.
 */
#include "platform/chart/ChartLookAccess.h"

#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"

// The mask keeps only the low 24 bits, so alpha is dropped: a half-transparent red 0x80FF0000
// becomes 0xFF0000.
TRgb ToRgb(const QColor& color) { return {static_cast<uint32_t>(color.rgb() & 0xFFFFFF)}; }
// Alpha is forced to 0xFF, so ToColor(ToRgb(c)) keeps the red, green and blue of c but never its
// transparency.
QColor ToColor(TRgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb.Value)); }

namespace {

// The fields follow the aggregate order of TFontLook. The size is Qt's point size, which is -1 for
// a font sized in pixels.
TFontLook ToFontLook(const QFont& font, const QColor& color) {
  return {font.family().toStdString(), font.pointSize(), font.bold(), font.italic(),
          font.underline(), font.strikeOut(), ToRgb(color)};
}

// A font set by pixel size reports no point size; it keeps its size then.
void SetNameAndSize(QFont& font, const std::string& name, int size) {
  font.setFamily(QString::fromStdString(name));
  // Sizes of 0 or below are skipped, as are sizes equal to the current one, so writing back an
  // unchanged record does not turn a pixel-sized font into a point-sized one.
  if (size > 0 && size != font.pointSize()) font.setPointSize(size);
}

}  // namespace

TChartLook ReadChartLook(TChart& chart) {
  TChartLook look;
  // The title's lines are joined with '\n' into one string, and WriteChartLook splits on the same
  // character.
  look.TitleText = chart.Title.Text.join('\n').toStdString();
  look.TitleVisible = chart.Title.Visible;
  look.TitleAdjustFrame = chart.Title.AdjustFrame;
  look.TitleFont = ToFontLook(chart.Title.Font, chart.Title.Color);
  look.LegendFontName = chart.Legend.Font.family().toStdString();
  look.PanelColor = ToRgb(chart.PanelColor);
  look.BackColor = ToRgb(chart.BackColor);
  look.MarginTop = chart.MarginTop;
  look.MarginBottom = chart.MarginBottom;
  look.MarginLeft = chart.MarginLeft;
  look.MarginRight = chart.MarginRight;
  look.LegendVisible = chart.Legend.Visible;
  look.LegendResizeChart = chart.Legend.ResizeChart;
  // The order here is bottom, left, top, right. WriteChartLook and the form index the array by
  // BottomAxis, LeftAxis, TopAxis and RightAxis, so this order has to agree with those indices.
  look.AxisVisible = {chart.BottomAxis().Visible, chart.LeftAxis().Visible, chart.TopAxis().Visible,
                      chart.RightAxis().Visible};
  return look;
}

void WriteChartLook(const TChartLook& look, TChart& chart) {
  chart.Title.Text = QString::fromStdString(look.TitleText).split('\n');
  // Splitting an empty string yields one empty line rather than none. Clearing restores a title
  // with zero lines, so a round trip does not add a blank line.
  if (look.TitleText.empty()) chart.Title.Text.clear();
  chart.Title.Visible = look.TitleVisible;
  chart.Title.AdjustFrame = look.TitleAdjustFrame;
  SetNameAndSize(chart.Title.Font, look.TitleFont.Name, look.TitleFont.Size);
  chart.Title.Color = ToColor(look.TitleFont.Color);
  chart.Title.Font.setBold(look.TitleFont.Bold);
  chart.Title.Font.setItalic(look.TitleFont.Italic);
  chart.Title.Font.setUnderline(look.TitleFont.Underline);
  chart.Title.Font.setStrikeOut(look.TitleFont.StrikeOut);
  // Only the legend font's family is written; its size and style stay as they are.
  chart.Legend.Font.setFamily(QString::fromStdString(look.LegendFontName));
  chart.PanelColor = ToColor(look.PanelColor);
  chart.BackColor = ToColor(look.BackColor);
  chart.MarginTop = look.MarginTop;
  chart.MarginBottom = look.MarginBottom;
  chart.MarginLeft = look.MarginLeft;
  chart.MarginRight = look.MarginRight;
  chart.Legend.Visible = look.LegendVisible;
  chart.Legend.ResizeChart = look.LegendResizeChart;
  chart.BottomAxis().Visible = look.AxisVisible[BottomAxis];
  chart.LeftAxis().Visible = look.AxisVisible[LeftAxis];
  chart.TopAxis().Visible = look.AxisVisible[TopAxis];
  chart.RightAxis().Visible = look.AxisVisible[RightAxis];
  // A single Invalidate after every field is set, so the chart redraws once with all the changes.
  chart.Invalidate();
}

TAxisLook ReadAxisLook(const TChartAxis& axis) {
  TAxisLook look;
  look.Title = axis.Title.toStdString();
  look.TitleFont = ToFontLook(axis.TitleFont, axis.TitleColor);
  look.Automatic = axis.Automatic();
  look.Scale = {axis.Minimum(), axis.Maximum(), axis.Increment(), axis.TickLength};
  look.LabelsVisible = axis.LabelsVisible;
  look.LabelsFontName = axis.LabelsFont.family().toStdString();
  look.LabelsFontSize = axis.LabelsFont.pointSize();
  look.LabelsAngle = axis.LabelsAngle;
  return look;
}

void WriteAxisLook(const TAxisLook& look, TChartAxis& axis) {
  axis.Title = QString::fromStdString(look.Title);
  SetNameAndSize(axis.TitleFont, look.TitleFont.Name, look.TitleFont.Size);
  axis.TitleColor = ToColor(look.TitleFont.Color);
  // Reading reports both ends automatic only when both are; an axis with
  // one automatic end keeps it unless the user chose either setting.
  if (look.Automatic || axis.Automatic()) axis.SetAutomatic(look.Automatic);
  axis.SetMinMax(look.Scale.Minimum, look.Scale.Maximum);
  axis.SetIncrement(look.Scale.Increment);
  axis.TickLength = look.Scale.TickLength;
  axis.LabelsVisible = look.LabelsVisible;
  SetNameAndSize(axis.LabelsFont, look.LabelsFontName, look.LabelsFontSize);
  axis.LabelsAngle = look.LabelsAngle;
}

TSeriesLook ReadSeriesLook(const TChartSeries& series) {
  TSeriesLook look;
  look.Active = series.Active();
  look.Color = ToRgb(series.SeriesColor());
  // TFastLineSeries carries only a line width. TLineSeries, and TPointSeries derived from it, also
  // carry the symbol fields below. The two classes are unrelated, so at most one branch applies.
  if (auto* fast = dynamic_cast<const TFastLineSeries*>(&series)) look.LineWidth = fast->LineWidth;
  if (auto* line = dynamic_cast<const TLineSeries*>(&series)) {
    const TSeriesPointer& pointer = line->Pointer;
    look.LineWidth = line->LineWidth;
    look.PointVisible = pointer.Visible;
    // The style is stored as the integer value of TPointerStyle. WriteSeriesLook checks it against
    // PointStyleNames before casting it back.
    look.PointStyle = static_cast<int>(pointer.Style);
    look.PointWidth = pointer.HorizSize;
    look.PointHeight = pointer.VertSize;
    look.PointPenColor = ToRgb(pointer.PenColor);
    // An invalid brush colour means the symbol has no fill. PointBrushColor then stays at the
    // record's default, and writing maps an empty value back to an invalid QColor.
    if (pointer.BrushColor.isValid()) look.PointBrushColor = ToRgb(pointer.BrushColor);
  }
  // Only top and right are recorded, as flags; any other axis reads as bottom or left.
  look.OnTopAxis = series.HorizAxis == THorizAxis::Top;
  look.OnRightAxis = series.VertAxis == TVertAxis::Right;
  return look;
}

void WriteSeriesLook(const TSeriesLook& look, TChartSeries& series) {
  // The plain fields are written first, so the redraw triggered at the end by SetSeriesColor and
  // SetActive already shows them.
  series.HorizAxis = look.OnTopAxis ? THorizAxis::Top : THorizAxis::Bottom;
  series.VertAxis = look.OnRightAxis ? TVertAxis::Right : TVertAxis::Left;
  if (auto* fast = dynamic_cast<TFastLineSeries*>(&series)) fast->LineWidth = look.LineWidth;
  if (auto* line = dynamic_cast<TLineSeries*>(&series)) {
    TSeriesPointer& pointer = line->Pointer;
    line->LineWidth = look.LineWidth;
    pointer.Visible = look.PointVisible;
    // A style outside 0 to PointStyleNames.size()-1, such as -1, leaves the current symbol shape
    // in place.
    if (look.PointStyle >= 0 && look.PointStyle < int(PointStyleNames.size()))
      pointer.Style = static_cast<TPointerStyle>(look.PointStyle);
    pointer.HorizSize = look.PointWidth;
    pointer.VertSize = look.PointHeight;
    pointer.PenColor = ToColor(look.PointPenColor);
    pointer.BrushColor = look.PointBrushColor ? ToColor(*look.PointBrushColor) : QColor();
  }
  // Colour and activity redraw the chart the series is attached to.
  series.SetSeriesColor(ToColor(look.Color));
  series.SetActive(look.Active);
}
