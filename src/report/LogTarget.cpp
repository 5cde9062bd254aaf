#include "report/LogTarget.h"

#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "report/FilePlace.h"
#include "report/ReportPath.h"
#include "ui/Messages.h"

namespace torvane {

std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules) {
  const FilePlace log(completeReportPath(logPath));
  for (const auto& module : modules)
    if (!module.empty() && log.sameFileAs(FilePlace(module))) return module;
  return std::nullopt;
}

NewLogMode newLogModeFor([[maybe_unused]] const std::vector<std::string>& modules) {
  NewLogMode mode;
#ifndef _WIN32
  constexpr unsigned kOwnersBits = 0600;
  unsigned shared = 0077;
  for (const auto& module : modules) {
    struct stat status {};
    shared &= ::stat(module.c_str(), &status) == 0 ? status.st_mode : 0;
  }
  mode.bits &= kOwnersBits | shared;
#endif
  // Windows gives a new file its directory's access list, not these bits.
  return mode;
}

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
