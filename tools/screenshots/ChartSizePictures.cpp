/*
 * Draws the locomotion result pages of the main window for the open-field and light-dark samples
 * and a simulated week, then the week in a 1024-by-600 window, so chart layouts can be compared
 * across recording lengths and window sizes. Each data set's plot, summary and light-dark pages
 * are saved in turn; a message box raised while opening a sample is recorded as a failure of the
 * picture set.
 */
#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

void Save(TPictureFolder& folder, const QString& name) {
  QApplication::processEvents();  // a resized frame lays its child out in two rounds
  folder.SaveAfterEvents(MainForm, name);
}

void SavePages(TPictureFolder& folder, const QString& name) {
  IRForm->PageControl->setCurrentWidget(IRForm->ResultChartTabSheet);
  Save(folder, name + "-plot.png");
  IRForm->PageControl->setCurrentWidget(IRForm->DataSummaryTabSheet);
  Save(folder, name + "-summary.png");
  ClickAsUser(MainForm->LightDarkBitBtn);
  Save(folder, name + "-light-dark.png");
}

}  // namespace

void DrawLocomotionChartSizes(TPictureFolder& folder) {
  TScriptedDialogs dialogs;  // a message must not wait for a click no one gives
  CreateWindowsAtFormSize();
  for (const char* sample : {"open-field", "light-dark"}) {
    IRForm->OpenIRFile(QString::fromStdString((kSamples / (std::string(sample) + ".ira")).string()));
    // Messages are turned into failures and cleared, so each sample is judged by its own messages
    // only.
    for (const TMessage& m : dialogs.Messages) folder.Fail(QString(sample) + ": " + m.Text);
    dialogs.Messages.clear();
    SavePages(folder, sample);
  }

  TIrTestFolder files;
  TIraFixture week;
  // A week's seconds times 4, 2,419,200 records, the same factor the two-hour recording uses per
  // second.
  week.Records = SimulatedAnimal(7 * 86400 * 4, 9);
  const std::string file = files.Path("week.ira");
  week.Write(file);
  IRForm->OpenIRFile(QString::fromStdString(file));
  // Zero hours, zero seconds and one minute give one-minute blocks before Compute.
  IRForm->BlockSizeHourUpDown->SetPosition(0);
  IRForm->BlockSizeSecUpDown->SetPosition(0);
  IRForm->BlockSizeMinUpDown->SetPosition(1);
  IRForm->ComputeBitBtn->click();
  SavePages(folder, "week");

  // The smaller size is drawn last, on the week already loaded and computed.
  MainForm->resize(1024, 600);
  Save(folder, "week-1024x600.png");
  DestroyWindows();
}
