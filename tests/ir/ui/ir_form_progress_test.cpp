// Long work in the locomotion window shows its steps in the progress dialog,
// and what the user clicks meanwhile goes nowhere.
#include "ir/ui/IRFormFixture.h"

#include "platform/ResultGrid.h"
#include "support/ProgressSteps.h"
#include "support/UserInput.h"
#include "support/WorkbookReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

class IRFormProgressTest : public TIRFormFixture {
 protected:
  // Half an hour of a simulated mouse, opened and analysed.
  void Open() {
    TIraFixture f;
    f.Records = SimulatedAnimal(30 * 60 * 4, 3);
    form->OpenIRFile(Write("mouse.ira", f));
    ASSERT_TRUE(form->IsRecordingLoaded());
  }
  void SaveWorkbook(const QString& path) {
    dialogs.AnswerFile(path);
    for (QAction* action : form->SavePopupMenu->actions())
      if (action->text() == "Save Data To Excel File") return action->trigger();
    FAIL() << "no workbook item in the save menu";
  }
};

TEST_F(IRFormProgressTest, CalculateShowsItsStepsAndDropsTheClicksMeanwhile) {
  Open();
  // Clicks through the window system reach the check box of an idle window.
  for (const bool checked : {false, true}) {
    ClickThroughWindowSystem(form->RearCountCheckBox);
    QApplication::processEvents();
    ASSERT_EQ(form->RearCountCheckBox->isChecked(), checked);
  }
  TProgressSteps steps;
  // The user clicks "Rearing" at every step.
  steps.AtStep = [&] { ClickThroughWindowSystem(form->RearCountCheckBox); };
  form->ConciseDataSG->Clear();
  ClickAsUser(form->ComputeBitBtn);
  QApplication::processEvents();

  EXPECT_EQ(steps.Captions(), (std::vector<QString>{"Analysing", "Filling the tables", "Drawing the charts"}));
  for (const TProgressSteps::TSeen& seen : steps.Seen) {
    EXPECT_TRUE(seen.Modal) << seen.Caption.toStdString();
    EXPECT_EQ(seen.OnScreen, seen.Caption);
  }
  EXPECT_TRUE(form->RearCountCheckBox->isChecked()) << "a click went through or came after the work";
  EXPECT_EQ(form->ConciseDataSG->Cell(0, 0), "Block");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// An analysis too short for the dialog drops the clicks made meanwhile as
// well: they do not run once it is over.
TEST_F(IRFormProgressTest, ClicksDuringAShortCalculateDoNotRunAfterIt) {
  Open();
  ASSERT_TRUE(form->RearCountCheckBox->isChecked());
  PostClickAsUser(form->RearCountCheckBox);  // waits while Calculate works
  ClickAsUser(form->ComputeBitBtn);
  QApplication::processEvents();
  EXPECT_TRUE(form->RearCountCheckBox->isChecked()) << "a click came after the work";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each sheet of the workbook is a step: two in locomotion mode, three with
// the light-dark summary; the last step, the library compressing the sheets
// into the file, is named too.
TEST_F(IRFormProgressTest, WorkbookSavesShowEachSheetAsAStep) {
  Open();
  struct Case {
    const char* mode;
    QRadioButton* button;
    std::vector<QString> steps;
  };
  const Case cases[] = {
      {"locomotion", form->LocomotionRadioButton,
       {"Writing Sheet1", "Writing Sheet2", "Compressing and closing the workbook"}},
      {"light-dark", form->LightDarkRadioButton,
       {"Writing Sheet1", "Writing Sheet2", "Writing Sheet3", "Compressing and closing the workbook"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    if (!c.button->isChecked()) ClickAsUser(c.button);
    const QString path = QString::fromStdString(folder.Path(std::string(c.mode) + ".xls"));
    TProgressSteps steps;
    SaveWorkbook(path);
    EXPECT_EQ(steps.Captions(), c.steps);
    for (const TProgressSteps::TSeen& seen : steps.Seen) EXPECT_TRUE(seen.Modal) << seen.Caption.toStdString();
    EXPECT_EQ(ReadWorkbook(path).size(), c.steps.size() - 1);
  }
}

}  // namespace
