#pragma once

#include <string>

namespace torvane {

// One module file however the list spells its path: its resolved path, or the path as it
// stands when it cannot be resolved.
std::string moduleFileKey(const std::string& path);

}  // namespace torvane
