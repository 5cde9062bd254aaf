#include "forms/modulefiles/ModuleBackup.h"

namespace torvane {

std::string backupPathOf(const std::string& modulePath) { return modulePath + std::string(kBackupSuffix); }

}  // namespace torvane
