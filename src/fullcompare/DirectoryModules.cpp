/*
 * Walks a directory tree to gather its modules, the paths left out with a reason for each, and the
 * directories where modules lie, and pairs the modules of two such trees by their paths from the
 * root. The walk goes depth first through real folders and queues links to folders until those are
 * done; the canonical paths already entered tell whether a queued link leads anywhere new. Pairing
 * sorts both sides, matches equal paths first and then those that differ in case alone, and lists
 * the rest per side.
 */
#include "fullcompare/DirectoryModules.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "forms/modulefiles/ModuleLoading.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;

// Why a file or folder of a tree is not compared, by its kind where the kind tells.
struct KindReason {
  std::string_view kind;
  const char* reason;
};
// These kinds are skipped, yet they also mark their directory as one that holds modules, so a new
// row changes both.
constexpr KindReason kKindReasons[] = {{"OLB", "an object library"}, {"MMB", "a menu"}};
constexpr const char* kBackupReason = "a backup";
constexpr const char* kOtherFileReason = "not a form or a library";
constexpr const char* kRepositoryReason = "the repository's own files";
constexpr const char* kLinkOutReason = "a link out of the tree";
constexpr const char* kLinkToNothingReason = "a link to nothing";
constexpr const char* kReachedTwiceReason = "a directory reached twice";
constexpr const char* kLoopReason = "a link to a directory that holds it";
constexpr std::string_view kRepositoryFolder = ".git";

// The backup test comes first, so a backup of a menu is reported as a backup.
const char* skippedFileReason(const std::string& path) {
  if (isBackupPath(path)) return kBackupReason;
  const std::string kind = moduleKindOf(path);
  for (const auto& row : kKindReasons)
    if (row.kind == kind) return row.reason;
  return kOtherFileReason;
}

// Compares whole path components, not characters: /a/b holds /a/b/c but not /a/bc, and it holds
// itself. Links are not resolved here, so both paths should be canonical.
bool isWithin(const fs::path& path, const fs::path& directory) {
  auto [end, unused] = std::mismatch(directory.begin(), directory.end(), path.begin(), path.end());
  return end == directory.end();
}

// A module by its path from the root: what it sorts and pairs by.
struct NamedModule {
  std::string upperName;
  // Points into the caller's vector, which must outlive this.
  const TreeModule* module;

  explicit NamedModule(const TreeModule& treeModule)
      : upperName(upperCased(treeModule.relative)), module(&treeModule) {}

  // Names equal but for case fall back to the exact path, so their order does not depend on the
  // input: MAIN.fmb comes before Main.fmb.
  bool operator<(const NamedModule& other) const {
    return std::tie(upperName, module->relative) < std::tie(other.upperName, other.module->relative);
  }
};

std::vector<NamedModule> sortedByName(const std::vector<TreeModule>& modules) {
  std::vector<NamedModule> named(modules.begin(), modules.end());
  std::sort(named.begin(), named.end());
  return named;
}

std::vector<std::string> pathsOf(const std::vector<NamedModule>& modules, const std::vector<bool>& paired) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < modules.size(); ++i)
    if (!paired[i]) paths.push_back(modules[i].module->path);
  return paths;
}

// One walk of a tree. Real folders are walked first and links to folders after them, so that a
// folder that a link also reaches is compared under its own path.
class TreeWalk {
 public:
  // A root that cannot be resolved does not throw here; if it cannot be opened either, the walk
  // reports it as a skipped path.
  explicit TreeWalk(const std::string& root) : root_(nativePath(root)) {
    std::error_code error;
    canonicalRoot_ = fs::canonical(root_, error);
  }

  DirectoryFiles run() {
    enter(root_, {}, canonicalRoot_);
    while (!links_.empty()) {
      // Taken out of the queue before following, since the folder entered may queue further links.
      const auto [path, relative] = std::move(links_.front());
      links_.pop_front();
      followDirectoryLink(path, relative);
    }
    std::sort(files_.skipped.begin(), files_.skipped.end(),
              [](const SkippedFile& a, const SkippedFile& b) { return a.path < b.path; });
    return std::move(files_);
  }

 private:
  struct Link {
    fs::path path;
    std::string relative;
  };

  void enter(const fs::path& directory, const std::string& relative, const fs::path& canonical) {
    // Recorded before the entries are taken, so that links followed later are checked against it.
    visited_.insert(canonical);
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
      entries.push_back(*it);
    // Entries read before the failure are still taken, although the folder is listed as skipped.
    if (error) skip(directory, error.message());
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) take(entry, relative);
  }

  void take(const fs::directory_entry& entry, const std::string& relative) {
    const std::string name = nativeText(entry.path().filename());
    const std::string childRelative = relative.empty() ? name : relative + "/" + name;
    std::error_code error;
    // Tested before is_directory, which follows links and would walk a linked folder at once.
    if (entry.is_symlink(error)) {
      const fs::path target = fs::canonical(entry.path(), error);
      if (error) return skip(entry.path(), kLinkToNothingReason);
      if (!isWithin(target, canonicalRoot_)) return skip(entry.path(), kLinkOutReason);
      if (fs::is_directory(target, error)) return links_.push_back({entry.path(), childRelative});
      return takeFile(entry.path(), childRelative);
    }
    if (entry.is_directory(error)) {
      if (name == kRepositoryFolder) return skip(entry.path(), kRepositoryReason);
      std::error_code canonicalError;
      return enter(entry.path(), childRelative, fs::canonical(entry.path(), canonicalError));
    }
    takeFile(entry.path(), childRelative);
  }

  void takeFile(const fs::path& path, const std::string& relative) {
    const std::string text = nativeText(path);
    if (!isBackupPath(text)) noteModuleDirectory(path.parent_path(), moduleKindOf(text));
    // A backup of any file, not only of a module: a module's backup is not one of the modules.
    if (!isBackupPath(text) && moduleTypeOf(text))
      files_.modules.push_back({relative, text});
    else
      skip(path, skippedFileReason(text));
  }

  // The visited check waits until now because the set is complete for real folders only after they
  // are walked. With root/a visited, a link root/b to root/a is a directory reached twice; a link
  // root/a/up to root is a loop, since its holder root/a lies within the target.
  void followDirectoryLink(const fs::path& path, const std::string& relative) {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (!visited_.contains(target)) return enter(path, relative, target);
    std::error_code parentError;
    const fs::path holder = fs::canonical(path.parent_path(), parentError);
    skip(path, isWithin(holder, target) ? kLoopReason : kReachedTwiceReason);
  }

  void noteModuleDirectory(const fs::path& directory, const std::string& kind) {
    const bool module =
        moduleTypeOfKind(kind) || std::any_of(std::begin(kKindReasons), std::end(kKindReasons),
                                              [&](const KindReason& row) { return row.kind == kind; });
    if (!module) return;
    auto& directories = files_.moduleDirectories;
    std::string text = nativeText(directory);
    if (std::find(directories.begin(), directories.end(), text) == directories.end())
      directories.push_back(std::move(text));
  }

  void skip(const fs::path& path, std::string reason) {
    files_.skipped.push_back({nativeText(path), std::move(reason)});
  }

  fs::path root_;
  fs::path canonicalRoot_;
  std::set<fs::path> visited_;
  std::deque<Link> links_;
  DirectoryFiles files_;
};

}  // namespace

DirectoryFiles filesIn(const std::string& root) { return TreeWalk(root).run(); }

// Exact matches go first so that a case variant cannot take a partner that belongs to another.
// With Main.fmb in A and both MAIN.fmb and Main.fmb in B, the two Main.fmb pair and MAIN.fmb stays
// only in B.
ModulePairing pairModules(const std::vector<TreeModule>& modulesA, const std::vector<TreeModule>& modulesB) {
  const auto a = sortedByName(modulesA), b = sortedByName(modulesB);
  std::vector<std::optional<std::size_t>> partnerOfA(a.size());
  std::vector<bool> pairedB(b.size(), false);

  std::unordered_map<std::string_view, std::size_t> exactB;
  for (std::size_t j = 0; j < b.size(); ++j) exactB.emplace(b[j].module->relative, j);
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto found = exactB.find(a[i].module->relative);
    if (found == exactB.end()) continue;
    partnerOfA[i] = found->second;
    pairedB[found->second] = true;
  }
  // Each queue is used up from the front in sorted order: Form.fmb and form.fmb in A against
  // FORM.fmb in B pair Form.fmb and leave form.fmb, which then finds an empty queue.
  std::unordered_map<std::string_view, std::deque<std::size_t>> leftInB;  // by upper-cased path, in order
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
    pairing.pairs.emplace_back(a[i].module->path, b[*partnerOfA[i]].module->path);
  }
  pairing.onlyInA = pathsOf(a, pairedA);
  pairing.onlyInB = pathsOf(b, pairedB);
  return pairing;
}

}  // namespace torvane
