#include "sleep/file/ScoreFileName.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/CaseFold.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A file in folder whose name matches name in any letter case, the exact
// name first; empty when there is none.
std::string ExistingCaseVariant(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  if (fs::is_regular_file(dir / name, error)) return name;
  std::string found;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (SameIgnoringCase(candidate, name) && it->is_regular_file(error)) {
      if (found.empty() || candidate < found) found = candidate;  // same answer in any listing order
    }
  }
  return found;
}

}  // namespace

std::string ScoreFileNameOf(const std::string& piezoPath) {
  const size_t slash = piezoPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : piezoPath.substr(0, slash + 1);
  std::string name = piezoPath.substr(folder.size());
  std::transform(name.begin(), name.end(), name.begin(), UpperAscii);
  const size_t odf = name.find(".ODF");
  if (odf != std::string::npos) name.erase(odf, 4);
  name += ".psf";
  const std::string existing = ExistingCaseVariant(folder, name);
  return folder + (existing.empty() ? name : existing);
}
