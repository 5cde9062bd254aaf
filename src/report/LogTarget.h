#pragma once

#include <cstddef>
#include <cstdint>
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

// Both of the above for a run that reads the modules `read` and writes the files `written` besides
// (its backups): the mode of a new log for `read`, and the first of `read` then `written` that the
// log would write over, and the size of each of `read` (0 for one whose status cannot be read;
// none on Windows, where no status is read). Each file's status is read once, which counts on a
// long list, and by as many as `threads` threads at once.
struct LogAgainstModules {
  NewLogMode mode;
  std::optional<std::string> moduleNamed;
  std::vector<std::uintmax_t> readSizes;
};
LogAgainstModules logAgainstModules(const std::string& logPath, const std::vector<std::string>& read,
                                    const std::vector<std::string>& written, std::size_t threads);

// The refusal of such a log: "Cannot Use Module '" + path + "' As Log File".
MessageRequest moduleAsLogMessage(const std::string& modulePath);

}  // namespace torvane
