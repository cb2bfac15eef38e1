#pragma once

#include <cstdint>
#include <string>

#include "ir/replay/PlayRange.h"

struct IRFileHeader;

// What the replay runs over: the locomotion window's last analysis and the
// entry chosen in its time-range list.
struct TReplaySource {
  bool AnalysisDone = false;
  TRecordRange AnalysisWindow;
  int RangeEntry = 0;        // 0 or below: the whole window; n: block n
  int32_t BlockLength = 0;   // seconds
  int32_t RecordRate = 0;    // records per second
  int64_t RecordCount = 0;   // records loaded; the scroll bar runs over 0 .. RecordCount - 1
  const IRFileHeader* Header = nullptr;  // start of the clock; none: the clock stays
};

enum class TReplayButton { Play, FF2X, FF10, Rewind, Pause, Stop, Clear };

// What a timer tick did to the cage drawing.
enum class TTickResult {
  Idle,      // nothing: not playing
  Advanced,  // the scroll bar moved to the next record: redraw
  Stopped,   // the forward end: the replay stopped and the drawing is cleared
  Halted,    // the backward end: the replay halted, the drawing stays as it is
};

// The replay of a run on the cage drawing, without the window: the record
// shown, the range it runs over, the drawing flags and the state of the
// controls it drives (scroll bar, timer, time-range list, clock text). The
// window copies those to its controls after each call and repaints the cage
// chart; the timer's handler calls Tick.
//
// States: idle (not playing, timer off), playing (playing, timer on), paused
// (playing, timer off) and scrubbing (playing while the scroll bar is
// dragged). A Reset from another operation clears Playing but leaves the
// timer running; its ticks then neither advance nor draw.
class TReplay {
 public:
  // The record the cage drawing shows: the scroll bar's position. A tick
  // moves the scroll bar to PlayRecord and only then advances PlayRecord,
  // so the drawing never runs ahead of the scroll bar.
  int64_t PlayRecord = 0;
  int32_t PlayDirection = 1;  // +1 forward, -1 backward
  int32_t PlaySpeed = 1;      // 1, 2 or 10; kept so a mode switch can restart the replay
  TRecordRange Range;         // of the replay and of the trace
  bool Playing = false;       // the cage chart draws the replay position
  bool ShowTrace = false;     // the cage chart draws the trace of Range
  bool ShowTracePoints = false;

  int64_t Position = 0;  // the scroll bar
  bool TimerEnabled = false;
  int TimerInterval = 25;  // ms
  bool RangeListEnabled = false;
  std::string ClockText = "Time";

  // The cage chart's reset: trace and replay position no longer drawn.
  void Reset();
  // The range of the replay and the trace from the source; the position
  // stays when it lies strictly inside, else goes to the range's first record
  // (forward) or its last (backward).
  void SetPlayWindow(const TReplaySource& source);
  // Nothing before the first analysis. Otherwise a reset, the range, and a
  // timer of 250 / speed ms from the scroll bar's position.
  void Start(int direction, int speed, const TReplaySource& source);
  void Press(TReplayButton button, const TReplaySource& source);
  void Stop();
  TTickResult Tick(const TReplaySource& source);
  // The scroll bar moved (by the user or by the replay): the replay follows.
  void Scrub(int64_t position, const TReplaySource& source);
  // The scroll bar took the focus: dragging it shows the replay position,
  // unless a trace is shown.
  void EnterScrollBar() { Playing = !ShowTrace; }
  // The Trace button: the trace and its dots of the chosen time range.
  void ShowTraceOf(const TReplaySource& source);

 private:
  void MoveScrollBar(int64_t position, const TReplaySource& source);
};
