// Writes the sample recordings of samples/ with the recording generator:
//   write_samples FOLDER
// Each file is the same on every run, so the committed samples can be made
// again at any time.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "fixtures/EventSessions.h"
#include "fixtures/SyntheticSessions.h"

namespace {

struct TSample {
  const char* Name;
  TSessionSpec Spec;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const TSample samples[] = {
      {"open-field", {TSessionKind::OpenField, 3600, 11, false, true}},
      {"light-dark", {TSessionKind::LightDark, 600, 12, false, false}},
      {"social", {TSessionKind::Social, 600, 13, false, false}},
      {"fear-conditioning", {TSessionKind::FearConditioning, 900, 14, false, false}},
      // Three and a half days, the least that shows four onsets of the free
      // run: a second of recording takes 16 bytes.
      {"circadian", {TSessionKind::FreeRunning, 84 * 3600, 15, false, false}},
  };
  try {
    std::filesystem::create_directories(folder);
    for (const TSample& s : samples) {
      const TSession session = MakeSession(s.Spec);
      const std::string base = (folder / s.Name).string();
      session.Ira.Write(base + ".ira");
      if (s.Spec.WithPiezo) WritePiezoFile(base + ".piz", session.Piezo);
      std::printf("%s\n", base.c_str());
    }
    const struct {
      const char* Name;
      TEventFileFixture Fixture;
    } events[] = {
        {"water-lick.stm", LickSession(1200, 21)},
        {"foot-fault.evt", FootFaultSession(600, 22)},
        {"rotarod.rot", RotarodSession(23)},
        {"tail-suspension.sgg", TailSuspensionSession(360, 24)},
    };
    for (const auto& e : events) {
      const std::string path = (folder / e.Name).string();
      WriteEventFile(path, e.Fixture);
      std::printf("%s\n", path.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
