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
  const char* Subject = nullptr;  // the generator's own when not given
};

// Two treatment groups for the group window: 20-minute open-field sessions
// of three mice each; the drug keeps its mice exploring, the saline mice
// settle after a few minutes.
TSample GroupSample(const char* name, const char* subject, uint64_t seed, double noveltyFactor) {
  TSessionSpec spec{TSessionKind::OpenField, 1200, seed, false, false};
  spec.NoveltyFactor = noveltyFactor;
  return {name, spec, subject};
}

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
      GroupSample("group/saline-1", "Mouse 21", 21, 0.2),
      GroupSample("group/saline-2", "Mouse 22", 22, 0.2),
      GroupSample("group/saline-3", "Mouse 23", 23, 0.2),
      GroupSample("group/drug-1", "Mouse 24", 24, 3.0),
      GroupSample("group/drug-2", "Mouse 25", 25, 3.0),
      GroupSample("group/drug-3", "Mouse 26", 26, 3.0),
  };
  try {
    for (const TSample& s : samples) {
      TSession session = MakeSession(s.Spec);
      if (s.Subject) session.Ira.Subject = s.Subject;
      const std::filesystem::path path = folder / s.Name;
      std::filesystem::create_directories(path.parent_path());
      const std::string base = path.string();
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
