#include "group/run/SubjectRun.h"

#include "ir/file/IRLoader.h"
#include "ir/model/SubjectData.h"

#include <algorithm>
#include <filesystem>

namespace {

// Values 0 to 7 of the group value index from one result record.
void CopyMotion(const TBlockData& rec, std::vector<double>& v) {
  const double values[] = {double(rec.ActiveRecords),
                           rec.GetActTime(60),
                           rec.GetTravelDistance(10),
                           0.1 * rec.GetTravelSpeed(),
                           rec.GetRearTime(60),
                           -rec.RotationsPositive,
                           -rec.RotationsNegative,
                           -(rec.RotationsNegative + rec.RotationsPositive)};
  std::copy_n(values, std::min<size_t>(8, v.size()), v.begin());
}

// Values 8 and 9 (and 10 for a whole zone) of a light-dark run.
void CopyZone(const TBlockData& rec, int32_t rate, std::vector<double>& v, bool withLatency) {
  if (v.size() < size_t(kLightDarkValueCount)) return;
  v[8] = rate > 0 ? double(rec.InsideRecords) / rate / 60 : 0.0;
  v[9] = double(rec.Entries);
  if (withLatency) v[10] = rec.Latency;
}

}  // namespace

TRecordWindow SubjectWindow(TAnalysisMode mode, int64_t delaySeconds, int64_t periodSeconds, int32_t rate,
                            int32_t entryRecord) {
  const int64_t first = mode == TAnalysisMode::LightDark ? int64_t(entryRecord) : delaySeconds * rate;
  return {first, first + periodSeconds * rate};
}

std::string SubjectPath(const TSubjects& subject) {
  return (std::filesystem::path(subject.Folder) / subject.FileName).string();
}

TSubjectRunError AnalyseSubject(TSubjectData& data, const TSubjects& subject, const TGroupAnalysis& a) {
  ApplySpeciesGeometry(data, a.Options.Species);
  const TIRResult<TIRLoaded> loaded =
      OpenIRRecording(data, SubjectPath(subject), SpeciesGeometry(a.Options.Species).Beams);
  if (!loaded.Ok()) return TSubjectRunError::CannotOpen;
  const TRecordWindow window = SubjectWindow(a.Options.Mode, subject.DelaySeconds, a.PeriodSeconds, data.RecordRate,
                                             data.FindEntryRecord());
  if (window.End > data.RecordCount) return TSubjectRunError::ExceedsData;
  TLocomotionOptions options = a.Options;
  // A metal top hides top beams 3 and 4, as the locomotion window has it.
  data.CageTop = data.Header.MetalTop() ? 1 : 0;
  if (data.CageTop) options.TopBeams[2] = options.TopBeams[3] = 0;
  options.Blocks = PlanTimeBlocks(a.BlockHours, a.BlockMinutes, 0, a.PeriodSeconds, window.End - window.First,
                                  data.RecordRate);
  if (options.Blocks.Refusal != TBlockRefusal::None) return TSubjectRunError::ExceedsData;
  data.SetRearing(a.CountRearing);
  data.SetAnalysisWindow(window.First, window.End);
  AnalyzeLocomotion(data, options);
  return TSubjectRunError::None;
}

void CollectSubjectResults(const TSubjectData& data, TSubjects& s) {
  const size_t blocks = std::min(s.Blocks.size(), data.Blocks.size());
  for (size_t b = 0; b < blocks; ++b) CopyMotion(data.Blocks[b], s.Blocks[b].Values);
  const size_t zones = std::min(s.Zones.size(), data.Zones.size());
  for (size_t z = 0; z < zones; ++z) {
    const TRegion& zone = data.Zones[z];
    TRegions& target = s.Zones[z];
    CopyMotion(zone.Whole, target.Values);
    CopyZone(zone.Whole, data.RecordRate, target.Values, true);
    const size_t zoneBlocks = std::min(target.Blocks.size(), zone.Blocks.size());
    for (size_t b = 0; b < zoneBlocks; ++b) {
      CopyMotion(zone.Blocks[b], target.Blocks[b].Values);
      CopyZone(zone.Blocks[b], data.RecordRate, target.Blocks[b].Values, false);
    }
  }
}
