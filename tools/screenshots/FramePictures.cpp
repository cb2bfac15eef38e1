/*
 * Draws the main window at its form size, the chart set-up dialog's axis page and two example
 * charts, and defines CreateWindowsAtFormSize, which other picture sets use too.
 * DrawFrameAndCharts draws them in that order; the main window and the dialog are saved after
 * pending events have been processed, so their layout has settled.
 */
#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/chart/PlotConfigForm.h"
#include "platform/plot3d/Plot3D.h"
#include "support/DressedChart.h"
#include "support/ExampleCharts.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTabWidget>

namespace {

// The main window as it starts, at its form size.
void DrawMainWindow(TPictureFolder& folder) {
  CreateWindowsAtFormSize();
  QApplication::processEvents();
  folder.Save(MainForm, "main-window.png");
  DestroyWindows();
}

// The chart set-up dialog's axis page, loaded from the locomotion window's
// activity chart with every setting away from its default.
void DrawPlotConfiguration(TPictureFolder& folder) {
  // Scripted dialogs answer any message box, so none waits for a click while the dialog is drawn.
  TScriptedDialogs dialogs;
  TChart chart;
  TLineSeries series[3];
  chart.resize(500, 300);
  for (int i = 0; i < 3; ++i) {
    chart.AddSeries(&series[i]);
    // Three series of four points, y = x + i, give three parallel lines one unit apart.
    for (int b = 0; b < 4; ++b) series[i].AddXY(b, b + i);
  }
  const QStringList families = QFontDatabase::families();
  // With fewer than two installed font families, the picture is skipped and the folder records a
  // failure.
  if (families.size() < 2) {
    folder.Fail("the chart set-up dialog's picture needs two installed font families");
  } else {
    DressChart(chart, {&series[0], &series[1], &series[2]}, families);
    TPlotConfigForm dialog{nullptr};
    TChartSeries* const listed[] = {&series[0], &series[1], &series[2]};
    dialog.ConfigureChart(&chart, NamedSeries({"Total Activity", "Horizontal Move", "Vertical move"}, listed));
    // Pending events are processed after loading, before the dialog switches to its second page.
    QApplication::processEvents();
    dialog.PageControl->setCurrentIndex(1);
    folder.SaveAfterEvents(&dialog, "plot-configuration.png");
  }
}

void DrawExampleCharts(TPictureFolder& folder) {
  TExampleActogram actogram;
  folder.Save(actogram.Chart.ToImage(), "chart-actogram.png");
  TPlot3D surface;
  FillExampleSurface(surface);
  folder.Save(surface.ToImage(), "plot3d-surface.png");
}

}  // namespace

void CreateWindowsAtFormSize() {
  CreateWindows();
  // The window is put into its normal state before it is given the 1327-by-743 form size.
  MainForm->showNormal();
  MainForm->resize(1327, 743);
}

void DrawFrameAndCharts(TPictureFolder& folder) {
  DrawMainWindow(folder);
  DrawPlotConfiguration(folder);
  DrawExampleCharts(folder);
}
