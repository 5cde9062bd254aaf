#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"

namespace torvane {

// The module among these that the log path would write over: the same file however either is
// spelled (FilePlace), also when neither exists yet, as a backup that the run would write.
std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules);

// The refusal of such a log: "Cannot Use Module '" + path + "' As Log File".
MessageRequest moduleAsLogMessage(const std::string& modulePath);

}  // namespace torvane
