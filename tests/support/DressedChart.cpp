/*
 * Sets a chart's title, legend, colours, margins, all four axes and its three line series to fixed
 * values that differ from the defaults. It reads fonts from families[0] and families[1], so the
 * list needs at least two entries, and all three series pointers must be valid.
 */
#include "support/DressedChart.h"

#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"

#include <QColor>
#include <QFont>

namespace {

// Builds a font of the given family and point size; strike-out is not covered here and is set
// separately where it is needed.
QFont Font(const QString& family, int size, bool bold = false, bool italic = false) {
  QFont font(family, size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

void DressChart(TChart& chart, const std::array<TLineSeries*, 3>& series, const QStringList& families) {
  chart.Title.Text = {"Activity", "per block"};
  chart.Title.Font = Font(families[1], 13, true, true);
  chart.Title.Font.setStrikeOut(true);
  chart.Title.Color = QColor(0x12, 0x34, 0x56);
  chart.Title.AdjustFrame = false;
  chart.Legend.Font = Font(families[0], 9);
  chart.Legend.ResizeChart = false;
  chart.PanelColor = QColor(0xAB, 0xCD, 0xEF);
  chart.BackColor = QColor(0xFE, 0xDC, 0xBA);
  chart.MarginTop = 3;
  chart.MarginBottom = 4;
  chart.MarginLeft = 5;
  chart.MarginRight = 6;
  chart.TopAxis().Visible = true;
  // The bottom and left axes are made manual, then given a range and step, so that they no longer
  // scale to the data.
  chart.BottomAxis().SetAutomatic(false);
  chart.BottomAxis().SetMinMax(0, 25);
  chart.BottomAxis().SetIncrement(1);
  chart.LeftAxis().SetAutomatic(false);
  chart.LeftAxis().SetMinMax(-5, 105);
  chart.LeftAxis().SetIncrement(20);
  chart.LeftAxis().Title = "Wake";
  chart.LeftAxis().TitleFont = Font(families[1], 11, false, true);
  chart.LeftAxis().TitleColor = QColor(0x80, 0x00, 0x80);
  chart.LeftAxis().LabelsFont = Font(families[0], 12);
  chart.LeftAxis().LabelsAngle = 45;
  chart.LeftAxis().TickLength = 7;
  chart.RightAxis().SetMinMax(0.125, 1.0 / 3);
  chart.RightAxis().AutomaticMinimum = false;  // one automatic end
  chart.TopAxis().LabelsVisible = false;
  series[0]->SetSeriesColor(QColor(0x11, 0x22, 0x33));
  series[0]->Pointer.BrushColor = QColor(0x44, 0x55, 0x66);
  series[1]->LineWidth = 3;
  series[1]->Pointer.Style = TPointerStyle::Star;
  series[1]->Pointer.HorizSize = 6;
  series[1]->Pointer.VertSize = 7;
  series[1]->Pointer.PenColor = QColor(0x99, 0x88, 0x77);
  // The third series is made inactive with no pointer and is moved to the top and right axes, so
  // that it differs from the others in every respect the dialog edits.
  series[2]->SetActive(false);
  series[2]->Pointer.Visible = false;
  series[2]->HorizAxis = THorizAxis::Top;
  series[2]->VertAxis = TVertAxis::Right;
}
