#pragma once

#include <cstdint>

class QString;
class TSleepSession;

// Writing the session's scores to score files, and asking the user before
// hand scores that cannot be written are dropped; the sleep score window and
// the raw-data viewer both save through these.

// Writes the parameter block and the first stateCount states to fileName; a
// failure is reported in a message box.
bool StoreScoreFile(TSleepSession& session, const QString& fileName, int64_t stateCount);
// Writes every epoch's state to the session's score file. A score file that
// was refused when the recording was loaded is replaced only when the user
// agrees. False when nothing was written.
bool SaveScoresToScoreFile(TSleepSession& session);
// Writes the hand scores that the score file does not hold yet; true when
// none is left unsaved.
bool SaveHandScores(TSleepSession& session);
// SaveHandScores before the scores held are replaced or dropped; when they
// cannot be saved, the user is asked whether to discard them. True when the
// caller may go on.
bool SaveBeforeDropping(TSleepSession& session);
