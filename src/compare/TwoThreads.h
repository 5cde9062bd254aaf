#pragma once

#include <string>

namespace torvane {

// Whether two module files are large enough, and the process has the cores, for the second to
// be worked on by a thread of its own while the first is: starting and waking a second thread
// costs more than it saves on small modules.
bool modulesWorthTwoThreads(const std::string& pathA, const std::string& pathB);

}  // namespace torvane
