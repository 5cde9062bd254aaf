#include "report/LogTarget.h"

#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "report/FilePlace.h"
#include "report/ReportPath.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The group's and others' bits that every module read so far grants.
class SharedBits {
 public:
#ifndef _WIN32
  // A module whose status cannot be read grants nothing.
  void add(const struct stat* status) { shared_ &= status ? status->st_mode : 0; }
#endif
  NewLogMode mode() const {
    NewLogMode mode;
#ifndef _WIN32
    constexpr unsigned kOwnersBits = 0600;
    mode.bits &= kOwnersBits | shared_;
#endif
    // Windows gives a new file its directory's access list, not these bits.
    return mode;
  }

 private:
  unsigned shared_ = 0077;
};

}  // namespace

std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules) {
  const FilePlace log(completeReportPath(logPath));
  for (const auto& module : modules)
    if (!module.empty() && log.sameFileAs(FilePlace(module))) return module;
  return std::nullopt;
}

NewLogMode newLogModeFor([[maybe_unused]] const std::vector<std::string>& modules) {
  SharedBits bits;
#ifndef _WIN32
  for (const auto& module : modules) {
    struct stat status {};
    bits.add(::stat(module.c_str(), &status) == 0 ? &status : nullptr);
  }
#endif
  return bits.mode();
}

LogAgainstModules logAgainstModules(const std::string& logPath, const std::vector<std::string>& read,
                                    const std::vector<std::string>& written) {
#ifdef _WIN32
  std::vector<std::string> files = read;
  files.insert(files.end(), written.begin(), written.end());
  return {newLogModeFor(read), moduleNamedByLog(logPath, files), {}};
#else
  const FilePlace log(completeReportPath(logPath));
  SharedBits bits;
  std::optional<std::string> named;
  std::vector<std::uintmax_t> sizes;
  sizes.reserve(read.size());
  const auto look = [&](const std::string& module, bool isRead) {
    struct stat status {};
    const bool exists = ::stat(module.c_str(), &status) == 0;
    if (isRead) {
      bits.add(exists ? &status : nullptr);
      sizes.push_back(exists ? static_cast<std::uintmax_t>(status.st_size) : 0);
    }
    if (named || module.empty()) return;
    const bool same = exists ? log.sameFileAs(FilePlace(nativePath(module), status.st_dev, status.st_ino))
                             : log.sameFileAs(FilePlace(module));
    if (same) named = module;
  };
  for (const auto& module : read) look(module, true);
  for (const auto& file : written) look(file, false);
  return {bits.mode(), std::move(named), std::move(sizes)};
#endif
}

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
