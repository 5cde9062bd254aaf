#include "report/LogTarget.h"

#include <filesystem>
#include <system_error>

#include "report/ReportPath.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

bool sameFile(const std::filesystem::path& log, const std::filesystem::path& module) {
  std::error_code error;
  const auto resolvedLog = std::filesystem::weakly_canonical(log, error);
  if (!error && resolvedLog == std::filesystem::weakly_canonical(module, error) && !error) return true;
  return std::filesystem::equivalent(log, module, error) && !error;
}

}  // namespace

std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules) {
  const std::filesystem::path log = completeReportPath(logPath);
  for (const auto& module : modules)
    if (!module.empty() && sameFile(log, module)) return module;
  return std::nullopt;
}

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
