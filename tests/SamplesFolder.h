#pragma once

#include <filesystem>

// The repository's samples/ folder. Tests run inside the build tree, which
// lies in the repository, so it is looked for from the working folder
// upwards; the source file's own place is the fallback (a relative __FILE__
// is relative to the build folder, not to where the test runs).
inline std::filesystem::path SamplesFolder() {
  for (std::filesystem::path dir = std::filesystem::current_path();; dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "samples" / "open-field.ira")) return dir / "samples";
    if (dir == dir.parent_path()) break;
  }
  return std::filesystem::path(__FILE__).parent_path() / "../samples";
}
