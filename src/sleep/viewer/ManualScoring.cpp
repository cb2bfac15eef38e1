#include "sleep/viewer/ManualScoring.h"

#include <algorithm>

namespace {

bool IsFillKey(int key) {
  using namespace ScoringKey;
  return key == Right || key == NumpadMultiply || key == Fill || key == NumpadFill;
}

// Copies the state before the current epoch into the epochs up to end
// (exclusive), the current epoch advancing past each.
void FillTo(int& epoch, std::vector<int8_t>& states, int end, TKeyResult& result) {
  const int8_t state = states[size_t(epoch - 1)];
  result.FirstChanged = epoch;
  for (; epoch < end; ++epoch) states[size_t(epoch)] = state;
  result.ChangedCount = end - result.FirstChanged;
}

void Score(int& epoch, std::vector<int8_t>& states, int8_t state, TKeyResult& result) {
  states[size_t(epoch)] = state;
  result.FirstChanged = epoch;
  result.ChangedCount = 1;
  ++epoch;
}

}  // namespace

TKeyResult PressScoringKey(TScoringPosition& position, std::vector<int8_t>& states, int epochCount,
                           int virtualKey) {
  using namespace ScoringKey;
  TKeyResult result;
  int& e = position.Epoch;
  // The states may be shorter than the recording claims only if the caller
  // broke its promise; never index past them.
  const int n = std::min(epochCount, int(states.size()));
  if (e < 0 || e >= n) {
    result.Ignored = true;
    return result;
  }
  const int before = e;
  const int pageStart = PageOf(e) * kEpochsPerPage;
  const bool atPageStart = e == pageStart;

  if (virtualKey == Wake || virtualKey == NumpadWake) {
    Score(e, states, 1, result);
  } else if (virtualKey == Sleep || virtualKey == NumpadSleep) {
    Score(e, states, 2, result);
  } else if (virtualKey == Space) {
    ++e;
  } else if (atPageStart) {
    if ((virtualKey == Left || virtualKey == Back) && e > 0) --e;
  } else if (virtualKey == Left) {
    --e;
  } else if (IsFillKey(virtualKey)) {
    FillTo(e, states, std::min({e + kFillLength, pageStart + kEpochsPerPage, n}), result);
  } else if (virtualKey == NumpadPlus) {
    FillTo(e, states, std::max(e, std::min(pageStart + kEpochsPerPage - 1, n)), result);
  }

  position.FurthestEpoch = std::max(position.FurthestEpoch, e);
  result.NewPage = PageOf(e) != PageOf(before);
  result.Finished = e == n;
  // A save at every page start, even when the key changed nothing there, and
  // one when the last epoch is scored.
  result.Save = PositionOnPage(e) == 0 || result.Finished;
  return result;
}

TBarMove SegmentBarMove(int page, int segment, int epochCount) {
  const int last = std::max(epochCount - 1, 0);
  const int epoch = std::clamp(page * kEpochsPerPage + segment, 0, last);
  return {epoch, PositionOnPage(epoch)};
}

TBarMove PageBarMove(int page, int segment, int currentEpoch, int epochCount) {
  const int wanted = page * kEpochsPerPage + segment;
  return SegmentBarMove(page, wanted <= currentEpoch ? segment : 0, epochCount);
}
