#include "sleep/file/ScoreFileName.h"

#include <filesystem>
#include <system_error>

#include "common/CaseFold.h"

namespace {

namespace fs = std::filesystem;

struct TFolderAndName {
  std::string Folder;  // with its trailing '/', or empty
  std::string Name;
};

TFolderAndName Split(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t cut = slash == std::string::npos ? 0 : slash + 1;
  return {path.substr(0, cut), path.substr(cut)};
}

fs::path FolderPath(const std::string& folder) { return folder.empty() ? fs::path(".") : fs::path(folder); }

// The score file's name by the rule alone, whatever the folder holds.
std::string RuleName(const std::string& piezoName) {
  std::string name = UpperCased(piezoName);
  const size_t odf = name.find(".ODF");
  if (odf != std::string::npos) name.erase(odf, 4);
  return name + ".psf";
}

// A file in folder whose name matches name in any letter case, the exact
// name first; empty when there is none.
std::string ExistingCaseVariant(const std::string& folder, const std::string& name) {
  std::error_code error;
  const fs::path dir = FolderPath(folder);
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

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  const bool same = fs::equivalent(FolderPath(a), FolderPath(b), error);
  return error ? FolderPath(a).lexically_normal() == FolderPath(b).lexically_normal() : same;
}

}  // namespace

std::string ScoreFileNameOf(const std::string& piezoPath) {
  const TFolderAndName piezo = Split(piezoPath);
  const std::string name = RuleName(piezo.Name);
  const std::string existing = ExistingCaseVariant(piezo.Folder, name);
  return piezo.Folder + (existing.empty() ? name : existing);
}

bool ScoreFileLookupFinds(const std::string& piezoPath, const std::string& scorePath) {
  const TFolderAndName piezo = Split(piezoPath);
  const TFolderAndName score = Split(scorePath);
  const std::string rule = RuleName(piezo.Name);
  if (!SameFolder(piezo.Folder, score.Folder) || !SameIgnoringCase(score.Name, rule)) return false;
  if (score.Name == rule) return true;
  // Another case variant wins when it is the rule's exact name or comes
  // first among the variants.
  const std::string found = ExistingCaseVariant(piezo.Folder, rule);
  return found.empty() || found == score.Name || (found != rule && score.Name < found);
}
