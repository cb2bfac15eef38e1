// The main window's Close as a user meets it with a recording pair loaded:
// nothing of the closed recording stays on screen, and hand scores the user
// keeps keep the recordings open.
#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/Timer.h"
#include "platform/chart/Chart.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CloseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* extension : {".ira", ".piz"})
      ASSERT_TRUE(QFile::copy(QString(MUROVAN_SAMPLES_DIR) + "/open-field" + extension,
                              dir.path() + "/open-field" + extension));
    CreateWindows();
  }
  void TearDown() override { DestroyWindows(); }

  // Locomotion, Open on the pair, and the piezo timer that shows the sleep
  // score window.
  void OpenPair() {
    ClickAsUser(MainForm->LocomotionBitBtn);
    dialogs.AnswerFile(dir.path() + "/open-field.ira");
    ClickAsUser(MainForm->FileOpenBitBtn);
    if (MainForm->PiezoTimer->Enabled()) MainForm->PiezoTimerTimer();
    QApplication::processEvents();
    ASSERT_TRUE(IRForm->IsRecordingLoaded());
    ASSERT_TRUE(SleepScoreForm->CommandPanel->isEnabled());
    ASSERT_TRUE(dialogs.Messages.empty());
  }

  static std::vector<QString> ExpInfoTexts() {
    std::vector<QString> texts;
    for (QLabel* label : {ExpInfoForm->SubjectLabel, ExpInfoForm->ResearcherLabel, ExpInfoForm->ExpLabel,
                          ExpInfoForm->ProtocolLabel, ExpInfoForm->CommentLabel})
      texts.push_back(label->text());
    return texts;
  }

  QTemporaryDir dir;
  TScriptedDialogs dialogs;
};

}  // namespace

// Whichever window was active, Close empties the experiment information and
// the sleep score window.
TEST_F(CloseTest, ClearsTheExperimentInformationAndTheSleepScoreWindow) {
  for (const bool sleepWindowActive : {false, true}) {
    SCOPED_TRACE(sleepWindowActive ? "sleep score window active" : "main window active");
    OpenPair();
    ASSERT_NE(ExpInfoForm->ProtocolLabel->text(), "");
    ASSERT_EQ(SleepScoreForm->FileSG->Cell(1, 1), "open-field.piz");
    ASSERT_NE(SleepScoreForm->SummarySG->Cell(0, 1), "");
    ASSERT_GT(SleepScoreForm->WakeChart->SeriesCount(), 0);
    if (sleepWindowActive) {
      SleepScoreForm->ShowForm();
    } else {
      MainForm->activateWindow();
    }
    QApplication::processEvents();

    ClickAsUser(MainForm->CloseBitBtn);
    EXPECT_FALSE(IRForm->IsRecordingLoaded());
    EXPECT_EQ(ExpInfoTexts(), std::vector<QString>(5));
    EXPECT_EQ(SleepScoreForm->FileSG->Cell(1, 1), "");
    EXPECT_EQ(SleepScoreForm->SummarySG->Cell(0, 1), "");
    EXPECT_EQ(SleepScoreForm->WakeChart->SeriesCount(), 0);
    EXPECT_EQ(SleepScoreForm->SleepChart->SeriesCount(), 0);
    EXPECT_FALSE(SleepScoreForm->CommandPanel->isEnabled());
    EXPECT_EQ(SleepScoreForm->windowTitle(), "Sleep Score");
    EXPECT_TRUE(dialogs.Messages.empty());
  }
}

// Hand scores that cannot be saved: the user who keeps them keeps both
// recordings and everything they show.
TEST_F(CloseTest, HandScoresTheUserKeepsStopTheClose) {
  OpenPair();
  SleepScoreForm->Session.HandScored();
  SleepScoreForm->Session.ScoreFileName = (dir.path() + "/no such folder/open-field.psf").toStdString();
  const std::vector<QString> expInfo = ExpInfoTexts();
  const std::string summary = SleepScoreForm->SummarySG->Cell(0, 1);
  dialogs.AnswerMessage(mbOk);
  dialogs.AnswerMessage(mbNo);

  ClickAsUser(MainForm->CloseBitBtn);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "The epochs of open-field.piz scored by hand are not saved. Discard them?");
  EXPECT_TRUE(IRForm->IsRecordingLoaded());
  EXPECT_EQ(ExpInfoTexts(), expInfo);
  EXPECT_EQ(SleepScoreForm->SummarySG->Cell(0, 1), summary);
  EXPECT_TRUE(SleepScoreForm->CommandPanel->isEnabled());
}
