// The replay's range and state machine, the timer driven by hand.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ir/model/IRFileHeader.h"
#include "ir/replay/Replay.h"

namespace {

// A 3600-record analysis window from record 100 of a 4000-record recording,
// 300-second blocks at 4 records per second.
TReplaySource Source(int entry = 0) {
  TReplaySource s;
  s.AnalysisDone = true;
  // The window is half-open and holds 3600 records; blocks of 300 s at 4 records per second are
  // 1200 records long, so block 1 is {100, 1300} and block 3 is {2500, 3700}.
  s.AnalysisWindow = {100, 3700};
  s.RangeEntry = entry;
  s.BlockLength = 300;
  s.RecordRate = 4;
  s.RecordCount = 4000;
  return s;
}

TEST(PlayRange, EntryZeroIsTheWindowAndBlockNIsClipped) {
  struct Case {
    const char* name;
    TRecordRange window;
    int entry;
    int64_t count;
    TRecordRange expected;
  } cases[] = {
      {"whole window", {100, 3700}, 0, 4000, {100, 3700}},
      {"no entry selected", {100, 3700}, -1, 4000, {100, 3700}},
      {"block 1", {100, 3700}, 1, 4000, {100, 1300}},
      {"block 3 of 300 s", {100, 3700}, 3, 4000, {2500, 3700}},
      {"last block clipped at the window", {100, 3500}, 3, 4000, {2500, 3500}},
      {"block past the window is empty", {100, 3700}, 5, 4000, {3700, 3700}},
      {"window past the records", {100, 5000}, 0, 4000, {100, 4000}},
      {"nothing loaded", {0, 0}, 0, 0, {0, 0}},
  };
  // Entry 0 or below plays the whole window, clipped to the record count. Entry n starts (n - 1) x
  // 1200 records after the window's start and ends at the next block or at the window's end,
  // whichever comes first. Block 5 would start at 4900, so it collapses to {3700, 3700}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayRange(c.window, c.entry, 300, 4, c.count), c.expected);
  }
}

// 19999 blocks of 345600 records put the start near 6.9e9, beyond a 32-bit int; the range must
// still clamp to the window's end and not wrap.
TEST(PlayRange, LongBlocksDoNotOverflow) {
  // Block 20000 of one-day blocks at 4 records per second lies 6.9e9 records on.
  EXPECT_EQ(PlayRange({0, 1000}, 20000, 86400, 4, 1000), (TRecordRange{1000, 1000}));
}

// One step of a scenario and the state expected after it.
struct Press {
  TReplayButton Button;
};
struct Ticks {
  int Count;
};
struct Scrub {
  int64_t Position;
};
// Enter, Trace and Reset carry nothing; Apply maps them to EnterScrollBar, ShowTraceOf and Reset.
struct Enter {};
struct Trace {};
struct Reset {};
using Step = std::variant<Press, Ticks, Scrub, Enter, Trace, Reset>;

// Timer and Interval are compared with TimerEnabled and TimerInterval, and ListEnabled with
// RangeListEnabled; Direction is 1 forward and -1 for Rewind.
struct Expect {
  int64_t PlayRecord, Position;
  bool Playing, Timer;
  int Interval;
  int Direction;
  bool ListEnabled;
};

struct Scenario {
  const char* Name;
  int Entry;
  std::vector<Step> Steps;
  Expect After;
};

// Every alternative is checked in turn, but a variant holds only one, so each step makes one kind
// of call; Ticks calls Tick Count times.
void Apply(TReplay& r, const TReplaySource& s, const Step& step) {
  if (auto* p = std::get_if<Press>(&step)) r.Press(p->Button, s);
  if (auto* t = std::get_if<Ticks>(&step))
    for (int k = 0; k < t->Count; ++k) r.Tick(s);
  if (auto* m = std::get_if<Scrub>(&step)) r.Scrub(m->Position, s);
  if (std::holds_alternative<Enter>(step)) r.EnterScrollBar();
  if (std::holds_alternative<Trace>(step)) r.ShowTraceOf(s);
  if (std::holds_alternative<Reset>(step)) r.Reset();
}

using B = TReplayButton;

TEST(Replay, StateMachine) {
  // A tick draws PlayRecord and then moves it, so while playing forward Position trails it by one:
  // one tick after Play gives 101 and 100. Intervals are 250, 125 and 25 for Play, 2 X and 10 X,
  // and Rewind uses 25. Reaching the range's end zeroes both records and turns the range list back
  // on, while a rewind halts with its records kept and the list still off.
  const Scenario scenarios[] = {
      {"Play starts at the window's first record", 0, {Press{B::Play}}, {100, 100, true, true, 250, 1, false}},
      {"a tick shows the record, then advances", 0, {Press{B::Play}, Ticks{1}},
       {101, 100, true, true, 250, 1, false}},
      {"2 X FF", 0, {Press{B::FF2X}}, {100, 100, true, true, 125, 1, false}},
      {"10 X FF", 0, {Press{B::FF10}}, {100, 100, true, true, 25, 1, false}},
      // 3598 ticks bring the replay to record 3699 = EndRecord - 1.
      {"forward just before the end", 0, {Press{B::Play}, Ticks{3599}}, {3699, 3698, true, true, 250, 1, false}},
      {"forward end stops and returns the scroll bar to 0", 0, {Press{B::Play}, Ticks{3600}},
       {0, 0, false, false, 250, 1, true}},
      // Backward from the window's last record (not the one after it).
      {"Rewind starts at the last record", 0, {Press{B::Rewind}}, {3699, 3699, true, true, 25, -1, false}},
      {"Rewind halts at PlayFirstRecord + 1 and leaves the scroll bar", 0, {Press{B::Rewind}, Ticks{3600}},
       {101, 102, false, false, 25, -1, false}},
      {"Pause keeps the position drawn", 0, {Press{B::Play}, Ticks{10}, Press{B::Pause}},
       {110, 109, true, false, 250, 1, false}},
      {"Play after Pause resumes inside the range", 0,
       {Press{B::Play}, Ticks{10}, Press{B::Pause}, Press{B::Play}}, {110, 110, true, true, 250, 1, false}},
      {"Play after Pause at the first record restarts there", 0,
       {Press{B::Play}, Press{B::Pause}, Press{B::Play}}, {100, 100, true, true, 250, 1, false}},
      {"Stop", 0, {Press{B::FF10}, Ticks{5}, Press{B::Stop}}, {0, 0, false, false, 25, 1, true}},
      {"Clear resets the drawing but not the timer", 0, {Press{B::Play}, Ticks{5}, Press{B::Clear}},
       {105, 104, false, true, 250, 1, true}},
      {"after a reset the running timer neither advances nor draws", 0, {Press{B::Play}, Ticks{5}, Reset{}, Ticks{5}},
       {105, 104, false, true, 250, 1, false}},
      {"scrubbing shows the replay at the scroll bar", 0, {Enter{}, Scrub{500}},
       {500, 500, true, false, 25, 1, false}},
      {"scrubbing a trace does not show the replay", 0, {Trace{}, Enter{}, Scrub{500}},
       {500, 500, false, false, 25, 1, false}},
      {"scrolling past the recording is held at its last record", 0, {Scrub{9999}},
       {3999, 3999, false, false, 25, 1, false}},
      {"Play from a scrubbed position inside the range", 0, {Scrub{2000}, Press{B::Play}},
       {2000, 2000, true, true, 250, 1, false}},
      {"Play from a position outside the block", 3, {Scrub{2000}, Press{B::Play}},
       {2500, 2500, true, true, 250, 1, false}},
      {"block 3 ends at its last record", 3, {Press{B::Play}, Ticks{1200}}, {0, 0, false, false, 250, 1, true}},
      {"an empty block stops at the first tick", 5, {Press{B::Play}, Ticks{1}}, {0, 0, false, false, 250, 1, true}},
      {"rewinding an empty block halts at once", 5, {Press{B::Rewind}, Ticks{1}},
       {3700, 3700, false, false, 25, -1, false}},
  };
  // Each scenario gets a fresh TReplay and a source built for its Entry, so no state carries from
  // one scenario to the next.
  for (const Scenario& sc : scenarios) {
    SCOPED_TRACE(sc.Name);
    TReplay r;
    const TReplaySource s = Source(sc.Entry);
    for (const Step& step : sc.Steps) Apply(r, s, step);
    EXPECT_EQ(r.PlayRecord, sc.After.PlayRecord);
    EXPECT_EQ(r.Position, sc.After.Position);
    EXPECT_EQ(r.Playing, sc.After.Playing);
    EXPECT_EQ(r.TimerEnabled, sc.After.Timer);
    EXPECT_EQ(r.TimerInterval, sc.After.Interval);
    EXPECT_EQ(r.PlayDirection, sc.After.Direction);
    EXPECT_EQ(r.RangeListEnabled, sc.After.ListEnabled);
  }
}

// Until AnalysisDone is set, Play starts neither the replay nor its timer, and a tick reports
// Idle.
TEST(Replay, NothingBeforeTheFirstAnalysis) {
  TReplaySource s = Source();
  s.AnalysisDone = false;
  TReplay r;
  r.Press(TReplayButton::Play, s);
  EXPECT_FALSE(r.Playing);
  EXPECT_FALSE(r.TimerEnabled);
  EXPECT_EQ(r.Tick(s), TTickResult::Idle);
}

// Scrubbing to 3699, the window's last record, makes the next forward tick Stopped. Rewinding and
// then scrubbing to 101 makes the next tick Halted. Once the timer is off, later ticks are Idle
// and leave Position where it was.
TEST(Replay, TickResultsTellTheWindowWhatToRedraw) {
  const TReplaySource s = Source();
  TReplay r;
  r.Press(TReplayButton::Play, s);
  EXPECT_EQ(r.Tick(s), TTickResult::Advanced);
  r.Scrub(3699, s);
  EXPECT_EQ(r.Tick(s), TTickResult::Stopped);
  r.Press(TReplayButton::Rewind, s);
  r.Scrub(101, s);
  EXPECT_EQ(r.Tick(s), TTickResult::Halted);
  EXPECT_EQ(r.Tick(s), TTickResult::Idle);  // the timer is off; a late tick changes nothing
  EXPECT_EQ(r.Position, 101);
}

// ShowTraceOf takes the range of the source's entry, here block 3, and moves Position to its
// start. A later Play with entry 0 clears both trace flags and widens the range back to the whole
// window.
TEST(Replay, StartResetsTheTraceAndTraceSetsTheRange) {
  TReplay r;
  r.ShowTraceOf(Source(3));
  EXPECT_TRUE(r.ShowTrace);
  EXPECT_TRUE(r.ShowTracePoints);
  EXPECT_EQ(r.Range, (TRecordRange{2500, 3700}));
  EXPECT_EQ(r.Position, 2500);
  r.Press(TReplayButton::Play, Source(0));
  EXPECT_FALSE(r.ShowTrace);
  EXPECT_FALSE(r.ShowTracePoints);
  EXPECT_EQ(r.Range, (TRecordRange{100, 3700}));
}

TEST(Replay, ClockChangesOncePerSecondAndWrapsPastMidnight) {
  IRFileHeader header;
  header.Year = 2026;
  header.Month = 12;
  header.Day = 14;
  header.Hour = 23;
  header.Minute = 59;
  header.Second = 58;
  TReplaySource s = Source();
  s.AnalysisWindow = {0, 3600};
  s.Header = &header;
  TReplay r;
  // The ticks show records 0 to 11, starting from the header's 23:59:58. The text stays "Time"
  // until a whole second has played, at record 3, and then gains a second every 4 records, so the
  // step at record 7 rolls the date over to 12-15.
  r.Press(TReplayButton::Play, s);
  std::vector<std::string> clock;
  for (int k = 0; k < 12; ++k) {
    r.Tick(s);
    clock.push_back(r.ClockText);
  }
  const std::vector<std::string> expected = {
      "Time", "Time", "Time", "2026-12-14 23:59:59", "2026-12-14 23:59:59", "2026-12-14 23:59:59",
      "2026-12-14 23:59:59", "2026-12-15 00:00:00", "2026-12-15 00:00:00", "2026-12-15 00:00:00",
      "2026-12-15 00:00:00", "2026-12-15 00:00:01"};
  EXPECT_EQ(clock, expected);
}

}  // namespace
