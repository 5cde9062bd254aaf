#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"

namespace torvane {

// Why a run that keeps backups must not start: a listed module that is itself a backup (its name
// ends in ".bak"), or a backup that would be written over a file of the run, however spelled: the
// other modules it reads (the template), a listed module, or the backup of another listed module.
// "Cannot Back Up '" + module + "' Over '" + backup + "'", or "Cannot Back Up '" + module + "': It Is
// a Backup", for the first such module of the list; none when every backup is a file of its own.
std::optional<MessageRequest> backupConflict(const std::vector<std::string>& modules,
                                             const std::vector<std::string>& otherModules);

}  // namespace torvane
