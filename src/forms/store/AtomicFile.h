#pragma once

#include <string>
#include <string_view>

namespace torvane::store {

// Replaces the file with the content through a temporary file in the same directory that
// is flushed and then renamed over it, keeping the file's permissions. On failure the file
// is left as it was and no temporary file remains.
bool replaceFile(const std::string& path, std::string_view content);

}  // namespace torvane::store
