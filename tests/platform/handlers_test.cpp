/*
 * These tests check which changes run the handlers attached through OnClick, OnMouseUp, OnSelect,
 * OnSelect's list index setter, OnChange and OnEvent. Changes from code run no handler, except a
 * radio button that actually changes and a scroll bar whose value moves. Mouse and keyboard run
 * the handlers once the control's state has changed. HandlersTest gives each test a shown panel
 * with a vertical layout and a run counter, and Add puts controls into it. A handler that throws
 * ends up as one message, which a TScriptedDialogs created beforehand records. TTimer is checked
 * for that same guard, and TUpDown for its 16-bit limits.
 */
#include "platform/Handlers.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class HandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setLayout(new QVBoxLayout);
    panel.show();
  }
  // Adding the control to the panel's layout makes the panel its parent. Showing it lets focus and
  // clicks reach it.
  template <class T>
  T* Add(T* control) {
    panel.layout()->addWidget(control);
    control->show();
    return control;
  }
  QWidget panel;
  int runs = 0;
};

}  // namespace

TEST_F(HandlersTest, RadioButtonClickRunsWhenCheckedFromCodeOnlyOnAChange) {
  auto* a = Add(new QRadioButton("A"));
  auto* b = Add(new QRadioButton("B"));
  a->setChecked(true);
  // The handler checks that b is already checked and a is unchecked, so it runs after the group's
  // exclusive switch.
  OnClick(b, [&] { ++runs; EXPECT_TRUE(b->isChecked()); EXPECT_FALSE(a->isChecked()); });

  b->setChecked(true);
  EXPECT_EQ(runs, 1);
  b->setChecked(true);  // already checked: no change, no click
  EXPECT_EQ(runs, 1);
  // Checking a first makes the user's click on b a real change.
  a->setChecked(true);
  ClickAsUser(b);
  EXPECT_EQ(runs, 2);
}

TEST_F(HandlersTest, MouseUpRunsOnlyOnUserActionAfterTheStateChanged) {
  auto* box = Add(new QCheckBox("Rear Count"));
  bool seen = false;
  // The handler records the checked state as it is when the mouse is released.
  OnMouseUp(box, [&] { ++runs; seen = box->isChecked(); });

  box->setChecked(true);
  box->setChecked(false);
  EXPECT_EQ(runs, 0);
  ClickAsUser(box);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(seen);
}

TEST_F(HandlersTest, EventHandlerRunsOnItsEventTypeOnlyAndThroughTheGuard) {
  QLabel label("panel");
  label.resize(100, 20);
  label.show();
  QApplication::processEvents();
  // The handler throws on purpose. The guard must catch it and report it as exactly one message,
  // which dialogs records because it was created before the resize.
  OnEvent(&label, QEvent::Resize, [&] {
    ++runs;
    EXPECT_EQ(label.width(), 333);  // after the control has its new size
    throw std::runtime_error("caught by the guard");
  });
  TScriptedDialogs dialogs;
  label.resize(333, 20);
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  // Changing the text raises no Resize event, so the count must stay at 1.
  label.setText("no resize");
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
}

TEST_F(HandlersTest, CodeSettingCheckBoxListOrUpDownRunsNoHandler) {
  auto* box = Add(new QCheckBox("Metal Top"));
  auto* list = Add(new QListWidget);
  list->addItems({"00:00", "01:00", "02:00"});
  auto* combo = Add(new QComboBox);
  combo->addItems({"1", "5", "10"});
  auto* upDown = Add(new TUpDown);
  OnClick(box, [&] { ++runs; });
  OnSelect(list, [&] { ++runs; });
  OnSelect(combo, [&] { ++runs; });
  upDown->OnChange([&] { ++runs; });

  box->setChecked(true);
  SetListIndex(list, 2);
  SetListIndex(combo, 1);
  upDown->SetPosition(7);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(upDown->Position(), 7);

  ClickAsUser(box);
  // Steps from 7 to 8 and runs the handler; together with the box's user click, that makes the
  // second run.
  upDown->stepUp();  // what the user's arrow click does
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(upDown->Position(), 8);
}

TEST_F(HandlersTest, ScrollBarChangeRunsOnEveryActualChangeFromCodeToo) {
  auto* bar = Add(new QScrollBar(Qt::Horizontal));
  bar->setRange(0, 100);
  OnChange(bar, [&] { ++runs; });
  bar->setValue(10);
  // The second setValue(10) changes nothing, so the three calls run the handler twice.
  bar->setValue(10);
  bar->setValue(11);
  EXPECT_EQ(runs, 2);
}

TEST_F(HandlersTest, UpDownPositionsAreSigned16Bit) {
  auto* upDown = Add(new TUpDown);
  upDown->SetRange(-32768, 32767);
  upDown->SetPosition(-32768);
  EXPECT_EQ(upDown->Position(), -32768);
  // At either end the step leaves the position where it was, instead of wrapping.
  upDown->stepDown();
  EXPECT_EQ(upDown->Position(), -32768);
  upDown->SetPosition(32767);
  upDown->stepUp();
  EXPECT_EQ(upDown->Position(), 32767);
}

TEST_F(HandlersTest, TimerHandlerRunsThroughTheGuard) {
  TScriptedDialogs dialogs;
  // The timer fires every millisecond and starts disabled. The loop waits up to two seconds of
  // wall time for the first tick, then turns the timer off before checking.
  TTimer timer(&panel, 1, [&] {
    ++runs;
    throw std::runtime_error("tick failed");
  });
  EXPECT_FALSE(timer.Enabled());
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (runs == 0 && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  timer.SetEnabled(false);
  ASSERT_GE(runs, 1);
  ASSERT_FALSE(dialogs.Messages.empty());
  EXPECT_EQ(dialogs.Messages[0].Text, "tick failed");
}

TEST_F(HandlersTest, LabelsNameTheirControlsForScreenReaders) {
  auto* label = Add(new QLabel("Block Size (Minutes)"));
  auto* upDown = Add(new TUpDown);
  // The buddy label's text becomes the up-down's accessible name.
  label->setBuddy(upDown);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(upDown);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Block Size (Minutes)");
}

// The keyboard changes a control as the mouse does, so it runs the same
// handlers: what a window shows is what it uses.
TEST_F(HandlersTest, KeyboardRunsTheHandlersTheMouseRuns) {
  auto* box = Add(new QCheckBox("Rear Count"));
  auto* button = Add(new QPushButton("Calculate"));
  auto* upDown = Add(new TUpDown);
  auto* list = Add(new QListWidget);
  list->addItems({"00:00", "01:00", "02:00"});
  auto* combo = Add(new QComboBox);
  combo->addItems({"1", "5", "10"});
  std::vector<std::string> seen;
  OnMouseUp(box, [&] { seen.push_back(box->isChecked() ? "box on" : "box off"); });
  OnClick(button, [&] { seen.push_back("button"); });
  upDown->OnChange([&] { seen.push_back("up-down " + std::to_string(upDown->Position())); });
  OnSelect(list, [&] { seen.push_back("list " + std::to_string(list->currentRow())); });
  OnSelect(combo, [&] { seen.push_back("combo " + combo->currentText().toStdString()); });

  TabToAsUser(box);
  // Space twice turns the box on, then off. On the button, Space, Return and Enter each click
  // once.
  KeyAsUser(Qt::Key_Space, " ");
  KeyAsUser(Qt::Key_Space, " ");
  TabToAsUser(button);
  KeyAsUser(Qt::Key_Space, " ");
  KeyAsUser(Qt::Key_Return);
  KeyAsUser(Qt::Key_Enter);
  TabToAsUser(upDown);
  // Up steps the up-down from 0 to 1, and typing 4 then reports 4.
  KeyAsUser(Qt::Key_Up);
  KeyAsUser(Qt::Key_4, "4");
  // Both selections are reset from code without a run, so each Down arrow is a real change: list
  // row 1 and combo item 5.
  SetListIndex(list, 0);
  TabToAsUser(list);
  KeyAsUser(Qt::Key_Down);
  SetListIndex(combo, 0);
  TabToAsUser(combo);
  KeyAsUser(Qt::Key_Down);

  EXPECT_EQ(seen, (std::vector<std::string>{"box on", "box off", "button", "button", "button", "up-down 1",
                                            "up-down 4", "list 1", "combo 5"}));
}

TEST_F(HandlersTest, ArrowKeysInARadioGroupRunTheNewButtonsClickAndMouseUp) {
  auto* social = Add(new QRadioButton("Social"));
  auto* lightDark = Add(new QRadioButton("Light-Dark"));
  auto* locomotion = Add(new QRadioButton("Locomotion"));
  social->setChecked(true);
  std::vector<std::string> seen;
  OnClick(lightDark, [&] { seen.push_back("light-dark click"); });
  OnMouseUp(locomotion, [&] { seen.push_back(locomotion->isChecked() ? "locomotion up, checked" : "unchecked"); });

  TabToAsUser(social);
  // The two Down presses move social to light-dark, then to locomotion. Light-dark's click runs
  // once, and so does locomotion's mouse-up.
  KeyAsUser(Qt::Key_Down);
  KeyAsUser(Qt::Key_Down);
  EXPECT_TRUE(locomotion->isChecked());
  social->setChecked(true);
  locomotion->setChecked(true);  // from code: the mouse-up handler stays quiet
  TabToAsUser(locomotion);
  // Space on the already checked locomotion still runs its mouse-up, which gives the third entry.
  KeyAsUser(Qt::Key_Space, " ");

  EXPECT_EQ(seen, (std::vector<std::string>{"light-dark click", "locomotion up, checked", "locomotion up, checked"}));
}
