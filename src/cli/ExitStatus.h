#pragma once

#include "cli/CliRequest.h"
#include "operation/CommandEnvironment.h"

namespace torvane {

// The exit statuses that scripts test.
namespace ExitStatus {
inline constexpr int Success = 0;   // compare: no difference; find: a hit; replace: a change;
                                    // destroy, template: a form changed; names: completed
inline constexpr int NoResult = 1;  // compare: differences; find: no hit; replace: no match;
                                    // destroy, template: no form changed
inline constexpr int Trouble = 2;   // a refused check, a cancel, a failure, a usage error
}  // namespace ExitStatus

// Trouble of any kind, or a command that did not run, is Trouble; otherwise the subcommand's result.
int exitStatusFor(Subcommand subcommand, const CommandOutcome& outcome);

}  // namespace torvane
