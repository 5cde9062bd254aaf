#pragma once

#include <string>

#include "operation/CommandEnvironment.h"

namespace torvane {

// Writes the canonical text of one module (ModuleText.h) and shows it, keeping no log file: git
// runs it as a textconv for every version it reads. A parent module file that is not found does
// not keep the module from being read.
CommandOutcome showCommand(CommandEnvironment& env, const std::string& path);

}  // namespace torvane
