// Writes one fingerprint per analysis result of the generator's recordings
// (an hour, a day and a week, and the protocol sessions), so that a change
// meant only for speed can be compared line by line with the results before.
//   result_digest OUTPUT
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "fixtures/ResultDigest.h"
#include "fixtures/SyntheticSessions.h"

namespace {

struct TRecordingCase {
  const char* Name;
  TSessionKind Kind;
  int64_t Seconds;
};

constexpr TRecordingCase kRecordings[] = {
    {"hour", TSessionKind::OpenField, 3600},
    {"day", TSessionKind::HomeCage, 86400},
    {"week", TSessionKind::HomeCage, 7 * 86400},
    {"light-dark", TSessionKind::LightDark, 600},
    {"social", TSessionKind::Social, 600},
    {"fear-conditioning", TSessionKind::FearConditioning, 900},
    {"free-running", TSessionKind::FreeRunning, 3 * 86400 + 12 * 3600},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: result_digest OUTPUT\n";
    return 2;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("murovan-digest-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  TDigestLines lines;
  for (const TRecordingCase& r : kRecordings) {
    TSessionSpec spec;
    spec.Kind = r.Kind;
    spec.Seconds = r.Seconds;
    const bool piezo = r.Kind == TSessionKind::OpenField || r.Kind == TSessionKind::HomeCage;
    spec.WithPiezo = piezo;
    const TSession session = MakeSession(spec);
    const std::string ira = (folder / (std::string(r.Name) + ".ira")).string();
    session.Ira.Write(ira);
    DigestIraResults(r.Name, ira, lines);
    std::filesystem::remove(ira);
    if (piezo) {
      const std::string piz = (folder / (std::string(r.Name) + ".piz")).string();
      WritePiezoFile(piz, session.Piezo);
      DigestPiezoResults(r.Name, piz, lines);
      std::filesystem::remove(piz);
    }
    std::cerr << r.Name << " done\n";
  }
  std::filesystem::remove_all(folder);
  std::ofstream out(argv[1]);
  for (const std::string& line : lines) out << line << '\n';
  return out ? 0 : 1;
}
