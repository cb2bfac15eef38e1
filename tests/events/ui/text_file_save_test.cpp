// "Save Results to Text File" of the water lick, foot fault and tail
// suspension windows: the block summary as TAB-separated text, through the
// shared save dialog; a save the disk lets down keeps the earlier file.
#include "events/ui/EventWindowTest.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/TailForm.h"
#include "fixtures/FullDisk.h"
#include "platform/Application.h"
#include "platform/ResultGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

TEventFileFixture Licks() {
  TEventFileFixture f;
  f.Type = 'S';
  f.RecordingSeconds = 7200;
  f.Records = {Onset(1000), Offset(1100), ShockOnset(1800), Offset(1900), Onset(3600500), Offset(3600600)};
  return f;
}

TEventFileFixture Drops() {
  TEventFileFixture f;
  f.Type = 'F';
  f.RecordingSeconds = 600;
  f.Records = {ShockOnset(5000), Offset(5200), Onset(61000), Offset(62500)};
  return f;
}

// Six minutes of struggling with a still half minute in minute 4.
TEventFileFixture Hanging() {
  TEventFileFixture f;
  f.Type = 'T';
  f.SamplesPerSecond = 100;
  f.BytesPerSample = 2;
  f.Samples.assign(36000, 1000);
  // Samples 18000 to 20999 are seconds 180 to 210 at 100 per second, which falls in minute 4.
  for (size_t i = 18000; i < 21000; ++i) f.Samples[i] = 0;
  return f;
}

// Holds what a case needs from one window: its save menu and the grid whose text the saved file
// must equal.
struct TWindowParts {
  QMenu* SaveMenu;
  const TResultGrid* Results;
};

// Finds a menu item by its exact text and returns null when no item matches, which the tests
// assert against.
QAction* Item(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// A file that cannot be opened reads as empty bytes, so a missing file compares unequal to any
// saved text.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using TextFileSaveTest = TEventWindowTest;

struct TWindowCase {
  const char* file;
  TEventFileFixture fixture;
  std::function<TWindowParts()> window;
  QString proposed;
  // Compared only as a prefix of the file, which is why the lick heading ends at a tab and the
  // tail heading at its CR LF.
  QByteArray headings;
};

std::vector<TWindowCase> Windows() {
  return {
      {"m7.stm", Licks(), [] { return TWindowParts{LickForm->SavePopupMenu, LickForm->ResultsSG}; },
       "Water Lick [m7.stm].txt", "Time Block\tReal Time\tElapse time\tLick Counts\t"},
      {"grid.evt", Drops(), [] { return TWindowParts{FootForm->SavePopupMenu, FootForm->ResultsSG}; },
       "Foot Drop [grid.evt].txt", "Block\tTime\tElapse\tDrops\tShocks"},
      {"hang.sgg", Hanging(), [] { return TWindowParts{TailForm->SavePopupMenu, TailForm->ResultsSG}; },
       "Test.txt", "Block\tMinutes\tInactive (sec)\tInactive (%)\r\n"},
  };
}

TEST_F(TextFileSaveTest, TheBlockSummaryIsSavedAsTabSeparatedText) {
  for (const TWindowCase& c : Windows()) {
    SCOPED_TRACE(c.file);
    Open(c.file, c.fixture);
    ASSERT_TRUE(dialogs.Messages.empty());
    const TWindowParts window = c.window();
    QAction* save = Item(window.SaveMenu, "Save Results to Text File");
    ASSERT_NE(save, nullptr);

    // The first answer is empty; the request is still recorded, so its proposed name and filter
    // can be read before a real path is given.
    dialogs.AnswerFile("");
    save->trigger();
    ASSERT_FALSE(dialogs.SaveRequests.empty());
    EXPECT_EQ(dialogs.SaveRequests.back().FileName, c.proposed);
    EXPECT_EQ(dialogs.SaveRequests.back().Filter, "Text file (*.txt)|*.txt");

    const QString path = QString::fromStdString(folder.File(std::string(c.file) + ".txt"));
    dialogs.AnswerFile(path);
    save->trigger();
    const QByteArray text = FileBytes(path);
    EXPECT_TRUE(text.startsWith(c.headings)) << text.left(80).toStdString();
    // The file must match the grid's table text byte for byte.
    EXPECT_EQ(text.toStdString(), window.Results->Table().Text());
    // More than two CR LF row ends means the heading plus at least two block rows.
    EXPECT_GT(text.count("\r\n"), 2);
  }
}

// The texts are far below any write buffer, so the disk refuses them only as
// the file is flushed: that too must leave the earlier file as it was.
TEST_F(TextFileSaveTest, ATextSavedOntoAFullDiskKeepsTheEarlierFileAndSaysSo) {
  for (const TWindowCase& c : Windows()) {
    SCOPED_TRACE(c.file);
    Open(c.file, c.fixture);
    QAction* save = Item(c.window().SaveMenu, "Save Results to Text File");
    ASSERT_NE(save, nullptr);
    const QString path = QString::fromStdString(folder.File(std::string(c.file) + ".txt"));
    dialogs.AnswerFile(path);
    save->trigger();
    const QByteArray earlier = FileBytes(path);
    ASSERT_GT(earlier.size(), 2);
    ASSERT_TRUE(dialogs.Messages.empty());

    // The disk first has room for no bytes, then for half of the earlier text, and both saves must
    // fail.
    for (const uint64_t room : {uint64_t(0), uint64_t(earlier.size() / 2)}) {
      SCOPED_TRACE(room);
      dialogs.Messages.clear();
      dialogs.AnswerFile(path);
      {
        // The limit holds only while disk lives; leaving the scope lifts it before the checks read
        // the file.
        const TFullDisk disk(room);
        save->trigger();
      }
      ASSERT_EQ(dialogs.Messages.size(), 1u);
      // The message quotes the path and then the system's reason.
      EXPECT_EQ(dialogs.Messages[0].Text, "Cannot write the text file \"" + path + "\": File too large");
      EXPECT_EQ(dialogs.Messages[0].Caption, TApplication::Title);
      EXPECT_EQ(dialogs.Messages[0].Icon, TMessageIcon::Stop);
      EXPECT_EQ(FileBytes(path), earlier);
      // No half-written file is left beside it either.
      EXPECT_TRUE(QDir(QString::fromStdString(folder.Path())).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
    // Clears the report so the next window starts with an empty message list.
    dialogs.Messages.clear();
  }
}

}  // namespace
