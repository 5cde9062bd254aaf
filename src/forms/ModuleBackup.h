#pragma once

#include <string>
#include <string_view>

namespace torvane {

// What a backup's path adds to its module's path.
inline constexpr std::string_view kBackupSuffix = ".bak";

// The copy of a module file kept beside it: the module's path with ".bak" added.
std::string backupPathOf(const std::string& modulePath);

// Copies the module file, as it is now, to its backup path, replacing an older backup whole
// or not at all, with the module's permissions and owner. False when it could not.
bool backUpModule(const std::string& modulePath);

}  // namespace torvane
