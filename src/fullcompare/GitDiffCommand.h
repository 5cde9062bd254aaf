#pragma once

#include <string>
#include <vector>

#include "operation/CommandEnvironment.h"

namespace torvane {

// The external diff that git runs for each changed module (git diff, git log -p): the full
// text report of the path's two versions, labelled with the repository paths. It never stops
// git, which stops at the first command that fails: a module that cannot be compared is named
// in the report ("Not compared: " + path + ": " + reason), an unmerged path as "Unmerged: " +
// path, and the run ends as done whether or not anything differs. Parent modules are also
// looked for in the folders of the work tree that hold modules, walked once from the current
// directory (git runs the command at the top of the work tree).
CommandOutcome gitDiffCommand(CommandEnvironment& env, const std::vector<std::string>& arguments);

}  // namespace torvane
