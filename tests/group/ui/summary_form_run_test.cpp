#include "app/Windows.h"
#include "common/NumberText.h"
#include "fixtures/SyntheticSessions.h"
#include "group/ui/SummaryForm.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "support/ProgressSteps.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"
#include "support/WorkbookReader.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::string Number(double value) { return FormatC("%7.2f", value); }

class SummaryFormRun : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    form = SummaryForm;
    form->ShowForm();  // the user's clicks reach shown controls only
    QApplication::processEvents();
  }
  void TearDown() override { DestroyWindows(); }

  // Session recordings of seconds, one per seed, added to the file grid with
  // index i + 1 for the i-th, subject numbers from 1.
  void AddSessions(TSessionKind kind, int64_t seconds, std::vector<uint64_t> seeds, std::vector<int> indices) {
    for (size_t i = 0; i < seeds.size(); ++i)
      MakeSession({kind, seconds, seeds[i], false, false}).Ira.Write(folder.Path(Name(i)));
    form->SetSourceFolder(QFileInfo(QString::fromStdString(folder.Path("x"))).absolutePath());
    form->FileListBox->selectAll();
    form->AddSelectedFiles();
    for (size_t i = 0; i < seeds.size(); ++i) {
      const int row = int(i) + 1;
      form->FileSG->SetCell(2, row, std::to_string(indices[i]));
      form->FileSG->SetCell(4, row, std::to_string(row));
    }
    form->SyncFileRows();
  }
  static std::string Name(size_t i) { return "m" + std::to_string(i + 1) + ".ira"; }
  void Period(int minutes, int blockMinutes) {
    form->TotalDayUpDown->SetPosition(0);
    form->TotalHourUpDown->SetPosition(0);
    form->TotalMinUpDown->SetPosition(int16_t(minutes));
    form->BlockHourUpDown->SetPosition(0);
    form->BlockMinUpDown->SetPosition(int16_t(blockMinutes));
  }
  // The locomotion window's own analysis of a file with the run's settings.
  void AnalyseInLocomotionWindow(size_t i, int minutes, int blockMinutes) {
    IRForm->OpenIRFile(QString::fromStdString(folder.Path(Name(i))));
    IRForm->BlockSizeHourUpDown->SetPosition(0);
    IRForm->BlockSizeMinUpDown->SetPosition(int16_t(blockMinutes));
    IRForm->BlockSizeSecUpDown->SetPosition(0);
    IRForm->AnalysisDayUpDown->SetPosition(0);
    IRForm->AnalysisHourUpDown->SetPosition(0);
    IRForm->AnalysisMinUpDown->SetPosition(int16_t(minutes));
    IRForm->AnalysisSecUpDown->SetPosition(0);
    IRForm->RunAnalysis();
  }
  void ExpectSameAsLocomotionWindow(const TSubjects& s) {
    const TSubjectData& d = IRForm->SubjectData;
    ASSERT_GE(d.Blocks.size(), s.Blocks.size());
    for (size_t b = 0; b < s.Blocks.size(); ++b) {
      EXPECT_EQ(s.Blocks[b].Values[0], d.Blocks[b].ActiveRecords) << b;
      EXPECT_EQ(s.Blocks[b].Values[2], d.Blocks[b].TravelDistance / 10) << b;
      EXPECT_EQ(s.Blocks[b].Values[4], d.Blocks[b].RearTime / 60) << b;
    }
    for (size_t z = 0; z < s.Zones.size(); ++z) EXPECT_EQ(s.Zones[z].Values[0], d.Zones[z].Whole.ActiveRecords) << z;
  }
  // The same session as AddSessions wrote for the i-th file, with a metal top.
  void GiveMetalTop(TSessionKind kind, int64_t seconds, uint64_t seed, size_t i) {
    TSession session = MakeSession({kind, seconds, seed, false, false});
    session.Ira.Flags = 2;
    session.Ira.Write(folder.Path(Name(i)));
  }
  // Every cell of both result tables.
  std::vector<std::string> Results() const {
    std::vector<std::string> cells;
    for (const TResultGrid* grid : {form->SummarySG, form->StatSG})
      for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cell(col, row));
    return cells;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const TMessage& message : dialogs.Messages) texts.push_back(message.Text.toStdString());
    return texts;
  }
  std::string Summary(int col, int row) const { return form->SummarySG->Cell(col, row); }
  std::string Stat(int col, int row) const { return form->StatSG->Cell(col, row); }

  TIrTestFolder folder;
  TScriptedDialogs dialogs;
  TSummaryForm* form = nullptr;
};

TEST_F(SummaryFormRun, TwoTreatmentsGiveGroupMeansTablesChartsAndAWorkbook) {
  form->TreatmentNumUpDown->setValue(2);
  form->GroupSG->SetCell(1, 1, "Saline");
  AddSessions(TSessionKind::OpenField, 1200, {1, 2, 3}, {1, 2, 1});
  Period(20, 5);
  ClickAsUser(form->CalculateBitBtn);
  ASSERT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  EXPECT_EQ(form->Calculated, 1);
  EXPECT_EQ(form->PageControl->currentWidget(), form->SummaryTab);
  EXPECT_FALSE(form->ProgressLabel->isVisible());
  EXPECT_EQ(form->GroupSG->Cell(2, 1), "2");
  EXPECT_EQ(form->GroupSG->Cell(2, 2), "1");
  const TDataType& m = form->Model;
  ASSERT_EQ(m.GroupCount, 2);
  EXPECT_EQ(m.BlockCount, 4);
  EXPECT_EQ(m.ZoneCount, 9);
  const TSubjects& first = m.Groups[0].Subjects[0];
  const TSubjects& third = m.Groups[0].Subjects[1];
  const TSubjects& second = m.Groups[1].Subjects[0];
  EXPECT_EQ(third.FileName, "m3.ira");

  // The locomotion window shows the last file of the run, analysed alike.
  EXPECT_EQ(IRForm->Session.IRFileName, folder.Path("m2.ira"));
  ExpectSameAsLocomotionWindow(second);
  AnalyseInLocomotionWindow(0, 20, 5);
  ExpectSameAsLocomotionWindow(first);

  // Saline: m1 and m3; the second group m2 alone.
  const double a = first.Blocks[0].Values[0], c = third.Blocks[0].Values[0];
  EXPECT_EQ(Summary(0, 2), "1");
  EXPECT_EQ(Summary(1, 2), "00:00--00:05");
  EXPECT_EQ(Summary(2, 2), "Saline");
  EXPECT_EQ(Summary(3, 2), "All");
  EXPECT_EQ(Summary(4, 2), Number((a + c) / 2));
  EXPECT_EQ(Summary(5, 2), Number(std::abs(a - c) / 2));
  EXPECT_EQ(Summary(1, 5), "00:15--00:20");
  EXPECT_EQ(Summary(0, 6), "");
  EXPECT_EQ(Summary(2, 9), "G2");
  EXPECT_EQ(Summary(8, 9), Number(second.Blocks[0].Values[2]));
  EXPECT_EQ(Summary(9, 9), "   0.00");
  // The zone section after both groups' whole-cage tables.
  EXPECT_EQ(Summary(0, 14), "Time");
  EXPECT_EQ(Summary(3, 17), "2");
  EXPECT_EQ(Summary(4, 17), Number((first.Zones[1].Blocks[0].Values[0] + third.Zones[1].Blocks[0].Values[0]) / 2));

  EXPECT_EQ(Stat(13, 0), "Net Turns");
  const std::vector<std::string> row5{"5", "3", "m3.ira", "Saline", "1", "00:00--00:05", Number(c)};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(Stat(col, 5), row5[size_t(col)]);
  EXPECT_EQ(Stat(0, 12), "12");
  EXPECT_EQ(Stat(0, 13), "");

  ASSERT_EQ(form->ActRearChart->SeriesCount(), 2);
  EXPECT_EQ(form->ActRearChart->Series(0)->Title, "Saline");
  ASSERT_EQ(form->ActRearChart->Series(0)->Count(), 4);
  EXPECT_EQ(form->ActRearChart->Series(0)->YValue(0), (a + c) / 2);
  EXPECT_EQ(form->TravelChart->Series(1)->YValue(1), second.Blocks[1].Values[2]);

  const QString workbook = QString::fromStdString(folder.Path("group.xlsx"));
  dialogs.AnswerFile(workbook);
  ClickAsUser(form->SaveBitBtn);
  ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(dialogs.SaveRequests[0].FileName, "Summary.XLS");
  const std::vector<TReadSheet> sheets = ReadWorkbook(workbook);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Name, "Sheet1");
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[0].Cells.at({2, 2}).Text, "Saline");
  EXPECT_DOUBLE_EQ(sheets[0].Cells.at({4, 2}).Number, std::stod(Number((a + c) / 2)));
  EXPECT_EQ(sheets[1].Cells.at({2, 5}).Text, "m3.ira");
}

TEST_F(SummaryFormRun, ChartChoicesRedrawOnlyAfterARun) {
  form->PageControl->setCurrentWidget(form->PlotTab);
  QApplication::processEvents();  // lays the page out
  ClickAsUser(form->MinRadioButton);
  EXPECT_EQ(form->ActRearChart->LeftAxis().Title, "Activity Counts");
  EXPECT_EQ(form->ActRearChart->SeriesCount(), 0);
  form->TreatmentNumUpDown->setValue(1);
  AddSessions(TSessionKind::OpenField, 600, {4}, {1});
  Period(10, 5);
  form->CalculateBitBtnClick();
  const TGroup& g = form->Model.Groups[0];
  EXPECT_EQ(form->ActRearChart->LeftAxis().Title, "Activity Time (min)");
  EXPECT_EQ(form->ActRearChart->Series(0)->YValue(1), g.Mean.Blocks[1].Values[1]);
  ClickAsUser(form->VerticalMoveRadioButton);
  EXPECT_EQ(form->TravelChart->Title.Text, QStringList{"Vertical Move"});
  EXPECT_EQ(form->TravelChart->LeftAxis().Title, "Vertical Move Time (min)");
  EXPECT_EQ(form->TravelChart->Series(0)->YValue(0), g.Mean.Blocks[0].Values[4]);
  EXPECT_FALSE(form->MoveTimeRadioButton->isVisibleTo(form));
  EXPECT_EQ(form->MoveSpeedRadioButton->text(), "Horizontal Move Speed");

  // The middle cell of the 3 x 3 zone grid is zone 4, counted from 0.
  ClickAsUser(form->SingleRegionActRadioButton);
  form->ActRegionSG->SetCurrentCell(1, 1);
  form->RedrawCharts();
  EXPECT_EQ(form->ActRearChart->Series(0)->YValue(0), g.Mean.Zones[4].Blocks[0].Values[1]);
  // A cell beyond the run's zones plots nothing.
  form->ActRegionSG->SetColCount(4);
  form->ActRegionSG->SetCurrentCell(3, 2);
  form->RedrawCharts();
  EXPECT_EQ(form->ActRearChart->Series(0)->Count(), 0);

  form->ActRearChart->OnDblClick(*form->ActRearChart);
  ASSERT_EQ(PlotConfigForm->ListedSeries.size(), 1u);
  EXPECT_EQ(PlotConfigForm->ListedSeries[0].Series, form->ActSeries[0]);
  EXPECT_FALSE(PlotConfigForm->Redraw);
  ASSERT_EQ(PlotConfigForm->SeriesListBox->count(), 1);
  EXPECT_EQ(PlotConfigForm->SeriesListBox->item(0)->text(), "G1");
}

TEST_F(SummaryFormRun, LightDarkRunSummarisesBothCompartments) {
  ClickAsUser(form->LightDarkBoxRadioButton);
  form->TreatmentNumUpDown->setValue(2);
  AddSessions(TSessionKind::LightDark, 600, {5, 6}, {1, 2});
  Period(5, 1);
  form->CalculateBitBtnClick();
  ASSERT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  const TDataType& m = form->Model;
  EXPECT_EQ(m.ZoneCount, 2);
  EXPECT_EQ(m.ValueCount, 11);
  EXPECT_EQ(m.BlockCount, 5);
  const TSubjects& last = m.Groups[1].Subjects[0];
  const TSubjectData& d = IRForm->SubjectData;
  EXPECT_EQ(last.Zones[0].Values[8], double(d.Zones[0].Whole.InsideRecords) / d.RecordRate / 60);
  EXPECT_EQ(last.Zones[1].Values[9], d.Zones[1].Whole.Entries);
  EXPECT_EQ(last.Zones[0].Values[10], d.Zones[0].Whole.Latency);
  EXPECT_EQ(Summary(3, 0), "Dark-Time");
  EXPECT_EQ(Summary(0, 3), "All Blocks");
  EXPECT_EQ(Summary(1, 3), "00:00--00:05");
  EXPECT_EQ(Summary(3, 3), Number(last.Zones[0].Values[8]));
  EXPECT_EQ(Stat(7, 0), "Occupancy");
  EXPECT_EQ(Stat(6, 2), "Dark Zone");
  EXPECT_EQ(Stat(6, 3), "Light Zone");
  form->PageControl->setCurrentWidget(form->StatTab);
  EXPECT_TRUE(form->StylePanel->isEnabled());
}

TEST_F(SummaryFormRun, SocialRunKeepsTheShownResults) {
  form->TreatmentNumUpDown->setValue(1);
  AddSessions(TSessionKind::OpenField, 600, {7}, {1});
  Period(10, 5);
  form->CalculateBitBtnClick();
  const std::string before = Summary(4, 2);
  ClickAsUser(form->SocialRadioButton);
  form->CalculateBitBtnClick();
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(Summary(4, 2), before);
  EXPECT_EQ(form->Model.ZoneCount, 9);
  EXPECT_TRUE(IRForm->SocialRadioButton->isChecked());
}

TEST_F(SummaryFormRun, RefusedRunsAnalyseNothingAndLeaveTheResults) {
  form->TreatmentNumUpDown->setValue(2);
  AddSessions(TSessionKind::OpenField, 600, {8, 9}, {1, 2});
  Period(10, 5);
  form->CalculateBitBtnClick();
  const std::string before = Summary(4, 2);

  form->FileSG->SetCell(2, 2, "");
  form->CalculateBitBtnClick();
  form->FileSG->SetCell(2, 2, "3");
  form->CalculateBitBtnClick();
  form->FileSG->SetCell(2, 2, "two");
  ClickAsUser(form->CalculateBitBtn);
  form->FileSG->SetCell(2, 2, "2");
  Period(11, 5);
  form->CalculateBitBtnClick();
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"You need to enter index number corresponding to the treatment for file.",
                                             "Invalid Index Number.",
                                             "'two' is not a valid integer value in row 2, column \"Index\"",
                                             "Analysis period exceeds data range in file: m1.ira",
                                             "Analysis period exceeds data range in file: m2.ira"}));
  EXPECT_EQ(Summary(4, 2), before);
  EXPECT_EQ(form->Model.BlockCount, 2);

  // A file that went missing after Add is reported, and nothing runs.
  std::remove(folder.Path("m2.ira").c_str());
  Period(10, 5);
  dialogs.Messages.clear();
  form->CalculateBitBtnClick();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Cannot open file m2.ira");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Error message");
}

// Every file of a run is analysed with the run's settings and its own header:
// a metal top, of a recording in the run or of one the locomotion window
// showed, leaves the other recordings' numbers alone.
TEST_F(SummaryFormRun, TheSameInputsGiveTheSameNumbers) {
  form->TreatmentNumUpDown->setValue(2);
  AddSessions(TSessionKind::OpenField, 1200, {21, 22}, {1, 2});
  GiveMetalTop(TSessionKind::OpenField, 1200, 22, 1);
  Period(20, 5);
  ClickAsUser(form->CalculateBitBtn);
  ASSERT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  const std::vector<std::string> first = Results();
  ASSERT_EQ(Summary(2, 2), "G1");
  // The locomotion window shows the metal-top recording, its boxes 3 and 4 cleared.
  EXPECT_FALSE(IRForm->HSCheckBox[2]->isChecked());

  ClickAsUser(form->CalculateBitBtn);
  EXPECT_EQ(Results(), first);

  IRForm->OpenIRFile(QString::fromStdString(folder.Path(Name(1))));
  ClickAsUser(form->CalculateBitBtn);
  EXPECT_EQ(Results(), first);
  EXPECT_TRUE(dialogs.Messages.empty());
}

// While a run goes on its controls are disabled and what the user clicks is
// dropped: nothing changes the run's settings or arrives after it.
TEST_F(SummaryFormRun, InputDuringARunIsDropped) {
  form->TreatmentNumUpDown->setValue(1);
  AddSessions(TSessionKind::OpenField, 600, {12, 13}, {1, 1});
  Period(10, 5);
  std::vector<QWidget*> enabledDuringRun;
  QTimer::singleShot(0, form, [&] {
    for (QWidget* w : std::initializer_list<QWidget*>{form->CalculateBitBtn, form->SaveBitBtn, form->AddBtn,
                                                       form->FileSG, form->LightDarkBoxRadioButton,
                                                       form->TreatmentNumUpDown, form->OverallActRadioButton})
      if (w->isEnabled()) enabledDuringRun.push_back(w);
    PostClickAsUser(form->CalculateBitBtn);
    PostClickAsUser(form->LightDarkBoxRadioButton);
    PostClickAsUser(IRForm->RatRadioButton);
  });
  ClickAsUser(form->CalculateBitBtn);
  QApplication::processEvents();  // what the event loop delivers next
  EXPECT_TRUE(enabledDuringRun.empty()) << enabledDuringRun[0]->objectName().toStdString();
  EXPECT_TRUE(form->LocomotionRadioButton->isChecked());
  EXPECT_TRUE(IRForm->MouseRadioButton->isChecked());
  EXPECT_EQ(form->Model.ZoneCount, 9);
  EXPECT_TRUE(form->CalculateBitBtn->isEnabled());
  EXPECT_TRUE(form->FileSG->isEnabled());
  ClickAsUser(form->LightDarkBoxRadioButton);
  EXPECT_TRUE(form->LightDarkBoxRadioButton->isChecked());
}

// The last recording is shown in the locomotion window and the tables and
// charts are filled after every file has been analysed: a click on Calculate
// that arrives then is dropped too, and starts no second run.
TEST_F(SummaryFormRun, ACalculateClickWhileTheResultsAreShownStartsNoSecondRun) {
  form->TreatmentNumUpDown->setValue(1);
  AddSessions(TSessionKind::OpenField, 600, {14, 15}, {1, 1});
  Period(10, 5);
  TProgressSteps steps;
  std::vector<bool> calculateEnabled;
  steps.AtStep = [&] {
    calculateEnabled.push_back(form->CalculateBitBtn->isEnabled());
    PostClickAsUser(form->CalculateBitBtn);
    ClickThroughWindowSystem(form->CalculateBitBtn);
  };
  ClickAsUser(form->CalculateBitBtn);
  QApplication::processEvents();  // what the event loop delivers next
  ASSERT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  // One showing of the last recording: a second run would show it again.
  EXPECT_EQ(steps.Captions(), (std::vector<QString>{"Analysing", "Filling the tables", "Drawing the charts"}));
  EXPECT_EQ(calculateEnabled, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(form->Calculated, 1);
  EXPECT_TRUE(form->CalculateBitBtn->isEnabled());
}

// A light-dark test starts when the animal first moves, so the delay in the
// file grid neither refuses the run nor changes its numbers.
TEST_F(SummaryFormRun, ALightDarkRunUsesNoDelay) {
  ClickAsUser(form->LightDarkBoxRadioButton);
  form->TreatmentNumUpDown->setValue(1);
  AddSessions(TSessionKind::LightDark, 600, {5}, {1});
  Period(5, 1);
  form->CalculateBitBtnClick();
  const std::vector<std::string> undelayed = Results();
  form->FileSG->SetCell(9, 1, "9");  // 9 minutes of delay and 5 of period in 10 minutes of data
  form->CalculateBitBtnClick();
  EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages[0].Text.toStdString();
  EXPECT_EQ(Results(), undelayed);
}

// Every recording is checked, in grid order, before any is analysed; a
// conversion error comes after the messages of the rows before it, names its
// row and column, and the group grid still shows how many files each group has.
TEST_F(SummaryFormRun, RefusalsComeInGridOrderBeforeAnyAnalysis) {
  form->TreatmentNumUpDown->setValue(2);
  AddSessions(TSessionKind::OpenField, 600, {8, 9, 10}, {2, 1, 2});
  Period(20, 5);
  // The grid says the recordings are long enough; the files are not.
  for (int row = 1; row <= 3; ++row) form->FileSG->SetCell(10, row, "99999");
  ClickAsUser(form->CalculateBitBtn);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Analysis period exceeds data range in file: m1.ira",
                                                      "Analysis period exceeds data range in file: m2.ira",
                                                      "Analysis period exceeds data range in file: m3.ira"}));
  EXPECT_EQ(form->ProgressLabel->text(), "");  // nothing was analysed
  EXPECT_EQ(form->Calculated, 0);

  dialogs.Messages.clear();
  Period(10, 5);
  form->FileSG->SetCell(10, 1, "300");  // too short for the period
  form->FileSG->SetCell(4, 3, "");
  form->GroupSG->SetCell(2, 1, "");
  ClickAsUser(form->CalculateBitBtn);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Analysis period exceeds data range in file: m1.ira",
                                                      "'' is not a valid integer value in row 3, column \"Subject\""}));
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Icon, TMessageIcon::Stop);
  EXPECT_EQ(form->GroupSG->Cell(2, 1), "1");
  EXPECT_EQ(form->GroupSG->Cell(2, 2), "2");
  EXPECT_EQ(form->ProgressLabel->text(), "");
}

TEST_F(SummaryFormRun, SaveWithoutResultsSaysSoAndWritesNothing) {
  const std::string workbook = folder.Path("empty.xlsx");
  dialogs.AnswerFile(QString::fromStdString(workbook));
  ClickAsUser(form->SaveBitBtn);
  EXPECT_TRUE(dialogs.SaveRequests.empty());
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"There are no group results to save yet. Press Calculate first."}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(workbook)));
}

}  // namespace
