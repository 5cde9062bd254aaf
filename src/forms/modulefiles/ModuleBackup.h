#pragma once

#include <string>
#include <string_view>

namespace torvane {

// What a backup's path adds to its module's path.
inline constexpr std::string_view kBackupSuffix = ".bak";

// The copy of a module file kept beside it: the module's path with ".bak" added. The Forms API
// writes it (FormsApi::backUpModule), from the module as it was loaded.
std::string backupPathOf(const std::string& modulePath);

}  // namespace torvane
