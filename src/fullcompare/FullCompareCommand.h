#pragma once

#include <string>

#include "fullcompare/FullCompareOptions.h"
#include "operation/CommandEnvironment.h"

namespace torvane {

// A full comparison as a front end asks for it: two modules (either may be /dev/null) or two
// directories.
struct FullCompareRequest {
  std::string formA;
  std::string formB;
  IgnoreOptions ignore;
  ReportFormat format = ReportFormat::Text;
};

// Checks, loads and compares, writes the report to the log and shows it. The outcome's
// entries count the differences.
CommandOutcome fullCompareCommand(CommandEnvironment& env, const FullCompareRequest& request);

}  // namespace torvane
