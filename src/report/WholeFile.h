#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace torvane {

// Writes the file whole or not at all: into a temporary file beside it, renamed over it
// once complete. On failure the file is as it was, no temporary file remains, and the
// error says why.
std::error_code writeWholeFile(const std::string& path, std::string_view content);

}  // namespace torvane
