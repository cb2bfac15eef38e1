#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/MainForm.h"
#include "app/PlotConfigForm.h"
#include "app/Windows.h"
#include "ir/ui/IRForm.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/plot3d/Plot3D.h"
#include "support/DressedChart.h"
#include "support/ExampleCharts.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTabWidget>

#include <utility>

namespace {

// The main window as it starts, at its form size.
void DrawMainWindow(TPictureFolder& folder) {
  CreateWindows();
  MainForm->showNormal();
  MainForm->resize(1327, 743);
  QApplication::processEvents();
  folder.Save(MainForm, "main-window.png");
  DestroyWindows();
}

// The chart set-up dialog's axis page, loaded from the locomotion window's
// activity chart with every setting away from its default.
void DrawPlotConfiguration(TPictureFolder& folder) {
  TScriptedDialogs dialogs;
  TIRForm activityWindow{nullptr};
  TIRForm* const savedIR = std::exchange(IRForm, &activityWindow);
  TChart chart;
  TLineSeries series[3];
  chart.resize(500, 300);
  for (int i = 0; i < 3; ++i) {
    activityWindow.ActSeries[size_t(i)] = &series[i];
    chart.AddSeries(&series[i]);
    for (int b = 0; b < 4; ++b) series[i].AddXY(b, b + i);
  }
  const QStringList families = QFontDatabase::families();
  if (families.size() < 2) {
    folder.Fail("the chart set-up dialog's picture needs two installed font families");
  } else {
    DressChart(chart, {&series[0], &series[1], &series[2]}, families);
    TPlotConfigForm dialog{nullptr};
    dialog.ConfigureChart(&chart, 9, {"Total Activity", "Horizontal Move", "Vertical move"});
    QApplication::processEvents();
    dialog.PageControl->setCurrentIndex(1);
    folder.SaveAfterEvents(&dialog, "plot-configuration.png");
  }
  IRForm = savedIR;
}

void DrawExampleCharts(TPictureFolder& folder) {
  TExampleActogram actogram;
  folder.Save(actogram.Chart.ToImage(), "chart-actogram.png");
  TPlot3D surface;
  FillExampleSurface(surface);
  folder.Save(surface.ToImage(), "plot3d-surface.png");
}

}  // namespace

void DrawFrameAndCharts(TPictureFolder& folder) {
  DrawMainWindow(folder);
  DrawPlotConfiguration(folder);
  DrawExampleCharts(folder);
}
