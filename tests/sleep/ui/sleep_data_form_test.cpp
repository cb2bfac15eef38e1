#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/PiezoFixtures.h"
#include "fixtures/SyntheticSessions.h"
#include "platform/PaintBox.h"
#include "platform/ResultGrid.h"
#include "platform/Timer.h"
#include "sleep/TestFolder.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr int kHourEpochs = 360;

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The bytes a score file of these states holds after the recording's block.
std::vector<uint8_t> StateBytes(const std::vector<int8_t>& states, int count) {
  return std::vector<uint8_t>(states.begin(), states.begin() + count);
}

class SleepDataFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    form = SleepDataForm;
  }
  void TearDown() override { DestroyWindows(); }

  // One sample per second, every epoch asleep.
  QString WriteRecording(const char* name, int epochs) {
    WritePiezoFile(folder.File(name), SilentPiezo(epochs * 10, 1));
    return QString::fromStdString(folder.File(name));
  }

  // Loads the recording in the sleep score window and opens the viewer as
  // the user does, with Raw Data.
  void OpenViewer(const QString& path) {
    ASSERT_TRUE(SleepScoreForm->OpenPiezoFile(path));
    SleepScoreForm->ShowForm();
    ClickAsUser(SleepScoreForm->RawDataButton);
    QApplication::processEvents();
    ASSERT_TRUE(form->isVisible());
  }

  // Keys as the user types them, into whatever has the focus.
  void Type(int qtKey, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = qtKey < 0x80 ? QString(QChar(qtKey)) : QString();
    for (int i = 0; i < times; ++i) {
      ASSERT_EQ(QApplication::focusWidget(), form) << "the viewer lost the focus";
      KeyAsUser(qtKey, text, modifiers);
    }
  }

  // The user's road: Sleep / Wake, Open (the recording has no .ira partner,
  // which the locomotion window reports), the piezo timer, then Raw Data.
  void OpenThroughMainWindow(const QString& path) {
    ClickAsUser(MainForm->SleepWakeBitBtn);
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    dialogs.Messages.clear();
    ASSERT_TRUE(MainForm->PiezoTimer->Enabled());
    MainForm->PiezoTimerTimer();
    QApplication::processEvents();
    ASSERT_TRUE(SleepScoreForm->isVisible());
    ClickAsUser(SleepScoreForm->RawDataButton);
    QApplication::processEvents();
    ASSERT_TRUE(form->isVisible());
  }

  std::vector<uint8_t> ScoreFile() const { return FileBytes(SleepScoreForm->Session.ScoreFileName); }
  std::vector<int8_t>& States() const { return SleepScoreForm->Scores.States; }

  TTestFolder folder;
  TScriptedDialogs dialogs;
  TSleepDataForm* form = nullptr;
};

TEST_F(SleepDataFormTest, AWholePageScoredWakeIsSavedSummarisedAndReadBackOnReopening) {
  const QString path = WriteRecording("M1.piz", 2 * kHourEpochs);
  OpenThroughMainWindow(path);
  EXPECT_EQ(form->CurrentStaticText->text(), "0 Day 0 Hour 0 Mim 0 Sec");
  EXPECT_EQ(form->PageTrackBar->maximum(), 5);
  EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), "  0.0");

  Type(Qt::Key_1, 119);
  EXPECT_FALSE(std::filesystem::exists(SleepScoreForm->Session.ScoreFileName)) << "saved before the page ended";
  Type(Qt::Key_1);
  EXPECT_EQ(form->CurrentEpoch, 120);
  EXPECT_EQ(form->PageTrackBar->value(), 1);
  EXPECT_EQ(form->SegmentTrackBar->value(), 0);
  EXPECT_EQ(form->CurrentStaticText->text(), "0 Day 0 Hour 20 Mim 0 Sec");
  EXPECT_EQ(form->CSegmentLabel->text(), "121");

  // Every state of the recording, as Save writes them: 120 wake, then sleep.
  std::vector<int8_t> expected(2 * kHourEpochs, kSleep);
  std::fill(expected.begin(), expected.begin() + 120, kWake);
  std::vector<uint8_t> file = ScoreFile();
  ASSERT_EQ(file.size(), 104u + 2 * kHourEpochs);
  const auto& params = SleepScoreForm->Scores.Params.Bytes;
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 104), std::vector<uint8_t>(params.begin(), params.end()));
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 104, file.end()), StateBytes(expected, 2 * kHourEpochs));
  EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), " 33.3");
  EXPECT_TRUE(dialogs.Messages.empty());

  // Reopening the recording resets the viewer and keeps the corrections.
  form->close();
  OpenThroughMainWindow(path);
  EXPECT_EQ(form->CurrentEpoch, 0);
  EXPECT_EQ(form->FurthestEpoch, 0);
  EXPECT_EQ(std::vector<int8_t>(States().begin(), States().begin() + 2 * kHourEpochs), expected);
  EXPECT_EQ(SleepScoreForm->SummarySG->Cell(3, 1), " 33.3");
}

TEST_F(SleepDataFormTest, KeysFillMoveAndPageAsTheUserTypesThem) {
  OpenViewer(WriteRecording("M2.piz", 2 * kHourEpochs));
  Type(Qt::Key_1, 5);
  Type(Qt::Key_F);  // 5 .. 16 copy epoch 4's wake
  EXPECT_EQ(form->CurrentEpoch, 17);
  Type(Qt::Key_2);
  Type(Qt::Key_Asterisk, 1, Qt::KeypadModifier);  // 18 .. 29 sleep
  Type(Qt::Key_Left);
  Type(Qt::Key_1);  // 29 becomes wake
  Type(Qt::Key_Plus, 1, Qt::KeypadModifier);  // 30 .. 118 wake, 119 current
  EXPECT_EQ(form->CurrentEpoch, 119);
  Type(Qt::Key_Space);  // the next page, unscored 119 kept
  EXPECT_EQ(form->CurrentEpoch, 120);
  Type(Qt::Key_B);  // back to the page before
  EXPECT_EQ(form->CurrentEpoch, 119);
  EXPECT_EQ(form->PageTrackBar->value(), 0);
  Type(Qt::Key_2, 1, Qt::KeypadModifier);  // scores sleep and moves on
  EXPECT_EQ(form->CurrentEpoch, 120);

  std::vector<int8_t> expected(2 * kHourEpochs, kSleep);
  std::fill(expected.begin(), expected.begin() + 17, kWake);
  std::fill(expected.begin() + 29, expected.begin() + 119, kWake);
  EXPECT_EQ(std::vector<int8_t>(States().begin(), States().begin() + 2 * kHourEpochs), expected);
  // Saved at each arrival at a page start, all states every time.
  std::vector<uint8_t> file = ScoreFile();
  ASSERT_EQ(file.size(), 104u + 2 * kHourEpochs);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 104, file.end()), StateBytes(expected, 2 * kHourEpochs));
}

TEST_F(SleepDataFormTest, ARecordingOfPartPagesIsScoredToItsEndOnce) {
  OpenViewer(WriteRecording("M3.piz", 125));
  EXPECT_EQ(form->PageTrackBar->maximum(), 1);
  Type(Qt::Key_2, 124);
  EXPECT_TRUE(dialogs.Messages.empty());
  Type(Qt::Key_1);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Congratulations! Score has finished!");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbOk | mbCancel);
  EXPECT_EQ(form->CurrentEpoch, 125);
  const std::vector<uint8_t> finished = ScoreFile();
  ASSERT_EQ(finished.size(), 104u + 125);
  EXPECT_EQ(finished.back(), uint8_t(kWake));

  // Nothing more happens: no message, no save, no state past the end.
  Type(Qt::Key_1, 3);
  Type(Qt::Key_Space);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(form->CurrentEpoch, 125);
  EXPECT_EQ(States()[125], kUnscored);
  EXPECT_EQ(ScoreFile(), finished);
  // The bars stay on the last epoch and draw the last page, blank past the end.
  EXPECT_EQ(form->PageTrackBar->value(), 1);
  EXPECT_EQ(form->SegmentTrackBar->value(), 4);
  const QImage page = form->CompressedImage->grab().toImage();
  const int m = (page.width() - 1200) / 2;
  const int baseline = int(std::lround(page.height() * 2.0 / 3.0));  // of the converted signal
  EXPECT_EQ(page.pixelColor(m + 4 * 10 + 5, baseline), QColor(0xFF, 0x00, 0x00));  // the last epoch
  EXPECT_EQ(page.pixelColor(m + 5 * 10 + 5, baseline), QColor(0x00, 0x00, 0x80));  // blank past the end
}

TEST_F(SleepDataFormTest, AFailedSaveIsReportedOnceAndTheScoresStay) {
  OpenViewer(WriteRecording("M4.piz", 2 * kHourEpochs));
  SleepScoreForm->Session.ScoreFileName = folder.File("missing/M4.psf");
  Type(Qt::Key_1, 120);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text.toStdString(), "Cannot save score file " + SleepScoreForm->Session.ScoreFileName + ".");
  EXPECT_EQ(std::count(States().begin(), States().end(), kWake), 120);

  // Once the file can be written again, the next save has every score.
  SleepScoreForm->Session.ScoreFileName = folder.File("M4.psf");
  Type(Qt::Key_Left);
  Type(Qt::Key_Space);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  const std::vector<uint8_t> file = ScoreFile();
  ASSERT_EQ(file.size(), 104u + 2 * kHourEpochs);
  EXPECT_EQ(std::count(file.begin() + 104, file.end(), uint8_t(kWake)), 120);
}

TEST_F(SleepDataFormTest, LoadingAShorterRecordingWhileTheViewerIsOpenStartsItAfresh) {
  OpenViewer(WriteRecording("Long.piz", 4 * kHourEpochs));
  ClickAsUser(form->PagePlayBitBtn);
  ClickAsUser(form->PagePlayBitBtn);
  EXPECT_EQ(form->CurrentEpoch, 240);
  Type(Qt::Key_1, 100);
  EXPECT_EQ(form->FurthestEpoch, 340);

  ASSERT_TRUE(SleepScoreForm->OpenPiezoFile(WriteRecording("Short.piz", 125)));
  EXPECT_FALSE(form->isVisible());
  OpenViewer(QString::fromStdString(SleepScoreForm->Session.PiezoFileName));
  EXPECT_EQ(form->CurrentEpoch, 0);
  EXPECT_EQ(form->PageTrackBar->value(), 0);
  EXPECT_EQ(form->PageTrackBar->maximum(), 1);
  // The bars cannot leave the shorter recording.
  ClickAsUser(form->PagePlayBitBtn);
  ClickAsUser(form->PagePlayBitBtn);
  form->SegmentTrackBar->setValue(100);
  EXPECT_EQ(form->CurrentEpoch, 124);
  EXPECT_EQ(form->SegmentTrackBar->value(), 4);
  Type(Qt::Key_1);
  EXPECT_EQ(form->FurthestEpoch, 125);
  EXPECT_EQ(ScoreFile().size(), 104u + 125);
  EXPECT_FALSE(form->CompressedImage->grab().isNull());
}

TEST_F(SleepDataFormTest, TheControlsMoveAndZoomWithoutTakingTheFocus) {
  OpenViewer(WriteRecording("M5.piz", 2 * kHourEpochs));
  ClickAsUser(form->SegmentPlayBitBtn);
  EXPECT_EQ(form->CurrentEpoch, 1);
  ClickAsUser(form->PagePlayBitBtn);  // forward: the new page's first epoch
  EXPECT_EQ(form->CurrentEpoch, 120);
  EXPECT_EQ(form->SegmentTrackBar->value(), 0);
  ClickAsUser(form->SegmentPlayBitBtn);
  ClickAsUser(form->PageBackBitBtn);  // back: the same position on that page
  EXPECT_EQ(form->CurrentEpoch, 1);
  ClickAsUser(form->SegBackBitBtn);
  EXPECT_EQ(form->CurrentEpoch, 0);

  for (int i = 0; i < 3; ++i) ClickAsUser(form->ZoomIn);
  EXPECT_NEAR(form->Gain, 0.5 * 1.05 * 1.05 * 1.05, 1e-12);
  ClickAsUser(form->ZoomOut);
  EXPECT_NEAR(form->Gain, 0.5 * 1.05 * 1.05 * 1.05 * 0.95, 1e-12);
  EXPECT_EQ(QApplication::focusWidget(), form);
}

TEST_F(SleepDataFormTest, RawAndConvertedDataReplaceTheSamplesShown) {
  TPiezoFixture recording;
  recording.Rate = 1;
  recording.Samples = {5, 7, 1, -3, 10, 0, -128, 127, 0, 0};
  WritePiezoFile(folder.File("M6.piz"), recording);
  OpenViewer(QString::fromStdString(folder.File("M6.piz")));
  const TPFile& file = SleepScoreForm->PFile;
  ClickAsUser(form->RawDataRadioButton);
  EXPECT_EQ(file.ShownSamples(0, 8), (std::vector<float>{5, 7, 1, -3, 10, 0, -128, 127}));
  ClickAsUser(form->ConvertedDataRadioButton);
  EXPECT_EQ(file.ShownSamples(0, 8), (std::vector<float>{0, 2, 4, 8, 5, 7, 129, 130}));
  EXPECT_EQ(QApplication::focusWidget(), form);
  // Zoomed in without end, the lines still stay near the images.
  form->Gain = 1e30;
  EXPECT_FALSE(form->grab().isNull());
}

TEST_F(SleepDataFormTest, ThePageShowsEachEpochInItsStateColourAndMarksTheCurrentOne) {
  TPiezoFixture recording;
  recording.Rate = 10;
  for (int i = 0; i < 10 * 10 * 300; ++i) recording.Samples.push_back(int16_t(i % 8 < 4 ? 40 : -40));
  WritePiezoFile(folder.File("M7.piz"), recording);
  OpenViewer(QString::fromStdString(folder.File("M7.piz")));
  ClickAsUser(form->RawDataRadioButton);
  Type(Qt::Key_1);
  Type(Qt::Key_2);
  States()[2] = 7;  // a state no scoring writes
  form->CompressedImage->update();
  const QImage page = form->CompressedImage->grab().toImage();
  const int m = (page.width() - 1200) / 2, middle = page.height() / 2;
  EXPECT_EQ(page.pixelColor(m + 5, middle), QColor(0xFF, 0x00, 0x00));  // epoch 0 wake
  EXPECT_EQ(page.pixelColor(m + 15, middle), QColor(0x00, 0x80, 0x00));  // epoch 1 sleep
  EXPECT_EQ(page.pixelColor(m + 25, 3), QColor(0x00, 0xFF, 0xFF));  // epoch 2 current
  EXPECT_EQ(page.pixelColor(m + 25, middle), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
