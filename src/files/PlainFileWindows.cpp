#include <filesystem>
#include <system_error>

#include "files/PlainFile.h"
#include "ui/NativePath.h"

namespace torvane::files {

namespace {

// Windows has no O_NOFOLLOW; a path that exists must be a plain file, not a link to one.
bool isPlainFileOrAbsent(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(nativePath(path), error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !error && status.type() == std::filesystem::file_type::regular;
}

}  // namespace

std::FILE* openPlainStream(const std::string& path, OpenFor use, unsigned) {
  if (!isPlainFileOrAbsent(path)) return nullptr;
  return std::fopen(path.c_str(), use == OpenFor::WritingInPlace ? "w" : "r");
}

}  // namespace torvane::files
