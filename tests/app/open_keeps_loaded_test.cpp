// Open as a user meets it when it cannot finish: hand scores the user keeps,
// or too little memory for the new recording, leave both windows showing the
// recordings they showed.
#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/ui/IRForm.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/RefusedAllocations.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OpenKeepsLoadedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"first", "second"})
      for (const char* extension : {".ira", ".piz"})
        ASSERT_TRUE(QFile::copy(QString(MUROVAN_SAMPLES_DIR) + "/open-field" + extension,
                                Path(name) + extension));
    CreateWindows();
    ClickAsUser(MainForm->LocomotionBitBtn);
  }
  void TearDown() override { DestroyWindows(); }

  QString Path(const char* name) const { return dir.path() + "/" + name; }

  // Open on a file, and the piezo timer that shows the sleep score window.
  void Open(const QString& path) {
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
    if (MainForm->PiezoTimer->Enabled()) MainForm->PiezoTimerTimer();
    QApplication::processEvents();
  }

  // What the windows show of the recordings.
  struct TShown {
    QString IrFile;
    std::vector<std::string> FileInfo, Results;
    QString Subject, Protocol;
    std::string PiezoFile, SleepSummary;
    bool operator==(const TShown&) const = default;
  };
  static TShown Shown() {
    TShown shown;
    shown.IrFile = IRForm->IRFileName();
    for (int row = 1; row <= 6; ++row) shown.FileInfo.push_back(IRForm->FileInfoSG->Cell(1, row));
    for (int row = 0; row < 4; ++row) shown.Results.push_back(IRForm->ConciseDataSG->Cell(1, row));
    shown.Subject = ExpInfoForm->SubjectLabel->text();
    shown.Protocol = ExpInfoForm->ProtocolLabel->text();
    shown.PiezoFile = SleepScoreForm->FileSG->Cell(1, 1);
    shown.SleepSummary = SleepScoreForm->SummarySG->Cell(3, 1);
    return shown;
  }

  QTemporaryDir dir;
  TScriptedDialogs dialogs;
};

}  // namespace

// Hand scores that cannot be saved are asked about before either recording
// is replaced: No keeps both, Yes opens both.
TEST_F(OpenKeepsLoadedTest, HandScoresTheUserKeepsStopTheWholeOpen) {
  Open(Path("first.ira"));
  ASSERT_TRUE(IRForm->IsRecordingLoaded());
  ASSERT_EQ(SleepScoreForm->FileSG->Cell(1, 1), "first.piz");
  ASSERT_TRUE(dialogs.Messages.empty());
  const TShown first = Shown();
  SleepScoreForm->Session.HandScored();
  SleepScoreForm->Session.ScoreFileName = (dir.path() + "/no such folder/first.psf").toStdString();

  dialogs.AnswerMessage(mbOk);
  dialogs.AnswerMessage(mbNo);
  Open(Path("second.ira"));
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "The epochs of first.piz scored by hand are not saved. Discard them?");
  EXPECT_TRUE(Shown() == first);
  EXPECT_EQ(IRForm->Session.IRFileName, Path("first.ira").toStdString());
  EXPECT_TRUE(SleepScoreForm->Session.HandScoresUnsaved);

  dialogs.Messages.clear();
  dialogs.AnswerMessage(mbOk);
  dialogs.AnswerMessage(mbYes);
  Open(Path("second.ira"));
  EXPECT_EQ(dialogs.Messages.size(), 2u) << "asked once";
  EXPECT_EQ(IRForm->IRFileName(), Path("second.ira"));
  EXPECT_EQ(SleepScoreForm->FileSG->Cell(1, 1), "second.piz");
}

// A recording too large for the memory left, refused while it is read or
// while it is put in place of the loaded one: the message says so in words,
// and the windows go on showing the recording before.
TEST_F(OpenKeepsLoadedTest, NotEnoughMemoryKeepsTheRecordingShown) {
  constexpr int64_t kRecords = 400000;
  TIraFixture large;
  large.Records = SimulatedAnimal(size_t(kRecords), 3);
  large.Write(Path("large.ira").toStdString());
  Open(Path("first.ira"));
  ASSERT_TRUE(IRForm->IsRecordingLoaded());
  const TShown first = Shown();
  ASSERT_NE(first.Results[1], "");

  const struct {
    const char* what;
    int64_t largestGranted;
  } cases[] = {
      {"refused while read: no room for its records", kRecords * 3},
      {"refused while put in: no room for its smoothed track", kRecords * 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    {
      const refused_allocations::TLargestGranted lowMemory(c.largestGranted);
      Open(Path("large.ira"));
    }
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "large.ira: there is not enough memory to open the file.");
    EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
    EXPECT_TRUE(Shown() == first);
    EXPECT_EQ(IRForm->SubjectData.File, Path("first.ira").toStdString());
  }
}
