#pragma once

#include <string>
#include <vector>

#include "find/FindCriteria.h"
#include "operation/CommandEnvironment.h"

namespace torvane {

// The Find page's "Search" button over the module list, in list order.
CommandOutcome findCommand(CommandEnvironment& env, const FindCriteria& criteria,
                           const std::vector<std::string>& modules);

}  // namespace torvane
