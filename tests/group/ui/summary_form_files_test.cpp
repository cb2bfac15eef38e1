/*
 * Tests the file side of the group summary window through its widgets: listing recordings from a
 * source folder, adding them to the file grid, removing rows, sizing the treatment grid, copying
 * treatments and delays by index, and the data-type buttons that reshape the zone grids of both
 * this window and the locomotion window. Every test builds the application's windows in SetUp and
 * destroys them in TearDown, writes recordings of chosen record counts and header versions into a
 * test folder, and has its message boxes answered by TScriptedDialogs, whose Messages record what
 * was shown. Clicks go through ClickAsUser, while the Name helper writes grid cells directly and
 * then recounts the rows.
 */
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "group/ui/SummaryForm.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Records are zero-filled; at four records per second, as the tests' lengths show, 100 records
// make 25 s.
TIraFixture Recording(int64_t records, uint32_t version) {
  TIraFixture f;
  f.Version = version;
  f.Records.assign(size_t(records), TIraRecordBytes{});
  return f;
}

class SummaryFormFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // form is read from SummaryForm only after CreateWindows, so it points at the window of this
    // test.
    CreateWindows();
    form = SummaryForm;
  }
  void TearDown() override { DestroyWindows(); }

  void Write(const std::string& name, const TIraFixture& f) { f.Write(folder.Path(name)); }
  // The path of a file inside the folder is taken only for its directory; "x" never has to exist.
  QString Folder() const { return QFileInfo(QString::fromStdString(folder.Path("x"))).absolutePath(); }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (int i = 0; i < form->FileListBox->count(); ++i) names.push_back(form->FileListBox->item(i)->text().toStdString());
    return names;
  }
  void AddAll() {
    // The source folder is set first, so selectAll picks every recording listed there before Add
    // is clicked.
    form->SetSourceFolder(Folder());
    form->FileListBox->selectAll();
    ClickAsUser(form->AddBtn);
  }
  std::vector<std::string> Row(int r) const {
    std::vector<std::string> cells;
    // Reads the first 11 columns of a row of the file grid, the columns its heading row names.
    for (int c = 0; c < 11; ++c) cells.push_back(form->FileSG->Cell(c, r));
    return cells;
  }
  // Names rows directly, as typing into the grid would.
  void Name(std::initializer_list<int> rows) {
    for (int r : rows) form->FileSG->SetCell(1, r, "f" + std::to_string(r) + ".ira");
    // Cells written with SetCell are not counted by themselves, so the file count is recounted
    // here.
    form->CountFileRows();
  }
  void KeyUpIn(QWidget* grid) {
    // Only a key release is sent, since the grids act on releasing a key; the key itself does not
    // matter.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(grid, &release);
  }

  TIrTestFolder folder;
  TScriptedDialogs dialogs;
  TSummaryForm* form = nullptr;
};

TEST_F(SummaryFormFiles, StartsWithHeadingsNumberedRowsAndFourTreatments) {
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Row No.", "File Name", "Index", "Treatment", "Subject",
                                              "Length (dd:hh:mm:ss)", "Directory", "Delay (d)", "Delay (h)",
                                              "Delay (m)", "Length (Sec)"}));
  // The grid starts with 100 rows, numbered in column 0 down to 99.
  EXPECT_EQ(form->FileSG->RowCount(), 100);
  EXPECT_EQ(form->FileSG->Cell(0, 99), "99");
  EXPECT_EQ(form->SelectedFileHeading->text(), "Selected Files (n=0)");
  // The heading row plus four default treatments G1 to G4, each with delays of 0 and no count.
  EXPECT_EQ(form->GroupSG->RowCount(), 5);
  const std::vector<std::string> heads{"Index", "Treatment", " n", "Delay (d)", "Delay (h)", "Delay (m)"};
  const std::vector<std::string> g4{"4", "G4", "", "0", "0", "0"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(form->GroupSG->Cell(c, 0), heads[size_t(c)]);
    EXPECT_EQ(form->GroupSG->Cell(c, 4), g4[size_t(c)]);
  }
  EXPECT_EQ(form->Model.GroupCount, 0);
  // Nothing has been calculated, so the model has no groups.
  EXPECT_FALSE(form->Calculated);
}

TEST_F(SummaryFormFiles, AddListsRecordingsOfEveryVersionWithTheirLengths) {
  Write("a.ira", Recording(100, 0x10000));                         // 25 s, 40-byte header
  Write("b.IRA", Recording(4 * (86400 + 3600 + 60 + 1), 0x10001));  // 1 d 1 h 1 min 1 s
  Write("c.ira", Recording(4 * 61, 0x10002));
  // Files too short to be a recording still match the mask and are listed, while notes.txt is not.
  std::ofstream(folder.Path("bad.ira")) << "short";
  std::ofstream(folder.Path("notes.txt")) << "not a recording";
  form->SetSourceFolder(Folder());
  // Both .ira and .IRA are listed, and bad.ira appears before it is read.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"a.ira", "b.IRA", "bad.ira", "c.ira"}));

  AddAll();
  const std::string dir = Folder().toStdString();
  // Added rows get the name, length as dd:hh:mm:ss and in seconds, and the absolute folder; the
  // index, treatment, subject and delays are left for the user.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "a.ira", "", "", "", "00:00:00:25", dir, "", "", "", "25"}));
  // 4 × 90061 records at four per second is 90061 s, which shows as 01:01:01:01.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "b.IRA", "", "", "", "01:01:01:01", dir, "", "", "", "90061"}));
  EXPECT_EQ(Row(3), (std::vector<std::string>{"3", "c.ira", "", "", "", "00:00:01:01", dir, "", "", "", "61"}));
  EXPECT_EQ(form->FileSG->Cell(1, 4), "");
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  // bad.ira cannot be read, so it is reported once with its name and not added; row 4 stays empty.
  EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("bad.ira: ")) << dialogs.Messages[0].Text.toStdString();
  EXPECT_EQ(dialogs.Messages[0].Caption, "Error message");
  EXPECT_EQ(form->SelectedFileHeading->text(), "Selected Files: (n=3)");
  // Three rows hold names, so the count and the heading both say 3.
  EXPECT_EQ(form->FileCount, 3);

  // Adding again continues below the named rows.
  form->FileListBox->clearSelection();
  form->FileListBox->item(0)->setSelected(true);
  // Adding a.ira again puts it in row 4, after the rows already named.
  ClickAsUser(form->AddBtn);
  EXPECT_EQ(form->FileSG->Cell(1, 4), "a.ira");
  EXPECT_EQ(form->SelectedFileHeading->text(), "Selected Files: (n=4)");
}

TEST_F(SummaryFormFiles, AddFillsGapsWithoutOverwritingAndGrowsTheGrid) {
  Write("a.ira", Recording(8, 0x10002));
  Write("b.ira", Recording(8, 0x10002));
  Write("c.ira", Recording(8, 0x10002));
  Name({1, 3});
  // Rows 1 and 3 already hold names, so the three files fill rows 2, 4 and 5 and f3.ira is kept.
  AddAll();
  EXPECT_EQ(form->FileSG->Cell(1, 2), "a.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 3), "f3.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 4), "b.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 5), "c.ira");

  form->ClearBtnClick();
  EXPECT_EQ(form->FileSG->Cell(1, 2), "");
  // Clearing empties the names but keeps the row numbers.
  EXPECT_EQ(form->FileSG->Cell(0, 2), "2");
  std::vector<int> rows;
  for (int r = 1; r <= 97; ++r) rows.push_back(r);
  // Filling rows 1 to 97 leaves room for only two more files before row 99, the grid's last.
  for (int r : rows) form->FileSG->SetCell(1, r, "x.ira");
  AddAll();
  // Before a file would go into the last row the grid grows by 10 rows.
  EXPECT_EQ(form->FileSG->RowCount(), 110);
  EXPECT_EQ(form->FileSG->Cell(1, 98), "a.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 99), "b.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 100), "c.ira");
  // The ten new rows are numbered as well.
  EXPECT_EQ(form->FileSG->Cell(0, 109), "109");
  // 97 names written directly plus 3 added make 100.
  EXPECT_EQ(form->SelectedFileHeading->text(), "Selected Files: (n=100)");
}

TEST_F(SummaryFormFiles, RemoveShiftsRowsUpAndListsNoFileTwice) {
  Name({1, 2, 3, 4});
  // Row 3 gets a subject number so the test can check that whole rows move, not only names.
  form->FileSG->SetCell(4, 3, "33");
  form->FileSG->SetCurrentCell(1, 2);
  ClickAsUser(form->DeleteBtn);
  EXPECT_EQ(form->FileSG->Cell(1, 2), "f3.ira");
  // Removing row 2 moves every cell of the rows below it up by one.
  EXPECT_EQ(form->FileSG->Cell(4, 2), "33");
  EXPECT_EQ(form->FileSG->Cell(1, 3), "f4.ira");
  EXPECT_EQ(form->FileSG->Cell(1, 4), "");
  EXPECT_EQ(form->SelectedFileHeading->text(), "Selected Files: (n=3)");

  // The last row of the grid, too, leaves nothing behind.
  form->FileSG->SetCell(1, 99, "last.ira");
  form->FileSG->SetCurrentCell(1, 99);
  form->DeleteBtnClick();
  EXPECT_EQ(form->FileSG->Cell(1, 99), "");
  // After the last row is cleared, only the three names left in rows 1 to 3 count.
  EXPECT_EQ(form->FileCount, 3);
}

TEST_F(SummaryFormFiles, GroupRowsKeepTheirTextsWhileHidden) {
  form->TreatmentNumUpDown->setValue(6);
  EXPECT_EQ(form->GroupSG->RowCount(), 7);
  EXPECT_EQ(form->GroupSG->Cell(1, 6), "G6");
  // Rows added for new treatments get the name G plus the index and delays of 0.
  EXPECT_EQ(form->GroupSG->Cell(5, 6), "0");
  form->GroupSG->SetCell(1, 5, "Saline");
  // Lowering the count to 3 hides rows 4 to 6 while keeping their texts for a later raise.
  form->TreatmentNumUpDown->setValue(3);
  EXPECT_EQ(form->GroupSG->RowCount(), 4);
  EXPECT_EQ(form->TreatmentCount, 3);
  form->TreatmentNumUpDown->setValue(6);
  EXPECT_EQ(form->GroupSG->Cell(1, 5), "Saline");
}

TEST_F(SummaryFormFiles, KeyUpCopiesTreatmentsAndDelaysByIndex) {
  Name({1, 2, 3});
  form->GroupSG->SetCell(1, 2, "Drug");
  // Treatment 2 gets delays of 1 h and 30 min, which file rows with index 2 take on.
  form->GroupSG->SetCell(4, 2, "1");
  form->GroupSG->SetCell(5, 2, "30");
  form->FileSG->SetCell(2, 1, "2");
  // Index 9 has no treatment, so row 2's treatment stays empty and its typed delay of 5 is
  // cleared.
  form->FileSG->SetCell(2, 2, "9");  // no such treatment
  form->FileSG->SetCell(2, 3, "1");
  form->FileSG->SetCell(8, 2, "5");
  KeyUpIn(form->FileSG);
  EXPECT_EQ(Row(1)[3], "Drug");
  // Columns 7 to 9 take treatment 2's delays, with the empty day delay shown as 0.
  EXPECT_EQ((std::vector<std::string>{Row(1)[7], Row(1)[8], Row(1)[9]}), (std::vector<std::string>{"0", "1", "30"}));
  EXPECT_EQ(Row(2)[3], "");
  EXPECT_EQ(Row(2)[8], "");
  EXPECT_EQ(Row(3)[3], "G1");

  // With individual delays only the treatment names follow the group grid.
  form->IndividualizedDelayCheckBox->setChecked(true);
  // With individual delays checked, a delay typed in the file grid survives the copy.
  form->FileSG->SetCell(8, 1, "7");
  form->GroupSG->SetCell(1, 2, "Drug B");
  // A key release in the group grid copies the renamed treatment into the file grid too.
  KeyUpIn(form->GroupSG);
  EXPECT_EQ(Row(1)[3], "Drug B");
  EXPECT_EQ(Row(1)[8], "7");
}

TEST_F(SummaryFormFiles, MaskIgnoresCaseAndBrowsingKeepsTheCurrentFolder) {
  const QString before = QDir::currentPath();
  // The mask ignores case, so Upper.IRA and lower.ira are both listed in locomotion mode, and
  // sleep.PIZ only in sleep-wake mode.
  Write("Upper.IRA", Recording(8, 0x10002));
  Write("lower.ira", Recording(8, 0x10002));
  Write("sleep.PIZ", Recording(8, 0x10002));
  form->SetSourceFolder(Folder());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"lower.ira", "Upper.IRA"}));
  form->SleepWakeRadioButton->setChecked(true);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"sleep.PIZ"}));
  // Listing a folder leaves the process's current directory unchanged.
  EXPECT_EQ(QDir::currentPath(), before);
  form->SetSourceFolder(Folder() + "/no-such-folder");
  // A folder that does not exist is not taken, so the previous source folder stays.
  EXPECT_EQ(form->SourceFolder(), Folder());
}

TEST_F(SummaryFormFiles, BrowserStartsInTheLastRecordingsFolder) {
  Write("a.ira", Recording(400, 0x10002));
  // The locomotion window's last recording sets the folder that the file list opens in when the
  // form is shown.
  IRForm->OpenIRFile(QString::fromStdString(folder.Path("a.ira")));
  form->ShowForm();
  EXPECT_EQ(form->SourceFolder(), Folder());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"a.ira"}));
}

TEST_F(SummaryFormFiles, DataTypesSetBothWindowsZoneGrids) {
  form->ShowForm();
  // Light-dark mode makes the locomotion window use two zones in 2 columns × 1 row with 1-minute
  // blocks and a light-dark summary, and disables this form's zone definition.
  ClickAsUser(form->LightDarkBoxRadioButton);
  EXPECT_TRUE(IRForm->LightDarkRadioButton->isChecked());
  EXPECT_EQ(IRForm->SubjectData.ZoneCount, 2);
  EXPECT_EQ(IRForm->RegionColsUpDown->Position(), 2);
  EXPECT_EQ(IRForm->RegionRowsUpDown->Position(), 1);
  EXPECT_EQ(IRForm->BlockSizeMinUpDown->Position(), 1);
  EXPECT_EQ(IRForm->BlockSizeHourUpDown->Position(), 0);
  EXPECT_TRUE(IRForm->LightDarkBoxSummaryRadioButton->isVisibleTo(IRForm));
  EXPECT_TRUE(IRForm->LightDarkBoxSummaryRadioButton->isChecked());
  EXPECT_EQ(form->RegionColsUpDown->Position(), 2);
  EXPECT_EQ(form->RegionRowsUpDown->Position(), 1);
  EXPECT_EQ(form->ActRegionSG->ColCount(), 2);
  EXPECT_EQ(form->ActRegionSG->RowCount(), 1);
  EXPECT_FALSE(form->RegionDefinitionGroupBox->isEnabled());

  // Social mode gives 3 zones in one row and hides the light-dark summary button.
  ClickAsUser(form->SocialRadioButton);
  EXPECT_TRUE(IRForm->SocialRadioButton->isChecked());
  EXPECT_EQ(IRForm->SubjectData.ZoneCount, 3);
  EXPECT_EQ(form->ActRegionSG->ColCount(), 3);
  EXPECT_EQ(form->ActRegionSG->RowCount(), 1);
  EXPECT_FALSE(IRForm->LightDarkBoxSummaryRadioButton->isVisibleTo(IRForm));

  // Locomotion mode returns to a 3 × 3 grid of 9 zones and enables the zone definition.
  ClickAsUser(form->LocomotionRadioButton);
  EXPECT_TRUE(IRForm->LocomotionRadioButton->isChecked());
  EXPECT_EQ(IRForm->RegionColsUpDown->Position(), 3);
  EXPECT_EQ(IRForm->RegionRowsUpDown->Position(), 3);
  EXPECT_EQ(IRForm->SubjectData.ZoneCount, 9);
  EXPECT_TRUE(form->RegionDefinitionGroupBox->isEnabled());

  // The zone up-downs rebuild the locomotion window's zones at once.
  form->RegionColsUpDown->setValue(4);
  // 4 columns × 2 rows make 8 zones, and both windows' zone grids follow.
  form->RegionRowsUpDown->setValue(2);
  EXPECT_EQ(IRForm->SubjectData.ZoneCount, 8);
  EXPECT_EQ(IRForm->RegionColsUpDown->Position(), 4);
  EXPECT_EQ(form->ActRegionSG->ColCount(), 4);
  EXPECT_EQ(form->ActRegionSG->RowCount(), 2);
}

TEST_F(SummaryFormFiles, OrganizerAndSourcePanelsHide) {
  // The form is shown first, so isVisible reflects the panels and not the hidden window.
  form->ShowForm();
  ClickAsUser(form->HideRadioButton);
  EXPECT_FALSE(form->SourceFilePanel->isVisible());
  ClickAsUser(form->ShowFileRadioButton);
  EXPECT_TRUE(form->SourceFilePanel->isVisible());
  ClickAsUser(form->HideOrganizerRadioButton);
  EXPECT_FALSE(form->DataOrganizerPanel->isVisible());
}

}  // namespace
