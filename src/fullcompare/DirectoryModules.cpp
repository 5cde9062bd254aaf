#include "fullcompare/DirectoryModules.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "forms/ModuleLoading.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBackupReason = "a backup";

// A file by its name: what it sorts and pairs by.
struct NamedFile {
  std::string upperName;
  std::string name;
  std::string path;

  explicit NamedFile(const std::string& filePath)
      : upperName(upperCased(nativeText(nativePath(filePath).filename()))),
        name(nativeText(nativePath(filePath).filename())),
        path(filePath) {}

  bool operator<(const NamedFile& other) const {
    return std::tie(upperName, name) < std::tie(other.upperName, other.name);
  }
};

std::vector<NamedFile> sortedByName(const std::vector<std::string>& paths) {
  std::vector<NamedFile> files(paths.begin(), paths.end());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> pathsOf(const std::vector<NamedFile>& modules, const std::vector<bool>& paired) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < modules.size(); ++i)
    if (!paired[i]) paths.push_back(modules[i].path);
  return paths;
}

}  // namespace

DirectoryFiles filesIn(const std::string& directory) {
  DirectoryFiles files;
  std::vector<std::string> backups;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(nativePath(directory), error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string path = nativeText(entry.path());
    // A backup of any file, not only of a module: a module's backup is not one of the modules.
    if (isBackupPath(path))
      backups.push_back(path);
    else if (moduleTypeOf(path))
      files.modules.push_back(path);
  }
  // The directory's order is the file system's; the reports list by name.
  for (const auto& backup : sortedByName(backups)) files.skipped.push_back({backup.path, kBackupReason});
  return files;
}

ModulePairing pairModules(const std::vector<std::string>& modulesA,
                          const std::vector<std::string>& modulesB) {
  const auto a = sortedByName(modulesA), b = sortedByName(modulesB);
  std::vector<std::optional<std::size_t>> partnerOfA(a.size());
  std::vector<bool> pairedB(b.size(), false);

  std::unordered_map<std::string_view, std::size_t> exactB;
  for (std::size_t j = 0; j < b.size(); ++j) exactB.emplace(b[j].name, j);
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto found = exactB.find(a[i].name);
    if (found == exactB.end()) continue;
    partnerOfA[i] = found->second;
    pairedB[found->second] = true;
  }
  std::unordered_map<std::string_view, std::deque<std::size_t>> leftInB;  // by upper-cased name, in order
  for (std::size_t j = 0; j < b.size(); ++j)
    if (!pairedB[j]) leftInB[b[j].upperName].push_back(j);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (partnerOfA[i]) continue;
    auto found = leftInB.find(a[i].upperName);
    if (found == leftInB.end() || found->second.empty()) continue;
    partnerOfA[i] = found->second.front();
    pairedB[found->second.front()] = true;
    found->second.pop_front();
  }

  ModulePairing pairing;
  std::vector<bool> pairedA(a.size(), false);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!partnerOfA[i]) continue;
    pairedA[i] = true;
    pairing.pairs.emplace_back(a[i].path, b[*partnerOfA[i]].path);
  }
  pairing.onlyInA = pathsOf(a, pairedA);
  pairing.onlyInB = pathsOf(b, pairedB);
  return pairing;
}

}  // namespace torvane
