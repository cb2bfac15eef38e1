// The scores a user types in the raw-data viewer, and the score files that
// hold them, as the user meets them through the main window: nothing typed
// is lost without a word, and no score file is read or replaced unnoticed.
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/Bytes.h"
#include "fixtures/IraWriter.h"
#include "fixtures/PiezoFixtures.h"
#include "fixtures/Random.h"
#include "platform/ResultGrid.h"
#include "platform/Timer.h"
#include "sleep/TestFolder.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

constexpr int kEpochs = 360;  // an hour

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<int8_t> Repeated(int count, int8_t state) { return std::vector<int8_t>(size_t(count), state); }

std::vector<int8_t> Joined(std::vector<int8_t> a, const std::vector<int8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class KeptScoresTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateWindows(); }
  void TearDown() override { DestroyWindows(); }

  // A still floor at one sample per second: automatic scoring finds every
  // epoch asleep, so a wake epoch is one the user typed.
  QString WriteRecording(const std::string& name) {
    WritePiezoFile(folder.File(name), SilentPiezo(kEpochs * 10, 1));
    return QString::fromStdString(folder.File(name));
  }

  // Sleep / Wake, Open and the piezo timer, as the user opens a recording
  // that has no .ira partner. The messages after the locomotion window's
  // are left for the test.
  void OpenRecording(const QString& path) {
    ClickAsUser(MainForm->SleepWakeBitBtn);
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(dialogs.Messages[0].Text, QFileInfo(path).completeBaseName() + ".ira: Cannnot Open IR File.");
    dialogs.Messages.erase(dialogs.Messages.begin());
    if (MainForm->PiezoTimer->Enabled()) MainForm->PiezoTimerTimer();
    QApplication::processEvents();
  }

  void OpenViewer() {
    ClickAsUser(SleepScoreForm->RawDataButton);
    QApplication::processEvents();
    ASSERT_TRUE(SleepDataForm->isVisible());
  }

  // '1' (wake) or '2' (sleep), typed into the viewer.
  static void Type(char key, int times) {
    for (int i = 0; i < times; ++i) KeyAsUser(key, QString(QChar(key)));
  }

  // The message loop runs and is ended from inside, as the program ends.
  static void EndTheLoopFromInside() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QApplication::exec(), 0);
  }

  // The windows closed and created again, as when the program starts anew.
  static void StartAgain() {
    DestroyWindows();
    CreateWindows();
  }

  static std::vector<int8_t> States() {
    const std::vector<int8_t>& states = SleepScoreForm->Scores.States;
    return std::vector<int8_t>(states.begin(), states.begin() + kEpochs);
  }

  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const TMessage& m : dialogs.Messages) texts.push_back(m.Text);
    return texts;
  }

  TTestFolder folder;
  TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(KeptScoresTest, EpochsTypedSinceThePageStartOutliveEveryWayOfLeavingTheRecording) {
  const struct {
    const char* way;
    std::function<void()> leave;
  } cases[] = {
      {"the viewer closed", [] { SleepDataForm->close(); }},
      {"another recording opened",
       [this] { OpenRecording(WriteRecording("other.piz")); }},
      {"the main window's Close",
       [] {
         SleepScoreForm->ShowForm();
         QApplication::processEvents();
         ASSERT_TRUE(SleepScoreForm->IsActive());
         MainForm->CloseBitBtnClick();
         EXPECT_FALSE(SleepScoreForm->CommandPanel->isEnabled());
       }},
      {"the main window closed", [] { EXPECT_TRUE(MainForm->close()); }},
      {"the program ending otherwise",
       [] {
         EndTheLoopFromInside();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    StartAgain();
    const QString path = WriteRecording(std::string("M ") + c.way + ".piz");
    OpenRecording(path);
    OpenViewer();
    Type('1', 30);
    c.leave();
    EXPECT_TRUE(dialogs.Messages.empty());

    StartAgain();
    OpenRecording(path);
    EXPECT_EQ(States(), Joined(Repeated(30, kWake), Repeated(kEpochs - 30, kSleep)));
    EXPECT_TRUE(dialogs.Messages.empty());
  }
}

TEST_F(KeptScoresTest, AScoreFileThatCannotBeWrittenIsReportedAndTheUserDecidesWhetherToDiscard) {
  const QString first = WriteRecording("M1.piz");
  const QString second = WriteRecording("M2.piz");
  OpenRecording(first);
  OpenViewer();
  Type('1', 30);
  const QString unwritable = QString::fromStdString(folder.File("no such folder/M1.psf"));
  SleepScoreForm->Session.ScoreFileName = unwritable.toStdString();
  const QString cannotSave = "Cannot save score file " + unwritable + ".";
  const QString discard = "The epochs of M1.piz scored by hand are not saved. Discard them?";

  // Closing the viewer discards nothing: it only says so.
  SleepDataForm->close();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{cannotSave});

  // Opening another recording and quitting ask; No keeps the recording, and
  // the Open goes no further: not even the missing .ira is looked for.
  dialogs.Messages.clear();
  for (TMessageButton answer : {mbOk, mbNo}) dialogs.AnswerMessage(answer);
  ClickAsUser(MainForm->SleepWakeBitBtn);
  dialogs.AnswerFile(second);
  ClickAsUser(MainForm->FileOpenBitBtn);
  dialogs.AnswerMessage(mbOk);
  dialogs.AnswerMessage(mbNo);
  EXPECT_FALSE(MainForm->close());
  ASSERT_EQ(MessageTexts(), (std::vector<QString>{cannotSave, discard, cannotSave, discard}));
  EXPECT_EQ(dialogs.Messages[1].Buttons, mbYes | mbNo);
  EXPECT_EQ(dialogs.Messages[1].DefaultButton, mbNo);  // Enter keeps the scores
  EXPECT_TRUE(MainForm->isVisible());
  EXPECT_EQ(SleepScoreForm->Session.PiezoFileName, first.toStdString());
  EXPECT_EQ(States(), Joined(Repeated(30, kWake), Repeated(kEpochs - 30, kSleep)));

  // Yes lets them go: the program ends, and asks nothing more on its way out.
  dialogs.Messages.clear();
  dialogs.AnswerMessage(mbOk);
  dialogs.AnswerMessage(mbYes);
  EXPECT_TRUE(MainForm->close());
  EndTheLoopFromInside();
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{cannotSave, discard}));
}

// Epochs whose scores differ from the automatic ones were corrected by hand,
// whether typed now or read from the score file of an earlier sitting.
TEST_F(KeptScoresTest, AutoScoreAsksBeforeReplacingEpochsScoredByHand) {
  const auto question = [](const char* differing) {
    return "Epochs of M1.piz were scored by hand: the automatic scores differ in " + QString(differing) +
           ". Auto Score replaces every score with the automatic one. Replace them?";
  };
  const struct {
    const char* way;
    char key;
    int typed;
    bool earlierSitting;      // saved, and the recording opened anew
    const char* wakePercent;  // of the first hour, with the typed scores
    QString asked;            // empty: nothing is asked
  } cases[] = {
      {"typed since the load", '1', 20, false, "  5.6", question("20 epochs")},
      {"typed in an earlier sitting", '1', 1, true, "  0.3", question("1 epoch")},
      {"typed as the automatic scores", '2', 20, false, "  0.0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    StartAgain();
    std::filesystem::remove(folder.File("M1.PIZ.psf"));
    const QString path = WriteRecording("M1.piz");
    OpenRecording(path);
    OpenViewer();
    Type(c.key, c.typed);
    if (c.earlierSitting) {
      SleepDataForm->close();
      StartAgain();
      OpenRecording(path);
    }
    const std::vector<int8_t> typed = Joined(Repeated(c.typed, c.key == '1' ? kWake : kSleep),
                                             Repeated(kEpochs - c.typed, kSleep));
    ASSERT_EQ(States(), typed);
    EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), c.wakePercent);
    dialogs.Messages.clear();

    if (!c.asked.isEmpty()) {
      // A stray Enter keeps the scores, as No does.
      ClickAsUser(SleepScoreForm->ScoreBitBtn);
      ASSERT_EQ(MessageTexts(), std::vector<QString>{c.asked});
      EXPECT_EQ(dialogs.Messages[0].Buttons, mbYes | mbNo);
      EXPECT_EQ(dialogs.Messages[0].DefaultButton, mbNo);
      EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), c.wakePercent);
      EXPECT_EQ(States(), typed);
      dialogs.AnswerMessage(mbYes);
    }
    ClickAsUser(SleepScoreForm->ScoreBitBtn);
    EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), "  0.0");
    EXPECT_EQ(States(), Repeated(kEpochs, kSleep));
    // The hand scores are gone: nothing more to ask about.
    dialogs.Messages.clear();
    ClickAsUser(SleepScoreForm->ScoreBitBtn);
    EXPECT_TRUE(dialogs.Messages.empty());
  }
}

TEST_F(KeptScoresTest, SavingWhereOpeningTheRecordingWillNotLookIsSaidFirst) {
  OpenRecording(WriteRecording("open-field.piz"));
  const QString proposed = QString::fromStdString(folder.File("OPEN-FIELD.PIZ.psf"));
  const QString tidied = QString::fromStdString(folder.File("open-field.psf"));
  const QString warning = "Scores saved as " + tidied +
                          " are not read when open-field.piz is opened again: it reads its scores from " + proposed +
                          ". Save them there all the same?";

  dialogs.AnswerFile(tidied);
  dialogs.AnswerMessage(mbNo);
  ClickAsUser(SleepScoreForm->FileSaveBitBtn);
  EXPECT_EQ(dialogs.SaveRequests.back().FileName, proposed);
  ASSERT_EQ(MessageTexts(), std::vector<QString>{warning});
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbYes | mbNo);
  EXPECT_FALSE(QFileInfo::exists(tidied));
  EXPECT_EQ(SleepScoreForm->Session.ScoreFileName, proposed.toStdString());

  dialogs.AnswerFile(tidied);
  dialogs.AnswerMessage(mbYes);
  ClickAsUser(SleepScoreForm->FileSaveBitBtn);
  EXPECT_EQ(FileBytes(tidied.toStdString()).size(), 104u + kEpochs);
  EXPECT_EQ(SleepScoreForm->Session.ScoreFileName, tidied.toStdString());

  // The name the recording is looked up by, in any letter case, is saved
  // without a word.
  dialogs.Messages.clear();
  for (const char* name : {"OPEN-FIELD.PIZ.psf", "open-field.piz.psf"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(folder.File("OPEN-FIELD.PIZ.psf"));
    dialogs.AnswerFile(QString::fromStdString(folder.File(name)));
    ClickAsUser(SleepScoreForm->FileSaveBitBtn);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(FileBytes(folder.File(name)).size(), 104u + kEpochs);
  }
}

TEST_F(KeptScoresTest, ABrokenScoreFileIsReportedIgnoredAndReplacedOnlyWhenTheUserAgrees) {
  std::vector<uint8_t> random(104 + kEpochs);
  TRandom noise(5);
  for (uint8_t& byte : random) byte = uint8_t(noise.Next());
  std::vector<uint8_t> oddState = ScoreFileBytes(ScoreParamsBytes(kEpochs), Repeated(kEpochs, kWake));
  oddState[104 + 17] = 3;
  std::vector<uint8_t> wrongSize = ScoreFileBytes(ScoreParamsBytes(kEpochs), Repeated(kEpochs + 181, kWake));
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {{"random bytes", random}, {"a state of 3", oddState}, {"too many states", wrongSize}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    dialogs.Messages.clear();
    const QString path = WriteRecording("M1.piz");
    const std::string scoreFile = folder.File("M1.PIZ.psf");
    WriteFileBytes(scoreFile, c.bytes);
    OpenRecording(path);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("The score file " + QString::fromStdString(scoreFile) +
                                                    " is not used; the automatic scores stand.\n"))
        << dialogs.Messages[0].Text.toStdString();
    EXPECT_EQ(States(), Repeated(kEpochs, kSleep));
    EXPECT_EQ(SleepScoreForm->SummarySG->Cell(4, 1), "100.0");

    // The viewer's save at the next page asks while the user types: a stray
    // Enter or Space answers No and leaves the file as it was.
    dialogs.Messages.clear();
    OpenViewer();
    Type('1', 120);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.startsWith("The score file " + QString::fromStdString(scoreFile) +
                                                    " was not used when the recording was loaded"));
    EXPECT_EQ(dialogs.Messages[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(dialogs.Messages[0].DefaultButton, mbNo);
    EXPECT_EQ(FileBytes(scoreFile), c.bytes);

    // Closing the viewer asks again; Yes writes the scores there.
    dialogs.AnswerMessage(mbYes);
    SleepDataForm->close();
    EXPECT_EQ(dialogs.Messages.size(), 2u);
    const auto& params = SleepScoreForm->Scores.Params.Bytes;
    EXPECT_EQ(FileBytes(scoreFile), ScoreFileBytes(std::vector<uint8_t>(params.begin(), params.end()),
                                                   Joined(Repeated(120, kWake), Repeated(kEpochs - 120, kSleep))));
  }
}

// Something in the score file's place that cannot be read may hold the
// user's scores: it is named at open, and kept until the user agrees. (A file
// without read permission is one too; the superuser, who may run these
// tests, reads it all the same, so the score file's own tests show that.)
TEST_F(KeptScoresTest, AScoreFileThatCannotBeReadIsNamedAndKept) {
  const std::string scoreFile = folder.File("M1.PIZ.psf");
  const std::string elsewhere = folder.File("elsewhere.psf");
  using std::filesystem::file_type;
  const struct {
    const char* what;
    std::function<void()> place;
    file_type kept;
  } cases[] = {
      {"a loop of links",
       [&] {
         std::filesystem::create_symlink(elsewhere, scoreFile);
         std::filesystem::create_symlink(scoreFile, elsewhere);
       },
       file_type::symlink},
      {"a folder", [&] { std::filesystem::create_directory(scoreFile); }, file_type::directory},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(scoreFile.c_str(), 0600), 0); }, file_type::fifo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    dialogs.Messages.clear();
    std::filesystem::remove(scoreFile);
    std::filesystem::remove(elsewhere);
    const QString path = WriteRecording("M1.piz");
    c.place();
    OpenRecording(path);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"The score file " + QString::fromStdString(scoreFile) +
                                                   " is not used; the automatic scores stand.\nIt cannot be read."});
    EXPECT_EQ(States(), Repeated(kEpochs, kSleep));

    dialogs.Messages.clear();
    OpenViewer();
    Type('1', 120);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "The score file " + QString::fromStdString(scoreFile) +
                                            " was not used when the recording was loaded, as it is not a readable "
                                            "score file of this recording. Replace it with the scores held now?");
    EXPECT_EQ(dialogs.Messages[0].DefaultButton, mbNo);
    EXPECT_EQ(std::filesystem::symlink_status(scoreFile).type(), c.kept);
    EXPECT_EQ(States(), Joined(Repeated(120, kWake), Repeated(kEpochs - 120, kSleep)));
  }
}

TEST_F(KeptScoresTest, ABrokenPiezoFileIsReportedAndTheSleepWindowKeepsItsRecording) {
  const QString good = WriteRecording("good.piz");
  std::vector<uint8_t> random(3000);
  TRandom noise(9);
  for (uint8_t& byte : random) byte = uint8_t(noise.Next());
  std::vector<uint8_t> truncated = PiezoFileBytes(SilentPiezo(60, 1));
  truncated.resize(200);
  TIraFixture ira;
  ira.Run(4 * 600, BeamByte({3}), kNoBeam, BeamByte({2}));
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool withIra;  // opened through its .ira partner under Locomotion
  } cases[] = {
      {"empty", {}, false}, {"truncated", truncated, false}, {"random", random, false}, {"random, by its .ira", random, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    OpenRecording(good);
    ASSERT_TRUE(SleepScoreForm->isVisible());
    const std::string table = SleepScoreForm->SummarySG->Table().Text();
    dialogs.Messages.clear();
    const std::string broken = folder.File("broken.piz");
    WriteFileBytes(broken, c.bytes);
    if (c.withIra) {
      ira.Write(folder.File("broken.ira"));
      ClickAsUser(MainForm->LocomotionBitBtn);
      dialogs.AnswerFile(QString::fromStdString(folder.File("broken.ira")));
      ClickAsUser(MainForm->FileOpenBitBtn);
    } else {
      std::filesystem::remove(folder.File("broken.ira"));
      OpenRecording(QString::fromStdString(broken));
    }
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.endsWith("\n" + QString::fromStdString(broken)))
        << dialogs.Messages[0].Text.toStdString();
    EXPECT_FALSE(MainForm->PiezoTimer->Enabled());
    EXPECT_TRUE(SleepScoreForm->isVisible());
    EXPECT_EQ(SleepScoreForm->Session.PiezoFileName, good.toStdString());
    EXPECT_EQ(SleepScoreForm->SummarySG->Table().Text(), table);
  }
}

TEST_F(KeptScoresTest, TheScoreFileNameUpperCasesEveryLetter) {
  const QString path = WriteRecording("\u00E91.piz");
  // The user's scores, and a file of another tool's that differs only in case.
  WriteScoreFixture(folder.File("\u00C91.PIZ.psf"), ScoreParamsBytes(kEpochs), Repeated(kEpochs, kWake));
  WriteScoreFixture(folder.File("\u00E91.PIZ.psf"), ScoreParamsBytes(kEpochs), Repeated(kEpochs, kSleep));
  OpenRecording(path);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(States(), Repeated(kEpochs, kWake));
  ClickAsUser(SleepScoreForm->FileSaveBitBtn);
  EXPECT_EQ(dialogs.SaveRequests.back().FileName, QString::fromStdString(folder.File("\u00C91.PIZ.psf")));
}
