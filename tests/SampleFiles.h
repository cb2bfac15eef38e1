#pragma once

#include <cstdlib>
#include <filesystem>

// The folder of samples/: CTest names it in MUROVAN_SAMPLES, as the compiler
// may see this file by a path relative to the build folder; run by hand from
// the source tree, the folder beside this file's.
inline std::filesystem::path SamplesFolder() {
  if (const char* folder = std::getenv("MUROVAN_SAMPLES")) return folder;
  return std::filesystem::path(__FILE__).parent_path() / "../samples";
}
