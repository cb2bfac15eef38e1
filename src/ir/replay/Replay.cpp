/*
 * Drives the replay. Buttons call Start or Stop, and each timer tick moves the scroll bar to
 * PlayRecord and then steps PlayRecord once in PlayDirection. Every scroll bar move goes through
 * MoveScrollBar, which clamps Position to the loaded records and makes PlayRecord follow. Start
 * recomputes Range through SetPlayWindow before the timer runs, so ticks test the current range.
 */
#include "ir/replay/Replay.h"

#include <algorithm>

#include "ir/replay/ReplayClock.h"

namespace {

// With no records the last record is 0, so the clamp runs over 0..0 instead of an inverted 0..-1,
// which std::clamp does not allow.
int64_t LastRecord(const TReplaySource& source) { return std::max<int64_t>(source.RecordCount - 1, 0); }

}  // namespace

void TReplay::Reset() { ShowTrace = ShowTracePoints = Playing = false; }

void TReplay::MoveScrollBar(int64_t position, const TReplaySource& source) {
  Position = std::clamp<int64_t>(position, 0, LastRecord(source));
  PlayRecord = Position;
}

void TReplay::SetPlayWindow(const TReplaySource& source) {
  Range = PlayRange(source.AnalysisWindow, source.RangeEntry, source.BlockLength, source.RecordRate,
                    source.RecordCount);
  // The test is strict, so a position on Range.First is also reset: to First going forward, or to
  // End - 1 going backward.
  if (!(Range.First < PlayRecord && PlayRecord < Range.End)) {
    // Backward from the range's last record: the record after it may lie
    // past the recording.
    PlayRecord = PlayDirection == -1 && !Range.Empty() ? Range.End - 1 : Range.First;
  }
  MoveScrollBar(PlayRecord, source);
}

void TReplay::Start(int direction, int speed, const TReplaySource& source) {
  if (!source.AnalysisDone) return;
  Reset();
  PlayDirection = direction;
  PlaySpeed = speed;
  SetPlayWindow(source);
  // Resumes from where SetPlayWindow left the scroll bar.
  PlayRecord = Position;
  Playing = true;
  // Speed 10 gives 25 ms and speed 2 gives 125 ms; the max keeps a speed of 0 or below from
  // dividing by zero.
  TimerInterval = 250 / std::max(speed, 1);
  TimerEnabled = true;
  RangeListEnabled = false;
}

void TReplay::Press(TReplayButton button, const TReplaySource& source) {
  switch (button) {
    case TReplayButton::Play: Start(1, 1, source); break;
    case TReplayButton::FF2X: Start(1, 2, source); break;
    case TReplayButton::FF10: Start(1, 10, source); break;
    case TReplayButton::Rewind:
      TimerEnabled = false;
      // Start turns the timer back on with the rewind interval.
      Start(-1, 10, source);
      break;
    case TReplayButton::Pause: TimerEnabled = false; break;
    case TReplayButton::Stop: Stop(); break;
    case TReplayButton::Clear:
      Reset();
      RangeListEnabled = true;
      break;
  }
}

void TReplay::Stop() {
  Playing = false;
  TimerEnabled = false;
  Position = PlayRecord = 0;
  Reset();
  RangeListEnabled = true;
}

TTickResult TReplay::Tick(const TReplaySource& source) {
  // A tick already queued when the timer went off.
  if (!TimerEnabled) return TTickResult::Idle;
  // Forward play ends once PlayRecord reaches the range's last record, End - 1; Stop also puts
  // Position and PlayRecord back to 0.
  if (PlayDirection > 0 && PlayRecord >= Range.End - 1) {
    Stop();
    return TTickResult::Stopped;
  }
  // Backward play halts at First + 1 and keeps its position, so a later Play resumes from the
  // scroll bar.
  if (PlayDirection < 0 && PlayRecord <= Range.First + 1) {
    TimerEnabled = false;
    Playing = false;
    return TTickResult::Halted;
  }
  if (!Playing) return TTickResult::Idle;
  MoveScrollBar(PlayRecord, source);
  PlayRecord += PlayDirection;
  // The clock is refreshed only every fourth record, in whole seconds: record 1204 at 10 per
  // second shows 120 s. With no header or a rate of 0, the text stays as it was.
  if (PlayRecord % 4 == 0 && source.Header && source.RecordRate > 0)
    ClockText = ReplayClockText(*source.Header, PlayRecord / source.RecordRate);
  return TTickResult::Advanced;
}

void TReplay::Scrub(int64_t position, const TReplaySource& source) { MoveScrollBar(position, source); }

void TReplay::ShowTraceOf(const TReplaySource& source) {
  ShowTrace = ShowTracePoints = true;
  SetPlayWindow(source);
}
