/*
 * Records what an analysis ran with: the caller's delay, length and start clock time, plus the
 * subject's block length, record rate, block count and zone count as they stand now.
 */
#include "ir/tables/AnalysisSettings.h"

#include "ir/model/SubjectData.h"

TAnalysisSettings SettingsOfAnalysis(const TSubjectData& subject, int64_t delaySeconds, int64_t analysisSeconds,
                                     int32_t startSecondOfDay) {
  TAnalysisSettings settings;
  settings.DelaySeconds = delaySeconds;
  settings.AnalysisSeconds = analysisSeconds;
  settings.BlockLength = subject.BlockLength;
  settings.StartSecondOfDay = startSecondOfDay;
  settings.RecordRate = subject.RecordRate;
  settings.BlockCount = subject.BlockCount;
  settings.ZoneCount = subject.ZoneCount;
  return settings;
}
