#include "platform/BusyCursor.h"
#include "platform/DialogSeam.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct TSeen {
  bool Shown = false;
  std::optional<Qt::CursorShape> Cursor;
};

// Closes the next real modal dialog as soon as it shows, noting the override
// cursor the user sees over it then.
void CloseWhenShown(TSeen& seen, int triesLeft = 500) {
  QTimer::singleShot(10, [&seen, triesLeft] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (triesLeft > 0) CloseWhenShown(seen, triesLeft - 1);
      return;
    }
    seen.Shown = true;
    seen.Cursor = OverrideCursorShape();
    dialog->reject();
  });
}

}  // namespace

TEST(BusyCursor, NestsAndLeavesNoneBehind) {
  EXPECT_EQ(OverrideCursorShape(), std::nullopt);
  {
    const TBusyCursor outer;
    {
      const TBusyCursor inner;
      EXPECT_EQ(OverrideCursorShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(OverrideCursorShape(), Qt::WaitCursor);
  }
  EXPECT_EQ(OverrideCursorShape(), std::nullopt);
}

// A request of the given filter, everything else as a window leaves it.
TFileRequest Filtered(const QString& filter) {
  TFileRequest request;
  request.Filter = filter;
  return request;
}

// The real dialogs wait for the user, so while busy work asks they show the
// ordinary pointer, and the busy cursor is back for the rest of the work.
TEST(BusyCursor, RealDialogsAskUnderTheOrdinaryPointer) {
  ASSERT_EQ(InstallDialogSeam(nullptr), nullptr) << "the real dialogs are under test";
  const struct {
    const char* what;
    std::function<void()> ask;
  } dialogs[] = {
      {"message", [] { MessageBox("Unknown IR file version 0x20000.", "Message"); }},
      {"open", [] { Dialogs().OpenFile(Filtered("IR File (*.ira)|*.ira")); }},
      {"save", [] { Dialogs().SaveFile(Filtered("Excel File (*.xls)|*.xls")); }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.what);
    for (const bool busy : {true, false}) {
      SCOPED_TRACE(busy ? "busy" : "idle");
      TSeen seen;
      std::optional<TBusyCursor> work;
      if (busy) work.emplace();
      CloseWhenShown(seen);
      d.ask();
      ASSERT_TRUE(seen.Shown);
      EXPECT_EQ(seen.Cursor, busy ? std::optional(Qt::ArrowCursor) : std::nullopt);
      EXPECT_EQ(OverrideCursorShape(), busy ? std::optional(Qt::WaitCursor) : std::nullopt);
    }
    EXPECT_EQ(OverrideCursorShape(), std::nullopt);
  }
}
