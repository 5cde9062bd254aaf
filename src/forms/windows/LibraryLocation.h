#pragma once

#include <optional>
#include <string>

namespace torvane {

// The full path of the library file in the program's own directory or else in the first
// directory on PATH that holds it; never the current directory, which may be a folder of
// modules that holds a file of that name.
std::optional<std::string> locateLibrary(const std::string& fileName);

}  // namespace torvane
