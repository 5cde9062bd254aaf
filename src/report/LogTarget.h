#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"

namespace torvane {

// The module among these that the log path would write over: the same file (device and
// inode, so also a hard link) or the same path once links are resolved.
std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules);

// The refusal of such a log: "Cannot Use Module '" + path + "' As Log File".
MessageRequest moduleAsLogMessage(const std::string& modulePath);

}  // namespace torvane
