#pragma once

#include <string>
#include <vector>

#include "operation/CommandEnvironment.h"
#include "replace/ReplaceRequest.h"

namespace torvane {

// The Replace page's "Replace" button over the module list, in list order.
CommandOutcome replaceCommand(CommandEnvironment& env, const ReplaceRequest& request,
                              const std::vector<std::string>& modules);

}  // namespace torvane
