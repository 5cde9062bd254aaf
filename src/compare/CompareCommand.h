#pragma once

#include <string>

#include "operation/CommandEnvironment.h"

namespace torvane {

// The Compare page's fields.
struct CompareRequest {
  std::string formA;
  std::string formB;
};

// The Compare button: checks, the report, the comparison and the results window.
CommandOutcome compareCommand(CommandEnvironment& env, const CompareRequest& request);

}  // namespace torvane
