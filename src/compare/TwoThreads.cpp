/*
 * Decides from two file sizes and the usable cores whether a second thread pays off.
 */
#include "compare/TwoThreads.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "operation/UsableCores.h"
#include "ui/NativePath.h"

namespace torvane {

namespace {

constexpr std::uintmax_t kModuleBytesWorthAThread = std::uintmax_t{256} << 10;

std::uintmax_t fileBytes(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(nativePath(path), error);
  // A file whose size cannot be read counts as empty, which is below the threshold and so rules
  // out the second thread.
  return error ? 0 : size;
}

}  // namespace

bool modulesWorthTwoThreads(const std::string& pathA, const std::string& pathB) {
  return fileBytes(pathA) >= kModuleBytesWorthAThread && fileBytes(pathB) >= kModuleBytesWorthAThread &&
         usableCores() >= 2;
}

}  // namespace torvane
