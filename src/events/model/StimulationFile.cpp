/*
 * Loads a water lick or foot fault file into a TStimulationDaq and a TStimulationFile, converting
 * each checked record.
 */
#include "events/model/StimulationFile.h"

#include <algorithm>

TEventReadResult LoadStimulationFile(const std::string& path, TEventFileType type, TStimulationDaq& daq,
                                     TStimulationFile& file) {
  TEventRecordFile read;
  // Reading into a local keeps daq and file untouched when the read fails.
  if (TEventReadResult result = ReadEventRecordFile(path, type, read); !result.Read()) return result;
  // Copies as many bytes of the header image as daq.Header holds, 504.
  std::copy_n(read.File.HeaderImage.begin(), daq.Header.size(), daq.Header.begin());
  daq.Records.resize(read.Records.size());
  std::transform(read.Records.begin(), read.Records.end(), daq.Records.begin(),
                 [](const TEventRecord& r) { return TStimulationTypeTable{r.Time, r.Mask, r.Flag}; });
  daq.RecordCount = int32_t(read.Records.size());
  file.Header = read.File.Header;
  file.RecordingSeconds = read.RecordingSeconds;
  return {};
}
