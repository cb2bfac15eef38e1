#pragma once

#include "group/model/GroupModel.h"
#include "group/run/SubjectRun.h"
#include "ir/model/CageGeometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One file row of the group window as typed, every cell as text.
struct TFileRowText {
  std::string FileName, Directory, Index, Subject, DelayDays, DelayHours, DelayMinutes, LengthSeconds;
};

// What the group window asks of a run besides its files.
struct TGroupSetupInput {
  std::vector<TFileRowText> Files;      // the named rows, in grid order
  std::vector<std::string> Treatments;  // one name per group
  int32_t PeriodDays = 1, PeriodHours = 0, PeriodMinutes = 0;
  int32_t BlockHours = 1, BlockMinutes = 0;
  TAnalysisMode Mode = TAnalysisMode::Locomotion;
  int32_t ZoneCount = 9;
};

// A message the validation shows, with an OK button.
struct TSetupMessage {
  std::string Text;
  std::string Caption;
  bool operator==(const TSetupMessage&) const = default;
};

// The validation's findings: the model to run when it passed, otherwise the
// messages to show, in order, and last the conversion error that ended it.
struct TGroupSetup {
  bool Ok = false;
  std::vector<TSetupMessage> Messages;
  // "'%s' is not a valid integer value" and where: row and column.
  std::string ConversionError;
  TDataType Model;
};

// Period and block arithmetic of the run (minutes).
int64_t AnalysisPeriodMinutes(const TGroupSetupInput& in);
int64_t BlockLengthMinutes(const TGroupSetupInput& in);
// Blocks that cover the period; a last, shorter block counts.
int64_t BlockCountFor(int64_t periodMinutes, int64_t blockMinutes);

// Whether a subject's recording can be read and holds its analysis window;
// the subject carries its folder, name, delay and period.
using TRecordingCheck = std::function<TSubjectRunError(const TSubjects& subject)>;

// Checks the rows and builds the model: subjects by treatment index in grid
// order, with their delays, lengths and the run's period, blocks, zones and
// values. Checks in order: the block length and period, an empty index, an
// index outside the treatments (the first failing check ends it), then every
// row in grid order: its delay, its recording, and its length in the grid
// (without the delay for a light-dark run); every failing row is reported. Index, subject, delay and length cells are
// converted strictly: a text that is not an integer ends the validation with
// the conversion error, after the messages of the rows before it; the model
// then holds its groups and their subject counts.
TGroupSetup ValidateGroupSetup(const TGroupSetupInput& in, const TRecordingCheck& check);
