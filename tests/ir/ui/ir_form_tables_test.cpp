// The locomotion window's result grids, option handlers and exports, driven
// through the real handlers with scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/metafile/WmfReader.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"
#include "support/WorkbookReader.h"

namespace {

std::pair<int, int> Cell(int col, int row) { return {col, row}; }

class IRFormTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    form = IRForm;
  }
  void TearDown() override { DestroyWindows(); }

  // An hour at 4 records per second from 23:50, opened and analysed in its
  // default 5-minute blocks.
  void OpenHalfHour(const std::string& protocol = "LOCO") {
    TIraFixture f;
    f.Protocol = protocol;
    f.Hour = 23;
    f.Minute = 50;
    f.Records = SimulatedAnimal(60 * 60 * 4, 5);
    const std::string path = folder.Path("mouse.ira");
    f.Write(path);
    form->OpenIRFile(QString::fromStdString(path));
    ASSERT_TRUE(form->IsRecordingLoaded());
    ASSERT_EQ(form->Session.LastAnalysis->BlockLength, 300);
  }
  void Trigger(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
      if (action->text() == text) return action->trigger();
    FAIL() << "no menu item " << text.toStdString();
  }
  QString Saved(const std::string& name) { return QString::fromStdString(folder.Path(name)); }

  TIRForm* form = nullptr;
  TIrTestFolder folder;
  TScriptedDialogs dialogs;
};

TEST_F(IRFormTablesTest, AnAnalysisFillsEveryGridTheWorkbookTakes) {
  OpenHalfHour();
  EXPECT_EQ(form->ConciseDataSG->Cell(5, 0), "Act Time (min)");
  EXPECT_EQ(form->CompleteDataSG->Cell(21, 0), "Net-Rotations");
  EXPECT_EQ(form->LightDarkDataSG->Cell(3, 0), "Occupancy (min)");
  EXPECT_EQ(form->DataSG->Cell(5, 0), "Act Time (min)");  // "Summary" is chosen
  // Twelve blocks from 23:50, the clock past midnight.
  EXPECT_EQ(form->CompleteDataSG->Cell(1, 1), "23:50:00");
  EXPECT_EQ(form->CompleteDataSG->Cell(1, 3), "00:00:00");
  EXPECT_EQ(form->CompleteDataSG->Cell(0, 12), "12");
  EXPECT_EQ(form->CompleteDataSG->Cell(0, 14), "Zone 1");
  EXPECT_EQ(form->CompleteDataSG->RowCount(), 170);  // (9 + 1) x (12 + 5)
  ASSERT_EQ(form->TraceTimeRangeListBox->count(), 13);
  EXPECT_EQ(form->TraceTimeRangeListBox->item(0)->text(), "All time blocks");
  EXPECT_EQ(form->TraceTimeRangeListBox->item(3)->text(), "Block3. 00:00:00");
  EXPECT_EQ(form->TraceTimeRangeListBox->currentRow(), 0);
}

// Which handler analyses again (and so takes the block size set since) and
// which only shows the last analysis again.
TEST_F(IRFormTablesTest, HandlersThatAnalyseAgainAndHandlersThatOnlyRefill) {
  const struct {
    const char* name;
    std::function<void(TIRForm*)> act;
    bool analyses;
  } cases[] = {
      {"Calculate", [](TIRForm* f) { ClickAsUser(f->ComputeBitBtn); }, true},
      {"Metal Top", [](TIRForm* f) { ClickAsUser(f->CageTopCheckBox); }, true},
      {"top beam 1", [](TIRForm* f) { ClickAsUser(f->HSCheckBox[0]); }, true},
      {"Rat", [](TIRForm* f) { ClickAsUser(f->RatRadioButton); }, true},
      {"Locomotion", [](TIRForm* f) { ClickAsUser(f->LocomotionRadioButton); }, true},
      {"Complete Data", [](TIRForm* f) { ClickAsUser(f->CompleteSummaryRadioButton); }, false},
      {"% of Time",
       [](TIRForm* f) {
         f->LightDarkChartPanel->setVisible(true);
         ClickAsUser(f->bPercentRadioButton);
         EXPECT_EQ(f->DataSG->Cell(0, 13), "Sum");
       },
       false},
      {"Real Time", [](TIRForm* f) { ClickAsUser(f->TXRealTimeRadioButton); }, false},
      {"Minute", [](TIRForm* f) { ClickAsUser(f->MinRadioButton); }, false},
      {"Move Time", [](TIRForm* f) { ClickAsUser(f->MoveTimeRadioButton); }, false},
      {"Trace", [](TIRForm* f) { ClickAsUser(f->TraceBitBtn); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHalfHour();
    form->BlockSizeMinUpDown->SetPosition(10);  // from code: no handler
    c.act(form);
    EXPECT_EQ(form->Session.LastAnalysis->BlockLength, c.analyses ? 600 : 300);
    // The grids show the analysis they come from, never the controls alone.
    EXPECT_EQ(form->CompleteDataSG->Cell(0, c.analyses ? 6 : 12), c.analyses ? "6" : "12");
    EXPECT_EQ(form->CompleteDataSG->Cell(0, c.analyses ? 8 : 14), "Zone 1");
    EXPECT_EQ(form->TraceTimeRangeListBox->count(), c.analyses ? 7 : 13);
  }
}

TEST_F(IRFormTablesTest, OptionHandlersChangeWhatTheySay) {
  OpenHalfHour();
  ClickAsUser(form->CompleteSummaryRadioButton);
  EXPECT_EQ(form->DataSG->Cell(21, 0), "Net-Rotations");
  form->LightDarkChartPanel->setVisible(true);  // where the light-dark options are
  ClickAsUser(form->bPercentRadioButton);
  EXPECT_EQ(form->LightDarkDataSG->Cell(4, 0), " Zone (%)");  // the locomotion zones have no names
  EXPECT_EQ(form->DataSG->Cell(0, 13), "Sum");                // the light-dark summary, shown
  ClickAsUser(form->PercentTimeRadioButton);
  EXPECT_EQ(form->ActChart->LeftAxis().Title, "Activity/Move (% of Time)");
  ClickAsUser(form->MoveTimeRadioButton);
  EXPECT_EQ(form->TravelChart->Title.Text, QStringList{"Horizontal Move Time"});
  EXPECT_EQ(form->TravelChart->LeftAxis().Title, "Horizontal Move Time (min)");
  form->TrailingLengthUpDown->stepBy(5);
  EXPECT_EQ(form->TrailingSeconds, 15);
  ClickAsUser(form->TraceBitBtn);
  EXPECT_TRUE(form->Replay.ShowTrace);
  EXPECT_TRUE(form->Replay.ShowTracePoints);
}

// Mouse-up handlers run only on the user's release; click handlers also when
// code checks their radio button.
TEST_F(IRFormTablesTest, MouseUpHandlersWaitForTheUser) {
  OpenHalfHour();
  const QString countTitle = form->ActChart->LeftAxis().Title;
  form->MinRadioButton->setChecked(true);
  EXPECT_EQ(form->ActChart->LeftAxis().Title, countTitle);
  form->MoveTimeRadioButton->setChecked(true);
  EXPECT_EQ(form->TravelChart->LeftAxis().Title, "Travel Distance (cm)");
  ClickAsUser(form->MinRadioButton);  // already checked: the release still counts
  EXPECT_EQ(form->ActChart->LeftAxis().Title, "Activity/Move Time (min)");
  form->bPercentRadioButton->setChecked(true);
  EXPECT_EQ(form->DataSG->Cell(0, 13), "Sum");
}

TEST_F(IRFormTablesTest, NothingIsAnalysedWithoutARecording) {
  ClickAsUser(form->ComputeBitBtn);
  ClickAsUser(form->CageTopCheckBox);
  ClickAsUser(form->RatRadioButton);
  ClickAsUser(form->LightDarkRadioButton);
  ClickAsUser(form->CompleteSummaryRadioButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->Session.AnalysisDone, 0);
  EXPECT_EQ(form->DataSG->Cell(0, 0), "");
}

TEST_F(IRFormTablesTest, TheWorkbookHoldsTheSummariesInOrder) {
  OpenHalfHour();
  dialogs.AnswerFile(Saved("two.xls"));
  Trigger(form->SavePopupMenu, "Save Data To Excel File");
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(dialogs.SaveRequests[0].FileName, form->IRBaseName() + ".XLS");
  EXPECT_EQ(dialogs.SaveRequests[0].Filter, "Excel document (*.XLS)|*.xls");
  std::vector<TReadSheet> sheets = ReadWorkbook(Saved("two.xls"));
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Name, "Sheet1");
  EXPECT_EQ(sheets[0].Cells[Cell(5, 0)].Text, "Act Time (min)");
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[1].Cells[Cell(21, 0)].Text, "Net-Rotations");
  EXPECT_EQ(sheets[1].Cells[Cell(0, 12)].Number, 12);

  // 50 minutes from the animal's first move in 5-minute blocks, two zones.
  form->AnalysisHourUpDown->SetPosition(0);
  form->AnalysisMinUpDown->SetPosition(50);
  ClickAsUser(form->LightDarkRadioButton);
  ASSERT_EQ(form->Session.LastAnalysis->BlockCount, 10);
  dialogs.AnswerFile(Saved("three.xls"));
  Trigger(form->SavePopupMenu, "Save Data To Excel File");
  sheets = ReadWorkbook(Saved("three.xls"));
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].Name, "Sheet1");
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[2].Name, "Sheet3");
  EXPECT_EQ(sheets[2].Cells[Cell(4, 0)].Text, "Dark Zone (min)");
  EXPECT_EQ(sheets[2].Cells[Cell(0, 11)].Text, "Sum");
  // The concise and complete sheets come from the same light-dark analysis.
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(sheets[s].Cells[Cell(0, 12)].Text, "Zone 1");
    EXPECT_EQ(sheets[s].Cells[Cell(0, 25)].Text, "Zone 2");
    EXPECT_EQ(sheets[s].Cells.count(Cell(0, 38)), 0u);
  }

  dialogs.AnswerFile("");  // Cancel writes nothing
  Trigger(form->SavePopupMenu, "Save Data To Excel File");
  EXPECT_FALSE(QFileInfo::exists(form->IRBaseName() + ".XLS"));
}

// The circadian sample, 84 hours in 4-hour blocks: the elapsed time runs on
// past each day in the grids and the workbook, so blocks a day apart differ.
TEST_F(IRFormTablesTest, ElapsedTimeRunsOnPastADay) {
  form->OpenIRFile(QString::fromStdString(std::string(MUROVAN_SAMPLES_DIR) + "/circadian.ira"));
  ASSERT_TRUE(form->IsRecordingLoaded());
  ASSERT_EQ(form->Session.LastAnalysis->BlockLength, 4 * 3600);
  ASSERT_EQ(form->Session.LastAnalysis->BlockCount, 21);
  const struct {
    int block;
    const char* elapsed;
  } blocks[] = {{0, "00:00"}, {5, "20:00"}, {6, "24:00"}, {12, "48:00"}, {20, "80:00"}};
  const int zone1 = (21 + 3) - 1 + 2;  // the first block row of zone 1
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.block);
    for (TResultGrid* grid : {form->ConciseDataSG, form->CompleteDataSG}) {
      EXPECT_EQ(grid->Cell(2, b.block + 1), b.elapsed);
      EXPECT_EQ(grid->Cell(2, zone1 + b.block), b.elapsed);
    }
  }
  dialogs.AnswerFile(Saved("days.xls"));
  Trigger(form->SavePopupMenu, "Save Data To Excel File");
  std::vector<TReadSheet> sheets = ReadWorkbook(Saved("days.xls"));
  ASSERT_EQ(sheets.size(), 2u);
  for (const TReadSheet& sheet : sheets) {
    EXPECT_EQ(sheet.Cells.at(Cell(2, 7)).Text, "24:00");
    EXPECT_EQ(sheet.Cells.at(Cell(2, 13)).Text, "48:00");
  }
}

TEST_F(IRFormTablesTest, MetafilesAreProposedUnderTheRecordingsName) {
  OpenHalfHour();
  form->LightDarkRadioButton->setChecked(true);  // the light-dark chart has its bars
  const std::pair<const char*, const char*> items[] = {
      {"Save Travel Pattern Plot to  Windows Metafile", "-Cage.WMF"},
      {"Save Activity Plot to Windows Metafile", "-Activity.WMF"},
      {"Save H-Move Plot  to Windows Metafile", "-Travel.WMF"},
      {"Save Light/Dark Box  Plot to Windows Metafile", "-LightDark.WMF"},
  };
  for (const auto& [item, suffix] : items) {
    dialogs.AnswerFile("");
    Trigger(form->SavePopupMenu, item);
    EXPECT_EQ(dialogs.SaveRequests.back().FileName, form->IRBaseName() + suffix) << item;
    EXPECT_EQ(dialogs.SaveRequests.back().Filter, "Windows Metafile (*.WMF)|*.wmf");
  }
  dialogs.AnswerFile(Saved("act.wmf"));
  Trigger(form->SavePopupMenu, "Save Activity Plot to Windows Metafile");
  EXPECT_GT(QFileInfo(Saved("act.wmf")).size(), 22);  // more than the placeable header
}

// A chart's save is offered only while the chart shows data: none before a
// recording or after Close, and the light-dark chart only in its layout.
TEST_F(IRFormTablesTest, AnEmptyChartsSaveIsGreyedUntilItsDataArrives) {
  const QString cage = "Save Travel Pattern Plot to  Windows Metafile";
  const QString activity = "Save Activity Plot to Windows Metafile";
  const QString travel = "Save H-Move Plot  to Windows Metafile";
  const QString lightDark = "Save Light/Dark Box  Plot to Windows Metafile";
  const auto enabledItems = [&] {
    ClickAsUser(form->SaveBitBtn);
    std::vector<QString> enabled;
    for (QAction* action : form->SavePopupMenu->actions())
      if (action->isEnabled()) enabled.push_back(action->text());
    form->SavePopupMenu->hide();
    return enabled;
  };
  const QString workbook = "Save Data To Excel File";
  EXPECT_EQ(enabledItems(), (std::vector<QString>{workbook}));
  OpenHalfHour();
  EXPECT_EQ(enabledItems(), (std::vector<QString>{workbook, cage, activity, travel}));
  form->LightDarkRadioButton->setChecked(true);
  EXPECT_EQ(enabledItems(), (std::vector<QString>{workbook, cage, activity, travel, lightDark}));
  // Social zones are no light-dark boxes: the bars of the light-dark analysis go.
  form->SocialRadioButton->setChecked(true);
  EXPECT_EQ(enabledItems(), (std::vector<QString>{workbook, cage, activity, travel}));
  form->CloseIRFile();
  EXPECT_EQ(enabledItems(), (std::vector<QString>{workbook}));
}

// The light-dark chart is hidden, or squeezed into half a panel, on the
// screen; its picture is laid out at a size a slide can show.
TEST_F(IRFormTablesTest, TheLightDarkChartSavesAtASlideSizeUnderItsOwnName) {
  OpenHalfHour("LIGH");
  dialogs.AnswerFile(Saved("boxes.wmf"));
  ClickAsUser(form->SaveBitBtn);
  Trigger(form->SavePopupMenu, "Save Light/Dark Box  Plot to Windows Metafile");
  form->SavePopupMenu->hide();
  ASSERT_FALSE(dialogs.SaveRequests.empty());
  EXPECT_EQ(dialogs.SaveRequests.back().FileName, form->IRBaseName() + "-LightDark.WMF");
  QFile file(Saved("boxes.wmf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TWmfFile wmf = ReadWmf(file.readAll());
  ASSERT_EQ(wmf.Error, "");
  EXPECT_GE(wmf.Width, 800);
  EXPECT_GE(wmf.Height, 600);
  EXPECT_EQ(QSize(wmf.Width, wmf.Height), TChart::MetafileSize(form->LightDarkTimeChart->size()));
  const std::vector<QByteArray> texts = wmf.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), QByteArray("Time Spent in Light/Dark Box")), texts.end());
}

TEST_F(IRFormTablesTest, TheDataListIsSavedAndCopiedWhole) {
  form->Session.ListsPositions = true;  // Pain / Itch lists the positions
  OpenHalfHour();
  EXPECT_EQ(form->ListSG->Cell(0, 2400), "2400");
  dialogs.AnswerFile(Saved("kept.wmf"));
  Trigger(form->SavePopupMenu, "Save H-Move Plot  to Windows Metafile");
  dialogs.AnswerFile(Saved("list.xls"));
  ClickAsUser(form->SaveListBitBtn);
  // The list's own name, not the last export's.
  EXPECT_EQ(dialogs.SaveRequests.back().FileName, form->IRBaseName() + "-List.XLS");
  EXPECT_EQ(dialogs.SaveRequests.back().Filter, "Excel document (*.XLS)|*.xls");
  const std::vector<TReadSheet> sheets = ReadWorkbook(Saved("list.xls"));
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].Cells.at(Cell(7, 0)).Text, "Distance (mm)");

  ClickAsUser(form->ListBitBtn);
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(
      text.startsWith("Point\tMinute\tSecond\tX (mm)\tY (mm)\tdX (mm)\tdY (mm)\tDistance (mm)\r\n1\t1\t  0.25\t"));
  EXPECT_EQ(text.count("\r\n"), 2401);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Data list has been copied to Clipboard");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
}

TEST_F(IRFormTablesTest, AnEmptyDataListIsNeitherCopiedNorSaved) {
  OpenHalfHour();  // without Pain / Itch the list stays empty
  QApplication::clipboard()->setText("before");
  ClickAsUser(form->ListBitBtn);
  ClickAsUser(form->SaveListBitBtn);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_TRUE(dialogs.SaveRequests.empty());
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  for (const TMessage& m : dialogs.Messages) {
    EXPECT_EQ(m.Text, "The raw data list is empty: there is nothing to copy or save.");
    EXPECT_EQ(m.Caption, "Message");
  }
}

TEST_F(IRFormTablesTest, CopiesTheSelectedCellsOfTheShownTable) {
  OpenHalfHour();
  form->DataSG->SetSelection({0, 0, 2, 1});
  Trigger(form->CopyPopupMenu, "Copy Selected Data to Clipboard");
  EXPECT_EQ(QApplication::clipboard()->text(), "Block\tTime\tElapse\r\n1\t23:50:00\t00:00\r\n");
  Trigger(form->CopyPopupMenu, "Copy Data to Clipboard");
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Block\tTime\tElapse\tOccupancy (min)\t"));
}

TEST_F(IRFormTablesTest, PanelsKeepTheirProportions) {
  form->show();
  form->PageControl->setCurrentWidget(form->TravelPatternTabSheet);
  form->TravelChartPanel->resize(500, 500);  // taller than 0.72: the filler goes below
  EXPECT_EQ(form->Panel19->maximumHeight(), 140);
  form->TravelChartPanel->resize(1000, 360);  // wider: the filler goes to the right
  EXPECT_EQ(form->Panel19->maximumWidth(), 500);
  form->PageControl->setCurrentWidget(form->DataSummaryTabSheet);
  form->LightDarkChartPanel->setVisible(true);
  form->LightDarkChartPanel->resize(400, 701);
  // The options stand beside the charts, which share the panel's height.
  EXPECT_EQ(form->LightDarkEntryChart->height(), 701 / 2);
}

}  // namespace
