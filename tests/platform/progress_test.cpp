#include "platform/Application.h"
#include "platform/Progress.h"
#include "platform/Timer.h"
#include "support/ProgressSteps.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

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

}  // namespace
