#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sleep/file/PFile.h"
#include "sleep/file/ScoreFile.h"
#include "sleep/scoring/Scores.h"

inline constexpr int kSubEpochCount = 10;

// Fills scores.Segs[0 .. epochCount - 1] from the activity of the signed
// 8-bit samples raw (see TShownSignal::Activity), epochs of samplesPerEpoch
// values each; the last samplesPerEpoch mod 10 values of an epoch count in its
// own statistics but in no sub-epoch. Uses the scores' buffers, which must be
// sized (AutoScore does so).
void MeasureEpochs(TScores& scores, const int8_t* raw, int epochCount, int samplesPerEpoch);

// The ordered rule passes over epochs 0 .. n - 1 of states; every comparison
// is strict.
// 1: every epoch sleep, then wake when SD / Mean > 1.5 or Max / Mean > 12
//    (neither rule applies to an epoch whose mean is 0).
void RulePassSpread(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n);
// 2: wake when one half's mean exceeds 1.5 times the other's, or one half's
//    largest sub-epoch mean exceeds 2 times the other's.
void RulePassHalves(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n);
// 3: for epochs 1 .. n - 2 in ascending order, in place: wake when Max exceeds
//    1.8 times a neighbour's, MaxOfMeans or Mean 1.5 times a neighbour's, or
//    when both neighbours are wake (the right one as pass 2 left it).
void RulePassNeighbours(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n);
// M: the mean of the epoch means of the sleep epochs; 0 when there is none.
double SleepMeanOf(const std::vector<TSeg>& segs, const std::vector<int8_t>& states, int n);
// 4: sleep when Mean < 0.5 M.
void RulePassQuiet(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n, double sleepMean);
// 5: wake when MaxOfMeans > 2 M (after pass 4, so such an epoch ends wake).
void RulePassPeaks(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n, double sleepMean);

enum class TScoreKeeping {
  RescoreAll,  // every epoch gets the automatic state (the Auto Score button)
  KeepScored,  // epochs already holding a state keep it (loading a recording)
};

// Scores every whole epoch of the recording wake or sleep. The recording's
// shown signal becomes its activity (the padding's stays as it was), and the
// parameter block's epoch length, epoch count and sub-epoch count are set.
// States past the last epoch keep their values.
void AutoScore(TScores& scores, TPFile& file, int samplesPerSecond,
               TScoreKeeping keeping = TScoreKeeping::RescoreAll);

// How many of the recording's epochs hold a state other than the one
// AutoScore would give them: the epochs corrected by hand, whether typed
// since the load or read from the score file. Changes nothing.
int EpochsUnlikeAutoScore(const TScores& scores, const TPFile& file, int samplesPerSecond);

// What loading a recording does to its scores: a fresh parameter block and
// all states unscored (with the padding past the last epoch), then the score
// file's block and states when scoreFileName holds a score file of this
// recording, then automatic scoring of the epochs the file left unscored.
// A refused score file leaves the automatic scores; the result says why.
TScoreFileResult ScoreLoadedRecording(TScores& scores, TPFile& file, int samplesPerSecond,
                                      const std::string& scoreFileName);
