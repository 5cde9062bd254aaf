/*
 * Maps a finished command to its exit status: failure is ruled out first, then the subcommand
 * decides which count in the outcome means a result.
 */
#include "cli/ExitStatus.h"

namespace torvane {

int exitStatusFor(Subcommand subcommand, const CommandOutcome& outcome) {
  if (!outcome.ran || outcome.trouble) return ExitStatus::Trouble;
  switch (subcommand) {
    case Subcommand::Compare:
      return outcome.entries == 0 ? ExitStatus::Success : ExitStatus::NoResult;
    case Subcommand::Find:
    case Subcommand::Replace:
      return outcome.entries > 0 ? ExitStatus::Success : ExitStatus::NoResult;
    case Subcommand::Destroy:
    case Subcommand::Template:
      return outcome.formsChanged > 0 ? ExitStatus::Success : ExitStatus::NoResult;
    case Subcommand::Names:
    case Subcommand::GitDiff:
    case Subcommand::Show:
      return ExitStatus::Success;
  }
  // Only a value that is none of the listed subcommands gets past the switch.
  return ExitStatus::Trouble;
}

}  // namespace torvane
