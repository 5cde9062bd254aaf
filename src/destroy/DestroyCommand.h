#pragma once

#include <string>
#include <vector>

#include "operation/CommandEnvironment.h"
#include "operation/SaveOptions.h"

namespace torvane {

struct DestroyRequest {
  std::string type;  // one of the thirteen type texts, or empty
  std::string name;
};

// The Destroy page's "Destroy" button over the module list, in list order.
CommandOutcome destroyCommand(CommandEnvironment& env, const DestroyRequest& request,
                              const std::vector<std::string>& modules, SaveOptions save = {});

}  // namespace torvane
