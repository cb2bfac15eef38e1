#include "platform/Application.h"
#include "platform/Progress.h"
#include "platform/Timer.h"
#include "support/ProgressSteps.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct TButton {
  QPushButton Button{"Go"};
  int Clicks = 0;
  TButton() {
    QObject::connect(&Button, &QPushButton::clicked, [this] { ++Clicks; });
    Button.resize(120, 40);
    Button.show();
    QApplication::processEvents();
  }
};

bool ProgressDialogLeft() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ProgressDialog") return true;
  return false;
}

TEST(Progress, EachStepShowsInAModalDialogThatGoesWithTheWork) {
  TProgressSteps steps;
  QWidget* dialogAtFirstStep = nullptr;
  bool sameDialogThroughout = true;
  steps.AtStep = [&] {
    if (!dialogAtFirstStep) dialogAtFirstStep = QApplication::activeModalWidget();
    sameDialogThroughout = sameDialogThroughout && QApplication::activeModalWidget() == dialogAtFirstStep;
  };
  {
    TProgress outer;
    outer.Step("Analysing");
    {
      // Work that reports on its own within the outer work.
      TProgress inner;
      inner.Step("Writing Sheet1", 10);
      inner.Advance(5);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), dialogAtFirstStep) << "an inner progress closed the dialog";
    outer.Step("Filling the tables", 3);
  }
  ASSERT_EQ(steps.Seen.size(), 3u);
  const char* captions[] = {"Analysing", "Writing Sheet1", "Filling the tables"};
  for (size_t i = 0; i < steps.Seen.size(); ++i) {
    SCOPED_TRACE(captions[i]);
    EXPECT_EQ(steps.Seen[i].Caption, captions[i]);
    EXPECT_EQ(steps.Seen[i].OnScreen, captions[i]);
    EXPECT_TRUE(steps.Seen[i].Modal);
  }
  EXPECT_TRUE(sameDialogThroughout);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(ProgressDialogLeft());
}

// While the dialog shows, a click on another window goes nowhere: it does
// not run its handler then, nor once the work is over.
TEST(Progress, ClicksMeanwhileAreDroppedNotKeptForLater) {
  QPushButton button("Calculate");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  button.resize(120, 40);
  button.show();
  QApplication::processEvents();
  ClickThroughWindowSystem(&button);
  QApplication::processEvents();
  ASSERT_EQ(clicks, 1) << "the click does not reach an idle window";

  TProgressSteps steps;
  steps.AtStep = [&] { ClickThroughWindowSystem(&button); };
  {
    TProgress work;
    work.Step("Analysing");
    work.Step("Filling the tables");
  }
  QApplication::processEvents();
  EXPECT_EQ(steps.Seen.size(), 2u);
  EXPECT_EQ(clicks, 1);
}

// The windows paint in the middle of the work; their timers' handlers wait
// until it is over.
TEST(Progress, TimersDoNotTickInTheMiddleOfTheWork) {
  int ticks = 0;
  TTimer timer(nullptr, 0, [&] { ++ticks; });
  timer.SetEnabled(true);
  TProgressSteps steps;
  std::vector<int> ticksAtSteps;
  steps.AtStep = [&] { ticksAtSteps.push_back(ticks); };
  {
    TProgress work;
    for (const char* step : {"Analysing", "Filling the tables", "Drawing the charts"}) work.Step(step);
  }
  EXPECT_EQ(ticksAtSteps, (std::vector<int>{0, 0, 0}));
  QApplication::processEvents();
  EXPECT_GT(ticks, 0);
}

// Work that shows no dialog drops what the user clicks meanwhile too: a
// click the window system delivers during the work goes nowhere, and one
// still waiting when the work ends does not run afterwards.
TEST(Progress, ClicksDuringWorkThatShowsNoDialogAreDropped) {
  TButton b;
  {
    TProgress work;
    work.Step("Analysing");
    ClickThroughWindowSystem(&b.Button);
    PostClickAsUser(&b.Button);  // waiting when the work ends
    work.Advance(1);
  }
  EXPECT_FALSE(ProgressDialogLeft());
  QApplication::processEvents();
  EXPECT_EQ(b.Clicks, 0);
  ClickThroughWindowSystem(&b.Button);
  PostClickAsUser(&b.Button);
  QApplication::processEvents();
  EXPECT_EQ(b.Clicks, 2) << "clicks after the work count again";
}

// Work that shows its own progress in a window lets the windows paint: input
// is dropped, the toolkit's own timers run, the windows' timers do not.
TEST(Progress, LettingTheWindowsPaintDropsInputAndHoldsTheWindowsTimers) {
  TButton b;
  bool toolkitTimerRan = false;
  int ticks = 0;
  TTimer timer(nullptr, 0, [&] { ++ticks; });
  {
    TProgress work;
    QTimer::singleShot(0, [&toolkitTimerRan] { toolkitTimerRan = true; });
    timer.SetEnabled(true);
    PostClickAsUser(&b.Button);
    work.LetWindowsPaint();
    EXPECT_TRUE(toolkitTimerRan);
    EXPECT_EQ(ticks, 0);
    PostClickAsUser(&b.Button);  // waiting when the work ends
  }
  EXPECT_EQ(ticks, 0);
  QApplication::processEvents();
  EXPECT_EQ(b.Clicks, 0);
  EXPECT_GT(ticks, 0);
}

// A dialog that asks in the middle of the work takes the user's answer.
TEST(Progress, ADialogAskedDuringTheWorkTakesItsAnswer) {
  TProgressSteps steps;
  int result = -1;
  {
    TProgress work;
    work.Step("Analysing");
    QDialog ask;
    QPushButton* ok = new QPushButton("OK", &ask);
    ok->resize(80, 30);
    QObject::connect(ok, &QPushButton::clicked, &ask, &QDialog::accept);
    QTimer::singleShot(0, ok, [ok] { ClickThroughWindowSystem(ok); });
    result = ask.exec();
  }
  EXPECT_EQ(result, QDialog::Accepted);
}

// One long call runs on a worker while the windows keep painting; what it
// throws reaches the caller.
TEST(Progress, WorkOnAWorkerLetsTheWindowsPaintAndPassesItsErrorOn) {
  TProgressSteps steps;
  std::atomic<bool> painted = false;
  bool sawPaint = false;
  {
    TProgress work;
    work.Step("Compressing");
    QTimer::singleShot(0, [&painted] { painted = true; });
    work.RunOnWorker([&] {
      // Waits for the windows to process their events; a generous bound
      // keeps a fault from hanging the test.
      for (int i = 0; i < 2000 && !painted; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      sawPaint = painted;
    });
    EXPECT_THROW(work.RunOnWorker([] { throw std::runtime_error("disk full"); }), std::runtime_error);
  }
  EXPECT_TRUE(sawPaint);
  EXPECT_EQ(steps.Captions(), (std::vector<QString>{"Compressing"}));
}

}  // namespace
