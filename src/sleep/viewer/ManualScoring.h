#pragma once

#include <cstdint>
#include <vector>

// Manual scoring in the raw-data viewer: a page of 120 epochs, a current
// epoch that keys score and move, and the two track bars. GUI-free, so that
// every key can be tested on plain state vectors.

inline constexpr int kEpochsPerPage = 120;
// How many epochs a fill key copies into at most.
inline constexpr int kFillLength = 12;

// Windows virtual-key codes of the scoring keys.
namespace ScoringKey {
inline constexpr int Space = 0x20;
inline constexpr int Left = 0x25;
inline constexpr int Right = 0x27;
inline constexpr int Wake = 0x31;  // '1'
inline constexpr int Sleep = 0x32;  // '2'
inline constexpr int Back = 0x42;  // 'B'
inline constexpr int Fill = 0x46;  // 'F'
inline constexpr int NumpadWake = 0x61;
inline constexpr int NumpadSleep = 0x62;
inline constexpr int NumpadFill = 0x66;  // numpad 6
inline constexpr int NumpadMultiply = 0x6A;
inline constexpr int NumpadPlus = 0x6B;  // fill to the end of the page
}  // namespace ScoringKey

inline int PageOf(int epoch) { return epoch / kEpochsPerPage; }
inline int PositionOnPage(int epoch) { return epoch % kEpochsPerPage; }
// The last page that holds an epoch (0 for an empty recording).
inline int LastPage(int epochCount) { return epochCount > 0 ? PageOf(epochCount - 1) : 0; }

struct TScoringPosition {
  int Epoch = 0;          // the epoch being scored; epochCount once all are
  int FurthestEpoch = 0;  // the largest epoch a key has left
};

// What a key did, for the window to present.
struct TKeyResult {
  bool Ignored = false;   // scoring had finished: nothing happened at all
  int FirstChanged = 0;   // the epochs whose state the key wrote
  int ChangedCount = 0;
  bool NewPage = false;   // the current epoch is on another page than before
  bool Save = false;      // save the score file: a page begins, or scoring finished
  bool Finished = false;  // this key scored the recording's last epoch
};

// Applies one key to the position and the states of epochs 0 .. epochCount - 1
// (states may hold more entries; they are never written):
//   '1', '2' and numpad 1, 2   score the current epoch wake or sleep, advance
//   space                      advance
//   left arrow                 back one epoch; at a page's first epoch, to the
//                              last epoch of the page before
//   'B'                        at a page's first epoch, back a page likewise
//   right arrow, numpad *, 'F', numpad 6
//                              copy the previous epoch's state into up to 12
//                              epochs, never past the page or the recording
//   numpad +                   the same up to the page's last epoch (or the
//                              recording's end), which becomes current
// Fills need a previous epoch on the page. Once the position reaches
// epochCount no key does anything.
TKeyResult PressScoringKey(TScoringPosition& position, std::vector<int8_t>& states, int epochCount,
                           int virtualKey);

// Where the track bars put the current epoch. Neither passes the last epoch.
struct TBarMove {
  int Epoch = 0;
  int SegmentBar = 0;  // the segment bar's position to show
};
// The segment bar moved to position segment of page.
TBarMove SegmentBarMove(int page, int segment, int epochCount);
// The page bar moved to page, the segment bar at segment: the same position on
// that page when it is not after the current epoch, else the page's first epoch.
TBarMove PageBarMove(int page, int segment, int currentEpoch, int epochCount);
