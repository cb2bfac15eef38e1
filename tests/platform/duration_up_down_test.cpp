/*
 * These tests check how a duration set splits seconds into day, hour, minute and second up-downs
 * and reads them back. Days are clamped at the field's maximum, and without a day field the hours
 * are taken within one day. They also check that each field's object name and tooltip come from
 * the look's Prefix and Holds, that only user edits run the change handler, and that typed fields
 * wait for Enter. A row with DaySlot lines its fields up under a row with days.
 */
#include "platform/DurationUpDown.h"
#include "platform/UpDown.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Maxima are given in the order day, hour, minute, second; the fields test below reads the day and
// hour limits back.
TDurationLook DelayLook(bool withDays, bool typed = false) {
  TDurationLook look;
  look.Prefix = "Delay";
  look.Maxima = {100, 23, 59, 59};
  look.Holds = "Analysis delay";
  look.WithDays = withDays;
  look.Typed = typed;
  return look;
}

TEST(DurationUpDownTest, SpansSplitIntoTheFieldsAndBack) {
  struct TCase {
    int64_t set;
    int64_t read;  // what the fields hold afterwards
  };
  // For example, 3 days 7:08:09 is 284889 seconds. Setting 250 days and 5 seconds reads back as
  // 8640005, because days stop at 100.
  const TCase cases[] = {
      {0, 0},
      {59, 59},
      {3600 + 61, 3600 + 61},
      {86400 - 1, 86400 - 1},
      {3 * 86400 + 7 * 3600 + 8 * 60 + 9, 3 * 86400 + 7 * 3600 + 8 * 60 + 9},
      {100 * 86400 + 5, 100 * 86400 + 5},
      {250 * 86400 + 5, 100 * 86400 + 5},  // days stop at the field's end
  };
  TDurationUpDown span(DelayLook(true));
  for (const TCase& c : cases) {
    span.SetSeconds(c.set);
    EXPECT_EQ(span.Seconds(), c.read) << c.set;
  }
}

TEST(DurationUpDownTest, WithoutDaysTheHoursAreOfTheDay) {
  TDurationUpDown span(DelayLook(false));
  EXPECT_EQ(span.Day, nullptr);
  // 86400 + 7203 seconds is one day, two hours and three seconds. With no day field the day is
  // dropped, leaving 7203.
  span.SetSeconds(86400 + 2 * 3600 + 3);
  EXPECT_EQ(span.Hour->Position(), 2);
  EXPECT_EQ(span.Seconds(), 2 * 3600 + 3);
}

TEST(DurationUpDownTest, FieldsKeepTheirNamesAndSayWhatTheyHold) {
  TDurationUpDown span(DelayLook(true));
  span.show();
  const TUpDown* fields[] = {span.Day, span.Hour, span.Min, span.Sec};
  const char* names[] = {"DelayDayUpDown", "DelayHourUpDown", "DelayMinUpDown", "DelaySecUpDown"};
  const char* tips[] = {"Analysis delay, days", "Analysis delay, hours", "Analysis delay, minutes",
                        "Analysis delay, seconds"};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(fields[f]->objectName(), names[f]);
    EXPECT_EQ(fields[f]->toolTip(), tips[f]);
    EXPECT_EQ(fields[f]->width(), fields[0]->width());
  }
  EXPECT_EQ(span.Day->maximum(), 100);
  EXPECT_EQ(span.Hour->maximum(), 23);
}

TEST(DurationUpDownTest, OnlyTheUsersChangeRunsTheHandlerAndTypedFieldsWaitForEnter) {
  TDurationUpDown span(DelayLook(true, true));
  span.show();
  int runs = 0;
  span.OnChange([&runs] { ++runs; });
  // A change from code must not count as the user's.
  span.SetSeconds(3600);
  EXPECT_EQ(runs, 0);
  span.Min->setFocus();
  span.Min->selectAll();
  // Typing replaces the selected minutes, but nothing counts until Return. After it the sum is
  // 3600 + 720 = 4320.
  QTest::keyClicks(span.Min, "12");
  EXPECT_EQ(runs, 0);
  QTest::keyClick(span.Min, Qt::Key_Return);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(span.Seconds(), 3600 + 12 * 60);
}



TEST(DurationUpDownTest, ARowWithoutDaysKeepingTheDaySlotLinesUpUnderARowWithDays) {
  QWidget panel;
  auto* column = new QVBoxLayout(&panel);
  auto* withDays = new TDurationUpDown(DelayLook(true));
  TDurationLook blockLook = DelayLook(false);
  blockLook.Prefix = "Block";
  blockLook.DaySlot = true;
  auto* block = new TDurationUpDown(blockLook);
  column->addWidget(withDays);
  column->addWidget(block);
  panel.show();
  // Maps each field's top-left corner into panel coordinates, so fields in different rows compare
  // on one x scale.
  const auto left = [&panel](const QWidget* field) { return field->mapTo(&panel, QPoint(0, 0)).x(); };
  EXPECT_EQ(left(block->Hour), left(withDays->Hour));
  EXPECT_EQ(left(block->Sec), left(withDays->Sec));
}
}  // namespace
