/*
 * Keeps the run's nested results in one shape: each count setter stores its count, resizes its own
 * arrays and passes the counts it holds down to the levels below. ComputeGroupStats then walks
 * each zone, block and zone block index and fills a group's Mean and Sem from its subjects' values
 * at that index. TDataType is the entry point: its setters fan out to each group, and
 * ComputeStatistics is meant to run once the subjects hold their results.
 */
#include "group/model/GroupModel.h"

#include "common/stats/Statistics.h"

#include <algorithm>

namespace {

// Counts below 0 would be a caller's fault; they give empty arrays.
size_t Size(int32_t n) { return size_t(std::max(n, 0)); }

// Drops the tail or appends fresh elements (0.0 for numbers), so a regrown
// array never shows what a shrink dropped.
template <class T>
void Resize(std::vector<T>& items, int32_t n) {
  items.resize(Size(n));
}

}  // namespace

void TBlocks::SetValueCount(int32_t n) { Resize(Values, n); }

void TRegions::SetBlockCount(int32_t n) {
  BlockCount = n;
  Resize(Blocks, n);
  // Every block, old or new, is set to ValueCount, so blocks appended here match the ones already
  // present.
  for (TBlocks& b : Blocks) b.SetValueCount(ValueCount);
}

void TRegions::SetValueCount(int32_t n) {
  ValueCount = n;
  // Values holds the whole-period figures; each block's array follows the same count.
  Resize(Values, n);
  for (TBlocks& b : Blocks) b.SetValueCount(n);
}

void TSubjects::SetBlockCount(int32_t n) {
  BlockCount = n;
  Resize(Blocks, n);
  for (TBlocks& b : Blocks) b.SetValueCount(ValueCount);
  for (TRegions& z : Zones) {
    // Zones take ValueCount before BlockCount, because TRegions::SetBlockCount sizes the blocks it
    // appends with the region's own ValueCount, which is still 0 in a fresh zone.
    z.SetValueCount(ValueCount);
    z.SetBlockCount(n);
  }
}

void TSubjects::SetValueCount(int32_t n) {
  ValueCount = n;
  for (TBlocks& b : Blocks) b.SetValueCount(n);
  for (TRegions& z : Zones) z.SetValueCount(n);
}

void TSubjects::SetZoneCount(int32_t n) {
  ZoneCount = n;
  Resize(Zones, n);
  // A new zone starts with no blocks or values; calling SetBlockCount with the current count gives
  // every zone, new ones included, the subject's block and value counts.
  SetBlockCount(BlockCount);
}

void TGroup::SetSubjectCount(int32_t n) {
  SubjectCount = n;
  Resize(Subjects, n);
  // Each subject, old or new, gets every group count; BlockMinutes and AnalysisSeconds are copied
  // too, since a subject holds its own.
  for (TSubjects& s : Subjects) {
    s.SetValueCount(ValueCount);
    s.SetZoneCount(ZoneCount);
    s.SetBlockCount(BlockCount);
    s.BlockMinutes = BlockMinutes;
    s.AnalysisSeconds = AnalysisSeconds;
  }
}

void TGroup::SetZoneCount(int32_t n) {
  ZoneCount = n;
  // Mean and Sem get zones as well so that ComputeGroupStats has somewhere to write;
  // SetSubjectCount leaves them alone.
  for (TSubjects* s : {&Mean, &Sem}) s->SetZoneCount(n);
  for (TSubjects& s : Subjects) s.SetZoneCount(n);
}

void TGroup::SetBlockCount(int32_t n) {
  BlockCount = n;
  for (TSubjects& s : Subjects) s.SetBlockCount(n);
  for (TSubjects* s : {&Mean, &Sem}) s->SetBlockCount(n);
}

void TGroup::SetValueCount(int32_t n) {
  ValueCount = n;
  for (TSubjects& s : Subjects) s.SetValueCount(n);
  for (TSubjects* s : {&Mean, &Sem}) s->SetValueCount(n);
}

void TGroup::SetBlockMinutes(int32_t minutes) {
  BlockMinutes = minutes;
  for (TSubjects& s : Subjects) s.BlockMinutes = minutes;
}

void TGroup::SetAnalysisSeconds(int64_t seconds) {
  AnalysisSeconds = seconds;
  for (TSubjects& s : Subjects) s.AnalysisSeconds = seconds;
}

namespace {

// Mean and standard error over the subjects of the value that pick reads
// from each subject; written where put points in Mean and in Sem.
template <class Pick>
void Summarise(TGroup& g, std::vector<double>& samples, Pick pick) {
  for (size_t s = 0; s < g.Subjects.size(); ++s) samples[s] = pick(g.Subjects[s]);
  const int n = int(g.Subjects.size());
  // pick returns a reference, so the same lambda reads each subject and writes the result into
  // Mean and Sem at the same index.
  pick(g.Mean) = ArrayMean(samples.data(), n);
  pick(g.Sem) = ArraySEM(samples.data(), n);
}

}  // namespace

void ComputeGroupStats(TGroup& g) {
  // Sized once to the subject count and reused for every index that Summarise fills.
  std::vector<double> samples(g.Subjects.size());
  // The loops follow the group's counts, not the arrays' sizes, so the arrays must already have
  // the group's shape; a negative count gives no iterations.
  const size_t zones = Size(g.ZoneCount), blocks = Size(g.BlockCount), values = Size(g.ValueCount);
  // Three passes: whole-period zone values, whole-cage block values, then zone block values.
  // TSubjects has no whole-cage whole-period array, so there is nothing of that kind to summarise.
  for (size_t z = 0; z < zones; ++z)
    for (size_t v = 0; v < values; ++v)
      Summarise(g, samples, [&](TSubjects& s) -> double& { return s.Zones[z].Values[v]; });
  for (size_t b = 0; b < blocks; ++b)
    for (size_t v = 0; v < values; ++v)
      Summarise(g, samples, [&](TSubjects& s) -> double& { return s.Blocks[b].Values[v]; });
  for (size_t z = 0; z < zones; ++z)
    for (size_t b = 0; b < blocks; ++b)
      for (size_t v = 0; v < values; ++v)
        Summarise(g, samples, [&](TSubjects& s) -> double& { return s.Zones[z].Blocks[b].Values[v]; });
}

void TDataType::SetGroupCount(int32_t n) {
  GroupCount = n;
  Resize(Groups, n);
  // New groups start with zero counts; each group, old and new, gets all the run's counts, so a
  // group appended after the shape was set still matches it.
  for (TGroup& g : Groups) {
    g.SetValueCount(ValueCount);
    g.SetZoneCount(ZoneCount);
    g.SetBlockCount(BlockCount);
    g.SetBlockMinutes(BlockMinutes);
    g.SetAnalysisSeconds(AnalysisSeconds);
  }
}

void TDataType::SetSubjectCount(int32_t group, int32_t n) {
  // A group index outside Groups is ignored and changes nothing.
  if (group >= 0 && group < int32_t(Groups.size())) Groups[size_t(group)].SetSubjectCount(n);
}

void TDataType::SetBlockCount(int32_t n) {
  BlockCount = n;
  for (TGroup& g : Groups) g.SetBlockCount(n);
}

void TDataType::SetValueCount(int32_t n) {
  ValueCount = n;
  for (TGroup& g : Groups) g.SetValueCount(n);
}

void TDataType::SetZoneCount(int32_t n) {
  ZoneCount = n;
  for (TGroup& g : Groups) g.SetZoneCount(n);
}

void TDataType::SetBlockMinutes(int32_t minutes) {
  BlockMinutes = minutes;
  for (TGroup& g : Groups) g.SetBlockMinutes(minutes);
}

void TDataType::SetAnalysisSeconds(int64_t seconds) {
  AnalysisSeconds = seconds;
  for (TGroup& g : Groups) g.SetAnalysisSeconds(seconds);
}

void TDataType::Clear() {
  // Brings every count to zero and leaves Groups empty; BlockMinutes and AnalysisSeconds keep
  // their values.
  SetValueCount(0);
  SetBlockCount(0);
  SetZoneCount(0);
  SetGroupCount(0);
}

void TDataType::ComputeStatistics() {
  // Each group is summarised from its own subjects only, so the order of the groups does not
  // matter.
  for (TGroup& g : Groups) ComputeGroupStats(g);
}
