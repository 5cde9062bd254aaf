#include "report/LogTarget.h"

#include <optional>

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

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
