#pragma once

#include "cli/CliRequest.h"
#include "operation/CommandEnvironment.h"

namespace torvane {

// The exit statuses that scripts test.
namespace ExitStatus {
inline constexpr int Success = 0;   // compare: no difference; find: a hit; others: completed
inline constexpr int NoResult = 1;  // compare: differences; find: no hit
inline constexpr int Trouble = 2;   // a refused check, a cancel, a failure, a usage error
}  // namespace ExitStatus

// errorShown: the run showed an error message (a load, the log, a save failed).
int exitStatusFor(Subcommand subcommand, const CommandOutcome& outcome, bool errorShown);

}  // namespace torvane
