// What a user does in the locomotion window by keyboard and through the main
// window's buttons, driven as the user would, checked against what the window
// then shows and uses.
#include "app/MainForm.h"
#include "ir/ui/IRFormFixture.h"
#include "platform/ResultGrid.h"
#include "support/UserInput.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Cells(const TResultGrid* grid) {
  std::vector<std::string> cells;
  for (int row = 0; row < grid->RowCount(); ++row)
    for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cell(col, row));
  return cells;
}

// The values of the concise summary's column under a heading, block rows only.
std::vector<std::string> Column(const TResultGrid* grid, const std::string& heading) {
  std::vector<std::string> values;
  for (int col = 0; col < grid->ColCount(); ++col) {
    if (grid->Cell(col, 0) != heading) continue;
    for (int row = 1; row < grid->RowCount() && !grid->Cell(col, row).empty(); ++row)
      values.push_back(grid->Cell(col, row));
  }
  return values;
}

bool AllZero(const std::vector<std::string>& values) {
  for (const std::string& v : values)
    if (std::stod(v) != 0) return false;
  return !values.empty();
}

class IRFormUserPathsTest : public TIRFormFixture {
 protected:
  static TIraFixture Recording(int seconds, const std::string& protocol) {
    TIraFixture f;
    f.Protocol = protocol;
    f.Records = SimulatedAnimal(size_t(seconds) * 4, 5);
    return f;
  }
  void OpenAsUser(const QString& path) {
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
  }
};

}  // namespace

// Tab to Rearing, Space, then Calculate by Enter: rearing is no longer
// counted, as after the same clicks with the mouse.
TEST_F(IRFormUserPathsTest, RearingSwitchedOffByKeyboardIsUsedByTheNextAnalysis) {
  form->OpenIRFile(Write("rears.ira", Recording(1800, "LOCO")));
  ASSERT_FALSE(AllZero(Column(form->DataSG, "Rear Counts")));

  TabToAsUser(form->RearCountCheckBox);
  KeyAsUser(Qt::Key_Space, " ");
  EXPECT_FALSE(form->RearCountCheckBox->isChecked());
  EXPECT_EQ(form->SubjectData.CountRearing, 0);
  TabToAsUser(form->ComputeBitBtn);
  KeyAsUser(Qt::Key_Return);
  EXPECT_TRUE(AllZero(Column(form->DataSG, "Rear Counts")));
  EXPECT_TRUE(dialogs.Messages.empty());
}

// From a light-dark recording, the arrow keys through Social to Locomotion
// leave the window in Locomotion mode: its zones, its summary, no light-dark
// charts.
TEST_F(IRFormUserPathsTest, ArrowKeysThroughTheModesAnalyseInTheModeShown) {
  form->OpenIRFile(Write("box.ira", Recording(600, "LIGH")));
  ASSERT_TRUE(form->LightDarkRadioButton->isChecked());
  ASSERT_TRUE(form->LightDarkChartPanel->isVisibleTo(form));

  TabToAsUser(form->LightDarkRadioButton);
  KeyAsUser(Qt::Key_Right);
  EXPECT_TRUE(form->SocialRadioButton->isChecked());
  EXPECT_EQ(form->SubjectData.Zones[0].Name, "Demo1");
  KeyAsUser(Qt::Key_Left);
  KeyAsUser(Qt::Key_Left);
  ASSERT_TRUE(form->LocomotionRadioButton->isChecked());
  EXPECT_EQ(form->SubjectData.ZoneCount, 9);
  EXPECT_FALSE(form->LightDarkChartPanel->isVisibleTo(form));
  EXPECT_EQ(form->DataSG->Cell(3, 0), "Occupancy (min)");
}

// Cancel, and a file the reader refuses, leave the loaded recording and
// everything its windows show.
TEST_F(IRFormUserPathsTest, CancelAndARefusedFileKeepTheLoadedRecording) {
  const QString good = Write("good.ira", Recording(1800, "LOCO"));
  OpenAsUser(good);
  ASSERT_TRUE(form->IsRecordingLoaded());
  const std::vector<std::string> summary = Cells(form->DataSG);
  const int records = form->SubjectData.RecordCount;

  const QString garbage = QString::fromStdString(folder.Path("garbage.ira"));
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a recording at all");
  file.close();
  for (const QString& chosen : {QString(), garbage}) {
    SCOPED_TRACE(chosen.toStdString());
    OpenAsUser(chosen);
    EXPECT_TRUE(form->IsRecordingLoaded());
    EXPECT_EQ(form->SubjectData.File, good.toStdString());
    EXPECT_EQ(form->SubjectData.RecordCount, records);
    EXPECT_EQ(form->windowTitle(), good);
    EXPECT_EQ(Cells(form->DataSG), summary);
  }
  ASSERT_EQ(dialogs.Messages.size(), 1u);  // the refused file, not the cancel
}

// A species click keeps the loaded recording's own beam counts: going to Rat
// and back to Mouse shows what the recording showed when it was opened.
TEST_F(IRFormUserPathsTest, SpeciesClickKeepsTheRecordingsBeamCounts) {
  TIraFixture f = Recording(1800, "LOCO");
  f.XBeams = 6;
  f.YBeams = 4;
  form->OpenIRFile(Write("six-by-four.ira", f));
  const std::vector<std::string> opened = Cells(form->DataSG);

  ClickAsUser(form->RatRadioButton);
  EXPECT_EQ(form->SubjectData.FloorSensor.XCount, 6);
  EXPECT_EQ(form->SubjectData.FloorSensor.YCount, 4);
  EXPECT_EQ(form->SubjectData.TopSensor.XCount, 6);
  ClickAsUser(form->MouseRadioButton);
  EXPECT_EQ(form->SubjectData.FloorSensor.XCount, 6);
  EXPECT_EQ(Cells(form->DataSG), opened);
}

// The L / D Preference button leaves the window as choosing Light-Dark Box
// does: its radio button, the zones Dark and Light, the headings.
TEST_F(IRFormUserPathsTest, LightDarkButtonLeavesTheStateOfTheLightDarkChoice) {
  const QString path = Write("open.ira", Recording(1800, "LOCO"));
  form->OpenIRFile(path);
  ClickAsUser(form->LightDarkRadioButton);
  const std::vector<std::string> chosen = Cells(form->LightDarkDataSG);

  form->OpenIRFile(path);
  ASSERT_TRUE(form->LocomotionRadioButton->isChecked());
  ClickAsUser(MainForm->LightDarkBitBtn);
  EXPECT_TRUE(form->LightDarkRadioButton->isChecked());
  EXPECT_FALSE(form->LocomotionRadioButton->isChecked());
  EXPECT_EQ(form->SubjectData.Zones[0].Name, "Dark");
  EXPECT_EQ(form->SubjectData.Zones[1].Name, "Light");
  EXPECT_EQ(Cells(form->LightDarkDataSG), chosen);
  EXPECT_EQ(form->LightDarkDataSG->Cell(4, 0), "Dark Zone (min)");
  EXPECT_EQ(form->LightDarkDataSG->Cell(5, 0), "Light Zone (min)");
}

// On a laptop screen the window scrolls to its right-hand panels instead of
// cutting them off.
TEST_F(IRFormUserPathsTest, TheWindowScrollsToEveryPanelOnASmallScreen) {
  MainForm->showNormal();
  MainForm->resize(1024, 600);
  QApplication::processEvents();
  QApplication::processEvents();
  auto* scroll = form->findChild<QScrollArea*>("ClientScrollBox");
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(form->width(), 1024);
  EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  const QWidget* pages = form->PageControl;
  const QPoint right = pages->mapTo(scroll->viewport(), QPoint(pages->width() - 1, 0));
  EXPECT_LT(right.x(), scroll->viewport()->width());
}
