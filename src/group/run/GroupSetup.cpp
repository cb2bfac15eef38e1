/*
 * Turns the group window's typed rows into a run model or a list of refusals. ValidateGroupSetup
 * checks the period and block, then every row's index, builds the model's shape from the counted
 * indices, and then fills each subject from its row and asks the caller's check whether its
 * recording is usable. Refuse records a message and marks the setup failed, while ConvertCells
 * ends validation at the first non-integer cell with its own error text, so callers show Messages
 * first and ConversionError last.
 */
#include "group/run/GroupSetup.h"

#include "common/Duration.h"
#include "common/NumberText.h"
#include "ir/model/LocomotionAnalysis.h"

#include <initializer_list>
#include <string>

namespace {

constexpr const char* kMessage = "Message";

// Refusals accumulate: each clears Ok and appends a message, so later rows can add their own
// messages after one has failed.
void Refuse(TGroupSetup& setup, std::string text, const char* caption = kMessage) {
  setup.Ok = false;
  setup.Messages.push_back({std::move(text), caption});
}

// The blocks and period are refused before any file is looked at: they make
// no time blocks at all, or more than an analysis may have.
bool AcceptTimes(TGroupSetup& setup, int64_t period, int64_t block) {
  if (block <= 0) {
    Refuse(setup, "Block size must be greater than 0 minute", "Error Message");
    return false;
  }
  if (period <= 0) {
    Refuse(setup, "Analysis period must be greater than 0 minute", "Error Message");
    return false;
  }
  if (BlockCountFor(period, block) > kMaxTimeBlocks) {
    Refuse(setup,
           "The analysis would make more than " + std::to_string(kMaxTimeBlocks) +
               " time blocks. Choose a longer block size or a shorter analysis period.",
           "Error Message");
    return false;
  }
  return true;
}

// A cell of a file row and where its integer goes.
struct TCellInt {
  // All three members are references: ConvertCells writes through Value straight into the subject
  // or a local, and the text and target must outlive the call.
  const std::string& Text;
  const char* Column;
  int& Value;
};

// Converts the cells strictly, in order. The first that is not an integer
// ends the validation with the conversion error, naming its row and column.
bool ConvertCells(TGroupSetup& setup, size_t rowIndex, std::initializer_list<TCellInt> cells) {
  // The try covers only the conversion; an exception other than EConvertError is not caught here
  // and leaves the validation.
  for (const TCellInt& cell : cells) try {
      cell.Value = TextToInt(cell.Text);
    } catch (const EConvertError& error) {
      setup.Ok = false;
      setup.ConversionError = std::string(error.what()) + " in row " + std::to_string(rowIndex + 1) +
                              ", column \"" + cell.Column + "\"";
      return false;
    }
  return true;
}

}  // namespace

int64_t AnalysisPeriodMinutes(const TGroupSetupInput& in) {
  // Example: 1 day, 2 hours and 30 minutes give (24 + 2) * 60 + 30 = 1590 minutes; the int64_t
  // cast keeps a large day count from overflowing.
  return (int64_t(in.PeriodDays) * 24 + in.PeriodHours) * 60 + in.PeriodMinutes;
}

int64_t BlockLengthMinutes(const TGroupSetupInput& in) { return int64_t(in.BlockHours) * 60 + in.BlockMinutes; }

int64_t BlockCountFor(int64_t periodMinutes, int64_t blockMinutes) {
  if (blockMinutes <= 0 || periodMinutes <= 0) return 0;
  // Rounds up: 150 minutes in 60-minute blocks give 2 + 1 = 3 blocks, the last only 30 minutes
  // long; a non-positive input gives 0.
  return periodMinutes / blockMinutes + (periodMinutes % blockMinutes != 0 ? 1 : 0);
}

TGroupSetup ValidateGroupSetup(const TGroupSetupInput& in, const TRecordingCheck& check) {
  TGroupSetup setup;
  const int64_t period = AnalysisPeriodMinutes(in), block = BlockLengthMinutes(in);
  if (!AcceptTimes(setup, period, block)) return setup;
  const int32_t groups = int32_t(in.Treatments.size());
  for (const TFileRowText& row : in.Files)
    if (row.Index.empty()) {
      Refuse(setup, "You need to enter index number corresponding to the treatment for file.");
      return setup;
    }
  std::vector<int32_t> indices;
  for (size_t r = 0; r < in.Files.size(); ++r) {
    int index = 0;
    if (!ConvertCells(setup, r, {{in.Files[r].Index, "Index", index}})) return setup;
    // Indices are 1-based in the grid; with no treatments every index is refused.
    if (index < 1 || index > groups) {
      Refuse(setup, "Invalid Index Number.");
      return setup;
    }
    indices.push_back(index - 1);
  }

  TDataType& model = setup.Model;
  model.SetGroupCount(groups);
  // Each group's subject count is its number of rows, so the subjects exist before the loop below
  // assigns rows to them.
  std::vector<int32_t> counts(size_t(groups), 0);
  for (int32_t g : indices) ++counts[size_t(g)];
  for (int32_t g = 0; g < groups; ++g) {
    model.Groups[size_t(g)].Treatment = in.Treatments[size_t(g)];
    model.SetSubjectCount(g, counts[size_t(g)]);
  }
  // These counts are set after the subjects exist, and each setter passes all counts down, so
  // every subject gets the full shape.
  model.SetBlockCount(int32_t(BlockCountFor(period, block)));
  model.SetBlockMinutes(int32_t(block));
  model.SetAnalysisSeconds(period * 60);
  const bool lightDark = in.Mode == TAnalysisMode::LightDark;
  // A light-dark run always has 2 zones and 11 values, whatever zone count was asked for.
  model.SetZoneCount(lightDark ? 2 : in.ZoneCount);
  model.SetValueCount(lightDark ? kLightDarkValueCount : kLocomotionValueCount);

  // Ok is set here so that later row refusals can clear it; from here on, a refused row does not
  // stop the loop.
  setup.Ok = true;
  std::vector<int32_t> filled(size_t(groups), 0);
  for (size_t r = 0; r < in.Files.size(); ++r) {
    const TFileRowText& row = in.Files[r];
    const int32_t g = indices[r];
    // filled counts how many rows each group has taken so far, so subjects follow grid order
    // within their group.
    TSubjects& s = model.Groups[size_t(g)].Subjects[size_t(filled[size_t(g)]++)];
    s.FileName = row.FileName;
    s.Folder = row.Directory;
    int days = 0, hours = 0, minutes = 0, length = 0;
    if (!ConvertCells(setup, r,
                      {{row.Subject, "Subject", s.SubjectNo},
                       {row.DelayDays, "Delay (d)", days},
                       {row.DelayHours, "Delay (h)", hours},
                       {row.DelayMinutes, "Delay (m)", minutes},
                       {row.LengthSeconds, "Length (Sec)", length}}))
      return setup;
    s.DataSeconds = length;
    // The delay is stored before its sign is checked; a negative part refuses the row and skips
    // its recording check.
    s.DelaySeconds = DurationSeconds(days, hours, minutes, 0);
    if (days < 0 || hours < 0 || minutes < 0) {
      Refuse(setup, "Analysis delay is negative in file: " + row.FileName);
      continue;
    }
    // A recording exactly as long as delay plus period passes; a light-dark
    // test uses no delay.
    TSubjectRunError error = check(s);
    // The length test runs only when check found no error, so each row gets at most one message.
    // Example: a 600 s delay and a 3600 s period need at least 4200 s of data in a locomotion run,
    // but only 3600 s in a light-dark run.
    if (error == TSubjectRunError::None && s.DataSeconds < (lightDark ? 0 : s.DelaySeconds) + s.AnalysisSeconds)
      error = TSubjectRunError::ExceedsData;
    // Only these two errors produce a message; any other value check returns is not reported and
    // leaves Ok as it is.
    if (error == TSubjectRunError::CannotOpen)
      Refuse(setup, "Cannot open file " + row.FileName, "Error message");
    else if (error == TSubjectRunError::ExceedsData)
      Refuse(setup, "Analysis period exceeds data range in file: " + row.FileName);
  }
  return setup;
}
