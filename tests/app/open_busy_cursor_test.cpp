// Opening a week-long recording keeps the one GUI thread for a while; the
// main window's Open shows the busy cursor while it works and leaves none
// behind, whether the file is refused or loaded.
#include "app/MainForm.h"
#include "fixtures/IraWriter.h"
#include "ir/ui/IRFormFixture.h"
#include "ir/ui/IRForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using TCursors = std::vector<std::optional<Qt::CursorShape>>;

class OpenBusyCursorTest : public TIRFormFixture {
 protected:
  QString WriteBytes(const std::string& name, const std::string& bytes) {
    const std::string path = folder.Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return QString::fromStdString(path);
  }
  static TIraFixture TenMinutes() {
    TIraFixture recording;
    recording.Records = SimulatedAnimal(600 * 4, 5);
    return recording;
  }
};

TEST_F(OpenBusyCursorTest, ARefusalIsMetUnderTheBusyCursorAndNoOpenLeavesItBehind) {
  const struct {
    const char* what;
    QString path;
    bool refused;
    bool loadedAfter;
  } cases[] = {
      {"garbage", WriteBytes("garbage.ira", std::string(700, '\x5a')), true, false},
      {"empty", WriteBytes("empty.ira", ""), true, false},
      {"recording", Write("good.ira", TenMinutes()), false, true},
      {"garbage after a recording", WriteBytes("garbage2.ira", "not a recording"), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Messages.clear();
    dialogs.MessageCursors.clear();
    dialogs.AnswerFile(c.path);
    ClickAsUser(MainForm->FileOpenBitBtn);
    EXPECT_EQ(form->IsRecordingLoaded(), c.loadedAfter);
    EXPECT_EQ(dialogs.MessageCursors, c.refused ? TCursors{Qt::WaitCursor} : TCursors{});
    EXPECT_EQ(OverrideCursorShape(), std::nullopt);
  }
}

}  // namespace
