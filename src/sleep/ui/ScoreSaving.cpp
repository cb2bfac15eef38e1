/*
 * Writes the session's scores to disk and asks the user when scores could be lost.
 * SaveBeforeDropping calls SaveHandScores. That calls SaveScoresToScoreFile only while hand scores
 * are unsaved, which asks before replacing a refused score file and then writes through
 * StoreScoreFile. Paths stay in the session as std::string in file-system encoding and become
 * QString only for messages and dialogs.
 */
#include "sleep/ui/ScoreSaving.h"

#include "platform/DialogSeam.h"
#include "sleep/session/SleepSession.h"

#include <QFile>
#include <QString>

namespace {

QString Shown(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

bool StoreScoreFile(TSleepSession& session, const QString& fileName, int64_t stateCount) {
  // The name is encoded back to file-system bytes, the reverse of Shown.
  if (session.WriteScores(QFile::encodeName(fileName).toStdString(), stateCount)) return true;
  MessageBox("Cannot save score file " + fileName + ".", "Error Message");
  return false;
}

bool SaveScoresToScoreFile(TSleepSession& session) {
  const QString scoreFile = Shown(session.ScoreFileName);
  // Asked at a page start in the viewer, while the user types scoring keys:
  // a stray Enter or Space keeps the file.
  if (session.ScoreFileName == session.RefusedScoreFile &&
      MessageBox("The score file " + scoreFile +
                     " was not used when the recording was loaded, as it is not a readable score file of this "
                     "recording. Replace it with the scores held now?",
                 "Message", mbYes | mbNo, TMessageIcon::None, mbNo) != mbYes)
    return false;
  // The recording's full epoch count is written, not just the epochs scored by hand.
  return StoreScoreFile(session, scoreFile, session.PFile.EpochCount);
}

// When nothing is unsaved, no file is touched and the answer is true.
bool SaveHandScores(TSleepSession& session) { return !session.HandScoresUnsaved || SaveScoresToScoreFile(session); }

bool SaveBeforeDropping(TSleepSession& session) {
  if (SaveHandScores(session)) return true;
  if (MessageBox("The epochs of " + Shown(session.PiezoShortName) + " scored by hand are not saved. Discard them?",
                 "Message", mbYes | mbNo, TMessageIcon::None, mbNo) != mbYes)
    return false;
  // The flag is cleared so later calls do not ask about the same scores again.
  session.HandScoresUnsaved = false;
  return true;
}
