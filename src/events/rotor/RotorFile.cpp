/*
 * Loads a rotor-rod file into TRotorDaq and TRotorFile, converting each record and taking the lane
 * mask from the header.
 */
#include "events/rotor/RotorFile.h"

#include <algorithm>

TEventReadResult LoadRotorFile(const std::string& path, TRotorDaq& daq, TRotorFile& file) {
  TEventRecordFile read;
  if (TEventReadResult result = ReadEventRecordFile(path, TEventFileType::RotorRod, read); !result.Read())
    return result;
  // This check runs before daq is touched, so an empty file leaves the previous recording in
  // place.
  if (read.Records.empty()) return EventFileProblem(TEventReadProblem::Invalid, path, "No Rotor Data");
  daq.Records.resize(read.Records.size());
  std::transform(read.Records.begin(), read.Records.end(), daq.Records.begin(),
                 [](const TEventRecord& r) { return TRotor{r.Time, r.Mask, r.Flag}; });
  daq.RecordCount = int32_t(read.Records.size());
  daq.LaneMask = read.File.Header.LaneMask;
  file.Header = read.File.Header;
  file.RecordingSeconds = read.RecordingSeconds;
  return {};
}
