#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/LogFile.h"
#include "ui/UserInterface.h"

namespace torvane {

// The module among these that the log path would write over: the same file however either is
// spelled (FilePlace), also when neither exists yet, as a backup that the run would write.
std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules);

// The mode of a new log of a run that reads these modules: the owner's read and write, and of
// the group's and others' bits only those that every module grants, so that no module's text
// lands where more users may read it than may read the module. A module whose status cannot
// be read grants nothing.
NewLogMode newLogModeFor(const std::vector<std::string>& modules);

// The refusal of such a log: "Cannot Use Module '" + path + "' As Log File".
MessageRequest moduleAsLogMessage(const std::string& modulePath);

}  // namespace torvane
