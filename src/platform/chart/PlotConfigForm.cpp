/*
 * A stay-on-top dialog with Graph, Axis and Series tabs that edits one chart. ConfigureChart sets
 * the target chart, the named series and a redraw callback, then loads the controls through the
 * Read functions. The Apply functions read the current look, overwrite it with the control values
 * and write it back. SelectedAxis and SelectedSeries, set by the Load functions, tell the Apply
 * functions what to write. OK applies the chart, axis and series, then calls the redraw callback.
 * The axis radio buttons reload the pages, and the Show series checkbox applies settings at once.
 */
#include "platform/chart/PlotConfigForm.h"

#include "common/chartsettings/AxisScaleText.h"
#include "platform/ColorBox.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartLookAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TPlotConfigForm* PlotConfigForm = nullptr;

// Each name is paired with the series at the same index. Names past the table's end get a null
// series, and extra table entries are dropped: three names and two series give a null third entry.
std::vector<TNamedSeries> NamedSeries(const QStringList& names, std::span<TChartSeries* const> table) {
  std::vector<TNamedSeries> entries;
  for (qsizetype i = 0; i < names.size(); ++i)
    entries.push_back({names[i], size_t(i) < table.size() ? table[size_t(i)] : nullptr});
  return entries;
}

namespace {

// A box showing "no colour" (only a symbol fill can have none) leaves the colour as it is.
TRgb BoxColor(const TColorBox* box, TRgb unchanged) {
  // An invalid selection keeps the given colour.
  const QColor color = box->Selected();
  return color.isValid() ? ToRgb(color) : unchanged;
}

// The entry of that name, or none when the font is not installed.
void SelectFont(QComboBox* box, const std::string& name) {
  // The blocker keeps the change handlers quiet. findText matches case-insensitively and returns
  // -1 when nothing matches, which clears the selection, so FontName later keeps the old name.
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(box->findText(QString::fromStdString(name), Qt::MatchFixedString));
}

// A box without a selection leaves the font as it is.
std::string FontName(const QComboBox* box, const std::string& unchanged) {
  return box->currentIndex() < 0 ? unchanged : box->currentText().toStdString();
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
void SetText(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }
void SetPosition(TUpDown* upDown, int value) {
  // Values are clamped to the 16-bit range: 40000 shows as 32767, and that clamped value is what
  // Apply later reads back.
  upDown->SetPosition(static_cast<int16_t>(std::clamp(value, -32768, 32767)));
}

}  // namespace

TPlotConfigForm::TPlotConfigForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "PlotConfigForm", "Plot Configuration", {560, 440}) {
  // The dialog keeps its size: a resize snaps back.
  KeepFormSize();
  OKButton = NewControl<QPushButton>("OKButton", "OK");
  PageControl = NewControl<QTabWidget>("PageControl");
  PageControl->addTab(BuildGraphPage(), "Graph");
  PageControl->addTab(BuildAxisPage(), "Axis");
  PageControl->addTab(BuildSeriesPage(), "Series");
  auto* layout = new QVBoxLayout(ScrollingClientArea());
  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(OKButton);
  layout->addLayout(top);
  layout->addWidget(PageControl, 1);
  // Handlers are connected after the Build*Page calls, because those calls create the controls
  // being connected.
  ConnectHandlers();
}

void TPlotConfigForm::ConnectHandlers() {
  OnClick(OKButton, [this] { OKButtonClick(); });
  for (QRadioButton* button :
       {TopAxisRadioButton, BottomAxisRadioButton, LeftAxisRadioButton, RightAxisRadioButton})
    OnClick(button, [this] { AxisRadioButtonClick(); });
  // The user's choice of an entry, by mouse or by key.
  OnSelect(SeriesListBox, [this] { LoadSeriesSettings(); });
  OnMouseUp(ShowSeriesCheckBox, [this] { ShowSeriesCheckBoxMouseUp(); });
}

void TPlotConfigForm::ConfigureChart(TChart* chart, std::vector<TNamedSeries> series,
                                     std::function<void()> redraw) {
  TargetChart = chart;
  ListedSeries = std::move(series);
  Redraw = std::move(redraw);
  {
    // Signals are blocked while the list is refilled, so the selection handler does not run for
    // each change. LoadSeriesSettings runs once at the end instead.
    const QSignalBlocker quiet(SeriesListBox);
    SeriesListBox->clear();
    for (const TNamedSeries& entry : ListedSeries) SeriesListBox->addItem(entry.Name);
  }
  SetListIndex(SeriesListBox, 0);
  ShowForm();
  LoadChartSettings();
  LoadSeriesSettings();
}

TAxisSide TPlotConfigForm::CheckedAxisSide() const {
  // Bottom is the fallback when no other axis button is checked.
  if (TopAxisRadioButton->isChecked()) return TAxisSide::Top;
  if (LeftAxisRadioButton->isChecked()) return TAxisSide::Left;
  if (RightAxisRadioButton->isChecked()) return TAxisSide::Right;
  return TAxisSide::Bottom;
}

void TPlotConfigForm::LoadChartSettings() {
  if (!TargetChart) return;
  const TChartLook chart = ReadChartLook(*TargetChart);
  SetText(GraphTitleEdit, chart.TitleText);
  ShowGraphCheckBox->setChecked(chart.TitleVisible);
  TitleAdjustCheckBox->setChecked(chart.TitleAdjustFrame);
  SelectFont(GraphTitleFontComboBox, chart.TitleFont.Name);
  SetPosition(GraphTitleFontSizeUpDown, chart.TitleFont.Size);
  GTFontStyleBoldCheckBox->setChecked(chart.TitleFont.Bold);
  GTFontStyleItalicCheckBox->setChecked(chart.TitleFont.Italic);
  GTFontStyleUnderlineCheckBox->setChecked(chart.TitleFont.Underline);
  GTFontStyleStrikeOutCheckBox->setChecked(chart.TitleFont.StrikeOut);
  TitleFontColorBox->SetSelected(ToColor(chart.TitleFont.Color));
  SelectFont(LegendFontComboBox, chart.LegendFontName);
  PanelColorBox->SetSelected(ToColor(chart.PanelColor));
  BackColorBox->SetSelected(ToColor(chart.BackColor));
  SetPosition(TopMarginUpDown, chart.MarginTop);
  SetPosition(BottomMarginUpDown, chart.MarginBottom);
  SetPosition(LeftMarginUpDown, chart.MarginLeft);
  SetPosition(RightMarginUpDown, chart.MarginRight);
  ShowLegendCheckBox->setChecked(chart.LegendVisible);
  LegendAdjustCheckBox->setChecked(chart.LegendResizeChart);
  TopAxisCheckBox->setChecked(chart.AxisVisible[TopAxis]);
  BottomAxisCheckBox->setChecked(chart.AxisVisible[BottomAxis]);
  LeftAxisCheckBox->setChecked(chart.AxisVisible[LeftAxis]);
  RightAxisCheckBox->setChecked(chart.AxisVisible[RightAxis]);

  // SelectedAxis points into the target chart. It is replaced on every load and is what
  // ApplyChartSettings and LoadTickLabelSettings use.
  SelectedAxis = &TargetChart->Axis(CheckedAxisSide());
  const TAxisLook axis = ReadAxisLook(*SelectedAxis);
  SetText(AxisTitleEdit, axis.Title);
  SelectFont(AxisTitleFontComboBox, axis.TitleFont.Name);
  AxisTitleFontColorBox->SetSelected(ToColor(axis.TitleFont.Color));
  SetPosition(AxisTitleFontSizeUpDown, axis.TitleFont.Size);
  ScaleAutoRadioButton->setChecked(axis.Automatic);
  ScaleManualRadioButton->setChecked(!axis.Automatic);
  // The scale numbers are shown as text, and ParseAxisScale turns the edited text back into
  // numbers.
  const TAxisScaleText scale = FormatAxisScale(axis.Scale);
  SetText(AxisMinimumEdit, scale.Minimum);
  SetText(AxisMaximumEdit, scale.Maximum);
  SetText(TickIntervalEdit, scale.Increment);
  SetText(TickLengthEdit, scale.TickLength);
  TickLabelCheckBox->setChecked(axis.LabelsVisible);
  LoadTickLabelSettings();
}

void TPlotConfigForm::LoadTickLabelSettings() {
  if (!SelectedAxis) return;
  const TAxisLook axis = ReadAxisLook(*SelectedAxis);
  SelectFont(TickLabelFontComboBox, axis.LabelsFontName);
  SetPosition(TickLabelFontSizeUpDown, axis.LabelsFontSize);
  SetPosition(TickLabelAngleUpDown, axis.LabelsAngle);
}

void TPlotConfigForm::LoadSeriesSettings() {
  const int index = SeriesListBox->currentRow();
  const QListWidgetItem* entry = SeriesListBox->currentItem();
  SeriesDataTypeStaticText->setText(entry ? entry->text() : QString());
  // A row outside ListedSeries, or an entry with a null series, leaves SelectedSeries null. The
  // series controls then keep the previous values, and Apply does nothing.
  SelectedSeries = index >= 0 && size_t(index) < ListedSeries.size() ? ListedSeries[size_t(index)].Series : nullptr;
  if (SelectedSeries) LoadLineSeriesSettings();
}

void TPlotConfigForm::LoadLineSeriesSettings() {
  if (!SelectedSeries) return;
  const TSeriesLook series = ReadSeriesLook(*SelectedSeries);
  ShowSeriesCheckBox->setChecked(series.Active);
  SeriesColorBox->SetSelected(ToColor(series.Color));
  SetPosition(LineThicknessUpDown, series.LineWidth);
  // For a series without symbols, the style and point fields are the record's defaults.
  SetListIndex(PointStyleComboBox, series.PointStyle);
  PointLineColorBox->SetSelected(ToColor(series.PointPenColor));
  // A missing fill shows as the box's "no colour" entry.
  PointColorBox->SetSelected(series.PointBrushColor ? ToColor(*series.PointBrushColor) : QColor());
  ShowPointCheckBox->setChecked(series.PointVisible);
  SetPosition(PointWidthUpDown, series.PointWidth);
  SetPosition(PointHeightUpDown, series.PointHeight);
  BottomAssociationRadioButton->setChecked(!series.OnTopAxis);
  TopAssociationRadioButton->setChecked(series.OnTopAxis);
  LeftAssociationRadioButton->setChecked(!series.OnRightAxis);
  RightAssociationRadioButton->setChecked(series.OnRightAxis);
}

void TPlotConfigForm::ApplyChartSettings() {
  if (!TargetChart || !SelectedAxis) return;
  // Starting from the current look gives FontName and BoxColor the values to keep when a box has
  // no selection.
  TChartLook chart = ReadChartLook(*TargetChart);
  TAxisLook axis = ReadAxisLook(*SelectedAxis);
  // The edits that can be refused come first: nothing is written before they are read.
  axis.Scale = ParseAxisScale({Text(AxisMinimumEdit), Text(AxisMaximumEdit),
                               Text(TickIntervalEdit), Text(TickLengthEdit)});

  chart.TitleText = Text(GraphTitleEdit);
  chart.TitleVisible = ShowGraphCheckBox->isChecked();
  chart.TitleAdjustFrame = TitleAdjustCheckBox->isChecked();
  chart.TitleFont.Name = FontName(GraphTitleFontComboBox, chart.TitleFont.Name);
  chart.TitleFont.Color = BoxColor(TitleFontColorBox, chart.TitleFont.Color);
  // A size of 0 here keeps the current font size, because SetNameAndSize ignores it.
  chart.TitleFont.Size = GraphTitleFontSizeUpDown->Position();
  chart.TitleFont.Bold = GTFontStyleBoldCheckBox->isChecked();
  chart.TitleFont.Italic = GTFontStyleItalicCheckBox->isChecked();
  chart.TitleFont.Underline = GTFontStyleUnderlineCheckBox->isChecked();
  chart.TitleFont.StrikeOut = GTFontStyleStrikeOutCheckBox->isChecked();
  chart.LegendFontName = FontName(LegendFontComboBox, chart.LegendFontName);
  chart.PanelColor = BoxColor(PanelColorBox, chart.PanelColor);
  chart.BackColor = BoxColor(BackColorBox, chart.BackColor);
  chart.MarginTop = TopMarginUpDown->Position();
  chart.MarginBottom = BottomMarginUpDown->Position();
  chart.MarginLeft = LeftMarginUpDown->Position();
  chart.MarginRight = RightMarginUpDown->Position();
  chart.LegendVisible = ShowLegendCheckBox->isChecked();
  chart.LegendResizeChart = LegendAdjustCheckBox->isChecked();
  chart.AxisVisible[TopAxis] = TopAxisCheckBox->isChecked();
  chart.AxisVisible[BottomAxis] = BottomAxisCheckBox->isChecked();
  chart.AxisVisible[LeftAxis] = LeftAxisCheckBox->isChecked();
  chart.AxisVisible[RightAxis] = RightAxisCheckBox->isChecked();

  axis.Title = Text(AxisTitleEdit);
  axis.TitleFont.Name = FontName(AxisTitleFontComboBox, axis.TitleFont.Name);
  axis.TitleFont.Color = BoxColor(AxisTitleFontColorBox, axis.TitleFont.Color);
  axis.TitleFont.Size = AxisTitleFontSizeUpDown->Position();
  // Choosing manual switches the axis only when it is fully automatic. An axis with one automatic
  // end keeps that end, as WriteAxisLook explains.
  axis.Automatic = ScaleAutoRadioButton->isChecked();
  axis.LabelsVisible = TickLabelCheckBox->isChecked();
  axis.LabelsFontSize = TickLabelFontSizeUpDown->Position();
  axis.LabelsFontName = FontName(TickLabelFontComboBox, axis.LabelsFontName);
  axis.LabelsAngle = TickLabelAngleUpDown->Position();

  // WriteChartLook invalidates before the axis is written, so the Invalidate below is needed for
  // the axis changes to show.
  WriteChartLook(chart, *TargetChart);
  WriteAxisLook(axis, *SelectedAxis);
  TargetChart->Invalidate();
}

void TPlotConfigForm::ApplyLineSeriesSettings() {
  if (!SelectedSeries) return;
  TSeriesLook series = ReadSeriesLook(*SelectedSeries);
  series.Color = BoxColor(SeriesColorBox, series.Color);
  series.Active = ShowSeriesCheckBox->isChecked();
  // For a fast-line series, only the line width among these fields is written; the symbol fields
  // are ignored.
  series.LineWidth = LineThicknessUpDown->Position();
  series.PointVisible = ShowPointCheckBox->isChecked();
  // With no style selected, the current style is kept.
  if (PointStyleComboBox->currentIndex() >= 0) series.PointStyle = PointStyleComboBox->currentIndex();
  series.PointWidth = PointWidthUpDown->Position();
  series.PointHeight = PointHeightUpDown->Position();
  series.PointPenColor = BoxColor(PointLineColorBox, series.PointPenColor);
  const QColor brush = PointColorBox->Selected();
  // An empty fill box means the symbol has no fill.
  series.PointBrushColor = brush.isValid() ? std::optional(ToRgb(brush)) : std::nullopt;
  series.OnTopAxis = TopAssociationRadioButton->isChecked();
  series.OnRightAxis = RightAssociationRadioButton->isChecked();
  WriteSeriesLook(series, *SelectedSeries);
}

void TPlotConfigForm::OKButtonClick() {
  ApplyChartSettings();
  ApplyLineSeriesSettings();
  // A chart rebuilt from its data keeps the look just applied to its series.
  if (Redraw) Redraw();
}

void TPlotConfigForm::AxisRadioButtonClick() {
  // Reloads both the Graph and Axis pages from the chart, so unapplied edits on them are replaced
  // by the chart's current look.
  LoadChartSettings();
  LoadTickLabelSettings();
}

void TPlotConfigForm::ShowSeriesCheckBoxMouseUp() {
  // Applies the settings immediately, but unlike OK it does not call Redraw.
  ApplyChartSettings();
  ApplyLineSeriesSettings();
}
