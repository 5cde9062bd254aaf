#include "operation/BackupConflicts.h"

#include <map>
#include <set>

#include "forms/modulefiles/ModuleBackup.h"
#include "report/FilePlace.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr std::string_view kBackupEnding = ".BAK";

bool isBackup(const std::string& path) {
  return path.size() > kBackupEnding.size() &&
         upperCased(path.substr(path.size() - kBackupEnding.size())) == kBackupEnding;
}

}  // namespace

std::optional<MessageRequest> backupConflict(const std::vector<std::string>& modules,
                                             const std::vector<std::string>& otherModules) {
  // One place for every file the run reads, and the module place that each backup place is kept for.
  std::set<std::string> readFiles;
  for (const auto& path : otherModules) readFiles.insert(FilePlace(path).key());
  std::vector<std::string> moduleKeys;
  for (const auto& path : modules) moduleKeys.push_back(*readFiles.insert(FilePlace(path).key()).first);
  std::map<std::string, std::string> backupOwners;
  std::vector<std::string> backupKeys;
  for (std::size_t i = 0; i < modules.size(); ++i) {
    backupKeys.push_back(FilePlace(backupPathOf(modules[i])).key());
    backupOwners.emplace(backupKeys.back(), moduleKeys[i]);
  }

  for (std::size_t i = 0; i < modules.size(); ++i) {
    const std::string& module = modules[i];
    if (isBackup(module)) return errorMessage("Cannot Back Up '" + module + "': It Is a Backup");
    // The same module listed twice, in any spelling, keeps one backup, made once.
    if (readFiles.count(backupKeys[i]) != 0 || backupOwners.at(backupKeys[i]) != moduleKeys[i])
      return errorMessage("Cannot Back Up '" + module + "' Over '" + backupPathOf(module) + "'");
  }
  return std::nullopt;
}

}  // namespace torvane
