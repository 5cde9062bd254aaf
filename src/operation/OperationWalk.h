#pragma once

#include <string>
#include <vector>

#include "operation/CommandEnvironment.h"
#include "operation/OperationRun.h"
#include "operation/PageOperation.h"

namespace torvane {

inline constexpr const char* kNoFormsSelected = "No Forms Selected.";

// Applies the page's operation to every module, in list order, with the status bar,
// progress, log and results window around it.
CommandOutcome runOperation(CommandEnvironment& env, const std::vector<std::string>& modules,
                            PageOperation& page);

}  // namespace torvane
