#pragma once

#include <string>

#include "operation/CommandEnvironment.h"

namespace torvane {

// The Compare page's fields that the command reads and fills.
struct CompareRequest {
  std::string formA;
  std::string formB;
  std::string extensionA;  // filled by the command
  std::string extensionB;  // filled by the command
};

// The Compare button: checks, the report, the comparison and the results window.
CommandOutcome compareCommand(CommandEnvironment& env, CompareRequest& request);

}  // namespace torvane
