// The locomotion window's charts saved as metafiles when the disk lets the
// save down: the earlier file stays whole and the user is told.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "fixtures/FullDisk.h"
#include "ir/ui/IRFormFixture.h"
#include "platform/Application.h"

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a vanished file never
// equals the earlier non-empty content.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class IRFormMetafileTest : public TIRFormFixture {
 protected:
  // Queues the path as the answer to the next save dialog, then fires the menu item whose text
  // matches exactly; if no item matches, the test fails instead of passing with nothing saved.
  void SaveActivityChart(const QString& path) {
    dialogs.AnswerFile(path);
    for (QAction* action : form->SavePopupMenu->actions())
      if (action->text() == "Save Activity Plot to Windows Metafile") return action->trigger();
    FAIL() << "no menu item to save the activity chart";
  }
};

}  // namespace

TEST_F(IRFormMetafileTest, AChartSavedOntoAFullDiskKeepsTheEarlierFileAndSaysSo) {
  TIraFixture recording;
  recording.Records = SimulatedAnimal(30 * 60 * 4, 5);
  form->OpenIRFile(Write("mouse.ira", recording));
  ASSERT_TRUE(form->IsRecordingLoaded());
  const QString path = QString::fromStdString(folder.Path("mouse-Activity.WMF"));
  SaveActivityChart(path);
  // The first save runs on an ordinary disk; its bytes are kept to prove that each failed save
  // below leaves them untouched.
  const QByteArray earlier = Bytes(path);
  ASSERT_GT(earlier.size(), 22);  // more than the placeable header
  ASSERT_TRUE(dialogs.Messages.empty());

  struct Case {
    const char* what;
    uint64_t room;
  };
  // Room 0 fails on the first byte; room 22 lets exactly the header size through, so a save that
  // fails midway is covered too.
  for (const Case& c : {Case{"a full disk", 0}, Case{"a disk with room for a header only", 22}}) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    {
      // The disk object lives only in this block, so it is gone before the checks below read the
      // file.
      const TFullDisk disk(c.room);
      SaveActivityChart(path);
    }
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Cannot write the metafile \"" + path + "\": File too large");
    EXPECT_EQ(dialogs.Messages[0].Caption, TApplication::Title);
    EXPECT_EQ(dialogs.Messages[0].Icon, TMessageIcon::Stop);
    EXPECT_EQ(Bytes(path), earlier);
    // Only the two known files may remain, so a failed save leaves no temporary or hidden file
    // beside them.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"mouse-Activity.WMF", "mouse.ira"}));
  }
}
