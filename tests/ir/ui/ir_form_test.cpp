/*
 * Tests the beam-recording window by writing synthetic recordings with the fixture writer, opening
 * them through the form, and checking its widgets, its subject data and the messages the scripted
 * dialogs collect. The test class wraps the steps tests repeat: write-and-open, reading the
 * block-size up-downs, reading the file information grid, listing zone names and setting the
 * analysis length. File choices are queued on the scripted dialogs with AnswerFile, and every
 * message shown lands in dialogs.Messages. Some tests subclass the form or the freezing window to
 * count virtual calls. Others call TearDown and SetUp inside a loop to get a fresh form per case.
 */
#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "group/ui/SummaryForm.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRLoader.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRFormFixture.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Records per second in every synthetic recording, so Recording(3600) holds 14400 records, the
// count the file information grid shows in row 6.
constexpr int kRate = 4;

// A recording of seconds at 4 records per second with a wandering animal.
TIraFixture Recording(int64_t seconds, const std::string& protocol = "LOCO", uint32_t version = 0x10001) {
  TIraFixture f;
  f.Version = version;
  f.Protocol = protocol;
  f.Records = SimulatedAnimal(size_t(seconds * kRate), 11);
  return f;
}

// The three block-size up-down positions as one value; the defaulted operator== compares field by
// field, so EXPECT_EQ can check a block size in one line.
struct TBlockSizeSeen {
  int Hours, Minutes, Seconds;
  bool operator==(const TBlockSizeSeen&) const = default;
};

// Flattens each message to "text | caption", so a whole message list can be compared with a vector
// of strings and a mismatch prints readable text.
std::vector<std::string> Texts(const std::vector<TMessage>& messages) {
  std::vector<std::string> texts;
  for (const TMessage& m : messages) texts.push_back(m.Text.toStdString() + " | " + m.Caption.toStdString());
  return texts;
}

class IRFormTest : public TIRFormFixture {
 protected:
  // Returns the written path so tests can compare it with the window title, IRFileName and
  // IRBaseName.
  QString Open(const std::string& name, const TIraFixture& fixture) {
    const QString path = Write(name, fixture);
    form->OpenIRFile(path);
    return path;
  }
  TBlockSizeSeen BlockSize() const {
    return {form->BlockSizeHourUpDown->Position(), form->BlockSizeMinUpDown->Position(),
            form->BlockSizeSecUpDown->Position()};
  }
  // Column 1 holds the values; column 0 holds the labels, such as "Recording Length" in row 5.
  std::string Info(int row) const { return form->FileInfoSG->Cell(1, row); }
  // Reads only the first ZoneCount entries of Zones, whatever size the vector has.
  std::vector<std::string> ZoneNames() const {
    std::vector<std::string> names;
    for (int z = 0; z < form->SubjectData.ZoneCount; ++z) names.push_back(form->SubjectData.Zones[size_t(z)].Name);
    return names;
  }
  // The water lick sample as a user who renamed it would pick it.
  QString WaterLickRenamed() const {
    // Copies the water-lick sample under an .ira name into the test folder, so the loader has to
    // refuse it by its content rather than its extension.
    const std::string path = folder.Path("water-lick.ira");
    std::filesystem::copy_file(std::filesystem::path(MUROVAN_SAMPLES_DIR) / "water-lick.stm", path);
    return QString::fromStdString(path);
  }
  // Positions are narrowed to int16_t before they reach the up-downs.
  void SetLength(int days, int hours, int minutes, int seconds) {
    form->AnalysisDayUpDown->SetPosition(int16_t(days));
    form->AnalysisHourUpDown->SetPosition(int16_t(hours));
    form->AnalysisMinUpDown->SetPosition(int16_t(minutes));
    form->AnalysisSecUpDown->SetPosition(int16_t(seconds));
  }

};

// Before any file is opened: 9 zones in a 3 x 3 grid labelled Z1 to Z9, 48 occupancy cells and a
// one-hour block. The loop makes sure each named widget is still found by object name.
TEST_F(IRFormTest, StartsWithTheFormDefaults) {
  EXPECT_EQ(form->windowTitle(), "Locomotion");
  EXPECT_FALSE(form->IsRecordingLoaded());
  EXPECT_TRUE(form->MouseRadioButton->isChecked());
  EXPECT_TRUE(form->LocomotionRadioButton->isChecked());
  EXPECT_TRUE(form->ConciseSummaryRadioButton->isChecked());
  EXPECT_EQ(BlockSize(), (TBlockSizeSeen{1, 0, 0}));
  EXPECT_EQ(form->SpeedThresholdUpDown->Position(), 5);
  EXPECT_EQ(form->SmoothUpDown->Position(), 2);
  EXPECT_EQ(form->SubjectData.ZoneCount, 9);
  EXPECT_EQ(form->ActRegionSG->Cell(0, 0), "Z1");
  EXPECT_EQ(form->ActRegionSG->Cell(2, 2), "Z9");
  EXPECT_EQ(form->SubjectData.Grid.CellCount, 48);
  EXPECT_EQ(form->Session.AnalysisDone, 0);
  EXPECT_FALSE(form->TraceTimeRangeListBox->isEnabled());
  EXPECT_FALSE(form->LightDarkBoxSummaryRadioButton->isVisibleTo(form));
  EXPECT_FALSE(form->SpeedoptionPanel->isVisibleTo(form));
  EXPECT_FALSE(form->PageControl->isTabVisible(3));
  for (const char* name : {"CageChart", "ActChart", "TravelChart", "LightDarkEntryChart", "LightDarkTimeChart",
                           "Plot3D", "DataSG", "CompleteDataSG", "LightDarkDataSG", "ConciseDataSG", "ListSG",
                           "HSCheckBox1", "HSCheckBox8", "RecordScrollBar", "GroupAnalysis"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
}

// Every header version: the file information, the pickers, the length
// up-downs, the analysis window over the whole recording and the block size.
TEST_F(IRFormTest, OpeningEachVersionShowsTheFileAndAnalysesTheWholeRecording) {
  for (uint32_t version : {0x100u, 0x10000u, 0x10001u, 0x10002u, 0x10004u}) {
    SCOPED_TRACE(version);
    TIraFixture f = Recording(3600, "LOCO", version);
    // Versions below 0x10000 are written with version word 0 and no Y beams.
    if (version < 0x10000) {
      f.YBeams = 0;
      f.Version = 0;
    }
    // Starting at 23:30 with a one-hour recording makes the end fall on the next day at 00:30,
    // which the end date and time rows check.
    f.Hour = 23;
    f.Minute = 30;
    // The subject is written as a byte string and must come back as the Unicode text checked
    // below, for versions above 0x10000 only.
    f.Subject = "M\xE4use 7";
    f.Researcher = "Kim";
    const QString path = Open("v" + std::to_string(version) + ".x.ira", f);
    ASSERT_TRUE(form->IsRecordingLoaded());
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(form->FileInfoSG->Cell(0, 5), "Recording Length");
    EXPECT_EQ(Info(1), "2026-12-14");
    EXPECT_EQ(Info(2), "23:30:00");
    EXPECT_EQ(Info(3), "2026-12-15");
    EXPECT_EQ(Info(4), "00:30:00");
    // The length is shown as padded day, hour, minute and second fields: 3600 s gives 0 days and
    // 1:0:0.
    EXPECT_EQ(Info(5), " 0 Day: 1: 0: 0");
    EXPECT_EQ(Info(6), "14400");
    EXPECT_EQ(form->StartDatePicker->date(), QDate(2026, 12, 14));
    EXPECT_EQ(form->EndTimePicker->time(), QTime(0, 30, 0));
    EXPECT_EQ(form->RecStart, QDateTime(QDate(2026, 12, 14), QTime(23, 30, 0)));
    // The start as a fraction of a day: (23 × 3600 + 30 × 60) / 86400 = 84600 / 86400 ≈ 0.979.
    EXPECT_DOUBLE_EQ(form->StartTimeOfDay, (23 * 3600 + 30 * 60) / 86400.0);
    EXPECT_EQ(form->DataHourUpDown->Position(), 1);
    EXPECT_EQ(form->AnalysisHourUpDown->Position(), 1);
    EXPECT_EQ(form->DelayDayUpDown->Position(), 0);
    // An old file has no lead block: its second word is the header's beam bytes.
    EXPECT_EQ(form->Label25->text().toUInt(), version < 0x10000 ? 8u : version);
    // A one-hour recording gets a 5-minute block: 3600 / 300 = 12 blocks, and the window ends at
    // record 14400.
    EXPECT_EQ(BlockSize(), (TBlockSizeSeen{0, 5, 0}));
    EXPECT_EQ(form->SubjectData.BlockCount, 12);
    EXPECT_EQ(form->SubjectData.WindowLast, 14400);
    EXPECT_EQ(form->Session.AnalysisDone, 1);
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->IRBaseName(), path.left(path.size() - 4));
    EXPECT_TRUE(form->TraceTimeRangeListBox->isEnabled());
    // Subject and researcher show only above 0x10000; the protocol is blank only below it.
    const bool full = version > 0x10000;
    EXPECT_EQ(ExpInfoForm->SubjectLabel->text(), full ? QString("M\u00E4use 7") : QString());
    EXPECT_EQ(ExpInfoForm->ResearcherLabel->text(), full ? QString("Kim") : QString());
    EXPECT_EQ(ExpInfoForm->ProtocolLabel->text(), version < 0x10000 ? "Protocol: " : "Protocol: LOCO");
  }
}

// Each case pairs a protocol code with the radio button it must check (as a pointer to member),
// the zone grid, the block size, the zone names and whether zone editing stays enabled.
TEST_F(IRFormTest, EachProtocolCodeChoosesItsLayout) {
  const struct {
    const char* code;
    QRadioButton* TIRForm::*radio;
    int cols, rows;
    TBlockSizeSeen block;
    std::vector<std::string> names;
    bool zoneGroup;
  } cases[] = {
      {"LOCO", &TIRForm::LocomotionRadioButton, 3, 3, {0, 10, 0}, {}, true},
      {"SOCI", &TIRForm::SocialRadioButton, 3, 1, {0, 2, 0}, {"Demo1", "Center", "Demo2"}, true},
      {"LIGH", &TIRForm::LightDarkRadioButton, 2, 1, {0, 5, 0}, {"Dark", "Light"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh form for each case, so one protocol's layout cannot carry over into the next.
    TearDown();
    SetUp();
    // The same 5400 s recording for every code, so only the protocol decides the block size: 10
    // minutes for LOCO, 2 for SOCI, 5 for LIGH.
    Open(std::string(c.code) + ".ira", Recording(5400, c.code));
    EXPECT_TRUE((form->*c.radio)->isChecked());
    EXPECT_EQ(form->RegionColsUpDown->Position(), c.cols);
    EXPECT_EQ(form->RegionRowsUpDown->Position(), c.rows);
    EXPECT_EQ(form->SubjectData.ZoneCount, c.cols * c.rows);
    EXPECT_EQ(BlockSize(), c.block);
    // An empty name list, as for LOCO, leaves the names unchecked.
    if (!c.names.empty()) {
      EXPECT_EQ(ZoneNames(), c.names);
    }
    EXPECT_EQ(form->RegionDefinitionGroupBox->isEnabled(), c.zoneGroup);
    EXPECT_EQ(form->LightDarkChartPanel->isVisibleTo(form), std::string(c.code) == "LIGH");
    EXPECT_TRUE(dialogs.Messages.empty());
  }
}

// Recordings of up to 2000 s are handed to the freezing window's table.
TEST_F(IRFormTest, ShortRecordingsSetUpTheFreezingTable) {
  // Counts SetupFreezeTable calls instead of building the table; it is built on the form's session
  // and the main window.
  struct TFreezCount : TFreezForm {
    using TFreezForm::TFreezForm;
    int Setups = 0;
    void SetupFreezeTable() override { ++Setups; }
  } freez(form->Session, MainForm);
  // 2000 s is the last length that sets the table up; 2001 s leaves the count at 1.
  Open("short.ira", Recording(2000));
  EXPECT_EQ(freez.Setups, 1);
  Open("long.ira", Recording(2001));
  EXPECT_EQ(freez.Setups, 1);
}

TEST_F(IRFormTest, AFearConditioningRecordingShowsTheFreezingWindow) {
  // A TONE recording shows the freezing window but keeps the locomotion layout.
  Open("tone.ira", Recording(600, "TONE"));
  EXPECT_TRUE(FreezForm->isVisible());
  EXPECT_TRUE(form->LocomotionRadioButton->isChecked());
}

// A light-dark recording between two locomotion ones: each gets its own
// layout, a shorter file after a longer one raises no message, and each
// open runs one analysis.
TEST_F(IRFormTest, LightDarkAfterLocomotionAndBack) {
  // Counts RunAnalysis calls, then runs the real analysis so the results stay checkable.
  struct TCounting : TIRForm {
    using TIRForm::TIRForm;
    int Runs = 0;
    void RunAnalysis() override {
      ++Runs;
      TIRForm::RunAnalysis();
    }
  };
  TBeamSession own;  // the program's locomotion window stays out of it
  TCounting counting(own, MainForm);
  // The fixture's helpers work through form, so pointing it at the local window makes Open,
  // BlockSize and ZoneNames act on the counting one.
  form = &counting;

  Open("first.ira", Recording(7200));
  EXPECT_EQ(counting.Runs, 1);
  EXPECT_EQ(form->SubjectData.ZoneCount, 9);

  counting.Runs = 0;
  // 1800 s with a 5-minute block gives 1800 / 300 = 6 blocks.
  Open("box.ira", Recording(1800, "LIGH"));
  EXPECT_EQ(counting.Runs, 1);
  EXPECT_TRUE(form->LightDarkRadioButton->isChecked());
  EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"Dark", "Light"}));
  EXPECT_EQ(form->SubjectData.BlockCount, 6);
  EXPECT_FALSE(form->RegionDefinitionGroupBox->isEnabled());

  counting.Runs = 0;
  const TIraFixture last = Recording(3600);
  Open("last.ira", last);
  EXPECT_EQ(counting.Runs, 1);
  EXPECT_TRUE(form->LocomotionRadioButton->isChecked());
  EXPECT_TRUE(form->RegionDefinitionGroupBox->isEnabled());
  EXPECT_EQ(form->SubjectData.ZoneCount, 9);
  EXPECT_EQ(BlockSize(), (TBlockSizeSeen{0, 5, 0}));
  EXPECT_TRUE(dialogs.Messages.empty()) << ::testing::PrintToString(Texts(dialogs.Messages));

  // The same numbers as the analysis run directly on the model.
  TSubjectData direct;
  // The same file is loaded into a separate model with the mouse geometry, given the form's mouse
  // defaults for start point (105, 65) and speed threshold (5), then analysed with 300 s blocks,
  // the form's 5-minute block.
  ASSERT_TRUE(OpenIRRecording(direct, folder.Path("last.ira"), kMouseBeamGeometry).Ok());
  direct.StartX = 105;
  direct.StartY = 65;
  direct.SpeedThreshold = 5.0;
  AnalyzeMouseCage(direct, 300, 3600);
  const TSubjectData& seen = form->SubjectData;
  ASSERT_EQ(seen.BlockCount, direct.BlockCount);
  for (size_t b = 0; b < direct.Blocks.size(); ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(seen.Blocks[b].ActiveRecords, direct.Blocks[b].ActiveRecords);
    EXPECT_EQ(seen.Blocks[b].MovedRecords, direct.Blocks[b].MovedRecords);
    EXPECT_EQ(seen.Blocks[b].RearRecords, direct.Blocks[b].RearRecords);
    EXPECT_DOUBLE_EQ(seen.Blocks[b].TravelDistance, direct.Blocks[b].TravelDistance);
    // Zone index 4 is the centre zone, Z5, of the 3 x 3 grid.
    EXPECT_EQ(seen.Zones[4].Blocks[b].InsideRecords, direct.Zones[4].Blocks[b].InsideRecords);
  }
  // Keeps the comparison from passing with both sides all zero.
  EXPECT_GT(seen.Blocks[0].ActiveRecords, 0);
}

TEST_F(IRFormTest, ThroughTheMainWindowsOpen) {
  const QString path = Write("Mouse 3.IRA", Recording(600));
  // The queued answer is the file the open dialog returns when the main window's open button is
  // clicked.
  dialogs.AnswerFile(path);
  ClickAsUser(MainForm->FileOpenBitBtn);
  EXPECT_TRUE(form->IsRecordingLoaded());
  EXPECT_EQ(form->IRFileName(), path);
  EXPECT_EQ(form->IRBaseName(), path.left(path.size() - 4));
  EXPECT_EQ(form->windowTitle(), path);

  // Cancel keeps the recording; closing clears the window.
  dialogs.AnswerFile("");
  ClickAsUser(MainForm->FileOpenBitBtn);
  EXPECT_TRUE(form->IsRecordingLoaded());
  EXPECT_EQ(form->windowTitle(), path);
  form->CloseIRFile();
  EXPECT_FALSE(form->IsRecordingLoaded());
  EXPECT_EQ(form->windowTitle(), "Locomotion");
  EXPECT_EQ(Info(1), "");
  EXPECT_EQ(form->FileInfoSG->Cell(0, 1), "Start Date");
  EXPECT_FALSE(form->TraceTimeRangeListBox->isEnabled());
  form->CloseIRFile();  // a second close does nothing
  EXPECT_FALSE(form->IsRecordingLoaded());
}

// A refused file leaves the window as it was: the previous recording and
// what it shows, or nothing.
TEST_F(IRFormTest, RefusedFilesLeaveTheWindowAsItWas) {
  TIraFixture garbage = Recording(60);
  // 0x20000 is a version the loader does not know, so this file is refused for its header.
  garbage.Version = 0x20000;
  const struct {
    const char* what;
    QString path;
    std::string message;
  } cases[] = {
      {"missing", QString::fromStdString(folder.Path("none.ira")), "none.ira: Cannnot Open IR File. | Message"},
      {"folder", QString::fromStdString(folder.Path("")), folder.Path("") + ": Cannnot Open IR File. | Message"},
      {"unknown version", Write("garbage.ira", garbage),
       "garbage.ira: it is not a beam recording (unknown version 0x20000). | Message"},
      {"a water lick recording renamed", WaterLickRenamed(),
       "water-lick.ira: it is a water lick file, not a beam recording. | Message"},
  };
  // First with nothing loaded: each refusal raises exactly its one message and leaves the window
  // empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    form->OpenIRFile(c.path);
    EXPECT_FALSE(form->IsRecordingLoaded());
    EXPECT_EQ(Texts(dialogs.Messages), std::vector<std::string>{c.message});
  }

  // Then with a 600 s recording loaded (2400 records): each refusal shows one message and keeps
  // that recording's name, title and record count.
  const QString loaded = Open("good.ira", Recording(600));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    form->OpenIRFile(c.path);
    EXPECT_EQ(form->IRFileName(), loaded);
    EXPECT_EQ(form->SubjectData.File, loaded.toStdString());
    EXPECT_EQ(form->windowTitle(), loaded);
    EXPECT_EQ(Info(6), "2400");
    EXPECT_EQ(form->SubjectData.RecordCount, 2400);
    EXPECT_EQ(dialogs.Messages.size(), 1u);
  }
}

TEST_F(IRFormTest, TheAnalysisWindowCheckShowsItsMessages) {
  Open("rec.ira", Recording(1000));
  const int blocks = form->SubjectData.BlockCount;
  ASSERT_GT(blocks, 0);

  // After opening, the analysis length covers the whole 1000 s, so any delay pushes the period
  // past the data: 60 + 1000 > 1000.
  form->DelayMinUpDown->SetPosition(1);
  ClickAsUser(form->ComputeBitBtn);
  EXPECT_EQ(Texts(dialogs.Messages),
            std::vector<std::string>{
                "Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length. | Message"});
  // An unchanged block count shows the refused check kept the previous analysis.
  EXPECT_EQ(form->SubjectData.BlockCount, blocks);

  // A batch load finds where the animal first moved; a window before it is
  // refused too, and both messages show.
  TIraFixture late;
  // A stretch of fixed beams comes before the moving records, so the first move, and with it the
  // entry record, falls after the start.
  late.Run(400, BeamByte({3}), kNoBeam, BeamByte({2}));
  const std::vector<TIraRecordBytes> moving = SimulatedAnimal(3600, 5);
  late.Records.insert(late.Records.end(), moving.begin(), moving.end());
  ASSERT_TRUE(form->LoadIRFileForGroup(Write("late.ira", late), 0, 1000));
  EXPECT_GT(form->Session.EntryRecord, 0);
  form->DelayMinUpDown->SetPosition(0);
  // Twenty minutes is 4800 records, more than the 4000 the file holds, so the length check fails
  // as well as the delay check.
  SetLength(0, 0, 20, 0);
  dialogs.Messages.clear();
  form->RunAnalysis();
  EXPECT_EQ(Texts(dialogs.Messages),
            (std::vector<std::string>{
                "Analysis Delay is too short. Animal has not been detected. | Message",
                "Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length. | Message"}));
}

TEST_F(IRFormTest, BlockLengthsThatCannotBeAnalysedAreRefused) {
  // Six hours opens with 30-minute blocks (BlockLength 1800), the size the refusals below must
  // leave in place.
  Open("six hours.ira", Recording(6 * 3600));
  const int blocks = form->SubjectData.BlockCount;
  const double travel = form->SubjectData.Blocks[0].TravelDistance;

  form->BlockSizeHourUpDown->SetPosition(0);
  form->BlockSizeMinUpDown->SetPosition(0);
  ClickAsUser(form->ComputeBitBtn);
  EXPECT_EQ(Texts(dialogs.Messages),
            std::vector<std::string>{"Block size must be greater than 0 minute | Error Message"});

  dialogs.Messages.clear();
  // A 1 s block over six hours is 21600 blocks, above the 20000 the message names.
  form->BlockSizeSecUpDown->SetPosition(1);  // 21,600 blocks
  ClickAsUser(form->ComputeBitBtn);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_NE(dialogs.Messages[0].Text.indexOf("20000"), -1);
  EXPECT_EQ(dialogs.Messages[0].Caption, "Error Message");

  EXPECT_EQ(form->SubjectData.BlockCount, blocks);
  EXPECT_EQ(form->SubjectData.BlockLength, 1800);
  EXPECT_DOUBLE_EQ(form->SubjectData.Blocks[0].TravelDistance, travel);
}

// The block count is the analysis length divided by the block length,
// rounded up.
TEST_F(IRFormTest, BlocksCoverTheAnalysisPeriod) {
  // With 5-minute blocks: 3600 / 300 = 12; 3601 / 300 rounds up to 13; 450 / 300 rounds up to 2.
  Open("rec.ira", Recording(2 * 3600));
  const struct {
    int hours, minutes, seconds, blocks;
  } cases[] = {{1, 0, 0, 12}, {1, 0, 1, 13}, {0, 7, 30, 2}};
  for (const auto& c : cases) {
    SetLength(0, c.hours, c.minutes, c.seconds);
    form->BlockSizeHourUpDown->SetPosition(0);
    form->BlockSizeMinUpDown->SetPosition(5);
    form->BlockSizeSecUpDown->SetPosition(0);
    ClickAsUser(form->ComputeBitBtn);
    EXPECT_EQ(form->SubjectData.BlockCount, c.blocks) << c.hours << ":" << c.minutes << ":" << c.seconds;
  }
  EXPECT_TRUE(dialogs.Messages.empty());
}

// The light-dark test starts when the animal first moves; that window is
// checked again.
TEST_F(IRFormTest, TheLightDarkWindowMovedToTheFirstMoveIsCheckedAgain) {
  TIraFixture late = Recording(1000, "LIGH");
  // 400 records with fixed beams in front of a 1000 s recording make 4400 records, with the first
  // move at record 400 or later.
  late.Records.insert(late.Records.begin(), 400, TIraRecordBytes{BeamByte({3}), kNoBeam, BeamByte({2})});
  Open("box.ira", late);
  ASSERT_TRUE(form->LoadIRFileForGroup(QString::fromStdString(folder.Path("box.ira")), 0, 1000));
  const int entry = form->Session.EntryRecord;
  ASSERT_GE(entry, 400);
  form->Driven = true;
  dialogs.Messages.clear();
  form->RunAnalysis();  // the delay check is passed over while the group window drives this one
  EXPECT_EQ(Texts(dialogs.Messages),
            std::vector<std::string>{
                "Analysis period exceeds data length. Reduce Analysis Delay or Analysis Length. | Message"});
  // Ten minutes is 2400 records, so the window runs from the entry record to the entry record +
  // 2400.
  SetLength(0, 0, 10, 0);
  dialogs.Messages.clear();
  form->RunAnalysis();
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->SubjectData.WindowFirst, entry);
  EXPECT_EQ(form->SubjectData.WindowLast, entry + 2400);
}

// Expected corners are in cage units, checked to 1e-3. The mouse cage is 210 × 130, the mouse
// light-dark cage 315 × 130 and the rat cage 410 × 210. A grid too small for the mode is raised to
// its zone count: 1 × 1 light-dark gives 2 zones and 2 × 1 social gives 3. Larger grids keep cols
// × rows, so 2 × 2 light-dark gives 4 zones.
TEST_F(IRFormTest, ZoneRectanglesBySpeciesAndLayout) {
  const struct {
    const char* what;
    bool rat;
    QRadioButton* TIRForm::*mode;
    int cols, rows;
    int zone;
    double x0, y0, x1, y1;
    int zoneCount;
  } cases[] = {
      {"mouse 3 x 3, zone 1", false, &TIRForm::LocomotionRadioButton, 3, 3, 0, 0, 86.667, 70, 130, 9},
      {"mouse 3 x 3, zone 9", false, &TIRForm::LocomotionRadioButton, 3, 3, 8, 140, 0, 210, 43.333, 9},
      {"rat 4 x 2, zone 8", true, &TIRForm::LocomotionRadioButton, 4, 2, 7, 307.5, 0, 410, 105, 8},
      {"mouse dark", false, &TIRForm::LightDarkRadioButton, 2, 1, 0, 0, 0, 105, 130, 2},
      {"mouse light", false, &TIRForm::LightDarkRadioButton, 2, 1, 1, 105, 0, 315, 130, 2},
      {"mouse dark, 2 rows", false, &TIRForm::LightDarkRadioButton, 2, 2, 0, 0, 0, 105, 65, 4},
      {"mouse light-dark on 1 x 1", false, &TIRForm::LightDarkRadioButton, 1, 1, 1, 105, 0, 315, 130, 2},
      {"rat dark", true, &TIRForm::LightDarkRadioButton, 2, 1, 0, 0, 0, 128.125, 210, 2},
      {"rat light", true, &TIRForm::LightDarkRadioButton, 2, 1, 1, 128.125, 0, 410, 210, 2},
      {"mouse centre", false, &TIRForm::SocialRadioButton, 3, 1, 1, 77.5, 0, 133.1, 130, 3},
      {"mouse demo2", false, &TIRForm::SocialRadioButton, 3, 1, 2, 133.1, 0, 210, 130, 3},
      {"rat demo1", true, &TIRForm::SocialRadioButton, 3, 1, 0, 0, 0, 155, 210, 3},
      {"rat centre on 2 x 1", true, &TIRForm::SocialRadioButton, 2, 1, 1, 155, 0, 255, 210, 3},
      {"rat demo2, 4 x 3", true, &TIRForm::SocialRadioButton, 4, 3, 2, 255, 0, 410, 210, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (c.rat ? form->RatRadioButton : form->MouseRadioButton)->setChecked(true);
    (form->*c.mode)->setChecked(true);
    // Species and mode are set first because SetZoneGrid reads both to size and name the zones.
    form->SetZoneGrid(c.cols, c.rows);
    const TSubjectData& s = form->SubjectData;
    ASSERT_EQ(s.ZoneCount, c.zoneCount);
    const TRegion& z = s.Zones[size_t(c.zone)];
    EXPECT_NEAR(z.X0, c.x0, 1e-3);
    EXPECT_NEAR(z.Y0, c.y0, 1e-3);
    EXPECT_NEAR(z.X1, c.x1, 1e-3);
    EXPECT_NEAR(z.Y1, c.y1, 1e-3);
    EXPECT_EQ(form->ActRegionSG->RowCount() * form->ActRegionSG->ColCount(), c.zoneCount);
    // The last cell of the region grid must carry the last zone's label.
    EXPECT_EQ(form->ActRegionSG->Cell(form->ActRegionSG->ColCount() - 1, form->ActRegionSG->RowCount() - 1),
              "Z" + std::to_string(c.zoneCount));
  }
}

TEST_F(IRFormTest, SpeciesSetTheBeamsTheStartAndTheOccupancyGrid) {
  // The mouse occupancy grid has 8 columns and 6 rows: cell 0 ends at 130 / 6 ≈ 21.667, and cell
  // 47 starts at 210 × 7 / 8 = 183.75 and 130 × 5 / 6 ≈ 108.333.
  const TSubjectData& s = form->SubjectData;
  EXPECT_DOUBLE_EQ(s.StartX, 105);
  EXPECT_DOUBLE_EQ(s.StartY, 65);
  EXPECT_NEAR(s.Grid.Cells[0].Y1, 21.667, 1e-3);
  EXPECT_NEAR(s.Grid.Cells[47].X0, 183.75, 1e-9);
  EXPECT_NEAR(s.Grid.Cells[47].Y0, 108.333, 1e-3);
  // Choosing rat moves the start to the centre of the 410 × 210 cage and resizes the cells: 410 /
  // 8 = 51.25 by 210 / 6 = 35.
  ClickAsUser(form->RatRadioButton);
  EXPECT_TRUE(form->RatRadioButton->isChecked());
  EXPECT_DOUBLE_EQ(s.StartX, 205);
  EXPECT_DOUBLE_EQ(s.StartY, 105);
  EXPECT_DOUBLE_EQ(s.FloorSensor.FirstX, 30.0);
  EXPECT_DOUBLE_EQ(s.FloorSensor.PitchY, 32.0);
  EXPECT_EQ(s.TopSensor.YCount, 0);
  EXPECT_DOUBLE_EQ(s.Grid.Cells[0].X1, 51.25);
  EXPECT_DOUBLE_EQ(s.Grid.Cells[0].Y1, 35);
  EXPECT_DOUBLE_EQ(form->CageOutline.X1, 41);
  EXPECT_DOUBLE_EQ(form->CageOutline.Y1, 21);
}

// "Metal Top" from the header ticks the box; the analysis then leaves top
// beams 3 and 4 unticked for good.
TEST_F(IRFormTest, MetalTopAndRearingThroughTheirHandlers) {
  TIraFixture f = Recording(1200);
  // Header flag value 2 marks the metal top that ticks the cage-top box.
  f.Flags = 2;
  Open("metal.ira", f);
  EXPECT_TRUE(form->CageTopCheckBox->isChecked());
  EXPECT_EQ(form->SubjectData.CageTop, 1);
  // HSCheckBox indices 2 and 3 are top beams 3 and 4; beam 5 at index 4 stays ticked.
  EXPECT_FALSE(form->HSCheckBox[2]->isChecked());
  EXPECT_FALSE(form->HSCheckBox[3]->isChecked());
  EXPECT_TRUE(form->HSCheckBox[4]->isChecked());
  EXPECT_EQ(form->SubjectData.TopSensor.Enabled[2], 0);

  // Unticking the metal top clears CageTop but does not tick beam 3 again.
  ClickAsUser(form->CageTopCheckBox);
  EXPECT_FALSE(form->CageTopCheckBox->isChecked());
  EXPECT_EQ(form->SubjectData.CageTop, 0);
  EXPECT_FALSE(form->HSCheckBox[2]->isChecked());

  int rearing = 0;
  for (const TBlockData& b : form->SubjectData.Blocks) rearing += b.RearRecords;
  // Rearing must be counted before the box is unticked, so the zero after recomputing comes from
  // the option and not from the data.
  ASSERT_GT(rearing, 0);
  ClickAsUser(form->RearCountCheckBox);
  EXPECT_EQ(form->SubjectData.CountRearing, 0);
  ClickAsUser(form->ComputeBitBtn);
  rearing = 0;
  for (const TBlockData& b : form->SubjectData.Blocks) rearing += b.RearRecords;
  EXPECT_EQ(rearing, 0);
}

TEST_F(IRFormTest, TheGroupReaderOnlyLoadsAndTheProbeOnlyReads) {
  TIraFixture f = Recording(900, "LIGH");
  f.Records.insert(f.Records.begin(), 40, TIraRecordBytes{BeamByte({3}), kNoBeam, BeamByte({2})});
  const QString path = Write("group.ira", f);
  // The probe reads the length without loading: 900 s plus 40 records at 4 per second gives 910.
  EXPECT_EQ(ProbeIRFile(path.toStdString()).Value.RecordingSeconds, 910);
  EXPECT_FALSE(form->IsRecordingLoaded());

  ASSERT_TRUE(form->LoadIRFileForGroup(path, 10, 600));
  EXPECT_TRUE(form->IsRecordingLoaded());
  EXPECT_GE(form->Session.EntryRecord, 40);
  // The start argument 10 is 40 records past the entry record, and the window ends at 600 × 4 =
  // 2400.
  EXPECT_EQ(form->SubjectData.WindowFirst, 40 + form->Session.EntryRecord);
  EXPECT_EQ(form->SubjectData.WindowLast, 2400);
  EXPECT_EQ(form->Session.AnalysisDone, 0);
  EXPECT_TRUE(form->LocomotionRadioButton->isChecked());
  EXPECT_EQ(form->windowTitle(), path);
  // 3600 simulated records plus the 40 in front give 3640.
  EXPECT_EQ(Info(6), "3640");

  // A refused group load returns false, keeps the loaded file and raises no message.
  EXPECT_FALSE(form->LoadIRFileForGroup(QString::fromStdString(folder.Path("none.ira")), 0, 60));
  EXPECT_EQ(form->IRFileName(), path);
  EXPECT_TRUE(dialogs.Messages.empty());
}

// The locomotion samples a new user opens load in the shown window without a
// message.
TEST_F(IRFormTest, TheLocomotionSamplesOpenWithoutAMessage) {
  // The main window is shown so the samples load into a visible window; any message fails the test
  // with its text.
  MainForm->showNormal();
  for (const char* sample : {"open-field.ira", "light-dark.ira"}) {
    form->OpenIRFile(QString::fromStdString((std::filesystem::path(MUROVAN_SAMPLES_DIR) / sample).string()));
    for (const TMessage& m : dialogs.Messages) ADD_FAILURE() << sample << ": " << m.Text.toStdString();
    dialogs.Messages.clear();
  }
}

}  // namespace
