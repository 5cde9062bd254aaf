#pragma once

#include <optional>
#include <string>
#include <vector>

#include "operation/CommandEnvironment.h"
#include "operation/ObjectTypes.h"
#include "operation/SaveOptions.h"

namespace torvane {

struct DestroyRequest {
  std::optional<ObjectType> type;  // none when no type was chosen
  std::string name;
};

// The Destroy page's "Destroy" button over the module list, in list order.
CommandOutcome destroyCommand(CommandEnvironment& env, const DestroyRequest& request,
                              const std::vector<std::string>& modules, SaveOptions save = {});

}  // namespace torvane
