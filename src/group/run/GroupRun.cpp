#include "group/run/GroupRun.h"

#include "ir/model/SubjectData.h"

std::vector<TRunFailure> AnalyseGroupFiles(TDataType& model, const TGroupAnalysis& analysis,
                                           const TRunProgress& progress) {
  int total = 0;
  for (const TGroup& g : model.Groups) total += int(g.Subjects.size());
  std::vector<TRunFailure> failures;
  int done = 0;
  // One analysis object for all recordings, as the locomotion window keeps
  // one: every load and analysis sets all it reads, and the memory it has
  // touched once serves every later recording.
  TSubjectData data;
  for (TGroup& g : model.Groups)
    for (TSubjects& s : g.Subjects) {
      if (progress) progress(++done, total, s.FileName);
      const TSubjectRunError error = AnalyseSubject(data, s, analysis);
      if (error == TSubjectRunError::None)
        CollectSubjectResults(data, s);
      else
        failures.push_back({s.FileName, error});
    }
  return failures;
}
