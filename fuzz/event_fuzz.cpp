// Any bytes as an event recording (.stm, .evt, .rot): the family's reader and
// record decoder, the water lick, foot fault and rotor rod loads, their
// detections, trials and tables. A file either loads or is refused with a message naming it; a
// refused file leaves the events loaded before as they were, and a loaded
// file's records are its bytes.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "common/LittleEndian.h"
#include "events/file/EventRecords.h"
#include "events/model/FootDrops.h"
#include "events/model/Lick.h"
#include "events/model/StimulationFile.h"
#include "events/rotor/RotorFile.h"
#include "events/rotor/RotorTrials.h"
#include "events/tables/FootDropTables.h"
#include "events/tables/LickTables.h"
#include "events/tables/StimulationTables.h"
#include "fixtures/EventFiles.h"
#include "support/FuzzFile.h"

namespace {

// A small valid stimulation file, loaded once and kept between inputs; each input is loaded into
// the same Lick and File, so a refusal can be checked against this state.
struct TLoadedBefore {
  std::string Path;
  TLick Lick;
  TStimulationFile File;
  TLoadedBefore() {
    TEventFileFixture f;
    f.Subject = "Before";
    f.Records = {Onset(1000), Offset(1100), ShockOnset(1500), Offset(1600)};
    Path = FuzzScratchFolder() + "/before.stm";
    WriteEventFile(Path, f);
    Reload();
  }
  // Called after every accepted input, since a successful load overwrites Lick and File.
  void Reload() {
    FuzzCheck(LoadStimulationFile(Path, TEventFileType::Stimulation, Lick, File).Read(), "the good file loads");
  }
  // Fingerprint of the fixture: four records, the third with time 1500 and flag 2, its subject,
  // and header byte 12, the byte the entry point compares to the file type.
  bool Unchanged() const {
    return Lick.RecordCount == 4 && Lick.Records.size() == 4 && Lick.Records[2].Offset == 1500 &&
           Lick.Records[2].Flag == 2 && File.Header.Subject == "Before" && Lick.Header[12] == 'S';
  }
};

struct TRotorBefore {
  std::string Path;
  TRotorDaq Daq;
  TRotorFile File;
  TRotorBefore() {
    TEventFileFixture f;
    f.Type = 'R';
    f.LaneMask = 5;
    // The first record has mask and flag 3, a trial start by CheckTrials's rule; the second
    // carries bit 4 of the mask.
    f.Records = {{1000, 3, 3}, {5000, 0x10, 0}};
    Path = FuzzScratchFolder() + "/before.rot";
    WriteEventFile(Path, f);
    Reload();
  }
  void Reload() { FuzzCheck(LoadRotorFile(Path, Daq, File).Read(), "the good rotor file loads"); }
  bool Unchanged() const {
    return Daq.RecordCount == 2 && Daq.Records.size() == 2 && Daq.LaneMask == 5 && Daq.Records[1].Mask == 0x10;
  }
};

// Every fall after the first trial start is one run of its lane.
void CheckTrials(TRotorDaq& daq) {
  // The run counts checked below are read from daq.Lanes after this call.
  const TRotorTrials trials = ExtractRotorTrials(daq);
  int falls[3] = {};
  bool started = false;
  for (const TRotor& r : daq.Records) {
    // Starting is the first record with both low bits set in mask and flag, and it stays set.
    started = started || ((r.Mask & 3) == 3 && (r.Flag & 3) == 3);
    // Mask bits 4 to 6 count one each for lanes 0 to 2; for example, mask 0x30 after a start adds
    // a fall to lanes 0 and 1.
    for (int k = 0; k < 3 && started; ++k) falls[k] += (r.Mask >> (k + 4)) & 1;
  }
  for (int k = 0; k < 3; ++k) {
    FuzzCheck(daq.Lanes[size_t(k)].RunCount == falls[k], "every fall after a trial start is a run");
    FuzzCheck(trials.Points[size_t(k)].size() == size_t(falls[k]), "every run is a point");
  }
  FuzzCheck(trials.RecordList.RowCount() >= daq.RecordCount + 1, "every record is listed");
  // Built only to exercise it; its table is not checked.
  BuildRunTable(daq, 50);
}

void CheckRecords(const TEventRecordFile& read, const uint8_t* data, size_t size) {
  FuzzCheck(int64_t(size) == read.File.FileSize, "the file size is the input's");
  // Every byte after the header must belong to a whole record, with no trailing bytes.
  FuzzCheck((size - kEventBodyOffset) == read.Records.size() * kEventRecordSize, "the body is whole records");
  for (size_t i = 0; i < read.Records.size(); ++i) {
    const uint8_t* p = data + kEventBodyOffset + i * kEventRecordSize;
    const TEventRecord& r = read.Records[i];
    // A record's time is ReadI32 of its first four bytes, its mask byte 4 and its flag byte 6.
    FuzzCheck(r.Time == ReadI32(p) && r.Mask == p[4] && r.Flag == p[6], "records are the file's bytes");
    FuzzCheck(r.Time >= 0 && (i == 0 || r.Time >= read.Records[i - 1].Time), "records are in time order");
  }
  FuzzCheck(read.RecordingSeconds >= 0, "the length is not negative");
}

void Analyse(const TStimulationDaq& daq, int32_t seconds) {
  TLick lick;
  // Slicing assignment copies the loaded records into a fresh TLick, leaving the caller's data
  // untouched.
  static_cast<TStimulationDaq&>(lick) = daq;
  lick.BlockLength = 60;
  // Minute blocks capped at 2000; for example, 150 s gives 3 blocks.
  lick.BlockCount = std::min(seconds / 60 + 1, 2000);
  lick.DetectLicks();
  FuzzCheck(lick.LickCount == int(lick.Licks.size()) && lick.BoutCount == int(lick.Bursts.size()),
            "counts match the lists");
  BuildLickSummary(lick);
  BuildLickList(lick);
  TFootDrops drops;
  static_cast<TStimulationDaq&>(drops) = daq;
  drops.BlockLength = 60;
  drops.BlockCount = lick.BlockCount;
  // INT_MAX places every record inside the analysis.
  drops.AnalysisEnd = INT_MAX;
  drops.DetectFootDrops();
  FuzzCheck(drops.DropCount == int(drops.Drops.size()) && drops.RecordCount == daq.RecordCount,
            "drops are counted and the records kept");
  BuildFootDropSummary(drops);
  BuildFootDropList(drops);
  BuildStimulationRecordList(daq, 6, 500);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Constructed on the first input and kept for all later ones.
  static TLoadedBefore before;
  const std::string path = WriteFuzzFile("input.stm", data, size);

  // The same bytes are read as each file type; any refusal must start with the file's name.
  for (TEventFileType type : {TEventFileType::Stimulation, TEventFileType::FootFault, TEventFileType::RotorRod}) {
    TEventRecordFile read;
    const TEventReadResult result = ReadEventRecordFile(path, type, read);
    if (!result.Read()) {
      FuzzCheck(result.Message.rfind("input.stm: ", 0) == 0, "a refusal names the file");
      continue;
    }
    // A read file must hold a whole header and carry its type in byte 12.
    FuzzCheck(size >= size_t(kEventBodyOffset) && data[12] == uint8_t(type), "a read file is of its type");
    CheckRecords(read, data, size);
  }

  // Constructed after the reads on the first input, loading its own file.
  static TRotorBefore rotor;
  if (LoadRotorFile(path, rotor.Daq, rotor.File).Read()) {
    // The lane mask is the 16-bit header word at byte 52.
    FuzzCheck(rotor.Daq.LaneMask == ReadU16(data + 52) && rotor.Daq.RecordCount > 0, "the lane mask is the header's");
    CheckTrials(rotor.Daq);
    // Restores the fixture that the accepted load replaced.
    rotor.Reload();
  } else {
    FuzzCheck(rotor.Unchanged(), "a refused file leaves the loaded rotor records");
  }

  const TEventReadResult result = LoadStimulationFile(path, TEventFileType::Stimulation, before.Lick, before.File);
  if (!result.Read()) {
    FuzzCheck(!result.Message.empty(), "a refusal says why");
    FuzzCheck(before.Unchanged(), "a refused file leaves the loaded events");
    return 0;
  }
  FuzzCheck(before.Lick.RecordCount == int(before.Lick.Records.size()), "every record is counted");
  Analyse(before.Lick, before.File.RecordingSeconds);
  BuildStimulationFileInfo("input.stm", "Water Lick List", before.File, before.Lick.RecordCount);
  // Restores the fixture for the next input.
  before.Reload();
  return 0;
}
