// The locomotion window's result options: the light-dark, chart, trace and
// 3-D plot choices, the option handlers and the panels' resize rules.
#include "ir/ui/IRForm.h"

#include "ir/ui/CircadianForm.h"
#include "platform/Application.h"
#include "platform/ColorBox.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/plot3d/Plot3D.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace {

// A group box of radio buttons, one below the other, with one of them checked.
QGroupBox* RadioGroup(const char* name, const QString& caption, std::initializer_list<QRadioButton*> buttons,
                      QRadioButton* checked) {
  // The layout makes every button a child of the box, so they are mutually exclusive within it.
  // `checked` is dereferenced, so it must not be null.
  auto* box = NewControl<QGroupBox>(name, caption);
  auto* layout = new QVBoxLayout(box);
  for (QRadioButton* b : buttons) layout->addWidget(b);
  checked->setChecked(true);
  return box;
}

QRadioButton* NewRadio(const char* name, const QString& caption) { return NewControl<QRadioButton>(name, caption); }

// The colour box starts on the given colour, and its tooltip names what the colour paints.
TColorBox* NewColorBox(const char* name, const QColor& color, const QString& holds) {
  auto* box = NewControl<TColorBox>(name);
  box->SetSelected(color);
  box->setToolTip(holds);
  return box;
}

}  // namespace

// Show defaults to both bars, matching LightDarkBars' fallback, and the time format defaults to
// minutes.
QWidget* TIRForm::BuildLightDarkOptions() {
  // A column beside the charts, so that they have the panel's whole height.
  auto* row = NewControl<QWidget>("LightDarkOptionPanel");
  auto* layout = new QVBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  bLightBarRadioButton = NewRadio("bLightBarRadioButton", "Light Bars Only");
  bDarkBarRadioButton = NewRadio("bDarkBarRadioButton", "Dark Bars Only");
  bLightDarkBarRadioButton = NewRadio("bLightDarkBarRadioButton", "Light and Dark Bars");
  bMinuteRadioButton = NewRadio("bMinuteRadioButton", "Minutes");
  bPercentRadioButton = NewRadio("bPercentRadioButton", "% of Time");
  layout->addWidget(RadioGroup("ShowGroupBox", "Show",
                               {bLightBarRadioButton, bDarkBarRadioButton, bLightDarkBarRadioButton},
                               bLightDarkBarRadioButton));
  layout->addWidget(
      RadioGroup("TimeFormatGroupBox", "Time Format", {bMinuteRadioButton, bPercentRadioButton}, bMinuteRadioButton));
  layout->addStretch();
  return row;
}

// The cage drawing keeps its aspect: Panel19 takes what lies beyond it, below
// or to the right (TravelChartPanelResize).
QWidget* TIRForm::BuildCageArea() {
  // A QBoxLayout is used so that TravelChartPanelResize can flip its direction. That function
  // casts Panel19's parent layout to QBoxLayout, which holds only because of this line.
  auto* area = NewControl<QWidget>("CageArea");
  auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel19 = NewControl<QWidget>("Panel19");
  // Stretch 1 lets CageChart take whatever space Panel19's fixed size leaves.
  layout->addWidget(CageChart, 1);
  layout->addWidget(Panel19);
  return area;
}

QWidget* TIRForm::BuildZoneChoice() {
  OverallActRadioButton = NewRadio("OverallActRadioButton", "Overall");
  SingleRegionActRadioButton = NewRadio("SingleRegionActRadioButton", "Single Zone");
  auto* row = NewControl<QWidget>("ZoneChoicePanel");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(OverallActRadioButton);
  layout->addWidget(SingleRegionActRadioButton);
  // Overall is the default, so ChartSectionOf starts with the whole cage.
  OverallActRadioButton->setChecked(true);
  return row;
}

QWidget* TIRForm::BuildChartOptions() {
  auto* column = NewControl<QWidget>("ChartOptionPanel");
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  CountRadioButton = NewRadio("CountRadioButton", "Count");
  MinRadioButton = NewRadio("MinRadioButton", "Minute");
  PercentTimeRadioButton = NewRadio("PercentTimeRadioButton", "Percent of Time");
  MoveDistanceRadioButton = NewRadio("MoveDistanceRadioButton", "Move Distance");
  MoveTimeRadioButton = NewRadio("MoveTimeRadioButton", "Move Time");
  TXBlockRadioButton = NewRadio("TXBlockRadioButton", "Block");
  TXRealTimeRadioButton = NewRadio("TXRealTimeRadioButton", "Real Time");
  TXTimeFromStartRadioButton = NewRadio("TXTimeFromStartRadioButton", "Elapse Time");
  // Each default here equals the fallback used when reading these buttons: Count, Move Distance
  // and Block.
  layout->addWidget(RadioGroup("ActivitiesGroupBox", "Activities",
                               {CountRadioButton, MinRadioButton, PercentTimeRadioButton}, CountRadioButton));
  layout->addWidget(RadioGroup("HorizontalMoveGroupBox", "Horizontal Move",
                               {MoveDistanceRadioButton, MoveTimeRadioButton}, MoveDistanceRadioButton));
  layout->addWidget(RadioGroup("XAxisLabelGroupBox", "X-Axis Label ",
                               {TXBlockRadioButton, TXRealTimeRadioButton, TXTimeFromStartRadioButton},
                               TXBlockRadioButton));
  layout->addStretch();
  return column;
}

QWidget* TIRForm::BuildTraceOptions() {
  auto* box = NewControl<QGroupBox>("PlayDataGroupBox", "Play Data");
  auto* layout = new QGridLayout(box);
  TraceBitBtn = NewControl<QPushButton>("TraceBitBtn", "Trace");
  TrailingLengthUpDown = NewUpDown("TrailingLengthUpDown", 1, 60, 10);
  auto* label = LabelFor("Trailing Length (Sec)", TrailingLengthUpDown);
  layout->addWidget(TraceBitBtn, 0, 0);
  layout->addWidget(label, 1, 0);
  layout->addWidget(TrailingLengthUpDown, 2, 0);
  return box;
}

QWidget* TIRForm::BuildPlotColors() {
  auto* row = NewControl<QWidget>("PlotColorPanel");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The high and low fills both start blue. The colours reach Plot3D only when OK is clicked.
  HighColorBox = NewColorBox("HighColorBox", Qt::blue, "Fill of the highest cells");
  LowColorBox = NewColorBox("LowColorBox", Qt::blue, "Fill of the lowest cells");
  MeshColorBox = NewColorBox("MeshColorBox", Qt::green, "Mesh lines");
  XAxisColorBox = NewColorBox("XAxisColorBox", Qt::red, "X axis");
  YAxisColorBox = NewColorBox("YAxisColorBox", QColor(0, 0, 128), "Y axis");
  ZAxisColorBox = NewColorBox("ZAxisColorBox", QColor(0, 128, 128), "Z axis");
  ColorOKButton = NewControl<QPushButton>("ColorOKButton", "OK");
  // Margin is hidden but checked, and Plot3DGrid still reads it.
  MarginCheckBox = NewControl<QCheckBox>("MarginCheckBox", "Margin");
  MarginCheckBox->setChecked(true);
  MarginCheckBox->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{HighColorBox, LowColorBox, MeshColorBox, XAxisColorBox,
                                                    YAxisColorBox, ZAxisColorBox, ColorOKButton, MarginCheckBox})
    layout->addWidget(w);
  layout->addStretch();
  return row;
}

// Both result charts are redrawn, since the zone and X-axis choices affect both.
void TIRForm::PlotChartsAgain() {
  PlotActivityChart();
  PlotTravelChart();
}

void TIRForm::ConnectOptionHandlers() {
  // These buttons redraw on mouse-up, after the button's checked state has changed.
  for (QRadioButton* b : {TXBlockRadioButton, TXRealTimeRadioButton, TXTimeFromStartRadioButton, OverallActRadioButton,
                          SingleRegionActRadioButton})
    OnMouseUp(b, [this] { PlotChartsAgain(); });
  // The grid's mouse-up redraws the charts through TApplication::Guard.
  QObject::connect(ActRegionSG, &TStringGrid::MouseUp, this,
                   [this] { TApplication::Guard([this] { PlotChartsAgain(); }); });
  const std::pair<QRadioButton*, const char*> units[] = {{CountRadioButton, "Activity/Move Counts"},
                                                         {MinRadioButton, "Activity/Move Time (min)"},
                                                         {PercentTimeRadioButton, "Activity/Move (% of Time)"}};
  // The axis titles are copied into each lambda as QStrings, because the local array ends when
  // this function returns. The chart is replotted, then retitled, then invalidated so the new
  // title is painted.
  for (const auto& [button, title] : units)
    OnMouseUp(button, [this, title = QString(title)] {
      PlotActivityChart();
      ActChart->LeftAxis().Title = title;
      ActChart->Invalidate();
    });
  const std::tuple<QRadioButton*, const char*, const char*> moves[] = {
      {MoveDistanceRadioButton, "Horizontal Move Distance", "Horizontal Move Distance (cm)"},
      {MoveTimeRadioButton, "Horizontal Move Time", "Horizontal Move Time (min)"}};
  // The chart title and the axis title both change with the quantity shown.
  for (const auto& [button, title, axis] : moves)
    OnMouseUp(button, [this, title = QString(title), axis = QString(axis)] {
      PlotTravelChart();
      TravelChart->Title.Text = QStringList{title};
      TravelChart->LeftAxis().Title = axis;
      TravelChart->Invalidate();
    });
  // TrailingSeconds follows the up-down on every change.
  TrailingLengthUpDown->OnChange([this] { TrailingSeconds = TrailingLengthUpDown->Position(); });
  // Circadian toggles the other window, and does nothing if that window does not exist.
  OnClick(CircadianRadioButton, [] {
    if (CircadianForm) CircadianForm->setVisible(!CircadianForm->isVisible());
  });
  for (QRadioButton* b : {bLightBarRadioButton, bDarkBarRadioButton, bLightDarkBarRadioButton})
    OnClick(b, [this] { PlotLightDarkCharts(); });
  // Changing the time format also rebuilds the light-dark summary before replotting.
  for (QRadioButton* b : {bMinuteRadioButton, bPercentRadioButton})
    OnClick(b, [this] {
      ShowLightDarkBoxSummary();
      PlotLightDarkCharts();
    });
  OnClick(TraceBitBtn, [this] { TraceBitBtnClick(); });
  OnSelect(TraceTimeRangeListBox, [this] {
    Plot3DGrid();
    // A trace shown follows the chosen range.
    if (Replay.ShowTrace) SetPlayWindow();
  });
  // The 3-D plot is redrawn only while the range list is enabled.
  OnMouseUp(MarginCheckBox, [this] {
    if (TraceTimeRangeListBox->isEnabled()) Plot3DGrid();
  });
  // All six colours are copied at once, then update() repaints the plot.
  OnClick(ColorOKButton, [this] {
    Plot3D->HighColor = HighColorBox->Selected();
    Plot3D->LowColor = LowColorBox->Selected();
    Plot3D->MeshColor = MeshColorBox->Selected();
    Plot3D->XAxisColor = XAxisColorBox->Selected();
    Plot3D->YAxisColor = YAxisColorBox->Selected();
    Plot3D->ZAxisColor = ZAxisColorBox->Selected();
    Plot3D->update();
  });
  // The three resize rules keep the cage's aspect and the half-height splits of the chart pages.
  OnEvent(TravelChartPanel, QEvent::Resize, [this] { TravelChartPanelResize(); });
  OnEvent(LightDarkChartPanel, QEvent::Resize, [this] { LightDarkChartPanelResize(); });
  OnEvent(ResultChartTabSheet, QEvent::Resize, [this] { ResultChartTabSheetResize(); });
}

// For example, a 500 × 400 panel gives 400 / 500 = 0.8 > 0.72, so Panel19 is fixed at 400 − 360 =
// 40 pixels below, leaving the cage 500 × 360. A 600 × 360 panel gives 0.6, so Panel19 is fixed at
// 600 − 360 / 0.72 = 100 pixels to the right, again leaving 500 × 360.
void TIRForm::TravelChartPanelResize() {
  constexpr double kAspect = 0.72;  // height to width of the cage drawing
  const int w = TravelChartPanel->width(), h = TravelChartPanel->height();
  auto* layout = static_cast<QBoxLayout*>(Panel19->parentWidget()->layout());
  // The w > 0 test keeps the ratio from dividing by zero before the panel has a width.
  if (w > 0 && double(h) / w > kAspect) {
    const int height = int(h - w * kAspect);
    layout->setDirection(QBoxLayout::TopToBottom);
    Panel19->setMinimumSize(0, height);
    Panel19->setMaximumSize(QWIDGETSIZE_MAX, height);
  } else {
    const int width = int(w - h / kAspect);
    layout->setDirection(QBoxLayout::LeftToRight);
    Panel19->setMinimumSize(width, 0);
    Panel19->setMaximumSize(width, QWIDGETSIZE_MAX);
  }
}

// The entry chart takes the upper half of the room below the options, the
// time chart the rest.
void TIRForm::LightDarkChartPanelResize() { LightDarkEntryChart->setFixedHeight(LightDarkChartPanel->height() / 2); }
