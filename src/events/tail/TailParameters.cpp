/*
 * Turns the tail suspension window's controls into analysis parameters and writes them into the
 * analysis object, all in 60-s blocks. ReadTailParameters parses the start text, checks it against
 * the recording's length and caps the length; its result carries either a Problem or the values
 * that ApplyTailParameters copies into TData, together with the block count and the samples per
 * block.
 */
#include "events/tail/TailParameters.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// Every block is one minute; the start and the analysis length are whole multiples of it.
constexpr int32_t kBlockLength = 60;

// A whole number as the platform's conversion reads one (an optional sign,
// then digits), blanks around it allowed; -1 for any other text, which, as a
// negative, is no start either.
int64_t WholeSeconds(const std::string& text) {
  // Only spaces are trimmed: a tab or other blank makes the text invalid.
  size_t i = text.find_first_not_of(' ');
  const size_t end = text.find_last_not_of(' ');
  if (i == std::string::npos) return -1;
  const bool negative = text[i] == '-';
  if (negative || text[i] == '+') ++i;
  if (i > end) return -1;
  int64_t value = 0;
  for (; i <= end; ++i) {
    // The check runs before each multiplication, so a long run of digits returns -1 instead of
    // overflowing. "-0" parses as 0, a valid start.
    if (!std::isdigit(static_cast<unsigned char>(text[i])) || value > 1'000'000'000) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

TTailParameters ReadTailParameters(const TTailControls& controls, int32_t recordingSeconds) {
  TTailParameters p;
  const int64_t start = WholeSeconds(controls.StartText);
  // The latest start that still leaves a whole block: a 330-s recording gives (5 - 1) * 60 = 240;
  // a 59-s recording gives -60, which selects the "at least one minute" message below.
  const int64_t lastStart = (int64_t(recordingSeconds) / kBlockLength - 1) * kBlockLength;
  char text[240];
  // Unreadable text arrives here as -1 and is reported together with starts that are not whole
  // minutes.
  if (start < 0 || start % kBlockLength != 0) {
    std::snprintf(text, sizeof text,
                  "'%s' is not a valid analysis start: give whole minutes in seconds (0, 60, 120, ...).",
                  controls.StartText.c_str());
    p.Problem = text;
    return p;
  }
  if (start > lastStart) {
    if (lastStart < 0)
      std::snprintf(text, sizeof text, "The recording is %d s long: at least one minute is needed for an analysis.",
                    recordingSeconds);
    else
      std::snprintf(text, sizeof text,
                    "The analysis start %lld s leaves less than a minute of the %d-s recording: the latest "
                    "start is %lld s.",
                    static_cast<long long>(start), recordingSeconds, static_cast<long long>(lastStart));
    p.Problem = text;
    return p;
  }
  p.StartSecond = int32_t(start);
  // Whole minutes after the start: 330 s recorded with a start of 120 gives 210 / 60 * 60 = 180.
  const int32_t available = (recordingSeconds - p.StartSecond) / kBlockLength * kBlockLength;
  // The slider's length is used as given; only an upper cap is applied, so a length of 300 becomes
  // 180 in that example.
  p.AnalysisLength = std::min(controls.LengthPosition, available);
  p.ThresholdPercent = controls.ThresholdPercent;
  p.TimeThreshold = controls.TimeThreshold;
  return p;
}

void ApplyTailParameters(const TTailParameters& p, int32_t sampleRate, TData& data) {
  data.StartSecond = p.StartSecond;
  // The 0-based block at the start: a start of 120 s is block 2.
  data.StartBlock = p.StartSecond / kBlockLength;
  data.AnalysisLength = p.AnalysisLength;
  data.AnalysisBlocks = p.AnalysisLength / kBlockLength;
  data.SetRate(sampleRate);
  // Blocks are counted from time 0 to the end of the analysis, not from the start: a start of 120
  // with a length of 180 gives 5 blocks of 6,000 samples each at 100 per second.
  data.SetBlocks((p.StartSecond + p.AnalysisLength) / kBlockLength, kBlockLength, kBlockLength * sampleRate);
  data.SetAmpThreshold(p.ThresholdPercent);
  data.TimeThreshold = p.TimeThreshold;
}
