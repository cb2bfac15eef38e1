#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The group run's results: a run (TDataType) holds treatment groups (TGroup),
// a group holds subjects (TSubjects, one recording each), a subject holds its
// values per time block (TBlocks) and per zone (TRegions, with their own
// blocks). Every value array is indexed by the group value index:
//   0 activity count, 1 activity time (min), 2 travel distance (cm),
//   3 travel speed (cm/s), 4 rearing time (min), 5 left turns, 6 right turns,
//   7 net turns, and for zones 8 time inside (min), 9 entries, 10 latency (s).
// A locomotion run has 8 values, a light-dark run 11.
//
// Counts are set from the top and every setter passes all the current counts
// down, so whatever order the counts are set in, every level ends up with the
// run's shape. Regrown values are 0.0, never the ones a shrink dropped.
constexpr int32_t kLocomotionValueCount = 8;
constexpr int32_t kLightDarkValueCount = 11;

struct TBlocks {
  std::vector<double> Values;

  void SetValueCount(int32_t n);
};

struct TRegions {
  int32_t BlockCount = 0;
  int32_t ValueCount = 0;
  std::vector<TBlocks> Blocks;  // per time block
  std::vector<double> Values;   // over the whole analysis period

  void SetBlockCount(int32_t n);
  void SetValueCount(int32_t n);
};

// One recording of a group; also the shape of a group's means and standard
// errors.
struct TSubjects {
  std::string FileName;  // as listed, without folder
  std::string Folder;    // where it was added from; the file is opened there
  int32_t SubjectNo = 0;
  int32_t BlockCount = 0;
  int32_t ValueCount = 0;
  int32_t ZoneCount = 0;
  int64_t DelaySeconds = 0;
  int64_t DataSeconds = 0;      // the recording's length
  int64_t AnalysisSeconds = 0;  // the analysis period
  int32_t BlockMinutes = 0;
  std::vector<TBlocks> Blocks;  // whole cage per time block
  std::vector<TRegions> Zones;

  void SetBlockCount(int32_t n);
  void SetValueCount(int32_t n);
  void SetZoneCount(int32_t n);
};

struct TGroup {
  std::string Treatment;
  int32_t SubjectCount = 0;
  int32_t ZoneCount = 0;
  int32_t BlockCount = 0;
  int32_t ValueCount = 0;
  int64_t AnalysisSeconds = 0;
  int32_t BlockMinutes = 0;
  std::vector<TSubjects> Subjects;  // in file-grid order
  TSubjects Mean;
  TSubjects Sem;

  void SetSubjectCount(int32_t n);
  void SetZoneCount(int32_t n);
  void SetBlockCount(int32_t n);
  void SetValueCount(int32_t n);
  void SetBlockMinutes(int32_t minutes);
  void SetAnalysisSeconds(int64_t seconds);
};

// Fills the group's Mean and Sem from its subjects: every value of every
// block, zone and zone block, over all subjects with equal weight (mean 0 and
// standard error 0 for a group without subjects; standard error 0 for one).
void ComputeGroupStats(TGroup& group);

struct TDataType {
  int32_t ValueCount = 0;
  int32_t GroupCount = 0;
  int32_t ZoneCount = 0;
  int32_t BlockCount = 0;
  int32_t BlockMinutes = 0;
  int64_t AnalysisSeconds = 0;
  std::vector<TGroup> Groups;  // group g holds the files of index g + 1

  void SetGroupCount(int32_t n);
  void SetSubjectCount(int32_t group, int32_t n);
  void SetBlockCount(int32_t n);
  void SetValueCount(int32_t n);
  void SetZoneCount(int32_t n);
  void SetBlockMinutes(int32_t minutes);
  void SetAnalysisSeconds(int64_t seconds);
  void Clear();
  void ComputeStatistics();
};
