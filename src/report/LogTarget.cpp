#include "report/LogTarget.h"

#include <filesystem>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "report/ReportPath.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"

namespace torvane {

namespace {

// The log resolved once, so that a long list of modules costs a status or three each rather
// than each module's links resolved and the log's again.
class LogPath {
 public:
  explicit LogPath(const std::string& path) : log_(nativePath(completeReportPath(path))) {
    std::error_code error;
    resolved_ = std::filesystem::weakly_canonical(log_, error);
    resolvedKnown_ = !error;
    exists_ = std::filesystem::exists(log_, error);
    existsKnown_ = !error;
#ifndef _WIN32
    struct stat status {};
    if (existsKnown_ && exists_ && ::stat(log_.c_str(), &status) == 0)
      identity_ = {status.st_dev, status.st_ino};
#endif
  }

  bool sameFileAs(const std::filesystem::path& module) const {
    std::error_code error;
    // A path that resolves to an existing file exists itself: an existing log is the module
    // only as the same file, and a missing one is never an existing module.
    if (existsKnown_ && exists_) return isTheLog(module);
    const bool moduleExists = std::filesystem::exists(module, error);
    if (!error && existsKnown_ && moduleExists) return false;
    if (resolvedKnown_ && resolved_ == std::filesystem::weakly_canonical(module, error) && !error)
      return true;
    return std::filesystem::equivalent(log_, module, error) && !error;
  }

 private:
  // The existing log's file is known by its device and inode where the system has them, so
  // that each module costs one status rather than two.
  bool isTheLog(const std::filesystem::path& module) const {
#ifndef _WIN32
    struct stat status {};
    if (identity_)
      return ::stat(module.c_str(), &status) == 0 && status.st_dev == identity_->first &&
             status.st_ino == identity_->second;
#endif
    std::error_code error;
    return std::filesystem::equivalent(log_, module, error) && !error;
  }

  std::filesystem::path log_;
  std::filesystem::path resolved_;
  bool resolvedKnown_ = false;
  bool exists_ = false;
  bool existsKnown_ = false;
#ifndef _WIN32
  std::optional<std::pair<dev_t, ino_t>> identity_;
#endif
};

}  // namespace

std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules) {
  const LogPath log(logPath);
  for (const auto& module : modules)
    if (!module.empty() && log.sameFileAs(nativePath(module))) return module;
  return std::nullopt;
}

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
