#include "platform/InputBlock.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TButton {
  QPushButton Button{"Go"};
  int Clicks = 0;
  TButton() {
    QObject::connect(&Button, &QPushButton::clicked, [this] { ++Clicks; });
    Button.show();
    QApplication::processEvents();
  }
};

}  // namespace

// Clicks that arrive while the block lives, or wait when it ends, are
// dropped; timers still run; afterwards clicks count again.
TEST(InputBlock, DropsInputButLetsTimersRun) {
  TButton b;
  bool timerRan = false;
  {
    TInputBlock block;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    PostClickAsUser(&b.Button);
    block.ProcessEvents();
    EXPECT_TRUE(timerRan);
    PostClickAsUser(&b.Button);  // waiting when the block ends
  }
  QApplication::processEvents();
  EXPECT_EQ(b.Clicks, 0);
  PostClickAsUser(&b.Button);
  QApplication::processEvents();
  EXPECT_EQ(b.Clicks, 1);
}
