/*
 * Replaces a file by writing a new one beside it and renaming that over the target. The target is
 * touched only by the rename, so an error before it leaves the old content in place.
 */
#include "report/WholeFile.h"
#include "ui/NativePath.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace torvane {

namespace {

namespace fs = std::filesystem;

// Tries this many hidden names beside the file before giving up.
constexpr int kTemporaryNames = 100;

// What the failed stream operation left in errno, which the standard streams do not report.
std::error_code lastError(std::errc otherwise) {
  return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(otherwise);
}

// For "report.html" the first candidate is ".report.html.0.part". An empty path means that every
// name was taken.
fs::path freeTemporaryBeside(const fs::path& target) {
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int i = 0; i < kTemporaryNames; ++i) {
    const fs::path candidate =
        directory / ("." + nativeText(target.filename()) + "." + std::to_string(i) + ".part");
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return {};
}

}  // namespace

std::error_code writeWholeFile(const std::string& path, std::string_view content) {
  const fs::path target = nativePath(path);
  if (target.filename().empty()) return std::make_error_code(std::errc::is_a_directory);
  const fs::path temporary = freeTemporaryBeside(target);
  if (temporary.empty()) return std::make_error_code(std::errc::file_exists);
  {
    // Cleared first, so that lastError cannot report a value left by some earlier call.
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return lastError(std::errc::permission_denied);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closed by hand because buffered bytes may fail only here, and the destructor would hide
    // that. It also has to come before the rename.
    out.close();
    if (!out) {
      const std::error_code error = lastError(std::errc::io_error);
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return error;
    }
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return error;
}

}  // namespace torvane
