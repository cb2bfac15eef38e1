/*
 * Runs one group subject through the locomotion analysis and copies the results into the group
 * model. AnalyseSubject loads the recording with LoadSubject, builds a request from the run's
 * settings with SubjectRequest and analyses it. CheckSubjectRecording plans the same request
 * without analysing, from the header alone except in light-dark mode. CollectSubjectResults then
 * copies block and zone records into value vectors: CopyMotion fills indexes 0 to 7 and CopyZone
 * fills 8 to 10.
 */
#include "group/run/SubjectRun.h"

#include "ir/file/IRLoader.h"
#include "ir/model/LocomotionRun.h"
#include "ir/model/SubjectData.h"

#include <algorithm>
#include <filesystem>

namespace {

// Values 0 to 7 of the group value index from one result record.
void CopyMotion(const TBlockData& rec, std::vector<double>& v) {
  // The three rotation values are negated, and net turns is minus the sum of both directions, so a
  // record with 3 positive and 5 negative rotations stores -3, -5 and -8.
  const double values[] = {double(rec.ActiveRecords),
                           rec.GetActTime(60),
                           rec.GetTravelDistance(10),
                           0.1 * rec.GetTravelSpeed(),
                           rec.GetRearTime(60),
                           -rec.RotationsPositive,
                           -rec.RotationsNegative,
                           -(rec.RotationsNegative + rec.RotationsPositive)};
  // A vector shorter than 8 receives only its first entries, so the copy never writes past its
  // end.
  std::copy_n(values, std::min<size_t>(8, v.size()), v.begin());
}

// Values 8 and 9 (and 10 for a whole zone) of a light-dark run.
void CopyZone(const TBlockData& rec, int32_t rate, std::vector<double>& v, bool withLatency) {
  // A vector too short for the light-dark values keeps what CopyMotion wrote and nothing more.
  if (v.size() < size_t(kLightDarkValueCount)) return;
  // Inside records are divided by the rate and by 60, so 36000 records at a rate of 10 give 60; a
  // rate of zero or less gives 0 instead of a division.
  v[8] = rate > 0 ? double(rec.InsideRecords) / rate / 60 : 0.0;
  v[9] = double(rec.Entries);
  // Only the whole zone carries a latency; its blocks leave index 10 untouched.
  if (withLatency) v[10] = rec.Latency;
}

// Reads the subject's recording into data, placed in the run's species' cage.
bool LoadSubject(TSubjectData& data, const TSubjects& subject, const TGroupAnalysis& a) {
  // The species geometry is applied before the file is opened, and the same species' beams are
  // handed to the reader.
  ApplySpeciesGeometry(data, a.Options.Species);
  return OpenIRRecording(data, SubjectPath(subject), SpeciesGeometry(a.Options.Species).Beams).Ok();
}

// What the run asks of one subject's analysis: the run's options and blocks,
// the subject's delay, the run's period, the recording's metal top.
TLocomotionRequest SubjectRequest(const TSubjects& subject, const TGroupAnalysis& a, bool metalTop) {
  TLocomotionRequest request;
  request.Options = a.Options;
  request.BlockHours = a.BlockHours;
  request.BlockMinutes = a.BlockMinutes;
  request.DelaySeconds = subject.DelaySeconds;
  request.AnalysisSeconds = a.PeriodSeconds;
  // The metal top is taken from each recording's own header, so it can differ between subjects of
  // one run.
  request.MetalTop = metalTop;
  request.Driven = true;
  return request;
}

}  // namespace

std::string SubjectPath(const TSubjects& subject) {
  return (std::filesystem::path(subject.Folder) / subject.FileName).string();
}

TSubjectRunError AnalyseSubject(TSubjectData& data, const TSubjects& subject, const TGroupAnalysis& a) {
  // A failed load returns before rearing or analysis touch data.
  if (!LoadSubject(data, subject, a)) return TSubjectRunError::CannotOpen;
  data.SetRearing(a.CountRearing);
  // The entry record is looked up in the loaded track, and the result is ExceedsData when the plan
  // returned by the analysis does not fit the records.
  const TLocomotionPlan plan =
      RunLocomotionAnalysis(data, SubjectRequest(subject, a, data.Header.MetalTop()), data.FindEntryRecord());
  return plan.Fits() ? TSubjectRunError::None : TSubjectRunError::ExceedsData;
}

TSubjectRunError CheckSubjectRecording(const TSubjects& subject, const TGroupAnalysis& a) {
  TLocomotionPlan plan;
  if (a.Options.Mode == TAnalysisMode::LightDark) {
    // Its window starts at the animal's first move: the whole track is needed.
    TSubjectData data;
    if (!LoadSubject(data, subject, a)) return TSubjectRunError::CannotOpen;
    plan = PlanLocomotionAnalysis({data.RecordCount, data.Header.RecordRate, data.FindEntryRecord()},
                                  SubjectRequest(subject, a, data.Header.MetalTop()));
  } else {
    // Other modes only probe the file's header; the entry record is 0 because no track is read.
    const TIRResult<TIRFileInfo> probe = ProbeIRFile(SubjectPath(subject));
    if (!probe.Ok()) return TSubjectRunError::CannotOpen;
    const TIRFileInfo& info = probe.Value;
    plan = PlanLocomotionAnalysis({info.RecordCount, info.Header.RecordRate, 0},
                                  SubjectRequest(subject, a, info.Header.MetalTop()));
  }
  return plan.Fits() ? TSubjectRunError::None : TSubjectRunError::ExceedsData;
}

void CollectSubjectResults(const TSubjectData& data, TSubjects& s) {
  // Counts are capped at the smaller side, so extra model blocks or zones keep the values they
  // held.
  const size_t blocks = std::min(s.Blocks.size(), data.Blocks.size());
  for (size_t b = 0; b < blocks; ++b) CopyMotion(data.Blocks[b], s.Blocks[b].Values);
  const size_t zones = std::min(s.Zones.size(), data.Zones.size());
  for (size_t z = 0; z < zones; ++z) {
    const TRegion& zone = data.Zones[z];
    TRegions& target = s.Zones[z];
    CopyMotion(zone.Whole, target.Values);
    // The whole zone gets values 0 to 10, including latency, while each of its blocks gets only 0
    // to 9.
    CopyZone(zone.Whole, data.RecordRate, target.Values, true);
    const size_t zoneBlocks = std::min(target.Blocks.size(), zone.Blocks.size());
    for (size_t b = 0; b < zoneBlocks; ++b) {
      CopyMotion(zone.Blocks[b], target.Blocks[b].Values);
      CopyZone(zone.Blocks[b], data.RecordRate, target.Blocks[b].Values, false);
    }
  }
}
