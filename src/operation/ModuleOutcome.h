#pragma once

#include <string>
#include <vector>

#include "operation/RunCounts.h"
#include "ui/UserInterface.h"

namespace torvane {

// What the work on one module left for the log and the user, when it was done apart from
// the run's log: its text, its messages in the order they were shown, and its counts.
struct ModuleOutcome {
  std::string text;
  std::vector<MessageRequest> messages;
  RunCounts counts;
};

}  // namespace torvane
