#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/CircadianForm.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "platform/Handlers.h"
#include "platform/chart/Chart.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

QString Sample(const char* name) { return QString::fromStdString((kSamples / name).string()); }

// Two hours of a simulated mouse in the open field.
QString WriteTwoHourRecording(const TIrTestFolder& files) {
  TIraFixture f;
  f.Subject = "Mouse 12";
  f.Records = SimulatedAnimal(2 * 3600 * 4, 3);
  const std::string file = files.Path("M12-open-field.ira");
  f.Write(file);
  return QString::fromStdString(file);
}

// The main window with the recording loaded, on the travel pattern page.
void DrawLocomotionWindow(TPictureFolder& folder) {
  TIrTestFolder files;
  const QString file = WriteTwoHourRecording(files);
  CreateWindowsAtFormSize();
  IRForm->OpenIRFile(file);
  IRForm->PageControl->setCurrentIndex(1);  // the cage chart
  QApplication::processEvents();
  folder.Save(MainForm, "locomotion-window.png");
  DestroyWindows();
}

// The graphic pages: the replay and the trace on the cage drawing, the 3-D
// occupancy plot, the result chart and the light-dark charts.
void DrawLocomotionPages(TPictureFolder& folder) {
  TIrTestFolder files;
  const QString file = WriteTwoHourRecording(files);
  CreateWindowsAtFormSize();
  IRForm->OpenIRFile(file);

  IRForm->PageControl->setCurrentWidget(IRForm->TravelPatternTabSheet);
  IRForm->PlayBitBtn->click();
  for (int k = 0; k < 1203; ++k) IRForm->PlayTimerTimer();
  folder.SaveAfterEvents(MainForm, "locomotion-replay.png");

  IRForm->StopBitBtn->click();
  SetListIndex(IRForm->TraceTimeRangeListBox, 2);
  IRForm->TraceBitBtn->click();
  folder.SaveAfterEvents(MainForm, "locomotion-trace.png");

  IRForm->TravelPageControl->setCurrentIndex(1);
  folder.SaveAfterEvents(MainForm, "locomotion-3d.png");

  IRForm->PageControl->setCurrentWidget(IRForm->ResultChartTabSheet);
  ClickAsUser(IRForm->MoveTimeRadioButton);
  ClickAsUser(IRForm->TXRealTimeRadioButton);
  folder.SaveAfterEvents(MainForm, "locomotion-plot.png");

  IRForm->PageControl->setCurrentWidget(IRForm->DataSummaryTabSheet);
  IRForm->LightDarkRadioButton->setChecked(true);
  folder.SaveAfterEvents(MainForm, "locomotion-light-dark.png");
  DestroyWindows();
}

// The circadian sample as a new user opens it, the last day rolled over and
// a phase line dragged across the onsets of the four days.
void DrawCircadianWindow(TPictureFolder& folder) {
  TScriptedDialogs dialogs;
  CreateWindows();
  MainForm->showNormal();
  ClickAsUser(MainForm->LocomotionBitBtn);
  dialogs.AnswerFile(Sample("circadian.ira"));
  ClickAsUser(MainForm->FileOpenBitBtn);
  ClickAsUser(MainForm->CircadianBitBtn);
  QApplication::processEvents();
  TChart& chart = *CircadianForm->CChart;
  auto at = [&](double hour, double row) {
    return QPoint(chart.BottomAxis().CalcPosValue(hour), chart.LeftAxis().CalcPosValue(row));
  };
  CircadianForm->RollOverCheckBox->click();
  DragAsUser(&chart, at(12, 1), at(10.5, 4));
  QApplication::processEvents();
  folder.Save(CircadianForm, "circadian-window.png");
  DestroyWindows();
}

// The fear-conditioning sample as a new user calculates it: Fear
// Conditioning, Open, the sample, Calculate.
void DrawFreezingWindow(TPictureFolder& folder) {
  TScriptedDialogs dialogs;
  CreateWindows();
  ClickAsUser(MainForm->FearConditioningBitBtn);
  dialogs.AnswerFile(Sample("fear-conditioning.ira"));
  ClickAsUser(MainForm->FileOpenBitBtn);
  ClickAsUser(FreezForm->ComputeButton);
  QApplication::processEvents();
  folder.Save(FreezForm, "freezing-window.png");
  DestroyWindows();
}

}  // namespace

void DrawLocomotion(TPictureFolder& folder) {
  DrawLocomotionWindow(folder);
  DrawLocomotionPages(folder);
  DrawCircadianWindow(folder);
  DrawFreezingWindow(folder);
}
